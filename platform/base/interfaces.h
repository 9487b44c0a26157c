// The three small interfaces through which the GUI-free models reach the
// outside: the cells of a grid, a message box and a parameter edit.
#pragma once

#include "cstring.h"

// The cells of one grid. Note the argument orders: GetCellText takes
// (row, column); the kit operations take (column, row). Both count from 0.
class ICells {
public:
    virtual ~ICells() = default;
    virtual CString GetCellText(int row, int col) const = 0;
    virtual void SetCellText(int col, int row, const CString& text) = 0;
    virtual void RedrawCell(int col, int row) = 0;
    virtual int GetNumberRows() const = 0;
    virtual int GetNumberCols() const = 0;
};

// A modal message box owned by the page: returns IDOK, IDYES or IDNO.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual int ShowMessage(const CString& text, const CString& caption, unsigned flags) = 0;
};

// A single-line parameter edit (the rho or forecast-count field).
class IParamEdit {
public:
    virtual ~IParamEdit() = default;
    // At most maxChars characters of the edit's text.
    virtual CString GetText(int maxChars) const = 0;
    virtual void SetText(const CString& text) = 0;
    virtual void SetFocus() = 0;
    // Selects the whole text (EM_SETSEL 0, -1).
    virtual void SelectAll() = 0;
    virtual void ScrollCaret() = 0;
};
