// The island race's entry in the side bar, its dialog with the field and the heats' prizes, and
// the statue on the island that shows who leads.

#include <fmt/format.h>

#include "activities/stage_competition/activity_stage_competition_mgr.h"
#include "activities/stage_competition/stage_competition_vo.h"
#include "activities/stage_competition/ui/activity_stage_competition_dialog.h"
#include "activities/ui/activity_side_bar.h"
#include "base/numbers.h"
#include "engine/resources/resources.h"
#include "engine/widgets/recycling_list.h"
#include "islands/island_mgr.h"
#include "map/building_view_mgr.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "rewards/ui/prop_item.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"

namespace {

// The own row stands out in light blue and yellow; the robots' names are paper and their points
// sand, both light enough to read on the dark rows.
constexpr Color kOtherNameColor = Color::Hex(0xfff6dc);
constexpr Color kOtherScoreColor{0.843f, 0.756f, 0.509f, 1};
constexpr Color kSelfNameColor{0.815f, 0.901f, 0.96f, 1};
constexpr Color kSelfScoreColor{0.956f, 0.941f, 0.137f, 1};
// Indexed in UpdateItem: 0 is the player's own row, 1 the even ranks, 2 the odd ones.
constexpr const char* kRowBackgrounds[] = {"panel_blue", "panel_dark", "panel_night"};

// There is no check for null, so the manager must exist before the components here are created.
ActivityStageCompetitionMgr& Mgr() {
    return *Game::activityStageCompetitionMgr;
}

void ShowInfo() {
    FuncDetailsDialog::Show(Localization::Get("ActivityStageCompetitionDialog_title"),
                            Localization::Get("ActivityStageCompetitionDialog_desc"));
}

// The player's portrait is read from the user each time, so a changed one shows at the next
// update. A robot's depends on the day of the race and can change as the race goes on.
std::string AvatarOf(const StageCompetitionRankVo& racer) {
    return racer.isSelf ? Game::user->Avatar()
                        : StageCompetitionRank::GetAvatarId(racer, Mgr().GetSpanDay());
}

}  // namespace

// --- the side bar's entry -------------------------------------------------------------------

class ActivityStageCompetitionEntry : public ActivityTimedEntry {
public:
    void OnCreate() override {
        Mgr().On(ActivityStageCompetitionMgr::Event::CountDown, this,
                 &ActivityStageCompetitionEntry::EventCountDown);
        Mgr().On(ActivityStageCompetitionMgr::Event::RankChanged, this,
                 &ActivityStageCompetitionEntry::EventRankChanged);
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", "StageCompetition");
        // The rank is filled in by hand, because RankChanged may have been raised before this
        // entry existed.
        if (Mgr().HasActivity()) EventRankChanged();
    }
    // Brings the entry up to date whenever it is enabled, so it does not show an old rank until
    // the next event.
    void OnEnable() override {
        textName->SetText("");
        EventCountDown();
        EventRankChanged();
    }
    // Takes both handlers off the manager, which would otherwise call into a destroyed entry.
    void OnDestroy() override { Mgr().OffOwner(this); }

private:
    void EventCountDown() {
        // CountDown arrives each second even without a race, so the entry hides soon after the end
        // and comes back with a new start.
        if (!Mgr().HasActivity()) {
            SetActive(false);
            return;
        }
        objRedPoint->SetActive(Mgr().IsHasReward());
        SetActive(true);
        // The second argument turns true when spanDay reaches 3, after the last heat.
        ShowCountdown(Mgr().GetCountdown(),
                      Mgr().GetSpanDay() > ActivityStageCompetitionMgr::HeatDays - 1);
    }

    void EventRankChanged() {
        const StageCompetitionRankVo* self = Mgr().GetSelfData();
        // There is no racer of the player's while no race runs; the texts then stay as they are.
        if (!self) return;
        const int rank = self->rank;
        // Ranks 1 and 2 show just their medal. Rank 7 gets the third medal with a 7 on it, and
        // rank 25 the same medal with a question mark.
        textRank->SetText(rank > ActivityStageCompetitionMgr::ShownRanks ? "?"
                                                                         : std::to_string(rank));
        textRank->GetNode()->SetActive(rank > 2);
        imgIconProp->SetSprite(Resources::FindSprite(
            fmt::format("Icons/medal_{}", rank == 1 || rank == 2 ? rank : 3)));
    }

    HANDLER(OnEnterClicked);

    Bound<Text> textRank{this, "textRank"};
    Bound<Text> textName{this, "textName"};
    Bound<Image> imgIconProp{this, "imgIconProp"};
};

