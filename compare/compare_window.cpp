// The comparison window: its controls and the run off the GUI thread.
#include "compare_window.h"

#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>

#include <cmath>

#include "chart_zoom.h"
#include "compare_series.h"
#include "compare_view.h"
#include "message_box.h"
#include "qt_string.h"
#include "series_messages.h"
#include "series_reading.h"
#include "thread_arithmetic.h"
#include "ui_text.h"
#include "winconst.h"
#include "window_fit.h"

namespace {

const char* const kWindowName = "compareWindow";

// Shows a text now and again after every change of the window's language.
void Follow(QObject* owner, std::function<void()> show) {
    show();
    OnUiLanguageChanged(owner, std::move(show));
}

QLabel* UiLabel(const char* zh, QWidget* parent) {
    auto* label = new QLabel(parent);
    SetUiText(label, zh);
    return label;
}
// A run shorter than this shows no busy indicator.
constexpr int kBusyDelayMs = 100;

// The series row: plain text; a pasted or dropped table puts its series in
// place of the text, a dropped or copied table file is read.
class SeriesRow : public QPlainTextEdit {
public:
    explicit SeriesRow(QWidget* parent) : QPlainTextEdit(parent) {}

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source->hasUrls() || QPlainTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override {
        std::vector<double> values;
        QString error;
        const QList<QUrl> urls = source->hasUrls() ? source->urls() : QList<QUrl>();
        if (!urls.isEmpty() && urls.front().isLocalFile()) {
            if (urls.size() != 1) error = UiText("一次只能放入一个文件。");
            else if (ReadSeriesFile(urls.front().toLocalFile(), values, error)) setPlainText(SeriesText(values));
        } else if (source->hasText() && source->text().contains(QRegularExpression(QStringLiteral("[\\t\\r\\n]")))) {
            // A table (cells copied from a spreadsheet): its series replaces the row.
            if (ReadSeries(source->text(), values, error)) setPlainText(SeriesText(values));
        } else if (source->hasText()) {
            // Numbers go in where the cursor is; a word would be a value the
            // row cannot compute with, so the paste is refused and the row stays.
            const QString bad = FirstWord(source->text());
            if (bad.isEmpty()) QPlainTextEdit::insertFromMimeData(source);
            else
                error = UiText("粘贴的内容中“%1”不是数值，序列框未改变。请粘贴数值或表格中的一行、一列数据！")
                            .arg(bad.left(32));
        }
        if (!error.isEmpty())
            ShowMessageBox(window(), CString(error.toStdWString()), FromQString(UiText("错误提示")),
                           MB_OK | MB_ICONWARNING);
    }

private:
    // The first cell of `text` that is not a number ("" when there is none).
    static QString FirstWord(const QString& text) {
        static const QRegularExpression separators(QStringLiteral("[\\s,;\\x{FF0C}\\x{FF1B}]+"));
        for (const QString& cell : text.split(separators, Qt::SkipEmptyParts))
            if (!ParseSeriesNumber(cell.toStdWString())) return cell;
        return QString();
    }
};

}  // namespace

