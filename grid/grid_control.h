// The data grid of every model page: a CUGCtrl without headings, with
// multiple selection, editable text cells, a four-command context menu and
// the matching Ctrl shortcuts.
#pragma once

#include <QRect>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <vector>

#include "interfaces.h"
#include "ug_ctrl.h"

class PasteNotice;
struct PasteOverflow;
struct TableSeries;

class grid_control : public CUGCtrl, public ICells {
    Q_OBJECT
public:
    // Context menu item ids.
    static constexpr int MenuClear = 1001;
    static constexpr int MenuSelectAll = 1002;
    static constexpr int MenuCopy = 1003;
    static constexpr int MenuPaste = 1004;
    static constexpr int MenuPasteAsRow = 1005;  // grids of one row

    grid_control();
    ~grid_control() override;

    // Creates the grid at rect (parent client pixels) with rows x cols empty
    // editable text cells.
    void CreateGrid(const QRect& rect, QWidget* parent, int id, int rows, int cols);
    // The text of cell (col, row). Note: row first.
    CString GetCellText(int row, int col) const override;

    // ICells through the kit: set text without redraw, redraw one cell.
    void SetCellText(int col, int row, const CString& text) override { QuickSetText(col, row, text); }
    void RedrawCell(int col, int row) override { CUGCtrl::RedrawCell(col, row); }
    int GetNumberRows() const override { return CUGCtrl::GetNumberRows(); }
    int GetNumberCols() const override { return CUGCtrl::GetNumberCols(); }

    // Empties every cell, collapses the selection and redraws; asks nothing
    // (one undo step).
    void ClearAllCells();
    void SelectAllCells();
    // Puts the selection on the clipboard as tab-separated text.
    void CopySelection();
    // A further command of the cell menu, after the four and a separator
    // (a page's way to a companion window); `zh` is shown in the window's
    // language of the moment the menu opens.
    void AddExtraCommand(const QString& zh, std::function<void()> run);
    // The paste command (Ctrl+V): a copied file or the clipboard text.
    void PasteCommand();
    // Pastes text from the current cell as one undo step named `step`; what
    // falls outside the grid is told in the notice beside it.
    bool PasteText(const QString& text, const QString& step);
    // The same for text already cut to what lands from (col, row): the
    // file reader clips off the GUI thread and counts what it left out;
    // `full` is the whole text (pasted whole when the grid grows for it).
    bool PasteClipped(int col, int row, const QString& landing, const PasteOverflow& overflow, const QString& full,
                      const QString& step);

    // 粘贴为一行: the clipboard's cells from the current cell across the row,
    // the series of a column (its header skipped) or else the cells turned.
    void PasteAsRow();
    bool PasteRowText(const QString& text);
    // Writes a series read from a file into a grid of one row, from its
    // first cell, emptying the cells after it, as one undo step; the notice
    // says what was read and what did not fit.
    bool PutSeries(const TableSeries& series, const QString& step);

    // The cells as a table for a companion window: cells by TAB, rows by LF,
    // empty rows at the end left out.
    QString TableText() const;

    // Typing, pastes, files, fill and clears, one step each.
    QUndoStack* UndoStack() { return &m_undo; }
    void Undo();
    void Redo();
    // The notice about values a paste left out (null before the first one).
    PasteNotice* Notice() const { return m_notice; }

    // A file is being read into the grid (see PasteFileIntoGrid).
    bool IsReadingFile() const { return m_readingFile; }
    void SetReadingFile(bool reading) { m_readingFile = reading; }

signals:
    // A file read into the grid was pasted.
    void FileRead(const QString& path);

protected:
    bool PreTranslateMessage(QKeyEvent* event) override;
    void OnCellDoubleClick(int col, int row, const QRect& rect, const QPoint& point, bool* handled) override;
    void OnGridKeyDown(int vk, bool* handled) override;
    void OnGridChar(unsigned ch, bool* handled) override;
    void OnContextCommand(int col, int row, int area, int itemId) override;
    int OnContextMenuOpening(int col, int row, int area) override;
    // Tells the user, in a box owned by the page, that a paste was refused.
    void OnPasteTooLong(int maxChars) override;
    void OnCellEdited(int col, int row, const QString& before, const QString& after) override;

private:
    // Ctrl+Z (undo) or Ctrl+Y; false leaves the key to the open editor.
    bool UndoKey(bool undo);
    bool PasteWhole(int col, int row, const QString& text, const QString& step);
    bool PasteLanding(int col, int row, const QString& landing, const PasteOverflow& overflow, const QString& full,
                      const QString& step);
    void ShowOverflow(const PasteOverflow& overflow, const QString& full, int col, int row, bool stepPushed);
    void HideNotice();

    QUndoStack m_undo;
    PasteNotice* m_notice = nullptr;
    bool m_readingFile = false;
    static constexpr int FirstExtraCommand = 1101;
    std::vector<std::pair<QString, std::function<void()>>> m_extraCommands;
};
