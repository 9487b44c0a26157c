// Runs a program with arguments in a given folder and captures its stdout,
// stderr and exit status (for the command-line tool's tests).
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    std::string out, err;
    int exitCode = -1;      // -1 when the program did not exit normally
    bool timedOut = false;  // killed after the time limit
    int signal = 0;         // the signal that ended it, if any
};

// Runs `program` with `args` (after the program name) in `workDir` (empty:
// the current folder), stdin from `stdinPath` (empty: /dev/null). The
// program is killed after `timeoutSeconds`.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir = {}, const std::string& stdinPath = {},
                         int timeoutSeconds = 60);

// The path of the command-line tool under test.
std::string CliPath();
// The folder of reference runs: QV_GOLDEN_DIR from the environment, else the build's.
std::string GoldenDir();
// Reads a whole file ("" when it cannot be read).
std::string ReadWholeFile(const std::string& path);