CompareWindow::CompareWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(kWindowName));
    SetUiText(this, "模型比较");
    QSize size(1200, 820);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    // On a small screen (or at a large scaling) the controls need more room
    // than the window can have: they scroll instead of leaving the screen.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(content);

    auto* seriesLabel = new QLabel(this);
    Follow(this, [seriesLabel] {
        seriesLabel->setText(UiText("数据序列（可输入、粘贴或拖入表格文件，4 至 %1 个正数）：").arg(kMaxSeriesLength));
    });
    layout->addWidget(seriesLabel);
    m_series = new SeriesRow(this);
    m_series->setFixedHeight(m_series->fontMetrics().lineSpacing() * 3 + 2 * m_series->frameWidth() + 8);
    m_series->setTabChangesFocus(true);
    layout->addWidget(m_series);

    auto* models = new QGroupBox(this);
    SetUiText(models, "参与比较的模型");
    auto* grid = new QGridLayout(models);
    int index = 0;
    for (const auto& [name, title] : ComparableModels()) {
        auto* box = new QCheckBox(models);
        Follow(box, [box, title = title] { box->setText(CatalogueText(title.c_str())); });
        box->setChecked(true);
        box->setToolTip(QString::fromStdString(name));
        grid->addWidget(box, index / 5, index % 5);
        m_models.emplace_back(name, box);
        ++index;
    }
    auto* options = new QHBoxLayout;
    auto spin = [&](QCheckBox*& check, const char* zh, auto*& value, auto* made) {
        check = new QCheckBox(models);
        SetUiText(check, zh);
        value = made;
        value->setEnabled(false);
        connect(check, &QCheckBox::toggled, value, &QWidget::setEnabled);
        options->addWidget(check);
        options->addWidget(value);
        options->addSpacing(16);
    };
    AddShapeBoxes(options, models);
    auto* window = new QSpinBox(models);
    window->setRange(kMinSeriesLength, kMaxSeriesLength);
    window->setValue(kMinSeriesLength + 1);
    spin(m_windowOn, "新陈代谢，窗口 W =", m_window, window);
    auto* rolling = new QSpinBox(models);
    rolling->setRange(kMinSeriesLength, kMaxSeriesLength - 1);
    rolling->setValue(kMinSeriesLength + 1);
    options->addStretch(1);
    grid->addLayout(options, index / 5 + 1, 0, 1, 5);
    // The steps every model takes: rolling evaluation and the buffer operator, on a row of their own.
    options = new QHBoxLayout;
    spin(m_rollingOn, "滚动检验，窗口 W =", m_rolling, rolling);
    AddBufferBoxes(options, models);
    options->addStretch(1);
    grid->addLayout(options, index / 5 + 2, 0, 1, 5);
    layout->addWidget(models);

    auto* run = new QHBoxLayout;
    run->addWidget(UiLabel("检验点数 K：", this));
    m_holdout = new QSpinBox(this);
    m_holdout->setRange(1, kMaxSeriesLength - kMinSeriesLength);
    m_holdout->setValue(kCompareHoldout);
    run->addWidget(m_holdout);
    run->addSpacing(12);
    run->addWidget(UiLabel("预测步数 H：", this));
    m_count = new QSpinBox(this);
    m_count->setRange(0, kMaxForecastCount);
    m_count->setValue(kDefaultForecastCount);
    run->addWidget(m_count);
    run->addSpacing(12);
    m_compare = new QPushButton(this);
    SetUiText(m_compare, "比较");
    m_compare->setDefault(true);
    connect(m_compare, &QPushButton::clicked, this, [this] { Compare(); });
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(shortcut, &QShortcut::activated, this, [this] { Compare(); });
    m_compare->setToolTip(QStringLiteral("Ctrl+Enter"));
    run->addWidget(m_compare);
    m_cancel = new QPushButton(this);
    SetUiText(m_cancel, "取消");
    m_cancel->setEnabled(false);
    connect(m_cancel, &QPushButton::clicked, this, &CompareWindow::Cancel);
    run->addWidget(m_cancel);
    m_busy = new QProgressBar(this);
    m_busy->setRange(0, 0);
    m_busy->setMaximumWidth(160);
    m_busy->setVisible(false);
    run->addWidget(m_busy);
    m_status = new QLabel(this);
    run->addWidget(m_status, 1);
    layout->addLayout(run);

    auto* body = new QSplitter(Qt::Vertical, this);
    m_upper = new QSplitter(Qt::Horizontal, body);
    m_table = new QTableWidget(0, 0, m_upper);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CompareWindow::ShowSelectedReport);
    m_chart = BuildCompareChart(CompareResult{});
    m_upper->addWidget(m_chart);
    m_upper->setSizes({size.width() / 2, size.width() / 2});
    m_report = new QPlainTextEdit(body);
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    Follow(this, [this] { m_report->setPlaceholderText(UiText("在上表中选择一个模型，这里显示它的计算过程。")); });
    body->setSizes({size.height() * 3 / 5, size.height() * 2 / 5});
    layout->addWidget(body, 1);

    auto* buttons = new QHBoxLayout;
    auto add = [&](const char* zh, auto action) {
        auto* button = new QPushButton(this);
        SetUiText(button, zh);
        button->setProperty("report", QString::fromUtf8(zh).contains(QStringLiteral("报告")));
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
        m_outputs.push_back(button);
    };
    // The chart zooms with the wheel and pans by dragging; this shows all of it.
    add("显示全图", [this] {
        if (auto* zoom = qobject_cast<ZoomChartView*>(m_chart)) zoom->Reset();
    });
    QPushButton* whole = m_outputs.back();
    Follow(this, [whole] { whole->setToolTip(UiText("图表中滚动鼠标滚轮缩放，按住左键拖动平移，双击也显示全图")); });
    buttons->addStretch(1);
    add("复制表格", [this] { CopyTable(); });
    add("保存 CSV…", [this] { SaveTable(); });
    m_outputs.push_back(NewTableExportButton(
        this, [this] { return Tables(); }, [this] { return Document(); }));
    buttons->addWidget(m_outputs.back());
    add("复制图片", [this] { CopyPicture(); });
    add("保存图片…", [this] { SavePicture(); });
    add("复制报告", [this] { CopyReport(); });
    add("保存报告…", [this] { SaveReport(); });
    layout->addLayout(buttons);

    // The table's and chart's captions are the window's: shown again in the new language.
    // The reports are the run's: a change of the language runs the shown
    // comparison again from its inputs (one running is run again when it ends).
    OnUiLanguageChanged(this, [this] {
        if (m_result.rows.empty()) return;
        m_keepModel = SelectedModel();
        ShowResult();
        if (!IsRunning()) Start(m_values, m_options);
    });
    m_busyDelay = new QTimer(this);
    m_busyDelay->setSingleShot(true);
    connect(m_busyDelay, &QTimer::timeout, this, [this] { m_busy->setVisible(IsRunning()); });
    connect(&m_watcher, &QFutureWatcher<CompareResult>::finished, this, &CompareWindow::Finished);
    UpdateButtons();
    SetUpCompanionWindow(this);
}

