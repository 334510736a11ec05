/*
 * Checks gambler names and money texts, finds and reads gambler profile files, and writes or
 * removes their entries. A name is checked by GamblerNameProblem before it becomes a file path or
 * a settings key. The file's texts go through ReadFileAmount, and GamblerFileProblem checks every
 * amount and count of one snapshot. ReadGamblerMoney reads its values only after that check
 * passes. CheckGamblerEntry runs the dialog's checks in a fixed order and stops at the first
 * failure. ReadGamblerFigures and FormatRatio turn the file into the text of the statistics panel.
 */
#include "core/chips/Gambler.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "core/chips/GamblerKeys.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/ProfileText.h"
#include "core/settings/Settings.h"
#include "core/settings/WriteFailureSink.h"
#include "core/shared/TextFormat.h"

namespace K = GamblerKeys;

namespace {

// Only the part before the first dot, trimmed and upper-cased, is compared, so "com3.txt" matches
// while "COM0" does not (the digit must be 1 to 9).
bool isReservedDeviceName(std::string_view name)
{
    // Windows keeps these names for devices, with any extension after them.
    std::string_view base = name.substr(0, name.find('.'));
    base = ProfileText::TrimSpaces(base);
    std::string upper = ProfileText::UpperAscii(base);
    for (const char* d : {"CON", "PRN", "AUX", "NUL"})
        if (upper == d) return true;
    if (upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' && upper[3] <= '9')
        return true;
    return false;
}

// A missing count, a non-number or one outside the 32-bit range reads as 0 here, so the panel
// shows 0 instead of failing.
std::int64_t readCount(const CIniManager& file, const char* key)
{
    auto n = ProfileText::ParseWholeNumber(file.GetSetting(K::Section, key), std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max());
    return n.Ok() ? n.value : 0;
}

// Empty text and every status other than Ok give nothing; ReadGamblerFigures then shows a blank,
// and ReadGamblerEntry shows 0.
std::optional<Currency> readAmount(const CIniManager& file, const char* key)
{
    std::string text = file.GetSetting(K::Section, key);
    if (text.empty()) return std::nullopt;
    FileAmount a = ReadFileAmount(text);
    if (!a.Ok()) return std::nullopt;
    return a.value;
}

// "1234,5" -> "1234.5"; the text unchanged when the comma is not plainly a
// decimal comma.
std::string decimalComma(std::string_view text)
{
    // Example: "12,5" has 2 digits before the comma and 1 after, so it becomes "12.5". "1234,567"
    // has 4 digits before, so it also turns into a point. "1,234" stays as it is.
    auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos)
        return std::string(text);
    std::size_t digitsBefore = 0;
    for (std::size_t i = comma; i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9'; --i) ++digitsBefore;
    std::size_t digitsAfter = text.size() - comma - 1;
    // "1,234" may be a thousand and more written with grouping.
    if (digitsBefore >= 1 && digitsBefore <= 3 && digitsAfter == 3)
        return std::string(text);
    std::string s(text);
    s[comma] = '.';
    return s;
}

// These numbers head the "Error # " report. GamblerFileProblem also uses them to pick the kind
// word for the report.
constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;
constexpr int kInvalidValue = 380;

// A sign, digits, a point and more than four digits after it.
bool tooManyDecimals(std::string_view text)
{
    // Any character other than digits and one point gives false, so only a well-formed number with
    // 5 or more decimals is reported as TooManyDecimals, e.g. "1.23456".
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    std::size_t digits = 0, decimals = 0;
    bool point = false;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (c == '.' && !point) { point = true; continue; }
        if (c < '0' || c > '9') return false;
        ++digits;
        if (point) ++decimals;
    }
    return digits > 0 && decimals > 4;
}

std::string reportText(int number, const std::string& message, const std::string& where)
{
    return "Error # " + std::to_string(number) + "\n\n" + message + "\nThis error occurred in " + where + ".";
}



// Why a balance or stake text is not an amount a gambler may hold.
std::optional<std::string> amountProblem(std::string_view typed, const std::string& what, Currency& out, char systemDecimal)
{
    // The system's decimal comma stands for the point.
    std::string plain(ProfileText::TrimSpaces(typed));
    // Every comma is replaced, and only when no point is present: "1,5" becomes "1.5", while
    // "1.000,5" is left to fail below.
    if (systemDecimal == ',' && plain.find('.') == std::string::npos) std::replace(plain.begin(), plain.end(), ',', '.');
    std::string_view text = plain;
    std::size_t p = 0;
    bool negative = false;
    // The sign is kept so that a text Parse rejects still falls on the right side of the limit
    // below.
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) { negative = text[p] == '-'; ++p; }
    std::size_t digits = 0, decimals = 0;
    bool point = false;
    for (; p < text.size(); ++p) {
        char c = text[p];
        if (c == '.' && !point) { point = true; continue; }
        // Any stray character resets digits, so "12a" gets the "must be an amount" message and not
        // a later one.
        if (c < '0' || c > '9') { digits = 0; break; }
        ++digits;
        if (point) ++decimals;
    }
    if (digits == 0)
        return "The " + what + " must be an amount of money, such as 1000.";
    if (decimals > 4)
        return "The " + what + " can't have more than four decimals.";
    // When Parse throws, the value is set just past the limit on the side of its sign, so the
    // checks below give the "negative" or "more than" message instead of an exception.
    try {
        out = Currency::Parse(text);
    } catch (const CurrencyError&) {
        out = negative ? -MaxGamblerAmount() - Currency::FromUnits(1) : MaxGamblerAmount() + Currency::FromUnits(1);
    }
    if (out < Currency())
        return "The " + what + " can't be negative.";
    if (out > MaxGamblerAmount())
        return "The " + what + " can't be more than " + MaxGamblerAmount().ToString() + ".";
    return std::nullopt;
}

