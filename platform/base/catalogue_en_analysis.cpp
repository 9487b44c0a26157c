// The English catalogue, part of the whole-table analyses: the reports,
// messages and tables of grey relational analysis (gra) and grey clustering
// evaluation (cluster), the buffer command's report and the command line's
// own notices. As in catalogue_en.cpp, each Chinese text stands exactly as
// the code writes it.
#include "catalogue.h"

namespace {

const CatalogueEntry kEntries[] = {
    // the analyses' titles (registry, window entries, report title lines)
    {L"灰色关联分析", L"Grey Relational Analysis"},
    {L"灰色聚类评估", L"Grey Clustering Evaluation"},
    {L"关联分析…", L"Grey Relational Analysis…"},
    {L"灰色聚类评估…", L"Grey Clustering Evaluation…"},
    {L"灰色关联分析\r\n", L"Grey Relational Analysis\r\n"},
    {L"灰色聚类评估\r\n", L"Grey Clustering Evaluation\r\n"},
    // the gra report
    {L"\r\n……(共 %d 个序列，只列出前 %d 个)", L"\r\n… (%d sequences in all; only the first %d are listed)"},
    {L"\r\n……(表格共 %d 行，只列出前 %d 行)", L"\r\n… (the table has %d rows; only the first %d are listed)"},
    {L"\r\n****表格数据****\r\n(表格共 %d 行 %d 列，超过 %d 个数据：表格数据、无量纲化的序列、"
     L"差序列和灰关联系数未列出，加 --full-report 列出)\r\n",
     L"\r\n****Table data****\r\n(The table has %d rows and %d columns, more than %d values: the table data, the "
     L"normalised sequences, the differences and the grey relational coefficients are not listed; add "
     L"--full-report to list them)\r\n"},
    {L"\r\n比较的序列：表格的各行，共 %d 个序列，每个序列 %d 个指标",
     L"\r\nSequences compared: the rows of the table (sequences: %d, indicators per sequence: %d)"},
    {L"\r\n比较的序列：表格的各列，共 %d 个序列，每个序列 %d 个指标",
     L"\r\nSequences compared: the columns of the table (sequences: %d, indicators per sequence: %d)"},
    {L"\r\n1.使序列无量纲化——不做无量纲化", L"\r\n1. The sequences are used as they are (no normalisation)"},
    {L"\r\n1.使序列无量纲化——均值化", L"\r\n1. Make the sequences dimensionless by mean normalisation"},
    {L"\r\n1.使序列无量纲化——区间值化", L"\r\n1. Make the sequences dimensionless by interval normalisation"},
    {L"\r\n1.使序列无量纲化——总和化", L"\r\n1. Make the sequences dimensionless by sum normalisation"},
    {L"(各序列按自身的值)", L" (each sequence over its own values)"},
    {L"(各指标按各序列的值)", L" (each indicator over the values of all sequences)"},
    {L"\r\n成本型指标：", L"\r\nCost indicators: "},
    {L"\r\n\r\n2.确定参考序列——理想序列(各指标的最大值)",
     L"\r\n\r\n2. Choose the reference sequence: the ideal sequence (the largest value of each indicator)"},
    {L"\r\n\r\n2.确定参考序列——%s", L"\r\n\r\n2. Choose the reference sequence: %s"},
    {L"\r\n\r\n5.确定各指标的权重——等权", L"\r\n\r\n5. Weight the indicators: equal weights"},
    {L"\r\n\r\n5.确定各指标的权重——熵权法", L"\r\n\r\n5. Weight the indicators: the entropy weight method"},
    {L"\r\n\r\n5.确定各指标的权重——给定权重(归一化)",
     L"\r\n\r\n5. Weight the indicators: the given weights (divided by their sum)"},
    {L"\r\n\r\n6.求各序列的关联度\r\n", L"\r\n\r\n6. Compute the grey relational grade of each sequence\r\n"},
    {L"\r\n\r\n7.结果分析\r\n", L"\r\n\r\n7. Analysis of results\r\n"},
    {L"\r\n名次\t序列\t关联度", L"\r\nRank\tSequence\tGrey relational grade"},
    // the gra tables
    {L"灰色关联度排序", L"Ranking of grey relational grades"},
    {L"名次\t序列\t关联度", L"Rank\tSequence\tGrey relational grade"},
    {L"注：关联度为各指标关联系数按权重的加权和，名次相同者关联度相等",
     L"Note: a grade is the weighted sum of the coefficients over the indicators; sequences of equal rank have equal "
     L"grades"},
    {L"指标权重", L"Indicator weights"},
    {L"指标权重（熵权法）", L"Indicator weights (entropy weight method)"},
    {L"指标\t权重 w", L"Indicator\tWeight w"},
    {L"指标\t熵值 e\t权重 w", L"Indicator\tEntropy e\tWeight w"},
    {L"灰色关联系数 ξ", L"Grey relational coefficients ξ"},
    {L"序列", L"Sequence"},
    // the gra messages
    {L"初值", L"initial value"},
    {L"均值", L"mean"},
    {L"极差", L"range"},
    {L"总和", L"sum"},
    {L"初值化", L"initial-value normalisation"},
    {L"均值化", L"mean normalisation"},
    {L"区间值化", L"interval normalisation"},
    {L"总和化", L"sum normalisation"},
    {L"序列 %s 的%s为 0，无法进行%s(除数为0)，请重新输入！",
     L"Sequence %s: its %s is 0, so %s is impossible (division by zero). Please re-enter."},
    {L"指标 %s 的%s为 0，无法进行%s(除数为0)，请重新输入！",
     L"Indicator %s: its %s is 0, so %s is impossible (division by zero). Please re-enter."},
    {L"分辨系数ρ必须大于0且不大于1，请重新输入！",
     L"The distinguishing coefficient ρ must be greater than 0 and not greater than 1. Please re-enter."},
    {L"关联分析至少需要 两个 序列，请输入足够多的数据！",
     L"Grey relational analysis needs at least two sequences. Enter more data."},
    {L"参考序列的序号超出范围，请重新选择！",
     L"The number of the reference sequence is out of range. Please choose again."},
    {L"成本型指标的序号超出范围，请重新选择！",
     L"The number of a cost indicator is out of range. Please choose again."},
    {L"成本型指标需要按指标进行区间值化，请重新选择无量纲化方式！",
     L"Cost indicators need interval normalisation along the indicators. Please choose another normalisation."},
    {L"表格中的数值过大，计算结果超出数值范围，请重新输入！",
     L"The values in the table are too large: the results are beyond the range of numbers. Please re-enter."},
    {L"分辨系数ρ过小，ρΔmax 小于可计算的最小正数，请重新输入！",
     L"The distinguishing coefficient ρ is too small: ρΔmax is below the smallest positive number that can be "
     L"computed. Please re-enter."},
    {L"权重的个数(%d)与指标的个数(%d)不一致，请重新输入！",
     L"The number of weights (%d) differs from the number of indicators (%d). Please re-enter."},
    {L"权重必须是有限的数，请重新输入！", L"The weights must be finite numbers. Please re-enter."},
    {L"权重不能为负数，请重新输入！", L"A weight cannot be negative. Please re-enter."},
    {L"权重之和不能为 0，请重新输入！", L"The weights cannot sum to 0. Please re-enter."},
    {L"熵权法至少需要两个比较序列，请输入足够多的数据！",
     L"The entropy weight method needs at least two comparison sequences. Enter more data."},
    {L"指标 %s 有负值，无法计算熵权，请改选无量纲化方式！",
     L"Indicator %s has negative values, so its entropy weight cannot be computed. Please choose another "
     L"normalisation."},
    {L"指标 %s 的各值之和为 0，无法计算熵权，请重新输入！",
     L"The values of indicator %s sum to 0, so its entropy weight cannot be computed. Please re-enter."},
    {L"各指标的熵值都为 1(比较序列在每个指标上都相同)，无法计算熵权！",
     L"Every indicator has entropy 1 (the comparison sequences agree in every indicator), so no entropy weights can "
     L"be computed."},
    // the cluster report
    {L"\r\n灰类：\t", L"\r\nGrey classes:\t"},
    {L"、", L", "},
    {L"\r\n聚类对象：表格的各行，共 %d 个对象，每个对象 %d 个指标，%d 个灰类",
     L"\r\nObjects clustered: the rows of the table (objects: %d, indicators per object: %d, grey classes: %d)"},
    {L"\r\n\r\n1.确定各灰类、各指标的白化权函数f(j,k)及临界值λ(j,k)",
     L"\r\n\r\n1. Determine the whitenization weight functions f(j,k) and their critical values λ(j,k) for each "
     L"grey class and indicator"},
    {L"\r\n灰类 %s：", L"\r\nGrey class %s:"},
    {L"\r\n\r\n2.确定聚类权——定权聚类(各灰类用同一组权重)",
     L"\r\n\r\n2. Determine the clustering weights: fixed-weight clustering (one set of weights for every grey class)"},
    {L"\r\n给定的权重之和不为 1，已按其和归一化：η(j)=w(j)/Σw(j)",
     L"\r\nThe given weights do not sum to 1 and are divided by their sum: η(j)=w(j)/Σw(j)"},
    {L"\r\n\r\n2.确定聚类权——变权聚类：η(j,k)=λ(j,k)/Σλ(j,k)",
     L"\r\n\r\n2. Determine the clustering weights: variable-weight clustering, η(j,k)=λ(j,k)/Σλ(j,k)"},
    {L"\r\n\r\n3.求各对象的白化权函数值f(j,k)(x(i,j))",
     L"\r\n\r\n3. Compute the values f(j,k)(x(i,j)) of the whitenization weight functions for each object"},
    {L"\r\n……(共 %lld 个白化权函数值，多于 %lld 个，此处略去；需要时请输出完整报告)",
     L"\r\n… (%lld function values, more than %lld, are left out here; ask for the full report to see them)"},
    {L"\r\n对象 %s：", L"\r\nObject %s:"},
    {L"\r\n\r\n4.求聚类系数σ(i,k)=Σf(j,k)(x(i,j))·η(j,k)",
     L"\r\n\r\n4. Compute the clustering coefficients σ(i,k)=Σf(j,k)(x(i,j))·η(j,k)"},
    {L"\r\n\r\n5.求归一化聚类系数δ(i,k)=σ(i,k)/Σσ(i,k)",
     L"\r\n\r\n5. Compute the normalised clustering coefficients δ(i,k)=σ(i,k)/Σσ(i,k)"},
    {L"\r\nδ(%s)：各灰类的聚类系数都为 0，无法归一化",
     L"\r\nδ(%s): the clustering coefficients of every grey class are 0 and cannot be normalised"},
    {L"\r\n\r\n6.聚类结果(对象属于聚类系数σ最大的灰类)\r\n",
     L"\r\n\r\n6. Clustering result (each object belongs to the grey class of its largest clustering coefficient σ)\r\n"},
    {L"由以上计算结果可知：(内部计算精度达16位小数,但只四舍五入显示6位)",
     L"From the results above (computed to 16 decimal places, shown rounded to 6):"},
    {L"\r\n对象\t灰类\t最大聚类系数", L"\r\nObject\tGrey class\tLargest clustering coefficient"},
    {L"\r\n%s\t无\t各灰类的聚类系数都为 0，不属于任何灰类",
     L"\r\n%s\tnone\tthe clustering coefficients of every grey class are 0: the object belongs to no grey class"},
    {L"\t(并列，计入第一个)", L"\t(tied; counted in the first)"},
    {L"\r\n\r\n7.各灰类的对象数", L"\r\n\r\n7. Number of objects in each grey class"},
    {L"\r\n%s：\t%d 个", L"\r\n%s:\t%d"},
    {L"\r\n不属于任何灰类：\t%d 个", L"\r\nIn no grey class:\t%d"},
    {L"\r\n(其中 %d 个对象有并列的灰类，计入编号最小的灰类)",
     L"\r\n(Objects with tied grey classes: %d; each is counted in the lowest-numbered of its classes)"},
    {L"典型白化权函数", L"typical whitenization weight function"},
    {L"下限测度白化权函数", L"lower-measure whitenization weight function"},
    {L"适中测度白化权函数", L"moderate-measure whitenization weight function"},
    {L"上限测度白化权函数", L"upper-measure whitenization weight function"},
    // the cluster table
    {L"灰色聚类系数与聚类结果", L"Grey clustering coefficients and result"},
    {L"对象", L"Object"},
    {L"灰类", L"Grey class"},
    {L"无", L"none"},
    {L"注：σ 为聚类系数，δ 为归一化聚类系数；对象属于 σ 最大的灰类",
     L"Note: σ is the clustering coefficient, δ the normalised one; an object belongs to the grey class of its "
     L"largest σ"},
    // the cluster messages
    {L"表格中没有数据，请输入各对象的指标值！", L"The table holds no data. Enter the indicator values of each object."},
    {L"灰类 %s、指标 %s", L"Grey class %s, indicator %s"},
    {L" 的转折点 %s 不是一种白化权函数(典型 x1,x2,x3,x4、下限测度 -,-,x3,x4、"
     L"适中测度 x1,x2,-,x4、上限测度 x1,x2,-,-)，请重新输入！",
     L": the turning points %s form no whitenization weight function (typical x1,x2,x3,x4, lower measure "
     L"-,-,x3,x4, moderate measure x1,x2,-,x4, upper measure x1,x2,-,-). Please re-enter."},
    {L" 的转折点 %s 有负数，白化权函数定义在 [0,∞) 上，请重新输入！",
     L": the turning points %s include a negative number, but a whitenization weight function is defined on "
     L"[0,∞). Please re-enter."},
    {L" 的转折点 %s 不是递增的(%s须满足 %s)，请重新输入！",
     L": the turning points %s are not increasing (a %s needs %s). Please re-enter."},
    {L"白化权函数表有 %d 个指标，表格有 %d 个指标，两者必须一致，请重新输入！",
     L"The function table has %d indicators and the table %d: the two must agree. Please re-enter."},
    {L"表格第%d行,第%d列是负数，灰色聚类的指标值不能为负数，请重新输入！",
     L"Row %d, column %d of the table is negative: grey clustering takes no negative indicator values. Please "
     L"re-enter."},
    {L"灰类 %s 的各临界值之和为 %s，无法确定变权聚类的权重，请改用定权聚类或重新输入！",
     L"The critical values of grey class %s sum to %s, so the weights of variable-weight clustering cannot be found. "
     L"Use fixed-weight clustering or re-enter."},
    // the buffer command's report
    {L"缓冲算子\r\n原始数据如下：\r\n", L"Buffer Operator\r\nThe original data are:\r\n"},
    {L"\r\n%s，作用1次\r\n%s\r\n", L"\r\nThe %s, applied once\r\n%s\r\n"},
    {L"\r\n%s，作用2次\r\n%s\r\n", L"\r\nThe %s, applied twice\r\n%s\r\n"},
    {L"\r\n第1次作用（x为原始数据）：\r\n", L"\r\nFirst application (x is the original data):\r\n"},
    {L"\r\n第2次作用（x为XD）：\r\n", L"\r\nSecond application (x is XD):\r\n"},
    // the command line's notice after a page run
    {L"提示", L"Note"},
    {L"加 --series 则拟合全部 %d 个数值。", L" Add --series to fit all %d values."},
};

}  // namespace

std::span<const CatalogueEntry> AnalysisCatalogue() { return kEntries; }
