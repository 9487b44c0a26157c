// GUI-free logic of the grey relational degree page (灰关联定理1).
#include "relational_model.h"

PageOutcome RelationalModel::OnCommand(int, PageIo&) { return PageOutcome::Nothing; }
