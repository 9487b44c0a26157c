// The checks text, the JSON object and the result tables of a single quorvant-cli run.
#include "data_output.h"

void AppendDataOutput(const CliOptions& options, CliResult& result) {
    const bool ok = result.exitCode == 0;
    const ResultView view = result.page ? result.page->Result() : ResultView();
    if (options.json) {
        result.out = RunJson(*options.model, ok, result.messages, result.out, view, !options.noReport) + "\n";
    } else {
        if (options.noReport) result.out.clear();
        AccuracyChecks checks;
        if (options.check && ok && result.page && ChecksOf(*options.model, view, checks))
            result.out += (result.out.empty() ? "" : "\n\n") + ToOutputText(FormatAccuracyChecks(checks));
    }
    if (ok && options.tables.Any()) AddTables(options.tables, TablesOf(*options.model, view), options.json, result);
}
