// The window's wording of I/O failures (see io_reason.h).
#include "io_reason.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <QStringList>

#include "ui_text.h"

#ifdef _WIN32
#include <windows.h>
// Not in every MinGW-w64's winerror.h.
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif
#endif

namespace {

// MinGW's errno.h has neither code; Windows gives those failures its own codes.
#ifndef EDQUOT
#define EDQUOT 0
#endif
#ifndef ELOOP
#define ELOOP 0
#endif
// Windows's own code for a failure; elsewhere there is none.
#ifdef _WIN32
#define WINDOWS_CODE(name) name
#else
#define WINDOWS_CODE(name) 0UL
#endif

// A failure by its C library code and its Windows code (0 where the system
// has none), and its Chinese text.
struct Reason {
    int code;
    unsigned long windowsCode;
    const char16_t* chinese;
};

// The errors a read or a save can meet. The system's text for each code is
// taken at run time (strerror; on Windows also the system's message for its
// own code), so the table holds no English wording.
constexpr Reason kReasons[] = {
    {.code = EACCES, .windowsCode = WINDOWS_CODE(ERROR_ACCESS_DENIED), .chinese = u"没有访问权限"},
    {.code = EPERM, .windowsCode = 0, .chinese = u"不允许此操作"},
    {.code = ENOENT, .windowsCode = WINDOWS_CODE(ERROR_FILE_NOT_FOUND), .chinese = u"文件或文件夹不存在"},
    {.code = 0, .windowsCode = WINDOWS_CODE(ERROR_PATH_NOT_FOUND), .chinese = u"文件或文件夹不存在"},
    {.code = EROFS, .windowsCode = WINDOWS_CODE(ERROR_WRITE_PROTECT), .chinese = u"文件系统是只读的"},
    {.code = ENOSPC, .windowsCode = WINDOWS_CODE(ERROR_DISK_FULL), .chinese = u"磁盘空间不足"},
    {.code = 0, .windowsCode = WINDOWS_CODE(ERROR_HANDLE_DISK_FULL), .chinese = u"磁盘空间不足"},
    {.code = EDQUOT, .windowsCode = WINDOWS_CODE(ERROR_DISK_QUOTA_EXCEEDED), .chinese = u"超出磁盘配额"},
    {.code = EFBIG, .windowsCode = WINDOWS_CODE(ERROR_FILE_TOO_LARGE), .chinese = u"文件太大"},
    {.code = EISDIR, .windowsCode = 0, .chinese = u"这是一个文件夹"},
    {.code = ENOTDIR, .windowsCode = WINDOWS_CODE(ERROR_DIRECTORY), .chinese = u"路径中有一部分不是文件夹"},
    {.code = ENAMETOOLONG, .windowsCode = WINDOWS_CODE(ERROR_FILENAME_EXCED_RANGE), .chinese = u"文件名太长"},
    {.code = 0, .windowsCode = WINDOWS_CODE(ERROR_INVALID_NAME), .chinese = u"文件名无效"},
    {.code = EIO, .windowsCode = WINDOWS_CODE(ERROR_WRITE_FAULT), .chinese = u"输入/输出错误"},
    {.code = EEXIST, .windowsCode = WINDOWS_CODE(ERROR_FILE_EXISTS), .chinese = u"文件已存在"},
    {.code = EMFILE, .windowsCode = WINDOWS_CODE(ERROR_TOO_MANY_OPEN_FILES), .chinese = u"打开的文件太多"},
    {.code = ENFILE, .windowsCode = 0, .chinese = u"打开的文件太多"},
    {.code = ELOOP, .windowsCode = WINDOWS_CODE(ERROR_CANT_RESOLVE_FILENAME), .chinese = u"符号链接层数太多"},
    {.code = EBUSY, .windowsCode = WINDOWS_CODE(ERROR_BUSY), .chinese = u"设备或资源忙"},
    {.code = ETXTBSY, .windowsCode = WINDOWS_CODE(ERROR_SHARING_VIOLATION), .chinese = u"文件正在使用"},
    {.code = 0, .windowsCode = WINDOWS_CODE(ERROR_LOCK_VIOLATION), .chinese = u"文件正在使用"},
    {.code = ENOMEM, .windowsCode = WINDOWS_CODE(ERROR_NOT_ENOUGH_MEMORY), .chinese = u"内存不足"},
    {.code = EINVAL, .windowsCode = WINDOWS_CODE(ERROR_INVALID_PARAMETER), .chinese = u"参数无效"},
};

// The system's own texts for a reason's codes.
QStringList SystemTexts(const Reason& reason) {
    QStringList texts;
    if (reason.code != 0) texts << QString::fromLocal8Bit(std::strerror(reason.code));
#ifdef _WIN32
    // Qt's file errors on Windows are the system's message for its code, as
    // qt_error_string words it (without the line break at the end).
    if (reason.windowsCode != 0) texts << qt_error_string(static_cast<int>(reason.windowsCode)).trimmed();
#endif
    return texts;
}

// `systemText` with its reason in Chinese, or in the window's language.
QString Worded(const QString& systemText, bool inUiLanguage) {
    // The reason alone, or at the end of a longer text ("...: Permission denied").
    const QString text = systemText.trimmed();
    for (const Reason& reason : kReasons) {
        for (const QString& system : SystemTexts(reason)) {
            if (system.isEmpty() || !text.endsWith(system, Qt::CaseInsensitive)) continue;
            const QString chinese = QString::fromUtf16(reason.chinese);
            return text.chopped(system.size()) + (inUiLanguage ? UiText(chinese) : chinese);
        }
    }
    return systemText;
}

}  // namespace

QString ChineseIoReason(const QString& systemText) { return Worded(systemText, false); }
QString IoReason(const QString& systemText) { return Worded(systemText, true); }
