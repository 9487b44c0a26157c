// quorvant-cli: runs one model page on table files and prints the report
// the results page would show (see docs/quorvant-cli.1).
#include <cstdio>

#include "cli_run.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Writes all of `text`; false on a write error.
bool WriteAll(std::FILE* stream, const std::string& text) {
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return false;
    return std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Bytes in and out unchanged (LF stays LF), as on every other system.
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
#endif
    const CliResult result = RunCli(argc, argv);
    // Everything is composed first, so stdout gets the whole report or nothing.
    WriteAll(stderr, result.err);
    if (!WriteAll(stdout, result.out)) return 1;
    return result.exitCode;
}
