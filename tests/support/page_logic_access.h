// Lets a test put a report text into a page's logic without running its model.
#pragma once

#include "page_logic.h"

struct PageLogicTestAccess {
    static CString& Report(PageLogic& logic) { return logic.m_report; }
};
