// Build-time helper: writes a square PNG icon of a given size, scaled down from a larger one.
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: qv_scale_icon IN.png OUT.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    QImage in;
    if (size <= 0 || !in.load(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "qv_scale_icon: cannot read %s or bad size %s\n", argv[1], argv[3]);
        return 1;
    }
    // Area averaging from the large master keeps the small icon sharp and free of aliasing.
    const QImage out = in.convertToFormat(QImage::Format_ARGB32)
                           .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!out.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "qv_scale_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
