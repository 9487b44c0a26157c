// The window's own texts in English: every Chinese text of the covered window
// sources has a translation in res/quorvant_en.ts, with no Chinese left in
// it and the same %1 %2 ... arguments, and the compiled translations show it.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

#include "source_texts.h"
#include "ui_text.h"

namespace {

// The window sources whose texts have their English form: the page
// templates, the menus, the results page and the pages' own boxes and menus,
// the help window, the companion windows, file reading and I/O reasons.
const char* const kCoveredSources[] = {
    "res/dialog_templates.cpp",
    "app/main_menu.cpp",
    "app/companion_list.cpp",
    "app/help_window.cpp",
    "pages/ctab6.cpp",
    "pages/compare_entry.cpp",
    "pages/plot_picture.cpp",
    "pages/report_saving.cpp",
    "pages/qt_model_page.cpp",
    "grid/file_paste.cpp",
    "grid/grid_control.cpp",
    "grid/paste_notice.cpp",
    "grid/row_series.cpp",
    "compare/compare_view.cpp",
    "compare/compare_output.cpp",
    "compare/compare_series.cpp",
    "compare/compare_window.cpp",
    "evaluation/analysis_windows.cpp",
    "evaluation/cluster_window.cpp",
    "evaluation/gra_window.cpp",
    "evaluation/growing_grid.cpp",
    "evaluation/report_file.cpp",
    "platform/qt/io_reason.cpp",
};
// Texts that stay as they are in every language: a language named in its own
// words, and the separators a typed series may use.
const wchar_t* const kUntranslated[] = {L"中文", L"[,，;；\\s]+"};

std::map<QString, QString> EnglishTexts() {
    std::map<QString, QString> texts;
    QFile file(QString::fromStdString(SourcePath("res/quorvant_en.ts")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) texts[source] = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

QStringList Arguments(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

TEST(WindowTexts, EveryChineseTextOfTheCoveredSourcesHasATranslation) {
    const std::map<QString, QString> english = EnglishTexts();
    int texts = 0;
    for (const char* source : kCoveredSources) {
        const std::wstring src = ReadSourceFile(source);
        ASSERT_FALSE(src.empty()) << source;
        for (const std::wstring& text : SourceLiterals(src)) {
            if (!HasChinese(text) ||
                std::find(std::begin(kUntranslated), std::end(kUntranslated), text) != std::end(kUntranslated))
                continue;
            ++texts;
            const QString zh = QString::fromStdWString(text);
            EXPECT_TRUE(english.count(zh)) << source << ": no translation of \"" << zh.toStdString() << "\"";
        }
    }
    EXPECT_GT(texts, 40);
}

TEST(WindowTexts, TranslationsKeepTheirArgumentsAndLeaveNoChinese) {
    const std::map<QString, QString> english = EnglishTexts();
    EXPECT_GT(english.size(), 40u);
    for (const auto& [zh, en] : english) {
        SCOPED_TRACE(zh.toStdString());
        EXPECT_FALSE(en.isEmpty());
        EXPECT_FALSE(HasChinese(en.toStdWString())) << en.toStdString();
        EXPECT_EQ(Arguments(en), Arguments(zh));
        // An accelerator stays an accelerator.
        EXPECT_EQ(zh.contains(QLatin1Char('&')), en.contains(QLatin1Char('&')));
    }
}

TEST(WindowTexts, TheCompiledTranslationsAreTheOnesShown) {
    ApplyUiLanguage(Language::English);
    const std::map<QString, QString> english = EnglishTexts();
    for (const auto& [zh, en] : english) EXPECT_EQ(UiText(zh), en) << zh.toStdString();
    ApplyUiLanguage(Language::Chinese);
    for (const auto& [zh, en] : english) EXPECT_EQ(UiText(zh), zh);
}

}  // namespace
