// CTab7: the about page (dialog 141), showing the about picture.
#pragma once

#include "dialog.h"

class QLabel;

class CTab7 : public CDialog {
public:
    CTab7();
    // The picture control (the page's only child label).
    QLabel* Picture() const;

protected:
    // The picture follows the window's language (res/about.bmp, res/about_en.bmp).
    bool OnInitDialog() override;
};
