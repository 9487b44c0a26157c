// The 关联分析 window (see gra_window.h).
#include "gra_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include "analysis_windows.h"
#include "charts_common.h"
#include "charts_gra.h"
#include "file_paste.h"
#include "gra_job.h"
#include "gra_run.h"
#include "gra_table.h"
#include "grid_control.h"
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

constexpr int kMaxBars = 30;  // the bar chart shows the first 30 of the ranking
const char* const kWindowName = "graWindow";

// The input table: grows to take whatever is pasted or dropped into it, up
// to one row and column more than the analysis takes (so that it can say so).
class GraGrid : public grid_control {
protected:
    void OnBeforePaste(const QString& text) override {
        int rows = 0, cols = 0, col = 1;
        bool any = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\t')) {
                ++col;
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
                ++rows;
                cols = std::max(cols, col);
                col = 1;
                any = false;
                continue;
            }
            any = true;
        }
        if (any || col > 1) {
            ++rows;
            cols = std::max(cols, col);
        }
        const int needRows = std::min(GetCurrentRow() + rows + 1, gra::kMaxRows + 2);
        const int needCols = std::min(GetCurrentCol() + cols + 1, gra::kMaxCols + 2);
        if (needRows > GetNumberRows()) SetNumberRows(needRows);
        if (needCols > GetNumberCols()) SetNumberCols(needCols);
    }
};

// A list that is brought up to date before it opens.
class FreshChoices : public QComboBox {
public:
    FreshChoices(QWidget* parent, std::function<void()> refresh) : QComboBox(parent), m_refresh(std::move(refresh)) {}
    void showPopup() override {
        m_refresh();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_refresh;
};

// The views' tabs, in their order.
const char* const kViewTitles[] = {"排序", "关联系数", "报告"};

CString Caption(const char* zh) { return CString(UiText(zh).toStdWString()); }

}  // namespace

