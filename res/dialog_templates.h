// The dialog templates of the main dialog (102) and the eight pages (129 ... 135, 141).
#pragma once

#include "dialog_template.h"

// The template of dialog `id` (102, 129 ... 135, 141), or null.
const DlgTemplate* FindDialogTemplate(int id);
