// The families' registry rows in one list.
#include "model_list.h"

#include "forecast_registry.h"
#include "relational_registry.h"

const std::vector<const ModelEntry*>& AllModels() {
    static const std::vector<const ModelEntry*> all = [] {
        std::vector<const ModelEntry*> rows;
        for (const ModelEntry& row : RelationalModels()) rows.push_back(&row);
        for (const ModelEntry& row : ForecastModels()) rows.push_back(&row);
        return rows;
    }();
    return all;
}

const ModelEntry* FindModel(std::string_view name) {
    for (const ModelEntry* row : AllModels())
        if (name == row->cliName) return row;
    return nullptr;
}

std::string ModelNameList() {
    std::string list;
    for (const ModelEntry* row : AllModels()) list += (list.empty() ? "" : ", ") + std::string(row->cliName);
    return list;
}
