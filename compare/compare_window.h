// The non-modal window "模型比较": a series typed, pasted or dropped in, the
// models to compare with their options, the hold-out count K and forecast
// count H; the comparison runs off the GUI thread and can be cancelled, and
// its ranked table, chart and the selected model's derivation report can be
// copied and saved.
#pragma once

#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "model_compare.h"
#include "picture_output.h"
#include "table_export.h"

class QChartView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QTimer;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    explicit CompareWindow(QWidget* parent = nullptr);
    ~CompareWindow() override;

    // Puts `cells` into the series row (a running comparison is cancelled).
    void SetSeries(const QStringList& cells);
    void SetSeries(const std::vector<double>& values);

    // The options as the controls hold them now.
    SeriesOptions Options() const;
    // Starts a comparison of the series with the options; false (after one
    // message) when the series or an option is not usable.
    bool Compare();
    // Asks a running comparison to stop; it ends with "已取消".
    void Cancel();
    bool IsRunning() const;
    // The last comparison that finished (empty before the first).
    const CompareResult& Result() const { return m_result; }

    // The six output actions of the buttons below.
    void CopyTable();
    QString SaveTable();
    void CopyPicture();
    QString SavePicture();
    void CopyReport();
    QString SaveReport();
    // The chart's picture and the table as CSV text.
    PictureSource Picture() const;
    QString TableCsv() const;
    // The ranking as a result table, and the run for 保存结果文档….
    ResultTables Tables() const;
    DocumentSource Document() const;

    // The window's parts, for its owner and tests.
    QPlainTextEdit* SeriesEdit() const { return m_series; }
    QCheckBox* ModelBox(const std::string& model) const;
    // The box of a shape option (e.g. "--power") and the check box that fixes
    // it (null for a shape parameter that is not searched); null when no model has it.
    QDoubleSpinBox* ShapeValue(const std::string& option) const;
    QCheckBox* ShapeFixed(const std::string& option) const;
    QCheckBox* WindowOn() const { return m_windowOn; }
    QSpinBox* WindowValue() const { return m_window; }
    QCheckBox* RollingOn() const { return m_rollingOn; }
    QSpinBox* RollingValue() const { return m_rolling; }
    // The buffer operator's choice (item 0: none, then BufferOperators() in
    // order), how often it is applied and its weights.
    QComboBox* BufferChoice() const { return m_buffer; }
    QComboBox* BufferTimes() const { return m_bufferTimes; }
    QLineEdit* BufferWeights() const { return m_bufferWeights; }
    QSpinBox* Holdout() const { return m_holdout; }
    QSpinBox* Count() const { return m_count; }
    QTableWidget* Table() const { return m_table; }
    QChartView* Chart() const { return m_chart; }
    QPlainTextEdit* ReportView() const { return m_report; }
    QProgressBar* Busy() const { return m_busy; }
    QLabel* Status() const { return m_status; }
    QPushButton* ButtonByText(const QString& text) const;
    // The model whose report is shown ("" when none).
    std::string SelectedModel() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs the comparison of `values` with `options` off the GUI thread, in
    // the window's language of now.
    void Start(const std::vector<double>& values, const SeriesOptions& options);
    void Finished();
    void ShowResult();
    void ShowSelectedReport();
    void UpdateButtons();
    void Warn(const QString& text);
    void AddShapeBoxes(QHBoxLayout* row, QWidget* parent);
    void AddBufferBoxes(QHBoxLayout* row, QWidget* parent);

    QPlainTextEdit* m_series = nullptr;
    std::vector<std::pair<std::string, QCheckBox*>> m_models;
    // One per shape option of the models, built from their definitions.
    struct ShapeBox {
        const ShapeParameter* shape;
        QCheckBox* fixed;  // null: not searched, the value always applies
        QDoubleSpinBox* value;
    };
    std::vector<ShapeBox> m_shapes;
    QCheckBox* m_windowOn = nullptr;
    QSpinBox* m_window = nullptr;
    QCheckBox* m_rollingOn = nullptr;
    QSpinBox* m_rolling = nullptr;
    QComboBox* m_buffer = nullptr;
    QComboBox* m_bufferTimes = nullptr;
    QLineEdit* m_bufferWeights = nullptr;
    QSpinBox* m_holdout = nullptr;
    QSpinBox* m_count = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_cancel = nullptr;
    QProgressBar* m_busy = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_busyDelay = nullptr;
    QSplitter* m_upper = nullptr;
    QTableWidget* m_table = nullptr;
    QChartView* m_chart = nullptr;
    QPlainTextEdit* m_report = nullptr;
    std::vector<QPushButton*> m_outputs;

    // The running comparison: its cancel flag is shared with the worker,
    // which may still hold it after the window has gone.
    QFutureWatcher<CompareResult> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_cancelFlag;
    CompareResult m_result;
    // What the last comparison was run on and in which language: a change of
    // the language runs it again from these, keeping the shown model.
    std::vector<double> m_values;
    SeriesOptions m_options;
    Language m_language = Language::Chinese;
    std::string m_keepModel;
};

// The comparison window of `owner`'s main window, created the first time,
// shown and raised; seeded with `series` when that is not empty.
CompareWindow* OpenCompareWindow(QWidget* owner, const QStringList& series = {});
// That window when it has been opened, else null.
CompareWindow* FindCompareWindow(QWidget* owner);
