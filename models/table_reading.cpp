// Table reading and parameter fields (implementation to come).
#include "table_reading.h"
