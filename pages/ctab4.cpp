// CTab4: creates the page's grid and sets up its parameter field.
#include "ctab4.h"

bool CTab4::OnInitDialog() {
    CreateMainGrid(FullWidthGridRect(79));
    return true;
}
