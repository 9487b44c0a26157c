// Rendering, copying and saving pictures (see picture_output.h).
#include "picture_output.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QWidget>

#include "atomic_file.h"
#include "cstring.h"
#include "message_box.h"
#include "save_dialog.h"
#include "winconst.h"

namespace {

bool IsSvgPath(const QString& path) { return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

// A file name from the picture's title, without characters Windows refuses.
QString ProposedName(const QString& title) {
    QString name = title.trimmed();
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    if (name.isEmpty()) name = QStringLiteral("图表");
    return name + QStringLiteral(".png");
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

void CopyPicture(const PictureSource& source, double scale) {
    QGuiApplication::clipboard()->setImage(RenderPicture(source, scale));
}

bool WritePictureFile(const QString& path, const PictureSource& source, double pngScale, QString& error) {
    const QByteArray bytes = IsSvgPath(path) ? PictureSvg(source) : PicturePng(source, pngScale);
    if (bytes.isEmpty()) {
        error = QStringLiteral("无法生成图片");
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}

QString SavePicture(QWidget* owner, const PictureSource& source, double pngScale) {
    QString path = AskSavePath(owner, QStringLiteral("保存图片"), ProposedName(source.title),
                               QStringLiteral("PNG 图片 (*.png);;SVG 图片 (*.svg)"));
    if (path.isEmpty()) return QString();
    // A name without a picture type becomes a PNG file.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("png") && suffix != QStringLiteral("svg")) path += QStringLiteral(".png");
    QString error;
    if (!WritePictureFile(path, source, pngScale, error)) {
        const QString text = QStringLiteral("无法保存图片“%1”：%2").arg(QDir::toNativeSeparators(path), error);
        ShowMessageBox(owner, CString(text.toStdWString()), L"错误提示", MB_OK | MB_ICONWARNING);
        return QString();
    }
    return path;
}
