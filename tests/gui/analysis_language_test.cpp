// The 关联分析 and 灰色聚类评估 windows in the window's language: their own
// texts change at once and back, the report shown is computed again in the
// new language from the inputs it was computed from (whatever the tables hold
// by then), and a computation writes its messages in the language of the press.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>

#include <chrono>

#include "cluster_job.h"
#include "cluster_window.h"
#include "gra_job.h"
#include "gra_window.h"
#include "main_menu.h"
#include "window_driver.h"

namespace {

// The window's own texts: its title, its buttons, labels, group boxes, the
// choices of its lists but `skip` (which lists the table's names), the hints
// of its boxes and its views' tabs. What the views show is not among them.
QStringList OwnTexts(QWidget* window, QTabWidget* views, const QComboBox* skip = nullptr) {
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (views->isAncestorOf(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text() << b->toolTip();
        else if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->placeholderText();
        if (auto* c = qobject_cast<QComboBox*>(w); c && c != skip)
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    }
    for (int i = 0; i < views->count(); ++i) texts << views->tabText(i);
    texts.removeAll(QString());
    return texts;
}

class AnalysisLanguageTest : public BackInChinese<WindowDriver> {
protected:
    // Does `start` and waits (handling events) until the window has shown a computation's outcome.
    template <class Window>
    static void WaitForRun(Window* w, const std::function<void()>& start) {
        bool done = false;
        w->m_onFinished = [&done] { done = true; };
        start();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done && std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        w->m_onFinished = nullptr;
        ASSERT_TRUE(done) << "no computation was shown";
    }
    static void Choose(Language language) { MainMenu::ChooseLanguage(language); }
    static QString Golden(const char* run, const char* file) {
        QString text;
        EXPECT_TRUE(ReadGoldenFile(ReferenceRunDir(run), QString::fromUtf8(file), &text)) << run << " " << file;
        return text;
    }
    static QString Shown(const std::wstring& report) {
        return QString::fromStdWString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
};

// The suppliers run chosen in the English window, the ideal sequence picked
// by its English name: the report is the one the same inputs give in English;
// in Chinese it is the tool's reference report, though the table has changed.
TEST_F(AnalysisLanguageTest, RelationalAnalysisWindowFollowsTheLanguageAndComputesItsReportAgain) {
    GraWindow* w = OpenGraWindow(Results(), Golden("gra-suppliers", "suppliers.tsv"));
    w->Labels()->setChecked(true);
    w->Normalization()->setCurrentIndex(3);
    w->Along()->setCurrentIndex(1);
    w->Cost()->setText(QStringLiteral("成本，交货天数"));
    w->Weights()->setCurrentIndex(1);
    const QStringList chinese = OwnTexts(w, w->Views(), w->Reference());
    EXPECT_TRUE(chinese.contains(QStringLiteral("区间值化")));

    Choose(Language::English);
    const QStringList english = OwnTexts(w, w->Views(), w->Reference());
    ASSERT_EQ(english.size(), chinese.size());
    for (const QString& text : english) EXPECT_FALSE(HasChinese(text)) << text.toStdString();
    EXPECT_EQ(w->Normalization()->currentText(), QStringLiteral("Interval"));
    QComboBox* reference = w->Reference();
    EXPECT_EQ(reference->itemText(reference->count() - 1), QStringLiteral("Ideal sequence"));
    reference->setCurrentIndex(reference->count() - 1);
    WaitForRun(w, [w] { w->Compute(); });
    EXPECT_TRUE(m_boxes.empty());
    const QString inEnglish = w->ReportText();

    GraJob job;
    job.tableText = w->TableText().toStdWString();
    job.labels = true;
    job.options.normalization = gra::Normalization::Interval;
    job.options.along = gra::Along::Indicators;
    job.cost = L"成本，交货天数";
    job.idealReference = true;
    job.weights = L"entropy";
    {
        const ScopedLanguage language(Language::English);
        job.Run();
    }
    ASSERT_TRUE(job.message.empty()) << CString(job.message).ToUtf8();
    EXPECT_EQ(inEnglish, Shown(job.report));

    w->SetTableText(QStringLiteral("1\t2\n3\t4\n"));
    WaitForRun(w, [] { Choose(Language::Chinese); });
    EXPECT_EQ(w->ReportText().toStdString(), Golden("gra-suppliers", "expected.out").toStdString());
    EXPECT_EQ(OwnTexts(w, w->Views(), w->Reference()), chinese);
    EXPECT_EQ(reference->currentText(), QStringLiteral("理想序列"));
    WaitForRun(w, [] { Choose(Language::English); });
    EXPECT_EQ(w->ReportText(), inEnglish);
    EXPECT_TRUE(m_boxes.empty()) << "a message was shown again";
}

// The classes a new window starts with are renamed with the language until
// the table is typed into; a hand-worked run computed in English comes back
// as the tool's reference report in Chinese.
TEST_F(AnalysisLanguageTest, ClusteringWindowFollowsTheLanguageAndComputesItsReportAgain) {
    ClusterWindow* w = OpenClusterWindow(Results());
    EXPECT_EQ(w->ClassText(), QStringLiteral("优\n中\n差\n"));
    const QStringList chinese = OwnTexts(w, w->Views());
    Choose(Language::English);
    EXPECT_EQ(w->ClassText(), QStringLiteral("Good\nFair\nPoor\n"));
    const QStringList english = OwnTexts(w, w->Views());
    ASSERT_EQ(english.size(), chinese.size());
    for (const QString& text : english) EXPECT_FALSE(HasChinese(text)) << text.toStdString();
    Choose(Language::Chinese);
    EXPECT_EQ(w->ClassText(), QStringLiteral("优\n中\n差\n"));
    EXPECT_EQ(OwnTexts(w, w->Views()), chinese);

    Choose(Language::English);
    w->SetTableText(Golden("cluster-hand-worked", "objects.tsv"));
    w->SetClassText(QStringLiteral(
        "Upper\t5,10,-,-\t6,10,-,-\t10,20,-,-\nMiddle\t0,5,-,10\t[2,4,6,10]\t[0, 10, -, 20]\nLower\t-,-,2,5\t-,-,3,6\t-,-,5,"
        "10\n"));
    WaitForRun(w, [w] { w->Compute(); });
    EXPECT_TRUE(m_boxes.empty());
    const QString inEnglish = w->ReportText();
    ClusterJob job;
    job.tableText = w->TableText().toStdWString();
    job.functionsText = w->ClassText().toStdWString();
    {
        const ScopedLanguage language(Language::English);
        job.Run();
    }
    ASSERT_TRUE(job.message.empty()) << CString(job.message).ToUtf8();
    EXPECT_EQ(inEnglish, Shown(job.report));

    // What the user typed stays; the report is computed from what it was computed from.
    const QString typed = w->ClassText();
    w->SetTableText(QStringLiteral("9\t9\t9\n"));
    WaitForRun(w, [] { Choose(Language::Chinese); });
    EXPECT_EQ(w->ClassText(), typed);
    ClusterJob chineseJob;
    chineseJob.tableText = job.tableText;
    chineseJob.functionsText = job.functionsText;
    chineseJob.Run();
    EXPECT_EQ(w->ReportText(), Shown(chineseJob.report));
    EXPECT_TRUE(m_boxes.empty());
}

// A refusal is written in the language the window had when 计 算 was pressed.
TEST_F(AnalysisLanguageTest, MessagesAreWrittenInTheLanguageOfThePress) {
    struct Case {
        Language language;
        const char *caption, *gra, *cluster;
    };
    const Case cases[] = {
        {Language::Chinese, "错误提示", "权重“x”不是数字，请重新输入！",
         "定权聚类需要各指标的权重，请输入以逗号分隔的权重！"},
        {Language::English, "Error", "The weight “x” is not a number. Please re-enter.",
         "Fixed-weight clustering needs a weight for each indicator: enter the weights separated by commas."},
    };
    GraWindow* gra = OpenGraWindow(Results(), QStringLiteral("1\t2\n2\t3\n3\t5\n"));
    gra->Weights()->setCurrentIndex(2);
    gra->WeightList()->setText(QStringLiteral("1,x"));
    ClusterWindow* cluster = OpenClusterWindow(Results(), QStringLiteral("1\t2\n3\t4\n"));
    cluster->SetClassText(QStringLiteral("A\t5,10,-,-\t6,10,-,-\nB\t-,-,2,5\t-,-,3,6\n"));
    cluster->Weights()->setCurrentIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageName(c.language));
        Choose(c.language);
        m_boxes.clear();
        WaitForRun(gra, [gra] { gra->Compute(); });
        WaitForRun(cluster, [cluster] { cluster->Compute(); });
        ASSERT_EQ(m_boxes.size(), 2u);
        EXPECT_EQ(m_boxes[0].text.ToUtf8(), c.gra);
        EXPECT_EQ(m_boxes[1].text.ToUtf8(), c.cluster);
        for (const ShownBox& box : m_boxes) EXPECT_EQ(box.caption.ToUtf8(), c.caption);
    }
}

}  // namespace
