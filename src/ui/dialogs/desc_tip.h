#pragma once

#include "engine/layout/layout.h"

class Text;

/// A small text that stays until the next touch.
class DescTip : public Component {
public:
    void Show(std::string content);
    /// Shows the tip above `target`, or below it where there is no room, and inside the screen.
    void ShowAt(std::string content, const Node& target);

private:
    Bound<Text> textTip{this, "textTip"};
};

/// Hides its node when a touch begins anywhere. That same touch cannot show it again, so the
/// button that opens a tip also closes it.
class TouchAnywhereHide : public Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    bool canShowAgain = true;
};
