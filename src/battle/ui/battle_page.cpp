/*
 * Runs the page around the field, from lining up a team to leaving the battle. Refresh subscribes
 * to the two managers, resets the layout with ShowSetUp and fills the lists; from then on changes
 * of units and hit points arrive as events and are read afresh from battleMgr.
 * ShowBattleBeforeStart changes the page from its set-up look to its fighting look, and whether
 * the speed tabs are shown tells OnCloseClicked which of the two it is in. Both ways out go
 * through Leave.
 */
#include "battle/ui/battle_page.h"

#include "base/numbers.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/fight/battle_unit.h"
#include "battle/playback/battle_play_mgr.h"
#include "battle/playback/battle_speed.h"
#include "battle/scene/battle_effects.h"
#include "battle/ui/battle_card_item.h"
#include "battle/ui/team_item.h"
#include "battle/ui/team_slots.h"
#include "cards/cards_mgr.h"
#include "engine/scene/time.h"
#include "modes/arena/pvp_mgr.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BattleSideBanner);
REGISTER_COMPONENT(BattlePage);

namespace {

constexpr float kMoveTime = 0.3f;
constexpr float kListAwayX = -1200;
/// How far the two banners move apart once the card list has gone.
constexpr float kBannerSpread = 100;

/// The side's maximum as the bar shows it. The fight keeps the one read before the start-of-battle
/// skills, which replays depend on; those skills may raise it, by a share that leaves a fraction,
/// and the bar must never read more health than its maximum ("510/509.7").
double ShownMaxHp(const BattleSide& side, double atStart, double hp) {
    double now = 0;
    for (const auto& unit : side) {
        if (unit) now += unit->GetMaxHp();
    }
    // With 500 at the start, 509.7 now and 509.7 hit points left, the result is max(500, 510, 510)
    // = 510.
    return std::max({atStart, std::ceil(now), std::ceil(hp)});
}

void ShowSlots(const Node& row, const BattleMgr::Cards& cards) {
    const std::vector<UnitItem*> items = row.GetAllInChildren<UnitItem>();
    // `cards` needs an entry for each cell of the row, with empty slots included.
    for (size_t slot = 0; slot < items.size(); ++slot) items[slot]->SetCard(cards[slot]);
}

}  // namespace

void BattleSideBanner::SetPlayer(const PlayerAvatarPack& looks) {
    avatarItem->Show(looks);
}

void BattleSideBanner::SetPower(double power) {
    powerText->SetText(Tools::ToDisplayUnit(power));
}

void BattleSideBanner::SetHp(double hp, double maxHp) {
    hpText->SetText(Tools::ToDisplayUnit(hp) + "/" + Tools::ToDisplayUnit(maxHp));
    // A side without units has a maximum of 0, and the check keeps that from becoming a division
    // by zero.
    const float share = maxHp > 0 ? Clamp01(static_cast<float>(hp / maxHp)) : 0;
    if (Game::battleMgr->IsFighting) {
        hpBar->SetShare(share);
    } else {
        hpBar->Reset(share);
    }
}

/// The page is built while the home screen stands, and its crew's cells with it.
void BattlePage::OnCreate() {
    cardListGo->BuildCellsAhead();
}

void BattlePage::Refresh() {
    // Refresh can run again on the same page, and without this each event would then be handled
    // twice.
    battleEvents.Clear();
    battleEvents.On(*Game::battleMgr, BattleMgr::Event::BattleUnitChanged, this,
                    &BattlePage::OnUnitsChanged);
    battleEvents.On(*Game::battlePlayMgr, BattlePlayMgr::Event::HpUnitChanged, this,
                    &BattlePage::OnHpChanged);
    ShowSetUp();
    SortCardItems();
    LineUpFirstSavedTeam();
    // Called by hand to show the state at opening. It enables saveBtn as soon as the team has any
    // power, so the button can be greyed only after it.
    OnUnitsChanged();
    // There is nothing to save until something has changed.
    saveBtn->SetInteractableWithGray(false);
    ShowSlots(*otherUnits, Game::battleMgr->GetOppositeCards());
    SetAvatars();

    x2LockGo->SetActive(!BattleSpeed::IsOpen(BattleSpeed::kDouble));
    x6LockGo->SetActive(!BattleSpeed::IsOpen(BattleSpeed::kVip));
    skipLockGo->SetActive(!BattleSpeed::IsOpen(BattlePlayMgr::kSkipSpeed));
    const int resumed = BattleSpeed::Resumed();
    BattleSpeed::Choose(resumed);
    // Marks the tab without calling OnSpeedSelected, as the speed has been chosen already.
    speedTabsGo->SelectWithoutNotify(resumed);
    // A replay has no line-up to edit, so the page goes to its fighting look at once, with no
    // slide. This must follow ShowSetUp, which would bring the list back.
    if (Game::battleMgr->IsReplay()) ShowBattleBeforeStart(0);
}

