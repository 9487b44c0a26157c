// Conversions between CString and QString (header-only; this unit keeps the library non-empty).
#include "qt_string.h"