// With no hands the ratio is 0 and nothing is divided. Example: 3 wins of 4 hands gives "3 (75
// %)".
std::string countFigure(std::int64_t count, std::int64_t hands)
{
    double ratio = hands == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(hands);
    return std::to_string(count) + " (" + FormatRatio(ratio) + ")";
}

} // namespace

// The checks run in order, and the first failure is returned. UTF-8 validity is checked before the
// length, because the length is counted in code points, at most 40.
std::optional<std::string> GamblerNameProblem(const std::string& name)
{
    const std::string_view n = name;
    if (ProfileText::TrimSpaces(n).empty())
        return "You must enter a Name.";
    if (!ProfileText::IsValidUtf8(n))
        return "A Gambler's name must be plain text.";
    if (ProfileText::CodePointCount(n) > MaxGamblerNameLength)
        return "A Gambler's name can't be longer than " + std::to_string(MaxGamblerNameLength) + " characters.";
    for (std::size_t i = 0; i < n.size();) {
        char32_t cp = ProfileText::NextCodePoint(n, i);
        // This refuses C0 controls and the range 0x7F to 0x9F (DEL and the C1 controls).
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
            return "A Gambler's name can't hold control characters.";
    }
    // '=' would split an INI key from its value; the others can't stand in a Windows file name.
    if (n.find_first_of("\\/:*?\"<>|=") != std::string_view::npos)
        return "A Gambler's name can't hold any of these characters: \\ / : * ? \" < > | =";
    if (n.find("..") != std::string_view::npos)
        return "A Gambler's name can't hold two dots in a row.";
    // In INI text a key line that begins with ';' reads as a comment, and one with '[' reads as a
    // section heading.
    if (!n.empty() && (n.front() == ';' || n.front() == '['))
        return "A Gambler's name can't begin with ; or [.";
    if (!n.empty() && (n.front() == ' ' || n.back() == ' '))
        return "A Gambler's name can't begin or end with a space.";
    if (isReservedDeviceName(n))
        return "\"" + name + "\" is the name of a device in Windows.  Please choose another name.";
    return std::nullopt;
}

std::string GamblerFilePath(const std::string& appFolder, const std::string& name)
{
    return AppFilePath(appFolder, name + ".GAM");
}

