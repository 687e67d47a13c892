#include "ui/home/home_ui_action_mgr.h"

#include "engine/animation/tween.h"

namespace {

constexpr float kSlideDistance = 400;
constexpr float kOvershoot = 30;
constexpr float kFromLeft = -1;
constexpr float kFromRight = 1;

void Place(Node* group, float x) {
    Tweens::Kill(group);
    group->SetAnchoredPosition({x, 0});
}

void BringIn(const Handle<Node>& group, float side, bool isSkipAction) {
    if (!group) return;
    Place(group.Get(), isSkipAction ? 0 : side * kSlideDistance);
    if (!isSkipAction) HomeUIActionMgr::MoveAction(group.Get(), -side * kOvershoot, 0);
}

}  // namespace

void HomeUIActionMgr::ShowNewWorldPageAction(bool isSkipAction) {
    for (const auto& group : {newWorldButtom, newWorldTaskGroup})
        BringIn(group, kFromLeft, isSkipAction);
    for (const auto& group : {newWorldRightInfos, newWorldCoinCollectAll})
        BringIn(group, kFromRight, isSkipAction);
}

void HomeUIActionMgr::ShowEventPageAction(bool isSkipAction) {
    for (const auto& group : {eventButtom, eventTaskGroup}) BringIn(group, kFromLeft, isSkipAction);
    BringIn(eventCoinCollectAll, kFromRight, isSkipAction);
}

void HomeUIActionMgr::ShowPageAction(bool isSkipAction) {
    const auto bringIn = [isSkipAction](const Handle<Node>& group, float side) {
        BringIn(group, side, isSkipAction);
    };
    for (const auto& group : {homeBottomBtns, taskPageTaskGroup}) bringIn(group, kFromLeft);
    for (const auto& group : {coinCollectAll, taskOtherFuncs}) bringIn(group, kFromRight);
    if (isSkipAction && homeTopInfos) Place(homeTopInfos.Get(), 0);
}

void HomeUIActionMgr::MoveAction(Node* group, float x, float y) {
    Tweens::Kill(group);
    Tweens::NewSequence(group)
        .Append(Tweens::MoveAnchored(group, {x, y}, 0.13f).SetEase(Ease::Linear))
        .Append(Tweens::MoveAnchored(group, {0, 0}, 0.1f).SetEase(Ease::Linear));
}
