// CTab0: creates the page's grid and sets up its parameter field.
#include "ctab0.h"

bool CTab0::OnInitDialog() {
    CreateMainGrid(FullWidthGridRect(29), 20, 9);
    InitParamEdit(5, L"5");
    return true;
}