void ActivityStageCompetitionEntry::OnEnterClicked() {
    UIPage::ShowPage<ActivityStageCompetitionDialog>();
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "StageCompetition");
}

REGISTER_COMPONENT(ActivityStageCompetitionEntry);

// The entry is registered without a condition and hides itself in EventCountDown while no race
// runs.
ACTIVITY_SIDE_ENTRY(StageCompetition, {.order = ActivitySideEntry::kStageCompetition,
                                       .layout = "UI/ActivityStageCompetition/"
                                                 "ActivityStageCompetitionEntry",
                                       .running = ActivitySideRegistration::Always});

// --- a racer --------------------------------------------------------------------------------

/// One racer's row.
class ActivityStageCompetitionRankItem : public Component {
public:
    void UpdateItem(const std::shared_ptr<StageCompetitionRankVo>& racer) {
        // A null racer leaves the row as it was.
        if (racer) UpdateItem(*racer);
    }

    // Rows are used again for other racers, so each part is set for both outcomes. A part set in
    // one case only would show the last racer's look.
    void UpdateItem(const StageCompetitionRankVo& racer) {
        const int rank = racer.rank;
        const bool isMedal = rank >= 1 && rank <= 3;
        imgRankProp->GetNode()->SetActive(isMedal);
        if (isMedal)
            imgRankProp->SetSprite(Resources::FindSprite(fmt::format("Icons/medal_{}", rank)));
        // Only third place has a text of its own; textRank is switched off for the three medals
        // further down.
        textThreeRank->GetNode()->SetActive(rank == 3);
        textRank->SetText(std::to_string(rank));
        textName->SetText(racer.name);
        textScore->SetText(std::to_string(racer.score));
        // The prize for the racer's present rank, as if the heat ended now. It changes with the
        // ranking and is not yet granted.
        const RewardData reward = ActivityStageCompetitionMgr::GetRewardDataByRank(rank);
        propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
        textRewardCount->SetText(GeneralText(reward.propNum));
        playerAvatarItem->SetAvatar(AvatarOf(racer));
        // The player's row takes the first background whatever its rank; the others alternate,
        // rank 4 with index 1 and rank 5 with index 2.
        const int background = racer.isSelf ? 0 : rank % 2 == 0 ? 1 : 2;
        imgBgProp->SetSprite(Theme::FindSprite(kRowBackgrounds[background]));
        textName->SetColor(racer.isSelf ? kSelfNameColor : kOtherNameColor);
        textScore->SetColor(racer.isSelf ? kSelfScoreColor : kOtherScoreColor);
        textScoreDesc->SetColor(racer.isSelf ? kSelfScoreColor : kOtherScoreColor);
        // The list holds ranks up to 20, so the notice for an unlisted racer concerns the player's
        // own row below it, for example at rank 25.
        const bool isListed = StageCompetitionRank::IsTopTwenty(racer);
        textNotListed->GetNode()->SetActive(!isListed);
        // The plain number is left for ranks 4 to 20: the medals stand for the first three, and
        // the notice for those beyond the list.
        textRank->GetNode()->SetActive(isListed && !isMedal);
    }

private:
    Bound<PlayerAvatarItem> playerAvatarItem{this, "playerAvatarItem"};
    Bound<Image> imgBgProp{this, "imgBgProp"};
    Bound<Text> textRank{this, "textRank"};
    Bound<Text> textThreeRank{this, "textThreeRank"};
    Bound<Text> textNotListed{this, "textNotListed"};
    Bound<Image> imgRankProp{this, "imgRankProp"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textScore{this, "textScore"};
    Bound<Text> textScoreDesc{this, "textScoreDesc"};
    Bound<Text> textRewardCount{this, "textRewardCount"};
    Bound<PropItem> propItem{this, "propItem"};
};

REGISTER_COMPONENT(ActivityStageCompetitionRankItem);

// --- a heat's prize -------------------------------------------------------------------------

/// The prize of one of the three heats.
class ActivityStageCompetitionRewardItem : public Component {
public:
    // Puts the box into one of three states: heat not ended, prize ready, or prize claimed. It can
    // be repeated at any time, since it first takes back what an earlier call had shown.
    void Init(int shownDay) {
        day = shownDay;
        claimedGo->SetActive(false);
        noneGo->SetActive(false);
        textDay->SetText(Localization::Format("ActivityStageCompetitionDialog_day", day));
        // An empty reward is what makes a click on an unfinished heat open the rules instead of a
        // prize.
        reward.reset();
        // Day 2 is still open while spanDay is 1. Without a race all three boxes take this look as
        // well.
        if (Mgr().GetSpanDay() < day || !Mgr().HasActivity()) {
            noneGo->SetActive(true);
            lightGo->SetActive(false);
            redGo->SetActive(false);
            propGo(false);
            return;
        }
        // The race runs and the heat has ended by this point, so a prize that is not ready can
        // only be one already claimed.
        const bool isReady = Mgr().IsCanClaimReward(day);
        lightGo->SetActive(isReady);
        redGo->SetActive(isReady);
        claimedGo->SetActive(!isReady);
        reward = Mgr().GetDayReward(day);
        // Must come before the rank line and the notice are set below, because propGo sets both of
        // them too.
        propGo(reward.has_value());
        if (reward) {
            propItem->InitPropItem(reward->propType, reward->param)->SetPropNum(reward->propNum);
            textCount->SetText(GeneralText(reward->propNum));
        }
        textRank->SetText(std::to_string(Mgr().GetDayRank(day)));
        const StageCompetitionRankVo* self = Mgr().GetSelfData();
        const bool isListed = self && StageCompetitionRank::IsTopTwenty(*self);
        rankLineGo->SetActive(isListed);
        textNotListed->GetNode()->SetActive(!isListed);
    }

private:
    // Switches the parts that belong to a prize together. The notice for an unlisted rank goes off
    // in either case; Init turns it on afterwards where it applies.
    void propGo(bool isShown) {
        propItem->GetNode()->SetActive(isShown);
        textCount->GetNode()->SetActive(isShown);
        rankLineGo->SetActive(isShown);
        textNotListed->GetNode()->SetActive(false);
    }

