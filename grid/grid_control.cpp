// The data grid of every model page (see grid_control.h).
#include "grid_control.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

#include "file_paste.h"
#include "grid_undo.h"
#include "message_box.h"
#include "paste_notice.h"
#include "qt_string.h"
#include "row_series.h"
#include "ug_cell_paint.h"
#include "ug_keys.h"
#include "ui_text.h"
#include "winconst.h"

grid_control::grid_control() {
    SetTopHeadingRows(0);
    SetSideHeadingCols(0);
    SetTopHeadingHeight(0);
    SetSideHeadingWidth(0);
}

grid_control::~grid_control() = default;

void grid_control::CreateGrid(const QRect& rect, QWidget* parent, int id, int rows, int cols) {
    CreateGridWindow(StyleChild | StyleVisible | StyleClipChildren | StyleBorder | StyleTabStop, rect, parent, id);
    SetNumberRows(rows);
    SetNumberCols(cols);
    SetMultiSelectMode(true);
    SetVScrollTracking(true);
    SetHScrollTracking(true);
    EnableMenu(true);
    SetDefaultFont(QApplication::font());
    CUGCell cell = GetDefaultCell();
    cell.readOnly = false;
    SetDefaultCell(cell);
    EnableFileDrops(this);
}

CString grid_control::GetCellText(int row, int col) const { return QuickGetText(col, row); }

void grid_control::ClearAllCells() {
    HideNotice();
    GridChange change(this, &m_undo, QStringLiteral("清除内容"));
    const int rows = CUGCtrl::GetNumberRows(), cols = CUGCtrl::GetNumberCols();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) QuickSetText(col, row, CString());
    ClearSelections();
    RedrawAll();
}

void grid_control::SelectAllCells() { SelectRange(0, 0, CUGCtrl::GetNumberCols() - 1, CUGCtrl::GetNumberRows() - 1); }

void grid_control::CopySelection() {
    CString text;
    CopySelected(&text);
    CopyToClipboard(text);
}

void grid_control::PasteCommand() { PasteTextOrFile(this); }

bool grid_control::PasteText(const QString& text, const QString& step) {
    const int col = GetCurrentCol(), row = GetCurrentRow();
    if (col < 0 || row < 0) return true;
    return PasteWhole(col, row, text, step);
}

bool grid_control::PasteWhole(int col, int row, const QString& text, const QString& step) {
    GotoCell(col, row);
    OnBeforePaste(text);  // a grid may grow to take the text first
    bool tooLong = false;
    const int cols = GetNumberCols() - col, rows = GetNumberRows() - row;
    const QString landing = ClipPasteText(text, cols, rows, MaxCellChars, &tooLong);
    if (tooLong) {
        OnPasteTooLong(MaxCellChars);
        return false;
    }
    const PasteOverflow overflow = CountPasteOverflow(text, cols, rows);
    return PasteLanding(col, row, landing, overflow, overflow.dropped > 0 ? text : QString(), step);
}

bool grid_control::PasteClipped(int col, int row, const QString& landing, const PasteOverflow& overflow,
                                const QString& full, const QString& step) {
    GotoCell(col, row);
    const int rows = GetNumberRows(), cols = GetNumberCols();
    OnBeforePaste(full);
    // A grid that grew takes more than was cut off the GUI thread.
    if (rows != GetNumberRows() || cols != GetNumberCols()) return PasteWhole(col, row, full, step);
    return PasteLanding(col, row, landing, overflow, overflow.dropped > 0 ? full : QString(), step);
}

bool grid_control::PasteLanding(int col, int row, const QString& landing, const PasteOverflow& overflow,
                                const QString& full, const QString& step) {
    HideNotice();
    bool pasted = false;
    const int steps = m_undo.index();
    {
        GridChange change(this, &m_undo, step);
        GotoCell(col, row);
        pasted = PasteFromText(landing);
    }
    if (pasted && overflow.dropped > 0) ShowOverflow(overflow, full, col, row, m_undo.index() != steps);
    return pasted;
}

