// Chart and table set-up shared by the chart window's views.
#include "charts_common.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLegend>
#include <QTableWidget>

#include "ui_language.h"

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    chart->setTitleFont(titleFont);
    chart->setTitle(title);
    chart->legend()->setFont(QApplication::font());
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

void FollowUiLanguage(QObject* owner, std::function<void()> show) {
    show();
    OnUiLanguageChanged(owner, std::move(show));
}

QChartView* NewChartView(QChart* chart, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 180);
    return view;
}

void UseInterfaceFont(QAbstractAxis* axis) {
    axis->setLabelsFont(QApplication::font());
    axis->setTitleFont(QApplication::font());
}

void FitTableToContents(QTableWidget* table) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    const int frame = 2 * table->frameWidth();
    int height = frame + (!table->horizontalHeader()->isHidden() ? table->horizontalHeader()->sizeHint().height() : 0);
    for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
    table->setFixedSize(ContentWidth(table), height);
}

int ContentWidth(const QTableWidget* table) {
    int width = 2 * table->frameWidth();
    if (!table->verticalHeader()->isHidden()) width += table->verticalHeader()->sizeHint().width();
    for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
    return width;
}

QString Number(double value) { return QString::asprintf("%f", value); }

QString SequenceLabel(QChar letter, int label) { return QStringLiteral("%1(%2)").arg(letter).arg(label); }
