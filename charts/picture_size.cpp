// The size choice of saved pictures and its dialog (see picture_size.h).
#include "picture_size.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "picture_output.h"
#include "ui_text.h"

namespace {

const char* const kAsShownKey = "pictures/asShown";
const char* const kWidthKey = "pictures/widthCm";
const char* const kDpiKey = "pictures/dpi";
const char* const kFontKey = "pictures/fontPoints";

constexpr double kCmPerInch = 2.54;
enum Preset { kAsShown, kPaper, kCustom };

PictureSizeHook& Hook() {
    static PictureSizeHook hook;
    return hook;
}

double Aspect(const QSize& shown) {
    return shown.width() > 0 ? static_cast<double>(shown.height()) / shown.width() : 1.0;
}

QString Centimetres(double cm) { return QString::number(cm, 'f', 1) + UiText(" 厘米"); }

}  // namespace

QSize LayoutSize(const PictureSize& size, const QSize& shown) {
    const int width = std::max(1, static_cast<int>(std::lround(size.widthCm / kCmPerInch * kLayoutPixelsPerInch)));
    return {width, std::max(1, static_cast<int>(std::lround(width * Aspect(shown))))};
}

QSize PngPixels(const PictureSize& size, const QSize& shown) {
    const int width = std::max(1, static_cast<int>(std::lround(size.widthCm / kCmPerInch * size.dpi)));
    return {width, std::max(1, static_cast<int>(std::lround(width * Aspect(shown))))};
}

QSizeF PagePoints(const PictureSize& size, const QSize& shown) {
    const double width = size.widthCm / kCmPerInch * 72.0;
    return {width, width * Aspect(shown)};
}

PictureSize RememberedPictureSize() {
    const QSettings settings;
    PictureSize size;
    size.asShown = settings.value(QLatin1String(kAsShownKey), true).toBool();
    size.widthCm =
        std::clamp(settings.value(QLatin1String(kWidthKey), size.widthCm).toDouble(), kMinWidthCm, kMaxWidthCm);
    size.dpi = std::clamp(settings.value(QLatin1String(kDpiKey), size.dpi).toInt(), kMinDpi, kMaxDpi);
    size.fontPoints =
        std::clamp(settings.value(QLatin1String(kFontKey), size.fontPoints).toDouble(), kMinFontPoints, kMaxFontPoints);
    return size;
}

void RememberPictureSize(const PictureSize& size) {
    QSettings settings;
    settings.setValue(QLatin1String(kAsShownKey), size.asShown);
    settings.setValue(QLatin1String(kWidthKey), size.widthCm);
    settings.setValue(QLatin1String(kDpiKey), size.dpi);
    settings.setValue(QLatin1String(kFontKey), size.fontPoints);
}

void SetPictureSizeHook(PictureSizeHook hook) { Hook() = std::move(hook); }

std::optional<PictureSize> AskPictureSize(QWidget* owner, const QSize& shown) {
    const PictureSize proposed = RememberedPictureSize();
    std::optional<PictureSize> chosen;
    if (Hook()) {
        chosen = Hook()(proposed, shown);
    } else {
        PictureSizeDialog dialog(proposed, shown, owner);
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.Choice();
    }
    if (chosen) RememberPictureSize(*chosen);
    return chosen;
}

