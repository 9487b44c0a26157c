// Message texts and report pieces of the GM(1,N) page.
#pragma once

#include "model_messages.h"

namespace gm1n {

// Messages.
inline constexpr TrText kTooLarge = kMatrixTooLarge;  // a cell above 999999 (row, column)
inline constexpr TrText kTooManyElements =
    L"表格中第一行的系统特征序列最多只能有14个元素，请适当删减再计算！";  // more than 14 values in the first row
inline constexpr TrText kTooFewColumns =
    L"GM(1,N)模型计算至少需要 四列 数据，请输入足够多列的数据！（原因如下）\r\n\r\n1.若列数在两列以下则无法对原始数据作均值生成计算\r\n2.若不足四列，则计算逆矩阵时矩阵最多只有一个元素，无法求伴随矩阵";  // fewer than four values in the first row
inline constexpr TrText kTooFewRows =
    L"表格中第一行为系统特征序列,GM(1,N)模型至少还要再加一行相关因素序列，请输入足够多行的数据再计算！";  // no related-factor row
inline constexpr TrText kExtraColumn =
    L"表中数据的列数以第一行系统特征序列的最后一个数据为准，其它相关因素序列连\r\n同其系统发展系数，每一行最后一个数据只能比第一行多一列！\r\n\r\n请用户删减多余的相关因素序列的元素或增加系统特征序列的元素再计算！";  // a related row reaching beyond column n+1
inline constexpr TrText kFirstRowGap = L"第一行系统特征序列中有空缺，请补全再计算！";  // a hole in the first row
inline constexpr TrText kCoefficientGap =
    L"相关因素序列对应的系统发展系数中有空缺，请补全再计算！";                      // a missing development coefficient
inline constexpr TrText kRelatedGap = L"相关因素序列中有空缺数据，请补全再计算！";  // a hole in a related-factor row
inline constexpr TrText kZeroElement =
    L"第一行系统行为特征不能有 0 元素，否则计算相对误差时除数为0,请更改数据再计算！";  // a zero among elements 2 ... n of the first row

// Report headings and formats.
inline constexpr TrText kEchoBehaviour = L"\r\n系统特征序列X1(0)：\r\n";
inline constexpr TrText kEchoRelated = L"\r\n相关因素序列：\r\n";
inline constexpr TrText kEchoCoefficients = L"系统发展系数：\r\n";
inline constexpr TrText kProcessHeading = L"\r\n计算过程\r\n\r\n";
inline constexpr TrText kStep1 = L"第一步：对所有序列作1-AGO（一次累加生成）：\r\n";
inline constexpr TrText kStep2 = L"\r\n第二步：对系统特征序列X1(1)作紧邻均值生成：\r\n";
inline constexpr TrText kCoefficientsHeading = L"\r\n计算待定系数：\r\n";
inline constexpr TrText kBSymbolsHeading = L"B矩阵为：\r\n";
inline constexpr TrText kBNumbersHeading = L"即 B=\r\n";
inline constexpr TrText kParamsOpen = L"\r\n\r\n因为：\t[  a,";
inline constexpr TrText kTimes = L"乘以(*)\r\n";
inline constexpr TrText kResult = L"结果为：\r\n";
inline constexpr TrText kInverseHeading = L"\r\n(B(T) B)(-1)   即(B(T) B)的逆矩阵为：\r\n";
inline constexpr TrText kNamely = L"\r\n即：\r\n";
inline constexpr TrText kStep4 = L"\r\n第四步：确定模型\r\n";
inline constexpr TrText kEquationHeading = L"灰微分方程为：\r\n";
inline constexpr TrText kEquationSymbols = L"dx1(1)/dt + ax1(1) = Σ(  bixi(1)  ) (i=2,…,N)   即：\r\n";
inline constexpr TrText kResponseHeading = L"\r\n\r\n时间响应式(灰微分方程的解)为：\r\n";
inline constexpr const wchar_t* kResponseFormula =
    L"X^1(1)(k+1) = [x1(0)(1)-1/a Σ(  bixi(1)(k+1)  )] e(-ak) + 1/a Σ(  bixi(1)(k+1)  ) (i=2,…,N)\r\n";
inline constexpr TrText kResponseNote =
    L"相关因素序列越多，本公式展开就越长，在此不必要将具体的数据代入公式展开，直接进行下面的计算会更方便！\r\n";
inline constexpr TrText kStep5 =
    L"\r\n第五步：根据上面的求解公式，代入数据计算X1(1)的模拟值X^1(1)和其还原值X^1(0)，得：\r\n";
inline constexpr TrText kSimulatedLine = L"k = %d 时，X^1(1)(%d) = ";
inline constexpr TrText kSimulatedFirst = L"%lf ； \t（1/a Σ(  bixi(1)(k+1)  ) 正负抵消）\r\n";
inline constexpr TrText kSimulatedNext = L"%lf ； \t（1/a Σ(  bixi(1)(k+1)  ) = %lf）\r\n";
inline constexpr TrText kIagoHeading = L"\r\n求X1^(1)的1-IAGO (一次累减生成)：\r\n";
inline constexpr TrText kStep6 = L"\r\n\r\n第六步：检验误差：\r\n";
inline constexpr TrText kStep7 = L"\r\n\r\n第七步：预测\r\n";
inline constexpr TrText kForecastIntro =
    L"根据前面的时间响应式(灰微分方程的解)，代入各个相关因素序列的系统发展系数，计算如下：\r\n";
inline constexpr TrText kForecastFactor = L"当 k = %d ，系统发展系数 X%d(0)(%d) = %lf  时，X%d(1)(%d) = %lf\r\n";
inline constexpr TrText kForecastResult =
    L"\r\n将算出的值代入时间响应式中，得到：\r\nX^1(%d) = %lf - (%lf) = %lf  \r\n";

}  // namespace gm1n
