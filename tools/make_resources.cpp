// Draws the about picture (669 x 307, 24-bit BMP; in Chinese and in English) and the application icon
// (PNG files 16 ... 256, an SVG and a Windows .ico) into a resource folder.
// Usage: qv_make_resources RES_DIR   (run with QT_QPA_PLATFORM=offscreen)
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

#include "quorvant_version.h"

namespace {
const char* const kFontFamily = "WenQuanYi Micro Hei";

// The S-shaped growth curve that both pictures show, in a unit square.
QPainterPath SCurve(const QRectF& box) {
    QPainterPath path;
    path.moveTo(box.left(), box.bottom());
    path.cubicTo(box.left() + box.width() * 0.55, box.bottom(), box.left() + box.width() * 0.45, box.top(), box.right(),
                 box.top());
    return path;
}

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, QColor(70, 110, 190));
    fill.setColorAt(1, QColor(35, 60, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);
    // Grey bars of a data series behind a red S-curve.
    p.setBrush(QColor(200, 205, 215));
    const qreal barW = s * 0.12;
    const qreal heights[4] = {0.18, 0.30, 0.52, 0.62};
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(s * 0.16 + i * s * 0.18, s * (0.84 - heights[i]), barW, s * heights[i]));
    QPen curve(QColor(235, 60, 50), qMax<qreal>(1.5, s * 0.08), Qt::SolidLine, Qt::RoundCap);
    p.setPen(curve);
    p.setBrush(Qt::NoBrush);
    p.drawPath(SCurve(QRectF(s * 0.14, s * 0.16, s * 0.72, s * 0.62)));
    return image;
}

