// GUI-free logic of the grey Verhulst page: the typed series is X(1); X(0) is
// its 1-IAGO, Z(1) its adjacent means; a and b come from least squares with
// B rows (-z, z^2); then the time response, simulated values, error table
// and forecasts.
#include "verhulst_model.h"

#include <cmath>

#include "forecast_report.h"
#include "grey_core.h"
#include "model_messages.h"
#include "table_reading.h"

namespace {

const TrText kZeroDenominator = L"计算模拟值时分母为0,计算终止！请在表中输入合理的数据";

// One labelled sequence: "NAME\t= [  \t" labels "\t]  \r\n\t= (  \t" values "\t)  \r\n".
void AppendSequence(CString& report, const wchar_t* name, const wchar_t* label, const wchar_t* lastLabel,
                    const double* values, int count) {
    report += name;
    report += L"\t= [  \t";
    for (int k = 1; k <= count; ++k) report.AppendFormat(k < count ? label : lastLabel, k);
    report += L"\t]  \r\n\t= (  \t";
    for (int k = 0; k < count; ++k) report.AppendFormat(k + 1 < count ? L"%lf ,\t" : L"%lf  ", values[k]);
    report += L"\t)  \r\n";
}

// FitVerhulst when nothing is written (n = 2 ... 15): the same operations in
// the same order, the same messages at the same steps, and every number the
// report would print checked for inf and nan.
bool FitVerhulstNumbers(const double* x1, int n, IParamEdit& countEdit, IMessageBox& box, CString& report,
                        ForecastResult& result, int& forecastCount) {
    // A discarding report still takes assignments: the same first line stays in it.
    report = Tr(L"\r\n第一步：作图（已作）\r\n");
    FiniteNote note;
    note.Note(x1, n);
    // X(0), the 1-IAGO, and Z(1), the adjacent means, as the rows (-z, z^2).
    double x0[kSequenceLength];
    x0[0] = x1[0];
    for (int k = 1; k < n; ++k) x0[k] = x1[k] - x1[k - 1];
    note.Note(x0, n);
    double minusZ[kSequenceLength - 1], square[kSequenceLength - 1];
    for (int j = 0; j < n - 1; ++j) {
        const double z = 0.5 * (x1[j] + x1[j + 1]);
        note.Note(z);
        minusZ[j] = -z;
        square[j] = z * z;
    }
    result.Clear();
    CString text;
    double ab[2] = {0.0, 0.0};
    if (!LeastSquaresABNumbers(text, n - 1, minusZ, square, x0 + 1, ab, note)) {
        ShowError(box, text);
        return false;
    }
    const double a = ab[0];
    const double b = ab[1];
    if (!AcceptCoefficients(box, a, b, false)) return false;
    result.a = a;
    result.b.assign(1, b);
    const double u = x1[0];
    const double A = a - b * u;
    const double au = a * u;
    const double bu = b * u;
    // The equation lines print a, b, au, bu and A (each sign or its magnitude alike).
    note.Note(A);
    note.Note(au);
    note.Note(bu);

    auto simulate = [&](int k, double& value) {
        const double D = bu + A * std::exp(a * k);
        if (BelowTolerance(D)) {
            ShowError(box, kZeroDenominator);
            return false;
        }
        value = au / D;
        note.Note(D);
        note.Note(value);
        return true;
    };
    double simulated[kSequenceLength];
    for (int k = 0; k < n; ++k)
        if (!simulate(k, simulated[k])) return false;
    for (int k = 1; k < n; ++k) {
        const double residual = x1[k] - simulated[k];
        note.Note(residual);
        note.Note(std::fabs(residual) / x1[k] * 100);
    }
    result.actual.assign(x1, x1 + n);
    result.fitted.assign(simulated, simulated + n);

    const int m = ::ReadForecastCount(countEdit, box);
    if (m == 0) return false;
    forecastCount = m;
    for (int k = n; k < n + m; ++k) {
        double forecast = 0.0;
        if (!simulate(k, forecast)) return false;
        result.forecast.push_back(forecast);
    }
    return true;
}

}  // namespace

VerhulstModel::VerhulstModel() : SequencePageLogic(kVerhulstSequenceTexts, L"", 0, Plot::Drawn) {}

PageOutcome VerhulstModel::OnCommand(int buttonId, PageIo& io) {
    return buttonId == IDC_PLOT ? OnPlot(io) : SequencePageLogic::OnCommand(buttonId, io);
}

