#include "core/table/TableHistory.h"

#include <filesystem>

#include "core/table/GameState.h"

namespace {

// The one question of whether the gambler's file may be written: a refused
// file keeps nothing, in the history either.
bool GamblerFileRefused(const GameState& game) { return game.Files.GamblerRefused; }

// A gambler file is the name with ".GAM" in any letter case.
std::string GamblerNameOfFile(const std::string& path)
{
    std::string file = std::filesystem::path(path).filename().string();
    constexpr std::size_t ext = 4;
    return file.size() > ext ? file.substr(0, file.size() - ext) : file;
}

} // namespace

HistoryPlayer HistoryPlayerNow(const GameState& game)
{
    if (!game.Files.GamblerIni) return HistoryPlayer::House();
    if (GamblerFileRefused(game)) return HistoryPlayer::Refused();
    return HistoryPlayer::Gambler(GamblerNameOfFile(game.Files.GamblerIni->Path()));
}

HistoryPort* HistoryFor(GameState& game)
{
    const HistoryPlayer who = HistoryPlayerNow(game);
    if (!who.Records()) return nullptr;
    game.ports.History->SetPlayer(who);
    return game.ports.History;
}