void grid_control::ShowOverflow(const PasteOverflow& overflow, const QString& full, int col, int row, bool stepPushed) {
    if (!m_notice) m_notice = new PasteNotice(this);
    // Lines below a one-row grid: offered across the row instead of this paste.
    std::function<void()> asRow;
    if (CUGCtrl::GetNumberRows() == 1 && CountPasteOverflow(full, std::numeric_limits<int>::max(), 1).dropped > 0) {
        const int stepAt = stepPushed ? m_undo.index() : -1;
        asRow = [this, full, col, row, stepAt] {
            if (stepAt >= 0 && m_undo.index() == stepAt) m_undo.undo();
            GotoCell(col, row);
            PasteRowText(full);
        };
    }
    m_notice->Show(overflow, full, std::move(asRow));
}

void grid_control::PasteAsRow() {
    if (!ClipboardFiles().isEmpty()) {
        PasteTextOrFile(this);  // a file on a one-row grid is read as its series
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) PasteRowText(text);
}

bool grid_control::PasteRowText(const QString& text) {
    const TableSeries series = FindTableSeries(text);
    return PasteText(series.cells.isEmpty() ? TransposeTable(text) : series.cells.join(QLatin1Char('\t')),
                     QStringLiteral("粘贴为一行"));
}

bool grid_control::PutSeries(const TableSeries& series, const QString& step) {
    HideNotice();
    const int cols = CUGCtrl::GetNumberCols();
    const QStringList kept = series.cells.mid(0, cols);
    for (const QString& cell : kept)
        if (cell.size() > MaxCellChars) {
            OnPasteTooLong(MaxCellChars);
            return false;
        }
    {
        GridChange change(this, &m_undo, step);
        for (int col = 0; col < cols; ++col)
            QuickSetText(col, 0, col < kept.size() ? FromQString(kept[col]) : CString());
        GotoCell(0, 0);
        if (kept.size() > 1) SelectRange(0, 0, static_cast<int>(kept.size()) - 1, 0);
        RedrawAll();
    }
    if (!m_notice) m_notice = new PasteNotice(this);
    m_notice->ShowRead(DescribeSeries(series, cols), series.cells.join(QLatin1Char('\t')), series.cells.size() > cols);
    return true;
}

void grid_control::HideNotice() {
    if (m_notice) m_notice->hide();
}

QString grid_control::TableText() const {
    QStringList rows;
    for (int row = 0; row < CUGCtrl::GetNumberRows(); ++row) {
        QStringList cells;
        for (int col = 0; col < CUGCtrl::GetNumberCols(); ++col) cells << ToQString(QuickGetText(col, row));
        rows << cells.join(QLatin1Char('\t'));
    }
    while (!rows.isEmpty() && rows.last().trimmed().isEmpty()) rows.removeLast();
    return rows.join(QLatin1Char('\n'));
}

void grid_control::Undo() {
    CommitOpenEditor();
    HideNotice();
    m_undo.undo();
}

void grid_control::Redo() {
    CommitOpenEditor();
    HideNotice();
    m_undo.redo();
}

void grid_control::OnCellEdited(int col, int row, const QString& before, const QString& after) {
    HideNotice();
    GridTexts now = TakeGridTexts(*this);
    GridTexts was = now;
    const qsizetype at = static_cast<qsizetype>(row) * now.cols + col;
    if (at >= now.texts.size() || now.texts[at] != after) return;
    was.texts[at] = before;
    m_undo.push(new GridTextsCommand(this, std::move(was), std::move(now), QStringLiteral("输入")));
}

bool grid_control::PreTranslateMessage(QKeyEvent* event) {
    if (event->type() == QEvent::KeyPress && (event->modifiers() & Qt::ControlModifier)) {
        const int key = event->key();
        if (key == Qt::Key_A || key == Qt::Key_C || key == Qt::Key_D || key == Qt::Key_V) {
            // Typed into the open editor: the value typed so far goes into its
            // cell and the editor closes before the command acts on the grid;
            // the key must not also reach the editor, which would paste or
            // select inside the one cell.
            const bool fromEditor = IsEditing();
            CommitOpenEditor();
            switch (key) {
            case Qt::Key_A: SelectAllCells(); break;
            case Qt::Key_C: CopySelection(); break;
            case Qt::Key_D: ClearAllCells(); break;
            default: PasteCommand(); break;
            }
            if (fromEditor) return true;
        }
        if (key == Qt::Key_Z || key == Qt::Key_Y) {
            const bool undo = key == Qt::Key_Z && !(event->modifiers() & Qt::ShiftModifier);
            return UndoKey(undo) || CUGCtrl::PreTranslateMessage(event);
        }
    }
    return CUGCtrl::PreTranslateMessage(event);
}