// The exact path counts even as a dangling link, since symlink_status looks at the link itself.
// Otherwise a case-blind scan of the folder (the current folder when appFolder is empty) keeps the
// smallest byte-wise spelling, so "Ann.GAM" wins over "ann.gam". A scan error ends the loop and
// gives the exact path.
std::string FindGamblerFile(const std::string& appFolder, const std::string& name)
{
    const std::string exact = GamblerFilePath(appFolder, name);
    std::error_code ec;
    namespace fs = std::filesystem;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    const std::string fileName = name + ".GAM";
    fs::path folder = appFolder.empty() ? fs::path(".") : fs::path(appFolder);
    std::string best;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string found = it->path().filename().string();
        // Of several spellings the same one is taken every time.
        if (ProfileText::EqualsNoCase(found, fileName) && (best.empty() || found < best))
            best = std::move(found);
    }
    return best.empty() ? exact : AppFilePath(appFolder, best);
}

std::optional<CIniManager> OpenGamblerFile(const std::string& appFolder, const std::string& name, WriteFailureSink* failures)
{
    // A refused name never becomes a path, so no file is opened for it.
    if (GamblerNameProblem(name)) return std::nullopt;
    return CIniManager(FindGamblerFile(appFolder, name), failures);
}

// Parse failures are sorted by exception type: a text error is TooManyDecimals or NotAnAmount, and
// any other CurrencyError is TooLarge. A negative within the limit, such as "-5", is Ok here;
// GamblerFileProblem refuses it for the balance and stake.
FileAmount ReadFileAmount(std::string_view text)
{
    std::string plain = decimalComma(ProfileText::Trim(text));
    FileAmount r;
    try {
        r.value = Currency::Parse(plain);
    } catch (const CurrencyTextError&) {
        r.status = tooManyDecimals(plain) ? FileAmount::Status::TooManyDecimals : FileAmount::Status::NotAnAmount;
        return r;
    } catch (const CurrencyError&) {
        r.status = FileAmount::Status::TooLarge;
        return r;
    }
    const Currency cap = MaxGamblerAmount();
    r.status = (r.value > cap || r.value < -cap) ? FileAmount::Status::TooLarge : FileAmount::Status::Ok;
    return r;
}

// First unreadable, then the four amounts, then the six counts; the first problem wins. Empty
// values are skipped, because missing keys read as 0. Only the balance and stake are refused when
// negative; BalanceHigh and BalanceLow may be.
std::optional<std::string> GamblerFileProblem(const ProfileSnapshot& file, const std::string& where,
                                              const std::string& consequence)
{
    const std::string kHouseMoney = " " + consequence;
    const std::string path = "\"" + ProfileText::Shorten(file.Path(), 120) + "\"";
    if (!file.Readable())
        return reportText(kTypeMismatch, "The gambler file " + path + " could not be read: " + file.Problem() + kHouseMoney,
                          where);
    auto bad = [&](int number, const char* key, const std::string& value, const std::string& why) {
        const char* kind = number == kOverflow ? "Overflow" : number == kInvalidValue ? "Invalid value" : "Type mismatch";
        return reportText(number, std::string(kind) + ": the value \"" +
                                      ProfileText::Shorten(value) + "\" of " + key + " in [" + K::Section +
                                      "] of the gambler file " + path + " " + why + "." + kHouseMoney,
                          where);
    };
    for (const char* key : {K::CurrentBalance, K::CurrentStake, K::BalanceHigh, K::BalanceLow}) {
        std::string text = file.GetSetting(K::Section, key);
        if (text.empty()) continue;
        FileAmount a = ReadFileAmount(text);
        if (a.status == FileAmount::Status::NotAnAmount)
            return bad(kTypeMismatch, key, text, "is not an amount of money");
        if (a.status == FileAmount::Status::TooManyDecimals)
            return bad(kTypeMismatch, key, text, "has more than four decimals");
        if (a.status == FileAmount::Status::TooLarge)
            return bad(kOverflow, key, text, "is more than the largest amount a gambler may hold, " + MaxGamblerAmount().ToString());
        // A bank never goes below nothing, and a stake is part of it.
        const bool balanceOrStake = std::string_view(key) == K::CurrentBalance || std::string_view(key) == K::CurrentStake;
        if (balanceOrStake && a.value < Currency())
            return bad(kInvalidValue, key, text, "is less than 0, which a gambler's balance or stake can't be");
    }
    for (const char* key : {K::Hands, K::Wins, K::Losses, K::Pushes, K::BlackJacks, K::Surrenders}) {
        std::string text = file.GetSetting(K::Section, key);
        if (text.empty()) continue;
        // A count must lie between 0 and the 32-bit maximum. Text that isn't a number is a type
        // mismatch; any other failure is reported as overflow.
        auto n = ProfileText::ParseWholeNumber(text, 0, std::numeric_limits<std::int32_t>::max());
        if (n.status == ProfileText::WholeNumber::Status::NotANumber)
            return bad(kTypeMismatch, key, text, "is not a whole number");
        if (!n.Ok())
            return bad(kOverflow, key, text, "is outside the range of a count, 0 to 2147483647");
    }
    return std::nullopt;
}

