// The 灰色聚类评估 window (see cluster_window.h).
#include "cluster_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <iterator>

#include "analysis_windows.h"
#include "charts_cluster.h"
#include "cluster_job.h"
#include "cluster_run.h"
#include "cluster_table.h"
#include "grid_control.h"
#include "growing_grid.h"
#include "message_box.h"
#include "picture_output.h"
#include "report_file.h"
#include "save_dialog.h"
#include "thread_arithmetic.h"
#include "ui_text.h"
#include "winconst.h"
#include "window_fit.h"
#include "window_texts.h"

namespace {

constexpr int kMaxBars = 40;  // the chart shows δ of the first 40 objects
const char* const kWindowName = "clusterWindow";

QLabel* Caption(const char* zh, QWidget* parent) {
    QLabel* label = NewUiLabel(zh, parent);
    label->setWordWrap(true);
    return label;
}

CString BoxCaption(const char* zh) { return CString(UiText(zh).toStdWString()); }

// The views' tabs, in their order.
const char* const kViewTitles[] = {"聚类系数", "图表", "报告"};
// The classes a new window starts with.
const char* const kSeedClasses[] = {"优", "中", "差"};

}  // namespace

ClusterWindow::ClusterWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetUiText(this, QStringLiteral("灰色聚类评估"));
    QSize size(1180, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* inputs = new QSplitter(Qt::Vertical, split);

    auto* objects = new QWidget(inputs);
    objects->setObjectName(QStringLiteral("objectsPane"));
    auto* objectsLayout = new QVBoxLayout(objects);
    objectsLayout->setContentsMargins(0, 0, 0, 0);
    objectsLayout->addWidget(Caption("聚类对象：每行一个对象，每列一个指标（指标值不能为负数）", objects));
    m_table = NewGrowingGrid(objects, 1, 30, 8, cluster::kMaxObjects + 2, cluster::kMaxIndicators + 2);
    objectsLayout->addWidget(m_table, 1);
    m_labels = new QCheckBox(objects);
    SetUiText(m_labels, QStringLiteral("首行为指标名称，首列为对象名称"));
    objectsLayout->addWidget(m_labels);

    auto* classes = new QWidget(inputs);
    classes->setObjectName(QStringLiteral("classesPane"));
    auto* classesLayout = new QVBoxLayout(classes);
    classesLayout->setContentsMargins(0, 0, 0, 0);
    classesLayout->addWidget(
        Caption("灰类：每行一个灰类，第 1 列为名称，其后每列为一个指标的转折点 "
                "x1,x2,x3,x4（不用的点写 -）",
                classes));
    m_classes = NewGrowingGrid(classes, 2, 4, 8, cluster::kMaxClasses + 1, cluster::kMaxIndicators + 2);
    // The plot of the selected indicator's functions beside the class table.
    auto* classSplit = new QSplitter(Qt::Horizontal, classes);
    classSplit->addWidget(m_classes);
    auto* plot = new QWidget(classSplit);
    m_plotBox = new QVBoxLayout(plot);
    m_plotBox->setContentsMargins(0, 0, 0, 0);
    classSplit->addWidget(plot);
    classSplit->setStretchFactor(0, 3);
    classSplit->setStretchFactor(1, 2);
    classSplit->setChildrenCollapsible(false);
    classesLayout->addWidget(classSplit, 1);
    auto* classButtons = new QHBoxLayout;
    auto* add = new QPushButton(classes);
    SetUiText(add, QStringLiteral("添加灰类"));
    auto* remove = new QPushButton(classes);
    SetUiText(remove, QStringLiteral("删除灰类"));
    connect(add, &QPushButton::clicked, this, &ClusterWindow::AddClass);
    connect(remove, &QPushButton::clicked, this, &ClusterWindow::RemoveClass);
    classButtons->addWidget(add);
    classButtons->addWidget(remove);
    classButtons->addStretch(1);
    classButtons->addWidget(NewUiLabel("函数图：指标", classes));
    m_plotIndicator = new QSpinBox(classes);
    m_plotIndicator->setRange(1, cluster::kMaxIndicators);
    classButtons->addWidget(m_plotIndicator);
    classesLayout->addLayout(classButtons);

    auto* controls = new QWidget(inputs);
    controls->setObjectName(QStringLiteral("controlsPane"));
    auto* controlsLayout = new QVBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(NewUiLabel("聚类权：", controls));
    m_weights = NewUiChoice(controls, {"变权聚类（η=λ/Σλ）", "定权聚类"}, 0);
    weightRow->addWidget(m_weights);
    m_weightList = new QLineEdit(controls);
    FollowLanguage(m_weightList, [this] { m_weightList->setPlaceholderText(UiText("各指标的权重，以逗号分隔")); });
    m_weightList->setEnabled(false);
    connect(m_weights, &QComboBox::currentIndexChanged, this, [this](int i) { m_weightList->setEnabled(i == 1); });
    weightRow->addWidget(m_weightList, 1);
    controlsLayout->addLayout(weightRow);
    auto* computeRow = new QHBoxLayout;
    m_fullReport = new QCheckBox(controls);
    SetUiText(m_fullReport, QStringLiteral("完整报告"));
    FollowLanguage(m_fullReport, [this] {
        m_fullReport->setToolTip(UiText("报告列出全部白化权函数值（多于 100000 个时默认略去）"));
    });
    computeRow->addWidget(m_fullReport);
    computeRow->addStretch(1);
    m_compute = new QPushButton(controls);
    SetUiText(m_compute, QStringLiteral("计 算"));
    connect(m_compute, &QPushButton::clicked, this, &ClusterWindow::Compute);
    computeRow->addWidget(m_compute);
    AddAnalysisButtons(computeRow, this, &cluster::kAnalysis, [this] { return TableText(); });
    // The state of a computation on a row of its own, so that the busy bar
    // and 取消 do not widen the window.
    auto* statusRow = new QHBoxLayout;
    m_status = new QLabel(controls);
    statusRow->addWidget(m_status, 1);
    m_busyBar = new QProgressBar(controls);
    m_busyBar->setRange(0, 0);
    m_busyBar->setMaximumWidth(160);
    m_busyBar->hide();
    statusRow->addWidget(m_busyBar);
    m_cancel = new QPushButton(controls);
    SetUiText(m_cancel, QStringLiteral("取消"));
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &ClusterWindow::Cancel);
    statusRow->addWidget(m_cancel);
    controlsLayout->addLayout(statusRow);
    controlsLayout->addLayout(computeRow);
    inputs->setStretchFactor(0, 1);
    inputs->setStretchFactor(1, 1);
    inputs->setStretchFactor(2, 0);
    inputs->setChildrenCollapsible(false);

    auto* output = new QWidget(split);
    auto* outputLayout = new QVBoxLayout(output);
    outputLayout->setContentsMargins(0, 0, 0, 0);
    m_views = new QTabWidget(output);
    m_coefficients = new QTableView;
    m_coefficients->verticalHeader()->hide();
    m_coefficients->verticalHeader()->setDefaultSectionSize(m_coefficients->fontMetrics().height() + 6);
    m_views->addTab(m_coefficients, QString());
    auto* chartPage = new QWidget;
    m_chartBox = new QVBoxLayout(chartPage);
    m_views->addTab(chartPage, QString());
    m_report = new QPlainTextEdit;
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_views->addTab(m_report, QString());
    FollowLanguage(m_views, [this] {
        for (int i = 0; i < m_views->count(); ++i) m_views->setTabText(i, UiText(kViewTitles[i]));
    });
    outputLayout->addWidget(m_views, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto button = [&](const char* zh, void (ClusterWindow::*slot)(), bool picture = false) {
        auto* b = new QPushButton(output);
        SetUiText(b, QString::fromUtf8(zh));
        b->setProperty("picture", picture);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        m_buttons << b;
    };
    button("复制图片", &ClusterWindow::CopyPictureToClipboard, true);
    button("保存图片…", &ClusterWindow::SavePictureToFile, true);
    button("复制数据", &ClusterWindow::CopyDataToClipboard);
    button("保存报告…", &ClusterWindow::SaveReportToFile);
    m_buttons << NewTableExportButton(
        this, [this] { return Tables(); }, [this] { return Document(); });
    buttons->addWidget(m_buttons.back());
    outputLayout->addLayout(buttons);
    connect(m_views, &QTabWidget::currentChanged, this, [this] { UpdateButtons(); });

    split->addWidget(inputs);
    split->addWidget(output);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);

    // The plot follows the class table's cells and the indicator of its current cell.
    // A paste changes many cells: the plot is drawn once they are all in.
    auto* replot = new QTimer(this);
    replot->setSingleShot(true);
    replot->setInterval(0);
    connect(replot, &QTimer::timeout, this, &ClusterWindow::UpdatePlot);
    connect(m_classes->model(), &QAbstractItemModel::dataChanged, replot, qOverload<>(&QTimer::start));
    connect(m_classes->UndoStack(), &QUndoStack::indexChanged, replot, qOverload<>(&QTimer::start));
    connect(m_classes->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.column() > 0) m_plotIndicator->setValue(current.column());
            });
    connect(m_plotIndicator, &QSpinBox::valueChanged, this, [this] { UpdatePlot(); });
    // The classes it starts with are named in the window's language, and
    // renamed in a new one for as long as nothing was typed into the table.
    const auto seed = [this] {
        for (int r = 0; r < static_cast<int>(std::size(kSeedClasses)); ++r)
            m_classes->QuickSetText(0, r, CString(UiText(kSeedClasses[r]).toStdWString()));
        m_seededClasses = ClassText();
    };
    seed();
    OnUiLanguageChanged(this, [this, seed] {
        if (ClassText() == m_seededClasses) seed();
        UpdatePlot();
        if (m_job) m_status->setText(UiText("正在计算…"));
        // The report shown is computed again in the new language from its inputs.
        else if (m_shown) Start(m_shown->Again(UiLanguage()));
    });
    UpdatePlot();
    UpdateButtons();
    SetUpCompanionWindow(this);
}

