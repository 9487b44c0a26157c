// The largest valid input of every model page, shared by the benchmarks:
// the paste text of each grid, the parameter edit text and the button.
#pragma once

#include <string>
#include <vector>

struct PageInput {
    const char* name;                 // short label for the benchmark name
    const char* model;                // the page's model (grid sizes and edit: its page table entry)
    std::vector<std::wstring> grids;  // paste text of grid 1004 (and 1005)
    std::wstring edit;                // rho or forecast count; empty when the page has none
    int button;                       // the compute button pressed
};

// One input per model page, in tab order.
const std::vector<PageInput>& LargestInputs();

// Cell texts of typical and awkward kinds, for the per-cell conversion.
const std::vector<std::wstring>& SampleCellTexts();

// About `bytes` characters of tab-separated numbers: `fieldsPerLine` fields
// a line, lines ended by CR LF (0 fields per line: one single line).
std::wstring MakePasteText(std::size_t bytes, int fieldsPerLine);
