// CUGCtrl set-up, sizes, options, cell texts, editing and input handling.
#include "ug_ctrl.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include "qt_string.h"
#include "ug_cell_paint.h"
#include "ug_keys.h"
#include "ug_model.h"

CUGCtrl::CUGCtrl(QWidget* parent) : QTableView(parent), m_model(new UGCellModel(this)) {
    setModel(m_model);
    setItemDelegate(new UGCellDelegate(MaxCellChars, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // editing starts through the notifications
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalScrollBar()->setTracking(false);
    horizontalScrollBar()->setTracking(false);
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    UpdateRowHeight();
    UpdateHeadings();
    connect(m_model, &UGCellModel::cellEdited, this,
            [this](int col, int row, const QString& before, const QString& after) {
                OnCellEdited(col, row, before, after);
            });
}

CUGCtrl::~CUGCtrl() = default;

bool CUGCtrl::CreateGridWindow(unsigned style, const QRect& rect, QWidget* parent, int id) {
    if (parent) setParent(parent);
    m_controlId = id;
    setObjectName(QStringLiteral("grid%1").arg(id));
    setFrameShape((style & StyleBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
    setFocusPolicy((style & StyleTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    setGeometry(rect);
    setVisible((style & StyleVisible) != 0);
    return true;
}

// ---- sizes and options ----

void CUGCtrl::KeepCurrentCell(int col, int row) {
    if (m_model->Rows() == 0 || m_model->Cols() == 0) return;
    col = qBound(0, col, m_model->Cols() - 1);
    row = qBound(0, row, m_model->Rows() - 1);
    selectionModel()->setCurrentIndex(m_model->index(row, col), QItemSelectionModel::NoUpdate);
}

void CUGCtrl::SetNumberRows(int rows) {
    const int col = qMax(0, GetCurrentCol()), row = qMax(0, GetCurrentRow());
    m_model->Resize(rows, m_model->Cols());
    KeepCurrentCell(col, row);
}

void CUGCtrl::SetNumberCols(int cols) {
    const int col = qMax(0, GetCurrentCol()), row = qMax(0, GetCurrentRow());
    m_model->Resize(m_model->Rows(), cols);
    KeepCurrentCell(col, row);
}

int CUGCtrl::GetNumberRows() const { return m_model->Rows(); }
int CUGCtrl::GetNumberCols() const { return m_model->Cols(); }

void CUGCtrl::SetTopHeadingRows(int rows) {
    m_topHeadingRows = qMax(0, rows);
    UpdateHeadings();
}
void CUGCtrl::SetTopHeadingHeight(int height) {
    m_topHeadingHeight = qMax(0, height);
    UpdateHeadings();
}
void CUGCtrl::SetSideHeadingCols(int cols) {
    m_sideHeadingCols = qMax(0, cols);
    UpdateHeadings();
}
void CUGCtrl::SetSideHeadingWidth(int width) {
    m_sideHeadingWidth = qMax(0, width);
    UpdateHeadings();
}

void CUGCtrl::UpdateHeadings() {
    QHeaderView* top = horizontalHeader();
    const bool showTop = m_topHeadingRows > 0 && m_topHeadingHeight > 0;
    top->setVisible(showTop);
    if (showTop) top->setFixedHeight(m_topHeadingHeight);
    QHeaderView* side = verticalHeader();
    const bool showSide = m_sideHeadingCols > 0 && m_sideHeadingWidth > 0;
    side->setVisible(showSide);
    if (showSide) side->setFixedWidth(m_sideHeadingWidth);
}

void CUGCtrl::UpdateRowHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6); }

void CUGCtrl::SetMultiSelectMode(bool on) {
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CUGCtrl::SetVScrollTracking(bool on) { verticalScrollBar()->setTracking(on); }
void CUGCtrl::SetHScrollTracking(bool on) { horizontalScrollBar()->setTracking(on); }

void CUGCtrl::SetDefaultFont(const QFont& font) {
    setFont(font);
    UpdateRowHeight();
}

void CUGCtrl::SetDefaultCell(const CUGCell& cell) {
    m_defaultCell = cell;
    m_model->SetReadOnly(cell.readOnly);
}

void CUGCtrl::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateRowHeight();
}

// ---- cell texts ----

CString CUGCtrl::QuickGetText(int col, int row) const { return FromQString(m_model->Text(col, row)); }

void CUGCtrl::QuickSetText(int col, int row, const CString& text) { m_model->SetText(col, row, ToQString(text)); }

void CUGCtrl::RedrawCell(int col, int row) {
    const QModelIndex index = m_model->index(row, col);
    if (index.isValid()) viewport()->update(visualRect(index));
}

void CUGCtrl::RedrawAll() { viewport()->update(); }

// ---- editing and the current cell ----

bool CUGCtrl::StartEdit(int col, int row, unsigned firstChar) {
    const QModelIndex index = m_model->index(row, col);
    if (!index.isValid() || m_model->ReadOnly()) return false;
    if (currentIndex() != index) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (!edit(index, QAbstractItemView::AllEditTriggers, nullptr)) return false;
    if (firstChar != 0) {
        const char32_t ch = firstChar;
        const QString typed = QString::fromUcs4(&ch, 1);
        if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) {
            line->setText(typed);
            line->setCursorPosition(static_cast<int>(typed.size()));
        }
    }
    return true;
}

bool CUGCtrl::IsEditing() const { return state() == QAbstractItemView::EditingState; }

QWidget* CUGCtrl::Editor() const { return m_editIndex.isValid() ? indexWidget(m_editIndex) : nullptr; }

void CUGCtrl::CommitOpenEditor() {
    if (QWidget* editor = Editor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void CUGCtrl::DiscardOpenEditor() {
    if (QWidget* editor = Editor()) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

int CUGCtrl::GetCurrentCol() const { return currentIndex().isValid() ? currentIndex().column() : -1; }
int CUGCtrl::GetCurrentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

bool CUGCtrl::GotoCell(int col, int row) {
    const QModelIndex index = m_model->index(row, col);
    if (!index.isValid()) return false;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
    return true;
}

// ---- input ----

bool CUGCtrl::PreTranslateMessage(QKeyEvent*) { return false; }
void CUGCtrl::OnCellDoubleClick(int, int, const QRect&, const QPoint&, bool*) {}
void CUGCtrl::OnGridKeyDown(int, bool*) {}
void CUGCtrl::OnGridChar(unsigned, bool*) {}
void CUGCtrl::OnContextCommand(int, int, int, int) {}
int CUGCtrl::OnContextMenuOpening(int, int, int) { return 1; }
void CUGCtrl::OnPasteTooLong(int) {}
void CUGCtrl::OnCellEdited(int, int, const QString&, const QString&) {}

void CUGCtrl::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (PreTranslateMessage(event)) return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    bool handled = false;
    if (const int vk = UGVirtualKeyFromQt(event->key(), mods)) OnGridKeyDown(vk, &handled);
    if (!handled && UGIsNavigationKey(event->key())) {
        QTableView::keyPressEvent(event);
        return;
    }
    for (const char32_t code : UGCharsOfKey(event->key(), mods, event->text())) {
        bool charHandled = false;
        OnGridChar(static_cast<unsigned>(code), &charHandled);
        if (IsEditing()) break;  // the rest belongs to the editor
    }
}

bool CUGCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event)) return false;
    if (QWidget* editor = indexWidget(index)) {
        m_editIndex = index;
        editor->installEventFilter(this);
    }
    return true;
}

void CUGCtrl::mousePressEvent(QMouseEvent* event) {
    // The right button only opens the menu, which decides what the click
    // selects (see contextMenuEvent).
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void CUGCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        event->accept();
        return;
    }
    if (currentIndex() != index) selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    bool handled = false;
    OnCellDoubleClick(index.column(), index.row(), visualRect(index), event->position().toPoint(), &handled);
    event->accept();
}

void CUGCtrl::keyboardSearch(const QString&) {}
