// GUI-free logic of the GM(1,N) page.
#include "gm1n_model.h"

PageOutcome Gm1nModel::OnCommand(int, PageIo&) { return PageOutcome::Nothing; }
