// The model-page frame: builds the PageIo from the widgets and acts on the outcome.
#include "qt_model_page.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QGroupBox>
#include <QPushButton>

#include "dialog_templates.h"
#include "edit.h"
#include "grid_undo.h"
#include "page_catalog.h"
#include "posted_message.h"
#include "ui_language.h"
#include "winconst.h"

QtModelPage::QtModelPage(const char* model)
    : CDialog(*FindDialogTemplate(PageOf(model)->dialogId)), m_page(*PageOf(model)), m_model(m_page.create()) {}

QtModelPage::~QtModelPage() = default;

const CString& QtModelPage::Report() const {
    static const CString kNone;
    return m_model ? m_model->Report() : kNone;
}

void QtModelPage::ClearReport() {
    if (m_model) m_model->ClearReport();
}

CEdit* QtModelPage::ParamEdit() const { return GetEdit(IDC_PARAM_EDIT); }

void QtModelPage::CreateMainGrid(const QRect& rect) {
    m_grid.CreateGrid(rect, this, IDC_GRID, m_page.rows, m_page.cols);
}

void QtModelPage::CreateSecondGrid(const QRect& rect) {
    m_grid2.CreateGrid(rect, this, IDC_GRID2, m_page.rows, m_page.cols);
    m_hasGrid2 = true;
}

void QtModelPage::InitParamEdit() {
    CEdit* edit = ParamEdit();
    if (!edit || m_page.edit == ::ParamEdit::None) return;
    edit->LimitText(m_page.editLimit);
    edit->SetText(CString(m_page.editText));
}

QRect QtModelPage::FullWidthGridRect(int bottomMargin) const {
    // Taken while the page still has its template size.
    return QRect(QPoint(0, 1), QPoint(width() - 1, height() - bottomMargin - 1));
}

void QtModelPage::StretchControls() {
    std::vector<std::pair<QWidget*, PageStretch>> grids;
    if (m_hasGrid2) {
        grids = {{&m_grid, {.growX = 1, .growY = 0.5}}, {&m_grid2, {.moveY = 0.5, .growX = 1, .growY = 0.5}}};
    } else {
        grids = {{&m_grid, {.growX = 1, .growY = m_keepGridHeight ? 0.0 : 1.0}}};
    }
    int below = 0;
    for (const auto& [grid, stretch] : grids) below = qMax(below, grid->geometry().bottom());
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto framed = std::find_if(grids.begin(), grids.end(), [child](const auto& grid) {
            return grid.first == child ||
                   (qobject_cast<QGroupBox*>(child) && child->geometry().contains(grid.first->geometry()));
        });
        if (framed != grids.end()) SetStretch(child, framed->second);
        else if (child->geometry().top() > below)
            SetStretch(child, {.moveX = qobject_cast<QPushButton*>(child) ? 1.0 : 0.0, .moveY = 1});
    }
}

void QtModelPage::OnCommand(int id) {
    if (!m_model) return;
    PageIo io;
    io.grid = &m_grid;
    io.grid2 = m_hasGrid2 ? &m_grid2 : nullptr;
    io.edit = ParamEdit();
    io.box = &Boxes();
    io.drawPlot = [this] { DrawPlotNow(); };
    // What the button writes into the grids (a fill, a clear) is one undo step of each grid.
    const QString step = id == IDC_COMPUTE ? QStringLiteral("填充数据")
                         : id == IDC_CLEAR ? QStringLiteral("清空数据")
                                           : QStringLiteral("更改数据");
    std::optional<GridChange> change1, change2;
    change1.emplace(&m_grid, m_grid.UndoStack(), step);
    if (m_hasGrid2) change2.emplace(&m_grid2, m_grid2.UndoStack(), step);
    // The report and the messages in the window's language of the moment.
    const ScopedLanguage language(UiLanguage());
    const PageOutcome outcome = m_model->Press(id, io);
    change1.reset();
    change2.reset();
    switch (outcome) {
    case PageOutcome::HandOver:
        // The tab control composes the results page after this handler returns.
        PostWindowMessage(parentWidget(), WM_PAGE_RESULT, 0, m_page.index);
        break;
    case PageOutcome::Repaint: update(); break;
    case PageOutcome::Nothing: break;
    }
}
