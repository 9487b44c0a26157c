// The comparison window's copy and save actions: the table as text or CSV,
// the chart as a picture and the selected model's report as a text file.
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "atomic_file.h"
#include "compare_tables.h"
#include "compare_view.h"
#include "compare_window.h"
#include "message_box.h"
#include "qt_string.h"
#include "save_dialog.h"
#include "ui_text.h"
#include "winconst.h"

namespace {

// Writes `text` as UTF-8 with a byte-order mark and CR LF line ends (what
// spreadsheet programs and Windows editors expect), the file appearing only
// when complete.
bool WriteTextFile(const QString& path, QString text, QString& error) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return WriteFileAtomically(path, bytes, error);
}

// Asks for a path and writes `text` there; a failure shows a message.
QString SaveText(QWidget* owner, const QString& caption, const QString& name, const QString& filter,
                 const QString& text) {
    // The dialog starts in the folder every save dialog shares.
    const QString path = AskSavePath(owner, caption, name, filter);
    if (path.isEmpty()) return QString();
    QString error;
    if (!WriteTextFile(path, text, error)) {
        const QString message = UiText("无法保存文件“%1”：%2").arg(QDir::toNativeSeparators(path), error);
        ShowMessageBox(owner, CString(message.toStdWString()), FromQString(UiText("错误提示")), MB_OK | MB_ICONWARNING);
        return QString();
    }
    return path;
}

// A file name without the characters Windows refuses.
QString FileName(QString name) {
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    return name;
}

}  // namespace

QString CompareWindow::TableCsv() const { return RankTableText(m_result, QLatin1Char(',')); }

PictureSource CompareWindow::Picture() const { return WidgetPicture(m_chart, UiText("模型比较 图表")); }

ResultTables CompareWindow::Tables() const {
    // Captions and headings in the window's language.
    const ScopedLanguage language(UiLanguage());
    return m_result.rows.empty() ? ResultTables() : CompareTables(m_result);
}

DocumentSource CompareWindow::Document() const {
    DocumentSource document;
    document.title = UiText("模型比较 计算结果");
    document.report = m_report->toPlainText();
    document.tables = Tables();
    if (!m_result.rows.empty()) document.pictures << Picture();
    return document;
}

void CompareWindow::CopyTable() {
    if (!m_result.rows.empty()) QGuiApplication::clipboard()->setText(RankTableText(m_result, QLatin1Char('\t')));
}

QString CompareWindow::SaveTable() {
    if (m_result.rows.empty()) return QString();
    return SaveText(this, UiText("保存表格"), UiText("模型比较.csv"), UiText("CSV 文件 (*.csv)"), TableCsv());
}

void CompareWindow::CopyPicture() {
    if (!m_result.rows.empty()) ::CopyPicture(Picture(), m_chart->devicePixelRatioF());
}

QString CompareWindow::SavePicture() {
    if (m_result.rows.empty()) return QString();
    return ::SavePicture(this, Picture(), kSavedPictureScale);
}

void CompareWindow::CopyReport() {
    const QString text = m_report->toPlainText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

QString CompareWindow::SaveReport() {
    const QString text = m_report->toPlainText();
    if (text.isEmpty()) return QString();
    const QString name = FileName(UiText("模型比较 ") + ModelTitle(SelectedModel())) + QStringLiteral(".txt");
    return SaveText(this, UiText("保存报告"), name, UiText("文本文件 (*.txt)"), text);
}
