// What the user types stays what is computed: keys go to whatever widget has
// the focus (the open in-cell editor included), and every way of pressing a
// button, the Ctrl shortcuts and Delete leave the cells holding the typed text.
#include <QLineEdit>

#include <string_view>
#include <utility>

#include "window_driver.h"

namespace {

// How a case ends, after its keys were typed.
enum class Finish {
    None,
    Enter,   // Return in the editor
    Delete,  // the Delete key (X11 text U+007F) on the grid
    Backspace,
    AltR,  // the compute button's accelerator
    SpaceOnCompute,
    ClickCompute,  // the mouse
    PressClear,    // the clear button pressed without taking the focus
    CtrlA,
    CtrlC,
    CtrlD,
    CtrlV,
};

struct TypedCase {
    const char* name;
    int page;
    const char* table;  // pasted at the top-left cell of the page's first grid
    int col, row;       // the cell clicked before typing
    const char* keys;   // typed to the focus widget: '\t' Tab, '\b' Backspace, '\x7f' Delete, '\x01' Home
    Finish finish;
    std::vector<std::pair<QPoint, const char*>> cells;  // (col, row) and the text it must hold afterwards
    const char* reportOf = nullptr;                     // computing now gives the report of this table
    const char* clipboard = nullptr;                    // on the clipboard before Finish (Ctrl+V) or after it (Ctrl+C)
    int selected = 0;                                   // cells selected afterwards, when not 0
};

const char* const kSecondGrid = "2\t3\t3\t4\n4\t5\t7\t8\n1\t2\t2\t3\n3\t3\t5\t6";

// Each model page's table, and the same with the value of one cell (the one
// the case types back) left out.
struct PageTables {
    const char* model;
    const char* full;
    const char* gap;
    int col, row;
    const char* value;
};
const PageTables kPages[] = {
    {"relational", "10\t12\t15\t13\t18\n9\t11\t16\t14\t17\n12\t12\t13\t15\t16\n8\t13\t14\t12\t19",
     "10\t12\t15\t13\t18\n9\t11\t16\t14\t17\n12\t12\t13\t15\t16\n8\t13\t14\t12", 4, 3, "19"},
    {"incidence", "30.5\t34.7\t35.9\t38.2\t41\n22.1\t25.4\t27.1\t28.3\t31.5",
     "30.5\t34.7\t35.9\t38.2\t41\n22.1\t25.4\t27.1\t28.3", 4, 1, "31.5"},
    {"superiority", "8\t9\t11\t12\n5\t7\t8\t10\n6\t6\t9\t11", "8\t9\t11\t12\n5\t7\t8\t10\n6\t6\t9", 3, 2, "11"},
    {"gm11", "2.874\t3.278\t3.337\t3.390\t3.679", "2.874\t3.278\t3.337\t3.390", 4, 0, "3.679"},
    {"gm1n", "100\t120\t145\t175\t210\t252\n50\t55\t60\t65\t70\t75\t80\n20\t22\t25\t28\t30\t33\t35",
     "100\t120\t145\t175\t210\n50\t55\t60\t65\t70\t75\t80\n20\t22\t25\t28\t30\t33\t35", 5, 0, "252"},
    {"verhulst", "4.93\t5.33\t5.87\t6.35\t6.63\t7.15\t7.37\t7.39\t7.81\t8.35",
     "4.93\t5.33\t5.87\t6.35\t6.63\t7.15\t7.37\t7.39\t7.81", 9, 0, "8.35"},
};

std::vector<TypedCase> Cases() {
    const char* six = "2.874\t3.278\t3.337\t3.390\t3.679\t5";
    const char* five = nullptr;
    for (const PageTables& t : kPages)
        if (std::string_view(t.model) == "gm11") five = t.full;
    std::vector<TypedCase> cases = {
        {"Delete empties the clicked cell and types nothing",
         PageIndexOf("gm11"),
         six,
         5,
         0,
         "",
         Finish::Delete,
         {{{5, 0}, ""}},
         five},
        {"Backspace empties the clicked cell",
         PageIndexOf("gm11"),
         six,
         5,
         0,
         "",
         Finish::Backspace,
         {{{5, 0}, ""}},
         five},
        {"Backspace in the open editor takes back one character",
         PageIndexOf("gm11"),
         "",
         0,
         0,
         "57\b",
         Finish::Enter,
         {{{0, 0}, "5"}}},
        {"Delete in the open editor deletes in the editor only",
         3,
         "",
         0,
         0,
         "57\x01\x7f",
         Finish::Enter,
         {{{0, 0}, "7"}, {{1, 0}, ""}}},
        {"Typed values with Tab and Alt+R compute all of them",
         3,
         "",
         0,
         0,
         "2.874\t3.278\t3.337\t3.390\t3.679",
         Finish::AltR,
         {{{4, 0}, "3.679"}},
         five},
        {"Clear with the editor open empties also the typed cell",
         0,
         "1\t2\n3\t4",
         2,
         2,
         "77",
         Finish::PressClear,
         {{{2, 2}, ""}, {{0, 0}, ""}}},
        {"Ctrl+V after Tab pastes the block from the editor's cell",
         0,
         "",
         0,
         0,
         "1\t",
         Finish::CtrlV,
         {{{0, 0}, "1"}, {{1, 0}, "7"}, {{2, 0}, "8"}, {{1, 1}, "9"}, {{2, 1}, "10"}, {{3, 0}, ""}},
         nullptr,
         "7\t8\r\n9\t10",
         4},
        {"Ctrl+V over a typed value pastes over it",
         0,
         "",
         3,
         3,
         "55",
         Finish::CtrlV,
         {{{3, 3}, "6"}, {{4, 3}, ""}},
         nullptr,
         "6",
         1},
        {"Ctrl+A commits the typed value and selects every cell",
         0,
         "",
         2,
         2,
         "3",
         Finish::CtrlA,
         {{{2, 2}, "3"}},
         nullptr,
         nullptr,
         20 * 9},
        {"Ctrl+C commits and copies the typed value",
         0,
         "1\t2",
         1,
         1,
         "42",
         Finish::CtrlC,
         {{{1, 1}, "42"}, {{0, 0}, "1"}},
         nullptr,
         "42",
         1},
        {"Ctrl+D commits and then clears every cell",
         0,
         "1\t2\n3\t4",
         1,
         1,
         "9",
         Finish::CtrlD,
         {{{1, 1}, ""}, {{0, 0}, ""}}},
    };
    // Every model page: the left-out value typed back, then the compute
    // button pressed three ways while the editor is still open.
    for (const PageTables& t : kPages)
        for (Finish finish : {Finish::AltR, Finish::SpaceOnCompute, Finish::ClickCompute}) {
            const int page = PageIndexOf(t.model);
            cases.push_back({"typed value then compute",
                             page,
                             t.gap,
                             t.col,
                             t.row,
                             t.value,
                             finish,
                             {{{t.col, t.row}, t.value}},
                             t.full});
        }
    return cases;
}

class TypedInputTest : public WindowDriver {
protected:
    void SetUp() override {
        WindowDriver::SetUp();
        m_dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
        // A fill question answered Yes would overwrite holes (and an uncommitted value) with 0.
        m_answerQuestion = [] { return IDYES; };
    }

