// The lucky-star casino: an event whose one special building holds a slot machine.

#include "config/localization.h"
#include "events/event_guide_mgr.h"
#include "events/event_kind.h"
#include "events/event_mgr.h"
#include "events/event_vo.h"
#include "islands/boost/boost_mgr.h"
#include "islands/building/building.h"
#include "islands/island_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "map/building_view.h"
#include "map/building_view_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/guide/guide_dialog.h"
#include "ui/ui_page.h"

namespace {

constexpr const char* kCasinoPage = "EventLuklySpinSlotPage";
/// The tutorial's last line gives the first spin's stars.
constexpr double kGuideStars = 5;
constexpr const char* kCameraStep = "event_RevidUrez_Guide_9";
constexpr const char* kLastStep = "event_RevidUrez_Guide_10";
constexpr float kCameraSeconds = 0.3f;
constexpr float kCameraBackSeconds = 0.2f;
/// The casino stands at the right of the screen while the guide speaks at the left.
constexpr float kCameraShift = -5.5f;
constexpr float kGuideZoom = 5;
/// ... and the speaker on the left steps further left, so that the bubble leaves it in sight.
constexpr float kSpeakerAside = -300;

void MoveLeftSpeakerTo(float x) {
    if (GuideConversation* speaker = GuideDialog::Instance().GetLeftConversation())
        speaker->MoveContentTo(x);
}

/// The casino's tutorial: it points the camera at the casino, and ends with a gift of stars.
class EventSlotGuideMgr : public ScriptedEventGuideMgr {
public:
    EventSlotGuideMgr()
        : ScriptedEventGuideMgr({.home1 = "guideSlotHome1",
                                 .home2 = "guideSlotHome2",
                                 .cardList = "guideSlotCardList",
                                 .coinKey = "event_RevidUrez_Guide_4",
                                 .rumKey = "event_RevidUrez_Guide_5",
                                 .milestoneKey = "event_RevidUrez_Guide_6"}) {}

protected:
    void OnGuidePostEventMsg(const GuideStepData& step) override {
        if (step.descKey != kCameraStep) return;
        Building* casino = Game::eventMgr->GetSpecialBuilding();
        SceneCameraController* camera = Game::cameraController;
        if (!casino || !camera) return;
        if (const BuildingView* view =
                Game::buildingViewMgr->GetBuildingViewByIndex(casino->Index())) {
            camera->MoveToPosition(view->GetCameraLookAtPoint() + Vec2{kCameraShift, 0},
                                   kCameraSeconds);
        }
        Game::islandMgr->ShowLookAtEffectByIndex(casino->Index());
        camera->ScaleTo(kGuideZoom, kCameraSeconds, {}, true);
        MoveLeftSpeakerTo(kSpeakerAside);
    }

    void OnGuideClickedNextStep(const GuideStepData& step) override {
        if (step.descKey != kLastStep) return;
        Game::eventMgr->EventGuideEnded();
        Building* casino = Game::eventMgr->GetSpecialBuilding();
        if (casino) Game::islandMgr->CameraMoveToBuiding(casino->Index(), kCameraBackSeconds);
        if (Game::cameraController)
            Game::cameraController->ScaleToNormal(kCameraBackSeconds, {}, true);
        MoveLeftSpeakerTo(0);
    }
};

class SlotKind : public EventKind {
public:
    std::unique_ptr<EventGuideMgr> MakeGuideMgr() const override {
        return std::make_unique<EventSlotGuideMgr>();
    }
    /// A captain of the hall's type runs it, whatever they are good at.
    bool IsManagerSkillNeeded() const override { return false; }
    /// The casino's halls follow its boost items rather than the production doubling.
    double BuildingIncomeMultiple(const EventBase& event) const override {
        return event.boostMgr->GetIncomeMultiple();
    }
    std::string CoinEffectColor() const override { return "FF9CFF"; }
    /// The hall the casino stands in is built as a palace, but the player knows it as the casino.
    std::string SpecialBuildingName() const override {
        return Localization::Get("event_slot_casino");
    }

    /// The casino has been taking chips since the event began, though nobody was there.
    void OnBuildingViewsBuilt(EventBase& event, Building& casino) const override {
        if (event.GetDataVo().totalEntryNum > 1) return;
        const int64_t since = Tools::GetSystemTimeInSeconds() - event.GetDataVo().createTime;
        casino.CalcOfflineIncome(Game::offlineRewardMgr->LimitOfflineTime(
            static_cast<float>(std::max<int64_t>(since, 0))));
    }

    void OnTouchedSpecialBuilding(EventBase&, Building&) const override {
        if (UIPage::IsOpen(kCasinoPage) || !Game::eventMgr->specialBuilding) return;
        UIPage::CloseAllUnfixedPages();
        Game::HideGameIsland();
        UIPage* page = UIPage::ShowPage(kCasinoPage, Game::eventMgr->specialBuilding);
        if (!page) return Game::ShowGameIsland();
        page->OnPageClosed = [] { Game::ShowGameIsland(); };
    }

    void OnGuideEnded(EventBase&) const override {
        const RewardData stars(PropType::EventCasinoLuckyStar, kGuideStars);
        Game::rewardMgr->ApplyReward(stars, "eventslot");
        RewardFlyMgr::FlyReward(stars, ConstDefine::DesignResolution / 2);
    }
};

}  // namespace

REGISTER_EVENT_KIND(SlotKind, ConstDefine::EventSlot);