    HANDLER(OnItemClicked);

    Bound<Text> textRank{this, "textRank"};
    Bound<Node> rankLineGo{this, "rankLineGo"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textDay{this, "textDay"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Node> noneGo{this, "noneGo"};
    Bound<Node> claimedGo{this, "claimedGo"};
    Bound<Node> lightGo{this, "lightGo"};
    Bound<Node> redGo{this, "redGo"};
    Bound<Text> textNotListed{this, "textNotListed"};
    // Kept for the click, which has to know which heat to claim.
    int day = 0;
    // A copy of the prize, empty while the heat has not ended.
    std::optional<RewardData> reward;
};

void ActivityStageCompetitionRewardItem::OnItemClicked() {
    // The manager is asked again at the click, since the state may have changed after Init drew
    // the box.
    if (Mgr().IsCanClaimReward(day) && reward) {
        // The claim may end the race and clear its record: what flies is the copy kept here.
        const Vec2 from = propItem->GetNode()->WorldPosition();
        // An empty result means nothing was granted, so the box keeps its look and nothing flies.
        if (!Mgr().ClaimReward(day)) return;
        propItem->ShowFlyEffect(from);
        // The look is changed by hand and not through Init: if this claim ended the race, Init
        // would find none and show the box as a heat without a prize.
        lightGo->SetActive(false);
        redGo->SetActive(false);
        claimedGo->SetActive(true);
        return;
    }
    // A claimed prize still explains what it is; a heat that has not ended shows the rules of the
    // race.
    if (reward) {
        propItem->ShowPropInfoDialog();
    } else {
        ShowInfo();
    }
}

REGISTER_COMPONENT(ActivityStageCompetitionRewardItem);

// --- the dialog -----------------------------------------------------------------------------

REGISTER_COMPONENT(ActivityStageCompetitionDialog);

void ActivityStageCompetitionDialog::OnCreate() {
    UIPage::OnCreate();
    timeDesc->SetText(Localization::Get("refresh_time") + ":");
}

void ActivityStageCompetitionDialog::Refresh() {
    RefreshRankList(true);
    // Refresh may run again while the page is open; clearing first keeps each handler registered
    // once.
    events.Clear();
    events.On(Mgr(), ActivityStageCompetitionMgr::Event::CountDown, this,
              &ActivityStageCompetitionDialog::EventCountDown);
    // The prize boxes change only when a day ends, so they follow SpanDay and not the second's
    // tick.
    events.On(Mgr(), ActivityStageCompetitionMgr::Event::SpanDay, this,
              &ActivityStageCompetitionDialog::ResetItems);
    // A new ranking refills the list without scrolling, so it does not jump to the top while the
    // player is reading further down.
    events.On(Mgr(), ActivityStageCompetitionMgr::Event::RankChanged, this,
              [this] { RefreshRankList(false); });
    // Run by hand so that the time is there at once; it also closes the page if no race runs any
    // more.
    EventCountDown();
    ResetItems();
}

void ActivityStageCompetitionDialog::Hide() {
    UIPage::Hide();
    // Keeps a hidden page from being redrawn by the race; Refresh subscribes again.
    events.Clear();
}

void ActivityStageCompetitionDialog::RefreshRankList(bool isGotoTop) {
    // Without a race there is no field to show, and the page is closed by EventCountDown.
    if (!Mgr().HasActivity()) return;
    basicAdapter->Fill<ActivityStageCompetitionRankItem>(Mgr().TopTwentyRankDatas());
    if (isGotoTop) basicAdapter->ScrollToStart();
    // The player's own row is filled whether or not the list above contains it.
    if (const StageCompetitionRankVo* self = Mgr().GetSelfData()) selfRankItem->UpdateItem(*self);
}

void ActivityStageCompetitionDialog::EventCountDown() {
    // The race can end while the page is open, after ten days or with the last claim. The notice
    // has nothing to do on its button, because the page closes right here.
    if (!Mgr().HasActivity()) {
        ConfirmDialog::ShowOnlyOkBtn(Localization::Get("common_activity_end"), [](bool) {});
        ClosePage<ActivityStageCompetitionDialog>();
        return;
    }
    textTime->SetText(Tools::FormatTime(Mgr().GetCountdown(), false));
    // From spanDay 3 on there is no next heat to wait for. The prompt then shows the time left to
    // claim, at most the 7 days between the third day's end and the tenth.
    const bool isOver = Mgr().GetSpanDay() > ActivityStageCompetitionMgr::HeatDays - 1;
    rightGo->SetActive(!isOver);
    endPromptGo->SetActive(isOver);
    if (isOver) textEndTime->SetText(Tools::FormatTimeDayMinuteSecDesc(Mgr().GetEndCountdown()));
}

void ActivityStageCompetitionDialog::ResetItems() {
    day1RewardItem->Init(1);
    day2RewardItem->Init(2);
    day3RewardItem->Init(3);
}

void ActivityStageCompetitionDialog::OnInfoClicked() {
    ShowInfo();
}

// --- the statue on the island ---------------------------------------------------------------

/// The race's statue shows the leader's portrait and name while a race runs, on the islands
/// whose layout keeps it a place. It follows the race: it comes with its start and goes with it.
class ActivityStageCompetitionRock : public Component {
public:
    void OnCreate() override {
        Mgr().On(ActivityStageCompetitionMgr::Event::RankChanged, this,
                 &ActivityStageCompetitionRock::SetData);
        Mgr().On(ActivityStageCompetitionMgr::Event::EndActivity, this,
                 &ActivityStageCompetitionRock::SetData);
        // The leader may be the player, so changes to the user's name or portrait redraw the
        // statue as well.
        Game::user->On(User::Event::NameChange, this, &ActivityStageCompetitionRock::SetData);
        Game::user->On(User::Event::AvatarChange, this, &ActivityStageCompetitionRock::SetData);
        SetData();
    }
    // The ranking may have changed while the statue was disabled, so it is read again.
    void OnEnable() override { SetData(); }
    // The handlers sit on two objects, the manager and the user, and have to be taken off both.
    void OnDestroy() override {
        Mgr().OffOwner(this);
        Game::user->OffOwner(this);
    }

private:
    void SetData() {
        // The parent is switched, so the whole statue comes and goes and not just this part of it.
        // The handlers last until OnDestroy, so an event can bring a hidden statue back.
        Node* statue = GetNode()->Parent();
        // All three must hold: the island's layout has a place for the statue, the island is in
        // its normal mode, and a race runs.
        const bool isShown = Game::buildingViewMgr->HasStageCompetitionRock() &&
                             Game::islandMgr->IsNormalModel() && Mgr().HasActivity();
        if (statue) statue->SetActive(isShown);
        if (!isShown) return;
        const auto top = Mgr().TopTwentyRankDatas();
        // Taking the front of an empty list would be undefined, so the statue keeps its last
        // portrait instead.
        if (top.empty()) return;
        // The manager sorts by score from the highest down, so the first racer is the leader.
        const StageCompetitionRankVo& leader = *top.front();
        playerAvatarItem->SetAvatar(AvatarOf(leader));
        textName->SetText(Tools::NonBreakingSpace(leader.name));
        // SetData runs again with each new ranking, so the showing goes through the once-only
        // call.
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", "StageCompetitionRock");
    }

    HANDLER(OnRockClicked);

    Bound<PlayerAvatarItem> playerAvatarItem{this, "playerAvatarItem"};
    Bound<Text> textName{this, "textName"};
};

void ActivityStageCompetitionRock::OnRockClicked() {
    UIPage::ShowPage<ActivityStageCompetitionDialog>();
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "StageCompetitionRock");
}

REGISTER_COMPONENT(ActivityStageCompetitionRock);
