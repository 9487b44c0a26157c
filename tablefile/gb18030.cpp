// GB18030 to UTF-8 with the system's converter: iconv on POSIX systems,
// MultiByteToWideChar (code page 54936) on Windows.
#include "text_decode.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cerrno>

#ifdef _WIN32

bool Gb18030ToUtf8(std::string_view bytes, std::string& utf8) {
    utf8.clear();
    if (bytes.empty()) return true;
    const int inSize = static_cast<int>(bytes.size());
    // Systems without the GB18030 code page (wine) fall back to GBK, its
    // one- and two-byte part, which covers what spreadsheets write.
    UINT codePage = 54936;
    int wideSize = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), inSize, nullptr, 0);
    if (wideSize <= 0 && GetLastError() == ERROR_INVALID_PARAMETER) {
        codePage = 936;
        wideSize = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), inSize, nullptr, 0);
    }
    if (wideSize <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), inSize, wide.data(), wideSize);
    const int outSize = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
    if (outSize <= 0) return false;
    utf8.resize(static_cast<std::size_t>(outSize));
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, utf8.data(), outSize, nullptr, nullptr);
    return true;
}

#else

bool Gb18030ToUtf8(std::string_view bytes, std::string& utf8) {
    utf8.clear();
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Every GB18030 character becomes at most 4 UTF-8 bytes and takes at least 1.
    utf8.resize(bytes.size() * 4 + 4);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = utf8.data();
    std::size_t outLeft = utf8.size();
    const std::size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
    const bool ok = done != static_cast<std::size_t>(-1) && inLeft == 0 &&
                    iconv(cd, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    utf8.resize(ok ? utf8.size() - outLeft : 0);
    return ok;
}

#endif
