// Views of a grey clustering result in the chart window's style: σ and δ of
// each object as a table model (the object's class in bold), δ as stacked
// bars per object, the functions of one indicator as lines, and the numbers
// as tab-separated text.
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "cluster_analysis.h"

class QAbstractTableModel;
class QObject;
class QWidget;

// Object, σ of each class, δ of each class, its class: one row per object.
QAbstractTableModel* NewClusterCoefficientModel(std::shared_ptr<const cluster::Result> result, QObject* parent);
// δ of the first `maxObjects` objects as bars stacked by class.
QWidget* BuildClusterDeltaChart(const cluster::Result& result, int maxObjects);
// The functions of one indicator, one line per class; a class whose cell
// holds no function is left out, named in the legend when its cell holds
// something that is not a function.
struct ClusterCurve {
    QString name;
    bool valid = false;  // `function` holds the cell's function
    bool typed = false;  // the cell is not empty
    cluster::Function function;
};
QWidget* BuildClusterFunctionPlot(const std::vector<ClusterCurve>& curves, const QString& indicator);

// The table of NewClusterCoefficientModel as text.
QString ClusterCoefficientText(const cluster::Result& result);
