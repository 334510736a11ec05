/*
 * Moves the [Options] settings between the file, the GameOptions record and the dialog's
 * GameOptionsForm. LoadOptionsDialog reads the marked keys through ReadKey, repairs crossed limits
 * and turns values into list positions. CheckOptionsDialog judges the two limit texts, and
 * SaveOptionsDialog maps the form back and writes every key in one SaveSettings call. The expected
 * order is load, check, then save. TableScale and TableSizeEntryText turn the TableSize value into
 * a drawing scale and list text.
 */
#include "core/settings/GameOptions.h"

#include <algorithm>
#include <limits>

#include "core/settings/CIniManager.h"
#include "core/settings/ProfileText.h"
#include "core/settings/Settings.h"

namespace {

// 2147483647, the largest limit the int32 TableMin and TableMax can hold.
constexpr std::int64_t kLongMax = std::numeric_limits<std::int32_t>::max();

template <std::size_t N>
int indexOf(const std::array<const char*, N>& list, const std::string& text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == list[i]) return static_cast<int>(i);
    return -1;
}

} // namespace

bool IsTableSize(std::int64_t value)
{
    for (std::int16_t v : GameOptionsText::TableSizeValues)
        if (v == value) return true;
    return false;
}

double TableScale(int tableSize, double largestThatFits)
{
    // The fit never drops below 1.0. Size 150 with a fit of 0.8 gives 1.0, size 200 with a fit of
    // 1.5 gives 1.5, and an unknown size counts as 100 %.
    const double fit = largestThatFits < 1.0 ? 1.0 : largestThatFits;
    if (tableSize == 0) return fit;
    const double chosen = IsTableSize(tableSize) ? tableSize / 100.0 : 1.0;
    return chosen < fit ? chosen : fit;
}

bool LimitsFit(GameOptions& options)
{
    // Equal limits fit. A crossed pair resets both, so min 500 and max 100 become 5 and 10000.
    if (options.TableMin <= options.TableMax) return true;
    const GameOptions def;
    options.TableMin = def.TableMin;
    options.TableMax = def.TableMax;
    return false;
}

GameOptionsForm LoadOptionsDialog(const CIniManager& settings, GameOptions& options)
{
    namespace T = GameOptionsText;
    const GameOptions def;
    for (const OptionKey& key : OptionKeys) {
        if (!key.DialogReads) continue;
        // The reset comes first, so a missing or refused value leaves the default and not what
        // memory held. Each GetSetting reads the file again.
        ResetKey(options, key);
        ReadKey(options, key, settings.GetSetting(SettingsKeys::Options, key.Key));
    }
    // Limits that leave no bet are taken as the start-up load takes them.
    LimitsFit(options);

    GameOptionsForm form;
    form.DeckBack = options.DeckBack;
    // NumDecks of 1 to 8 becomes list position 0 to 7.
    form.DeckIndex = options.NumDecks - 1;
    form.SpeedIndex = indexOf(T::SpeedEntries, options.DealSpeed);
    // The shuffle point comes from memory; one no entry holds shows the default.
    form.ShufflePointIndex = indexOf(T::ShufflePointEntries, options.ShufflePointText);
    if (form.ShufflePointIndex < 0) form.ShufflePointIndex = indexOf(T::ShufflePointEntries, def.ShufflePointText);
    form.TableMinText = std::to_string(options.TableMin);
    form.TableMaxText = std::to_string(options.TableMax);
    form.Sound = options.Sounds == 1;
    form.ToughHands = options.ToughHands == 1;
    form.HandTotals = options.ShowHandTotals == 1;
    form.PlayCost = options.TellPlayCost == 1;
    form.IndexPlays = options.CheckIndexPlays == 1;
    // A TableSize matching no entry keeps the form's position 0, which is 100 %.
    for (std::size_t i = 0; i < T::TableSizeValues.size(); ++i)
        if (T::TableSizeValues[i] == options.TableSize) form.TableSizeIndex = static_cast<int>(i);
    form.AfterRoundIndex = indexOf(T::AfterRoundEntries, options.AfterRound);
    if (form.AfterRoundIndex < 0) form.AfterRoundIndex = indexOf(T::AfterRoundEntries, def.AfterRound);
    return form;
}

std::string TableSizeEntryText(std::size_t index, int fitsPercent)
{
    namespace T = GameOptionsText;
    // at() throws for an index past the four entries.
    const std::string entry = T::TableSizeEntries.at(index);
    const int wanted = T::TableSizeValues.at(index);
    // Below the table's own size nothing is shrunk: 100 % is always given.
    const int given = std::max(fitsPercent, 100);
    if (wanted == 0)
        return entry + " (" + std::to_string(given) + " %)";
    if (wanted > given)
        return entry + " \u2014 " + std::to_string(given) + " % fits";
    return entry;
}

