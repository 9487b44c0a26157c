// The pieces the commands of quorvant-cli share (see cli_common.h).
#include "cli_common.h"

#include "cstring.h"

std::string OneLine(std::string text) {
    const bool utf8 = CString::IsValidUtf8(text);
    for (char& c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && !utf8)) c = '?';
    }
    return text;
}

CliResult UsageError(const std::string& problem, const std::string& usageLine) {
    CliResult result;
    result.exitCode = 2;
    result.err = "quorvant-cli: " + OneLine(problem) + "; " + usageLine + "\n";
    return result;
}
