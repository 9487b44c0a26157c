// The pieces the table reading tests share: the message texts and flags, and
// one sequence or matrix reading of a grid with scripted boxes.
#pragma once

#include <string>

#include "memory_table.h"
#include "table_reading.h"
#include "test_doubles.h"

namespace reading_fixture {

const wchar_t kErrorCaption[] = L"错误提示";
const wchar_t kQuestionCaption[] = L"信息提示";
const wchar_t kFillQuestion[] = L"表格中输入的数据没有构成一个矩阵，需要系统自动填充 0 吗？";
const unsigned kErrorFlags = MB_OK | MB_ICONWARNING;
const unsigned kQuestionFlags = MB_YESNO | MB_ICONQUESTION;

// The relational pages' reading of a 20 x 9 grid.
const MatrixLayout kRelational = {20, 9, L"表格第%d行,第%d列数据过大，请输入一个不大于999999的数！", kFillQuestion};

inline std::wstring Pad(const std::wstring& s, std::size_t width) {
    return s.size() >= width ? s : s + std::wstring(width - s.size(), L' ');
}

// One sequence reading of a 1 x 15 grid.
struct Sequence {
    MemoryTable grid{1, 15};
    ScriptedBoxes boxes;
    CString report = L"head|";
    double values[15] = {};
    int n = -1;
    bool Read(const SequenceTexts& texts = kGm11SequenceTexts) {
        return ReadSequence(grid, boxes, report, values, n, texts);
    }
};

// One matrix reading of a 20 x 9 grid.
struct Matrix {
    MemoryTable grid{20, 9};
    ScriptedBoxes boxes;
    CString report = L"head|";
    double table[20 * 9] = {};
    int rows = -1, cols = -1;
    bool Read(const MatrixLayout& layout = kRelational) {
        return ReadMatrix(grid, boxes, report, table, rows, cols, layout);
    }
    double At(int r, int c, int stride = 9) const { return table[r * stride + c]; }
};

}  // namespace reading_fixture
