// The companion window 灰色聚类评估: the objects table (typing, paste, a
// dropped or opened file, names in the first row and column), the class table
// of turning points with a plot of the selected indicator's functions,
// variable or fixed weights, 计 算 off the window's thread with a busy bar and
// 取消, and the outputs (σ and δ with each object's class in bold, the δ
// chart, the report), each copied or saved as the other windows do.
#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "cluster_analysis.h"
#include "table_export.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QVBoxLayout;
class grid_control;
struct ClusterJob;
struct PictureSource;

class ClusterWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClusterWindow(QWidget* parent = nullptr);

    // Empties a table and pastes `text` (tab-separated rows) at its top left.
    void SetTableText(const QString& text);
    void SetClassText(const QString& text);
    QString TableText() const;
    QString ClassText() const;
    // Adds an empty class row at the end; removes the class row of the current cell.
    void AddClass();
    void RemoveClass();

    // Starts the computation; the views change when it has finished.
    void Compute();
    // Gives up the running computation: nothing of it is shown.
    void Cancel();
    bool Busy() const { return m_job != nullptr; }
    // Called after each computation has been shown or cancelled (tests wait on it).
    std::function<void()> m_onFinished;

    // The last result shown, null before the first or after a refusal.
    const cluster::Result* Result() const { return m_result.get(); }
    QString ReportText() const;
    QString DataText() const;
    PictureSource Picture() const;
    // The result's tables (numbered) and the run for 保存结果文档….
    ResultTables Tables() const;
    DocumentSource Document() const;

    grid_control* Table() const { return m_table; }
    grid_control* Classes() const { return m_classes; }
    QCheckBox* Labels() const { return m_labels; }
    QComboBox* Weights() const { return m_weights; }
    QLineEdit* WeightList() const { return m_weightList; }
    QSpinBox* PlotIndicator() const { return m_plotIndicator; }
    QWidget* FunctionPlot() const { return m_plot; }
    QProgressBar* BusyBar() const { return m_busyBar; }
    QTabWidget* Views() const { return m_views; }
    QTableView* CoefficientTable() const { return m_coefficients; }
    QWidget* DeltaChart() const { return m_chart; }
    QPushButton* ButtonByText(const QString& text) const;

    void CopyPictureToClipboard();
    void SavePictureToFile();
    void CopyDataToClipboard();
    void SaveReportToFile();

private:
    // Runs `job` off the window's thread and shows its outcome.
    void Start(std::shared_ptr<ClusterJob> job);
    void Show(const ClusterJob& job);
    void SetBusy(bool busy);
    void UpdateButtons();
    void UpdatePlot();

    grid_control *m_table = nullptr, *m_classes = nullptr;
    QCheckBox *m_labels = nullptr, *m_fullReport = nullptr;
    QComboBox* m_weights = nullptr;
    QLineEdit* m_weightList = nullptr;
    QSpinBox* m_plotIndicator = nullptr;
    QVBoxLayout* m_plotBox = nullptr;
    QWidget* m_plot = nullptr;
    QPushButton *m_compute = nullptr, *m_cancel = nullptr;
    QProgressBar* m_busyBar = nullptr;
    QLabel* m_status = nullptr;
    QTabWidget* m_views = nullptr;
    QVBoxLayout* m_chartBox = nullptr;
    QWidget* m_chart = nullptr;
    QTableView* m_coefficients = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QList<QPushButton*> m_buttons;
    std::shared_ptr<const cluster::Result> m_result;
    std::shared_ptr<ClusterJob> m_job;          // the running computation
    std::shared_ptr<const ClusterJob> m_shown;  // the computation of the result shown
    QString m_seededClasses;                    // the class table as the window filled it
};

// The window of the main window that `anchor` belongs to, created (hidden)
// the first time.
ClusterWindow* ClusterWindowOf(QWidget* anchor);
// Shows it; a non-empty `seed` replaces its objects table first.
ClusterWindow* OpenClusterWindow(QWidget* anchor, const QString& seed = QString());
