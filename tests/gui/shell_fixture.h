// A shown main dialog with every message box recorded through the hook.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

#include "dm_app_dlg.h"
#include "message_box.h"
#include "qt_model_page.h"

struct RecordedBox {
    CString text, caption;
    unsigned flags;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Q_INIT_RESOURCE(quorvant);
        SetMessageBoxHook([this](const CString& text, const CString& caption, unsigned flags) {
            m_boxes.push_back({text, caption, flags});
            return m_answer;
        });
        m_dlg.OnInitDialog();
        m_dlg.show();
        QApplication::processEvents();
    }
    void TearDown() override { SetMessageBoxHook(nullptr); }

    tab_control& Tabs() { return m_dlg.Tabs(); }
    QtModelPage* Page(int i) { return Tabs().GetModelPage(i); }
    // Indexes of the pages that are currently visible.
    std::vector<int> VisiblePages() {
        std::vector<int> shown;
        for (int i = 0; i < tab_control::kPageCount; ++i)
            if (Tabs().m_pages[static_cast<std::size_t>(i)]->isVisible()) shown.push_back(i);
        return shown;
    }

    CDMAppDlg m_dlg;
    std::vector<RecordedBox> m_boxes;
    int m_answer = 1;  // IDOK
};
