// The dialog templates of the main dialog (102) and the eight pages (129 ... 135, 141):
// every control with its id, kind, caption, position and size in dialog units.
#include "dialog_templates.h"

#include <iterator>

namespace {
const DlgControl kDialog102[] = {
    {1000, ControlKind::TabControl, nullptr, 2, 2, 406, 258, kStyleNone},
};
const DlgControl kDialog129[] = {
    {-1, ControlKind::Static, L"ρ值：    0.", 10, 251, 36, 8, kStyleNone},
    {1002, ControlKind::Edit, nullptr, 46, 249, 64, 12, kStyleAutoHScroll},
    {1006, ControlKind::PushButton, L"清空数据", 359, 249, 50, 14, kStyleNone},
    {1001, ControlKind::PushButton, L"计 算 (&R)", 421, 249, 50, 14, kStyleNone},
};
const DlgControl kDialog130[] = {
    {-1, ControlKind::GroupBox, L"母序列", 4, 3, 464, 120, kStyleNone},
    {-1, ControlKind::GroupBox, L"子序列", 4, 125, 464, 121, kStyleNone},
    {-1, ControlKind::Static, L"ρ值：    0.", 10, 251, 36, 8, kStyleNone},
    {1002, ControlKind::Edit, nullptr, 46, 249, 64, 12, kStyleAutoHScroll},
    {1007, ControlKind::PushButton, L"清空母序列", 134, 249, 50, 14, kStyleNone},
    {1006, ControlKind::PushButton, L"清空子序列", 191, 249, 50, 14, kStyleNone},
    {1008, ControlKind::PushButton, L"计算并显示详细步骤", 265, 249, 98, 14, kStyleNone},
    {1001, ControlKind::PushButton, L"计算并显示重点步骤 (&R)", 369, 249, 98, 14, kStyleNone},
};
const DlgControl kDialog131[] = {
    {1001, ControlKind::PushButton, L"计 算 (&R)", 421, 249, 50, 14, kStyleNone},
    {1002, ControlKind::Edit, nullptr, 123, 250, 64, 12, kStyleBorder | kStyleTabStop | kStyleAutoHScroll},
    {-1, ControlKind::Static, L"要往后预测多少个数据：", 29, 252, 89, 8, kStyleNone},
    {1006, ControlKind::PushButton, L"清空数据", 359, 249, 50, 14, kStyleNone},
};
const DlgControl kDialog132[] = {
    {1001, ControlKind::PushButton, L"计 算 (&R)", 421, 249, 50, 14, kStyleNone},
    {1006, ControlKind::PushButton, L"清空数据", 359, 249, 50, 14, kStyleNone},
    {-1, ControlKind::Static,
     L"注意：表格的第一行为GM(1,N)模型的系统行为特征序列，其余行为相关因素数据序列。相关因素序列的最后一个数据右边的单元格中必须输入一个系统发展系数，才能计算出系统行为特征序列的下一个数！！！(表格中的数据列数以第一行的系统特征序列的个数为准，相关因素序列多一列用于填写系统发展系数)",
     20, 218, 427, 27, kStyleNone},
};
const DlgControl kDialog133[] = {
    {1001, ControlKind::PushButton, L"计 算 (&R)", 421, 249, 50, 14, kStyleNone},
    {1002, ControlKind::Edit, nullptr, 116, 249, 64, 12, kStyleBorder | kStyleAutoHScroll},
    {-1, ControlKind::Static, L"要往后预测多少个数据：", 26, 251, 89, 8, kStyleNone},
    {1006, ControlKind::PushButton, L"清空数据", 362, 249, 50, 14, kStyleNone},
    {1007, ControlKind::PushButton, L"简易作图", 302, 249, 50, 14, kStyleNone},
    {-1, ControlKind::Static,
     L"提示：在模型计算之前最好作图以便分析，根据图形是否接近S形决定要不要进行计算，若图形根本不是S形，强行计算得到的结果可信度非常低！ 如果要保存本程序作出的图形，请使用PrintScreen键并自行粘贴到Word文档或图像处理软件中。 本程序所作的图形仅供参考和辅助用户，如果您需要更精细、漂亮的图形，请使用其它专业的工具进行绘制！",
     24, 216, 422, 25, kStyleNone},
};
const DlgControl kDialog134[] = {
    {1002, ControlKind::MultiEdit, nullptr, 0, 0, 471, 263,
     kStyleReadOnly | kStyleVScroll | kStyleHScroll | kStyleTabStop},
};
const DlgControl kDialog135[] = {
    {-1, ControlKind::Static, L"ρ值：    0.", 10, 251, 36, 8, kStyleNone},
    {1002, ControlKind::Edit, nullptr, 46, 249, 64, 12, kStyleAutoHScroll},
    {1006, ControlKind::PushButton, L"清空数据", 359, 249, 50, 14, kStyleNone},
    {1001, ControlKind::PushButton, L"计 算 (&R)", 421, 249, 50, 14, kStyleNone},
};
const DlgControl kDialog141[] = {
    {-1, ControlKind::Bitmap, L":/res/about.bmp", 11, 31, 0, 0, kStyleNone},
};
const DlgTemplate kTemplates[] = {
    {102, 410, 263, 9, kDialog102, static_cast<int>(std::size(kDialog102))},
    {129, 471, 263, 8, kDialog129, static_cast<int>(std::size(kDialog129))},
    {130, 471, 263, 8, kDialog130, static_cast<int>(std::size(kDialog130))},
    {131, 471, 263, 8, kDialog131, static_cast<int>(std::size(kDialog131))},
    {132, 471, 263, 8, kDialog132, static_cast<int>(std::size(kDialog132))},
    {133, 471, 263, 8, kDialog133, static_cast<int>(std::size(kDialog133))},
    {134, 471, 263, 8, kDialog134, static_cast<int>(std::size(kDialog134))},
    {135, 471, 263, 8, kDialog135, static_cast<int>(std::size(kDialog135))},
    {141, 470, 262, 8, kDialog141, static_cast<int>(std::size(kDialog141))},
};
}  // namespace

const DlgTemplate* FindDialogTemplate(int id) {
    for (const DlgTemplate& t : kTemplates)
        if (t.id == id) return &t;
    return nullptr;
}
