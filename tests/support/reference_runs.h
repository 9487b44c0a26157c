// Where the reference runs live, for every test program: the project's own
// copy in tests/data/reference and, when a checkout has one beside it,
// ../shared/golden. The build passes both folders to this unit only.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// One recorded run of quorvant-cli: `args`, the input tables and expected.out/.err/.exit.
struct ReferenceRun {
    std::string name;           // the folder name; "shared/" in front for a run from beside the checkout
    std::filesystem::path dir;  // the folder, as the running system names it
};

inline void PrintTo(const ReferenceRun& run, std::ostream* out) { *out << run.name; }

// Every reference run: the project's own, then those beside the checkout (a
// case in both runs twice), each group sorted by folder name. A folder counts
// when it holds an `args` file. Missing folders give no runs, never an error:
// the tests that replay runs fail when this is empty.
std::vector<ReferenceRun> ReferenceRuns();

// The folder of the project's own run `name` (for tests that borrow its tables).
std::filesystem::path ReferenceRunDir(const std::string& name);

// The `args` file of a run in `dir`: one argument a line, as the tool is given them.
std::vector<std::string> ReferenceArgLines(const std::filesystem::path& dir);

// The same arguments read by meaning: the model name first, then options and table files.
struct ReferenceArgs {
    std::string model;
    std::vector<std::string> files;  // every argument that is not an option below, in order
    std::string param;               // the value after --rho or --count; empty when neither is given
    bool paramGiven = false;         // --rho or --count is given (its value may be empty)
    std::string rho = "5";
    std::string count = "1";
    bool fill = false;
    bool detailed = false;
    std::string lang = "zh";  // the value after --lang
    // --tables, --decimals, --xlsx, --json, --check or --no-report: output
    // the tool adds to the report or writes instead of it, which a page
    // replaying the run does not show.
    bool toolOutput = false;
};
ReferenceArgs ReadReferenceArgs(const std::filesystem::path& dir);

// The folders searched, for messages.
std::string ReferenceRunFolders();

// A path as the running system takes it: a Windows build run under wine gets
// the build's paths in Unix form, and wine shows the Unix root as drive Z:.
std::string NativePath(std::string path);
