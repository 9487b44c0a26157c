// CTab2: creates the page's grids and sets up its parameter field.
#include "ctab2.h"

bool CTab2::OnInitDialog() {
    CreateMainGrid(QRect(QPoint(15, 20), QPoint(690 - 1, 190 - 1)), 20, 9);
    CreateSecondGrid(QRect(QPoint(15, 220), QPoint(690 - 1, 390 - 1)), 20, 9);
    InitParamEdit(5, L"5");
    return true;
}
