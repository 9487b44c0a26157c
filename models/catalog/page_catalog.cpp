// The table of pages and the lookups over it.
#include "page_catalog.h"

#include "gm11_model.h"
#include "gm1n_model.h"
#include "incidence_model.h"
#include "model_list.h"
#include "relational_model.h"
#include "superiority_model.h"
#include "verhulst_model.h"
#include "winconst.h"

namespace {

int IndexOfFactory(std::unique_ptr<PageLogic> (*create)());

// A row's factory: the logic learns its tab from the row that names this factory.
template <class Logic>
std::unique_ptr<PageLogic> Make() {
    std::unique_ptr<PageLogic> logic = std::make_unique<Logic>();
    logic->SetPageIndex(IndexOfFactory(&Make<Logic>));
    return logic;
}

constexpr const wchar_t* kEnd = kReportEndMarker;

const PageEntry kPages[kPageCount] = {
    {.index = 0,
     .model = "relational",
     .title = kRelationalTitle,
     .dialogId = 135,
     .rows = 20,
     .cols = 9,
     .grids = 1,
     .edit = ParamEdit::Rho,
     .editLimit = 5,
     .editText = L"5",
     .buttons = {IDC_COMPUTE, IDC_CLEAR},
     .endMarker = kEnd,
     .create = &Make<RelationalModel>},
    {.index = 1,
     .model = "incidence",
     .title = kIncidenceTitle,
     .dialogId = 129,
     .rows = 20,
     .cols = 9,
     .grids = 1,
     .edit = ParamEdit::Rho,
     .editLimit = 5,
     .editText = L"5",
     .buttons = {IDC_COMPUTE, IDC_CLEAR},
     .endMarker = kEnd,
     .create = &Make<IncidenceModel>},
    {.index = 2,
     .model = "superiority",
     .title = kSuperiorityTitle,
     .dialogId = 130,
     .rows = 20,
     .cols = 9,
     .grids = 2,
     .edit = ParamEdit::Rho,
     .editLimit = 5,
     .editText = L"5",
     .buttons = {IDC_COMPUTE, IDC_CLEAR, IDC_CLEAR_MOTHER, IDC_DETAILED},
     .endMarker = kEnd,
     .create = &Make<SuperiorityModel>},
    {.index = 3,
     .model = "gm11",
     .title = kGm11Title,
     .dialogId = 131,
     .rows = 1,
     .cols = 15,
     .grids = 1,
     .edit = ParamEdit::Count,
     .editLimit = 2,
     .editText = L"1",
     .buttons = {IDC_COMPUTE, IDC_CLEAR},
     .endMarker = kEnd,
     .create = &Make<Gm11Model>},
    {.index = 4,
     .model = "gm1n",
     .title = kGm1nTitle,
     .dialogId = 132,
     .rows = 15,
     .cols = 15,
     .grids = 1,
     .buttons = {IDC_COMPUTE, IDC_CLEAR},
     .endMarker = kEnd,
     .create = &Make<Gm1nModel>},
    // The Verhulst report ends with one more line break than the others.
    {.index = 5,
     .model = "verhulst",
     .title = kVerhulstTitle,
     .dialogId = 133,
     .rows = 1,
     .cols = 15,
     .grids = 1,
     .edit = ParamEdit::Count,
     .editLimit = 2,
     .editText = L"1",
     .buttons = {IDC_COMPUTE, IDC_CLEAR, IDC_PLOT},
     .endMarker = L"\r\n\r\n****计算结束****",
     .create = &Make<VerhulstModel>},
    {.index = 6, .role = PageRole::Results, .title = L"计算结果", .dialogId = 134},
    {.index = 7, .role = PageRole::About, .title = L"关于信息", .dialogId = 141},
};

int IndexOfFactory(std::unique_ptr<PageLogic> (*create)()) {
    for (const PageEntry& page : kPages)
        if (page.create == create) return page.index;
    return -1;
}

int IndexOfRole(PageRole role) {
    for (const PageEntry& page : kPages)
        if (page.role == role) return page.index;
    return -1;
}

}  // namespace

std::span<const PageEntry> Pages() { return kPages; }

int ResultsPage() { return IndexOfRole(PageRole::Results); }

int AboutPage() { return IndexOfRole(PageRole::About); }

bool IsModelPage(int pageIndex) {
    const PageEntry* page = FindPage(pageIndex);
    return page && page->model;
}

const PageEntry* FindPage(int pageIndex) {
    return pageIndex >= 0 && pageIndex < kPageCount ? &kPages[pageIndex] : nullptr;
}

const PageEntry* PageOf(std::string_view model) {
    for (const PageEntry& page : kPages)
        if (page.model && model == page.model) return &page;
    return nullptr;
}

const PageEntry* PageOf(const ModelEntry& row) { return PageOf(row.cliName); }

const ModelEntry* FindModelOfPage(int pageIndex) {
    const PageEntry* page = FindPage(pageIndex);
    return page && page->model ? FindModel(page->model) : nullptr;
}

std::unique_ptr<PageLogic> CreatePageLogic(int pageIndex) {
    const PageEntry* page = FindPage(pageIndex);
    return page && page->create ? page->create() : nullptr;
}

const wchar_t* PageTitle(int pageIndex) {
    const PageEntry* page = FindPage(pageIndex);
    return page ? page->title : L"";
}

CString ComposeResult(int pageIndex, const CString& report) {
    const PageEntry* page = FindPage(pageIndex);
    if (!page || !page->endMarker) return CString();
    // The title and the end marker in the language the report was written in.
    CString text(Tr(page->title));
    text += L"\r\n";
    text += report;
    text += Tr(page->endMarker);
    return text;
}
