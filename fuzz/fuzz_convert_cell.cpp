// Fuzzes the conversion of one cell text to a number, with text decoded
// from UTF-8 or taken as raw wide characters. Checks: the empty text alone
// gives the empty marker; the result is never NaN; only the first 14
// characters count; and each character counts by its low byte only, the
// first zero low byte ending the text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "table_reading.h"
#include "winconst.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::wstring& text) {
    std::fprintf(stderr, "ConvertCellText: %s; text (code points):", what);
    for (wchar_t c : text) std::fprintf(stderr, " %X", static_cast<unsigned>(c));
    std::fprintf(stderr, "\n");
    std::abort();
}

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::wstring text;
    if (in.ConsumeBool()) {
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        text = CString::FromUtf8(bytes).str();
    } else {
        // Characters up to U+10FFFF, also lone surrogates.
        while (in.remaining_bytes() > 0) text += static_cast<wchar_t>(in.ConsumeIntegralInRange<uint32_t>(0, 0x10FFFF));
    }
    const CString cell(text);
    const double value = ConvertCellText(cell);
    if (text.empty() != (value == EMPTY_MARKER)) Fail("empty marker for a non-empty text or none for an empty one", text);
    if (std::isnan(value)) Fail("NaN", text);
    if (text.empty()) return 0;

    if (!Same(value, ConvertCellText(CString(text.substr(0, 14))))) Fail("characters after the 14th changed the value", text);

    std::wstring lowBytes;
    for (std::size_t i = 0; i < text.size() && i < 14; ++i) {
        const wchar_t low = static_cast<wchar_t>(static_cast<unsigned>(text[i]) & 0xFFu);
        if (low == 0) break;
        lowBytes += low;
    }
    const double expected = lowBytes.empty() ? 0.0 : ConvertCellText(CString(lowBytes));
    if (!Same(value, expected)) Fail("the value depends on more than the low bytes", text);
    return 0;
}