GraWindow::GraWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetUiText(this, QStringLiteral("关联分析"));
    QSize size(1180, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* input = new QWidget(split);
    auto* inputLayout = new QVBoxLayout(input);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new GraGrid;
    grid->CreateGrid(QRect(0, 0, 400, 300), input, 1, 30, 12);
    grid->SetTopHeadingRows(1);
    grid->SetTopHeadingHeight(20);
    grid->SetSideHeadingCols(1);
    grid->SetSideHeadingWidth(48);
    EnableFileDrops(grid);
    m_table = grid;
    inputLayout->addWidget(m_table, 1);

    auto* form = new QFormLayout;
    m_labels = new QCheckBox(input);
    SetUiText(m_labels, QStringLiteral("首行为指标名称，首列为序列名称"));
    form->addRow(m_labels);
    m_orientation = NewUiChoice(input, {"表格的各行", "表格的各列"}, 0);
    form->addRow(NewUiLabel("比较的序列：", input), m_orientation);
    m_normalize = NewUiChoice(input, {"不做无量纲化", "初值化", "均值化", "区间值化", "总和化"}, 1);
    m_along = NewUiChoice(input, {"各序列按自身的值", "各指标按各序列的值"}, 0);
    auto* normRow = new QHBoxLayout;
    normRow->addWidget(m_normalize);
    normRow->addWidget(m_along);
    form->addRow(NewUiLabel("无量纲化：", input), normRow);
    m_cost = new QLineEdit(input);
    FollowLanguage(m_cost,
                   [this] { m_cost->setPlaceholderText(UiText("指标序号或名称，以逗号分隔（需按指标区间值化）")); });
    form->addRow(NewUiLabel("成本型指标：", input), m_cost);
    m_reference = new FreshChoices(input, [this] { RefreshReferences(); });
    m_reference->setEditable(true);
    m_reference->addItems({QStringLiteral("1"), UiText("理想序列")});
    // The last entry is the ideal sequence, whatever the language calls it.
    OnUiLanguageChanged(m_reference,
                        [this] { m_reference->setItemText(m_reference->count() - 1, UiText("理想序列")); });
    form->addRow(NewUiLabel("参考序列：", input), m_reference);
    m_rho = new QDoubleSpinBox(input);
    m_rho->setDecimals(3);
    m_rho->setRange(0.001, 1.0);
    m_rho->setSingleStep(0.05);
    m_rho->setValue(0.5);
    form->addRow(NewUiLabel("分辨系数 ρ：", input), m_rho);
    m_weights = NewUiChoice(input, {"等权", "熵权法", "自定义权重"}, 0);
    m_weightList = new QLineEdit(input);
    FollowLanguage(m_weightList, [this] { m_weightList->setPlaceholderText(UiText("各指标的权重，以逗号分隔")); });
    m_weightList->setEnabled(false);
    connect(m_weights, &QComboBox::currentIndexChanged, this, [this](int i) { m_weightList->setEnabled(i == 2); });
    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(m_weights);
    weightRow->addWidget(m_weightList, 1);
    form->addRow(NewUiLabel("指标权重：", input), weightRow);
    inputLayout->addLayout(form);
    auto* computeRow = new QHBoxLayout;
    m_status = new QLabel(input);
    computeRow->addWidget(m_status, 1);
    m_compute = new QPushButton(input);
    SetUiText(m_compute, QStringLiteral("计 算"));
    connect(m_compute, &QPushButton::clicked, this, &GraWindow::Compute);
    computeRow->addWidget(m_compute);
    inputLayout->addLayout(computeRow);

    auto* output = new QWidget(split);
    auto* outputLayout = new QVBoxLayout(output);
    outputLayout->setContentsMargins(0, 0, 0, 0);
    m_views = new QTabWidget(output);
    auto* rankingPage = new QWidget;
    auto* rankingLayout = new QHBoxLayout(rankingPage);
    m_rankingTable = new QTableView(rankingPage);
    m_rankingTable->verticalHeader()->hide();
    m_rankingTable->verticalHeader()->setDefaultSectionSize(m_rankingTable->fontMetrics().height() + 6);
    m_rankingTable->horizontalHeader()->setStretchLastSection(true);
    m_rankingTable->setFixedWidth(300);
    rankingLayout->addWidget(m_rankingTable);
    m_chartBox = new QScrollArea(rankingPage);
    m_chartBox->setWidgetResizable(true);
    m_chartBox->setFrameShape(QFrame::NoFrame);
    rankingLayout->addWidget(m_chartBox, 1);
    m_views->addTab(rankingPage, QString());
    // The coefficients fill the pane (columns and rows share its room down
    // to a readable size, then it scrolls), with their colour scale below.
    m_heatPage = new QWidget;
    m_heatPage->setAutoFillBackground(true);
    auto* heatLayout = new QVBoxLayout(m_heatPage);
    heatLayout->setContentsMargins(0, 0, 0, 4);
    m_heat = new QTableView(m_heatPage);
    m_heat->verticalHeader()->setDefaultSectionSize(m_heat->fontMetrics().height() + 6);
    m_heat->verticalHeader()->setMinimumSectionSize(m_heat->fontMetrics().height() + 6);
    m_heat->horizontalHeader()->setMinimumSectionSize(
        m_heat->fontMetrics().horizontalAdvance(QStringLiteral("0.0000000")) + 8);
    heatLayout->addWidget(m_heat, 1);
    m_legend = new HeatLegend(m_heatPage);
    heatLayout->addWidget(m_legend);
    m_views->addTab(m_heatPage, QString());
    m_report = new QPlainTextEdit;
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_views->addTab(m_report, QString());
    FollowLanguage(m_views, [this] {
        for (int i = 0; i < m_views->count(); ++i) m_views->setTabText(i, UiText(kViewTitles[i]));
    });
    outputLayout->addWidget(m_views, 1);
    auto* buttons = new QHBoxLayout;
    AddAnalysisButtons(buttons, this, &gra::kAnalysis, [this] { return TableText(); });
    buttons->addStretch(1);
    auto add = [&](const char* zh, void (GraWindow::*slot)(), bool picture = false) {
        auto* button = new QPushButton(output);
        SetUiText(button, QString::fromUtf8(zh));
        button->setProperty("picture", picture);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        m_buttons << button;
    };
    add("复制图片", &GraWindow::CopyPictureToClipboard, true);
    add("保存图片…", &GraWindow::SavePictureToFile, true);
    add("复制数据", &GraWindow::CopyDataToClipboard);
    add("保存报告…", &GraWindow::SaveReportToFile);
    m_buttons << NewTableExportButton(
        this, [this] { return Tables(); }, [this] { return Document(); });
    buttons->addWidget(m_buttons.back());
    outputLayout->addLayout(buttons);
    connect(m_views, &QTabWidget::currentChanged, this, [this] { UpdateButtons(); });
    connect(m_labels, &QCheckBox::toggled, this, [this] { RefreshReferences(); });
    connect(m_orientation, &QComboBox::currentIndexChanged, this, [this] { RefreshReferences(); });
    // The report shown is computed again in the new language from its inputs.
    OnUiLanguageChanged(this, [this] {
        if (m_busy) m_status->setText(UiText("正在计算…"));
        else if (m_shown) Start(m_shown->Again(UiLanguage()));
    });

    split->addWidget(input);
    split->addWidget(output);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    UpdateButtons();
    SetUpCompanionWindow(this);
}

void GraWindow::SetTableText(const QString& text) {
    m_table->ClearAllCells();
    m_table->GotoCell(0, 0);
    m_table->PasteFromText(text);
    m_table->GotoCell(0, 0);
    RefreshReferences();
}

