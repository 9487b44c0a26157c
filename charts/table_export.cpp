// The table exports' binding to the window: the clipboard, the save dialog,
// the remembered decimals and the message on a failed write. Tables,
// documents and menus are in the window's language.
#include "table_export.h"

#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

#include "atomic_file.h"
#include "message_box.h"
#include "qt_string.h"
#include "result_document.h"
#include "save_dialog.h"
#include "table_render.h"
#include "table_workbook.h"
#include "ui_text.h"
#include "winconst.h"

namespace {

constexpr const char* kDecimalsKey = "tables/decimals";

std::string Utf8(const QString& text) { return text.toStdString(); }

// A file name from a title, without characters Windows refuses.
QString FileName(const QString& title, const char* suffix) {
    QString name = title.trimmed();
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    if (name.isEmpty()) name = UiText("结果表格");
    return name + QLatin1Char('.') + QLatin1String(suffix);
}

void Warn(QWidget* owner, const QString& what, const QString& path, const QString& reason) {
    const QString text = UiText("无法保存%1“%2”：%3").arg(what, QDir::toNativeSeparators(path), reason);
    ShowMessageBox(owner, CString(text.toStdWString()), FromQString(UiText("错误提示")), MB_OK | MB_ICONWARNING);
}

// The workbook's bytes: libxlsxwriter writes a file of its own, which then
// goes to `path` as every saved file does.
bool WorkbookBytes(const ResultTables& tables, int decimals, QByteArray& bytes, QString& error) {
    QTemporaryDir dir;
    const QString temporary = dir.filePath(QStringLiteral("tables.xlsx"));
    std::string reason;
    if (!dir.isValid() || !SaveTablesWorkbook(temporary.toStdString(), tables, decimals, reason)) {
        error = UiText("无法生成工作簿");
        return false;
    }
    QFile file(temporary);
    if (!file.open(QIODevice::ReadOnly)) {
        error = UiText("无法生成工作簿");
        return false;
    }
    bytes = file.readAll();
    return true;
}

}  // namespace

int TableDecimals() {
    bool ok = false;
    const int decimals = QSettings().value(QLatin1String(kDecimalsKey), kDefaultDecimals).toInt(&ok);
    return ok ? std::clamp(decimals, 0, kMaxDecimals) : kDefaultDecimals;
}

void SetTableDecimals(int decimals) {
    QSettings().setValue(QLatin1String(kDecimalsKey), std::clamp(decimals, 0, kMaxDecimals));
}

QMimeData* ThreeLineMimeData(const ResultTables& tables, int decimals) {
    const ScopedLanguage language(UiLanguage());
    auto* data = new QMimeData;
    data->setHtml(QString::fromStdString(TablesHtml(tables, decimals)));
    data->setText(QString::fromStdString(TablesTsv(tables, decimals)));
    return data;
}

void CopyTablesAsThreeLine(const ResultTables& tables) {
    if (!tables.empty()) QGuiApplication::clipboard()->setMimeData(ThreeLineMimeData(tables, TableDecimals()));
}

void CopyTablesAsLatex(const ResultTables& tables) {
    const ScopedLanguage language(UiLanguage());
    if (!tables.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(TablesLatex(tables, TableDecimals())));
}

QString TablesFilter() {
    QString filter =
        UiText("三线表网页 (*.html *.htm);;LaTeX 表格 (*.tex);;Markdown 表格 (*.md);;制表符分隔文本 (*.tsv *.txt)");
    if (CanSaveTablesWorkbook()) filter.prepend(UiText("Excel 工作簿 (*.xlsx);;"));
    return filter;
}

bool WriteTablesFile(const QString& path, const ResultTables& tables, int decimals, QString& error) {
    const ScopedLanguage language(UiLanguage());
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("xlsx") && CanSaveTablesWorkbook()) {
        if (!WorkbookBytes(tables, decimals, bytes, error)) return false;
    } else if (suffix == QLatin1String("tex")) {
        bytes = QByteArray::fromStdString(TablesLatex(tables, decimals));
    } else if (suffix == QLatin1String("md")) {
        bytes = QByteArray::fromStdString(TablesMarkdown(tables, decimals));
    } else if (suffix == QLatin1String("tsv") || suffix == QLatin1String("txt")) {
        bytes = QByteArray::fromStdString(TablesTsv(tables, decimals));
    } else {
        const QString title = tables.empty() ? QString() : QString::fromStdString(tables.front().Caption());
        bytes = QByteArray::fromStdString(TablesHtmlDocument(tables, Utf8(title), decimals));
    }
    return WriteFileAtomically(path, bytes, error);
}

