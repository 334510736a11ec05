#pragma once
#include <QString>

#include "gui/training/ChartModule.h"

class QWidget;

// The chart windows' charts, drawn by the chart module, which is loaded when
// the first chart view is made. Without the module each chart's place says
// so, and the windows work on without charts.
namespace Charts {

// A chart view, or a note that charts cannot be shown.
QWidget* MakeView(const QString& objectName, QWidget* parent, bool legend = true);

// As the module's; true also where the view is the note, so that it stays.
bool DrawTrueCounts(QWidget* view, const sim::SimOutcome& now, const sim::SimOutcome* before);
bool DrawBankroll(QWidget* view, const sim::SimOutcome& now);
// Empty without the module.
QString BankrollNote(const sim::SimOutcome& now);
bool Draw(ProgressChart chart, QWidget* view, const MyProgress::Data& d);

} // namespace Charts
