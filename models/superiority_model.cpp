// GUI-free logic of the superiority analysis page (优势分析).
#include "superiority_model.h"

PageOutcome SuperiorityModel::OnCommand(int, PageIo&) { return PageOutcome::Nothing; }