// A player who has just saved a team expects it on the field, not an empty line-up.
void BattlePage::LineUpFirstSavedTeam() {
    const BattleMgr& battle = *Game::battleMgr;
    // In these modes the line-up is left as it is.
    if (battle.IsEditTeam() || battle.IsReplay() || battle.IsIslandBattle()) return;
    // Some power means that somebody is already on the field, and that team is not to be replaced.
    if (battle.GetAllMyPower() > 0) return;
    if (!TeamItem::AnySaved()) return;
    // The items have to be filled before they can be asked whether they hold a saved team.
    TeamItem::ShowAll(*teamListGo);
    for (TeamItem* item : teamListGo->GetAllInChildren<TeamItem>()) {
        if (item->IsSaved()) return item->SendIn();
    }
}

void BattlePage::Hide() {
    // A hidden page no longer follows the battle; the next Refresh subscribes again.
    battleEvents.Clear();
    UIPage::Hide();
}

void BattlePage::ShowSetUp() {
    // While the list is open, the top part sits half a list's width to the right, in the middle of
    // the room that is left. ShowBattleBeforeStart slides it back to 0.
    const std::pair<Node*, float> places[] = {
        {leftTf, 0}, {topTf, LeftTfWidth / 2}, {mySide->GetNode(), 0}, {otherSide->GetNode(), 0}};
    for (const auto& [node, x] : places) {
        // A slide still running from the last battle would go on pulling the node away from the
        // place set here.
        Tweens::Kill(node);
        node->SetAnchoredPosition({x, node->AnchoredPosition().y});
    }
    const bool isEditing = Game::battleMgr->IsEditTeam();
    for (Node* enemyPart : {otherSide->GetNode(), versusGo.Get(), otherUnitsGroup.Get()}) {
        enemyPart->SetActive(!isEditing);
    }
    leftTf->SetActive(true);
    saveBtn->SetActive(isEditing);
    searchBtnGo->SetActive(true);
    instantBtnGo->SetActive(false);
    speedTabsGo->SetActive(false);
    teamInfoGo->SetActive(false);
    ShowList(false);
}

void BattlePage::ShowBattleBeforeStart(float moveTime) {
    // The list is switched off only once it has slid out, or it would vanish before the eyes of
    // the player.
    Tweens::MoveAnchoredX(leftTf, kListAwayX, moveTime).OnComplete([this] {
        leftTf->SetActive(false);
    });
    Tweens::MoveAnchoredX(topTf, 0, moveTime);
    Tweens::MoveAnchoredX(mySide->GetNode(), -kBannerSpread, moveTime);
    Tweens::MoveAnchoredX(otherSide->GetNode(), kBannerSpread, moveTime);
    searchBtnGo->SetActive(false);
    battleBtnGo->SetActive(false);
    teamInfoGo->SetActive(false);
    instantBtnGo->SetActive(true);
    speedTabsGo->SetActive(true);
}

// Shows either the cards or the saved teams. The button that leads to the teams appears only
// beside the cards, when a team has been saved and the page is not just editing one.
void BattlePage::ShowList(bool ofTeams) {
    cardListGo->SetActive(!ofTeams);
    teamListGo->SetActive(ofTeams);
    cardBtnGo->SetActive(!ofTeams && !Game::battleMgr->IsEditTeam() && TeamItem::AnySaved());
    teamBtnGo->SetActive(ofTeams);
    listTitleText->SetText(Localization::Get(ofTeams ? "BattlePage_teams" : "BattlePage_subTitle"));
    // Filled at each opening, so that teams saved in the meantime appear.
    if (ofTeams) TeamItem::ShowAll(*teamListGo);
}

void BattlePage::SortCardItems() {
    cardListGo->Fill<BattleCardItem>(Game::battleMgr->CrewInListOrder());
    cardListGo->ScrollToStart();
}

