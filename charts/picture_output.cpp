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
#include "picture_layout.h"
#include "qt_string.h"
#include "save_dialog.h"
#include "ui_text.h"
#include "winconst.h"

namespace {

// The picture file types, in the order the save dialog offers them; the
// first is the one a name without a type gets.
struct PictureFormat {
    const char* suffix;  // lower case, without the dot
    const char* filter;  // shown in the window's language
    QByteArray (*write)(const PictureSource& source, const PictureSize& size, double pngScale);
};

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.isNull()) image.save(&buffer, "PNG");
    return bytes;
}

const PictureFormat kPictureFormats[] = {
    {.suffix = "png",
     .filter = "PNG 图片 (*.png)",
     .write =
         [](const PictureSource& source, const PictureSize& size, double pngScale) {
             return size.asShown ? PicturePng(source, pngScale) : PngBytes(RenderSizedPicture(source, size));
         }},
#if QV_HAVE_SVG
    {.suffix = "svg",
     .filter = "SVG 图片 (*.svg)",
     .write = [](const PictureSource& source, const PictureSize& size, double) { return PictureSvg(source, size); }},
#endif
    {.suffix = "pdf",
     .filter = "PDF 文档 (*.pdf)",
     .write = [](const PictureSource& source, const PictureSize& size, double) { return PicturePdf(source, size); }},
};

// Qt's PDF writer gives the page whole points; the page is written again
// with its exact size, padded to the same length so that every offset of the
// file stays valid.
QByteArray WithExactPage(QByteArray pdf, const QSizeF& points) {
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 [0-9.]+ [0-9.]+\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    if (!match.hasMatch()) return pdf;
    QByteArray exact = "/MediaBox [0 0 " + QByteArray::number(points.width(), 'f', 4) + ' ' +
                       QByteArray::number(points.height(), 'f', 4) + ']';
    const qsizetype length = match.capturedLength();
    if (exact.size() > length) return pdf;
    exact = exact.leftJustified(length, ' ');
    pdf.replace(match.capturedStart(), length, exact);
    return pdf;
}

// Draws the picture laid out at `logical` pixels: by its own layout where it
// has one, else its picture as shown scaled to that size.
void PaintAt(const PictureSource& source, QPainter& painter, const QSize& logical, double points) {
    painter.fillRect(QRect(QPoint(0, 0), logical), Qt::white);
    if (source.paintAt) {
        source.paintAt(painter, logical, points);
    } else if (source.paint && !source.size.isEmpty()) {
        painter.scale(static_cast<double>(logical.width()) / source.size.width(),
                      static_cast<double>(logical.height()) / source.size.height());
        source.paint(painter);
    }
}

const PictureFormat* FormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    for (const PictureFormat& format : kPictureFormats)
        if (suffix.compare(QLatin1String(format.suffix), Qt::CaseInsensitive) == 0) return &format;
    return nullptr;
}

QString PictureFilter() {
    QStringList filters;
    for (const PictureFormat& format : kPictureFormats) filters << UiText(format.filter);
    return filters.join(QStringLiteral(";;"));
}