CompareWindow::~CompareWindow() {
    // The worker stops at its next check; its result is not wanted any more.
    if (m_cancelFlag) m_cancelFlag->store(true);
    m_watcher.disconnect(this);
    m_watcher.waitForFinished();
}

void CompareWindow::SetSeries(const QStringList& cells) {
    Cancel();
    m_series->setPlainText(SeriesText(cells));
}

void CompareWindow::SetSeries(const std::vector<double>& values) {
    Cancel();
    m_series->setPlainText(SeriesText(values));
}

QCheckBox* CompareWindow::ModelBox(const std::string& model) const {
    for (const auto& [name, box] : m_models)
        if (name == model) return box;
    return nullptr;
}

// A box for each shape option of the models: a searched parameter's box
// applies when its check box fixes it, another's always.
void CompareWindow::AddShapeBoxes(QHBoxLayout* row, QWidget* parent) {
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        const ShapeParameter* shape = model->shape;
        if (!shape || ShapeValue(shape->option)) continue;
        auto* value = new QDoubleSpinBox(parent);
        value->setRange(shape->low, shape->high);
        value->setDecimals(2);
        value->setSingleStep(0.01);
        value->setValue(shape->initial);
        const wchar_t* title = model->title;
        QCheckBox* fixed = nullptr;
        if (shape->searched) {
            fixed = new QCheckBox(parent);
            Follow(fixed, [fixed, title, shape] {
                fixed->setText(UiText("%1 %2 固定为").arg(CatalogueText(title), CatalogueText(shape->caption)));
                fixed->setToolTip(UiText("不固定时在 %1 … %2 中搜索")
                                      .arg(shape->Value(0), 0, 'f', 2)
                                      .arg(shape->Value(shape->Steps() - 1), 0, 'f', 2));
            });
            value->setEnabled(false);
            connect(fixed, &QCheckBox::toggled, value, &QWidget::setEnabled);
            row->addWidget(fixed);
        } else {
            auto* label = new QLabel(parent);
            Follow(label, [label, title, shape] {
                label->setText(QStringLiteral("%1 %2 =").arg(CatalogueText(title), CatalogueText(shape->caption)));
            });
            row->addWidget(label);
        }
        row->addWidget(value);
        row->addSpacing(16);
        m_shapes.push_back({shape, fixed, value});
    }
}

QDoubleSpinBox* CompareWindow::ShapeValue(const std::string& option) const {
    for (const ShapeBox& box : m_shapes)
        if (option == box.shape->option) return box.value;
    return nullptr;
}

QCheckBox* CompareWindow::ShapeFixed(const std::string& option) const {
    for (const ShapeBox& box : m_shapes)
        if (option == box.shape->option) return box.fixed;
    return nullptr;
}

