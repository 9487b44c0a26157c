// Every model of every family, as quorvant-cli lists them: the relational
// rows, then the forecasting rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model_registry.h"

// The rows in the command line's order.
const std::vector<const ModelEntry*>& AllModels();
// The model quorvant-cli calls `name`, or null.
const ModelEntry* FindModel(std::string_view name);
// The quorvant-cli names in order, separated by ", ".
std::string ModelNameList();
