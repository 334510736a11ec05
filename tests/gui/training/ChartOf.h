#pragma once
#include <QChart>
#include <QChartView>
#include <stdexcept>

// The chart a chart window's view shows; the chart module made the view.
inline QChart* ChartOf(QWidget* view)
{
    auto* v = qobject_cast<QChartView*>(view);
    if (!v)
        throw std::runtime_error("not a chart view: the chart module was not loaded");
    return v->chart();
}
