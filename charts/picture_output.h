// Pictures of a part of the window for users to keep: rendered at a scale to
// the clipboard, or saved as PNG, PDF or (where Qt SVG is built) SVG, by the
// file's type, at the size the window shows or at a chosen width (see
// picture_size.h), through a file written atomically, with a message when it
// cannot be written.
#pragma once

#include <functional>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "picture_size.h"

class QPainter;
class QWidget;

// What a picture shows: `paint` draws it in logical pixels (0, 0)-`size` on a
// white ground; `title` names the picture (SVG title, proposed file name).
// `paintAt`, where set, draws it laid out at another logical size with its
// texts at a point size; without it a picture of another size is `paint` scaled.
struct PictureSource {
    QSize size;
    std::function<void(QPainter&)> paint;
    QString title;
    std::function<void(QPainter&, const QSize& size, double points)> paintAt;
};

// The picture of a widget with its children as they are laid out now; one
// holding charts lays them out again for another size.
PictureSource WidgetPicture(QWidget* widget, const QString& title);

// The picture at `scale` device pixels per logical pixel.
QImage RenderPicture(const PictureSource& source, double scale);
QByteArray PicturePng(const PictureSource& source, double scale);
// The picture at a chosen width: PngPixels wide, its resolution recorded in the file.
QImage RenderSizedPicture(const PictureSource& source, const PictureSize& size);
#if QV_HAVE_SVG
// At the size as shown (in pixels), or `size`'s width in millimetres.
QByteArray PictureSvg(const PictureSource& source, const PictureSize& size = PictureSize{});
#endif
// A one-page PDF whose page is the picture's size as shown (kPdfPixelsPerInch),
// or PagePoints of `size`.
QByteArray PicturePdf(const PictureSource& source, const PictureSize& size = PictureSize{});
constexpr int kPdfPixelsPerInch = 96;

// Saved pictures have twice the screen's pixels, wherever they are saved from.
constexpr double kSavedPictureScale = 2.0;

// Puts the picture on the clipboard as an image.
void CopyPicture(const PictureSource& source, double scale);
// Writes SVG or PDF when `path` ends in .svg or .pdf, PNG otherwise (at
// `pngScale` when `size` is as shown); the file appears only when complete.
// False with `error` set when it failed.
bool WritePictureFile(const QString& path, const PictureSource& source, double pngScale, QString& error,
                      const PictureSize& size = PictureSize{});
// Asks for the size (AskPictureSize) and where to save (PNG, SVG, PDF), writes
// the file and shows a message when that fails. Returns the path written, ""
// when cancelled or failed.
QString SavePicture(QWidget* owner, const PictureSource& source, double pngScale);
