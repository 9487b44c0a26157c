// The string literals of a C++ source as the compiler sees them, for the
// tests that check every Chinese text of the covered sources has its
// English form: comments left out, adjacent literals joined, escapes decoded.
#pragma once

#include <span>
#include <string>
#include <vector>

// The literals of `src` (wide and narrow; a narrow one is read as UTF-8).
std::vector<std::wstring> SourceLiterals(const std::wstring& src);
// A file of the source tree, as the running system names it.
std::string SourcePath(const std::string& relative);
// The text of a source file under the source tree (UTF-8), "" when unreadable.
std::wstring ReadSourceFile(const std::string& relative);
// Chinese script, CJK and full-width punctuation (∵ and ∴ among them).
bool IsChineseChar(wchar_t c);
bool HasChinese(const std::wstring& text);
// The literals of `src` that need an English form: those with Chinese in
// them, but the texts that stay as they are in every language.
std::vector<std::wstring> TextsToTranslate(const std::wstring& src, std::span<const wchar_t* const> untranslated);
