#include "ui/lists/recycling_scroll_view.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "ui/lists/list_items.h"

REGISTER_COMPONENT(RecyclingScrollView);
REGISTER_COMPONENT(RecyclingScrollViewHelper);
REGISTER_COMPONENT(ScrollVIewVisibleControl);

namespace {

constexpr float kPullThreshold = 45;
constexpr float kFullSizePull = 60;
constexpr float kDegreesPerPixel = 0.1f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kTurnSeconds = 0.6f;

Node* AddIndicator(Node* view, float edge) {
    Node* indicator = Layout::Instantiate("UI/Common/PullIndicator", view);
    indicator->SetAnchor({0.5f, edge});
    indicator->SetAnchoredPosition({0, (1 - 2 * edge) * kPullThreshold / 2});
    return indicator;
}

}  // namespace

void RecyclingScrollView::ClearItems() {
    for (SuperItemBase* item : List().VisibleCells<SuperItemBase>()) item->Clear();
}

void RecyclingScrollView::Init(int dataNum) {
    isInit = true;
    List().Clear();
    SetDataNum(dataNum);
}

void RecyclingScrollView::SetDataNum(int dataNum) {
    List().Fill<SuperItemBase>(dataNum, [this](SuperItemBase& item, int index) {
        if (index < std::ssize(dataList)) item.UpdateItem(dataList[index], index);
    });
}

float RecyclingScrollView::ScrollValue() const {
    const Vec2 position = List().NormalizedPosition();
    return List().vertical ? 1 - position.y : position.x;
}

void RecyclingScrollView::SetOnValueChangedCallBack(std::function<void(float)> callBack) {
    List().onValueChanged.Set(this, [this, callBack] {
        callBack(List().vertical ? List().Offset().y : -List().Offset().x);
    });
}

void RecyclingScrollView::SetLoadNewDataCall(std::function<void()> loadNewDataCallBack,
                                             int loadDataCount) {
    auto* helper = GetNode()->GetOrAdd<RecyclingScrollViewHelper>();
    helper->loadDataCallBack = std::move(loadNewDataCallBack);
    helper->loadDataCount = loadDataCount;
}

void RecyclingScrollViewHelper::OnStart() {
    tranUpLoading = AddIndicator(GetNode(), 1);
    tranBottomLoading = AddIndicator(GetNode(), 0);
}

float RecyclingScrollViewHelper::PullAtBottom() const {
    return loadDataCount == 0 ? 0 : Scroll().Offset().y - Scroll().MaxOffset().y;
}

void RecyclingScrollViewHelper::OnDrag(const Touch&) {
    for (const auto& [indicator, pull] :
         {std::pair{tranUpLoading, PullAtTop()}, {tranBottomLoading, PullAtBottom()}}) {
        indicator->SetScale(Clamp01(pull / kFullSizePull));
        indicator->SetRotation(Scroll().Offset().y * kDegreesPerPixel);
    }
}

void RecyclingScrollViewHelper::OnEndDrag(const Touch&) {
    if (PullAtTop() >= kPullThreshold) return Hold(tranUpLoading, -kPullThreshold, [] {});
    tranUpLoading->SetScale(0);
    if (PullAtBottom() < kPullThreshold) return tranBottomLoading->SetScale(0);
    Hold(tranBottomLoading, Scroll().MaxOffset().y + kPullThreshold, [this] {
        --loadDataCount;
        if (loadDataCallBack) loadDataCallBack();
    });
}

void RecyclingScrollViewHelper::Hold(Node* indicator, float offset, std::function<void()> then) {
    Scroll().SetEnabled(false);
    const auto move = [this](float y) { Scroll().SetOffset({0, y}); };
    Tweens::NewSequence(this)
        .Append(Tweens::Value(this, Scroll().Offset().y, offset, kHoldSeconds, move))
        .Append(Tweens::Rotate(indicator, 360 * kHoldSeconds / kTurnSeconds, kHoldSeconds)
                    .SetRelative()
                    .SetEase(Ease::Linear))
        .OnComplete([this, indicator, then] {
            indicator->SetScale(0);
            then();
            Scroll().SetEnabled(true);
        });
}

void ScrollVIewVisibleControl::OnCreate() {
    if (auto* scroll = GetNode()->Get<ScrollView>()) {
        scroll->onValueChanged.Set(this, &ScrollVIewVisibleControl::ShowItemsOnScreen);
    }
}

void ScrollVIewVisibleControl::ShowItemsOnScreen() {
    for (const Handle<Node>& item : items) {
        if (!item) continue;
        const float y = item->ScreenPosition().y;
        const float height = item->ScreenRect().Height();
        item->SetActive(y >= -height && y <= Scene::ScreenSize().y + height);
    }
}
