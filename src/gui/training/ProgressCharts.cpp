#include "gui/training/ProgressCharts.h"
#include "gui/training/SimCharts.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCoreApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLocale>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

#include "gui/common/CoreText.h"

using namespace MyProgress;

namespace ProgressCharts {

namespace {

constexpr qint64 kDayMs = 86400000;

double Units(Currency c) { return double(c.Ticks()) / Currency::Scale; }

// The drill modes as the history keeps them, shown in the player's language.
[[maybe_unused]] const char* const kModeNames[] = {
    QT_TRANSLATE_NOOP("ProgressCharts", "Ordered"),    QT_TRANSLATE_NOOP("ProgressCharts", "Random"),
    QT_TRANSLATE_NOOP("ProgressCharts", "All hands"),  QT_TRANSLATE_NOOP("ProgressCharts", "Weak spots"),
    QT_TRANSLATE_NOOP("ProgressCharts", "Index plays"),
};

// A day under a bar or on an axis: "Dec 13" in English, "13. Dez." in German.
QString DayFormat() { return QCoreApplication::translate("ProgressCharts", "MMM d"); }

void Reset(QChart& chart, const char* title)
{
    chart.removeAllSeries();
    for (QAbstractAxis* a : chart.axes()) {
        chart.removeAxis(a);
        delete a;
    }
    chart.setTitle(CoreText(title));
    chart.legend()->setVisible(false);
}

QPen Pen(const QColor& c, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(c, width, style);
    p.setCosmetic(true);
    return p;
}

const QColor kLine(0x1f, 0x4e, 0x9c);
const QColor kBand(0x1f, 0x4e, 0x9c, 40);
const QColor kWon(0x3a, 0x9a, 0x5b);
const QColor kLost(0xc0, 0x39, 0x2b);
const QColor kModes[] = {{0x1f, 0x4e, 0x9c}, {0xe0, 0x7b, 0x20}, {0x3a, 0x9a, 0x5b}, {0x8e, 0x44, 0xad}, {0x7f, 0x7f, 0x7f}};

// A value axis over the values with room around them, on round numbers.
QValueAxis* ValueAxis(QChart& chart, const QString& title, double low, double high, Qt::Alignment side)
{
    auto* a = new QValueAxis;
    a->setTitleText(title);
    SimCharts::NiceAxis(a, low, high);
    chart.addAxis(a, side);
    return a;
}

// Days along the bottom, a day either side of a single one.
QDateTimeAxis* DayAxis(QChart& chart, std::int32_t first, std::int32_t last)
{
    auto* a = new QDateTimeAxis;
    a->setFormat(DayFormat());
    a->setTitleText(QCoreApplication::translate("ProgressCharts", "Day"));
    qint64 from = DayMsecs(first), to = DayMsecs(last);
    if (to - from < 2 * kDayMs) {
        from -= kDayMs;
        to += kDayMs;
    }
    a->setRange(QDateTime::fromMSecsSinceEpoch(from, Qt::UTC), QDateTime::fromMSecsSinceEpoch(to, Qt::UTC));
    a->setTickCount(std::clamp(static_cast<int>((to - from) / kDayMs) + 1, 2, 7));
    chart.addAxis(a, Qt::AlignBottom);
    return a;
}

void Attach(QAbstractSeries* s, QAbstractAxis* x, QAbstractAxis* y)
{
    s->attachAxis(x);
    s->attachAxis(y);
}

// A line with a pale band between two other lines under it.
QAreaSeries* Band(QChart& chart, QLineSeries* low, QLineSeries* high)
{
    auto* band = new QAreaSeries(high, low);
    high->setParent(band);
    low->setParent(band);
    band->setColor(kBand);
    band->setBorderColor(Qt::transparent);
    band->setName(QCoreApplication::translate("ProgressCharts", "Lowest to highest"));
    chart.addSeries(band);
    return band;
}

} // namespace

qint64 DayMsecs(std::int32_t day) { return qint64(day) * kDayMs + kDayMs / 2; }

bool DrawBankrollOverRounds(QChart& chart, const Data& d)
{
    Reset(chart, Text::BankrollTitle);
    if (d.Rounds.empty()) return false;
    auto* line = new QLineSeries;
    line->setName(QCoreApplication::translate("ProgressCharts", "Bankroll"));
    line->setPen(Pen(kLine, 2));
    auto* low = new QLineSeries;
    auto* high = new QLineSeries;
    double lo = Units(d.Rounds.front().Low), hi = lo;
    QList<QPointF> points, lows, highs;
    points.reserve(static_cast<qsizetype>(d.Rounds.size()));
    for (const HistorySeries::BankrollPoint& p : d.Rounds) {
        points << QPointF(double(p.Round), Units(p.Balance));
        lows << QPointF(double(p.Round), Units(p.Low));
        highs << QPointF(double(p.Round), Units(p.High));
        lo = std::min(lo, Units(p.Low));
        hi = std::max(hi, Units(p.High));
    }
    line->replace(points);
    low->replace(lows);
    high->replace(highs);
    line->setPointsVisible(d.Rounds.size() == 1);
    QAreaSeries* band = Band(chart, low, high);
    chart.addSeries(line);
    auto* x = new QValueAxis;
    x->setTitleText(QCoreApplication::translate("ProgressCharts", "Rounds played"));
    SimCharts::NiceAxis(x, 0, std::max<double>(1, double(d.Rounds.back().Round)));
    chart.addAxis(x, Qt::AlignBottom);
    QValueAxis* y = ValueAxis(chart, QCoreApplication::translate("ProgressCharts", "Bankroll"), lo, hi, Qt::AlignLeft);
    Attach(band, x, y);
    Attach(line, x, y);
    return true;
}

bool DrawBankrollOverDays(QChart& chart, const Data& d)
{
    Reset(chart, Text::BankrollTitle);
    if (d.Days.empty()) return false;
    auto* line = new QLineSeries;
    line->setName(QCoreApplication::translate("ProgressCharts", "Bankroll at the end of the day"));
    line->setPen(Pen(kLine, 2));
    line->setPointsVisible(true);
    auto* low = new QLineSeries;
    auto* high = new QLineSeries;
    double lo = Units(d.Days.front().Low), hi = lo;
    for (const HistorySeries::BankrollDay& day : d.Days) {
        const double x = double(DayMsecs(day.Day));
        line->append(x, Units(day.Close));
        low->append(x, Units(day.Low));
        high->append(x, Units(day.High));
        lo = std::min(lo, Units(day.Low));
        hi = std::max(hi, Units(day.High));
    }
    QAreaSeries* band = Band(chart, low, high);
    chart.addSeries(line);
    QDateTimeAxis* x = DayAxis(chart, d.Days.front().Day, d.Days.back().Day);
    QValueAxis* y = ValueAxis(chart, QCoreApplication::translate("ProgressCharts", "Bankroll"), lo, hi, Qt::AlignLeft);
    Attach(band, x, y);
    Attach(line, x, y);
    return true;
}

bool DrawResultsByDay(QChart& chart, const Data& d)
{
    Reset(chart, Text::DaysTitle);
    if (d.Results.empty()) return false;
    const std::size_t from = d.Results.size() > std::size_t(kMostDays) ? d.Results.size() - kMostDays : 0;
    auto* won = new QBarSet(QCoreApplication::translate("ProgressCharts", "Won"));
    auto* lost = new QBarSet(QCoreApplication::translate("ProgressCharts", "Lost"));
    won->setColor(kWon);
    won->setBorderColor(kWon.darker(130));
    lost->setColor(kLost);
    lost->setBorderColor(kLost.darker(130));
    QStringList days;
    double lo = 0, hi = 0;
    for (std::size_t i = from; i < d.Results.size(); ++i) {
        const HistorySeries::DayResult& r = d.Results[i];
        const double net = Units(r.Net);
        *won << std::max(0.0, net);
        *lost << std::min(0.0, net);
        lo = std::min(lo, net);
        hi = std::max(hi, net);
        days << QLocale().toString(QDateTime::fromMSecsSinceEpoch(DayMsecs(r.Day), Qt::UTC), DayFormat());
    }
    auto* bars = new QStackedBarSeries;
    bars->append(won);
    bars->append(lost);
    bars->setBarWidth(0.7);
    chart.addSeries(bars);
    // Bars stand at 0, 1, 2...; a date under every few of them, each with room to show whole.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(-0.5, days.size() - 0.5);
    const qsizetype every = (days.size() + 7) / 8;
    for (qsizetype i = 0; i < days.size(); i += every) x->append(days[i], double(i));
    x->setGridLineVisible(false);
    x->setTitleText(from > 0 ? QCoreApplication::translate("ProgressCharts", "The last %1 days played").arg(kMostDays) : QCoreApplication::translate("ProgressCharts", "Day"));
    chart.addAxis(x, Qt::AlignBottom);
    QValueAxis* y = ValueAxis(chart, QCoreApplication::translate("ProgressCharts", "Won or lost"), lo, hi, Qt::AlignLeft);
    Attach(bars, x, y);
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignBottom);
    return true;
}

