// CUGCtrl: the editable spreadsheet-style grid kit on Qt. Cells are plain
// texts addressed (column, row) from 0; the class offers the operations a
// data grid needs (sizes, options, cell texts, editing, selection, clipboard,
// context menu) and reports user actions through virtual notifications.
#pragma once

#include <QMenu>
#include <QPersistentModelIndex>
#include <QTableView>

#include <utility>
#include <vector>

#include "cstring.h"
#include "paste_text.h"

class UGCellModel;

// The default cell: what every cell of the grid is. Every cell is a text
// cell edited in place; only whether it takes input can be set.
struct CUGCell {
    bool readOnly = false;
};

class CUGCtrl : public QTableView {
    Q_OBJECT
public:
    // Window style bits understood by CreateGridWindow.
    static constexpr unsigned StyleChild = 0x40000000u;
    static constexpr unsigned StyleVisible = 0x10000000u;
    static constexpr unsigned StyleClipChildren = 0x02000000u;
    static constexpr unsigned StyleBorder = 0x00800000u;
    static constexpr unsigned StyleTabStop = 0x00010000u;

    // Where a context menu was asked for.
    enum Area {
        AreaCells = 1,
        AreaTopHeading = 2,
        AreaSideHeading = 3,
        AreaCorner = 4,
        AreaHScroll = 5,
        AreaVScroll = 6,
        AreaSheetTabs = 7,
    };
    // Menu items with an id from here on are reported to OnContextCommand.
    static constexpr int FirstMenuCommand = 1000;
    static constexpr int DefaultColumnWidth = 75;
    // The longest text a cell holds: the editor stops there and a paste with
    // a longer field is refused.
    static constexpr int MaxCellChars = kMaxCellChars;

    explicit CUGCtrl(QWidget* parent = nullptr);
    ~CUGCtrl() override;

    // Places the grid in parent at rect (parent client pixels) as control id.
    bool CreateGridWindow(unsigned style, const QRect& rect, QWidget* parent, int id);
    int ControlId() const { return m_controlId; }

    void SetNumberRows(int rows);
    void SetNumberCols(int cols);
    int GetNumberRows() const;
    int GetNumberCols() const;

    // Heading sizes; a count or size of 0 hides that heading.
    void SetTopHeadingRows(int rows);
    void SetTopHeadingHeight(int height);
    void SetSideHeadingCols(int cols);
    void SetSideHeadingWidth(int width);

    // Options.
    void SetMultiSelectMode(bool on);
    // Whether dragging a scroll bar's thumb scrolls the grid at once.
    void SetVScrollTracking(bool on);
    void SetHScrollTracking(bool on);
    void EnableMenu(bool on) { m_menuEnabled = on; }
    bool MenuEnabled() const { return m_menuEnabled; }
    // The font of every cell; rows take its height.
    void SetDefaultFont(const QFont& font);

    CUGCell GetDefaultCell() const { return m_defaultCell; }
    void SetDefaultCell(const CUGCell& cell);

    // Cell texts; setting does not redraw.
    CString QuickGetText(int col, int row) const;
    QString CellText(int col, int row) const;
    void QuickSetText(int col, int row, const CString& text);
    void RedrawCell(int col, int row);
    void RedrawAll();

    // Opens the in-cell editor on (col, row), which becomes the current
    // cell. With firstChar != 0 the editor holds that character as if typed
    // over the old text; with 0 it shows the cell's text.
    bool StartEdit(int col, int row, unsigned firstChar);
    bool IsEditing() const;
    QWidget* Editor() const;
    // The cell of the open editor.
    QModelIndex EditorCell() const { return m_editIndex; }
    // Writes the open editor's text into its cell and closes the editor;
    // nothing when no editor is open.
    void CommitOpenEditor();
    // Closes the open editor leaving its cell as it was.
    void DiscardOpenEditor();

    int GetCurrentCol() const;
    int GetCurrentRow() const;
    // Makes (col, row) the current cell, selecting it alone.
    bool GotoCell(int col, int row);

    // Selected cells row by row, left to right; without a selection the
    // current cell alone. Return false when there is no (further) cell.
    bool EnumFirstSelected(int* col, int* row);
    bool EnumNextSelected(int* col, int* row);
    // Collapses the selection to the current cell.
    void ClearSelections();
    // Selects the block between the two cells, both included.
    void SelectRange(int startCol, int startRow, int endCol, int endRow);

    // Writes the selection into text: "\t" between the cells of a row, "\n"
    // between rows, nothing after the last cell.
    void CopySelected(CString* text);
    void CopyToClipboard(const CString& text);
    // Pastes the clipboard text at the current cell.
    void Paste();
    // Writes text from the current cell: "\t" moves to the next column, CR,
    // LF or CR LF to the next row at the start column; what falls outside
    // the grid is dropped, an empty field empties its cell. The written
    // block is selected and the grid redrawn. Every paste (clipboard, drop,
    // file) comes here: when a field that lands in the grid is longer than
    // MaxCellChars, no cell changes, OnPasteTooLong is told and the result
    // is false.
    bool PasteFromText(const QString& text);

    // The kit's context menu and a way to fill it.
    QMenu* GetPopupMenu() { return &m_menu; }
    void AddMenuItem(int id, const CString& text);
    // Lets OnContextMenuOpening fill the menu for (col, row, area); returns
    // the menu when it should open, nullptr otherwise.
    QMenu* PrepareContextMenu(int col, int row, int area);

protected:
    // Notifications. Every key press on the grid, the in-cell editor
    // included, first goes to PreTranslateMessage; a true result swallows it.
    virtual bool PreTranslateMessage(QKeyEvent* event);
    virtual void OnCellDoubleClick(int col, int row, const QRect& rect, const QPoint& point, bool* handled);
    virtual void OnGridKeyDown(int vk, bool* handled);
    virtual void OnGridChar(unsigned ch, bool* handled);
    virtual void OnContextCommand(int col, int row, int area, int itemId);
    // A nonzero result lets the menu open.
    virtual int OnContextMenuOpening(int col, int row, int area);
    // A paste was refused because a field is longer than maxChars.
    virtual void OnPasteTooLong(int maxChars);
    // The in-cell editor changed cell (col, row) from `before` to `after`.
    virtual void OnCellEdited(int col, int row, const QString& before, const QString& after);
    // Every paste's text before it is clipped to the grid (a grid may grow here).
    virtual void OnBeforePaste(const QString& text);
    // Runs the prepared menu at globalPos and returns the chosen action.
    virtual QAction* RunContextMenu(QMenu* menu, const QPoint& globalPos);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyboardSearch(const QString& search) override;
    // Every editor the view opens (also the one Tab opens on the next cell)
    // becomes the grid's open editor, whose keys the grid sees first.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void ShowContextMenu(int col, int row, int area, const QPoint& globalPos);
    void UpdateHeadings();
    void UpdateRowHeight();
    void KeepCurrentCell(int col, int row);

    UGCellModel* m_model;
    QMenu m_menu;
    CUGCell m_defaultCell;
    int m_controlId = 0;
    int m_topHeadingRows = 1;
    int m_topHeadingHeight = 20;
    int m_sideHeadingCols = 1;
    int m_sideHeadingWidth = 30;
    bool m_menuEnabled = false;
    QPersistentModelIndex m_editIndex;
    std::vector<std::pair<int, int>> m_enum;  // (row, col) of the running enumeration
    std::size_t m_enumPos = 0;
};