bool grid_control::UndoKey(bool undo) {
    // An editor holding typed text undoes that typing first: its own steps,
    // then back to the cell's text. An editor showing its cell's own text
    // (Tab leaves one open on the next cell) closes, and the grid's step goes.
    if (auto* line = qobject_cast<QLineEdit*>(Editor())) {
        const QModelIndex at = EditorCell();
        const QString cell = CellText(at.column(), at.row());
        if (line->text() != cell) {
            if (undo ? line->isUndoAvailable() : line->isRedoAvailable()) return false;  // the editor's own key
            if (undo) line->setText(cell);
            return true;
        }
        DiscardOpenEditor();
    }
    if (undo) Undo();
    else Redo();
    return true;
}

void grid_control::OnCellDoubleClick(int, int, const QRect&, const QPoint&, bool*) {
    StartEdit(GetCurrentCol(), GetCurrentRow(), 0);
}

void grid_control::OnGridKeyDown(int vk, bool*) {
    if (vk != VK_BACK && vk != VK_DELETE) return;
    HideNotice();
    GridChange change(this, &m_undo, QStringLiteral("删除"));
    int col = 0, row = 0;
    for (bool more = EnumFirstSelected(&col, &row); more; more = EnumNextSelected(&col, &row)) {
        QuickSetText(col, row, CString());
        CUGCtrl::RedrawCell(col, row);
    }
}

void grid_control::OnGridChar(unsigned ch, bool*) {
    // Only a printable character starts the editor: control codes, U+007F and
    // the C1 controls would otherwise end up in the cell.
    if (UGIsPrintableChar(ch)) StartEdit(GetCurrentCol(), GetCurrentRow(), ch);
}

void grid_control::OnContextCommand(int, int, int, int itemId) {
    switch (itemId) {
    case MenuClear: ClearAllCells(); break;
    case MenuSelectAll: SelectAllCells(); break;
    case MenuCopy: CopySelection(); break;
    case MenuPaste: PasteCommand(); break;
    case MenuPasteAsRow: PasteAsRow(); break;
    default: {
        if (itemId >= FirstExtraCommand && itemId - FirstExtraCommand < static_cast<int>(m_extraCommands.size())) {
            m_extraCommands[static_cast<std::size_t>(itemId - FirstExtraCommand)].second();
            break;
        }
        break;
    }
    }
}

int grid_control::OnContextMenuOpening(int, int, int area) {
    GetPopupMenu()->clear();
    if (area == AreaCells) {
        AddMenuItem(MenuClear, FromQString(UiText("清除内容") + QStringLiteral("\tCtrl+&D")));
        AddMenuItem(MenuSelectAll, FromQString(UiText("全选") + QStringLiteral("\tCtrl+&A")));
        AddMenuItem(MenuCopy, FromQString(UiText("复制") + QStringLiteral("\tCtrl+&C")));
        AddMenuItem(MenuPaste, FromQString(UiText("粘贴") + QStringLiteral("\tCtrl+&V")));
        if (CUGCtrl::GetNumberRows() == 1) AddMenuItem(MenuPasteAsRow, FromQString(UiText("粘贴为一行")));
        if (!m_extraCommands.empty()) GetPopupMenu()->addSeparator();
        for (std::size_t i = 0; i < m_extraCommands.size(); ++i)
            AddMenuItem(FirstExtraCommand + static_cast<int>(i), FromQString(UiText(m_extraCommands[i].first)));
    }
    return 1;
}

void grid_control::AddExtraCommand(const QString& zh, std::function<void()> run) {
    m_extraCommands.emplace_back(zh, std::move(run));
}

void grid_control::OnPasteTooLong(int maxChars) {
    CString text;
    const std::wstring format =
        UiText("粘贴的数据中有超过 %d 个字符的单元格，每个单元格最多只能有 %d 个字符，表格未作任何更改！")
            .toStdWString();
    text.Format(format.c_str(), maxChars, maxChars);
    ShowMessageBox(parentWidget(), text, FromQString(UiText("错误提示")), MB_OK | MB_ICONWARNING);
}
