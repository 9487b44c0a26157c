// Message-box flags, answers, message numbers and key codes with the values
// the pages and models use; the Qt layer maps them to its own idioms.
#pragma once

constexpr unsigned MB_OK = 0x00000000u;
constexpr unsigned MB_YESNO = 0x00000004u;
constexpr unsigned MB_ICONERROR = 0x00000010u;
constexpr unsigned MB_ICONQUESTION = 0x00000020u;
constexpr unsigned MB_ICONWARNING = 0x00000030u;
constexpr unsigned MB_ICONINFORMATION = 0x00000040u;
constexpr unsigned MB_TYPEMASK = 0x0000000Fu;
constexpr unsigned MB_ICONMASK = 0x000000F0u;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr unsigned WM_USER = 0x0400u;
constexpr unsigned WM_PAGE_RESULT = WM_USER + 1;  // a model page hands over its report
constexpr unsigned EM_LIMITTEXT = 0x00C5u;
constexpr unsigned EM_SETSEL = 0x00B1u;
constexpr unsigned EM_SCROLLCARET = 0x00B7u;

constexpr int VK_BACK = 0x08;
constexpr int VK_DELETE = 0x2E;

// Control ids shared by the page templates.
constexpr int IDC_COMPUTE = 1001;
constexpr int IDC_PARAM_EDIT = 1002;
constexpr int IDC_GRID = 1004;
constexpr int IDC_GRID2 = 1005;
constexpr int IDC_CLEAR = 1006;
// Button 1007 has one role on each page that has it.
constexpr int IDC_CLEAR_MOTHER = 1007;  // 清空母序列 on the superiority page
constexpr int IDC_PLOT = 1007;          // 简易作图 on the Verhulst page
constexpr int IDC_DETAILED = 1008;      // 计算并显示详细步骤 on the superiority page

// The value a cell-table element holds when its cell is empty.
constexpr double EMPTY_MARKER = -20000000000.0;
