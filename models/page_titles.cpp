// Titles and end markers of the model pages.
#include "page_titles.h"

namespace {
const wchar_t* const kTitles[8] = {L"灰关联定理1", L"灰关联定理2", L"优势分析", L"GM(1,1)模型",
                                   L"GM(1,N)模型", L"GM(Verhulst)模型", L"计算结果", L"关于信息"};
}

const wchar_t* PageTitle(int pageIndex) {
    return pageIndex >= 0 && pageIndex < 8 ? kTitles[pageIndex] : L"";
}

CString ComposeResult(int pageIndex, const CString& report) {
    if (pageIndex < 0 || pageIndex > 5) return CString();
    CString text(kTitles[pageIndex]);
    text += L"\r\n";
    text += report;
    // The Verhulst report ends with one more line break than the others.
    text += pageIndex == 5 ? L"\r\n\r\n****计算结束****" : L"\r\n****计算结束****";
    return text;
}