    // Sends a key to whatever has the focus now, as the user's keyboard does.
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString()) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        if (text.isNull()) QTest::keyClick(target, key, mods);
        else QTest::sendKeyEvent(QTest::Click, target, key, text, mods);
        QApplication::processEvents();
    }
    void Type(const char* keys) {
        for (const char* k = keys; *k; ++k) {
            switch (*k) {
            case '\t': Press(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); break;
            case '\b': Press(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); break;
            case '\x7f': Press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")); break;
            case '\x01': Press(Qt::Key_Home); break;
            default: {
                QWidget* target = QApplication::focusWidget();
                ASSERT_NE(target, nullptr);
                QTest::keyClick(target, *k);
                QApplication::processEvents();
            }
            }
        }
    }
    void ClickCell(grid_control& grid, int col, int row) {
        grid.scrollTo(grid.model()->index(row, col));
        const QPoint at = grid.visualRect(grid.model()->index(row, col)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
    // Both grids of the page emptied and filled with the case's tables.
    void Fill(int page, const char* table) {
        ShowTab(page);
        PasteTable(Page(page)->Grid(), QString::fromUtf8(table));
        if (grid_control* second = Page(page)->Grid2()) PasteTable(*second, QString::fromUtf8(kSecondGrid));
        QApplication::processEvents();
    }
    // The results page after computing `table` on the page.
    QString ReportOf(int page, const char* table) {
        Fill(page, table);
        Click(page, IDC_COMPUTE);
        return ResultText();
    }
    void End(const TypedCase& c);
};

void TypedInputTest::End(const TypedCase& c) {
    QPushButton* compute = Button(c.page, IDC_COMPUTE);
    switch (c.finish) {
    case Finish::None: break;
    case Finish::Enter: Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
    case Finish::Delete: Press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")); break;
    case Finish::Backspace: Press(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); break;
    case Finish::AltR:
        Press(Qt::Key_R, Qt::AltModifier);
        // The accelerator presses the button visibly and clicks it a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !compute->isDown(); }));
        break;
    case Finish::SpaceOnCompute:
        compute->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        break;
    case Finish::ClickCompute: QTest::mouseClick(compute, Qt::LeftButton); break;
    case Finish::PressClear: Button(c.page, IDC_CLEAR)->click(); break;
    case Finish::CtrlA: Press(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")); break;
    case Finish::CtrlC: Press(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")); break;
    case Finish::CtrlD: Press(Qt::Key_D, Qt::ControlModifier, QStringLiteral("\x04")); break;
    case Finish::CtrlV: Press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")); break;
    }
    QApplication::processEvents();
}

TEST_F(TypedInputTest, CellsHoldWhatWasTypedWhateverKeyOrButtonFollows) {
    for (const TypedCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.name) + " (page " + std::to_string(c.page) + ", finish " +
                     std::to_string(static_cast<int>(c.finish)) + ")");
        const bool computes =
            c.finish == Finish::AltR || c.finish == Finish::SpaceOnCompute || c.finish == Finish::ClickCompute;
        const QString expected = c.reportOf ? ReportOf(c.page, c.reportOf) : QString();
        ASSERT_FALSE(c.reportOf && expected.isEmpty()) << "the reference table computes nothing";
        Fill(c.page, c.table);
        m_boxes.clear();
        const std::size_t handOvers = m_spy.m_from.size();
        grid_control& grid = Page(c.page)->Grid();
        ClickCell(grid, c.col, c.row);
        if (*c.keys) {
            Type(c.keys);
            ASSERT_TRUE(grid.IsEditing()) << "typing left no editor open";
            ASSERT_EQ(QApplication::focusWidget(), grid.Editor());
        }
        if (c.finish == Finish::CtrlV) QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        End(c);

        EXPECT_FALSE(grid.IsEditing());
        for (const auto& [cell, text] : c.cells)
            EXPECT_EQ(Cell(grid, cell.x(), cell.y()), QString::fromUtf8(text).toStdWString())
                << "cell " << cell.x() << "," << cell.y();
        if (c.finish == Finish::CtrlC) {
            EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.clipboard));
        }
        if (c.selected) {
            int col = 0, row = 0, n = 0;
            for (bool more = grid.EnumFirstSelected(&col, &row); more; more = grid.EnumNextSelected(&col, &row)) ++n;
            EXPECT_EQ(n, c.selected);
        }
        if (c.reportOf && !computes) Click(c.page, IDC_COMPUTE);
        if (c.reportOf) {
            for (const ShownBox& box : m_boxes) ADD_FAILURE() << "message: " << ToQString(box.text).toStdString();
            EXPECT_EQ(m_spy.m_from.size(), handOvers + 1);
            EXPECT_EQ(ResultText(), expected);
        } else {
            EXPECT_TRUE(m_boxes.empty());
            EXPECT_EQ(m_spy.m_from.size(), handOvers);
        }
    }
}

}  // namespace
