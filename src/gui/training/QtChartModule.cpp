// The chart module: the chart windows' charts with Qt Charts. Built as a
// module of its own (see gui/common/Modules.h), not into the program.
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QObject>

#include "gui/training/ChartModule.h"
#include "gui/training/ProgressCharts.h"
#include "gui/training/SimCharts.h"

class QtChartModule final : public QObject, public ChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVLORA_CHART_MODULE_IID)
    Q_INTERFACES(ChartModule)
public:
    QWidget* MakeView(const QString& objectName, QWidget* parent, bool legend) override
    {
        QChartView* view = SimCharts::MakeView(objectName, parent);
        view->chart()->legend()->setVisible(legend);
        return view;
    }
    bool DrawTrueCounts(QWidget* view, const sim::SimOutcome& now, const sim::SimOutcome* before) override
    {
        QChart* c = ChartOf(view);
        return c && SimCharts::DrawTrueCounts(*c, now, before);
    }
    bool DrawBankroll(QWidget* view, const sim::SimOutcome& now) override
    {
        QChart* c = ChartOf(view);
        return c && SimCharts::DrawBankroll(*c, now);
    }
    QString BankrollNote(const sim::SimOutcome& now) override { return SimCharts::BankrollNote(now); }
    bool DrawProgress(ProgressChart chart, QWidget* view, const MyProgress::Data& d) override
    {
        QChart* c = ChartOf(view);
        if (!c)
            return false;
        switch (chart) {
        case ProgressChart::BankrollOverRounds: return ProgressCharts::DrawBankrollOverRounds(*c, d);
        case ProgressChart::BankrollOverDays: return ProgressCharts::DrawBankrollOverDays(*c, d);
        case ProgressChart::ResultsByDay: return ProgressCharts::DrawResultsByDay(*c, d);
        case ProgressChart::MistakeCost: return ProgressCharts::DrawMistakeCost(*c, d);
        case ProgressChart::Costliest: return ProgressCharts::DrawCostliest(*c, d);
        case ProgressChart::DrillAccuracy: return ProgressCharts::DrawDrillAccuracy(*c, d);
        case ProgressChart::DrillSpeed: return ProgressCharts::DrawDrillSpeed(*c, d);
        case ProgressChart::CountAccuracy: return ProgressCharts::DrawCountAccuracy(*c, d);
        case ProgressChart::CountSpeed: return ProgressCharts::DrawCountSpeed(*c, d);
        }
        return false;
    }

private:
    static QChart* ChartOf(QWidget* view)
    {
        auto* v = qobject_cast<QChartView*>(view);
        return v ? v->chart() : nullptr;
    }
};

#include "QtChartModule.moc"
