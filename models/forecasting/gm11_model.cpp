// GUI-free logic of the GM(1,1) page: accumulation, adjacent means, the least
// squares fit of a and b, the time-response function, the simulated and
// restored values with their error table, and the forecasts.
#include "gm11_model.h"

#include <cmath>

#include "forecast_report.h"
#include "grey_core.h"
#include "model_messages.h"
#include "table_reading.h"

namespace {

// Appends values[0 ... count-1] as "%lf ,  " each, the last one "%lf  ".
void AppendValueList(CString& report, const double* values, int count) {
    for (int i = 0; i < count; ++i) report.AppendFormat(i + 1 < count ? L"%lf ,  " : L"%lf  ", values[i]);
}

// FitGm11 when nothing is written (n = 2 ... 15): the same operations in the
// same order, the same messages at the same steps, and every number the
// report would print checked for inf and nan.
bool FitGm11Numbers(const double* x0, int n, IParamEdit& countEdit, IMessageBox& box, ForecastResult& result,
                    int& forecastCount) {
    FiniteNote note;
    result.Clear();
    // 1-AGO, then the adjacent means z(1)(2 ... n) as the rows (-z, 1).
    double X[kSequenceLength];
    X[0] = x0[0];
    for (int i = 1; i < n; ++i) X[i] = X[i - 1] + x0[i];
    note.Note(X, n);
    double minusZ[kSequenceLength - 1], ones[kSequenceLength - 1];
    for (int k = 0; k <= n - 2; ++k) {
        const double z = (X[k + 1] + X[k]) * 0.5;
        note.Note(z);
        minusZ[k] = -z;
        ones[k] = 1;
    }
    CString text;
    double ab[2] = {0.0, 0.0};
    if (!LeastSquaresABNumbers(text, n - 1, minusZ, ones, x0 + 1, ab, note)) {
        ShowError(box, text);
        return false;
    }
    const double a = ab[0];
    const double b = ab[1];
    if (!AcceptCoefficients(box, a, b, true)) return false;
    result.a = a;
    result.b.assign(1, b);
    const double u = b / a;
    const double c = x0[0] - u;
    // The equation lines print a, b, c and u (each sign or its magnitude alike).
    note.Note(a);
    note.Note(b);
    note.Note(c);
    note.Note(u);

    double S[kSequenceLength + kMaxPageForecasts] = {};
    for (int k = 0; k < n; ++k) {
        const double e = -(k * a);
        note.Note(e);
        S[k] = std::exp(e) * c + u;
    }
    const double P = S[n - 1];
    note.Note(S, n);
    for (int i = n - 1; i >= 1; --i) S[i] = S[i] - S[i - 1];
    note.Note(S, n);
    result.actual.assign(x0, x0 + n);
    result.fitted.assign(S, S + n);
    for (int k = 1; k < n; ++k) {
        const double residual = x0[k] - S[k];
        note.Note(x0[k]);
        note.Note(residual);
        note.Note(std::fabs(residual) / x0[k] * 100);
    }

    const int m = ::ReadForecastCount(countEdit, box);
    forecastCount = m;
    if (m == 0) return false;
    for (int i = n; i < n + m; ++i) S[i] = std::exp(-(i * a)) * c + u;
    note.Note(S + n, m);
    for (int i = n + m - 1; i > n; --i) S[i] = S[i] - S[i - 1];
    S[n] = S[n] - P;
    note.Note(S + n, m);
    result.forecast.assign(S + n, S + n + m);
    return true;
}

}  // namespace

Gm11Model::Gm11Model() : SequencePageLogic(kGm11SequenceTexts, L"原始数据如下：\r\n", 1, Plot::None) {}