bool DrawMistakeCost(QChart& chart, const Data& d)
{
    Reset(chart, Text::MistakesTitle);
    if (d.Mistakes.empty()) return false;
    auto* line = new QLineSeries;
    line->setName(QCoreApplication::translate("ProgressCharts", "Cost of mistakes per 100 rounds"));
    line->setPen(Pen(kLost, 2));
    line->setPointsVisible(d.Mistakes.size() <= 60);
    double hi = 0;
    for (const HistorySeries::MistakeCostPoint& p : d.Mistakes) {
        line->append(double(p.LastRound), Units(p.CostPer100Rounds));
        hi = std::max(hi, Units(p.CostPer100Rounds));
    }
    chart.addSeries(line);
    auto* x = new QValueAxis;
    x->setTitleText(QCoreApplication::translate("ProgressCharts", "Rounds played"));
    SimCharts::NiceAxis(x, 0, std::max<double>(100, double(d.Mistakes.back().LastRound)));
    chart.addAxis(x, Qt::AlignBottom);
    QValueAxis* y = ValueAxis(chart, QCoreApplication::translate("ProgressCharts", "Cost per 100 rounds"), 0, std::max(hi, 0.01), Qt::AlignLeft);
    Attach(line, x, y);
    return true;
}

bool DrawCostliest(QChart& chart, const Data& d)
{
    Reset(chart, Text::CostliestTitle);
    if (d.Costliest.empty()) return false;
    auto* cost = new QBarSet(QCoreApplication::translate("ProgressCharts", "Total cost"));
    cost->setColor(kLost);
    cost->setBorderColor(kLost.darker(130));
    QStringList classes;
    double hi = 0;
    // The costliest at the top: a horizontal bar axis counts from the bottom.
    for (auto it = d.Costliest.rbegin(); it != d.Costliest.rend(); ++it) {
        classes << QCoreApplication::translate("ProgressCharts", "%1 (%2\u00d7)").arg(CoreText(HandClassText(it->HandClass))).arg(it->Count);
        *cost << Units(it->Cost);
        hi = std::max(hi, Units(it->Cost));
    }
    auto* bars = new QHorizontalBarSeries;
    bars->append(cost);
    bars->setBarWidth(0.7);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setLabelsFormat(QStringLiteral("@value"));
    bars->setLabelsPrecision(4);
    chart.addSeries(bars);
    auto* y = new QBarCategoryAxis;
    y->append(classes);
    chart.addAxis(y, Qt::AlignLeft);
    auto* x = new QValueAxis;
    x->setTitleText(QCoreApplication::translate("ProgressCharts", "Total cost"));
    SimCharts::NiceAxis(x, 0, std::max(hi, 0.01) * 1.15);
    chart.addAxis(x, Qt::AlignBottom);
    Attach(bars, x, y);
    return true;
}