void GraWindow::RefreshReferences() {
    // The window lists at most this many; any other can be typed.
    constexpr int kMostListed = 500;
    const bool labels = m_labels->isChecked();
    gra::Table table;
    std::wstring message;
    QStringList names;
    const bool read = gra::ParseTable(TableText().toStdWString(), labels, table, message);
    if (read) {
        const bool byRows = m_orientation->currentIndex() == 0;
        const std::vector<std::wstring>& given = byRows ? table.rowLabels : table.colLabels;
        const int count = std::min(byRows ? table.rows : table.cols, kMostListed);
        for (int i = 0; i < count; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            names << (labels && at < given.size() && !given[at].empty() ? QString::fromStdWString(given[at])
                                                                        : QString::number(i + 1));
        }
    }
    // A table that does not read (names while 首行… is off, say): as many numbers as listed now.
    for (int i = 0; !read && i < m_reference->count() - 1; ++i) names << QString::number(i + 1);
    if (names.isEmpty()) names << QStringLiteral("1");
    const QString ideal = UiText("理想序列");
    const QString current = m_reference->currentText();
    const int place = m_reference->findText(current);
    QStringList items = names;
    items << ideal;
    QStringList shown;
    for (int i = 0; i < m_reference->count(); ++i) shown << m_reference->itemText(i);
    if (items == shown) return;
    const QSignalBlocker quiet(m_reference);
    m_reference->clear();
    m_reference->addItems(items);
    // The same place in the list (now perhaps by its name), or what was typed.
    if (current == ideal) m_reference->setCurrentIndex(static_cast<int>(items.size()) - 1);
    else if (place >= 0 && place < static_cast<int>(names.size())) m_reference->setCurrentIndex(place);
    else m_reference->setCurrentText(current);
}

QString GraWindow::TableText() const {
    // The used block: up to the last row and column holding any text.
    int rows = 0, cols = 0;
    for (int r = 0; r < m_table->GetNumberRows(); ++r)
        for (int c = 0; c < m_table->GetNumberCols(); ++c)
            if (!m_table->CellText(c, r).isEmpty()) {
                rows = r + 1;
                cols = std::max(cols, c + 1);
            }
    QString text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c) text += QLatin1Char('\t');
            text += m_table->CellText(c, r);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void GraWindow::Compute() {
    if (m_busy) return;
    m_table->CommitOpenEditor();
    auto job = std::make_shared<GraJob>();
    job->tableText = TableText().toStdWString();
    job->labels = m_labels->isChecked();
    job->options.orientation = m_orientation->currentIndex() == 0 ? gra::Orientation::Rows : gra::Orientation::Columns;
    job->options.normalization = static_cast<gra::Normalization>(m_normalize->currentIndex());
    job->options.along = m_along->currentIndex() == 0 ? gra::Along::Sequences : gra::Along::Indicators;
    job->options.rho = m_rho->value();
    job->cost = m_cost->text().trimmed().toStdWString();
    // The list's last entry, or its text typed in, is the ideal sequence.
    const QString reference = m_reference->currentText().trimmed();
    job->idealReference = reference == m_reference->itemText(m_reference->count() - 1);
    if (!job->idealReference) job->reference = reference.toStdWString();
    const int w = m_weights->currentIndex();
    job->weights = w == 0 ? L"equal" : w == 1 ? L"entropy" : m_weightList->text().toStdWString();
    job->language = UiLanguage();
    Start(job);
}

