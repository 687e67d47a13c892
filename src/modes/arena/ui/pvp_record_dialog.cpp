/*
 * Draws the list of past arena fights and runs what can be done with one: watch it, see its
 * figures or take revenge. A row keeps a copy of its record and hands it to the list page's static
 * methods. Replay and ShowStatistics both build battle data from the record and copies of both
 * teams; the first plays the fight on screen, the second calculates it and opens the detail page.
 * Revenge instead starts a new fight through the arena manager, once the opponent's profile has
 * been fetched.
 */
#include "modes/arena/ui/pvp_record_dialog.h"

#include "base/log.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "cards/card.h"
#include "engine/widgets/recycling_list.h"
#include "islands/building/building_type.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/ui/pvp_challenge_dialog.h"
#include "modes/arena/ui/pvp_page.h"
#include "net/friends/ui/player_detail_info_dialog.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/effects/fades.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(PvpRecordSide);
REGISTER_COMPONENT(PvpRecordItem);
REGISTER_COMPONENT(PvPRecordDialog);
REGISTER_COMPONENT(PvPReplayResultDialog);
REGISTER_COMPONENT(PvPReportCardItem);
REGISTER_COMPONENT(PvpReportGroupItem);
REGISTER_COMPONENT(PvPReportDetailDialog);

namespace {

// Handed to StartBattle when a fight is run for its figures; a replay to be watched hands over 0.
constexpr float kStatisticsDelay = 0.3f;

PvPMgr& Arena() {
    return *Game::pvpMgr;
}

// A gain needs its sign added: 12 gives "+12", while 0 stays "0" and -7 already carries its minus.
std::string ChangeText(int change) {
    return change > 0 ? fmt::format("+{}", change) : std::to_string(change);
}

// A replay works the fight out anew, so the record must come from the battle version that is
// running now; under other rules the outcome could differ from the recorded one.
bool CanReplay(const PvpRecordVo& record) {
    return record.reportVo.version == ConstDefine::BattleSystemVersion;
}

/// A replay fights the recorded teams, the attacker always on the left.
std::shared_ptr<BattleData> ReplayOf(const PvpRecordVo& record) {
    const std::shared_ptr<BattleData> battle = record.ToBattleDate();
    battle->battleFunctionType = BattleFunctionType::Replay;
    return battle;
}

// Slot i stays position i, so a null slot leaves a gap instead of moving later captains up, and
// slots past MaxUnitCount are dropped. Each CardVo is copied, so a battle that writes to its cards
// leaves the record's own as they were.
BattleMgr::Cards CardsOf(const std::vector<std::shared_ptr<CardVo>>& slots) {
    BattleMgr::Cards cards(BattleMgr::MaxUnitCount);
    for (size_t i = 0; i < slots.size() && i < cards.size(); ++i)
        if (slots[i]) cards[i] = std::make_shared<Card>(std::make_shared<CardVo>(*slots[i]), true);
    return cards;
}

void WithProfile(Owner* owner, int64_t playerId, std::function<void(PlayerProfileVo)> then) {
    PlayerDetailInfoDialog::FetchProfile(owner, playerId, PlayerTeamType::PvP, std::move(then));
}

}  // namespace

// Colour and arrow come from comparing the two changes, not from the sign: +12 against -9 is green
// and up, while the other side, shown with 12 as `otherChange`, is red and down.
void PvpRecordSide::Show(const ReportPlayerVo& side, int otherChange) {
    const bool isAhead = side.scoreChange > otherChange;
    avatar->Show(side.player.playerAvatarPack);
    resultImg->SetSprite(fmt::format("Arena/result_{}", side.resultIconIndex));
    nameText->SetText(side.player.name);
    scoreText->SetText(std::to_string(side.score));
    changeText->SetText(ChangeText(side.scoreChange));
    changeText->SetColor(isAhead ? ConstDefine::TextDescColorGreen : ConstDefine::TextDescColorRed);
    arrowImg->SetSprite(Theme::FindSprite(isAhead ? "arrow_up" : "arrow_down"));
}

