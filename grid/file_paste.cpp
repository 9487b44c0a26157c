// Dropped, opened and copied files pasted into a grid (see file_paste.h).
#include "file_paste.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <new>

#include "grid_control.h"
#include "io_reason.h"
#include "message_box.h"
#include "paste_notice.h"
#include "row_series.h"
#include "table_file.h"
#include "ug_cell_paint.h"
#include "ui_text.h"
#include "winconst.h"

namespace {

TableFileReader& Reader() {
    static TableFileReader reader;
    return reader;
}

void Warn(QWidget* grid, const QString& text) {
    ShowMessageBox(grid, CString(text.toStdWString()), CString(UiText("错误提示").toStdWString()),
                   MB_OK | MB_ICONWARNING);
}

// The reason in the window's language; each limit has its own.
QString Reason(const TableFile& file) {
    switch (file.problem) {
    case TableFileProblem::Missing: return UiText("文件不存在。");
    case TableFileProblem::Folder: return UiText("这是一个文件夹。");
    case TableFileProblem::Unreadable:
        return file.detail.empty() ? UiText("无法打开或读取该文件。")
                                   : IoReason(QString::fromStdString(file.detail)) + UiText("。");
    case TableFileProblem::TooLarge:
        if (file.detail.find("256 MB") != std::string::npos) return UiText("工作簿解压后太大（超过 256 MB）。");
        return UiText("文件太大（超过 16 MB）。");
    case TableFileProblem::UnpacksTooLarge: return UiText("工作簿解压后太大（超过 256 MB）。");
    case TableFileProblem::TooManyCells: return UiText("表格的单元格太多（超过 64 MB），无法全部保留。");
    case TableFileProblem::Binary: return UiText("文件不是表格：只能读取文本、CSV 文件和 Excel 工作簿（.xlsx）。");
    case TableFileProblem::BadEncoding: return UiText("无法识别文件的文字编码（可读取 UTF-8、UTF-16 和 GB18030）。");
    case TableFileProblem::Corrupt: return UiText("工作簿已损坏。");
    case TableFileProblem::Encrypted: return UiText("工作簿设有密码或是旧的 .xls 格式，请另存为不加密的 .xlsx 文件。");
    case TableFileProblem::NotWorkbook: return UiText("压缩文件中没有 Excel 工作簿。");
    case TableFileProblem::Unavailable: return UiText("此版本不能读取 Excel 工作簿。");
    default: return UiText("无法打开或读取该文件。");
    }
}

// What the reading thread hands back: the part of the file's text that lands
// in the grid and what was left out, or why it could not be read (worded on
// the window's thread, in the window's language).
struct ReadResult {
    QString landing;
    QString full;  // the whole text
    PasteOverflow overflow;
    TableSeries series;  // for a grid of one row: the file's one series, if it holds one
    TableFileProblem problem = TableFileProblem::None;
    std::string detail;
    bool outOfMemory = false;
};

QString Reason(const ReadResult& result) {
    if (result.outOfMemory) return UiText("内存不足，无法读取这么大的表格。");
    TableFile file;
    file.problem = result.problem;
    file.detail = result.detail;
    return Reason(file);
}

// A one-row grid reads up to the longest series beside a few header rows.
constexpr TableRegion kSeriesRegion{.rows = 10016, .cols = 10016};

// Runs off the GUI thread: reads, converts and clips, so that the GUI thread
// only writes the cells that land. Memory running out is a reason like any other.
ReadResult ReadForGrid(const QString& path, int cols, int rows, bool oneRow) {
    ReadResult result;
    try {
        const std::string name = path.toStdString();
        const TableFile file = Reader() ? Reader()(name) : LoadTableFile(name, oneRow ? kSeriesRegion : TableRegion{});
        if (file.problem != TableFileProblem::None) {
            result.problem = file.problem;
            result.detail = file.detail;
            return result;
        }
        const QString text = QString::fromStdString(PasteTextOf(file));
        if (oneRow) result.series = FindTableSeries(text);
        if (!result.series.cells.isEmpty()) return result;
        bool tooLong = false;
        result.landing = ClipPasteText(text, cols, rows, CUGCtrl::MaxCellChars, &tooLong);
        // A cell that is too long: the paste of the whole text refuses it with its message.
        if (tooLong) result.landing = text;
        else result.overflow = CountPasteOverflow(text, cols, rows);
        result.full = text;
    } catch (const std::bad_alloc&) {
        result = ReadResult();
        result.outOfMemory = true;
    } catch (const std::exception&) {
        result = ReadResult();
        result.problem = TableFileProblem::Unreadable;
    }
    return result;
}

// The one local file among `urls`, or a message and an empty string.
QString SingleFile(QWidget* grid, const QList<QUrl>& urls) {
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        Warn(grid, UiText("一次只能放入一个文件。"));
        return {};
    }
    const QString path = urls.front().toLocalFile();
    if (QFileInfo(path).isDir()) {
        Warn(grid, UiText("“%1”是文件夹，请放入一个文件。").arg(QFileInfo(path).fileName()));
        return {};
    }
    return path;
}

