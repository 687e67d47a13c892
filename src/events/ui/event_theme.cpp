#include "events/ui/event_theme.h"

#include "base/random.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/draw/image.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "shell/game.h"

REGISTER_COMPONENT(EventShowSwicher);
REGISTER_COMPONENT(EventSkeletonRandomPlay);

namespace {

const EventBase& Current() {
    return *Game::eventMgr->GetCurEvent();
}

}  // namespace

std::vector<Image*> EventShowSwicher::ImagesNamed(std::string_view name) const {
    std::vector<Image*> images;
    GetNode()->ForEach([&](const Node& node) {
        if (node.Name() != name) return;
        if (Image* image = node.Get<Image>()) images.push_back(image);
    });
    return images;
}

void EventShowSwicher::OnEnable() {
    const bool isEventStage = Game::IsEventStage();
    if (Node* normal = GetNode()->Find("topNormalGo")) normal->SetActive(!isEventStage);
    if (Node* event = GetNode()->Find("topEventGo")) event->SetActive(isEventStage);
    InitCoinImgs();
    for (Image* rumImg : ImagesNamed("rumImg")) {
        rumImg->SetOverrideSprite(isEventStage ? Current().GetRumIconSprite() : nullptr);
    }
    // Buttons and strips are only on event screens: they take the event's pictures wherever.
    // Each keeps the size that its layout gives it.
    for (const auto& [name, sprite] : {std::pair{"storeBtnImg", "icon_shop"},
                                       {"cardBtnImg", "icon_cards"},
                                       {"bagBtnImg", "icon_bag"},
                                       {"boostBtnImg", "icon_boost"},
                                       {"rightCollectBgImg", "collectBg"},
                                       {"milestoneFinishedIcon", "milestoneFinishedIcon"},
                                       {"milestoneDotTag2", "tag2Bg"},
                                       {"milestoneDotTag3", "tag3Bg"},
                                       {"imgProgressBg", "taskProgressBg"},
                                       {"toggle_pack_1", "toggle_pack_1"},
                                       {"toggle_pack_2", "toggle_pack_2"}}) {
        ShowOwnSprite(name, sprite);
    }
    // A task row's backgrounds and its frame: the event's on its island, the row's own elsewhere.
    const auto taskItemBgs = ImagesNamed("taskItemBg");
    const auto taskItemBg2s = ImagesNamed("taskItemBg2");
    const auto taskItemKuangBgs = ImagesNamed("taskItemKuangBg");
    for (const auto& [images, sprite] : {std::pair{&taskItemBgs, "task_di"},
                                         {&taskItemBg2s, "task_di2"},
                                         {&taskItemKuangBgs, "task_kuang"}}) {
        const Sprite* picture =
            isEventStage ? Current().GetBtnIconSprite(std::string(sprite)) : nullptr;
        for (Image* image : *images) image->SetOverrideSprite(picture);
    }
}

void EventShowSwicher::InitCoinImgs() {
    const bool isEventStage = Game::IsEventStage();
    const Sprite* coin = defaultCoinSp  ? defaultCoinSp
                         : isEventStage ? Current().GetCoinIconSprite()
                                        : nullptr;
    const auto coinImgs = ImagesNamed("coinImg");
    for (Image* image : coinImgs) image->SetOverrideSprite(coin);
}

void EventShowSwicher::SetDefaultCoinSp(const Sprite* sprite) {
    defaultCoinSp = sprite;
    InitCoinImgs();
}

void EventShowSwicher::ShowOwnSprite(std::string_view name, std::string_view sprite) const {
    // With no event there is no look to take: the layout's own stays.
    const Sprite* picture = Current().GetBtnIconSprite(std::string(sprite));
    if (!picture) return;
    for (Image* image : ImagesNamed(name)) image->SetSprite(picture);
}

void EventSkeletonRandomPlay::Configure(LayoutAttributes& attributes) {
    attributes.Read("animationName", animationName);
    skeleton = GetNode()->Get<Skeleton>();
    if (!skeleton) attributes.Report("class", "needs a skeleton on the same node");
}

void EventSkeletonRandomPlay::OnDisable() {
    Tweens::Kill(this);
}

void EventSkeletonRandomPlay::PlayAnimatin() {
    if (!skeleton || !IsActiveAndEnabled()) return;
    skeleton->Play(animationName, [this] {
        const int rest = Random::Cosmetic().Range(kShortestRest, kLongestRest + 1);
        Tweens::Delay(this, float(rest), [this] { PlayAnimatin(); });
    });
}
