// Answers the picture size dialog in a test with a given choice, recording
// what it proposed and for which shown size; afterwards the dialog takes its
// proposal again and no remembered choice is left for the next test.
#pragma once

#include <QSettings>

#include <optional>
#include <vector>

#include "picture_size.h"

class PictureSizeAnswer {
public:
    explicit PictureSizeAnswer(std::optional<PictureSize> answer) { Answer(answer); }
    ~PictureSizeAnswer() {
        SetPictureSizeHook([](const PictureSize& proposed, const QSize&) { return proposed; });
        QSettings().remove(QStringLiteral("pictures"));
    }
    PictureSizeAnswer(const PictureSizeAnswer&) = delete;
    PictureSizeAnswer& operator=(const PictureSizeAnswer&) = delete;

    void Answer(std::optional<PictureSize> answer) {
        SetPictureSizeHook([this, answer](const PictureSize& proposed, const QSize& shown) {
            proposals.push_back(proposed);
            shownSizes.push_back(shown);
            return answer;
        });
    }

    std::vector<PictureSize> proposals;
    std::vector<QSize> shownSizes;
};