std::int64_t LeadingNumber(const std::string& text)
{
    std::size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    bool negative = false;
    // Only one sign is taken, so "-" alone or "--5" gives 0, and "  -25x" gives -25.
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t cap = std::numeric_limits<std::int64_t>::max() / 10 - 10;
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p)
        if (value < cap) value = value * 10 + (text[p] - '0');
    return negative ? -value : value;
}

std::string CheckOptionsDialog(const std::string& tableMinText, const std::string& tableMaxText)
{
    // A decimal separator is never dropped in silence: "12,5" is not 125, nor 12.
    if (tableMinText.find_first_of(".,") != std::string::npos) return "The Table Minimum must be in whole units only.";
    if (tableMaxText.find_first_of(".,") != std::string::npos) return "The Table Maximum must be in whole units only.";
    const std::int64_t lo = LeadingNumber(tableMinText);
    const std::int64_t hi = LeadingNumber(tableMaxText);
    // 0 covers a blank box, one with no leading digits and a literal "0": "0" asks for a value and
    // doesn't say "at least 1".
    if (lo == 0) return "Please enter a value for the Table Minimum.";
    if (hi == 0) return "Please enter a value for the Table Maximum.";
    // A limit below 1 leaves no bet to place, and the file would refuse it at the next start.
    if (lo < 0) return "The Table Minimum must be at least 1.";
    if (hi < 0) return "The Table Maximum must be at least 1.";
    if (lo > kLongMax) return "The Table Minimum can't be more than " + std::to_string(kLongMax) + ".";
    if (hi > kLongMax) return "The Table Maximum can't be more than " + std::to_string(kLongMax) + ".";
    if (lo > hi) return "The Table Maximum can't be less than the Table Minimum.";
    return {};
}

void SaveOptionsDialog(CIniManager& settings, GameOptions& options, const GameOptionsForm& form)
{
    namespace T = GameOptionsText;
    const GameOptions def;
    // Positions outside the lists fall back to the record's defaults, so a form with DeckIndex -1
    // stores 1 deck.
    options.NumDecks = static_cast<std::int16_t>(form.DeckIndex >= 0 && form.DeckIndex < 8 ? form.DeckIndex + 1 : def.NumDecks);
    options.DealSpeed = form.SpeedIndex >= 0 && form.SpeedIndex < static_cast<int>(T::SpeedEntries.size())
                            ? T::SpeedEntries[static_cast<std::size_t>(form.SpeedIndex)]
                            : def.DealSpeed;
    // The checks have already limited both numbers to 1 through kLongMax, so the cast keeps the
    // value.
    options.TableMin = static_cast<std::int32_t>(LeadingNumber(form.TableMinText));
    options.TableMax = static_cast<std::int32_t>(LeadingNumber(form.TableMaxText));
    options.Sounds = form.Sound ? 1 : 0;
    options.ToughHands = form.ToughHands ? 1 : 0;
    options.ShowHandTotals = form.HandTotals ? 1 : 0;
    options.TellPlayCost = form.PlayCost ? 1 : 0;
    options.CheckIndexPlays = form.IndexPlays ? 1 : 0;
    options.TableSize = form.TableSizeIndex >= 0 && form.TableSizeIndex < static_cast<int>(T::TableSizeValues.size())
                            ? T::TableSizeValues[static_cast<std::size_t>(form.TableSizeIndex)]
                            : def.TableSize;
    options.AfterRound = form.AfterRoundIndex >= 0 && form.AfterRoundIndex < static_cast<int>(T::AfterRoundEntries.size())
                             ? T::AfterRoundEntries[static_cast<std::size_t>(form.AfterRoundIndex)]
                             : def.AfterRound;
    options.ShufflePointText =
        form.ShufflePointIndex >= 0 && form.ShufflePointIndex < static_cast<int>(T::ShufflePointEntries.size())
            ? T::ShufflePointEntries[static_cast<std::size_t>(form.ShufflePointIndex)]
            : def.ShufflePointText;
    CIniManager::Entries entries;
    // Every key is written with the record's current value, including NumPlayers and the keys the
    // load step doesn't read again. One SaveSettings call means a crash can't split them, and a
    // failure goes to the sink.
    for (const OptionKey& key : OptionKeys)
        entries.emplace_back(key.Key, KeyText(options, key));
    settings.SaveSettings(SettingsKeys::Options, entries);
}
