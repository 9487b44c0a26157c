// CTab3: creates the page's grid and sets up its parameter field.
#include "ctab3.h"

bool CTab3::OnInitDialog() {
    CreateMainGrid(FullWidthGridRect(29), 1, 15);
    InitParamEdit(2, L"1");
    return true;
}