void GraWindow::Start(std::shared_ptr<GraJob> job) {
    m_busy = true;
    m_compute->setEnabled(false);
    m_status->setText(UiText("正在计算…"));
    // The work runs on a thread of its own, in the language of the press;
    // the window keeps responding and shows the outcome when the thread has finished.
    QThread* thread = QThread::create([job] {
        UseMainThreadArithmetic();
        const ScopedLanguage language(job->language);
        job->Run();
    });
    connect(thread, &QThread::finished, this, [this, job] {
        m_busy = false;
        m_compute->setEnabled(true);
        m_status->clear();
        Show(*job);
        if (job->result) m_shown = job;
        if (m_onFinished) m_onFinished();
        // The language changed while it ran: the report is wanted in the new one.
        if (job->result && job->language != UiLanguage()) Start(job->Again(UiLanguage()));
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void GraWindow::Show(const GraJob& job) {
    if (!job.message.empty()) {
        ShowMessageBox(this, CString(job.message), Caption("错误提示"), MB_OK | MB_ICONWARNING);
        return;
    }
    m_result = job.result;
    m_shownRho = job.options.rho;
    QAbstractItemModel* oldRanking = m_rankingTable->model();
    m_rankingTable->setModel(NewGraRankingModel(m_result, m_rankingTable));
    delete oldRanking;
    m_rankingTable->resizeColumnsToContents();
    QAbstractItemModel* oldHeat = m_heat->model();
    m_heat->setModel(NewGraHeatModel(m_result, m_heat));
    delete oldHeat;
    m_heat->horizontalHeader()->setDefaultSectionSize(
        m_heat->fontMetrics().horizontalAdvance(QStringLiteral("0.0000000")) + 8);
    // Stretched headers of thousands of rows would be laid out again on every resize.
    constexpr int kMostStretched = 200;
    m_heat->horizontalHeader()->setSectionResizeMode(m_result->positions <= kMostStretched ? QHeaderView::Stretch
                                                                                           : QHeaderView::Interactive);
    m_heat->verticalHeader()->setSectionResizeMode(static_cast<int>(m_result->compared.size()) <= kMostStretched
                                                       ? QHeaderView::Stretch
                                                       : QHeaderView::Interactive);
    const auto [lo, hi] = CoefficientRange(*m_result);
    m_legend->SetRange(lo, hi);
    m_chart = BuildGraRankingChart(*m_result, m_shownRho, kMaxBars);
    delete m_chartBox->takeWidget();
    m_chartBox->setWidget(m_chart);
    QString report = QString::fromStdWString(job.report);
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_report->setPlainText(report);
    UpdateButtons();
}

void GraWindow::UpdateButtons() {
    const bool have = m_result != nullptr;
    const int view = m_views->currentIndex();
    for (QPushButton* b : m_buttons) {
        const bool picture = b->property("picture").toBool();
        b->setEnabled(have && (!picture || view < 2));
    }
}

QPushButton* GraWindow::ButtonByText(const QString& text) const {
    for (QPushButton* b : m_buttons)
        if (b->text() == text) return b;
    return m_compute->text() == text ? m_compute : nullptr;
}

QString GraWindow::ReportText() const { return m_report->toPlainText(); }

QString GraWindow::DataText() const {
    if (!m_result) return {};
    switch (m_views->currentIndex()) {
    case 0: return GraRankingText(*m_result);
    case 1: return GraCoefficientText(*m_result);
    default: return ReportText();
    }
}

PictureSource GraWindow::Picture() const {
    if (m_views->currentIndex() == 1) return WidgetPicture(m_heatPage, UiText("关联分析 关联系数"));
    return WidgetPicture(m_chart, UiText("关联分析 排序"));
}

ResultTables GraWindow::Tables() const {
    if (!m_result) return {};
    ResultTables tables = m_result->Tables();
    NumberTables(tables);
    return tables;
}

DocumentSource GraWindow::Document() const {
    DocumentSource document;
    document.title = UiText("关联分析 计算结果");
    document.report = ReportText();
    document.tables = Tables();
    if (m_result && m_chart)
        document.pictures << WidgetPicture(m_chart, UiText("关联分析 排序"))
                          << WidgetPicture(m_heatPage, UiText("关联分析 关联系数"));
    return document;
}

void GraWindow::CopyPictureToClipboard() {
    if (m_result && m_views->currentIndex() < 2) CopyPicture(Picture(), devicePixelRatioF());
}

void GraWindow::SavePictureToFile() {
    if (m_result && m_views->currentIndex() < 2) SavePicture(this, Picture(), kSavedPictureScale);
}

void GraWindow::CopyDataToClipboard() {
    const QString text = DataText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void GraWindow::SaveReportToFile() {
    if (!m_result) return;
    const QString report = ReportText();
    const QString path = AskSavePath(this, UiText("保存报告"), ProposedReportName(report, UiText("关联分析")),
                                     UiText("文本文件 (*.txt)"));
    if (path.isEmpty()) return;
    QString error;
    if (!WriteReportFile(path, report, error)) {
        const QString text = UiText("无法保存报告“%1”：%2").arg(QDir::toNativeSeparators(path), error);
        ShowMessageBox(this, CString(text.toStdWString()), Caption("错误提示"), MB_OK | MB_ICONWARNING);
    }
}

GraWindow* GraWindowOf(QWidget* anchor) {
    QWidget* top = anchor ? anchor->window() : nullptr;
    // From another companion window: the main window that owns it.
    while (top && top->parentWidget()) top = top->parentWidget()->window();
    if (!top) return nullptr;
    auto* window = top->findChild<GraWindow*>(QLatin1String(kWindowName), Qt::FindDirectChildrenOnly);
    if (!window) {
        // A window of its own, closed with the main window (which owns it).
        window = new GraWindow(top);
        window->setObjectName(QLatin1String(kWindowName));
    }
    return window;
}

GraWindow* OpenGraWindow(QWidget* anchor, const QString& seed) {
    GraWindow* window = GraWindowOf(anchor);
    if (!window) return nullptr;
    if (!seed.isEmpty()) window->SetTableText(seed);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
