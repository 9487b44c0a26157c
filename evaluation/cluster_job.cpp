// The 灰色聚类评估 window's computation (see cluster_job.h).
#include "cluster_job.h"

#include "catalogue.h"
#include "cluster_table.h"
#include "cstring.h"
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
            message = Tr(L"定权聚类需要各指标的权重，请输入以逗号分隔的权重！");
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
                CString why;
                why.Format(Tr(L"权重“%s”不是数字，请重新输入！"), item);
                message = why.str();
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

std::shared_ptr<ClusterJob> ClusterJob::Again(Language in) const {
    auto job = std::make_shared<ClusterJob>();
    job->tableText = tableText;
    job->functionsText = functionsText;
    job->labels = labels;
    job->fixed = fixed;
    job->weights = weights;
    job->fullReport = fullReport;
    job->language = in;
    return job;
}
