// The grey relational analysis at the edges of the doubles: sums that would
// overflow give what the same table scaled down gives, given weights of any
// magnitude keep their proportions, a tiny ρ is computed or blamed (never
// the table), and the lists name a position by number, label or "#N".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cstring.h"
#include "gra_analysis.h"
#include "gra_lists.h"

namespace {

gra::Table TableOf(std::vector<std::vector<double>> rows, double scale = 1.0) {
    gra::Table t;
    for (const auto& row : rows) {
        t.cols = static_cast<int>(row.size());
        for (double v : row) t.values.push_back(v * scale);
        ++t.rows;
    }
    return t;
}

bool Analysed(const gra::Table& t, const gra::Options& o, gra::Result& r, std::wstring& message) {
    return gra::Analyse(t, o, r, message);
}

void ExpectNear(const std::vector<double>& a, const std::vector<double>& b, double tol) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << "at " << i;
}

// A table holding 1e308 analysed as it is and scaled by 1e-8: the
// normalised values, weights and degrees agree, and nothing becomes 0.
TEST(GraEdges, HugeValuesGiveWhatTheScaledTableGives) {
    using N = gra::Normalization;
    struct Case {
        const char* name;
        std::vector<std::vector<double>> rows;
        N how;
        gra::Weighting weighting;
    };
    const std::vector<std::vector<double>> rowsHuge = {{1e308, 1e308, 1e308}, {1, 2, 3}, {2, 2, 2}};
    const std::vector<std::vector<double>> colsHuge = {{1, 1e308, 5}, {2, 1e308, 6}, {3, 1e308, 4}, {4, 1, 5}};
    const Case cases[] = {
        {.name = "mean", .rows = rowsHuge, .how = N::Mean, .weighting = gra::Weighting::Equal},
        {.name = "sum", .rows = rowsHuge, .how = N::Sum, .weighting = gra::Weighting::Equal},
        {.name = "entropy", .rows = colsHuge, .how = N::None, .weighting = gra::Weighting::Entropy},
        {.name = "interval",
         .rows = {{1.7e308, -1.7e308, 1}, {1, 2, 3}, {2, 3, 2}},
         .how = N::Interval,
         .weighting = gra::Weighting::Equal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gra::Options o;
        o.normalization = c.how;
        o.weighting = c.weighting;
        gra::Result huge, scaled;
        std::wstring message;
        ASSERT_TRUE(Analysed(TableOf(c.rows), o, huge, message)) << CString(message).ToUtf8();
        ASSERT_TRUE(Analysed(TableOf(c.rows, 1e-8), o, scaled, message)) << CString(message).ToUtf8();
        if (c.how != N::None) ExpectNear(huge.normalized, scaled.normalized, 1e-12);
        ExpectNear(huge.entropy, scaled.entropy, 1e-12);
        ExpectNear(huge.weights, scaled.weights, 1e-12);
        ExpectNear(huge.degrees, scaled.degrees, 1e-12);
        EXPECT_EQ(huge.ranks, scaled.ranks);
    }
    // X(1) = (1e308, …) is X(3) = (2, 2, 2) after mean normalisation: the two tie.
    gra::Options o;
    o.normalization = N::Mean;
    o.reference = gra::Options::kIdeal;
    gra::Result r;
    std::wstring message;
    ASSERT_TRUE(Analysed(TableOf(rowsHuge), o, r, message));
    EXPECT_EQ(r.normalized[0], 1.0);
    EXPECT_EQ(r.degrees[0], r.degrees[2]);
    EXPECT_EQ(r.ranks[0], r.ranks[2]);
    // The entropy of the second indicator is ln2/ln3, as the scaled table's.
    o = gra::Options{};
    o.normalization = N::None;
    o.weighting = gra::Weighting::Entropy;
    ASSERT_TRUE(Analysed(TableOf(colsHuge), o, r, message));
    EXPECT_NEAR(r.entropy[1], std::log(2.0) / std::log(3.0), 1e-12);
}

// Given weights are proportions whatever their magnitude; non-finite,
// negative and all-zero weights are refused, each with its own message.
TEST(GraEdges, GivenWeightsOfAnyMagnitude) {
    const gra::Table t = TableOf({{1, 2, 3}, {2, 2, 2}, {3, 1, 2}});
    struct Case {
        std::vector<double> given;
        std::vector<double> weights;  // empty: refused with `message`
        const wchar_t* message = L"";
    };
    const double inf = INFINITY;
    const Case cases[] = {
        {.given = {1e308, 1e308, 1e308}, .weights = {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {.given = {1e-320, 1e-320, 1e-320}, .weights = {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {.given = {1e-10, 2e-10, 0}, .weights = {1.0 / 3, 2.0 / 3, 0}},
        {.given = {1, 2, 1}, .weights = {0.25, 0.5, 0.25}},
        {.given = {inf, 1, 1}, .weights = {}, .message = L"权重必须是有限的数，请重新输入！"},
        {.given = {NAN, 1, 1}, .weights = {}, .message = L"权重必须是有限的数，请重新输入！"},
        {.given = {-1, 1, 1}, .weights = {}, .message = L"权重不能为负数，请重新输入！"},
        {.given = {0, 0, 0}, .weights = {}, .message = L"权重之和不能为 0，请重新输入！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given[0]);
        gra::Options o;
        o.weighting = gra::Weighting::Given;
        o.given = c.given;
        gra::Result r;
        std::wstring message;
        const bool ok = Analysed(t, o, r, message);
        EXPECT_EQ(ok, !c.weights.empty());
        if (ok) ExpectNear(r.weights, c.weights, 1e-15);
        else EXPECT_EQ(message, c.message);
    }
}

// A tiny ρ gives the coefficients' limit (1 where Δ = Δmin, about 0
// elsewhere); one so small that ρΔmax underflows is ρ's fault, and a table
// whose sequences all equal the reference is the table's.
TEST(GraEdges, TinyRhoIsComputedOrBlamed) {
    const gra::Table t = TableOf({{1, 2, 3}, {2, 2, 2}, {3, 1, 2}});
    gra::Options o;
    o.rho = 1e-300;
    gra::Result r;
    std::wstring message;
    ASSERT_TRUE(Analysed(t, o, r, message)) << CString(message).ToUtf8();
    ExpectNear(r.degrees, {1.0 / 3, 1.0 / 3}, 1e-12);
    o.rho = 1e-320;
    EXPECT_FALSE(Analysed(t, o, r, message));
    EXPECT_NE(message.find(L"分辨系数ρ过小"), std::wstring::npos);
    o.rho = 0.5;
    EXPECT_FALSE(Analysed(TableOf({{1, 2}, {1, 2}}), o, r, message));
    EXPECT_NE(message.find(L"表格中的元素不合法"), std::wstring::npos);
}

// Names: a label, a number, "#N"; a label two positions share and a number
// that is another position's label are refused; a number beyond the
// positions that a label matches is that label.
TEST(GraEdges, ListsNameOnePositionOrSayWhyNot) {
    using gra::Naming;
    struct Case {
        const wchar_t* item;
        std::vector<std::wstring> names;
        Naming naming;
        int index = -1;
    };
    const std::vector<std::wstring> digits = {L"2", L"1", L"3"}, twice = {L"a", L"b", L"a"},
                                    years = {L"2001", L"2002", L"2003"};
    const Case cases[] = {
        {.item = L"b", .names = twice, .naming = Naming::Found, .index = 1},
        {.item = L"a", .names = twice, .naming = Naming::SeveralNames},
        {.item = L"2", .names = {}, .naming = Naming::Found, .index = 1},
        {.item = L"1", .names = digits, .naming = Naming::NumberOrName},
        {.item = L"3", .names = digits, .naming = Naming::Found, .index = 2},  // the label of the same position
        {.item = L"#1", .names = digits, .naming = Naming::Found, .index = 0},
        {.item = L"#4", .names = digits, .naming = Naming::Nothing},
        {.item = L"2001", .names = years, .naming = Naming::Found, .index = 0},
        {.item = L"0", .names = years, .naming = Naming::Nothing},
        {.item = L"1.0", .names = {}, .naming = Naming::Nothing},
        {.item = L"c", .names = twice, .naming = Naming::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.item).ToUtf8());
        int index = -1;
        EXPECT_EQ(gra::FindPosition(c.item, 3, c.names, index), c.naming);
        if (c.naming == Naming::Found) {
            EXPECT_EQ(index, c.index);
        }
    }
}

// The report written in pieces is the report held as one text, each piece
// ending after a whole line (never between CR and LF); a shortened report
// shortens the table too.
TEST(GraEdges, ReportInPiecesIsTheWholeReport) {
    std::vector<std::vector<double>> rows(120, std::vector<double>(90));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t k = 0; k < rows[i].size(); ++k)
            rows[i][k] = 1.0 + static_cast<double>((i * 31 + k * 17) % 101);
    const gra::Table t = TableOf(rows);
    gra::Options o;
    o.weighting = gra::Weighting::Entropy;
    const gra::Result r = [&] {
        gra::Result out;
        std::wstring message;
        EXPECT_TRUE(Analysed(t, o, out, message));
        return out;
    }();
    std::wstring joined;
    int pieces = 0;
    gra::WriteReport(t, o, r, [&](const std::wstring& piece) {
        ++pieces;
        EXPECT_FALSE(piece.empty());
        EXPECT_NE(piece.back(), L'\r');
        joined += piece;
    });
    EXPECT_GT(pieces, 3);
    EXPECT_EQ(joined, gra::ComposeReport(gra::Report(t, o, r)));
    // A report of at most 50 sequences a section lists at most 50 rows of the table too.
    const std::wstring shortened = gra::Report(t, o, r, 50);
    EXPECT_NE(shortened.find(L"\r\n……(表格共 120 行，只列出前 50 行)\r\n"), std::wstring::npos);
    EXPECT_LT(shortened.size(), joined.size() / 2);
}

}  // namespace
