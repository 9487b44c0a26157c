// CTab1: creates the page's grid and sets up its parameter field.
#include "ctab1.h"

bool CTab1::OnInitDialog() {
    CreateMainGrid(FullWidthGridRect(29), 20, 9);
    InitParamEdit(5, L"5");
    return true;
}