// The check and the values come from the same snapshot, so the file can't change between them.
// Once the check passes, every non-empty amount parses as Ok, and missing ones are 0.
GamblerMoney ReadGamblerMoney(const CIniManager& gamblerFile, const std::string& where)
{
    GamblerMoney m;
    ProfileSnapshot file = gamblerFile.Snapshot();
    if (auto problem = GamblerFileProblem(file, where)) {
        m.Playable = false;
        m.Problem = std::move(*problem);
        return m;
    }
    auto amount = [&](const char* key) {
        std::string text = file.GetSetting(K::Section, key);
        return text.empty() ? Currency() : ReadFileAmount(text).value;
    };
    m.Name = file.GetSetting(K::Section, K::Name);
    m.Balance = amount(K::CurrentBalance);
    m.Stake = amount(K::CurrentStake);
    return m;
}

// Unlike FindGamblerFile, a case-blind match counts here only when it is a regular file.
bool GamblerFileExists(const std::string& appFolder, const std::string& name)
{
    if (FileExists(GamblerFilePath(appFolder, name))) return true;
    const std::string fileName = name + ".GAM";
    std::error_code ec;
    namespace fs = std::filesystem;
    fs::path folder = appFolder.empty() ? fs::path(".") : fs::path(appFolder);
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (ProfileText::EqualsNoCase(it->path().filename().string(), fileName) && it->is_regular_file(ec))
            return true;
    return false;
}

// The keys of [Gamblers] are the names; their values are not read.
GamblerList ReadGamblerList(const CIniManager& settings)
{
    GamblerList list;
    std::vector<std::pair<std::string, std::string>> entries;
    settings.GetSectionEntries(SettingsKeys::Gamblers, entries);
    for (const auto& entry : entries) {
        if (auto problem = GamblerNameProblem(entry.first))
            list.Refused.push_back("The gambler \"" + entry.first + "\" in [Gamblers] of the file \"" + settings.Path() +
                                   "\" is left out: " + *problem);
        else
            list.Names.push_back(entry.first);
    }
    return list;
}

Currency MaxGamblerAmount() { return Currency::FromUnits(100'000'000'000'000); }

// The empty-name check comes before GamblerNameProblem, with the same message. Existence is tested
// only for a new gambler, since a change of stakes keeps its file. Example: balance 50 with stake
// 100 is refused only after both amounts pass.
GamblerEntryCheck CheckGamblerEntry(const std::string& name, const std::string& balanceText, const std::string& stakeText,
                                    std::int16_t editMode, const std::string& appFolder, char systemDecimal)
{
    GamblerEntryCheck r;
    auto fail = [&](std::string message) {
        r.Message = std::move(message);
        return r;
    };
    if (ProfileText::TrimSpaces(name).empty())
        return fail("You must enter a Name.");
    if (auto problem = GamblerNameProblem(name))
        return fail(*problem);
    if (ProfileText::TrimSpaces(balanceText).empty())
        return fail("You must enter a Starting Account Balance.");
    if (ProfileText::TrimSpaces(stakeText).empty())
        return fail("You must enter a Stake Amount.");
    if (editMode == GamblerEditMode::New && GamblerFileExists(appFolder, name))
        return fail("A Gambler with this name already exists.  Please choose another name.");
    Currency balance, stake;
    if (auto problem = amountProblem(balanceText, "Bank Balance", balance, systemDecimal))
        return fail(*problem);
    if (auto problem = amountProblem(stakeText, "Current Stake", stake, systemDecimal))
        return fail(*problem);
    if (balance < stake)
        return fail("Your stake can't be greater than your Balance.");
    r.Entry = {name, balance, stake};
    return r;
}

