// Builds the benchmark inputs: smooth, well-conditioned tables that every
// page accepts without a question or an error message.
#include "bench_inputs.h"

#include <cmath>
#include <cstdio>

#include "winconst.h"

namespace {

std::wstring Number(double v) {
    wchar_t buf[32];
    std::swprintf(buf, 32, L"%.3f", v);
    return buf;
}

// Rows of values joined by TAB and CR LF.
std::wstring Join(const std::vector<std::vector<double>>& rows) {
    std::wstring text;
    for (const auto& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k) text += L'\t';
            text += Number(row[k]);
        }
        text += L"\r\n";
    }
    return text;
}

// A small deterministic wobble in [0, 1) so that no two rows are proportional.
double Wobble(int i, int k) {
    unsigned x = static_cast<unsigned>(i * 7919 + k * 104729 + 12345);
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return static_cast<double>(x % 1000) / 1000.0;
}

std::vector<std::vector<double>> Table(int rows, int cols, double base) {
    std::vector<std::vector<double>> t(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < cols; ++k)
            t[static_cast<std::size_t>(i)].push_back(base + 3.0 * i + (1.0 + 0.2 * i) * k + Wobble(i, k));
    return t;
}

std::vector<std::wstring> Gm11Grid() {
    std::vector<double> v;
    for (int k = 0; k < 15; ++k) v.push_back(2.874 * std::pow(1.06, k) + 0.01 * Wobble(0, k));
    return {Join({v})};
}

std::vector<std::wstring> VerhulstGrid() {
    std::vector<double> v;
    for (int k = 0; k < 15; ++k) v.push_back(1.0 + 10.0 / (1.0 + 9.0 * std::exp(-0.45 * k)));
    return {Join({v})};
}

// X1 with 14 values and 12 related factors of 14 values plus a coefficient.
std::vector<std::wstring> Gm1nGrid() {
    std::vector<std::vector<double>> rows;
    std::vector<double> x1;
    for (int k = 0; k < 14; ++k) x1.push_back(100.0 * std::pow(1.08, k) + 5.0 * Wobble(0, k));
    rows.push_back(x1);
    for (int i = 1; i < 13; ++i) {
        std::vector<double> f;
        for (int k = 0; k < 15; ++k)
            f.push_back(20.0 + 4.0 * i + (1.0 + 0.3 * i) * k + 0.1 * k * k * Wobble(i, 0) + 3.0 * Wobble(i, k));
        rows.push_back(f);
    }
    return {Join(rows)};
}

}  // namespace

const std::vector<PageInput>& LargestInputs() {
    static const std::vector<PageInput> inputs = {
        {.name = "relational_20x9",
         .model = "relational",
         .grids = {Join(Table(20, 9, 10.0))},
         .edit = L"5",
         .button = IDC_COMPUTE},
        {.name = "incidence_20x9",
         .model = "incidence",
         .grids = {Join(Table(20, 9, 10.0))},
         .edit = L"5",
         .button = IDC_COMPUTE},
        {.name = "superiority_9x9_detailed",
         .model = "superiority",
         .grids = {Join(Table(9, 9, 20.0)), Join(Table(9, 9, 5.0))},
         .edit = L"5",
         .button = IDC_DETAILED},
        {.name = "gm11_15_count15", .model = "gm11", .grids = Gm11Grid(), .edit = L"15", .button = IDC_COMPUTE},
        {.name = "gm1n_14x13", .model = "gm1n", .grids = Gm1nGrid(), .edit = L"", .button = IDC_COMPUTE},
        {.name = "verhulst_15_count15",
         .model = "verhulst",
         .grids = VerhulstGrid(),
         .edit = L"15",
         .button = IDC_COMPUTE},
    };
    return inputs;
}

const std::vector<std::wstring>& SampleCellTexts() {
    static const std::vector<std::wstring> texts = {
        L"2.874",
        L"999999",
        L"0.000001",
        L"123456.789",
        L"12abc",
        L"abc",
        L"  7",
        L"-4",
        L"",
        L"12345678901234567890",
        L"1e5",
        L"\xFF11\xFF12",
        L"3.14159265358979",
    };
    return texts;
}

std::wstring MakePasteText(std::size_t bytes, int fieldsPerLine) {
    std::wstring text;
    text.reserve(bytes + 32);
    int field = 0;
    while (text.size() < bytes) {
        text += Number(100.0 + field % 997);
        ++field;
        if (fieldsPerLine > 0 && field % fieldsPerLine == 0) text += L"\r\n";
        else text += L'\t';
    }
    return text;
}