bool FitGm11(const double* x0, int n, IParamEdit& countEdit, IMessageBox& box, CString& report, ForecastResult& result,
             int& forecastCount) {
    if (report.Discards() && n >= 2 && n <= kSequenceLength)
        return FitGm11Numbers(x0, n, countEdit, box, result, forecastCount);
    double X[kSequenceLength] = {};
    for (int i = 0; i < n; ++i) X[i] = x0[i];
    CString text;
    text.SetDiscard(report.Discards());
    result.Clear();

    // 1-AGO of the sequence.
    report += Tr(L"计算过程\r\n第一步：对X(0)作1-AGO (即：一次累加生成)\r\n");
    if (!GenerateAgo(text, n, X)) return false;
    report += L"X(1) =\t";
    report += text;
    report += L"\r\n\r\n";

    // Adjacent means z(1)(2 ... n) into X[0 ... n-2].
    report += Tr(L"第二步：对X(1)作紧邻均值生成\r\n");
    if (!GenerateMean(text, n, X)) return false;
    report += L"Z(1) =\t";
    report += text;
    report += L"\r\n\r\n";

    // Least squares with B rows (-z, 1) and Y = x(0)(2 ... n).
    Matrix15 B = {};
    double Y[kSequenceLength] = {};
    for (int i = 0; i < n - 1; ++i) {
        B[i][0] = -X[i];
        B[i][1] = 1;
        Y[i] = x0[i + 1];
    }
    report += Tr(L"第三步：计算系数a,b\r\n");
    double ab[2] = {0.0, 0.0};
    if (!LeastSquaresAB(text, n - 1, B, Y, ab)) {
        ShowError(box, text);
        return false;
    }
    const double a = ab[0];
    const double b = ab[1];
    if (!AcceptCoefficients(box, a, b, true)) return false;
    report += text;
    report += L"\r\n";
    result.a = a;
    result.b.assign(1, b);

    // The whitening equation and the time-response function.
    report += Tr(L"\r\n第四步：确定模型\r\n");
    report += Tr(L"灰微分方程的白化方程是：\r\n");
    if (a < 0) report.AppendFormat(L"dx(1)/dt  -  %lf x(1) = %lf\r\n", std::fabs(a), b);
    else report.AppendFormat(L"dx(1)/dt  +  %lf x(1) = %lf\r\n", a, b);
    report += L"\r\n";

    report += Tr(L"时间响应式最终整理得：\r\n");
    const double u = b / a;
    const double c = x0[0] - u;
    if (u < 0) report.AppendFormat(L"X^(1)(k+1) = %lf e (%lfk)  - %lf", c, -a, std::fabs(u));
    else report.AppendFormat(L"X^(1)(k+1) = %lf e (%lfk)  + %lf", c, -a, u);
    report += L"\r\n\r\n";

    // Simulated values x^(1)(1 ... n); S keeps room for 15 forecasts after them.
    double S[kSequenceLength + kMaxPageForecasts] = {};
    report += Tr(L"\r\n第五步：求X(1)的模拟值X^(1)和其还原值X^(0)\r\n");
    for (int k = 0; k < n; ++k) {
        const double e = -(k * a);
        report.AppendFormat(Tr(L"当k=%d时，x^(1)(%d) = %lf e (%lf)"), k, k + 1, c, e);
        if (u < 0) report.AppendFormat(L" - %lf", std::fabs(u));
        else report.AppendFormat(L" + %lf", u);
        S[k] = std::exp(e) * c + u;
        report.AppendFormat(L" = %lf", S[k]);
        report += L"\r\n";
    }
    const double P = S[n - 1];

    report += Tr(L"\r\n因此：\r\nX^(1) = (");
    AppendValueList(report, S, n);
    report += L")\r\n";
    report += L"X^(0) = (";
    GenerateIago(text, n, S);
    AppendValueList(report, S, n);
    report += L")\r\n";
    result.actual.assign(x0, x0 + n);
    result.fitted.assign(S, S + n);

    // The error table from the second value on.
    report += Tr(L"\r\n\r\n第六步：检验误差\r\n");
    AppendErrorTable(report, x0, S, n);

    // The forecasts, read only now that the model is reported.
    report += Tr(L"\r\n\r\n第七步：预测\r\n");
    const int m = ::ReadForecastCount(countEdit, box);
    forecastCount = m;
    if (m == 0) return false;

    double F[kMaxPageForecasts] = {};
    for (int i = n; i < n + m; ++i) {
        S[i] = std::exp(-(i * a)) * c + u;
        F[i - n] = S[i];
    }
    for (int i = n + m - 1; i > n; --i) S[i] = S[i] - S[i - 1];
    S[n] = S[n] - P;
    result.forecast.assign(S + n, S + n + m);
    for (int j = 0; j < m; ++j) {
        const double previous = j == 0 ? P : F[j - 1];
        report.AppendFormat(Tr(L"k=%d时，x^(0)(%d) = %lf - (%lf) = %lf  \r\n"), n + j + 1, n + j + 1, F[j], previous,
                            S[n + j]);
    }
    return true;
}

bool Gm11Model::FitAndReport(PageIo& io) {
    return FitGm11(m_values, m_n, *io.edit, *io.box, m_report, m_result, m_forecastCount);
}
