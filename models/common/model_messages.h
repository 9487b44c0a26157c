// Message box captions, flags and error texts that several model pages show.
#pragma once

#include "interfaces.h"
#include "winconst.h"

inline constexpr TrText kErrorCaption = L"错误提示";
inline constexpr TrText kInfoCaption = L"信息提示";
inline constexpr unsigned kErrorFlags = MB_OK | MB_ICONWARNING;
inline constexpr unsigned kQuestionFlags = MB_YESNO | MB_ICONQUESTION;

// Shows an error with the common caption and flags.
inline void ShowError(IMessageBox& box, const CString& text) { box.ShowMessage(text, kErrorCaption, kErrorFlags); }

// A cell of a many-row table above 999999 (row, column).
inline constexpr TrText kMatrixTooLarge = L"表格第%d行,第%d列数据过大，请输入一个不大于999999的数！";
// A table whose rows are not all equally long (or has holes).
inline constexpr TrText kFillQuestion = L"表格中输入的数据没有构成一个矩阵，需要系统自动填充 0 吗？";

// The least-squares fit left b (nearly) zero.
inline constexpr TrText kZeroB = L"矩阵求解过程中 b 值为0,无法计算时间响应式，请在表中输入合理的数据，再计算！";
// The least-squares fit left a (nearly) zero, and a is a divisor.
inline constexpr TrText kZeroA = L"矩阵求解过程中 a 值为0,不能作为除数，无法计算模拟值，请保证表中的数据有实用价值！";
// A run completed, but its report printed a number that is not finite.
inline constexpr TrText kNonFiniteResult =
    L"计算结果中出现了无穷大或非数值，说明表中数据的差异过大，超出了计算范围，无法给出可靠的结果，请检查表中的数据！";
