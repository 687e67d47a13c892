#pragma once

#include "ui/ui_page.h"

/// A parrot asks for stars. Four or five lead to the store page; fewer earn a thank-you.
class RatingDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnStarClicked, int);
    HANDLER(OnRatingClicked);

    void SetStars(int count);
    void ShowSpeechBubble();

    Bound<Skeleton> roleAnimation{this, "roleAnimation"};
    Bound<Node> descbgGo{this, "descbgGo"};
    Bound<Node> starsGo{this, "starsGo"};
    Bound<ScaleButton> btnRating{this, "btnRating"};
    int star = 0;
};
