// Titles and end markers of the model pages, and the text the results page
// shows for a handed-over report.
#pragma once

#include "cstring.h"

// The tab title of page 0 ... 7 (empty for other indexes).
const wchar_t* PageTitle(int pageIndex);
// Title line + report + end marker for a report of model page 0 ... 5;
// empty for other indexes.
CString ComposeResult(int pageIndex, const CString& report);
