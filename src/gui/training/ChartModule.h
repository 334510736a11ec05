#pragma once
#include <QString>
#include <QtPlugin>

#include "core/history/MyProgress.h"
#include "core/training/sim/SimChoices.h"

class QWidget;

// The chart module's interface (Qt Charts, loaded when a chart window opens).
// A view is the module's chart widget; each Draw returns false (and leaves
// the chart empty) when it has nothing to draw.

enum class ProgressChart {
    BankrollOverRounds,
    BankrollOverDays,
    ResultsByDay,
    MistakeCost,
    Costliest,
    DrillAccuracy,
    DrillSpeed,
    CountAccuracy,
    CountSpeed,
};

class ChartModule {
public:
    virtual ~ChartModule() = default;
    virtual QWidget* MakeView(const QString& objectName, QWidget* parent, bool legend) = 0;
    virtual bool DrawTrueCounts(QWidget* view, const sim::SimOutcome& now, const sim::SimOutcome* before) = 0;
    virtual bool DrawBankroll(QWidget* view, const sim::SimOutcome& now) = 0;
    virtual QString BankrollNote(const sim::SimOutcome& now) = 0;
    virtual bool DrawProgress(ProgressChart chart, QWidget* view, const MyProgress::Data& d) = 0;
};

#define TAVLORA_CHART_MODULE_IID "org.tavlora.BlackJack.ChartModule/1"
Q_DECLARE_INTERFACE(ChartModule, TAVLORA_CHART_MODULE_IID)