namespace {

// One line per drill mode over the days, of the value `of` gives.
template <class Of>
bool ByMode(QChart& chart, const Data& d, const char* title, const QString& yTitle, bool percent, Of of)
{
    Reset(chart, title);
    if (d.Drills.empty()) return false;
    std::map<std::string, QLineSeries*> lines;
    std::vector<QLineSeries*> order;
    double lo = percent ? 0 : 1e300, hi = percent ? 100 : 0;
    std::int32_t first = d.Drills.front().Day, last = first;
    for (const HistorySeries::DrillDay& day : d.Drills) {
        QLineSeries*& s = lines[day.Mode];
        if (!s) {
            s = new QLineSeries;
            s->setName(QCoreApplication::translate("ProgressCharts", day.Mode.c_str()));
            s->setPen(Pen(kModes[order.size() % std::size(kModes)], 2));
            s->setPointsVisible(true);
            order.push_back(s);
        }
        const double v = of(day);
        s->append(double(DayMsecs(day.Day)), v);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        first = std::min(first, day.Day);
        last = std::max(last, day.Day);
    }
    for (QLineSeries* s : order) chart.addSeries(s);
    QDateTimeAxis* x = DayAxis(chart, first, last);
    QValueAxis* y = ValueAxis(chart, yTitle, percent ? 0 : std::max(0.0, lo), hi, Qt::AlignLeft);
    if (percent) y->setRange(0, 100);
    for (QLineSeries* s : order) Attach(s, x, y);
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignBottom);
    return true;
}

} // namespace