PictureSizeDialog::PictureSizeDialog(const PictureSize& proposed, const QSize& shown, QWidget* parent)
    : QDialog(parent), m_shown(shown) {
    SetUiText(this, "图片大小");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_preset = new QComboBox(this);
    m_preset->addItem(UiText("与屏幕相同"));
    m_preset->addItem(UiText("论文插图（15 厘米，300 dpi，9 磅）"));
    m_preset->addItem(UiText("自定义"));
    form->addRow(UiText("大小(&S)："), m_preset);

    m_width = new QDoubleSpinBox(this);
    m_width->setRange(kMinWidthCm, kMaxWidthCm);
    m_width->setDecimals(1);
    m_width->setSingleStep(0.5);
    m_width->setSuffix(UiText(" 厘米"));
    form->addRow(UiText("宽度(&W)："), m_width);
    m_height = new QLabel(this);
    form->addRow(UiText("高度："), m_height);

    m_dpi = new QSpinBox(this);
    m_dpi->setRange(kMinDpi, kMaxDpi);
    m_dpi->setSingleStep(50);
    m_dpi->setSuffix(QStringLiteral(" dpi"));
    form->addRow(UiText("分辨率(&R)："), m_dpi);

    m_font = new QDoubleSpinBox(this);
    m_font->setRange(kMinFontPoints, kMaxFontPoints);
    m_font->setDecimals(1);
    m_font->setSingleStep(0.5);
    m_font->setSuffix(UiText(" 磅"));
    form->addRow(UiText("字号(&F)："), m_font);

    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    // Wide enough for the pixels and the width on one line.
    m_summary->setMinimumWidth(
        m_summary->fontMetrics().horizontalAdvance(UiText("PNG 10000 × 10000 像素；PDF 和 SVG 宽 15.0 厘米。")));
    layout->addWidget(m_summary);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(UiText("确定"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(UiText("取消"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    // The values shown are the proposed ones even when the picture is saved as
    // shown, so that turning to 自定义 starts from the last custom size.
    m_showing = true;
    m_width->setValue(proposed.widthCm);
    m_dpi->setValue(proposed.dpi);
    m_font->setValue(proposed.fontPoints);
    PictureSize custom = proposed;
    custom.asShown = false;
    m_preset->setCurrentIndex(proposed.asShown ? kAsShown : custom == kPaperFigure ? kPaper : kCustom);
    m_showing = false;

    connect(m_preset, &QComboBox::currentIndexChanged, this, &PictureSizeDialog::ShowPreset);
    // Changing a value makes the choice 自定义 (or 论文插图 again when it matches).
    auto edited = [this] {
        if (m_showing) return;
        m_showing = true;
        m_preset->setCurrentIndex(Choice() == kPaperFigure ? kPaper : kCustom);
        m_showing = false;
        Update();
    };
    connect(m_width, &QDoubleSpinBox::valueChanged, this, edited);
    connect(m_dpi, &QSpinBox::valueChanged, this, edited);
    connect(m_font, &QDoubleSpinBox::valueChanged, this, edited);
    Update();
}

PictureSize PictureSizeDialog::Choice() const {
    PictureSize size;
    size.asShown = m_preset->currentIndex() == kAsShown;
    size.widthCm = m_width->value();
    size.dpi = m_dpi->value();
    size.fontPoints = m_font->value();
    return size;
}

void PictureSizeDialog::ShowPreset(int index) {
    if (m_showing) return;
    if (index == kPaper) {
        m_showing = true;
        m_width->setValue(kPaperFigure.widthCm);
        m_dpi->setValue(kPaperFigure.dpi);
        m_font->setValue(kPaperFigure.fontPoints);
        m_showing = false;
    }
    Update();
}

void PictureSizeDialog::Update() {
    const PictureSize size = Choice();
    for (QWidget* value : {static_cast<QWidget*>(m_width), static_cast<QWidget*>(m_dpi), static_cast<QWidget*>(m_font)})
        value->setEnabled(!size.asShown);
    const QSizeF page = PagePoints(size, m_shown);
    m_height->setText(size.asShown ? QStringLiteral("—")
                                   : Centimetres(page.height() / 72.0 * kCmPerInch) + UiText("（按图表的宽高比）"));
    const QSize pixels = PngPixels(size, m_shown);
    const bool tooLarge = !size.asShown && static_cast<double>(pixels.width()) * pixels.height() > kMaxPngPixels;
    if (size.asShown)
        m_summary->setText(UiText("PNG %1 × %2 像素（屏幕像素的两倍），PDF 和 SVG 为显示的大小；"
                                  "文字与窗口中相同。")
                               .arg(qRound(m_shown.width() * kSavedPictureScale))
                               .arg(qRound(m_shown.height() * kSavedPictureScale)));
    else if (tooLarge)
        m_summary->setText(
            UiText("PNG 将有 %1 × %2 像素，太大了：请减小宽度或分辨率。").arg(pixels.width()).arg(pixels.height()));
    else
        m_summary->setText(UiText("PNG %1 × %2 像素；PDF 和 SVG 宽 %3。图表按这个宽度重新排版，"
                                  "坐标轴和图例的文字为 %4 磅；表格和色块图按窗口中的样子缩放。")
                               .arg(pixels.width())
                               .arg(pixels.height())
                               .arg(Centimetres(size.widthCm))
                               .arg(QString::number(size.fontPoints)));
    m_summary->setStyleSheet(tooLarge ? QStringLiteral("color: #b00000;") : QString());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!tooLarge);
}
