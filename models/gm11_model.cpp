// GUI-free logic of the GM(1,1) page.
#include "gm11_model.h"

PageOutcome Gm11Model::OnCommand(int, PageIo&) { return PageOutcome::Nothing; }