// Bad or missing amounts read as 0 here, so a caller that must not show such a 0 has to check the
// file first.
GamblerEntry ReadGamblerEntry(const CIniManager& gamblerFile)
{
    return {gamblerFile.GetSetting(K::Section, K::Name), readAmount(gamblerFile, K::CurrentBalance).value_or(Currency()),
            readAmount(gamblerFile, K::CurrentStake).value_or(Currency())};
}

// The settings entry holds the name as both key and value, and it is written before the gambler
// file. The high and low start at the opening balance.
void CreateGambler(CIniManager& settings, CIniManager& gamblerFile, const GamblerEntry& entry)
{
    settings.SaveSetting(SettingsKeys::Gamblers, entry.Name, entry.Name);
    const std::string balance = entry.Balance.ToString();
    gamblerFile.SaveSettings(K::Section, {
        {K::Name, entry.Name},
        {K::CurrentBalance, balance},
        {K::BalanceHigh, balance},
        {K::BalanceLow, balance},
        {K::CurrentStake, entry.Stake.ToString()},
    });
}

CIniManager::Entries ChangeStakesEntries(Currency stake, Currency balance)
{
    return {{K::CurrentStake, stake.ToString()}, {K::CurrentBalance, balance.ToString()}};
}

void ChangeStakes(CIniManager& gamblerFile, Currency stake, Currency balance)
{
    gamblerFile.SaveSettings(K::Section, ChangeStakesEntries(stake, balance));
}

// The settings entry goes even for a name that fails the rule. The file is found case-blind, so
// another spelling is removed too. A missing file is not reported.
void DeleteGambler(CIniManager& settings, const std::string& appFolder, const std::string& name, WriteFailureSink* failures)
{
    settings.DeleteSetting(SettingsKeys::Gamblers, name);
    // A hand-edited name that fails the rule never becomes a path.
    if (GamblerNameProblem(name)) return;
    const std::string path = FindGamblerFile(appFolder, name);
    if (!FileExists(path)) return;
    std::string error;
    if (!AtomicFile::Remove(path, error) && failures)
        failures->WriteFailed(path, error);
}

// The name stays empty.
GamblerFigures ClearedGamblerFigures()
{
    GamblerFigures f;
    f.Hands = f.Wins = f.Losses = f.Pushes = f.Surrenders = f.BlackJacks = "0";
    f.CurrentBalance = f.CurrentStake = f.BalanceHigh = f.BalanceLow = "0";
    return f;
}

// Hands is read once and divides every count. A bad hands value reads as 0, so every ratio shows
// "0 %".
GamblerFigures ReadGamblerFigures(const CIniManager& gamblerFile, const std::function<std::string(Currency)>& currencyText)
{
    GamblerFigures f;
    const std::int64_t hands = readCount(gamblerFile, K::Hands);
    f.Name = gamblerFile.GetSetting(K::Section, K::Name);
    f.Hands = std::to_string(hands);
    f.Wins = countFigure(readCount(gamblerFile, K::Wins), hands);
    f.Losses = countFigure(readCount(gamblerFile, K::Losses), hands);
    f.Pushes = countFigure(readCount(gamblerFile, K::Pushes), hands);
    f.BlackJacks = countFigure(readCount(gamblerFile, K::BlackJacks), hands);
    f.Surrenders = countFigure(readCount(gamblerFile, K::Surrenders), hands);
    auto money = [&](const char* key) {
        auto a = readAmount(gamblerFile, key);
        if (!a) return std::string();
        return currencyText ? currencyText(*a) : a->ToString();
    };
    f.CurrentBalance = money(K::CurrentBalance);
    f.CurrentStake = money(K::CurrentStake);
    f.BalanceHigh = money(K::BalanceHigh);
    f.BalanceLow = money(K::BalanceLow);
    return f;
}

std::string FormatRatio(double ratio)
{
    std::string s = RoundedDecimalText(ratio * 100.0, 2);
    // Trailing zeros, and a point left with nothing after it, go.
    const auto point = s.find('.');
    // Trimming only after a point keeps the zeros of whole results such as "50" or "100".
    if (point != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s + " %";
}
