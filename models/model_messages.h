// Message box captions, flags and error texts that several model pages show.
#pragma once

#include "winconst.h"

inline constexpr const wchar_t* kErrorCaption = L"错误提示";
inline constexpr const wchar_t* kInfoCaption = L"信息提示";
inline constexpr unsigned kErrorFlags = MB_OK | MB_ICONWARNING;
inline constexpr unsigned kQuestionFlags = MB_YESNO | MB_ICONQUESTION;

// The least-squares fit left b (nearly) zero.
inline constexpr const wchar_t* kZeroB =
    L"矩阵求解过程中 b 值为0,无法计算时间响应式，请在表中输入合理的数据，再计算！";
// The least-squares fit left a (nearly) zero, and a is a divisor.
inline constexpr const wchar_t* kZeroA =
    L"矩阵求解过程中 a 值为0,不能作为除数，无法计算模拟值，请保证表中的数据有实用价值！";
