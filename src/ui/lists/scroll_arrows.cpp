#include "ui/lists/scroll_arrows.h"

REGISTER_COMPONENT(ScrollViewGuideArrow);
REGISTER_COMPONENT(ScrollViewSlideArrow);
REGISTER_COMPONENT(ScrollViewNavigation);

namespace {

constexpr float kGlideSeconds = 0.3f;

ScrollView* ScrollOf(const Component& component) {
    return component.GetNode()->GetInChildren<ScrollView>();
}

}  // namespace

void ScrollViewGuideArrow::ResetArrowShow() {
    const ScrollView* scroll = ScrollOf(*this);
    if (!scroll || !scroll->horizontal) return;
    const bool hasMore = scroll->MaxOffset().x > 0;
    const float position = scroll->NormalizedPosition().x;
    leftArrowGo->SetActive(hasMore && position > normalizedPositionValue);
    rightArrowGo->SetActive(hasMore && position < 1 - normalizedPositionValue);
}

void ScrollViewGuideArrow::OnClickedLeft() {
    if (ScrollView* scroll = ScrollOf(*this)) scroll->ScrollToStart(kGlideSeconds);
}

void ScrollViewGuideArrow::OnClickedRight() {
    if (ScrollView* scroll = ScrollOf(*this)) scroll->ScrollToEnd(kGlideSeconds);
}

void ScrollViewSlideArrow::ResetArrowShow() {
    const ScrollView* scroll = ScrollOf(*this);
    if (!scroll) return;
    const int axis = scroll->horizontal ? 0 : 1;
    const float way = scroll->MaxOffset()[axis];
    arrowGo->SetActive(way > 0 && scroll->Offset()[axis] <= way * hideArrowPosValue);
}

void ScrollViewSlideArrow::OnClickedArrow() {
    if (ScrollView* scroll = ScrollOf(*this)) scroll->ScrollToEnd(kGlideSeconds);
}

void ScrollViewNavigation::Nevigate(const Node* item, float duration) {
    ScrollView* scroll = ScrollOf(*this);
    if (scroll && item) scroll->CenterOn(*item, duration);
}

void ScrollViewNavigation::NevigateToIndex(int index, float duration) {
    const ScrollView* scroll = ScrollOf(*this);
    if (!scroll) return;
    const Node& content = *scroll->Content();
    Nevigate(content.Child(std::min(index, content.ChildCount() - 1)), duration);
}

Vec2 ScrollViewNavigation::ConvertLocalPosToWorldPos(const Node& target) {
    return target.LocalToWorld().Apply(target.LocalRect().Center());
}