bool DrawDrillAccuracy(QChart& chart, const Data& d)
{
    return ByMode(chart, d, Text::DrillAccuracyTitle, QCoreApplication::translate("ProgressCharts", "Right answers (%)"), true,
                  [](const HistorySeries::DrillDay& day) { return day.Accuracy; });
}

bool DrawDrillSpeed(QChart& chart, const Data& d)
{
    return ByMode(chart, d, Text::DrillSpeedTitle, QCoreApplication::translate("ProgressCharts", "Seconds per answer"), false,
                  [](const HistorySeries::DrillDay& day) { return day.AverageMilliseconds / 1000.0; });
}

bool DrawCountAccuracy(QChart& chart, const Data& d)
{
    Reset(chart, Text::CountAccuracyTitle);
    if (d.Counts.empty()) return false;
    auto* line = new QLineSeries;
    line->setName(QCoreApplication::translate("ProgressCharts", "Right counts (%)"));
    line->setPen(Pen(kLine, 2));
    line->setPointsVisible(true);
    for (const HistorySeries::CountDay& day : d.Counts) line->append(double(DayMsecs(day.Day)), day.Accuracy);
    chart.addSeries(line);
    QDateTimeAxis* x = DayAxis(chart, d.Counts.front().Day, d.Counts.back().Day);
    QValueAxis* y = ValueAxis(chart, QCoreApplication::translate("ProgressCharts", "Right counts (%)"), 0, 100, Qt::AlignLeft);
    y->setRange(0, 100);
    Attach(line, x, y);
    return true;
}

bool DrawCountSpeed(QChart& chart, const Data& d)
{
    Reset(chart, Text::CountSpeedTitle);
    auto* line = new QLineSeries;
    line->setName(QCoreApplication::translate("ProgressCharts", "Seconds per card"));
    line->setPen(Pen(kLine, 2));
    line->setPointsVisible(true);
    double lo = 1e300, hi = 0;
    std::int32_t first = 0, last = 0;
    for (const HistorySeries::CountDay& day : d.Counts) {
        if (!day.MillisecondsPerCard) continue;
        const double v = *day.MillisecondsPerCard / 1000.0;
        if (line->count() == 0) first = day.Day;
        last = day.Day;
        line->append(double(DayMsecs(day.Day)), v);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (line->count() == 0) {
        delete line;
        return false;
    }
    chart.addSeries(line);
    QDateTimeAxis* x = DayAxis(chart, first, last);
    QValueAxis* y = ValueAxis(chart, QCoreApplication::translate("ProgressCharts", "Seconds per card (right counts)"), 0, hi, Qt::AlignLeft);
    (void)lo;
    Attach(line, x, y);
    return true;
}

} // namespace ProgressCharts
