// Opening and reading the input streams of quorvant-cli (see line_source.h).
#include "line_source.h"

#include <cstring>

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// A UTF-8 path as Windows' wide file functions take it.
std::wstring WidePath(const std::string& path) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(size > 0 ? static_cast<std::size_t>(size) : 0, L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), size);
    return wide;
}

bool IsWindowsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
#endif

}  // namespace

LineSplitter::LineSplitter(std::size_t maxLineBytes) : m_max(maxLineBytes) {}

std::string InputName(const std::string& path) { return path == "-" ? "standard input" : path; }

int OpenTableInput(const std::string& path, std::string& error) {
    std::string reason;
    const int fd = OpenInput(path, reason);
    if (fd < 0) error = InputName(path) + ": " + reason;
    return fd;
}

int OpenInput(const std::string& path, std::string& error) {
    if (path == "-") return STDIN_FILENO;
#ifdef _WIN32
    // Bytes as they are (no CR LF or Ctrl-Z handling), not inherited by children.
    const int fd = _wopen(WidePath(path).c_str(), O_RDONLY | O_BINARY | O_NOINHERIT);
    // Windows refuses to open a folder with "Permission denied".
    if (fd < 0) error = IsWindowsFolder(path) ? "Is a directory" : std::strerror(errno);
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) error = std::strerror(errno);
#endif
    return fd;
}

void CloseInput(int fd) {
    if (fd != STDIN_FILENO && fd >= 0) ::close(fd);
}

long long ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const auto got = ::read(fd, data, static_cast<unsigned>(size));
        if (got >= 0 || errno != EINTR) return got;
    }
}