void ClusterWindow::SetTableText(const QString& text) { ReplaceGridText(m_table, text); }

void ClusterWindow::SetClassText(const QString& text) {
    ReplaceGridText(m_classes, text);
    UpdatePlot();
}

QString ClusterWindow::TableText() const { return UsedText(m_table); }
QString ClusterWindow::ClassText() const { return UsedText(m_classes); }

void ClusterWindow::AddClass() {
    int used = 0;
    for (int r = 0; r < m_classes->GetNumberRows(); ++r)
        for (int c = 0; c < m_classes->GetNumberCols(); ++c)
            if (!m_classes->CellText(c, r).isEmpty()) used = r + 1;
    if (used >= cluster::kMaxClasses) return;
    if (used + 1 > m_classes->GetNumberRows()) m_classes->SetNumberRows(used + 1);
    m_classes->QuickSetText(0, used, CString(std::to_wstring(used + 1)));
    m_classes->GotoCell(0, used);
    UpdatePlot();
}

void ClusterWindow::RemoveClass() {
    m_classes->CommitOpenEditor();
    const int row = m_classes->GetCurrentRow();
    const int rows = m_classes->GetNumberRows(), cols = m_classes->GetNumberCols();
    if (row < 0 || row >= rows) return;
    for (int r = row; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m_classes->QuickSetText(c, r, r + 1 < rows ? m_classes->QuickGetText(c, r + 1) : CString());
    UpdatePlot();
}

void ClusterWindow::UpdatePlot() {
    const int col = m_plotIndicator->value();
    std::vector<ClusterCurve> curves;
    for (int r = 0; r < m_classes->GetNumberRows(); ++r) {
        const QString name = m_classes->CellText(0, r).trimmed();
        const QString cell = col < m_classes->GetNumberCols() ? m_classes->CellText(col, r) : QString();
        if (name.isEmpty() && cell.isEmpty()) continue;
        ClusterCurve curve;
        curve.name = name.isEmpty() ? QString::number(r + 1) : name;
        std::wstring why;
        curve.valid = cluster::ParsePoints(cell.toStdWString(), curve.function, why);
        curve.typed = !cell.trimmed().isEmpty();
        curves.push_back(curve);
    }
    delete m_plot;
    QString indicator = QString::number(col);
    if (m_labels->isChecked() && col < m_table->GetNumberCols() && !m_table->CellText(col, 0).isEmpty())
        indicator = m_table->CellText(col, 0);
    m_plot = BuildClusterFunctionPlot(curves, indicator);
    m_plot->setMinimumSize(140, 120);
    m_plotBox->addWidget(m_plot);
}

void ClusterWindow::Compute() {
    if (m_job) return;
    m_table->CommitOpenEditor();
    m_classes->CommitOpenEditor();
    auto job = std::make_shared<ClusterJob>();
    job->tableText = TableText().toStdWString();
    job->functionsText = ClassText().toStdWString();
    job->labels = m_labels->isChecked();
    job->fixed = m_weights->currentIndex() == 1;
    job->weights = m_weightList->text().toStdWString();
    job->fullReport = m_fullReport->isChecked();
    job->language = UiLanguage();
    Start(job);
}

void ClusterWindow::Start(std::shared_ptr<ClusterJob> job) {
    m_job = job;
    SetBusy(true);
    // The work runs on a thread of its own, in the language of the press; the
    // window keeps responding and shows the outcome when the thread has
    // finished, unless it was cancelled.
    QThread* thread = QThread::create([job] {
        UseMainThreadArithmetic();
        const ScopedLanguage language(job->language);
        job->Run();
    });
    connect(thread, &QThread::finished, this, [this, job] {
        if (m_job != job) return;  // cancelled: the window moved on already
        m_job.reset();
        SetBusy(false);
        Show(*job);
        if (job->result) m_shown = job;
        if (m_onFinished) m_onFinished();
        // The language changed while it ran: the report is wanted in the new one.
        if (job->result && job->language != UiLanguage()) Start(job->Again(UiLanguage()));
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void ClusterWindow::Cancel() {
    if (!m_job) return;
    m_job->cancelled = true;
    m_job.reset();
    SetBusy(false);
    m_status->setText(UiText("已取消。"));
    if (m_onFinished) m_onFinished();
}

void ClusterWindow::SetBusy(bool busy) {
    m_compute->setEnabled(!busy);
    m_busyBar->setVisible(busy);
    m_cancel->setVisible(busy);
    m_status->setText(busy ? UiText("正在计算…") : QString());
}

void ClusterWindow::Show(const ClusterJob& job) {
    if (!job.message.empty()) {
        ShowMessageBox(this, CString(job.message), BoxCaption("错误提示"), MB_OK | MB_ICONWARNING);
        return;
    }
    m_result = job.result;
    QAbstractItemModel* old = m_coefficients->model();
    m_coefficients->setModel(NewClusterCoefficientModel(m_result, m_coefficients));
    delete old;
    m_coefficients->horizontalHeader()->setDefaultSectionSize(
        m_coefficients->fontMetrics().horizontalAdvance(QStringLiteral("0.00000000")) + 8);
    delete m_chart;
    m_chart = BuildClusterDeltaChart(*m_result, kMaxBars);
    m_chart->setMinimumSize(240, 180);  // the window fits a small screen
    m_chartBox->addWidget(m_chart);
    QString report = QString::fromStdWString(job.report);
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_report->setPlainText(report);
    UpdateButtons();
}

void ClusterWindow::UpdateButtons() {
    const bool have = m_result != nullptr;
    const int view = m_views->currentIndex();
    for (QPushButton* b : m_buttons) {
        const bool picture = b->property("picture").toBool();
        b->setEnabled(have && (!picture || view < 2));
    }
}

QPushButton* ClusterWindow::ButtonByText(const QString& text) const {
    for (QPushButton* b : m_buttons)
        if (b->text() == text) return b;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

QString ClusterWindow::ReportText() const { return m_report->toPlainText(); }

QString ClusterWindow::DataText() const {
    if (!m_result) return {};
    return m_views->currentIndex() == 2 ? ReportText() : ClusterCoefficientText(*m_result);
}

PictureSource ClusterWindow::Picture() const {
    if (m_views->currentIndex() == 0) return WidgetPicture(m_coefficients, UiText("灰色聚类评估 聚类系数"));
    return WidgetPicture(m_chart, UiText("灰色聚类评估 δ"));
}

ResultTables ClusterWindow::Tables() const {
    if (!m_result) return {};
    ResultTables tables = m_result->Tables();
    NumberTables(tables);
    return tables;
}

DocumentSource ClusterWindow::Document() const {
    DocumentSource document;
    document.title = UiText("灰色聚类评估 计算结果");
    document.report = ReportText();
    document.tables = Tables();
    if (m_result && m_chart) document.pictures << WidgetPicture(m_chart, UiText("灰色聚类评估 δ"));
    return document;
}

void ClusterWindow::CopyPictureToClipboard() {
    if (m_result && m_views->currentIndex() < 2) CopyPicture(Picture(), devicePixelRatioF());
}

void ClusterWindow::SavePictureToFile() {
    if (m_result && m_views->currentIndex() < 2) SavePicture(this, Picture(), kSavedPictureScale);
}

void ClusterWindow::CopyDataToClipboard() {
    const QString text = DataText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void ClusterWindow::SaveReportToFile() {
    if (!m_result) return;
    const QString report = ReportText();
    const QString path = AskSavePath(this, UiText("保存报告"), ProposedReportName(report, UiText("灰色聚类评估")),
                                     UiText("文本文件 (*.txt)"));
    if (path.isEmpty()) return;
    QString error;
    if (!WriteReportFile(path, report, error)) {
        const QString text = UiText("无法保存报告“%1”：%2").arg(QDir::toNativeSeparators(path), error);
        ShowMessageBox(this, CString(text.toStdWString()), BoxCaption("错误提示"), MB_OK | MB_ICONWARNING);
    }
}

ClusterWindow* ClusterWindowOf(QWidget* anchor) {
    QWidget* top = anchor ? anchor->window() : nullptr;
    if (auto* self = qobject_cast<ClusterWindow*>(top)) return self;
    // From another companion window: the main window that owns it.
    while (top && top->parentWidget()) top = top->parentWidget()->window();
    if (!top) return nullptr;
    auto* window = top->findChild<ClusterWindow*>(QLatin1String(kWindowName), Qt::FindDirectChildrenOnly);
    if (!window) {
        // A window of its own, closed with the main window (which owns it).
        window = new ClusterWindow(top);
        window->setObjectName(QLatin1String(kWindowName));
    }
    return window;
}

ClusterWindow* OpenClusterWindow(QWidget* anchor, const QString& seed) {
    ClusterWindow* window = ClusterWindowOf(anchor);
    if (!window) return nullptr;
    if (!seed.isEmpty()) window->SetTableText(seed);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
