// The chart window: builds the views of one report and runs its buttons.
#include "charts_window.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "charts_common.h"
#include "charts_forecast.h"
#include "charts_relational.h"
#include "charts_superiority.h"
#include "model_list.h"
#include "page_catalog.h"
#include "qt_string.h"
#include "ui_text.h"
#include "window_fit.h"

namespace {

// The chart the model row of the snapshot's page names; none before a report.
// The row decides, so a new model's row brings its chart with it; a result of
// another kind than its row names draws nothing.
std::optional<ChartKind> ChartOf(const ReportSnapshot& snapshot) {
    const ModelEntry* row = snapshot.IsEmpty() ? nullptr : FindModelOfPage(snapshot.pageIndex);
    if (!row) return std::nullopt;
    return row->chart;
}

// The views of `snapshot` as `kind` draws them: the area shown (null when the
// result is not of that kind), the picture inside it and the checks table of
// a forecasting report.
QWidget* BuildViews(ChartKind kind, const ReportSnapshot& snapshot, QWidget*& picture, QTableWidget*& checks) {
    switch (kind) {
    case ChartKind::Forecast:
        if (const auto* forecast = std::get_if<ForecastResult>(&snapshot.result)) {
            picture = BuildForecastCharts(*forecast, snapshot.checks.value_or(AccuracyChecks{}));
            if (snapshot.checks) checks = BuildChecksTable(*snapshot.checks);
            return picture;
        }
        break;
    case ChartKind::DegreeBars:
        if (const auto* relational = std::get_if<RelationalResult>(&snapshot.result))
            return picture = BuildRelationalChart(*relational);
        if (const auto* incidence = std::get_if<IncidenceResult>(&snapshot.result))
            return picture = BuildIncidenceChart(*incidence);
        break;
    case ChartKind::HeatMaps:
        if (const auto* superiority = std::get_if<SuperiorityResult>(&snapshot.result)) {
            // Up to nine by nine cells in each of three tables: they scroll.
            picture = BuildSuperiorityTables(*superiority);
            auto* scroll = new QScrollArea;
            scroll->setWidget(picture);
            scroll->setBackgroundRole(QPalette::Base);
            return scroll;
        }
        break;
    case ChartKind::ClassBars: break;  // no page hands such a result over
    }
    return nullptr;
}

// The page's title in the window's language.
QString ShownPageTitle(int pageIndex) {
    const ScopedLanguage language(UiLanguage());
    return ToQString(CString(Tr(PageTitle(pageIndex))));
}

}  // namespace

ResultTables SnapshotTables(const ReportSnapshot& snapshot) {
    const ScopedLanguage language(UiLanguage());
    const ModelEntry* row = snapshot.IsEmpty() ? nullptr : FindModelOfPage(snapshot.pageIndex);
    return row ? TablesOf(*row, ViewOf(snapshot.result)) : ResultTables();
}

QString ChartsWindowTitle(int pageIndex) { return UiText("图表与检验 - %1").arg(ShownPageTitle(pageIndex)); }

