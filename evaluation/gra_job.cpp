// The 关联分析 window's computation (see gra_job.h).
#include "gra_job.h"

#include <cwchar>
#include <vector>

#include "cstring.h"
#include "gra_lists.h"
#include "gra_table.h"
#include "option_reading.h"

namespace {

std::vector<std::wstring> Items(const std::wstring& list) {
    std::vector<std::wstring> items;
    std::wstring item;
    for (wchar_t c : list + L",") {
        if (c == L',' || c == L'，') {
            std::size_t b = item.find_first_not_of(L' '), e = item.find_last_not_of(L' ');
            if (b != std::wstring::npos) items.push_back(item.substr(b, e - b + 1));
            item.clear();
        } else {
            item += c;
        }
    }
    return items;
}

// Why `item` names no single one of `what` (empty when it names one: `index`).
std::wstring NamingProblem(const wchar_t* what, const std::wstring& item, int count,
                           const std::vector<std::wstring>& names, int& index) {
    switch (gra::FindPosition(item, count, names, index)) {
    case gra::Naming::Found: return {};
    case gra::Naming::SeveralNames: return std::wstring(what) + L"“" + item + L"”是多个名称相同的项，请用 #序号 指定！";
    case gra::Naming::NumberOrName:
        return std::wstring(what) + L"“" + item + L"”既是序号又是另一项的名称，请写 #" + item + L" 表示第 " + item +
               L" 项，或改用其他名称！";
    default: return std::wstring(what) + L"“" + item + L"”不在表格中，请重新输入！";
    }
}

// Why a weight does not read as a number (empty when it does).
std::wstring WeightProblem(const std::wstring& item, double& w) {
    std::string problem;
    if (ReadNumber(CString(item).ToUtf8(), w, problem)) return {};
    const wchar_t* why = problem.find("finite") != std::string::npos  ? L"不是有限的数"
                         : problem.find("range") != std::string::npos ? L"超出数值范围"
                         : problem.find("small") != std::string::npos ? L"过小(读作0)"
                                                                      : L"不是数字";
    return L"权重“" + item + L"”" + why + L"，请重新输入！";
}

}  // namespace

void GraJob::Run() {
    gra::Table table;
    if (!gra::ParseTable(tableText, labels, table, message)) return;
    const bool byRows = options.orientation == gra::Orientation::Rows;
    const int sequences = byRows ? table.rows : table.cols, indicators = byRows ? table.cols : table.rows;
    const std::vector<std::wstring>& seqNames = byRows ? table.rowLabels : table.colLabels;
    const std::vector<std::wstring>& indNames = byRows ? table.colLabels : table.rowLabels;

    for (const std::wstring& item : Items(cost)) {
        int k = -1;
        if (message = NamingProblem(L"成本型指标", item, indicators, indNames, k); !message.empty()) return;
        options.cost.push_back(k);
    }
    if (reference == L"理想序列" || reference.empty()) {
        options.reference = gra::Options::kIdeal;
    } else if (message = NamingProblem(L"参考序列", reference, sequences, seqNames, options.reference);
               !message.empty()) {
        return;
    }
    if (weights == L"equal") {
        options.weighting = gra::Weighting::Equal;
    } else if (weights == L"entropy") {
        options.weighting = gra::Weighting::Entropy;
    } else {
        options.weighting = gra::Weighting::Given;
        for (const std::wstring& item : Items(weights)) {
            double w = 0;
            if (message = WeightProblem(item, w); !message.empty()) return;
            options.given.push_back(w);
        }
    }
    auto r = std::make_shared<gra::Result>();
    if (!gra::Analyse(table, options, *r, message)) return;
    report = gra::ComposeReport(gra::Report(table, options, *r, reportRows));
    result = std::move(r);
}
