#pragma once
#include "core/cards/CardLibrary.h"
#include "core/table/Assistant.h"
#include "core/shared/Dialogs.h"
#include "core/table/Pauses.h"
#include "core/table/Sounds.h"
#include "core/table/TableView.h"

// Ports that do nothing: a table without windows (benchmarks, simulations).
class NullCardLibrary final : public CardLibrary {
public:
    int InitializeDeck(SurfaceId) override { return 1; }
    void SetCurrentBack(int) override {}
    void SetCardStatus(int, int) override {}
    void DealCard(SurfaceId, int, int, int) override {}
    void DrawCard(SurfaceId, int, int, int) override {}
    void DrawBack(SurfaceId, int, int, int) override {}
};

class NullSounds final : public Sounds {
public:
    void PlaySync(const std::string&) override {}
};

class NullPauses final : public Pauses {
public:
    void Sleep(int) override {}
};

class NullAssistant final : public Assistant {
public:
    void Show() override {}
    void Hide() override {}
    void Play(const std::string&) override {}
    void Speak(const std::string&) override {}
    void GestureAt(int, int) override {}
    int Left() const override { return 0; }
    int Top() const override { return 0; }
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    void MoveTo(int, int) override {}
    bool Visible() const override { return false; }
};

class NullDialogs final : public Dialogs {
public:
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void Inform(const std::string&, const std::string&) override {}
    void Critical(const std::string&, const std::string&) override {}
};

class NullTableView final : public TableView {
public:
    bool Drawing() const override { return false; }
    void SetLabel(TableLabel, const std::string&) override {}
    void ClearFelt() override {}
    void DrawArrow(int, int) override {}
    void DrawDeckStatus(int) override {}
    void PaintChipArea(std::span<const ChipImage>) override {}
    void ShowChipImages(ChipFamily, std::span<const ChipImage>) override {}
    void RefreshFelt() override {}
    int WindowLeft() const override { return 0; }
    int WindowTop() const override { return 0; }
    int WindowWidth() const override { return 644; }
    int WindowHeight() const override { return 443; }
};