ChartsWindow::ChartsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(UiText("图表与检验"));
    // 1040 x 640 fits a 1366 x 768 laptop screen with room for the task bar;
    // a smaller screen (or a larger scaling) gets nine tenths of its area.
    QSize size(1040, 640);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    auto* layout = new QVBoxLayout(this);
    // The charts and the checks scroll when the screen is too small for them
    // (a large scaling), instead of pushing the window beyond the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("chartsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    m_body = new QHBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
    // The buttons scroll sideways rather than widen the window past a small
    // screen when companion windows add theirs.
    auto* buttonRow = new QWidget;
    auto* buttons = new QHBoxLayout(buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    auto add = [&](const char* zh, void (ChartsWindow::*slot)()) {
        auto* button = new QPushButton(this);
        SetUiText(button, zh);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    m_copyPicture = add("复制图片", &ChartsWindow::CopyPictureToClipboard);
    m_savePicture = add("保存图片…", &ChartsWindow::SavePictureToFile);
    m_copyData = add("复制数据", &ChartsWindow::CopyDataToClipboard);
    m_copyChecks = add("复制检验", &ChartsWindow::CopyChecksToClipboard);
    m_exportTables = NewTableExportButton(
        this, [this] { return Tables(); }, [this] { return Document(); });
    buttons->addWidget(m_exportTables);
    auto* buttonScroll = new QScrollArea(this);
    buttonScroll->setObjectName(QStringLiteral("buttonsScroll"));
    buttonScroll->setWidgetResizable(true);
    buttonScroll->setFrameShape(QFrame::NoFrame);
    buttonScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    buttonScroll->setWidget(buttonRow);
    buttonScroll->setFixedHeight(buttonRow->sizeHint().height() +
                                 buttonScroll->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(buttonScroll);
    m_buttons = buttons;
    ShowReport(ReportSnapshot{});
    // The charts' titles, axes, legends and checks are drawn again in the new language.
    OnUiLanguageChanged(this, [this] {
        const ReportSnapshot shown = m_snapshot;
        ShowReport(shown);
    });
    KeepWindowOnScreen(this);
}

void ChartsWindow::ShowReport(const ReportSnapshot& snapshot) {
    m_snapshot = snapshot;
    // The previous report's views go; the new ones take their place.
    while (QLayoutItem* item = m_body->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_picture = nullptr;
    m_checks = nullptr;
    setWindowTitle(snapshot.IsEmpty() ? UiText("图表与检验") : ChartsWindowTitle(snapshot.pageIndex));
    // What the views take from the models (level names) in the window's language.
    const ScopedLanguage language(UiLanguage());

    QWidget* shown = nullptr;
    if (const std::optional<ChartKind> kind = ChartOf(snapshot))
        shown = BuildViews(*kind, snapshot, m_picture, m_checks);
    // Below this size axis labels would be cut short: on a small screen the area scrolls instead.
    if (shown) {
        const int charts = std::max(1, static_cast<int>(Charts().size()));
        shown->setMinimumSize(480, 300 * charts);
        m_body->addWidget(shown, 1);
    }
    if (m_checks) {
        m_checks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_checks->setFixedWidth(ContentWidth(m_checks));
        m_body->addWidget(m_checks);
    }
    m_copyPicture->setEnabled(m_picture != nullptr);
    m_savePicture->setEnabled(m_picture != nullptr);
    m_copyData->setEnabled(m_picture != nullptr);
    m_copyChecks->setEnabled(snapshot.checks.has_value());
    m_exportTables->setEnabled(!Tables().empty());
}

void ChartsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QList<QChart*> ChartsWindow::Charts() const {
    QList<QChart*> charts;
    if (!m_picture) return charts;
    if (auto* view = qobject_cast<QChartView*>(m_picture)) charts << view->chart();
    for (QChartView* view : m_picture->findChildren<QChartView*>()) charts << view->chart();
    return charts;
}

QPushButton* ChartsWindow::ButtonByText(const QString& text) const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

QPushButton* ChartsWindow::AddButton(const QString& zh) {
    auto* button = new QPushButton(this);
    SetUiText(button, zh);
    m_buttons->addWidget(button);
    return button;
}

QString ChartsWindow::DataText() const {
    const std::optional<ChartKind> kind = ChartOf(m_snapshot);
    if (!kind) return QString();
    switch (*kind) {
    case ChartKind::Forecast:
        if (const auto* forecast = std::get_if<ForecastResult>(&m_snapshot.result))
            return ForecastDataText(*forecast, m_snapshot.checks.value_or(AccuracyChecks{}));
        break;
    case ChartKind::DegreeBars:
        if (const auto* relational = std::get_if<RelationalResult>(&m_snapshot.result))
            return RelationalDataText(*relational);
        if (const auto* incidence = std::get_if<IncidenceResult>(&m_snapshot.result))
            return IncidenceDataText(*incidence);
        break;
    case ChartKind::HeatMaps:
        if (const auto* superiority = std::get_if<SuperiorityResult>(&m_snapshot.result))
            return SuperiorityDataText(*superiority);
        break;
    case ChartKind::ClassBars: break;  // no page hands such a result over
    }
    return QString();
}

QString ChartsWindow::ChecksText() const {
    const ScopedLanguage language(UiLanguage());
    return m_snapshot.checks ? WithLfBreaks(ToQString(FormatAccuracyChecks(*m_snapshot.checks))) : QString();
}

PictureSource ChartsWindow::Picture() const {
    return WidgetPicture(m_picture, UiText("%1 图表").arg(ShownPageTitle(m_snapshot.pageIndex)));
}

DocumentSource ChartsWindow::Document() const {
    DocumentSource document;
    document.title = UiText("%1 计算结果").arg(ShownPageTitle(m_snapshot.pageIndex));
    document.report = QString::fromStdWString(m_snapshot.report);
    document.tables = Tables();
    if (m_picture) document.pictures << Picture();
    return document;
}

void ChartsWindow::CopyPictureToClipboard() {
    if (m_picture) CopyPicture(Picture(), m_picture->devicePixelRatioF());
}

void ChartsWindow::SavePictureToFile() {
    if (m_picture) SavePicture(this, Picture(), kSavedPictureScale);
}

void ChartsWindow::CopyDataToClipboard() {
    const QString text = DataText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void ChartsWindow::CopyChecksToClipboard() {
    const QString text = ChecksText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}
