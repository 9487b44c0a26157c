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

namespace {

// The cell texts of a grid, as a run read them.
MemoryTable CopyCells(const ICells& grid) {
    MemoryTable copy(grid.GetNumberRows(), grid.GetNumberCols());
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        for (int col = 0; col < grid.GetNumberCols(); ++col) copy.SetCellText(col, row, grid.GetCellText(row, col));
    return copy;
}

// The page's boxes, with every answer kept.
class RecordingBoxes : public IMessageBox {
public:
    explicit RecordingBoxes(IMessageBox& shown) : m_shown(shown) {}
    int ShowMessage(const CString& text, const CString& caption, unsigned flags) override {
        m_answers.push_back(m_shown.ShowMessage(text, caption, flags));
        return m_answers.back();
    }
    std::vector<int> m_answers;

private:
    IMessageBox& m_shown;
};

// Boxes that show nothing and give the answers of a run before.
class ReplayedBoxes : public IMessageBox {
public:
    explicit ReplayedBoxes(const std::vector<int>& answers) : m_answers(answers) {}
    int ShowMessage(const CString&, const CString&, unsigned flags) override {
        if (m_next < m_answers.size()) return m_answers[m_next++];
        return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    }

private:
    const std::vector<int>& m_answers;
    std::size_t m_next = 0;
};

}  // namespace

bool QtModelPage::RerunInUiLanguage() {
    if (!m_lastRun || !m_model || m_model->Report().IsEmpty() || !m_page.create) return false;
    RunInputs& run = *m_lastRun;
    MemoryTable grid = run.grid, grid2 = run.grid2;
    MemoryEdit edit(run.param);
    ReplayedBoxes boxes(run.answers);
    PageIo io;
    io.grid = &grid;
    io.grid2 = m_hasGrid2 ? &grid2 : nullptr;
    io.edit = ParamEdit() ? &edit : nullptr;
    io.box = &boxes;
    io.drawPlot = [] {};
    std::unique_ptr<PageLogic> logic = m_page.create();
    const ScopedLanguage language(UiLanguage());
    if (logic->Press(run.button, io) != PageOutcome::HandOver) return false;
    m_model = std::move(logic);
    return true;
}

void QtModelPage::OnCommand(int id) {
    if (!m_model) return;
    RunInputs inputs;
    inputs.button = id;
    inputs.grid = CopyCells(m_grid);
    if (m_hasGrid2) inputs.grid2 = CopyCells(m_grid2);
    if (CEdit* edit = ParamEdit()) inputs.param = edit->GetText(1 << 20);
    RecordingBoxes boxes(Boxes());
    PageIo io;
    io.grid = &m_grid;
    io.grid2 = m_hasGrid2 ? &m_grid2 : nullptr;
    io.edit = ParamEdit();
    io.box = &boxes;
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
        inputs.answers = std::move(boxes.m_answers);
        m_lastRun = std::move(inputs);
        // The tab control composes the results page after this handler returns.
        PostWindowMessage(parentWidget(), WM_PAGE_RESULT, 0, m_page.index);
        break;
    case PageOutcome::Repaint: update(); break;
    case PageOutcome::Nothing: break;
    }
}
