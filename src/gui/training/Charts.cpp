#include "gui/training/Charts.h"

#include <QCoreApplication>
#include <QLabel>

#include "gui/common/Modules.h"

namespace {

ChartModule* Module(QString* why = nullptr)
{
    return Modules::Load<ChartModule>(QStringLiteral("charts"), why);
}

} // namespace

namespace Charts {

QWidget* MakeView(const QString& objectName, QWidget* parent, bool legend)
{
    QString why;
    if (ChartModule* m = Module(&why))
        return m->MakeView(objectName, parent, legend);
    Modules::ReportMissing(QStringLiteral("charts"), QCoreApplication::translate("Charts", "Charts cannot be shown"), why);
    auto* note = new QLabel(QCoreApplication::translate("Charts", "Charts cannot be shown (%1).").arg(why), parent);
    note->setObjectName(objectName);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setMargin(16);
    return note;
}

bool DrawTrueCounts(QWidget* view, const sim::SimOutcome& now, const sim::SimOutcome* before)
{
    ChartModule* m = Module();
    return !m || m->DrawTrueCounts(view, now, before);
}

bool DrawBankroll(QWidget* view, const sim::SimOutcome& now)
{
    ChartModule* m = Module();
    return !m || m->DrawBankroll(view, now);
}

QString BankrollNote(const sim::SimOutcome& now)
{
    ChartModule* m = Module();
    return m ? m->BankrollNote(now) : QString();
}

bool Draw(ProgressChart chart, QWidget* view, const MyProgress::Data& d)
{
    ChartModule* m = Module();
    return !m || m->DrawProgress(chart, view, d);
}

} // namespace Charts
