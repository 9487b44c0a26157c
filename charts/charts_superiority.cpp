// Superiority report views: three heat-map tables of the relational matrices.
#include "charts_superiority.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "charts_common.h"
#include "ui_text.h"

namespace {

// `title` is the Chinese text, shown in the window's language; a table is
// named by it in every language.
struct MatrixKind {
    const char* title;
    const SuperiorityMatrix SuperiorityResult::*matrix;
};

const MatrixKind kKinds[] = {{"绝对关联矩阵 ε", &SuperiorityResult::absolute},
                             {"相对关联矩阵 r", &SuperiorityResult::relative},
                             {"综合关联矩阵 Q", &SuperiorityResult::synthetic}};

std::size_t Columns(const SuperiorityMatrix& m) { return m.matrix.empty() ? 0 : m.matrix.front().size(); }

double RowSum(const SuperiorityMatrix& m, std::size_t i) {
    double sum = 0.0;
    for (double v : m.matrix[i]) sum += v;
    return sum;
}

double ColumnSum(const SuperiorityMatrix& m, std::size_t j) {
    double sum = 0.0;
    for (const std::vector<double>& row : m.matrix) sum += j < row.size() ? row[j] : 0.0;
    return sum;
}

// White for the smallest value of the matrix, blue for the largest (light
// enough for black text).
QColor Heat(double v, double lo, double hi) {
    const double t = hi > lo ? (v - lo) / (hi - lo) : 1.0;
    const QColor low(255, 255, 255), high(110, 165, 245);
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(mix(low.red(), high.red()), mix(low.green(), high.green()), mix(low.blue(), high.blue()));
}

QTableWidgetItem* Cell(const QString& text, const QColor& background, bool bold = false) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setBackground(background);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

QString Marked(const QString& label) { return label + QStringLiteral(" ★"); }

}  // namespace

QTableWidget* BuildMatrixTable(const SuperiorityMatrix& m) {
    const std::size_t rows = m.matrix.size(), cols = Columns(m);
    auto* table = new QTableWidget(static_cast<int>(rows + 1), static_cast<int>(cols + 1));
    const int preferredRow = m.rowRanking.empty() ? 0 : m.rowRanking.front();
    const int preferredColumn = m.columnRanking.empty() ? 0 : m.columnRanking.front();
    QStringList rowLabels, colLabels;
    for (std::size_t i = 1; i <= rows; ++i) {
        const QString label = SequenceLabel(QLatin1Char('Y'), static_cast<int>(i));
        rowLabels << (static_cast<int>(i) == preferredRow ? Marked(label) : label);
    }
    for (std::size_t j = 1; j <= cols; ++j) {
        const QString label = SequenceLabel(QLatin1Char('X'), static_cast<int>(j));
        colLabels << (static_cast<int>(j) == preferredColumn ? Marked(label) : label);
    }
    rowLabels << UiText("列和");
    colLabels << UiText("行和");
    table->setVerticalHeaderLabels(rowLabels);
    table->setHorizontalHeaderLabels(colLabels);

    double lo = 0.0, hi = 0.0;
    bool any = false;
    for (const std::vector<double>& row : m.matrix)
        for (double v : row) {
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    const QColor sums(235, 235, 235), preferred(255, 214, 102);
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < cols && j < m.matrix[i].size(); ++j)
            table->setItem(static_cast<int>(i), static_cast<int>(j),
                           Cell(Number(m.matrix[i][j]), Heat(m.matrix[i][j], lo, hi)));
        const bool marked = static_cast<int>(i + 1) == preferredRow;
        table->setItem(static_cast<int>(i), static_cast<int>(cols),
                       Cell(Number(RowSum(m, i)), marked ? preferred : sums, marked));
    }
    for (std::size_t j = 0; j < cols; ++j) {
        const bool marked = static_cast<int>(j + 1) == preferredColumn;
        table->setItem(static_cast<int>(rows), static_cast<int>(j),
                       Cell(Number(ColumnSum(m, j)), marked ? preferred : sums, marked));
    }
    table->setItem(static_cast<int>(rows), static_cast<int>(cols), Cell(QString(), sums));
    FitTableToContents(table);
    return table;
}

QWidget* BuildSuperiorityTables(const SuperiorityResult& r) {
    auto* box = new QWidget;
    box->setAutoFillBackground(true);
    box->setPalette(QPalette(Qt::white));
    auto* layout = new QVBoxLayout(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* heading = new QLabel(UiText("<b>优势分析：灰关联矩阵</b>（ρ = %1；★ 与黄色：准优特征、准优因素）")
                                   .arg(QString::number(r.rho, 'g', 6)));
    layout->addWidget(heading);
    for (const MatrixKind& kind : kKinds) {
        const SuperiorityMatrix& m = r.*kind.matrix;
        QString caption = QStringLiteral("<b>%1</b>").arg(UiText(kind.title));
        if (!m.rowRanking.empty() && !m.columnRanking.empty())
            caption += UiText("　准优特征 %1，准优因素 %2")
                           .arg(SequenceLabel(QLatin1Char('Y'), m.rowRanking.front()),
                                SequenceLabel(QLatin1Char('X'), m.columnRanking.front()));
        layout->addWidget(new QLabel(caption));
        QTableWidget* table = BuildMatrixTable(m);
        table->setObjectName(QString::fromUtf8(kind.title));
        layout->addWidget(table);
    }
    return box;
}

QString SuperiorityDataText(const SuperiorityResult& r) {
    QString text;
    for (const MatrixKind& kind : kKinds) {
        const SuperiorityMatrix& m = r.*kind.matrix;
        const std::size_t cols = Columns(m);
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += UiText(kind.title) + QLatin1Char('\n');
        for (std::size_t j = 1; j <= cols; ++j)
            text += QLatin1Char('\t') + SequenceLabel(QLatin1Char('X'), static_cast<int>(j));
        text += UiText("\t行和\n");
        for (std::size_t i = 0; i < m.matrix.size(); ++i) {
            text += SequenceLabel(QLatin1Char('Y'), static_cast<int>(i + 1));
            for (double v : m.matrix[i]) text += QLatin1Char('\t') + Number(v);
            text += QLatin1Char('\t') + Number(RowSum(m, i)) + QLatin1Char('\n');
        }
        text += UiText("列和");
        for (std::size_t j = 0; j < cols; ++j) text += QLatin1Char('\t') + Number(ColumnSum(m, j));
        text += QStringLiteral("\t\n");
    }
    return text;
}