QString SaveTables(QWidget* owner, const ResultTables& tables, const QString& name) {
    if (tables.empty()) return QString();
    const char* suffix = CanSaveTablesWorkbook() ? "xlsx" : "html";
    QString path = AskSavePath(owner, UiText("保存表格"), FileName(name, suffix), TablesFilter());
    if (path.isEmpty()) return QString();
    // A name without a known type gets the first one offered.
    static const QStringList known = {QStringLiteral("xlsx"), QStringLiteral("html"), QStringLiteral("htm"),
                                      QStringLiteral("tex"),  QStringLiteral("md"),   QStringLiteral("tsv"),
                                      QStringLiteral("txt")};
    const QString given = QFileInfo(path).suffix().toLower();
    if (!known.contains(given) || (given == QLatin1String("xlsx") && !CanSaveTablesWorkbook()))
        path += QLatin1Char('.') + QLatin1String(suffix);
    QString error;
    if (!WriteTablesFile(path, tables, TableDecimals(), error)) {
        Warn(owner, UiText("表格"), path, error);
        return QString();
    }
    return path;
}

QByteArray ResultDocumentBytes(const DocumentSource& source, int decimals) {
    const ScopedLanguage language(UiLanguage());
    ResultDocument document;
    document.title = Utf8(source.title);
    document.report = Utf8(source.report);
    document.tables = source.tables;
    int number = 0;
    for (const PictureSource& picture : source.pictures) {
        if (!picture.paint || picture.size.isEmpty()) continue;
        DocumentImage image;
        image.png = PicturePng(picture, kSavedPictureScale).toStdString();
        image.caption = Utf8(UiText("图 %1 %2").arg(++number).arg(picture.title));
        image.width = picture.size.width();
        image.height = picture.size.height();
        document.images.push_back(std::move(image));
    }
    return QByteArray::fromStdString(ResultDocumentHtml(document, decimals));
}

QString SaveResultDocument(QWidget* owner, const DocumentSource& source) {
    QString path =
        AskSavePath(owner, UiText("保存结果文档"), FileName(source.title, "html"), UiText("网页文档 (*.html *.htm)"));
    if (path.isEmpty()) return QString();
    const QString given = QFileInfo(path).suffix().toLower();
    if (given != QLatin1String("html") && given != QLatin1String("htm")) path += QStringLiteral(".html");
    QString error;
    if (!WriteFileAtomically(path, ResultDocumentBytes(source, TableDecimals()), error)) {
        Warn(owner, UiText("结果文档"), path, error);
        return QString();
    }
    return path;
}

void AddTableExportEntries(QMenu* menu, QWidget* owner, const TablesSource& tables, const DocumentSourceFn& document) {
    // The window asks its tables and document in its own language.
    auto shown = [tables] {
        const ScopedLanguage language(UiLanguage());
        return tables();
    };
    auto add = [menu, owner](const char* zh, std::function<void()> run) {
        SetUiText(menu->addAction(QString(), owner, std::move(run)), zh);
    };
    add("复制为三线表", [shown] { CopyTablesAsThreeLine(shown()); });
    add("复制为 LaTeX", [shown] { CopyTablesAsLatex(shown()); });
    add("保存表格…", [owner, shown] {
        const ResultTables now = shown();
        SaveTables(owner, now, now.empty() ? QString() : QString::fromStdString(now.front().title));
    });
    if (document)
        add("保存结果文档…", [owner, document] {
            const ScopedLanguage language(UiLanguage());
            SaveResultDocument(owner, document());
        });
    // The decimals: one choice for every window, shown as it is now each time the menu opens.
    QMenu* decimals = menu->addMenu(QString());
    SetUiText(decimals->menuAction(), "小数位数");
    auto* group = new QActionGroup(decimals);
    for (int d = 0; d <= kMaxMenuDecimals; ++d) {
        QAction* action = decimals->addAction(QString::number(d), owner, [d] { SetTableDecimals(d); });
        action->setCheckable(true);
        action->setData(d);
        group->addAction(action);
    }
    auto mark = [decimals] {
        const int chosen = TableDecimals();
        for (QAction* action : decimals->actions()) action->setChecked(action->data().toInt() == chosen);
    };
    mark();
    QObject::connect(menu, &QMenu::aboutToShow, decimals, mark);
}

QPushButton* NewTableExportButton(QWidget* owner, const TablesSource& tables, const DocumentSourceFn& document) {
    auto* button = new QPushButton(owner);
    SetUiText(button, "导出表格");
    button->setObjectName(QStringLiteral("tableExport"));
    auto* menu = new QMenu(button);
    AddTableExportEntries(menu, owner, tables, document);
    button->setMenu(menu);
    return button;
}
