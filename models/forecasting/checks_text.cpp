// The accuracy checks as report text: the definitions one line each, every
// figure labelled, and the grade of each criterion with the overall grade.
#include "accuracy_checks.h"
#include "catalogue.h"
#include "forecast_report.h"

namespace {

const wchar_t kNotAvailable[] = L"无法计算";

const wchar_t* LevelName(int level) {
    switch (level) {
    case 1: return Tr(L"一级（好）");
    case 2: return Tr(L"二级（合格）");
    case 3: return Tr(L"三级（勉强合格）");
    case 4: return Tr(L"四级（不合格）");
    default: return Tr(L"五级（低于四级）");
    }
}

// "label = value" with %lf, or the not-available text.
void AppendFigure(CString& text, const wchar_t* label, const Figure& v, const wchar_t* tail = L"\r\n") {
    text += label;
    text += L" = ";
    if (v) text.AppendFormat(L"%lf", *v);
    else text += Tr(kNotAvailable);
    text += tail;
}

// "label = value %" with the value in per cent, four decimals.
void AppendPercent(CString& text, const wchar_t* label, const Figure& v, const wchar_t* tail = L"\r\n") {
    text += label;
    text += L" = ";
    if (v) text.AppendFormat(L"%.4lf %%", *v * 100);
    else text += Tr(kNotAvailable);
    text += tail;
}

void AppendLevel(CString& text, const wchar_t* label, const std::optional<int>& level) {
    text += label;
    text += Tr(L"：");
    text += level ? LevelName(*level) : Tr(kNotAvailable);
    text += L"\r\n";
}

void AppendDefinitions(CString& t, bool withClassRatio) {
    t += Tr(L"定义：\r\n");
    if (withClassRatio)
        t +=
            Tr(L"级比 λ(k) = x(0)(k-1) / x(0)(k)，k = 2…n；可容覆盖区间为开区间 (e^(-2/(n+1)), e^(2/(n+1)))；"
               L"各值全为正且各级比都在区间内为通过，否则给出使 x(0)(k) + c 通过的最小整数平移常数 c\r\n");
    t += Tr(L"残差 ε(k) = 实际数据 - 模拟数据，相对误差 Δ(k) = |ε(k)| / |实际数据|，k = 2…n\r\n");
    t += Tr(
        L"平均相对误差 Δ̄ = Δ(k) 的平均值；平均绝对误差 MAE = |ε(k)| 的平均值；均方根误差 RMSE = ε(k)² 的平均值的平方根\r\n");
    t += Tr(
        L"S1 = 实际数据 (k = 1…n) 的标准差（除以 n）；S2 = 残差 ε(k) (k = 2…n) 的标准差（除以 n-1）；后验差比值 C = S2 / S1\r\n");
    t += Tr(L"小误差概率 P = 满足 |ε(k) - ε̄| < 0.6745·S1 的 k (k = 2…n) 所占比例，ε̄ 为残差的平均值\r\n");
    t += Tr(L"关联度 = 实际数据与模拟数据的灰色绝对关联度（算法同灰关联定理2的 ε）\r\n");
    t += Tr(
        L"精度等级：各指标取下表中成立的最高等级（严格不等式），都不成立为五级；总等级取各指标中最差的等级，无法计算的指标不参与\r\n");
    t += Tr(L"\t\tΔ̄ <\t\t关联度 >\tC <\t\tP >\r\n");
    t += Tr(L"\t一级（好）\t0.01\t\t0.90\t\t0.35\t\t0.95\r\n");
    t += Tr(L"\t二级（合格）\t0.05\t\t0.80\t\t0.50\t\t0.80\r\n");
    t += Tr(L"\t三级（勉强合格）\t0.10\t\t0.70\t\t0.65\t\t0.70\r\n");
    t += Tr(L"\t四级（不合格）\t0.20\t\t0.60\t\t0.80\t\t0.60\r\n");
}

}  // namespace

const wchar_t* CheckLevelName(int level) { return LevelName(level); }

CString FormatAccuracyChecks(const AccuracyChecks& c) {
    CString t;
    t += Tr(L"****精度检验****\r\n");
    AppendDefinitions(t, c.classRatio.has_value());

    int part = 0;
    const wchar_t* numbers[] = {L"一", L"二", L"三", L"四", L"五"};
    if (c.classRatio) {
        const ClassRatioCheck& r = *c.classRatio;
        t.AppendFormat(Tr(L"\r\n%s、级比检验\r\n"), Tr(numbers[part++]));
        for (std::size_t i = 0; i < r.ratios.size(); ++i) {
            CString label;
            label.Format(L"λ(%d)", static_cast<int>(i) + 2);
            AppendFigure(t, label, r.ratios[i], i + 1 < r.ratios.size() ? L"  \t" : L"\r\n");
        }
        t.AppendFormat(Tr(L"可容覆盖区间 = (%lf, %lf)\r\n"), r.lower, r.upper);
        if (r.pass) t += Tr(L"结论：通过级比检验\r\n");
        else if (r.shift)
            t.AppendFormat(Tr(L"结论：未通过级比检验；平移变换常数 c = %lld，x(0)(k) + c 可通过级比检验\r\n"),
                           *r.shift);
        else t += Tr(L"结论：未通过级比检验；平移变换常数 c 无法计算\r\n");
    }

    t.AppendFormat(Tr(L"\r\n%s、残差检验\r\n"), Tr(numbers[part++]));
    t += RuleLine();
    for (std::size_t i = 0; i < c.residuals.size(); ++i) {
        CString label;
        label.Format(L"ε(%d)", static_cast<int>(i) + 2);
        AppendFigure(t, label, c.residuals[i], L"  \t");
        label.Format(L"Δ(%d)", static_cast<int>(i) + 2);
        AppendPercent(t, label, c.relativeErrors[i]);
    }
    t += RuleLine();
    AppendPercent(t, Tr(L"平均相对误差 Δ̄"), c.meanRelativeError);
    AppendFigure(t, Tr(L"平均绝对误差 MAE"), c.mae);
    AppendFigure(t, Tr(L"均方根误差 RMSE"), c.rmse);

    t.AppendFormat(Tr(L"\r\n%s、后验差检验\r\n"), Tr(numbers[part++]));
    AppendFigure(t, Tr(L"实际数据标准差 S1"), c.s1);
    AppendFigure(t, Tr(L"残差标准差 S2"), c.s2);
    AppendFigure(t, Tr(L"后验差比值 C"), c.c);
    AppendFigure(t, Tr(L"小误差概率 P"), c.p);

    t.AppendFormat(Tr(L"\r\n%s、关联度检验\r\n"), Tr(numbers[part++]));
    AppendFigure(t, Tr(L"绝对关联度"), c.incidence);

    t.AppendFormat(Tr(L"\r\n%s、精度等级\r\n"), Tr(numbers[part++]));
    AppendLevel(t, Tr(L"平均相对误差 Δ̄"), c.levels.relativeError);
    AppendLevel(t, Tr(L"关联度"), c.levels.incidence);
    AppendLevel(t, Tr(L"后验差比值 C"), c.levels.c);
    AppendLevel(t, Tr(L"小误差概率 P"), c.levels.p);
    AppendLevel(t, Tr(L"总精度等级"), c.level);
    return t;
}
