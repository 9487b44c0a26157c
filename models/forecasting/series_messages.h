// Messages of the single-series models (Chinese, as the pages word theirs)
// and the limits they name.
#pragma once

inline constexpr int kMaxSeriesLength = 10000;
inline constexpr int kMaxForecastCount = 1000;

inline constexpr const wchar_t* kTooFewValues = L"序列中至少要有4个数据，才能建立模型！";
inline constexpr const wchar_t* kTooManyValues = L"序列中的数据不能多于10000个！";
inline constexpr const wchar_t* kValueNotPositive = L"序列的第%d个数据不是正数，请输入大于0的有限数值！";
inline constexpr const wchar_t* kBadHoldout = L"留出检验的数据个数K必须在1到n-4之间（n为数据个数）！";
inline constexpr const wchar_t* kBadCount = L"预测个数必须在0到1000之间！";
inline constexpr const wchar_t* kBadWindow = L"新陈代谢的窗口长度W必须在4到拟合样本的数据个数之间！";
inline constexpr const wchar_t* kSingularFit =
    L"最小二乘估计中的矩阵 B(T)B 是奇异矩阵，无法求出模型参数，请检查表中的数据！";
inline constexpr const wchar_t* kNotFiniteFit =
    L"计算结果中出现了无穷大或非数值，说明表中数据的差异过大，超出了计算范围，无法给出可靠的结果，请检查表中的数据！";
inline constexpr const wchar_t* kBadBackground = L"背景值权重α必须是0到1之间的数值（或search）！";
inline constexpr const wchar_t* kNoBackgroundFits =
    L"在0到1之间没有一个背景值权重α能给出有限的拟合结果，无法建立模型！";
// Formatted with the shape's caption, option and caption.
inline constexpr const wchar_t* kTwoSearches =
    L"背景值权重α的搜索不能与%s的搜索同时进行（二维搜索的工作量没有界限）！请用%s固定%s，或给出固定的α。";
inline constexpr const wchar_t* kOutOfRange = L"数据的数量级超出可计算的范围，无法建立模型，请检查表中的数据！";
inline constexpr const wchar_t* kEmptyCell = L"表格第%d行,第%d列没有数据，序列中间不能有空格！";
inline constexpr const wchar_t* kBadCell = L"表格第%d行,第%d列的数据“%s”不是正数，请输入大于0的有限数值！";
inline constexpr const wchar_t* kBadField = L"第%d个数据“%s”不是正数，请输入大于0的有限数值！";

inline constexpr const wchar_t* kBufferTimes = L"缓冲算子只能作用1次或2次！";
inline constexpr const wchar_t* kBufferWeightsWithout = L"给出了缓冲算子的权重，却没有选择缓冲算子！";
inline constexpr const wchar_t* kBufferNotWeighted = L"%s不带权重，不能给出权重！";
inline constexpr const wchar_t* kBufferNeedsWeights = L"%s需要权重：每个数据一个，共%d个！";
inline constexpr const wchar_t* kBufferBadWeight = L"缓冲算子的权重必须是大于0的有限数值！";
inline constexpr const wchar_t* kBufferWeightCount = L"缓冲算子给出了%d个权重，它作用的数据有%d个：每个数据一个权重！";
inline constexpr const wchar_t* kBadRolling = L"滚动检验的窗口长度W必须在4到n-1之间（n为数据个数）！";
inline constexpr const wchar_t* kRollingTooMuch =
    L"滚动检验的计算量过大（约%.0lf次拟合，每次%d个数据），请减小窗口长度W或固定形状参数！";