// The about picture in Chinese, or in English.
QImage DrawAbout(bool english) {
    QImage image(669, 307, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Frame and banner.
    p.setPen(QPen(QColor(60, 90, 160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 667, 305));
    QLinearGradient banner(0, 0, 669, 0);
    banner.setColorAt(0, QColor(45, 75, 145));
    banner.setColorAt(1, QColor(110, 150, 215));
    p.fillRect(QRect(2, 2, 665, 70), banner);
    p.drawImage(QPoint(18, 9), DrawIcon(56));

    QFont title(QString::fromLatin1(kFontFamily));
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(90, 8, 400, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvant"));
    QFont sub(QString::fromLatin1(kFontFamily));
    sub.setPixelSize(15);
    p.setFont(sub);
    p.drawText(QRect(92, 44, 560, 22), Qt::AlignLeft | Qt::AlignVCenter,
               english ? QStringLiteral("Grey System Theory Calculator    Version " QV_VERSION)
                       : QString::fromUtf8("灰色系统理论计算器    版本 " QV_VERSION));

    QFont body(QString::fromLatin1(kFontFamily));
    body.setPixelSize(13);
    p.setFont(body);
    p.setPen(QColor(30, 30, 30));
    const QStringList english_lines = {
        QStringLiteral("Six models of grey system theory, calculated and shown step by step:"),
        QStringLiteral("1. Grey relational grade: coefficients and grades of comparison sequences, ranked"),
        QStringLiteral("2. Grey incidence: absolute, relative and synthetic degrees, ranked"),
        QStringLiteral("3. Superiority: incidence matrices, preferred characteristics and factors"),
        QStringLiteral("4. GM(1,1): model, residual checks, forecasts of 1 to 15 values"),
        QStringLiteral("5. GM(1,N): system characteristic and related factor sequences, next value"),
        QStringLiteral("6. GM(Verhulst): grey Verhulst model of S-shaped series, quick plot, forecast"),
        QStringLiteral("Type or paste data into a grid, press Run, and read every step under Results."),
    };
    const QStringList chinese_lines = {
        QStringLiteral("本程序按步骤计算并显示灰色系统理论的六种模型："),
        QStringLiteral("1. 灰关联定理1：比较序列与参考序列的灰色关联系数和关联度，并排序"),
        QStringLiteral("2. 灰关联定理2：灰色绝对关联度、相对关联度和综合关联度，并排序"),
        QStringLiteral("3. 优势分析：母序列与子序列的关联矩阵，优势特征与优势因素"),
        QStringLiteral("4. GM(1,1)模型：建模、残差检验，向后预测 1 至 15 个数据"),
        QStringLiteral("5. GM(1,N)模型：系统行为特征序列与相关因素序列建模，预测下一个数据"),
        QStringLiteral("6. GM(Verhulst)模型：S 形序列的灰色 Verhulst 模型、简易作图与预测"),
        QStringLiteral("在表格中输入或粘贴数据，按“计算”后在“计算结果”页查看全部计算过程。"),
    };
    int y = 84;
    for (const QString& line : english ? english_lines : chinese_lines) {
        p.drawText(QRect(24, y, 520, 22), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 26;
    }
    // A small S-curve picture on the right.
    const QRectF plot(560, 110, 90, 120);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(220, 230, 255));
    p.drawRect(plot);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(SCurve(plot.adjusted(8, 10, -8, -10)));
    return image;
}

const char kSvg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#466ebe"/>
      <stop offset="1" stop-color="#233c78"/>
    </linearGradient>
  </defs>
  <rect x="0.5" y="0.5" width="255" height="255" rx="46" fill="url(#bg)"/>
  <g fill="#c8cdd7">
    <rect x="41" y="169" width="31" height="46"/>
    <rect x="87" y="138" width="31" height="77"/>
    <rect x="133" y="82" width="31" height="133"/>
    <rect x="179" y="56" width="31" height="159"/>
  </g>
  <path d="M36 200 C137 200 119 41 220 41" fill="none" stroke="#eb3c32" stroke-width="20" stroke-linecap="round"/>
</svg>
)svg";

// A Windows icon file whose pictures are the given PNG files (PNG entries, read
// by Windows Vista and later), for the program file and the installer.
bool WriteIco(const QString& path, const QList<int>& sizes, const QString& pngPattern) {
    QByteArray header, pictures;
    auto put16 = [](QByteArray& out, qsizetype v) {
        out.append(static_cast<char>(v & 0xff));
        out.append(static_cast<char>((v >> 8) & 0xff));
    };
    put16(header, 0);  // reserved
    put16(header, 1);  // icon
    put16(header, sizes.size());
    qsizetype offset = 6 + 16 * sizes.size();
    for (int size : sizes) {
        QFile png(pngPattern.arg(size));
        if (!png.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = png.readAll();
        header.append(static_cast<char>(size >= 256 ? 0 : size));  // 0 means 256
        header.append(static_cast<char>(size >= 256 ? 0 : size));
        header.append('\0');  // no palette
        header.append('\0');
        put16(header, 1);   // planes
        put16(header, 32);  // bits per pixel
        put16(header, bytes.size() & 0xffff);
        put16(header, bytes.size() >> 16);
        put16(header, offset & 0xffff);
        put16(header, offset >> 16);
        offset += bytes.size();
        pictures += bytes;
    }
    QFile ico(path);
    return ico.open(QIODevice::WriteOnly) && ico.write(header + pictures) == header.size() + pictures.size();
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qv_make_resources RES_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir + QStringLiteral("/icons"));
    bool ok = DrawAbout(false).convertToFormat(QImage::Format_RGB888).save(dir + QStringLiteral("/about.bmp"), "BMP");
    ok =
        DrawAbout(true).convertToFormat(QImage::Format_RGB888).save(dir + QStringLiteral("/about_en.bmp"), "BMP") && ok;
    // The sizes the desktop icon themes and the window use (see packaging/CMakeLists.txt).
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = DrawIcon(size).save(dir + QStringLiteral("/icons/quorvant-%1.png").arg(size), "PNG") && ok;
    QFile svg(dir + QStringLiteral("/icons/quorvant.svg"));
    ok = svg.open(QIODevice::WriteOnly) && svg.write(kSvg) > 0 && ok;
    ok = WriteIco(dir + QStringLiteral("/icons/quorvant.ico"), {16, 24, 32, 48, 64, 256},
                  dir + QStringLiteral("/icons/quorvant-%1.png")) &&
         ok;
    return ok ? 0 : 1;
}