void CompareWindow::AddBufferBoxes(QHBoxLayout* row, QWidget* parent) {
    row->addWidget(UiLabel("缓冲算子：", parent));
    m_buffer = new QComboBox(parent);
    m_buffer->addItem(UiText("不作缓冲"));
    for (const BufferOperatorDef& op : BufferOperators())
        m_buffer->addItem(QString::fromWCharArray(op.title), QString::fromLatin1(op.name));
    row->addWidget(m_buffer);
    m_bufferTimes = new QComboBox(parent);
    m_bufferTimes->addItems({QString(), QString()});
    row->addWidget(m_bufferTimes);
    m_bufferWeights = new QLineEdit(parent);
    Follow(this, [this] {
        m_buffer->setItemText(0, UiText("不作缓冲"));
        m_bufferTimes->setItemText(0, UiText("作用1次"));
        m_bufferTimes->setItemText(1, UiText("作用2次"));
        m_bufferWeights->setPlaceholderText(UiText("权重，逗号分隔，每个拟合数据一个"));
    });
    row->addWidget(m_bufferWeights);
    auto update = [this] {
        const int op = m_buffer->currentIndex() - 1;
        m_bufferTimes->setEnabled(op >= 0);
        m_bufferWeights->setEnabled(op >= 0 && BufferOperators()[static_cast<std::size_t>(op)].weighted);
    };
    connect(m_buffer, &QComboBox::currentIndexChanged, this, update);
    update();
}

SeriesOptions CompareWindow::Options() const {
    SeriesOptions options;
    options.holdout = m_holdout->value();
    options.count = m_count->value();
    for (const auto& [name, box] : m_models)
        if (box->isChecked()) options.models.push_back(name);
    for (const ShapeBox& box : m_shapes)
        if (!box.fixed || box.fixed->isChecked()) options.Fix(box.shape->option, box.value->value());
    options.window = m_windowOn->isChecked() ? m_window->value() : 0;
    options.rolling = m_rollingOn->isChecked() ? m_rolling->value() : 0;
    const int op = m_buffer->currentIndex() - 1;
    if (op >= 0) {
        options.buffer.op = &BufferOperators()[static_cast<std::size_t>(op)];
        options.buffer.times = m_bufferTimes->currentIndex() + 1;
        if (options.buffer.op->weighted) {
            static const QRegularExpression separators(QStringLiteral("[,，;；\\s]+"));
            for (const QString& item : m_bufferWeights->text().split(separators, Qt::SkipEmptyParts)) {
                bool ok = false;
                const double w = item.toDouble(&ok);
                options.buffer.weights.push_back(ok ? w : NAN);  // a text that is no number is a bad weight
            }
        }
    }
    return options;
}

bool CompareWindow::Compare() {
    if (IsRunning()) return false;
    std::vector<double> values;
    QString error;
    SeriesSpot spot;
    if (!ReadBoxSeries(m_series->toPlainText(), values, error, &spot)) {
        // The part at fault is selected, scrolled into view, for the user to mend.
        if (spot.length > 0) {
            QTextCursor cursor = m_series->textCursor();
            cursor.setPosition(spot.from);
            cursor.setPosition(spot.from + spot.length, QTextCursor::KeepAnchor);
            m_series->setTextCursor(cursor);
            m_series->ensureCursorVisible();
        }
        Warn(error);
        if (spot.length > 0) m_series->setFocus();
        return false;
    }
    const SeriesOptions options = Options();
    const int n = static_cast<int>(values.size());
    const ScopedLanguage language(UiLanguage());
    if (options.models.empty()) error = UiText("请至少选择一个参与比较的模型！");
    std::wstring bad = CheckSeriesOptions(options, n, nullptr);
    for (const std::string& name : options.models)
        if (bad.empty()) bad = CheckSeriesOptions(options, n, FindSeriesModel(name));
    if (error.isEmpty() && !bad.empty()) error = QString::fromStdWString(bad);
    if (!error.isEmpty()) {
        Warn(error);
        return false;
    }
    m_keepModel.clear();
    Start(values, options);
    return true;
}

void CompareWindow::Start(const std::vector<double>& values, const SeriesOptions& options) {
    m_values = values;
    m_options = options;
    m_language = UiLanguage();
    m_cancelFlag = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<std::atomic<bool>> flag = m_cancelFlag;
    m_watcher.setFuture(QtConcurrent::run([values, options, flag, language = m_language] {
        UseMainThreadArithmetic();
        const ScopedLanguage scope(language);
        return CompareModels(values, options, flag.get());
    }));
    m_status->setText(UiText("正在比较 %1 个模型…").arg(options.models.size()));
    m_busyDelay->start(kBusyDelayMs);
    UpdateButtons();
}