void BattlePage::SetAvatars() {
    const BattleMgr& battle = *Game::battleMgr;
    // While a team is edited, the player's looks come from the arena profile and not from the
    // battle.
    mySide->SetPlayer(battle.IsEditTeam() ? Game::pvpMgr->GetMyProfileVo().playerAvatarPack
                                          : battle.GetLeftPlayer().playerAvatarPack);
    otherSide->SetPlayer(battle.GetRightPlayer().playerAvatarPack);
}

void BattlePage::OnUnitsChanged() {
    const BattleMgr& battle = *Game::battleMgr;
    mySide->SetPower(battle.GetAllMyPower());
    otherSide->SetPower(battle.GetAllOppositePower());
    OnHpChanged();
    // A total power above 0 stands for at least one card on the field; without one the team can be
    // neither saved nor sent to fight.
    const bool hasTeam = battle.GetAllMyPower() > 0;
    saveBtn->SetInteractableWithGray(hasTeam);
    battleBtnGo->SetActive(hasTeam && !battle.IsEditTeam());
    ShowSlots(*myUnits, battle.GetMyCards());
}

// Each side's current hit points go into ShownMaxHp as well, so that the two numbers of a banner
// always agree.
void BattlePage::OnHpChanged() {
    const BattleMgr& battle = *Game::battleMgr;
    const double myHp = battle.GetMyCurrentHp();
    const double otherHp = battle.GetOppositeCurrentHp();
    mySide->SetHp(myHp, ShownMaxHp(battle.GetMyUnits(), battle.GetMyMaxHp(), myHp));
    otherSide->SetHp(otherHp,
                     ShownMaxHp(battle.GetOppositeUnits(), battle.GetOppositeMaxHp(), otherHp));
}

void BattlePage::OnBattleClicked() {
    // For a replay Refresh has already put everything in its fighting place, so nothing is left to
    // slide.
    const float moveTime = Game::battleMgr->IsReplay() ? 0 : kMoveTime;
    AudioMgr::PlaySound(SoundDefine::BattleStart);
    ShowBattleBeforeStart(moveTime);
    Game::battleMgr->StartBattle(moveTime);
}

void BattlePage::OnSpeedSelected(int speed) {
    if (BattleSpeed::Choose(speed)) return;
    TipMgr::Show(BattleSpeed::LockOf(speed));
    // The tab has moved to the locked speed, so it is put back to the user's own. Doing so without
    // notice keeps this handler from being called again.
    speedTabsGo->SelectWithoutNotify(Game::user->BattleSpeed());
}

void BattlePage::OnInstantClicked() {
    if (!BattleSpeed::Skip()) TipMgr::Show(BattleSpeed::LockOf(BattlePlayMgr::kSkipSpeed));
}

void BattlePage::OnCloseClicked() {
    // Before the fight the speed tabs are hidden, and the page is left without a question.
    if (!speedTabsGo->GetNode()->IsActiveSelf()) return Leave();
    // The fight stands still while the question is open. Either answer sets the scale back to 1,
    // and does so before leaving, so that the game does not stay frozen.
    Time::SetScale(0);
    ConfirmDialog::Show(Localization::Get("BattlePage_exit_battle"), [this](bool isOk) {
        Time::SetScale(1);
        if (isOk) Leave();
    });
}

void BattlePage::OnSaveClicked() {
    // Set before Leave, which ends the battle at once.
    Game::battleMgr->isSavedTeam = true;
    Leave();
}

void BattlePage::Leave() {
    // The flag has to be up before EndBattle is called, so that it can be seen from there.
    Game::battleMgr->IsClickQuitBattle = true;
    Game::battleMgr->EndBattle(false);
}

void BattlePage::OnSearchClicked() {
    // The same button opens and closes the panel, while the panel's own close button only hides
    // it.
    teamInfoGo->SetActive(!teamInfoGo->IsActiveSelf());
}

void BattlePage::OnCloseSearchClicked() {
    teamInfoGo->SetActive(false);
}

// The button named after the cards is the one shown beside them, and it leads to the teams;
// OnTeamBtnClicked leads back.
void BattlePage::OnCardBtnClicked() {
    ShowList(true);
}

void BattlePage::OnTeamBtnClicked() {
    ShowList(false);
}
