#include "gui/training/SimCharts.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLocale>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/training/sim/SimText.h"
#include "gui/common/LocaleNumbers.h"
#include "gui/training/TrainingNumbers.h"

namespace SimCharts {

namespace {

void Clear(QChart& chart)
{
    chart.removeAllSeries();
    for (QAbstractAxis* a : chart.axes()) {
        chart.removeAxis(a);
        delete a;
    }
}

QString TrueCountName(int tc)
{
    QString t = tc > 0 ? QStringLiteral("+") + LocalNumber(tc, 0) : LocalNumber(tc, 0);
    if (tc == sim::kLowestTallied || tc == sim::kHighestTallied) t += QStringLiteral("*");
    return t;
}

QPen Pen(const QColor& c, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(c, width, style);
    p.setCosmetic(true);
    return p;
}

} // namespace

void NiceAxis(QValueAxis* axis, double low, double high, int ticks)
{
    if (!(high > low)) {
        const double pad = std::max(1.0, std::abs(low) * 0.1);
        low -= pad;
        high += pad;
    }
    const double raw = (high - low) / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * magnitude >= raw) {
            step = m * magnitude;
            break;
        }
    axis->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    const double fraction = step - std::floor(step);
    axis->setLabelFormat(fraction == 0 ? QStringLiteral("%.0f") : std::abs(fraction * 10 - std::round(fraction * 10)) < 1e-9 ? QStringLiteral("%.1f") : QStringLiteral("%.2f"));
}

QChartView* MakeView(const QString& objectName, QWidget* parent)
{
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    // Axis and bar labels in the player's number format and language.
    chart->setLocalizeNumbers(true);
    // Without thousands separators, as every other number the player reads.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont title = chart->titleFont();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.15);
    chart->setTitleFont(title);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

bool Shown(const sim::TrueCountFigures& c) { return c.Frequency >= 0.001; }

bool DrawTrueCounts(QChart& chart, const sim::SimOutcome& now, const sim::SimOutcome* before)
{
    Clear(chart);
    chart.setTitle(QCoreApplication::translate("SimCharts", "What is each true count worth?"));
    std::vector<const sim::TrueCountFigures*> counts;
    for (const sim::TrueCountFigures& c : now.Figures.ByTrueCount)
        if (Shown(c)) counts.push_back(&c);
    if (!now.Figures.Counted || counts.empty()) return false;

    QStringList names;
    auto* share = new QBarSet(QCoreApplication::translate("SimCharts", "Share of rounds (%)"));
    share->setColor(QColor(0x9c, 0xcc, 0xa8));
    share->setBorderColor(QColor(0x4e, 0x8c, 0x5e));
    auto* ev = new QLineSeries;
    ev->setName(QCoreApplication::translate("SimCharts", "EV, this run (% of the bet)"));
    ev->setPen(Pen(QColor(0x1f, 0x4e, 0x9c), 2.5));
    ev->setPointsVisible(true);
    double evLow = 0, evHigh = 0, shareHigh = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const sim::TrueCountFigures& c = *counts[i];
        names << TrueCountName(c.TrueCount);
        *share << 100 * c.Frequency;
        shareHigh = std::max(shareHigh, 100 * c.Frequency);
        ev->append(double(i), c.EvPercent.Value);
        evLow = std::min(evLow, c.EvPercent.Value);
        evHigh = std::max(evHigh, c.EvPercent.Value);
    }
    auto* bars = new QBarSeries;
    bars->append(share);
    bars->setBarWidth(0.6);
    chart.addSeries(bars);
    chart.addSeries(ev);

    QLineSeries* previous = nullptr;
    if (before && before->Figures.Counted) {
        previous = new QLineSeries;
        previous->setName(QCoreApplication::translate("SimCharts", "EV, previous run"));
        previous->setPen(Pen(QColor(0x80, 0x80, 0x80), 2, Qt::DashLine));
        for (std::size_t i = 0; i < counts.size(); ++i)
            for (const sim::TrueCountFigures& b : before->Figures.ByTrueCount)
                if (b.TrueCount == counts[i]->TrueCount && Shown(b)) {
                    previous->append(double(i), b.EvPercent.Value);
                    evLow = std::min(evLow, b.EvPercent.Value);
                    evHigh = std::max(evHigh, b.EvPercent.Value);
                }
        chart.addSeries(previous);
    }

    auto* x = new QBarCategoryAxis;
    x->append(names);
    x->setTitleText(QCoreApplication::translate("SimCharts", "True count"));
    QFont labels = x->labelsFont();
    labels.setPointSizeF(labels.pointSizeF() * 0.85);
    x->setLabelsFont(labels);
    chart.addAxis(x, Qt::AlignBottom);
    auto* yEv = new QValueAxis;
    yEv->setTitleText(QCoreApplication::translate("SimCharts", "EV (% of the bet)"));
    NiceAxis(yEv, evLow, evHigh);
    chart.addAxis(yEv, Qt::AlignLeft);
    auto* yShare = new QValueAxis;
    yShare->setTitleText(QCoreApplication::translate("SimCharts", "Share of rounds (%)"));
    NiceAxis(yShare, 0, shareHigh);
    yShare->setGridLineVisible(false);
    chart.addAxis(yShare, Qt::AlignRight);
    bars->attachAxis(x);
    bars->attachAxis(yShare);
    for (QLineSeries* s : {ev, previous})
        if (s) {
            s->attachAxis(x);
            s->attachAxis(yEv);
        }
    return true;
}

