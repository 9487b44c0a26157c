// The 灰色聚类评估 window's computation (see cluster_job.h).
#include "cluster_job.h"

#include "cluster_table.h"
#include "gra_table.h"

void ClusterJob::Run() {
    cluster::Table table;
    auto fs = std::make_shared<cluster::Functions>();
    if (!cluster::ParseTable(tableText, labels, table, message) ||
        !cluster::ParseFunctions(functionsText, table, *fs, message))
        return;
    cluster::Options options;
    options.fixed = fixed;
    if (fixed) {
        if (weights.find_first_not_of(L" ") == std::wstring::npos) {
            message = L"定权聚类需要各指标的权重，请输入以逗号分隔的权重！";
            return;
        }
        std::wstring item;
        for (wchar_t c : weights + L",") {
            if (c != L',' && c != L'，') {
                item += c;
                continue;
            }
            double w = 0;
            if (!gra::CellNumber(item, w)) {
                message = L"权重“" + item + L"”不是数字，请重新输入！";
                return;
            }
            options.weights.push_back(w);
            item.clear();
        }
    }
    if (cancelled) return;
    auto r = std::make_shared<cluster::Result>();
    if (!cluster::Analyse(table, *fs, options, *r, message) || cancelled) return;
    report = cluster::ComposeReport(cluster::Report(table, *fs, options, *r, fullReport));
    if (cancelled) return;
    result = std::move(r);
    functions = std::move(fs);
}
