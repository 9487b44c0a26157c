// The English catalogue, the result tables' part: the captions, headers,
// cells and notes of the tables every export writes, the headings of the
// result document, and the messages of the table readers (the analysis
// table, the whitenization weight functions, a paste that overflows its grid).
// As in catalogue_en.cpp, each Chinese text stands exactly as the code writes it.
#include "catalogue.h"

namespace {

const CatalogueEntry kEntries[] = {
    // captions and documents
    {L"表 ", L"Table "},
    {L"表", L"Table "},
    {L"结果表格", L"Result tables"},
    {L"图表", L"Charts"},
    {L"计算报告", L"Calculation report"},
    // the error and checks tables of a forecasting model
    {L"误差检验", L"Error check"},
    {L"相对误差/%", L"Relative error (%)"},
    {L"注：残差 = 实际数据 − 模拟数据，相对误差 = |残差| / 实际数据 × 100%",
     L"Note: residual = actual − simulated; relative error = |residual| / actual × 100%"},
    {L"精度检验", L"Accuracy checks"},
    {L"检验指标", L"Criterion"},
    {L"数值", L"Value"},
    {L"精度等级", L"Accuracy grade"},
    {L"级比可容覆盖区间下限", L"Admissible class ratio interval, lower bound"},
    {L"级比可容覆盖区间上限", L"Admissible class ratio interval, upper bound"},
    {L"级比检验", L"Class ratio test"},
    {L"通过", L"Passed"},
    {L"未通过", L"Failed"},
    {L"平移变换常数 c", L"Shift constant c"},
    {L"平均相对误差 Δ̄/%", L"Mean relative error Δ̄ (%)"},
    {L"注：总精度等级取各指标中最差的等级，无法计算的指标不参与",
     L"Note: the overall accuracy grade is the worst grade of the criteria, leaving out those that cannot be computed"},
    // the ranking table of compare
    {L"模型比较：按留出检验平均相对误差排名", L"Model comparison: ranked by the hold-out mean relative error"},
    {L"模型比较：按滚动一步预测平均相对误差排名",
     L"Model comparison: ranked by the mean relative error of rolling one-step forecasts"},
    {L"拟合平均相对误差/%", L"Fit mean relative error (%)"},
    {L"滚动预测平均相对误差/%", L"Rolling one-step mean relative error (%)"},
    {L"检验平均相对误差/%", L"Hold-out mean relative error (%)"},
    {L"检验 MAE", L"Hold-out MAE"},
    {L"检验 RMSE", L"Hold-out RMSE"},
    {L"说明", L"Remark"},
    {L"注：留出最后 %d 个数据作检验，各模型都用第 %d 至第 %d 个数据拟合",
     L"Note: hold-out validation on the last %d value(s); every model is fitted to values %d to %d"},
    {L"，拟合前先作缓冲", L"; every fit is buffered first"},
    // the relational pages' tables
    {L"灰色关联度及其排序", L"Grey relational grades and their ranking"},
    {L"排序", L"Rank"},
    {L"比较序列", L"Comparison sequence"},
    {L"关联度 R", L"Grey relational grade R"},
    {L"注：分辨系数 ρ = ", L"Note: distinguishing coefficient ρ = "},
    {L"绝对、相对与综合关联度", L"Absolute, relative and synthetic degrees of grey incidence"},
    {L"绝对关联度 ε", L"Absolute degree ε"},
    {L"相对关联度 r", L"Relative degree r"},
    {L"综合关联度 θ", L"Synthetic degree θ"},
    {L"注：θ = ρε + (1 − ρ)r，ρ = ", L"Note: θ = ρε + (1 − ρ)r with the weight ρ = "},
    {L"；按综合关联度排序", L"; ranked by the synthetic degree"},
    {L"绝对关联矩阵", L"Absolute incidence matrix"},
    {L"相对关联矩阵", L"Relative incidence matrix"},
    {L"综合关联矩阵", L"Synthetic incidence matrix"},
    {L"母序列", L"Reference sequence"},
    {L"行和", L"Row sum"},
    {L"列和", L"Column sum"},
    {L"注：ρ = ", L"Note: weight ρ = "},
    {L"；行和排序 ", L"; row sums: "},
    {L"，列和排序 ", L"; column sums: "},
    // reading the analysis table and the whitenization weight functions
    {L"表格最多 %d 行、%d 列数据，请减少数据！",
     L"The table may hold at most %d rows and %d columns of data. Remove some data."},
    {L"表格第%d行,第%d列没有数据，请补全表格！", L"Row %d, column %d of the table is empty. Complete the table."},
    {L"表格第%d行,第%d列不是数字，请重新输入！", L"Row %d, column %d of the table is not a number. Please re-enter."},
    {L"灰类 %s、指标 %s%s", L"Grey class %s, indicator %s%s"},
    {L" 没有白化权函数的转折点，请补全(写成 x1,x2,x3,x4，不用的点写 -)！",
     L": no turning points of the whitenization weight function. Complete them (write x1,x2,x3,x4, with - for a point not used)."},
    {L" 的转折点 %s 不是 4 个(写成 x1,x2,x3,x4，不用的点写 -)，请重新输入！",
     L": the turning points %s are not four (write x1,x2,x3,x4, with - for a point not used). Please re-enter."},
    {L" 的第 %d 个转折点 %s 不是数字(不用的点写 -)，请重新输入！",
     L": turning point %d, %s, is not a number (write - for a point not used). Please re-enter."},
    {L"(空)", L"(empty)"},
    {L"白化权函数表中没有灰类，请至少输入一个灰类！",
     L"The table of whitenization weight functions has no grey class. Enter at least one grey class."},
    {L"灰类最多 %d 个，白化权函数表有 %d 个灰类，请减少灰类！",
     L"There may be at most %d grey classes, and the table of whitenization weight functions has %d. Remove some grey classes."},
    {L"灰类 %s 有 %d 个指标的白化权函数，表格有 %d 个指标，两者必须一致，请重新输入！",
     L"Grey class %s has whitenization weight functions for %d indicators, but the table has %d indicators; the two must agree. Please re-enter."},
    // a paste that leaves values outside its grid
    {L"粘贴的 %d 个数值中有 %d 个超出表格，未放入；计算只用表格中的数据。",
     L"Of the %d values pasted, %d lie outside the table and were left out; the calculation uses only the values in the table."},
};

}  // namespace

std::span<const CatalogueEntry> TablesCatalogue() { return kEntries; }
