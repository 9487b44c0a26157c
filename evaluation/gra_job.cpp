// The 关联分析 window's computation (see gra_job.h).
#include "gra_job.h"

#include <cwchar>
#include <vector>

#include "catalogue.h"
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

// The messages for an item that names no single one of its kind.
struct NamingTexts {
    TrText several, numberOrName, missing;
};
const NamingTexts kCostNaming = {
    L"成本型指标“%s”是多个名称相同的项，请用 #序号 指定！",
    L"成本型指标“%s”既是序号又是另一项的名称，请写 #%s 表示第 %s 项，或改用其他名称！",
    L"成本型指标“%s”不在表格中，请重新输入！",
};
const NamingTexts kReferenceNaming = {
    L"参考序列“%s”是多个名称相同的项，请用 #序号 指定！",
    L"参考序列“%s”既是序号又是另一项的名称，请写 #%s 表示第 %s 项，或改用其他名称！",
    L"参考序列“%s”不在表格中，请重新输入！",
};

// Why `item` names no single one of its kind (empty when it names one: `index`).
std::wstring NamingProblem(const NamingTexts& texts, const std::wstring& item, int count,
                           const std::vector<std::wstring>& names, int& index) {
    CString message;
    switch (gra::FindPosition(item, count, names, index)) {
    case gra::Naming::Found: return {};
    case gra::Naming::SeveralNames: message.Format(texts.several, item); break;
    case gra::Naming::NumberOrName: message.Format(texts.numberOrName, item, item, item); break;
    default: message.Format(texts.missing, item); break;
    }
    return message.str();
}

// Why a weight does not read as a number (empty when it does).
std::wstring WeightProblem(const std::wstring& item, double& w) {
    std::string problem;
    if (ReadNumber(CString(item).ToUtf8(), w, problem)) return {};
    const wchar_t* why = problem.find("finite") != std::string::npos ? Tr(L"权重“%s”不是有限的数，请重新输入！")
                         : problem.find("range") != std::string::npos ? Tr(L"权重“%s”超出数值范围，请重新输入！")
                         : problem.find("small") != std::string::npos ? Tr(L"权重“%s”过小(读作0)，请重新输入！")
                                                                      : Tr(L"权重“%s”不是数字，请重新输入！");
    CString message;
    message.Format(why, item);
    return message.str();
}

}  // namespace

void GraJob::Run() {
    // The inputs stay as they were, so that the same job can be run again.
    gra::Options chosen = options;
    gra::Table table;
    if (!gra::ParseTable(tableText, labels, table, message)) return;
    const bool byRows = chosen.orientation == gra::Orientation::Rows;
    const int sequences = byRows ? table.rows : table.cols, indicators = byRows ? table.cols : table.rows;
    const std::vector<std::wstring>& seqNames = byRows ? table.rowLabels : table.colLabels;
    const std::vector<std::wstring>& indNames = byRows ? table.colLabels : table.rowLabels;

    for (const std::wstring& item : Items(cost)) {
        int k = -1;
        if (message = NamingProblem(kCostNaming, item, indicators, indNames, k); !message.empty()) return;
        chosen.cost.push_back(k);
    }
    if (idealReference || reference.empty()) {
        chosen.reference = gra::Options::kIdeal;
    } else if (message = NamingProblem(kReferenceNaming, reference, sequences, seqNames, chosen.reference);
               !message.empty()) {
        return;
    }
    if (weights == L"equal") {
        chosen.weighting = gra::Weighting::Equal;
    } else if (weights == L"entropy") {
        chosen.weighting = gra::Weighting::Entropy;
    } else {
        chosen.weighting = gra::Weighting::Given;
        for (const std::wstring& item : Items(weights)) {
            double w = 0;
            if (message = WeightProblem(item, w); !message.empty()) return;
            chosen.given.push_back(w);
        }
    }
    auto r = std::make_shared<gra::Result>();
    if (!gra::Analyse(table, chosen, *r, message)) return;
    report = gra::ComposeReport(gra::Report(table, chosen, *r, reportRows));
    result = std::move(r);
}

std::shared_ptr<GraJob> GraJob::Again(Language in) const {
    auto job = std::make_shared<GraJob>();
    job->tableText = tableText;
    job->labels = labels;
    job->options = options;
    job->cost = cost;
    job->idealReference = idealReference;
    job->reference = reference;
    job->weights = weights;
    job->reportRows = reportRows;
    job->language = in;
    return job;
}
