// The English catalogue of the analysis windows' own messages: the 关联分析
// and 灰色聚类评估 windows' jobs, which read the typed choices before the
// analysis runs (their reports are the analyses' own texts).
#include "catalogue.h"

namespace {

const CatalogueEntry kEntries[] = {
    // the 关联分析 window: the cost indicators and the reference sequence named in its boxes
    {L"成本型指标“%s”是多个名称相同的项，请用 #序号 指定！",
     L"Several indicators are named “%s”: give the one you mean by its number, as #number."},
    {L"成本型指标“%s”既是序号又是另一项的名称，请写 #%s 表示第 %s 项，或改用其他名称！",
     L"The cost indicator “%s” is both a number and the name of another indicator: write #%s for indicator %s, or "
     L"rename it."},
    {L"成本型指标“%s”不在表格中，请重新输入！", L"The cost indicator “%s” is not in the table. Please re-enter."},
    {L"参考序列“%s”是多个名称相同的项，请用 #序号 指定！",
     L"Several sequences are named “%s”: give the one you mean by its number, as #number."},
    {L"参考序列“%s”既是序号又是另一项的名称，请写 #%s 表示第 %s 项，或改用其他名称！",
     L"The reference sequence “%s” is both a number and the name of another sequence: write #%s for sequence %s, or "
     L"rename it."},
    {L"参考序列“%s”不在表格中，请重新输入！", L"The reference sequence “%s” is not in the table. Please re-enter."},
    // the weights typed in either window
    {L"权重“%s”不是有限的数，请重新输入！", L"The weight “%s” is not a finite number. Please re-enter."},
    {L"权重“%s”超出数值范围，请重新输入！", L"The weight “%s” is out of range. Please re-enter."},
    {L"权重“%s”过小(读作0)，请重新输入！", L"The weight “%s” is too small (it reads as 0). Please re-enter."},
    {L"权重“%s”不是数字，请重新输入！", L"The weight “%s” is not a number. Please re-enter."},
    // the 灰色聚类评估 window
    {L"定权聚类需要各指标的权重，请输入以逗号分隔的权重！",
     L"Fixed-weight clustering needs a weight for each indicator: enter the weights separated by commas."},
};

}  // namespace

std::span<const CatalogueEntry> EvaluationCatalogue() { return kEntries; }
