#include "core/table/GamblerFileGuard.h"

#include "core/chips/Gambler.h"
#include "core/table/GameState.h"

bool MayWriteGamblerFile(const GameState& g) { return g.Files.GamblerIni.has_value() && !g.Files.GamblerRefused; }

bool WriteGamblerFile(GameState& g, const std::string& where, const std::function<void(CIniManager&)>& write)
{
    if (!MayWriteGamblerFile(g)) return false;
    CIniManager& file = *g.Files.GamblerIni;
    if (auto problem = GamblerFileProblem(file.Snapshot(), where, GamblerNotSavedText)) {
        g.Files.GamblerRefused = true;
        g.ports.Dialog->Inform(*problem, "Attention");
        return false;
    }
    write(file);
    return true;
}
