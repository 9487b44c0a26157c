// GUI-free logic of the grey Verhulst page.
#include "verhulst_model.h"

PageOutcome VerhulstModel::OnCommand(int, PageIo&) { return PageOutcome::Nothing; }
