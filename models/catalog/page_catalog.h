// The one table of the window's eight pages and the only place that knows
// where a page sits: each row's index and role, the registry row it runs (by
// name; the model's other facts are that row, model_list.h), its title,
// dialog, grids, parameter edit and buttons, the end marker of its report and
// its logic. The pages, the tab control, quorvant-cli, the fuzzers, the
// benchmarks and the tests find a page by its model's name (PageOf).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "cstring.h"
#include "model_registry.h"
#include "page_logic.h"

// What a page is for: running its model, showing the handed-over report, or the about text.
enum class PageRole { Model, Results, About };

// The parameter edit a model page has beside its grid.
enum class ParamEdit { None, Rho, Count };

// One page, written with designated initialisers; a field left out keeps
// the default given here.
struct PageEntry {
    int index = -1;                                    // tab index 0 ... 7
    PageRole role = PageRole::Model;                   // a model page unless said otherwise
    const char* model = nullptr;                       // the registry row it runs (its quorvant-cli name); null: none
    const wchar_t* title = nullptr;                    // tab title, also the first line of a handed-over report
    int dialogId = 0;                                  // the page's dialog template
    int rows = 0, cols = 0;                            // size of each grid (0 x 0: no grid)
    int grids = 0;                                     // 0, 1, or 2 on the superiority page (mothers, children)
    ParamEdit edit = ParamEdit::None;                  // the parameter edit 1002
    int editLimit = 0;                                 // the characters the edit takes (EM_LIMITTEXT)
    const wchar_t* editText = nullptr;                 // the edit's text when the page opens
    int buttons[4] = {};                               // the push buttons the page's logic handles, 0 after the last
    const wchar_t* endMarker = nullptr;                // what follows the report on the results page
    std::unique_ptr<PageLogic> (*create)() = nullptr;  // the page's logic (null: no model)
};

// What follows a report on the results page (the Verhulst page adds a line break).
inline constexpr const wchar_t* kReportEndMarker = L"\r\n****计算结束****";

constexpr int kPageCount = 8;

// Every page, in tab order (a page's index is its place here).
std::span<const PageEntry> Pages();
// The entry of page 0 ... 7, or null for any other index.
const PageEntry* FindPage(int pageIndex);
// The tab of the results page and of the about page.
int ResultsPage();
int AboutPage();
// True when page `pageIndex` runs a model.
bool IsModelPage(int pageIndex);
// The page that runs the model called `model` (its quorvant-cli name), or null.
const PageEntry* PageOf(std::string_view model);
// The page that runs the registry row `row`, or null.
const PageEntry* PageOf(const ModelEntry& row);
// The registry row window page `pageIndex` runs, or null.
const ModelEntry* FindModelOfPage(int pageIndex);

// The logic of a model page, knowing its page index; null for any other index.
std::unique_ptr<PageLogic> CreatePageLogic(int pageIndex);
// The tab title of page 0 ... 7 (empty for other indexes).
const wchar_t* PageTitle(int pageIndex);
// Title line + report + end marker for a report of a model page; empty for
// other indexes.
CString ComposeResult(int pageIndex, const CString& report);
