// CTab2: creates the page's grids and sets up its parameter field.
#include "ctab2.h"

#include <QGroupBox>

bool CTab2::OnInitDialog() {
    CreateMainGrid(QRect(QPoint(15, 20), QPoint(690 - 1, 190 - 1)));
    CreateSecondGrid(QRect(QPoint(15, 220), QPoint(690 - 1, 390 - 1)));
    // The group boxes 母序列 and 子序列 frame the two grids without covering them.
    const QList<QGroupBox*> boxes = findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (boxes.size() == 2) {
        SurroundWithGroupBox(boxes[0], Grid().geometry());
        SurroundWithGroupBox(boxes[1], Grid2()->geometry());
    }
    InitParamEdit();
    return true;
}
