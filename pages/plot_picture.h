// The Verhulst page's plot as a picture people can keep: the page area it
// covers and its right-click menu "复制图片" / "保存图片…", both giving the
// pixels the page shows.
#pragma once

#include <QRect>

#include "picture_output.h"

class QMenu;
class QPoint;
class QWidget;

// The page pixels of the plot: the frame with the value labels on both
// sides and the category labels below.
QRect VerhulstPlotArea();
// The plot of values[0 ... n-1] as the page draws it, cut to the plot area.
PictureSource VerhulstPlotPicture(int n, const double* values);
// The plot's menu for `page`; the entries act on the values as given now.
QMenu* CreatePlotMenu(QWidget* page, int n, const double* values);
