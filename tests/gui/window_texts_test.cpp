// The window's own texts in English: every Chinese text of the covered window
// sources has a translation in res/quorvant_en.ts, with no Chinese left in
// it and the same %1 %2 ... arguments, and the compiled translations show it.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "source_texts.h"
#include "ui_text.h"

namespace {

// The window sources whose texts have their English form: the page
// templates, the menus, the results page and the pages' own boxes and menus,
// the chart window with its pictures and table exports, the help window, the
// analysis windows, file reading and I/O reasons.
const char* const kCoveredSources[] = {
    "res/dialog_templates.cpp",
    "app/main_menu.cpp",
    "app/companion_list.cpp",
    "app/help_window.cpp",
    "charts/chart_zoom.cpp",
    "charts/charts_cluster.cpp",
    "charts/charts_forecast.cpp",
    "charts/charts_gra.cpp",
    "charts/charts_relational.cpp",
    "charts/charts_superiority.cpp",
    "charts/charts_window.cpp",
    "charts/picture_output.cpp",
    "charts/picture_size.cpp",
    "charts/table_export.cpp",
    "pages/ctab0.cpp",
    "pages/ctab6.cpp",
    "pages/compare_entry.cpp",
    "pages/plot_picture.cpp",
    "pages/report_saving.cpp",
    "pages/qt_model_page.cpp",
    "pages/verhulst_plot.cpp",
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
// words, the separators a typed series may use, and a font's family name.
const wchar_t* const kUntranslated[] = {L"中文", L"[,，;；\\s]+", L"宋体"};

// One entry of the translations: a Chinese text, the comment that tells two
// English forms of it apart (empty for most) and its English form.
struct Translation {
    QString zh, disambiguation, en;
};

std::vector<Translation> EnglishTexts() {
    std::vector<Translation> texts;
    QFile file(QString::fromStdString(SourcePath("res/quorvant_en.ts")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    Translation entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("message")) {
            entry = Translation{};
        } else if (xml.name() == QLatin1String("source")) {
            entry.zh = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            entry.disambiguation = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.en = xml.readElementText();
            texts.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

QString Shown(const Translation& t) {
    const QByteArray zh = t.zh.toUtf8(), disambiguation = t.disambiguation.toUtf8();
    return t.disambiguation.isEmpty() ? UiText(zh.constData()) : UiText(zh.constData(), disambiguation.constData());
}

QStringList Arguments(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

TEST(WindowTexts, EveryChineseTextOfTheCoveredSourcesHasATranslation) {
    std::set<QString> english;
    for (const Translation& t : EnglishTexts()) english.insert(t.zh);
    int texts = 0;
    for (const char* source : kCoveredSources) {
        const std::wstring src = ReadSourceFile(source);
        ASSERT_FALSE(src.empty()) << source;
        for (const std::wstring& text : TextsToTranslate(src, kUntranslated)) {
            ++texts;
            const QString zh = QString::fromStdWString(text);
            EXPECT_TRUE(english.count(zh)) << source << ": no translation of \"" << zh.toStdString() << "\"";
        }
    }
    EXPECT_GT(texts, 40);
}

TEST(WindowTexts, TranslationsKeepTheirArgumentsAndLeaveNoChinese) {
    const std::vector<Translation> english = EnglishTexts();
    EXPECT_GT(english.size(), 40u);
    std::set<std::pair<QString, QString>> seen;
    for (const auto& [zh, disambiguation, en] : english) {
        SCOPED_TRACE(zh.toStdString());
        // One entry for each text (and comment): a second would be shown instead of the first.
        EXPECT_TRUE(seen.insert({zh, disambiguation}).second) << "entered twice";
        EXPECT_FALSE(en.isEmpty());
        EXPECT_FALSE(HasChinese(en.toStdWString())) << en.toStdString();
        EXPECT_EQ(Arguments(en), Arguments(zh));
        // An accelerator stays an accelerator.
        EXPECT_EQ(zh.contains(QLatin1Char('&')), en.contains(QLatin1Char('&')));
    }
}

TEST(WindowTexts, TheCompiledTranslationsAreTheOnesShown) {
    ApplyUiLanguage(Language::English);
    const std::vector<Translation> english = EnglishTexts();
    for (const Translation& t : english) EXPECT_EQ(Shown(t), t.en) << t.zh.toStdString();
    ApplyUiLanguage(Language::Chinese);
    for (const Translation& t : english) EXPECT_EQ(Shown(t), t.zh);
}

}  // namespace
