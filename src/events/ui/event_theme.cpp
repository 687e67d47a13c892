#include "events/ui/event_theme.h"

#include "base/random.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/draw/image.h"
#include "engine/scene/scene.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "map/camera/camera_keep_clear.h"
#include "map/camera/scene_camera_controller.h"
#include "shell/game.h"

REGISTER_COMPONENT(EventShowSwicher);
REGISTER_COMPONENT(EventSkeletonRandomPlay);

namespace {

/// A step shorter than this, in world units, is not worth a move.
constexpr float kClearEnough = 0.01f;
/// The share of the way to a clear place that a figure in the air goes each frame.
constexpr float kFollowShare = 0.1f;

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
    attributes.Read("keepClear", keepClear);
    skeleton = GetNode()->Get<Skeleton>();
    if (!skeleton) attributes.Report("class", "needs a skeleton on the same node");
}

void EventSkeletonRandomPlay::OnDisable() {
    Tweens::Kill(this);
    isPlaying = false;
}

void EventSkeletonRandomPlay::PlayAnimatin() {
    if (!skeleton || !IsActiveAndEnabled()) return;
    if (keepClear) {
        if (!clipBounds) clipBounds = skeleton->ClipBounds(animationName);
        // Each burst starts from the figure's own place, so that it goes up near it.
        place = GetNode()->WorldPosition() - step;
        step = ClearStep();
        GetNode()->SetWorldPosition(place + step);
    }
    isPlaying = skeleton->Play(animationName, [this] {
        isPlaying = false;
        const int rest = Random::Cosmetic().Range(kShortestRest, kLongestRest + 1);
        Tweens::Delay(this, float(rest), [this] { PlayAnimatin(); });
    });
}

void EventSkeletonRandomPlay::LateUpdate() {
    if (!keepClear || !isPlaying) return;
    const Vec2 clear = ClearStep();
    if (Distance(clear, step) < kClearEnough) return;
    step = Lerp(step, clear, kFollowShare);
    GetNode()->SetWorldPosition(place + step);
}

Vec2 EventSkeletonRandomPlay::ClearStep() const {
    const SceneCameraController* camera = Game::cameraController;
    if (!camera || !clipBounds || clipBounds->IsEmpty()) return {};
    const Vec2 at = camera->CameraPosition();
    const float orthoSize = camera->OrthographicSize();
    const Rect shown = clipBounds->Moved(place);
    const Vec2 screen = Scene::ScreenSize();
    const float zoom = screen.y / 2 / orthoSize;
    const Rect onScreen{(shown.min - at) * zoom + screen / 2, (shown.max - at) * zoom + screen / 2};
    // Out of sight, it may stay there; in sight, it shows whole, so the edges count as panels.
    if (!onScreen.Overlaps({{}, screen})) return {};
    std::vector<Rect> panels = CameraKeepClear::ShownPanels();
    panels.push_back({{-screen.x, -screen.y}, {0, 2 * screen.y}});
    panels.push_back({{screen.x, -screen.y}, {2 * screen.x, 2 * screen.y}});
    panels.push_back({{-screen.x, -screen.y}, {2 * screen.x, 0}});
    panels.push_back({{-screen.x, screen.y}, {2 * screen.x, 2 * screen.y}});
    // Where the camera would have to go to see the clip clear; the figure goes the other way.
    return at - SceneCameraController::ClearOf(panels, at, orthoSize, shown);
}
