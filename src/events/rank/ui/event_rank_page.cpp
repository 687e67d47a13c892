/*
 * Shows an event's leaderboard page by page, with the player's own row pinned, and a dialog
 * listing what the bands of places pay. EventRankPage::Active stores the event in the static
 * curEvent, which the rows read to find their rewards, so it must be set before a row is filled.
 * The own row is first drawn from local data; GoToPage then asks the server for a page, and the
 * reply fills the list and corrects the own rank and score. The event is held by a handle and
 * looked up again at each use, since it may be gone by the time a reply or tick arrives.
 */
#include "events/rank/ui/event_rank_page.h"

#include "base/numbers.h"
#include "config/event_tables.h"
#include "engine/widgets/recycling_list.h"
#include "events/event_base.h"
#include "net/client/server_api.h"
#include "net/friends/ui/player_detail_info_dialog.h"
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(EventRankItem);
REGISTER_COMPONENT(EventRankPage);
REGISTER_COMPONENT(EventRankInfoItem);
REGISTER_COMPONENT(EventRankRewrdsDialog);

namespace {

constexpr int kMedals = 3;
/// Places beyond this are told as "9999+".
constexpr int64_t kLastShownPlace = 10000;
/// The looks of a row: the three medals, even and odd places, a row of the player's own in the
/// list, and the own row pinned below it.
constexpr const char* kRowBackgrounds[] = {"panel_gold", "panel_white", "panel_dusk",
                                           "panel_sand", "panel_paper", "panel_green"};
constexpr const char* kMedalSprites[] = {"Events/slot/rank_medal1", "Events/slot/rank_medal2",
                                         "Events/slot/rank_medal3"};
// Holds five entries, as kScoreBg does: three medals, then even and odd places. The pinned look,
// 5, is an index for kRowBackgrounds alone.
constexpr const char* kPlaceBackgrounds[] = {"Events/slot/rank_place1", "Events/slot/rank_place2",
                                             "Events/slot/rank_place3", "Events/slot/rank_place4",
                                             "Events/slot/rank_place5"};
// The last entry serves all places without a medal.
constexpr Color kStageOutline[] = {
    {0.59f, 0.36f, 0, 1}, {0.2f, 0.25f, 0.3f, 1}, {0.38f, 0.22f, 0.04f, 1}, {0, 0, 0, 1}};
constexpr Color kScoreBg[] = {
    {0, 0, 0, 0.35f}, {0, 0, 0, 0.35f}, {0, 0, 0, 0.35f}, {1, 1, 1, 0.1f}, {0, 0, 0, 0.35f}};
constexpr int kEvenLook = 3;
constexpr int kOddLook = 4;
constexpr int kOwnLook = 4;
constexpr int kPinnedLook = 5;
/// A band of places shows its rewards only when it names two or more.
constexpr size_t kFewestShownRewards = 2;

void ShowRewards(Node& cells, const RewardList& rewards) {
    Layout::Fill<RewardItem>(cells, rewards);
}

}  // namespace

// Converts a single row; choosing the row for a place is left to the caller. propId sets the
// length, and missing or unreadable amounts and missing params become 0: propId {1, 2} with num
// {"50"} and no param gives prop 1 with 50 and prop 2 with 0.
RewardList RankRewardsOf(const EventLeaderboardRewardCfg& row) {
    RewardList rewards;
    for (size_t i = 0; i < row.propId.size(); ++i) {
        const double amount = i < row.num.size() ? ParseDouble(row.num[i]).value_or(0) : 0;
        rewards.emplace_back(row.propId[i], amount, i < row.param.size() ? row.param[i] : 0);
    }
    return rewards;
}

// One place

void EventRankItem::UpdateItem(const EventRankVo& row) {
    vo = row;
    // Narrowing to 32 bits would turn a rank of 4294967295 into -1, which the place text below
    // shows as "9999+".
    const int64_t place = static_cast<int32_t>(row.rank);
    const bool hasMedal = place >= 1 && place <= kMedals;
    // Place 2 takes look 1, place 7 look 4 and place 8 look 3. Testing the remainder against 0
    // rather than 1 also sorts negative odd places correctly, as -1 % 2 is -1.
    int look = hasMedal ? static_cast<int>(place - 1) : place % 2 != 0 ? kOddLook : kEvenLook;
    // A medal outranks the own look: the player's row at place 2 keeps its medal background, while
    // at place 8 it changes from look 3 to look 4.
    if (!hasMedal && row.IsSelf()) look = kOwnLook;
    bgImg->SetSprite(Theme::FindSprite(kRowBackgrounds[look]));
    rankBgImg->SetSprite(kPlaceBackgrounds[hasMedal         ? place - 1
                                           : place % 2 != 0 ? kOddLook
                                                            : kEvenLook]);
    scoreBgImg->SetColor(kScoreBg[hasMedal ? place - 1 : place % 2 != 0 ? kOddLook : kEvenLook]);
    const Color outline = kStageOutline[hasMedal ? place - 1 : 3];
    stageText->SetOutlineColor(outline);
    nameText->SetOutlineColor(outline);
    rankImg->GetNode()->SetActive(hasMedal);
    if (hasMedal) rankImg->SetSprite(kMedalSprites[place - 1]);
    rankText->GetNode()->SetActive(!hasMedal);
    // 9999 is still written out; 10000 is the first place to read "9999+". Place 0 is shown as
    // "0".
    rankText->SetText(place < 0 || place >= kLastShownPlace ? "9999+" : std::to_string(place));
    selfGo->SetActive(Game::user->GetId() == std::to_string(row.playerId));
    nameText->SetText(row.name);
    scoreText->SetText(Tools::ToDisplayUnit(row.score));
    stageText->SetText(fmt::format("{}: {}", Localization::Get("title_stage"), row.stage));
    avatarItem->Show(row.playerAvatarPack);
    const EventBase* event = EventRankPage::curEvent.Get();
    // Without an event the cells get an empty list, so a reused row does not keep the rewards of
    // the place it showed before.
    ShowRewards(*rewardItems, event ? event->GetRankRewards(place) : RewardList{});
}

