// The table exports of every window that shows result tables, in one place:
// 复制为三线表 (HTML for Word and WPS with tab-separated text beside it),
// 复制为 LaTeX, 保存表格… (.xlsx where the build writes workbooks, .html,
// .tex, .md, .tsv by the file's type), the number of decimals (remembered,
// one choice for every window) and 保存结果文档… (the report, the tables and
// the charts in one HTML file). A window hands over its ResultTables and, for
// the document, its report and pictures; the texts come from the GUI-free
// renderers.
#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "picture_output.h"
#include "result_table.h"

class QMenu;
class QMimeData;
class QPushButton;
class QWidget;

// The tables a window shows now; empty when there is nothing to export.
using TablesSource = std::function<ResultTables()>;

// What 保存结果文档… writes: a title, the report, the tables and the charts.
struct DocumentSource {
    QString title;
    QString report;
    ResultTables tables;
    QList<PictureSource> pictures;
};
using DocumentSourceFn = std::function<DocumentSource()>;

// The remembered number of decimals (kDefaultDecimals at first), and changing it.
int TableDecimals();
void SetTableDecimals(int decimals);
// The choices the menu offers.
constexpr int kMaxMenuDecimals = 8;

// The clipboard's content for 复制为三线表: text/html and text/plain (TSV).
QMimeData* ThreeLineMimeData(const ResultTables& tables, int decimals);
void CopyTablesAsThreeLine(const ResultTables& tables);
void CopyTablesAsLatex(const ResultTables& tables);

// The save dialog's filter: the workbook first where this build writes it.
QString TablesFilter();
// Writes the tables to `path` in the format its suffix names (HTML for an
// unknown one); false with `error` in the window's words.
bool WriteTablesFile(const QString& path, const ResultTables& tables, int decimals, QString& error);
// Asks where (proposing `name`), writes, shows a message on failure. The
// path written, "" when cancelled or failed.
QString SaveTables(QWidget* owner, const ResultTables& tables, const QString& name);

// The result document's bytes (UTF-8 HTML), charts as PNG at twice their pixels.
QByteArray ResultDocumentBytes(const DocumentSource& source, int decimals);
QString SaveResultDocument(QWidget* owner, const DocumentSource& source);

// The entries of the 导出表格 menu added to `menu` (the document's entry
// only with `document`); each asks its source when chosen.
void AddTableExportEntries(QMenu* menu, QWidget* owner, const TablesSource& tables,
                           const DocumentSourceFn& document = {});
// A 导出表格 button whose menu holds those entries.
QPushButton* NewTableExportButton(QWidget* owner, const TablesSource& tables, const DocumentSourceFn& document = {});
