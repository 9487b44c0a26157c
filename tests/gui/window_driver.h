// Drives the real main window offscreen: message boxes answered and recorded
// through the hook, hand-overs to the tab control observed as they arrive,
// grids filled through the clipboard, and the reference runs read from disk.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ctab6.h"
#include "dm_app_dlg.h"
#include "edit.h"
#include "main_menu.h"
#include "message_box.h"
#include "model_registry.h"
#include "page_catalog.h"
#include "posted_message.h"
#include "qt_model_page.h"
#include "qt_string.h"
#include "reference_runs.h"
#include "source_texts.h"
#include "test_doubles.h"
#include "winconst.h"

// The tab of the page that runs `model` (its quorvant-cli name), -1 for none:
// the one place the window tests turn a model into a page position.
inline int PageIndexOf(std::string_view model) {
    const PageEntry* page = PageOf(model);
    return page ? page->index : -1;
}

// The tabs of the pages that run a model, in tab order.
inline std::vector<int> ModelPageIndexes() {
    std::vector<int> pages;
    for (const PageEntry& page : Pages())
        if (page.model) pages.push_back(page.index);
    return pages;
}

// Counts the report hand-overs (WM_USER+1) delivered to the tab control.
class HandOverSpy : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == PostedMessageEvent::EventType() &&
            static_cast<PostedMessageEvent*>(event)->Message() == WM_PAGE_RESULT)
            m_from.push_back(static_cast<int>(static_cast<PostedMessageEvent*>(event)->LParam()));
        return QObject::eventFilter(watched, event);
    }
    std::vector<int> m_from;  // lParam of every hand-over, in order
};

class WindowDriver : public ::testing::Test {
protected:
    void SetUp() override {
        Q_INIT_RESOURCE(quorvant);
        SetMessageBoxHook([this](const CString& text, const CString& caption, unsigned flags) {
            const bool question = (flags & MB_TYPEMASK) == MB_YESNO;
            const int answer = question ? m_answerQuestion() : IDOK;
            m_boxes.push_back({text, caption, flags, answer});
            return answer;
        });
        m_dlg.OnInitDialog();
        m_dlg.show();
        Tabs().installEventFilter(&m_spy);
        QApplication::processEvents();
    }
    void TearDown() override {
        Tabs().removeEventFilter(&m_spy);
        SetMessageBoxHook(nullptr);
    }

    tab_control& Tabs() { return m_dlg.Tabs(); }
    QtModelPage* Page(int i) { return Tabs().GetModelPage(i); }
    QtModelPage* Page(const char* model) { return Page(PageIndexOf(model)); }
    CTab6* Results() { return Tabs().GetResultsPage(); }
    QString ResultText() { return Results()->ResultText(); }
    void ShowTab(int i) { Tabs().TabBar()->setCurrentIndex(i); }
    // Shows the page that runs `model`.
    void SelectModelPage(const char* model) { ShowTab(PageIndexOf(model)); }

    std::vector<int> VisiblePages() {
        std::vector<int> shown;
        for (int i = 0; i < tab_control::kPageCount; ++i)
            if (Tabs().GetPage(i)->isVisible()) shown.push_back(i);
        return shown;
    }

    QPushButton* Button(int page, int id) { return qobject_cast<QPushButton*>(Page(page)->GetDlgItem(id)); }
    QPushButton* Button(const char* model, int id) { return Button(PageIndexOf(model), id); }
    // Clicks the button and lets the posted hand-over arrive.
    void Click(int page, int id) {
        QPushButton* button = Button(page, id);
        ASSERT_NE(button, nullptr) << "page " << page << " button " << id;
        button->click();
        QApplication::processEvents();
    }
    void Click(const char* model, int id) { Click(PageIndexOf(model), id); }

    // Empties the grid and pastes `text` at its top-left cell with Ctrl+V.
    static void PasteTable(grid_control& grid, const QString& text) {
        grid.ClearAllCells();
        grid.GotoCell(0, 0);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    }

    static std::wstring Cell(grid_control& grid, int col, int row) { return grid.GetCellText(row, col).str(); }

    // The text the results edit shows for a hand-over of `report` by `page`:
    // CR LF become line breaks, and the rest goes through a text document as
    // the edit's own text does.
    static QString ShownResult(int page, const CString& report) {
        QTextDocument document;
        document.setPlainText(WithLfBreaks(ToQString(ComposeResult(page, report))));
        return document.toPlainText();
    }

    CDMAppDlg m_dlg;
    HandOverSpy m_spy;
    std::vector<ShownBox> m_boxes;
    std::function<int()> m_answerQuestion = [] { return IDNO; };
};

// A window text with Chinese in it (source_texts.h).
inline bool HasChinese(const QString& text) { return HasChinese(text.toStdWString()); }

// The window shell's tests: the same fixture under their own suite name.
class ShellTest : public WindowDriver {};

// A fixture whose tests change the window's language: each ends in Chinese
// with nothing remembered, as the program first starts.
template <class Fixture>
class BackInChinese : public Fixture {
protected:
    void TearDown() override {
        MainMenu::ChooseLanguage(Language::Chinese);
        QSettings().clear();
        Fixture::TearDown();
    }
};

// The parameter text a reference run without one types: the command line's
// default for the page's edit (--rho or --count).
inline QString DefaultParamText(int page) {
    const ModelOptions defaults;
    const PageEntry* entry = FindPage(page);
    return QString::fromStdString(entry && entry->edit == ParamEdit::Rho ? defaults.rho : defaults.count);
}

// Reads `file` of the reference run in folder `dir` as UTF-8 text.
inline bool ReadGoldenFile(const std::filesystem::path& dir, const QString& file, QString* text) {
    QFile in(QString::fromStdWString((dir / file.toStdWString()).wstring()));
    if (!in.open(QIODevice::ReadOnly)) return false;
    *text = QString::fromUtf8(in.readAll());
    return true;
}