// Call this after UpdateItem, which sets the background from the place each time and would undo
// it.
void EventRankItem::ShowSelfBg() {
    bgImg->SetSprite(Theme::FindSprite(kRowBackgrounds[kPinnedLook]));
}

void EventRankItem::OnPlayerDetailClicked() {
    // Rows without a positive player id have no profile to fetch, so a tap does nothing.
    if (vo.playerId <= 0) return;
    PlayerDetailInfoDialog::FetchProfile(
        this, vo.playerId, PlayerTeamType::Normal, [](PlayerProfileVo profile) {
            UIPage::ShowPage<PlayerDetailInfoDialog>(std::move(profile));
        });
}

// The board

void EventRankPage::Active() {
    UIPage::Active();
    curEvent = Data<Handle<EventBase>>();
    const EventBase* event = curEvent.Get();
    if (!event) return ClosePage(this);
    myVo = {.rank = event->MyRank(),
            .playerId = Game::user->Uid(),
            .name = Game::user->Name(),
            .score = event->MileStoneCoin().ToDouble(),
            .stage = Game::user->Stage()};
    // Ids that are not numbers fall back to 1, here and for the three looks below.
    myVo.playerAvatarPack.avatarId = ParseInt(Game::user->Avatar()).value_or(1);
    myVo.playerAvatarPack.avatarFrameId = ParseInt(Game::user->AvatarFrame()).value_or(1);
    myVo.playerAvatarPack.dieId = ParseInt(Game::artSetingMgr->GetCurChooseDieId()).value_or(1);
    myVo.playerAvatarPack.battleScreenId =
        ParseInt(Game::artSetingMgr->GetCurChooseBattleScreenId()).value_or(1);
    // Fills the pinned row at once, so it is not blank while the first page loads.
    myItem->UpdateItem(myVo);
    myItem->ShowSelfBg();
    TickPerSecond();
    GoToPage(1);
}

void EventRankPage::TickPerSecond() {
    const EventBase* event = curEvent.Get();
    if (!event) return;
    const int64_t countdown = event->GetEndCountdown();
    timerText->SetText(countdown < 1 ? Localization::Get("common_activity_end")
                                     : Tools::FormatTime(countdown, false));
}

// Places are counted from 1 and both ends are included: with 20 a page, page 3 asks for 41 to 60.
// The page number and the back button change at once, the list and the next button when the reply
// comes.
void EventRankPage::GoToPage(int index) {
    EventBase* event = curEvent.Get();
    if (!event) return;
    pageIndex = index;
    pageText->SetText(Localization::Format("PvpRankPage_page", index));
    preBtn->SetInteractableWithGray(index > 1);
    TipMgr::ShowLoading();
    Game::serverAPI->GetEventRankList(
        this, event->GetRankKey(), PerPageCount * (index - 1) + 1, PerPageCount * index,
        [this](std::vector<EventRankVo> rows, int64_t myRank, double myScore) {
            // Done before the event check, so that the early return cannot leave the loading sign
            // up. The failure handler takes it down too.
            TipMgr::HideLoading();
            EventBase* shown = curEvent.Get();
            if (!shown) return;
            // A page of exactly 20 rows is the sign that more may follow; 19 or fewer turn the
            // button off.
            nextBtn->SetInteractableWithGray(std::ssize(rows) == PerPageCount);
            listAdapter->Fill<EventRankItem>(rows);
            // A rank below 1 is not stored, so the row keeps the rank the event already had.
            if (myRank >= 1) shown->SetMyRank(myRank);
            myVo.rank = shown->MyRank();
            myVo.score = myScore;
            myItem->UpdateItem(myVo);
            myItem->ShowSelfBg();
            // An empty page has no row 0 to scroll to.
            if (!rows.empty()) listAdapter->ScrollToIndex(0);
        },
        TipMgr::HideLoading);
}

void EventRankPage::OnNextPageClicked() {
    GoToPage(pageIndex + 1);
}

void EventRankPage::OnPrePageClicked() {
    if (pageIndex > 1) GoToPage(pageIndex - 1);
}

void EventRankPage::OnInfoClicked() {
    ShowPage("EventRankRewrdsDialog", curEvent);
}

// What the places pay

void EventRankInfoItem::UpdateItem(const EventLeaderboardRewardCfg* row) {
    titleText->SetText(Localization::Get(row->rewardsTitle));
    // A band that names a single entry is a placeholder: it pays nothing.
    const bool isPaid = row->propId.size() >= kFewestShownRewards;
    // Filled in both cases, so that a reused row loses its old rewards when the new band pays
    // nothing.
    ShowRewards(*rewardItems, isPaid ? RankRewardsOf(*row) : RewardList{});
    emptyGo->SetActive(!isPaid);
}

void EventRankRewrdsDialog::Active() {
    UIPage::Active();
    const auto event = Data<Handle<EventBase>>();
    if (!event) return ClosePage(this);
    listAdapter->Fill<EventRankInfoItem>(event->GetAllRankRewards());
}
