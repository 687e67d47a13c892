#include "events/ui/event_theme.h"

#include "engine/draw/image.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "shell/game.h"

REGISTER_COMPONENT(EventShowSwicher);

namespace {

const EventBase& Current() {
    return *Game::eventMgr->GetCurEvent();
}

}  // namespace

template <class Visit>
void EventShowSwicher::ForEachImage(std::string_view name, const Visit& visit) const {
    GetNode()->ForEach([&](const Node& node) {
        if (node.Name() != name) return;
        if (Image* image = node.Get<Image>()) visit(*image);
    });
}

void EventShowSwicher::OnEnable() {
    const bool isEventStage = Game::IsEventStage();
    if (Node* normal = GetNode()->Find("topNormalGo")) normal->SetActive(!isEventStage);
    if (Node* event = GetNode()->Find("topEventGo")) event->SetActive(isEventStage);
    InitCoinImgs();
    ForEachImage("rumImg", [&](Image& image) {
        image.SetOverrideSprite(isEventStage ? Current().GetRumIconSprite() : nullptr);
    });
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
    for (const auto& [name, sprite] : {std::pair{"taskItemBg", "task_di"},
                                       {"taskItemBg2", "task_di2"},
                                       {"taskItemKuangBg", "task_kuang"}}) {
        ShowOverride(name, sprite, isEventStage);
    }
}

void EventShowSwicher::InitCoinImgs() {
    const bool isEventStage = Game::IsEventStage();
    ForEachImage("coinImg", [&](Image& image) {
        image.SetOverrideSprite(defaultCoinSp  ? defaultCoinSp
                                : isEventStage ? Current().GetCoinIconSprite()
                                               : nullptr);
    });
}

void EventShowSwicher::SetDefaultCoinSp(const Sprite* sprite) {
    defaultCoinSp = sprite;
    InitCoinImgs();
}

void EventShowSwicher::ShowOwnSprite(std::string_view name, std::string_view sprite) const {
    // With no event there is no look to take: the layout's own stays.
    const Sprite* picture = Current().GetBtnIconSprite(std::string(sprite));
    if (!picture) return;
    ForEachImage(name, [&](Image& image) { image.SetSprite(picture); });
}

void EventShowSwicher::ShowOverride(std::string_view name, std::string_view sprite,
                                    bool isEventStage) const {
    const Sprite* picture =
        isEventStage ? Current().GetBtnIconSprite(std::string(sprite)) : nullptr;
    ForEachImage(name, [&](Image& image) { image.SetOverrideSprite(picture); });
}
