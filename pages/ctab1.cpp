// CTab1: creates the page's grid and sets up its parameter field.
#include "ctab1.h"

bool CTab1::OnInitDialog() {
    CreateMainGrid(FullWidthGridRect(29));
    InitParamEdit();
    return true;
}
