// CTab0: creates the page's grid and sets up its parameter field.
#include "ctab0.h"

bool CTab0::OnInitDialog() {
    CreateMainGrid(FullWidthGridRect(29));
    InitParamEdit();
    return true;
}
