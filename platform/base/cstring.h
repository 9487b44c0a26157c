// CString: the wide string every report and message is built in, with
// printf-style Format/AppendFormat in which %s takes a wide string.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "catalogue.h"

// One argument of Format. Built implicitly from numbers and wide strings, so
// the formatter never walks a C va_list and a cell text is always a value,
// never a format.
struct FormatArg {
    enum Kind { Int, Double, WStr };
    Kind kind;
    long long i = 0;
    double d = 0.0;
    const wchar_t* s = nullptr;

    FormatArg(int v) : kind(Int), i(v) {}
    FormatArg(unsigned v) : kind(Int), i(v) {}
    FormatArg(long v) : kind(Int), i(v) {}
    FormatArg(long long v) : kind(Int), i(v) {}
    FormatArg(unsigned long v) : kind(Int), i(static_cast<long long>(v)) {}
    FormatArg(wchar_t v) : kind(Int), i(static_cast<long long>(v)) {}
    FormatArg(double v) : kind(Double), d(v) {}
    FormatArg(const wchar_t* v) : kind(WStr), s(v) {}
    FormatArg(const std::wstring& v) : kind(WStr), s(v.c_str()) {}
};

// How many %f conversions on this thread so far printed a value
// that is not finite (inf or nan). A caller compares the counts before and
// after a piece of work to learn whether its text shows such a number.
unsigned long long NonFiniteFormatCount();
// Counts one such conversion without printing it (a discarding string).
void CountNonFiniteFormat();

class CString {
public:
    CString() = default;
    CString(const wchar_t* s) : m_s(s ? s : L"") {}
    CString(const wchar_t* s, int len) : m_s(s, static_cast<std::size_t>(len)) {}
    CString(std::wstring s) : m_s(std::move(s)) {}
    CString(std::wstring_view s) : m_s(s) {}
    // A catalogue text, in this thread's language.
    CString(TrText s) : CString(Tr(s)) {}

    // Replaces the contents with the formatted text.
    template <class... A>
    void Format(const wchar_t* fmt, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
        m_s.clear();
        AppendFormatList(fmt, list, sizeof...(A));
    }
    // Appends the formatted text.
    template <class... A>
    void AppendFormat(const wchar_t* fmt, const A&... args) {
        if (m_discard) {
            // Nothing is composed, but a number that would print as inf or
            // nan still counts, so a numbers-only run fails as a report run does.
            (NoteIfNonFinite(args), ...);
            return;
        }
        const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
        AppendFormatList(fmt, list, sizeof...(A));
    }
    void AppendFormatList(const wchar_t* fmt, const FormatArg* args, std::size_t count);

    CString& operator+=(const CString& o) {
        if (!m_discard) m_s += o.m_s;
        return *this;
    }
    CString& operator+=(const wchar_t* s) {
        if (s && !m_discard) m_s += s;
        return *this;
    }
    CString& operator+=(TrText s) { return *this += Tr(s); }
    CString& operator+=(wchar_t c) {
        if (!m_discard) m_s += c;
        return *this;
    }
    // A discarding string drops everything appended (+=, AppendFormat) while
    // Format and assignment still work: a run that wants only the numbers
    // skips composing its report, yet its failure texts stay whole.
    void SetDiscard(bool on) { m_discard = on; }
    bool Discards() const { return m_discard; }
    CString& operator=(const wchar_t* s) {
        m_s = s ? s : L"";
        return *this;
    }
    CString& operator=(TrText s) { return *this = Tr(s); }

    void Empty() { m_s.clear(); }
    bool IsEmpty() const { return m_s.empty(); }
    int GetLength() const { return static_cast<int>(m_s.size()); }
    wchar_t GetAt(int i) const { return m_s[static_cast<std::size_t>(i)]; }
    wchar_t operator[](int i) const { return GetAt(i); }
    CString Left(int n) const;

    const wchar_t* GetString() const { return m_s.c_str(); }
    operator const wchar_t*() const { return m_s.c_str(); }
    const std::wstring& str() const { return m_s; }
    std::wstring& str() { return m_s; }

    // UTF-8 conversions for files, terminals and tests. Invalid input
    // sequences become U+FFFD.
    std::string ToUtf8() const;
    static CString FromUtf8(std::string_view utf8);
    // True when the bytes are well-formed UTF-8.
    static bool IsValidUtf8(std::string_view utf8);

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
    friend bool operator==(const CString& a, TrText b) { return a == Tr(b); }
    friend CString operator+(CString a, const CString& b) {
        a += b;
        return a;
    }
    friend CString operator+(CString a, TrText b) {
        a += b;
        return a;
    }
    friend CString operator+(CString a, const wchar_t* b) {
        a += b;
        return a;
    }

private:
    template <class T>
    static void NoteIfNonFinite(const T& v) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(v)) CountNonFiniteFormat();
        }
    }

    std::wstring m_s;
    bool m_discard = false;
};

// Appends code point `cp` as UTF-8; a surrogate or a value past U+10FFFF
// becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);
