// Rendering, copying and saving pictures (see picture_output.h).
#include "picture_output.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#if QV_HAVE_SVG
#include <QSvgGenerator>
#endif
#include <QWidget>

#include "atomic_file.h"
#include "cstring.h"
#include "message_box.h"
#include "save_dialog.h"
#include "winconst.h"

namespace {

// The picture file types, in the order the save dialog offers them; the
// first is the one a name without a type gets.
struct PictureFormat {
    const char* suffix;  // lower case, without the dot
    const char16_t* filter;
    QByteArray (*write)(const PictureSource& source, double pngScale);
};

const PictureFormat kPictureFormats[] = {
    {.suffix = "png",
     .filter = u"PNG 图片 (*.png)",
     .write = [](const PictureSource& source, double pngScale) { return PicturePng(source, pngScale); }},
#if QV_HAVE_SVG
    {.suffix = "svg",
     .filter = u"SVG 图片 (*.svg)",
     .write = [](const PictureSource& source, double) { return PictureSvg(source); }},
#endif
    {.suffix = "pdf",
     .filter = u"PDF 文档 (*.pdf)",
     .write = [](const PictureSource& source, double) { return PicturePdf(source); }},
};

const PictureFormat* FormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    for (const PictureFormat& format : kPictureFormats)
        if (suffix.compare(QLatin1String(format.suffix), Qt::CaseInsensitive) == 0) return &format;
    return nullptr;
}

QString PictureFilter() {
    QStringList filters;
    for (const PictureFormat& format : kPictureFormats) filters << QString::fromUtf16(format.filter);
    return filters.join(QStringLiteral(";;"));
}

// A file name from the picture's title, without characters Windows refuses.
QString ProposedName(const QString& title) {
    QString name = title.trimmed();
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    if (name.isEmpty()) name = QStringLiteral("图表");
    return name + QLatin1Char('.') + QLatin1String(kPictureFormats[0].suffix);
}

}  // namespace

PictureSource WidgetPicture(QWidget* widget, const QString& title) {
    PictureSource source;
    source.size = widget->size();
    source.title = title;
    source.paint = [widget](QPainter& painter) {
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    };
    return source;
}

QImage RenderPicture(const PictureSource& source, double scale) {
    const QSize pixels(qRound(source.size.width() * scale), qRound(source.size.height() * scale));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        if (source.paint) source.paint(painter);
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

QByteArray PicturePng(const PictureSource& source, double scale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    RenderPicture(source, scale).save(&buffer, "PNG");
    return bytes;
}

#if QV_HAVE_SVG
QByteArray PictureSvg(const PictureSource& source) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(source.size);
    svg.setViewBox(QRect(QPoint(0, 0), source.size));
    svg.setTitle(source.title);
    {
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), source.size), Qt::white);
        if (source.paint) source.paint(painter);
    }
    // The generator gives the size in millimetres at its resolution; in
    // pixels every program opens the picture at the size it had on screen.
    static const QRegularExpression physical(QStringLiteral("width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
    QString text = QString::fromUtf8(bytes);
    text.replace(physical,
                 QStringLiteral("width=\"%1\" height=\"%2\"").arg(source.size.width()).arg(source.size.height()));
    return text.toUtf8();
}
#endif

QByteArray PicturePdf(const PictureSource& source) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // One logical pixel is 1/96 inch, as on a screen at 100 %: the page
        // is the picture at the size it was shown.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(source.title);
        pdf.setCreator(QStringLiteral("Quorvant"));
        pdf.setResolution(kPdfPixelsPerInch);
        const QSizeF points = QSizeF(source.size) * 72.0 / kPdfPixelsPerInch;
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) return QByteArray();
        painter.fillRect(QRect(QPoint(0, 0), source.size), Qt::white);
        if (source.paint) source.paint(painter);
    }
    return bytes;
}

void CopyPicture(const PictureSource& source, double scale) {
    QGuiApplication::clipboard()->setImage(RenderPicture(source, scale));
}

bool WritePictureFile(const QString& path, const PictureSource& source, double pngScale, QString& error) {
    const PictureFormat* format = FormatOf(path);
    const QByteArray bytes = (format ? format : &kPictureFormats[0])->write(source, pngScale);
    if (bytes.isEmpty()) {
        error = QStringLiteral("无法生成图片");
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}

QString SavePicture(QWidget* owner, const PictureSource& source, double pngScale) {
    QString path = AskSavePath(owner, QStringLiteral("保存图片"), ProposedName(source.title), PictureFilter());
    if (path.isEmpty()) return QString();
    // A name without a picture type becomes a PNG file.
    if (!FormatOf(path)) path += QLatin1Char('.') + QLatin1String(kPictureFormats[0].suffix);
    QString error;
    if (!WritePictureFile(path, source, pngScale, error)) {
        const QString text = QStringLiteral("无法保存图片“%1”：%2").arg(QDir::toNativeSeparators(path), error);
        ShowMessageBox(owner, CString(text.toStdWString()), L"错误提示", MB_OK | MB_ICONWARNING);
        return QString();
    }
    return path;
}
