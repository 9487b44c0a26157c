// The 关联分析 window's computation (see gra_job.h).
#include "gra_job.h"

#include <cwchar>
#include <vector>

#include "gra_table.h"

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

// A 1-based number up to `count` or one of `names`; -1 otherwise.
int Find(const std::wstring& item, int count, const std::vector<std::wstring>& names) {
    double v = 0;
    if (gra::CellNumber(item, v) && v >= 1 && v <= count && v == static_cast<int>(v)) return static_cast<int>(v) - 1;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == item) return static_cast<int>(i);
    return -1;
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
        const int k = Find(item, indicators, indNames);
        if (k < 0) {
            message = L"成本型指标“" + item + L"”不在表格中，请重新输入！";
            return;
        }
        options.cost.push_back(k);
    }
    if (reference == L"理想序列" || reference.empty()) {
        options.reference = gra::Options::kIdeal;
    } else {
        const int i = Find(reference, sequences, seqNames);
        if (i < 0) {
            message = L"参考序列“" + reference + L"”不在表格中，请重新输入！";
            return;
        }
        options.reference = i;
    }
    if (weights == L"equal") {
        options.weighting = gra::Weighting::Equal;
    } else if (weights == L"entropy") {
        options.weighting = gra::Weighting::Entropy;
    } else {
        options.weighting = gra::Weighting::Given;
        for (const std::wstring& item : Items(weights)) {
            double w = 0;
            if (!gra::CellNumber(item, w)) {
                message = L"权重“" + item + L"”不是数字，请重新输入！";
                return;
            }
            options.given.push_back(w);
        }
    }
    auto r = std::make_shared<gra::Result>();
    if (!gra::Analyse(table, options, *r, message)) return;
    report = gra::ComposeReport(gra::Report(table, options, *r, reportRows));
    result = std::move(r);
}
