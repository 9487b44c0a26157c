// JSON output of quorvant-cli: numbers that read back to the same double
// (null when not finite), escaped strings, and the objects of a run, its
// model's result and its accuracy checks.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accuracy_checks.h"
#include "analysis.h"
#include "model_registry.h"
#include "number_format.h"
#include "page_run.h"

// One message box as the run showed it.
using CliMessage = ShownMessage;

// A JSON string of UTF-8 text (invalid sequences become U+FFFD).
void AppendJsonString(std::string& out, std::string_view utf8);

// The field writers of every JSON object quorvant-cli prints. `"name":`,
// with the comma before it unless it is the object's first member:
void JsonKey(std::string& out, const char* name, bool first = false);
// Arrays: numbers (null where not finite), figures (null where missing), integers.
void AppendJsonNumbers(std::string& out, const std::vector<double>& values);
void AppendJsonFigures(std::string& out, const std::vector<Figure>& values);
void AppendJsonInts(std::string& out, const std::vector<int>& values);
// Members: the key, then the value as the writers above write it (a level
// or grade is an integer or null).
void JsonNumberMember(std::string& out, const char* name, double v, bool first = false);
void JsonFigureMember(std::string& out, const char* name, const Figure& v, bool first = false);
void JsonNumbersMember(std::string& out, const char* name, const std::vector<double>& values, bool first = false);
void JsonFiguresMember(std::string& out, const char* name, const std::vector<Figure>& values, bool first = false);
void JsonIntsMember(std::string& out, const char* name, const std::vector<int>& values, bool first = false);
void JsonLevelMember(std::string& out, const char* name, const std::optional<int>& level, bool first = false);
// The messages array: caption, text and answer (null when the box asked nothing).
void AppendJsonMessages(std::string& out, const std::vector<CliMessage>& messages);

// The `result` object of a model's result (b a list where the model's row says so).
void AppendResultJson(std::string& out, const ResultView& result, const ModelEntry& model);
// The `checks` object.
void AppendChecksJson(std::string& out, const AccuracyChecks& checks);

// The accuracy checks of a forecasting model's result (with the class-ratio
// test where its row asks for it); false for models without checks.
bool ChecksOf(const ModelEntry& model, const ResultView& result, AccuracyChecks& checks);

// The object of a whole-table analysis's run whose report is too long to
// hold (`run.writeReport`), written to `stream` as it is made: the report
// escaped piece by piece, the result's rows as they come. It is the object
// RunJson writes, and its line end; `tail` (",\"tables\":[...]") goes
// before its closing brace. False on a write error.
bool WriteAnalysisJson(std::FILE* stream, const ModelEntry& model, const std::vector<CliMessage>& messages,
                       const AnalysisRun& run, const std::string& tail = {});

// The whole object of one run: model, ok, messages, report, result and (for
// forecasting models) checks. `result` is read only when ok. Without
// `withReport` the report field is left out.
std::string RunJson(const ModelEntry& model, bool ok, const std::vector<CliMessage>& messages,
                    const std::string& report, const ResultView& result, bool withReport = true);