void PvpRecordItem::UpdateItem(const PvpRecordVo& record) {
    // The copy comes first, because the references below point into `vo` and the click handlers
    // read it later.
    vo = record;
    const ReportPlayerVo& mine = vo.isDenfend ? vo.defenderInfo : vo.attackerInfo;
    const ReportPlayerVo& theirs = Opponent();
    leftSide->Show(mine, theirs.scoreChange);
    rightSide->Show(theirs, mine.scoreChange);
    timeText->SetText(Tools::FormatDateTimeMDHM(vo.time));
    revengeBtn->SetInteractableWithGray(vo.canRevenge);
    replayBtn->SetInteractableWithGray(CanReplay(vo));
    detailBtn->SetInteractableWithGray(true);
    copyBtn->SetActive(ConstDefine::IsDebug);
}

void PvpRecordItem::OnPlayerHeadClicked() {
    const int64_t id = Opponent().player.playerId;
    if (id <= 0) return;
    PlayerDetailInfoDialog::ShowPlayer(this, id);
}

void PvpRecordItem::OnReplayClicked() {
    if (CanReplay(vo)) PvPRecordDialog::Replay(vo);
}

void PvpRecordItem::OnDetailClicked() {
    PvPRecordDialog::ShowStatistics(vo);
}

// The challenge count is checked first, so with none left a tap leads to adding some, whatever the
// record allows.
void PvpRecordItem::OnRevengeClicked() {
    if (Arena().GetLeftChallengeCount() < 1) return PvpChallengeDialog::OnAddCountClicked();
    const int64_t id = Opponent().player.playerId;
    if (id <= 0 || !vo.canRevenge) return;
    // The profile arrives later, when this row may already show another fight, so the record is
    // captured by value.
    WithProfile(this, id, [record = vo](PlayerProfileVo profile) {
        PvPRecordDialog::Revenge(record, profile);
    });
}

void PvpRecordItem::OnGmCopyClicked() {
    Platform::GetDevice().SetClipboard(vo.FightReport);
    TipMgr::Show(Localization::Get("PvPRecordDialog_copied"));
}

void PvPRecordDialog::Active() {
    UIPage::Active();
    std::vector<PvpRecordVo> records = Data<std::vector<PvpRecordVo>>();
    // Sorts a local copy, newest first; fights with the same time keep the order in which they
    // came.
    std::ranges::stable_sort(records, std::greater(), &PvpRecordVo::time);
    list->Fill<PvpRecordItem>(records);
    // An empty list has no row 0 to scroll to.
    if (!records.empty()) list->ScrollToIndex(0);
}

// The first callback builds the battle and the second starts it, so the second relies on the first
// having run. The record is captured by value, since the caller's reference may not outlast the
// transition.
void PvPRecordDialog::Replay(const PvpRecordVo& record) {
    TransitionEffectMgr::Instance().ShowEnterEffect(
        [record] {
            const std::shared_ptr<BattleData> battle = ReplayOf(record);
            battle->pvpRecordVo = std::make_shared<PvpRecordVo>(record);
            Game::ReplayBattle(CardsOf(record.reportVo.attacker.cards),
                               CardsOf(record.reportVo.defender.cards), battle, {});
        },
        [] { Game::battleMgr->StartBattle(0); });
}

// Takes the record by value, so that emptying the old card reports does not touch the caller's
// row.
void PvPRecordDialog::ShowStatistics(PvpRecordVo record) {
    record.attackerInfo.cardsReports.clear();
    record.defenderInfo.cardsReports.clear();
    const std::shared_ptr<BattleData> battle = ReplayOf(record);
    battle->pvpRecordVo = std::make_shared<PvpRecordVo>(record);
    Game::battleMgr->Init(CardsOf(record.reportVo.attacker.cards),
                          CardsOf(record.reportVo.defender.cards), battle);
    Game::battleMgr->StartBattle(kStatisticsDelay);
    Game::battleMgr->CaclPvPReportDetail();
    // The page gets the battle's copy of the record, read after the calculation; `record` itself
    // was left behind when that copy was made.
    ShowPage("PvPReportDetailDialog", *battle->pvpRecordVo);
}