// Takes drag and drop events of a grid's cell area.
class FileDropFilter : public QObject {
public:
    explicit FileDropFilter(grid_control* grid) : QObject(grid), m_grid(grid) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!drag->mimeData()->hasUrls()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasUrls()) return false;
            drop->acceptProposedAction();
            const QModelIndex cell = m_grid->indexAt(drop->position().toPoint());
            const QString path = SingleFile(m_grid, drop->mimeData()->urls());
            if (!path.isEmpty() && cell.isValid()) PasteFileIntoGrid(m_grid, path, cell.column(), cell.row());
            return true;
        }
        default: return false;
        }
    }

private:
    grid_control* m_grid;
};

}  // namespace

void SetTableFileReader(TableFileReader reader) { Reader() = std::move(reader); }

bool PasteFileIntoGrid(grid_control* grid, const QString& path, int col, int row) {
    if (col < 0 || row < 0 || col >= grid->GetNumberCols() || row >= grid->GetNumberRows()) return false;
    if (grid->IsReadingFile()) return false;
    grid->SetReadingFile(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    auto* watcher = new QFutureWatcher<ReadResult>(grid);
    const QPointer<grid_control> alive(grid);
    QObject::connect(watcher, &QFutureWatcher<ReadResult>::finished, grid, [watcher, alive, path, col, row] {
        QApplication::restoreOverrideCursor();
        const ReadResult result = watcher->result();
        watcher->deleteLater();
        if (!alive) return;
        alive->SetReadingFile(false);
        if (result.outOfMemory || result.problem != TableFileProblem::None) {
            Warn(alive, UiText("无法读取文件“%1”：%2").arg(QFileInfo(path).fileName(), Reason(result)));
            return;
        }
        if (!result.series.cells.isEmpty()) alive->PutSeries(result.series, QStringLiteral("放入文件"));
        else alive->PasteClipped(col, row, result.landing, result.overflow, result.full, QStringLiteral("放入文件"));
        emit alive->FileRead(path);
    });
    const int cols = grid->GetNumberCols() - col, rows = grid->GetNumberRows() - row;
    watcher->setFuture(QtConcurrent::run(ReadForGrid, path, cols, rows, grid->GetNumberRows() == 1));
    return true;
}

void EnableFileDrops(grid_control* grid) {
    grid->viewport()->setAcceptDrops(true);
    grid->viewport()->installEventFilter(new FileDropFilter(grid));
}

QStringList ClipboardFiles() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return {};
    QList<QUrl> urls = data->urls();
    // GNOME's own format: "copy" or "cut", then one URL a line.
    const QByteArray gnome = data->data(QStringLiteral("x-special/gnome-copied-files"));
    if (urls.isEmpty() && !gnome.isEmpty()) {
        const QList<QByteArray> lines = gnome.split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty()) urls.push_back(QUrl::fromEncoded(lines[i].trimmed()));
    }
    QStringList files;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile() || !QFileInfo::exists(url.toLocalFile())) return {};
        files.push_back(url.toLocalFile());
    }
    return files;
}

void PasteTextOrFile(grid_control* grid) {
    const QStringList files = ClipboardFiles();
    if (files.isEmpty()) {
        const QString text = QGuiApplication::clipboard()->text();
        if (!text.isEmpty()) grid->PasteText(text, QStringLiteral("粘贴"));
        return;
    }
    QList<QUrl> urls;
    for (const QString& file : files) urls.push_back(QUrl::fromLocalFile(file));
    const QString path = SingleFile(grid, urls);
    if (!path.isEmpty()) PasteFileIntoGrid(grid, path, grid->GetCurrentCol(), grid->GetCurrentRow());
}

QString TableFileReason(const TableFile& file) { return Reason(file); }
