#pragma once

#include "engine/widgets/scroll_view.h"

// Each of these works on the first scroll view on or below its node.

/// Arrows at both sides of a horizontal view, each shown while there is more on its side. The kit's
/// `<SideArrows>` wraps a view in them.
class ScrollViewGuideArrow : public Component {
public:
    void ResetArrowShow();
    HANDLER(OnClickedLeft);
    HANDLER(OnClickedRight);

    void Update() override { ResetArrowShow(); }

    /// How near an end, as a share of the whole way, its arrow disappears.
    float normalizedPositionValue = 0.03f;

private:
    Bound<Node> leftArrowGo{this, "leftArrowGo"};
    Bound<Node> rightArrowGo{this, "rightArrowGo"};
};

/// One arrow that hints at more, until the view has been scrolled most of the way. The kit's
/// `<MoreArrow>` wraps a view in it.
class ScrollViewSlideArrow : public Component {
public:
    void ResetArrowShow();
    HANDLER(OnClickedArrow);

    void Update() override { ResetArrowShow(); }

    float hideArrowPosValue = 0.85f;

private:
    Bound<Node> arrowGo{this, "arrowGo"};
};

/// Scrolls an item of the content to the middle of the view.
class ScrollViewNavigation : public Component {
public:
    void Nevigate(const Node* item, float duration);
    /// Beyond the end it goes to the last item.
    void NevigateToIndex(int index, float duration);
    static Vec2 ConvertLocalPosToWorldPos(const Node& target);
};
