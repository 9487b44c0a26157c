// The size a saved picture is given: as the window shows it (PNG at twice the
// screen's pixels, PDF and SVG at the shown size), or a width in centimetres
// with the picture's own aspect, a resolution for PNG and a font size in
// points; the small dialog that asks for it before the file dialog (with a
// hook through which tests answer it without a modal loop), and the last
// choice remembered in the settings.
#pragma once

#include <functional>
#include <optional>

#include <QDialog>
#include <QSize>
#include <QSizeF>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

struct PictureSize {
    bool asShown = true;  // the rest applies only when false
    double widthCm = 15.0;
    int dpi = 300;            // PNG only
    double fontPoints = 9.0;  // the size of the interface font's texts; titles keep their proportion
    bool operator==(const PictureSize&) const = default;
};

// 论文插图: a figure across a thesis page's text.
constexpr PictureSize kPaperFigure{.asShown = false, .widthCm = 15.0, .dpi = 300, .fontPoints = 9.0};
// The limits the dialog takes, and the most pixels a PNG may have.
constexpr double kMinWidthCm = 2.0, kMaxWidthCm = 40.0;
constexpr int kMinDpi = 72, kMaxDpi = 1200;
constexpr double kMinFontPoints = 5.0, kMaxFontPoints = 24.0;
constexpr double kMaxPngPixels = 80e6;

// A sized picture is laid out at this many logical pixels an inch, the
// resolution at which point sizes are screen sizes at 100 %.
constexpr double kLayoutPixelsPerInch = 96.0;
// The logical size a picture shown at `shown` is laid out at for `size`.
QSize LayoutSize(const PictureSize& size, const QSize& shown);
// The pixels of the PNG, and the page of the PDF in points.
QSize PngPixels(const PictureSize& size, const QSize& shown);
QSizeF PagePoints(const PictureSize& size, const QSize& shown);

// The last choice (the picture as shown before any), and remembering one.
PictureSize RememberedPictureSize();
void RememberPictureSize(const PictureSize& size);

// When set, the hook answers instead of the dialog: it gets the proposed
// choice (the remembered one) and the picture's shown size; nullopt = cancelled.
using PictureSizeHook = std::function<std::optional<PictureSize>(const PictureSize& proposed, const QSize& shown)>;
void SetPictureSizeHook(PictureSizeHook hook);

// Asks for the size of a picture shown at `shown`, proposing the last choice,
// and remembers the answer; nullopt when cancelled.
std::optional<PictureSize> AskPictureSize(QWidget* owner, const QSize& shown);

// The dialog "图片大小": a preset (与屏幕相同, 论文插图, 自定义), the width,
// the height it gives, the resolution and the font size, and what the file
// will be. OK is disabled while the PNG would be too large.
class PictureSizeDialog : public QDialog {
    Q_OBJECT
public:
    PictureSizeDialog(const PictureSize& proposed, const QSize& shown, QWidget* parent = nullptr);
    PictureSize Choice() const;
    QComboBox* Preset() const { return m_preset; }
    QDoubleSpinBox* Width() const { return m_width; }
    QSpinBox* Dpi() const { return m_dpi; }
    QDoubleSpinBox* Font() const { return m_font; }
    QLabel* Summary() const { return m_summary; }
    QDialogButtonBox* Buttons() const { return m_buttons; }

private:
    void ShowPreset(int index);
    void Update();

    QSize m_shown;
    QComboBox* m_preset = nullptr;
    QDoubleSpinBox* m_width = nullptr;
    QLabel* m_height = nullptr;
    QSpinBox* m_dpi = nullptr;
    QDoubleSpinBox* m_font = nullptr;
    QLabel* m_summary = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    bool m_showing = false;
};
