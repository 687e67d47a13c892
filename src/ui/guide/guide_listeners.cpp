// Who hears an arrow step. Most arrows take every step of their keys; one that sits in a list cell
// or over a building first makes sure that its own item is the one meant.

#include "battle/battle_mgr.h"
#include "battle/ui/battle_card_item.h"
#include "cards/ui/card_item.h"
#include "islands/building/building_mgr.h"
#include "islands/building/ui/building_upgrade_dialog.h"
#include "map/building_info_view.h"
#include "map/building_view.h"
#include "map/building_view_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/recruit/ui/recruit_item.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/guide/guide_arrow.h"
#include "ui/guide/guide_mgr.h"

/// Shows the steps that name a key of the arrow on its node, for as long as it is enabled.
class GuidEventListener : public Component {
public:
    void OnEnable() override { Bind(); }
    void OnDisable() override { UnBind(); }

protected:
    virtual void Bind() {
        for (const std::string& key : OwnArrow().Keys())
            Listen(key, &GuidEventListener::EventTrigger);
    }
    void UnBind() { events.Clear(); }

    virtual void CheckShowArrow(const GuideStepData& step) {
        using enum GuideShowType;
        const auto isOneOf = [&step](std::initializer_list<GuideShowType> types) {
            return std::ranges::count(types, step.showType) > 0;
        };
        GuideArrow& arrow = OwnArrow();
        if (isOneOf({FlowLight, ArrowFlowLight})) arrow.ShowFlowLightEffect(step.eventMsg);
        if (isOneOf({Arrow, ArrowFlowLight, Arrow_Breath})) arrow.ShowGuide(step.eventMsg);
        if (isOneOf({Breath, Arrow_Breath})) arrow.ShowBreath(step.eventMsg);
    }

    GuideArrow& OwnArrow() const { return *GetNode()->GetOrAdd<GuideArrow>(); }
    template <class Item>
    Item* Holder() const {
        return GetNode()->GetInParents<Item>();
    }
    template <class Self, class... Args>
    void Listen(EventKey key, void (Self::*handler)(Args...)) {
        events.On(GuideMgr::Instance(), key, static_cast<Self*>(this), handler);
    }

private:
    void EventTrigger(const GuideStepData& step) { CheckShowArrow(step); }

    Subscriptions events;
};

/// Over a building. The third number of the step is the building's index.
class GuidEventBuildingListener : public GuidEventListener {
    static constexpr float kCameraSeconds = 0.2f;

    void Bind() override {
        GuidEventListener::Bind();
        Listen(GuideMgr::Event::HideGuideArrow, &GuidEventBuildingListener::OnTapped);
    }

    void CheckShowArrow(const GuideStepData& step) override {
        if (step.Data(2) != Index()) return;
        GuidEventListener::CheckShowArrow(step);
        if (const BuildingView* view = Game::buildingViewMgr->GetBuildingViewByIndex(Index())) {
            view->FrameWithCamera(view->GetCameraLookAtPoint(), kCameraSeconds);
        }
    }

    void OnTapped(const IEventParam* param) {
        const auto* building = param ? param->As<std::shared_ptr<Building>>() : nullptr;
        if (building && (*building)->Index() == Index()) OwnArrow().HideGuide();
    }

    int Index() const { return Holder<BuildingInfoView>()->GetBuildingIndex(); }
};

/// On a building's panel, while that building has no manager yet.
class GuideEventBuildingUpgradeListener : public GuidEventListener {
    void CheckShowArrow(const GuideStepData& step) override {
        const auto* dialog = UIPage::FindPage<BuildingUpgradeDialog>();
        // The captain's upgrade button shares this arrow's name, and its steps name no building.
        const auto building = Game::buildingMgr->GetBuildingByIndex(step.Data(2), true);
        if (!dialog || !building || building->GetCard() || dialog->GetBuilding() != building)
            return;
        // A beginner is not sent to a grey button.
        if (Game::user->Stage() == 1 && !dialog->IsCanClickUngradeBtn()) return;
        GuidEventListener::CheckShowArrow(step);
    }
};

/// On a candidate for a building's post. Any who can be appointed will do.
class GuideEventBuildingEmbedListener : public GuidEventListener {};

/// On a card. The first number of the step is its id.
class GuidEventCardItemListener : public GuidEventListener {
    void Bind() override {
        GuidEventListener::Bind();
        Listen(GuideMgr::Event::HideGuideArrow, &GuidEventCardItemListener::OnTapped);
    }

    void CheckShowArrow(const GuideStepData& step) override {
        const auto& card = Holder<CardItem>()->GetCard();
        if (card && card->GetId() == step.Data(0)) GuidEventListener::CheckShowArrow(step);
    }

    void OnTapped() { OwnArrow().HideGuide(); }
};

/// On a pool whose kind is the third number of the step, while the player has a key to it.
class GuideEventRecruitItemListener : public GuidEventListener {
    void CheckShowArrow(const GuideStepData& step) override {
        const auto& pool = Holder<RecruitItem>()->GetRecruit();
        const auto wanted = RecruitType(step.Data(2));
        if (pool && pool->GetRecruitType() == wanted && HasKeyTo(wanted)) {
            GuidEventListener::CheckShowArrow(step);
        }
    }

    static bool HasKeyTo(RecruitType type) {
        if (type != RecruitType::Normal && type != RecruitType::Premium) return false;
        const auto key = Game::bagMgr->GetSinglePropByType(type == RecruitType::Normal
                                                               ? PropType::NormalRecruitTicket
                                                               : PropType::PremiumRecruitTicket);
        return key && key->Count() > 0;
    }
};

/// On a card beside the battlefield, whose id is the third number of the step. Once that captain is
/// in the team, the way leads on to the fight.
class GuidEventBattleItemListener : public GuidEventListener {
    void CheckShowArrow(const GuideStepData& step) override {
        const auto& card = Holder<BattleCardItem>()->GetCard();
        if (!card || card->GetId() != step.Data(2)) return;
        if (!Game::battleMgr->IsInTeam(card->GetId()))
            return GuidEventListener::CheckShowArrow(step);
        GuideMgr::Instance().CheckGuide(GuideMgr::TriggerKey::ClickBtn,
                                        GuideMgr::Event::GuideClickBattle, true);
    }
};

REGISTER_COMPONENT(GuidEventListener);
REGISTER_COMPONENT(GuidEventBattleItemListener);
REGISTER_COMPONENT(GuidEventBuildingListener);
REGISTER_COMPONENT(GuideEventBuildingUpgradeListener);
REGISTER_COMPONENT(GuideEventBuildingEmbedListener);
REGISTER_COMPONENT(GuidEventCardItemListener);
REGISTER_COMPONENT(GuideEventRecruitItemListener);