// A file name from the picture's title, without characters Windows refuses.
QString ProposedName(const QString& title) {
    QString name = title.trimmed();
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    if (name.isEmpty()) name = UiText("图表");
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
    if (HoldsCharts(widget))
        source.paintAt = [widget](QPainter& painter, const QSize& size, double points) {
            PaintLaidOut(widget, painter, size, points);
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

QByteArray PicturePng(const PictureSource& source, double scale) { return PngBytes(RenderPicture(source, scale)); }

QImage RenderSizedPicture(const PictureSource& source, const PictureSize& size) {
    const QSize pixels = PngPixels(size, source.size);
    if (static_cast<double>(pixels.width()) * pixels.height() > kMaxPngPixels) return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    // Laid out at 96 logical pixels an inch, drawn at the chosen resolution.
    const double scale = size.dpi / kLayoutPixelsPerInch;
    const QSize logical(qRound(pixels.width() / scale), qRound(pixels.height() / scale));
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintAt(source, painter, logical, size.fontPoints);
    }
    image.setDevicePixelRatio(1.0);
    const int dotsPerMeter = qRound(size.dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

#if QV_HAVE_SVG
QByteArray PictureSvg(const PictureSource& source, const PictureSize& size) {
    const QSize logical = size.asShown ? source.size : LayoutSize(size, source.size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(logical);
    svg.setViewBox(QRect(QPoint(0, 0), logical));
    svg.setTitle(source.title);
    // Its texts in points at the resolution the picture was laid out at (a
    // screen at 100 %); at the generator's own 72 they would come out a
    // quarter smaller than the layout left room for.
    svg.setResolution(static_cast<int>(kLayoutPixelsPerInch));
    {
        QPainter painter(&svg);
        if (size.asShown) {
            painter.fillRect(QRect(QPoint(0, 0), source.size), Qt::white);
            if (source.paint) source.paint(painter);
        } else {
            PaintAt(source, painter, logical, size.fontPoints);
        }
    }
    // The generator gives the size in millimetres at its resolution: in
    // pixels every program opens the picture at the size it had on screen, a
    // chosen width is written in millimetres.
    static const QRegularExpression physical(QStringLiteral("width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
    const QSizeF points = PagePoints(size, source.size);
    const QString given =
        size.asShown ? QStringLiteral("width=\"%1\" height=\"%2\"").arg(source.size.width()).arg(source.size.height())
                     : QStringLiteral("width=\"%1mm\" height=\"%2mm\"")
                           .arg(points.width() / 72.0 * 25.4, 0, 'f', 2)
                           .arg(points.height() / 72.0 * 25.4, 0, 'f', 2);
    QString text = QString::fromUtf8(bytes);
    text.replace(physical, given);
    return text.toUtf8();
}
#endif

QByteArray PicturePdf(const PictureSource& source, const PictureSize& size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // One logical pixel is 1/96 inch, as on a screen at 100 %: the page
        // is the picture at the size it was shown, or at the chosen width.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(source.title);
        pdf.setCreator(QStringLiteral("Quorvant"));
        pdf.setResolution(kPdfPixelsPerInch);
        const QSizeF points =
            size.asShown ? QSizeF(source.size) * 72.0 / kPdfPixelsPerInch : PagePoints(size, source.size);
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) return QByteArray();
        if (size.asShown) {
            painter.fillRect(QRect(QPoint(0, 0), source.size), Qt::white);
            if (source.paint) source.paint(painter);
        } else {
            // The layout's whole pixels fill the page's exact width.
            const QSize logical = LayoutSize(size, source.size);
            const double scale = points.width() / 72.0 * kPdfPixelsPerInch / logical.width();
            painter.scale(scale, scale);
            PaintAt(source, painter, logical, size.fontPoints);
        }
    }
    return size.asShown ? bytes : WithExactPage(bytes, PagePoints(size, source.size));
}

void CopyPicture(const PictureSource& source, double scale) {
    QGuiApplication::clipboard()->setImage(RenderPicture(source, scale));
}

bool WritePictureFile(const QString& path, const PictureSource& source, double pngScale, QString& error,
                      const PictureSize& size) {
    const PictureFormat* format = FormatOf(path);
    const QByteArray bytes = (format ? format : &kPictureFormats[0])->write(source, size, pngScale);
    if (bytes.isEmpty()) {
        error = UiText("无法生成图片");
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}

QString SavePicture(QWidget* owner, const PictureSource& source, double pngScale) {
    const std::optional<PictureSize> size = AskPictureSize(owner, source.size);
    if (!size) return QString();
    QString path = AskSavePath(owner, UiText("保存图片"), ProposedName(source.title), PictureFilter());
    if (path.isEmpty()) return QString();
    // A name without a picture type becomes a PNG file.
    if (!FormatOf(path)) path += QLatin1Char('.') + QLatin1String(kPictureFormats[0].suffix);
    QString error;
    if (!WritePictureFile(path, source, pngScale, error, *size)) {
        const QString text = UiText("无法保存图片“%1”：%2").arg(QDir::toNativeSeparators(path), error);
        ShowMessageBox(owner, FromQString(text), FromQString(UiText("错误提示")), MB_OK | MB_ICONWARNING);
        return QString();
    }
    return path;
}
