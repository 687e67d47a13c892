/*
 * Answers taps on the small scenery of the map and keeps it moving. A tap is logged, may bring a
 * present or a line of speech according to `objectType`, and ends in `EventClicked`, where a
 * subclass adds its own answer. The subclasses start their clips from `Init`, which runs on
 * creation, and some come back to it or to their own loop when a clip ends.
 */
#include "map/objects/map_object.h"

#include "base/random.h"
#include "config/island_tables.h"
#include "config/localization.h"
#include "engine/text/text.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/analytics.h"
#include "shell/game.h"

REGISTER_COMPONENT(MapObectDialog);
REGISTER_COMPONENT(MapObject);
REGISTER_COMPONENT(MapObjectChangeAnimasion);
REGISTER_COMPONENT(MapObjectFish);
REGISTER_COMPONENT(MapObjectTree);
REGISTER_COMPONENT(TreeBreath);

namespace {

constexpr float kBubblePopSeconds = 0.15f;
constexpr float kBubbleSeconds = 4;
constexpr float kRewardChance = 0.3f;
constexpr float kShortestWaitForFish = 8;
constexpr float kLongestWaitForFish = 13;

// The upper bound is exclusive, so every entry can be drawn. The list must not be empty, and the
// result refers into it, so it must outlive the use.
const std::string& AnyOf(const std::vector<std::string>& choices) {
    return choices[Random::Cosmetic().Range(0, int(choices.size()))];
}

}  // namespace

void MapObectDialog::Show(const std::string& desc) {
    SetActive(true);
    textDesc->SetText(desc);
    // A bubble may still be open or shrinking from an earlier tap. Left running, the old timer
    // would cut the new line short, and the end of the old shrinking would switch the bubble off.
    delay.Kill();
    Tweens::Kill(contentGo);
    contentGo->SetScale(0);
    Tweens::Scale(contentGo, 1, kBubblePopSeconds);
    delay = Tweens::Delay(this, kBubbleSeconds, [this] { Hide(); });
}

void MapObectDialog::Hide() {
    delay.Kill();
    // The node is switched off only once the bubble has shrunk, or the shrinking would not be
    // seen.
    Tweens::Scale(contentGo, 0, kBubblePopSeconds).OnComplete([this] { SetActive(false); });
}

void MapObject::Configure(LayoutAttributes& attributes) {
    attributes.ReadChoice(
        "objectType", objectType,
        {"None", "Fish", "Fire", "Chat", "Tree", "Skeleton", "Sheep", "Pedestrian"});
}

void MapObject::OnObjectClicked() {
    using enum MapObjectType;
    LogClickEvent();
    if (objectType == Fish || objectType == Fire) TriggerReward();
    if (objectType == Chat || objectType == Tree) ShowDesc();
    // Runs for every type, after any present or speech. For a sheep, which has neither, it is the
    // whole answer.
    EventClicked();
}

void MapObject::LogClickEvent() const {
    std::string id = EnumName(objectType);
    id[0] = char(std::tolower(id[0]));
    EventAnalyticsMgr::LogEvent("map_object_click", "object_id", id);
}

void MapObject::TriggerReward() {
    // Each tap has a 30% chance until the first win; a miss, or any tap after the win, gets a line
    // of speech instead. The flag belongs to this object, so another one still has its own present
    // to give.
    if (!isCanReward || Random::Value() >= kRewardChance) return ShowDesc();
    isCanReward = false;
    const bool isFish = objectType == MapObjectType::Fish;
    const RewardData present(isFish ? PropType::Diamond : PropType::NormalRecruitTicket, 1.0);
    // Only a flight of diamonds reads the count; after a ticket it would spoil the next one.
    if (isFish) RewardFlyMgr::ShowFlyPropCount = 1;
    Game::rewardMgr->ApplyReward(present, "MapObject");
    RewardFlyMgr::FlyReward(present, *GetNode());
}

void MapObject::ShowDesc() {
    if (dialog) dialog->Show(GetRandomDesc());
}

std::string MapObject::GetRandomDesc() const {
    std::vector<std::string> keys;
    for (const MapObjectPromptCfg& row : MapObjectPromptCfgMgr::Instance().Dict()) {
        // The type's name must match the row's group exactly. A type without rows gets the default
        // line, which also keeps `AnyOf` from an empty list.
        if (row.group == EnumName(objectType)) keys.push_back(row.contentKey);
    }
    return Localization::Get(keys.empty() ? "map_object_desc_1" : AnyOf(keys));
}

void MapObjectChangeAnimasion::Configure(LayoutAttributes& attributes) {
    MapObject::Configure(attributes);
    attributes.Read("normalName", normalName);
    attributes.Read("playName", playName);
}

void MapObjectChangeAnimasion::Init() {
    isNormal = true;
    skeletonAnimation->Loop(normalName);
}

void MapObjectChangeAnimasion::EventClicked() {
    // Taps while `playName` runs are ignored, so the clip isn't restarted; its end calls `Init`,
    // which brings back the loop and accepts taps again.
    if (std::exchange(isNormal, false)) skeletonAnimation->Play(playName, [this] { Init(); });
}

void MapObjectFish::Fishing() {
    if (std::exchange(isFishing, true)) return;
    const float wait = Random::Cosmetic().Range(kShortestWaitForFish, kLongestWaitForFish);
    // Each catch sets a fresh wait of 8 to 13 seconds, counted from its start. A tap between
    // catches thus replaces the pending timer instead of adding a second chain of catches.
    dealyTween.Kill();
    dealyTween = Tweens::Delay(this, wait, [this] { Fishing(); });
    skeletonAnimation->Play("animation", [this] {
        isFishing = false;
        // While the map is hidden the catch stands still, and the timer may have come and gone.
        if (!dealyTween.IsActive()) Fishing();
    });
}

void MapObjectTree::Grow(const std::vector<std::string>& names) {
    const std::string& kind = AnyOf(names);
    skeletonAnimation->Loop(kind);
    // Starts somewhere inside the clip so that trees of one kind don't sway together: a draw of
    // 0.25 in a four-second clip starts it at one second.
    skeletonAnimation->SetTrackTime(Random::Cosmetic().Value() *
                                    skeletonAnimation->ClipDuration(kind));
}

void TreeBreath::Configure(LayoutAttributes& attributes) {
    attributes.Read("big", big);
    attributes.Read("little", little);
    attributes.Read("during", during);
    attributes.Read("isAutoBreath", isAutoBreath);
}

void TreeBreath::OnStart() {
    if (isAutoBreath) Breath(Random::Cosmetic().Range(0.0f, during));
}

void TreeBreath::Breath(float delay) {
    tween.Kill();
    // `during` is the time of one way only, so a full breath takes twice as long: by default from
    // 1 to 1.04 and back in two seconds. The size replaces the node's scale.
    tween =
        Tweens::Value(this, little, big, during, [this](float size) { GetNode()->SetScale(size); })
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
}
