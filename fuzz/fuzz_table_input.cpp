// Fuzzes the reading of a page command's FILE into its grid: bytes fed in
// chunks whose sizes the input chooses to a collector that also counts the
// values left outside the grid. Counting never changes what the grid keeps
// or whether the reading fails; the chunks do not change the counts; and on
// plain ASCII text the counts are those of a plain model of the paste
// (fields by TAB, lines by CR, LF or CR LF, a field of spaces is no value).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "table_input.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

struct Outcome {
    bool ok;
    std::wstring text;
    PasteOverflow overflow;
};

Outcome Collect(std::string_view bytes, int rows, int cols, bool count, unsigned seed) {
    PasteTextCollector collector(rows, cols, 64, count);
    bool ok = true;
    for (std::size_t at = 0; at < bytes.size() && ok && collector.Wants();) {
        const std::size_t chunk = seed == 0 ? bytes.size() : 1 + (seed * (at + 7)) % 97;
        const std::size_t n = chunk < bytes.size() - at ? chunk : bytes.size() - at;
        ok = collector.Feed(bytes.data() + at, n);
        at += n;
    }
    ok = ok && collector.Finish();
    return {ok, collector.Text(), collector.Overflow()};
}

PasteOverflow Model(std::string_view text, int rows, int cols) {
    PasteOverflow count;
    int row = 0, col = 0;
    bool value = false;
    auto end = [&] {
        if (value) ++(row < rows && col < cols ? count.kept : count.dropped);
        value = false;
    };
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            end();
            ++col;
        } else if (c == '\r' || c == '\n') {
            end();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++row;
            col = 0;
        } else if (c != ' ' && c != '\v' && c != '\f') {
            value = true;
        }
    }
    end();
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int rows = 1 + data[0] % 4, cols = 1 + data[1] % 6;
    const unsigned seed = data[2];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);

    const Outcome plain = Collect(bytes, rows, cols, false, 0);
    const Outcome whole = Collect(bytes, rows, cols, true, 0);
    const Outcome chunked = Collect(bytes, rows, cols, true, seed);
    Require(whole.ok == plain.ok && chunked.ok == plain.ok);
    if (!plain.ok) return 0;
    Require(whole.text == plain.text && chunked.text == plain.text);
    Require(chunked.overflow.kept == whole.overflow.kept && chunked.overflow.dropped == whole.overflow.dropped);

    bool ascii = true;
    for (char c : bytes) ascii = ascii && c > 0 && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        const PasteOverflow model = Model(bytes, rows, cols);
        Require(whole.overflow.kept == model.kept && whole.overflow.dropped == model.dropped);
    }
    return 0;
}