void CompareWindow::Cancel() {
    if (IsRunning() && m_cancelFlag) m_cancelFlag->store(true);
}

bool CompareWindow::IsRunning() const { return m_watcher.isRunning(); }

void CompareWindow::closeEvent(QCloseEvent* event) {
    Cancel();
    QWidget::closeEvent(event);
}

void CompareWindow::Finished() {
    m_busyDelay->stop();
    m_busy->setVisible(false);
    CompareResult result = m_watcher.result();
    if (result.Ok() && m_language != UiLanguage()) {
        // The language changed while it ran: its reports are written again in the new one.
        m_keepModel = SelectedModel();
        Start(m_values, m_options);
        return;
    }
    if (result.Ok()) {
        m_result = std::move(result);
        ShowResult();
    } else if (result.outcome == RunOutcome::Cancelled) {
        m_status->setText(UiText("已取消。"));
    } else {
        m_status->setText(UiText("比较未完成。"));
        Warn(QString::fromStdString(result.message));
    }
    UpdateButtons();
}

void CompareWindow::ShowResult() {
    const ScopedLanguage language(UiLanguage());
    FillRankTable(m_table, m_result);
    QChartView* chart = BuildCompareChart(m_result);
    delete m_upper->replaceWidget(1, chart);
    m_chart = chart;
    const std::vector<const CompareRow*> order = TableOrder(m_result);
    if (!order.empty() && order.front()->rank > 0)
        m_status->setText(UiText("最佳模型：%1（检验平均相对误差 %2 %）")
                              .arg(ModelTitle(order.front()->model))
                              .arg(QString::asprintf("%.4f", order.front()->holdoutMeanRelativeError * 100)));
    else m_status->setText(UiText("没有模型能完成计算。"));
    m_report->clear();
    // Row 0 may have been selected before: show its report on the new chart either way.
    const QSignalBlocker quiet(m_table);
    int row = 0;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QTableWidgetItem* item = m_table->item(r, 0);
        if (!m_keepModel.empty() && item && item->data(Qt::UserRole).toString().toStdString() == m_keepModel) row = r;
    }
    if (m_table->rowCount() > 0) m_table->selectRow(row);
    ShowSelectedReport();
}

std::string CompareWindow::SelectedModel() const {
    const QList<QTableWidgetItem*> items = m_table->selectedItems();
    if (items.isEmpty()) return {};
    const QTableWidgetItem* first = m_table->item(items.front()->row(), 0);
    return first ? first->data(Qt::UserRole).toString().toStdString() : std::string();
}

void CompareWindow::ShowSelectedReport() {
    const std::string model = SelectedModel();
    EmphasiseModel(m_chart, model);
    for (const CompareRow& row : m_result.rows)
        if (row.model == model) {
            m_report->setPlainText(row.ok ? WithLfBreaks(ToQString(row.report)) : QString::fromStdString(row.message));
            break;
        }
    UpdateButtons();
}

void CompareWindow::UpdateButtons() {
    const bool running = IsRunning();
    m_compare->setEnabled(!running);
    m_cancel->setEnabled(running);
    const bool shown = !m_result.rows.empty();
    for (QPushButton* button : m_outputs) {
        const bool report = button->property("report").toBool();
        button->setEnabled(report ? !m_report->toPlainText().isEmpty() : shown);
    }
}

QPushButton* CompareWindow::ButtonByText(const QString& text) const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

void CompareWindow::Warn(const QString& text) {
    ShowMessageBox(this, CString(text.toStdWString()), FromQString(UiText("错误提示")), MB_OK | MB_ICONWARNING);
}

CompareWindow* FindCompareWindow(QWidget* owner) {
    if (!owner) return nullptr;
    return owner->window()->findChild<CompareWindow*>(QLatin1String(kWindowName), Qt::FindDirectChildrenOnly);
}

CompareWindow* OpenCompareWindow(QWidget* owner, const QStringList& series) {
    CompareWindow* window = FindCompareWindow(owner);
    // A window of its own, closed with the main window (which owns it).
    if (!window) window = new CompareWindow(owner ? owner->window() : nullptr);
    if (!series.isEmpty()) window->SetSeries(series);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