bool FitVerhulst(const double* x1, int n, IParamEdit& countEdit, IMessageBox& box, CString& report,
                 ForecastResult& result, int& forecastCount) {
    if (report.Discards() && n >= 2 && n <= kSequenceLength)
        return FitVerhulstNumbers(x1, n, countEdit, box, report, result, forecastCount);
    report = Tr(L"\r\n第一步：作图（已作）\r\n");
    report += Tr(L"\r\n第二步：对原始数据进行处理\r\n");
    AppendSequence(report, L"X(1)", L"x(1)(%d) ,\t", L"x(1)(%d)  ", x1, n);

    // X(0): one inverse accumulation of the typed series.
    double x0[kSequenceLength] = {};
    x0[0] = x1[0];
    for (int k = 1; k < n; ++k) x0[k] = x1[k] - x1[k - 1];
    report += Tr(L"\r\n计算X(1)的1-IAGO序列，即X(0)：\r\n");
    AppendSequence(report, L"X(0)", L"x(0)(%d) ,\t", L"x(0)(%d)  ", x0, n);

    // Z(1): adjacent means of the typed series.
    double z[kSequenceLength] = {};
    for (int j = 0; j < n - 1; ++j) z[j] = 0.5 * (x1[j] + x1[j + 1]);
    report += Tr(L"\r\n计算X(1)的紧邻均值生成序列，即Z(1)：\r\n");
    AppendSequence(report, L"Z(1)", L"z(1)(%d) ,\t", L"z(1)(%d)  ", z, n - 1);

    // Least squares with B rows (-z, z^2) and Y = x(0)(2 ... n).
    report += Tr(L"\r\n第三步：计算选定系数a,b\r\n");
    Matrix15 B = {};
    double Y[kSequenceLength] = {};
    for (int j = 0; j < n - 1; ++j) {
        B[j][0] = -z[j];
        B[j][1] = z[j] * z[j];
        Y[j] = x0[j + 1];
    }
    CString text;
    text.SetDiscard(report.Discards());
    result.Clear();
    double ab[2] = {0.0, 0.0};
    if (!LeastSquaresAB(text, n - 1, B, Y, ab)) {
        ShowError(box, text);
        return false;
    }
    const double a = ab[0];
    const double b = ab[1];
    if (!AcceptCoefficients(box, a, b, false)) return false;
    result.a = a;
    result.b.assign(1, b);
    report += text;
    report += Tr(L"\r\n注意：所计算出来的系数a必须要小于零才行！\r\n");

    // The grey differential equation and the time response.
    report += Tr(L"\r\n第四步：确定模型\r\n");
    report += Tr(L"灰微分方程是：\r\n");
    if (a < 0) report.AppendFormat(L"dx(1)/dt  -  %lf x(1) = %lf[x(1)]2\r\n", std::fabs(a), b);
    else report.AppendFormat(L"dx(1)/dt  +  %lf x(1) = %lf[x(1)]2\r\n", a, b);
    report += L"\r\n";

    report += Tr(L"时间响应式最终整理得：\r\n");
    const double u = x1[0];
    const double A = a - b * u;
    const double au = a * u;
    const double bu = b * u;
    if (A < 0) report.AppendFormat(L"X^(1)(k+1) = %lf / ( %lf - %lf e(%lf k) )", au, bu, std::fabs(A), a);
    else report.AppendFormat(L"X^(1)(k+1) = %lf / ( %lf + %lf e(%lf k) )", au, bu, A, a);
    report += Tr(L"\r\n(注意：分子分母可能都同为负数，则可以提出一个负号，在此不再多做显示！)\r\n\r\n");

    // Simulated values X^(1)(1 ... n); k runs on into the forecasts the same way.
    auto simulate = [&](int k, double& value) {
        const double D = bu + A * std::exp(a * k);
        if (BelowTolerance(D)) {
            ShowError(box, kZeroDenominator);
            return false;
        }
        value = au / D;
        report.AppendFormat(Tr(L"k = %d 时，X^(1)(%d) = %lf / %lf = %lf  \r\n"), k, k + 1, au, D, value);
        return true;
    };
    report += Tr(L"\r\n第五步：求X(1)的模拟值X^(1)并检验残差：\r\n");
    double simulated[kSequenceLength] = {};
    for (int k = 0; k < n; ++k)
        if (!simulate(k, simulated[k])) return false;

    // The error table, on the series as typed.
    report += Tr(L"\r\n\r\n第六步：检验误差\r\n");
    AppendErrorTable(report, x1, simulated, n);
    result.actual.assign(x1, x1 + n);
    result.fitted.assign(simulated, simulated + n);

    // The forecasts, read only after the error table.
    report +=
        Tr(L"\r\n\r\n第七步：预测(本程序内部计算精度达13小数位以上，为方便查看只四舍五入显示前6位十进制小数)\r\n");
    const int m = ::ReadForecastCount(countEdit, box);
    if (m == 0) return false;
    forecastCount = m;
    for (int k = n; k < n + m; ++k) {
        double forecast = 0.0;
        if (!simulate(k, forecast)) return false;
        result.forecast.push_back(forecast);
    }
    return true;
}

bool VerhulstModel::FitAndReport(PageIo& io) {
    return FitVerhulst(m_values, m_n, *io.edit, *io.box, m_report, m_result, m_forecastCount);
}

PageOutcome VerhulstModel::OnPlot(PageIo& io) {
    if (!io.grid || !io.box) return PageOutcome::Nothing;
    return ReadSequence(io) ? PageOutcome::Repaint : PageOutcome::Nothing;
}
