// The English catalogue of the program's own texts. Texts are written in
// Chinese in the code; Tr looks a Chinese text up and gives its English
// form when this thread writes English, else the text itself, so Chinese
// output is the code's own bytes. The language is a per-thread setting: a run
// sets it for itself (ScopedLanguage) and a thread that does a run's work
// sets the run's language. Standard C++ only.
#pragma once

#include <span>
#include <string_view>

enum class Language { Chinese, English };

// The language this thread writes its reports and messages in (Chinese until set).
Language CurrentLanguage();
void SetCurrentLanguage(Language language);

// Sets this thread's language for its lifetime and restores the one before.
class ScopedLanguage {
public:
    explicit ScopedLanguage(Language language) : m_before(CurrentLanguage()) { SetCurrentLanguage(language); }
    ~ScopedLanguage() { SetCurrentLanguage(m_before); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    Language m_before;
};

// "zh" or "en" (as the command line and the settings name them); false for anything else.
bool ParseLanguage(std::string_view name, Language* language);
const char* LanguageName(Language language);

// The text in this thread's language: the English entry for `zh` when this
// thread writes English and the catalogue has one, else `zh` itself.
const wchar_t* Tr(const wchar_t* zh);

// A text constant that is looked up where it is used: it reads as the
// Chinese text's translation at the moment it is converted.
struct TrText {
    const wchar_t* zh;
    constexpr TrText(const wchar_t* text) : zh(text) {}
    operator const wchar_t*() const { return Tr(zh); }
};
inline const wchar_t* Tr(TrText text) { return Tr(text.zh); }

// One catalogue entry: the Chinese text as the code writes it and its English form.
struct CatalogueEntry {
    const wchar_t* zh;
    const wchar_t* en;
};
// Every English entry: catalogue_en.cpp's own and those of the parts below.
std::span<const CatalogueEntry> EnglishCatalogue();
// The entries of the accuracy checks and the single-series models (catalogue_en_series.cpp).
std::span<const CatalogueEntry> SeriesCatalogue();
// The entries of the whole-table analyses and the buffer command (catalogue_en_analysis.cpp).
std::span<const CatalogueEntry> AnalysisCatalogue();
// The entries of the result tables and the table readers (catalogue_en_tables.cpp).
std::span<const CatalogueEntry> TablesCatalogue();
// The entries of the analysis windows' own messages (catalogue_en_evaluation.cpp).
std::span<const CatalogueEntry> EvaluationCatalogue();
