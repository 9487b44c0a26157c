// GUI-free logic of the absolute, relative and synthetic degree page (灰关联定理2).
#include "incidence_model.h"

PageOutcome IncidenceModel::OnCommand(int, PageIo&) { return PageOutcome::Nothing; }