bool DrawBankroll(QChart& chart, const sim::SimOutcome& now)
{
    Clear(chart);
    chart.setTitle(QCoreApplication::translate("SimCharts", "Where could my bankroll go?"));
    const sim::BankrollLines& l = now.Lines;
    if (l.Mean.empty()) return false;

    double low = l.Mean.front(), high = low;
    auto line = [&](const std::vector<double>& values, const QString& name, const QPen& pen) {
        auto* s = new QLineSeries;
        s->setName(name);
        s->setPen(pen);
        for (std::size_t k = 0; k < values.size() && k < l.Rounds.size(); ++k) {
            s->append(double(l.Rounds[k]), values[k]);
            low = std::min(low, values[k]);
            high = std::max(high, values[k]);
        }
        return s;
    };
    std::vector<QLineSeries*> all;
    // A band between the 5 % and 95 % lines, under everything else.
    QAreaSeries* band = nullptr;
    if (!l.Low.empty()) {
        QLineSeries* top = line(l.High, QString(), QPen());
        QLineSeries* bottom = line(l.Low, QString(), QPen());
        band = new QAreaSeries(top, bottom);
        top->setParent(band);
        bottom->setParent(band);
        band->setName(QCoreApplication::translate("SimCharts", "5 % to 95 % of players"));
        band->setColor(QColor(0x1f, 0x4e, 0x9c, 28));
        band->setBorderColor(Qt::transparent);
        chart.addSeries(band);
    }
    static const QColor palette[] = {{0x4e, 0x79, 0xa7}, {0xf2, 0x8e, 0x2b}, {0xe1, 0x57, 0x59}, {0x76, 0xb7, 0xb2},
                                     {0x59, 0xa1, 0x4f}, {0xed, 0xc9, 0x48}, {0xb0, 0x7a, 0xa1}, {0xff, 0x9d, 0xa7},
                                     {0x9c, 0x75, 0x5f}, {0xba, 0xb0, 0xac}};
    for (std::size_t p = 0; p < l.Samples.size(); ++p) {
        QColor c = palette[p % std::size(palette)];
        c.setAlpha(150);
        all.push_back(line(l.Samples[p], p == 0 ? QCoreApplication::translate("SimCharts", "Sample players") : QString(), Pen(c, 1)));
    }
    if (!l.Low.empty()) {
        all.push_back(line(l.Low, QCoreApplication::translate("SimCharts", "5 %"), Pen(QColor(0xb0, 0x24, 0x24), 2, Qt::DashLine)));
        all.push_back(line(l.High, QCoreApplication::translate("SimCharts", "95 %"), Pen(QColor(0x1e, 0x7a, 0x3c), 2, Qt::DashLine)));
    }
    all.push_back(line(l.Mean, QCoreApplication::translate("SimCharts", "Mean"), Pen(QColor(0x10, 0x10, 0x10), 2.5)));
    for (QLineSeries* s : all) chart.addSeries(s);

    auto* x = new QValueAxis;
    x->setTitleText(QCoreApplication::translate("SimCharts", "Rounds played"));
    x->setRange(0, double(l.PathRounds));
    NiceAxis(x, 0, double(l.PathRounds));
    x->setRange(0, double(l.PathRounds));
    chart.addAxis(x, Qt::AlignBottom);
    auto* y = new QValueAxis;
    y->setTitleText(now.Bankroll ? QCoreApplication::translate("SimCharts", "Bankroll (units)") : QCoreApplication::translate("SimCharts", "Won (units)"));
    NiceAxis(y, low, high);
    chart.addAxis(y, Qt::AlignLeft);
    if (band) {
        band->attachAxis(x);
        band->attachAxis(y);
    }
    for (QLineSeries* s : all) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    // One legend entry for the sample paths.
    for (QLegendMarker* m : chart.legend()->markers())
        if (m->label().isEmpty()) m->setVisible(false);
    return true;
}

QString BankrollNote(const sim::SimOutcome& now)
{
    const sim::BankrollLines& l = now.Lines;
    if (l.Mean.empty()) return {};
    const QString all = l.PercentileOf == l.Paths
                            ? QCoreApplication::translate("SimCharts", "all of them")
                            : QCoreApplication::translate("SimCharts", "the first %1").arg(LocalGrouped(l.PercentileOf));
    if (now.Bankroll)
        return QCoreApplication::translate("SimCharts", "%1 of %2 players, each playing %3 rounds of the run from %4 units; "
                                                        "the mean is over all of them, the 5 % and 95 % lines over %5.")
            .arg(LocalGrouped(static_cast<long long>(l.Samples.size())), LocalGrouped(l.Paths), LocalGrouped(l.PathRounds),
                 LocalNumber(*now.Bankroll, 0), all);
    return QCoreApplication::translate("SimCharts", "%1 of %2 players, each playing %3 rounds of the run; "
                                                    "the mean is over all of them, the 5 % and 95 % lines over %4.")
        .arg(LocalGrouped(static_cast<long long>(l.Samples.size())), LocalGrouped(l.Paths), LocalGrouped(l.PathRounds), all);
}

} // namespace SimCharts
