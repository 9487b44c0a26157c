// The Verhulst plot's picture and menu (see plot_picture.h).
#include "plot_picture.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include <vector>

#include "ui_text.h"
#include "verhulst_plot.h"

QRect VerhulstPlotArea() {
    // Labels start at x = 0 and x = 660 and at y = 280; the top label sits 7
    // pixels above the frame at y = 20; the grid begins at y = 300.
    return QRect(QPoint(0, 8), QPoint(709, 299));
}

PictureSource VerhulstPlotPicture(int n, const double* values) {
    std::vector<double> copy;
    if (values && n > 0) copy.assign(values, values + n);
    PictureSource source;
    source.size = VerhulstPlotArea().size();
    source.title = UiText("GM(Verhulst)模型 简易作图");
    source.paint = [n, copy](QPainter& painter) {
        painter.translate(-VerhulstPlotArea().topLeft());
        DrawVerhulstPlot(painter, n, copy.empty() ? nullptr : copy.data());
    };
    return source;
}

QMenu* CreatePlotMenu(QWidget* page, int n, const double* values) {
    auto* menu = new QMenu(page);
    const PictureSource picture = VerhulstPlotPicture(n, values);
    // Copied at the screen's scale; saved at twice the screen's pixels, as the chart window saves.
    const double scale = page->devicePixelRatioF();
    QAction* copy = menu->addAction(UiText("复制图片"));
    QObject::connect(copy, &QAction::triggered, page, [picture, scale] { CopyPicture(picture, scale); });
    QAction* save = menu->addAction(UiText("保存图片…"));
    QObject::connect(save, &QAction::triggered, page,
                     [page, picture] { SavePicture(page, picture, kSavedPictureScale); });
    return menu;
}
