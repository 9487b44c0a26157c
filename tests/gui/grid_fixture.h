// The data grid test fixture: a grid in a shown window, with a context menu that
// records what it would show instead of running modally.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid_control.h"

namespace grid_tests {

// A grid whose context menu does not run modally: it records what would be
// shown and picks the item with m_pick (0 picks nothing).
class TestGrid : public grid_control {
public:
    std::vector<QStringList> m_menusShown;
    int m_pick = 0;

protected:
    QAction* RunContextMenu(QMenu* menu, const QPoint&) override {
        QStringList texts;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            if (action->data().toInt() == m_pick) chosen = action;
        }
        m_menusShown.push_back(texts);
        return chosen;
    }
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override { Make(20, 9, QRect(4, 4, 720, 560)); }

    void Make(int rows, int cols, const QRect& rect) {
        m_host = std::make_unique<QWidget>();
        m_host->resize(rect.right() + 20, rect.bottom() + 20);
        m_grid = new TestGrid;
        m_grid->CreateGrid(rect, m_host.get(), 1004, rows, cols);
        m_host->show();
        m_host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_host.get()));
        m_grid->setFocus();
    }

    std::wstring Cell(int col, int row) const { return m_grid->GetCellText(row, col).str(); }
    void Set(int col, int row, const wchar_t* text) { m_grid->SetCellText(col, row, CString(text)); }

    // Every cell gets the text "c,r".
    void FillAll() {
        for (int r = 0; r < m_grid->GetNumberRows(); ++r)
            for (int c = 0; c < m_grid->GetNumberCols(); ++c)
                Set(c, r, (std::to_wstring(c) + L"," + std::to_wstring(r)).c_str());
    }

    int NonEmptyCells() const {
        int n = 0;
        for (int r = 0; r < m_grid->GetNumberRows(); ++r)
            for (int c = 0; c < m_grid->GetNumberCols(); ++c) n += Cell(c, r).empty() ? 0 : 1;
        return n;
    }

    // The selected cells as "c,r" in the kit's enumeration order.
    std::vector<std::wstring> Selected() {
        std::vector<std::wstring> cells;
        int c = 0, r = 0;
        for (bool more = m_grid->EnumFirstSelected(&c, &r); more; more = m_grid->EnumNextSelected(&c, &r))
            cells.push_back(std::to_wstring(c) + L"," + std::to_wstring(r));
        return cells;
    }

    void Ctrl(Qt::Key key) { QTest::keyClick(m_grid, key, Qt::ControlModifier); }

    QPoint CellCenter(int col, int row) const { return m_grid->visualRect(m_grid->model()->index(row, col)).center(); }

    std::unique_ptr<QWidget> m_host;
    TestGrid* m_grid = nullptr;  // owned by m_host
};

}  // namespace grid_tests