void PvPRecordDialog::Revenge(const PvpRecordVo& record, const PlayerProfileVo& attacker) {
    TransitionEffectMgr::Instance().ShowEnterEffect([record, attacker] {
        // The list may have been closed while the profile was being fetched.
        if (IsOpen("PvPRecordDialog")) ClosePage("PvPRecordDialog");
        Arena().RevegeReportId = record.fightId;
        // Cleared before each revenge, so that a true left by an earlier fight cannot let the
        // event below be logged.
        Arena().IsPvpUploaded = false;
        Game::ShowBattleScene(
            Arena().GetBattleData(attacker),
            [](bool isWin) {
                // Runs before the upload check, so the result is handled even when no event is
                // logged.
                PvpChallengeItem::OnFightEnded(isWin);
                if (!Arena().IsPvpUploaded) return;
                EventAnalyticsMgr::LogEvent(
                    "pvp_revenge", {{"score", Arena().Score()},
                                    {"scoreChanged", Arena().GetLastBattleScoreChanged()}});
            },
            BuildingType::None);
    });
}

// The attacker stands on the left here, as in the replay itself, even when the player was the
// defender; the list's rows put the player there instead.
void PvPReplayResultDialog::Active() {
    UIPage::Active();
    const PvpRecordVo record = Data<PvpRecordVo>();
    leftSide->Show(record.attackerInfo, record.defenderInfo.scoreChange);
    rightSide->Show(record.defenderInfo, record.attackerInfo.scoreChange);
}

void PvPReplayResultDialog::OnCloseClicked() {
    Close();
    Game::battleMgr->EndBattle(true);
}

// Ids below 1 mark an empty place and hide the item. SetActive also runs for valid ids, which
// brings back an item hidden earlier.
void PvPReportCardItem::Init(const CardBattleReportVo& report) {
    GetNode()->SetActive(report.id >= 1);
    if (report.id < 1) return;
    headImg->SetSprite(Card(report.id).GetHeadSprite());
    // The bar shows the share of the highest figure and the text the figure itself: 300 of 1200
    // fills a quarter. The floor of 1 avoids dividing by zero when nobody has any, so 0 of 0 is an
    // empty bar.
    const auto show = [](ProgressBar& bar, double value, double most) {
        bar.SetValue(value / std::max(1.0, most));
        bar.SetText(Tools::ToDisplayUnit(value));
    };
    show(*damageBar, report.dealDamage, report.maxDamage);
    show(*healBar, report.heal, report.maxHeal);
    show(*takenBar, report.receiveDamage, report.maxReceiveDamage);
}

// The items already stand in the layout and are matched to reports by position. With five items
// and three reports, the last two are hidden; reports beyond the last item are not shown.
void PvpReportGroupItem::Init(const ReportPlayerVo& side) {
    avatar->Show(side.player.playerAvatarPack);
    nameText->SetText(side.player.name);
    resultImg->SetSprite(fmt::format("Arena/result_{}", side.resultIconIndex));
    const std::vector<PvPReportCardItem*> items = cards->GetAllInChildren<PvPReportCardItem>();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i < side.cardsReports.size()) {
            items[i]->Init(side.cardsReports[i]);
        } else {
            items[i]->GetNode()->SetActive(false);
        }
    }
}

void PvPReportDetailDialog::Active() {
    UIPage::Active();
    const PvpRecordVo record = Data<PvpRecordVo>();
    // The side is found by player id, not by `isDenfend`; a user who is not the attacker is taken
    // to be the defender.
    const bool isAttacker = record.attackerInfo.player.playerId == Game::user->Uid();
    myItem->Init(isAttacker ? record.attackerInfo : record.defenderInfo);
    otherItem->Init(isAttacker ? record.defenderInfo : record.attackerInfo);
}
