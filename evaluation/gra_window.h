// The companion window 关联分析: a table of any size (typing, paste, a
// dropped file, names in the first row and column), the choices of the
// grey relational analysis, 计算 off the window's thread, and the ranking
// (table and bars), the coefficients (heat map) and the report, each copied
// or saved like the chart window's pictures and numbers.
#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "gra_analysis.h"
#include "table_export.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class HeatLegend;
class QTabWidget;
class QTableView;
class QVBoxLayout;
class grid_control;
struct GraJob;
struct PictureSource;

class GraWindow : public QWidget {
    Q_OBJECT
public:
    explicit GraWindow(QWidget* parent = nullptr);

    // Empties the table and pastes `text` (tab-separated rows) at its top left.
    void SetTableText(const QString& text);
    // The table's used cells as tab-separated rows.
    QString TableText() const;

    // Starts the computation; the views change when it has finished.
    void Compute();
    bool Busy() const { return m_busy; }
    // Called after each computation has been shown (tests wait on it).
    std::function<void()> m_onFinished;

    // The last result shown, null before the first or after a refusal.
    const gra::Result* Result() const { return m_result.get(); }
    QString ReportText() const;
    QString DataText() const;
    PictureSource Picture() const;
    // The result's tables (numbered) and the run for 保存结果文档….
    ResultTables Tables() const;
    DocumentSource Document() const;

    grid_control* Table() const { return m_table; }
    QCheckBox* Labels() const { return m_labels; }
    QComboBox* Orientation() const { return m_orientation; }
    QComboBox* Normalization() const { return m_normalize; }
    QComboBox* Along() const { return m_along; }
    QLineEdit* Cost() const { return m_cost; }
    QComboBox* Reference() const { return m_reference; }
    QDoubleSpinBox* Rho() const { return m_rho; }
    QComboBox* Weights() const { return m_weights; }
    QLineEdit* WeightList() const { return m_weightList; }
    QTabWidget* Views() const { return m_views; }
    QTableView* RankingTable() const { return m_rankingTable; }
    QTableView* HeatMap() const { return m_heat; }
    QPushButton* ButtonByText(const QString& text) const;

    void CopyPictureToClipboard();
    void SavePictureToFile();
    void CopyDataToClipboard();
    void SaveReportToFile();

private:
    // Runs `job` off the window's thread and shows its outcome.
    void Start(std::shared_ptr<GraJob> job);
    void Show(const GraJob& job);
    void UpdateButtons();
    // The 参考序列 list: each compared sequence by its name when the table
    // has names (else by its number), then 理想序列; the choice is kept.
    void RefreshReferences();

    grid_control* m_table = nullptr;
    QCheckBox* m_labels = nullptr;
    QComboBox *m_orientation = nullptr, *m_normalize = nullptr, *m_along = nullptr, *m_reference = nullptr,
              *m_weights = nullptr;
    QLineEdit *m_cost = nullptr, *m_weightList = nullptr;
    QDoubleSpinBox* m_rho = nullptr;
    QPushButton* m_compute = nullptr;
    QLabel* m_status = nullptr;
    QTabWidget* m_views = nullptr;
    QScrollArea* m_chartBox = nullptr;
    QWidget* m_heatPage = nullptr;
    HeatLegend* m_legend = nullptr;
    QWidget* m_chart = nullptr;
    QTableView *m_rankingTable = nullptr, *m_heat = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QList<QPushButton*> m_buttons;
    std::shared_ptr<const gra::Result> m_result;
    std::shared_ptr<const GraJob> m_shown;  // the computation of the result shown
    double m_shownRho = 0.5;
    bool m_busy = false;
};

// The window of the main window that `anchor` belongs to, created (hidden)
// the first time.
GraWindow* GraWindowOf(QWidget* anchor);
// Shows it; a non-empty `seed` replaces its table first.
GraWindow* OpenGraWindow(QWidget* anchor, const QString& seed = QString());
