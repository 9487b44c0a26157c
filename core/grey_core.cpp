// The numeric core (implementation to come).
#include "grey_core.h"
