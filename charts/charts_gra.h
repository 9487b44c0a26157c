// Views of a grey relational analysis result in the chart window's style:
// the ranking as a table model and as horizontal bars, the coefficients as a
// heat-map table model, and both as tab-separated text.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

#include "gra_analysis.h"

class QAbstractTableModel;
class QObject;
class QWidget;

// Bars of the first `maxBars` sequences of the ranking, best at the top.
QWidget* BuildGraRankingChart(const gra::Result& result, double rho, int maxBars);
// 名次, 序列, 关联度 — one row per compared sequence, in ranking order.
QAbstractTableModel* NewGraRankingModel(std::shared_ptr<const gra::Result> result, QObject* parent);
// ξ of each compared sequence (rows) at each indicator (columns), coloured
// from white (smallest) to blue (largest).
QAbstractTableModel* NewGraHeatModel(std::shared_ptr<const gra::Result> result, QObject* parent);

// The heat map's colour scale: the colours from the smallest coefficient to
// the largest, with both values and the middle one written under it.
class HeatLegend : public QWidget {
    Q_OBJECT
public:
    explicit HeatLegend(QWidget* parent = nullptr);
    void SetRange(double lo, double hi);
    double Low() const { return m_lo; }
    double High() const { return m_hi; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_lo = 0.0, m_hi = 1.0;
};
// The smallest and largest coefficient of the result (0 and 1 when it has none).
std::pair<double, double> CoefficientRange(const gra::Result& result);

QString GraRankingText(const gra::Result& result);
QString GraCoefficientText(const gra::Result& result);
