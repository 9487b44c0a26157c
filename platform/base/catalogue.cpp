// The language setting and the lookup of catalogue.h.
#include "catalogue.h"

#include <string_view>
#include <unordered_map>

namespace {

thread_local Language t_language = Language::Chinese;

const std::unordered_map<std::wstring_view, const wchar_t*>& EnglishTable() {
    static const std::unordered_map<std::wstring_view, const wchar_t*> table = [] {
        std::unordered_map<std::wstring_view, const wchar_t*> map;
        for (const CatalogueEntry& entry : EnglishCatalogue()) map.emplace(entry.zh, entry.en);
        return map;
    }();
    return table;
}

}  // namespace

Language CurrentLanguage() { return t_language; }
void SetCurrentLanguage(Language language) { t_language = language; }

bool ParseLanguage(std::string_view name, Language* language) {
    if (name == "zh") *language = Language::Chinese;
    else if (name == "en") *language = Language::English;
    else return false;
    return true;
}

const char* LanguageName(Language language) { return language == Language::English ? "en" : "zh"; }

const wchar_t* Tr(const wchar_t* zh) {
    if (t_language == Language::Chinese || !zh) return zh;
    const auto& table = EnglishTable();
    const auto it = table.find(zh);
    return it == table.end() ? zh : it->second;
}
