/*
 * Shows one player's profile with their team and offers what can be done about them. A profile
 * usually arrives through FetchProfile, is passed to the page as its data, and is copied into
 * playerData when the page becomes active; the drawing methods and button handlers then read that
 * copy. Adding, deleting, blocking and unblocking go through FriendsMgr, with a callback that
 * greys the button and closes the page. A friendly battle reuses the arena's battle data, and the
 * game master's tools talk to the server directly.
 */
#include "net/friends/ui/player_detail_info_dialog.h"

#include "battle/battle_data.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "islands/building/building_type.h"
#include "modes/arena/pvp_mgr.h"
#include "net/client/server_api.h"
#include "net/friends/friends_mgr.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/effects/fades.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PlayerDetailInfoCardItem);
REGISTER_COMPONENT(PlayerDetailInfoDialog);

namespace {

/// The one robot that does not pose as a player.
constexpr int64_t kFixedRobotId = -1;

// Builds a throwaway card whose talents count as they would in that kind of team. A PvP team gets
// the arena talents with the last argument false; every other team type gets the stage talents
// with it true.
std::shared_ptr<Card> PreviewInTeam(const std::shared_ptr<CardVo>& vo, PlayerTeamType teamType) {
    const auto card = std::make_shared<Card>(vo, false);
    const bool defends = teamType == PlayerTeamType::PvP;
    card->GetTalentMgr()->ResetCardTalentAttribute(
        defends ? BattleFunctionType::PvpBattle : BattleFunctionType::StageBattle, !defends);
    // Only a power of zero is worked out here; a card that already has one keeps it.
    if (card->GetBattlePower() == 0) card->UpdateBattlePower();
    return card;
}

void OnCardClicked(CardShowItem& face) {
    auto* dialog = UIPage::ShowPage<CardDetailDialog>(face.GetCard());
    dialog->OnlyShowInfo();
    dialog->SetCardIconGrayState(false);
}

// Runs onYes only when the player confirms; a refusal does nothing at all. The callback is copied
// into the dialog's handler, so it outlives this call.
void AskFirst(const char* questionKey, std::function<void()> onYes) {
    ConfirmDialog::Show(Localization::Get(questionKey), [onYes](bool isOk) {
        if (isOk) onYes();
    });
}

}  // namespace

// A null vo hides the member and returns at once, leaving the card and power text with whatever
// they last held.
void PlayerDetailInfoCardItem::Init(const std::shared_ptr<CardVo>& vo, PlayerTeamType teamType) {
    memberGo->SetActive(vo != nullptr);
    if (!vo) return;
    const std::shared_ptr<Card> card = PreviewInTeam(vo, teamType);
    cardShowItem->InitWithInfo(card, OnCardClicked);
    cardShowItem->SetGrayState(false);
    textPower->SetText(Tools::ToDisplayUnit(card->GetBattlePower()));
}

void PlayerDetailInfoDialog::Active() {
    UIPage::Active();
    // This must come first, because the three Show methods below read playerData and not the
    // page's data.
    playerData = Data<PlayerProfileVo>();
    ShowIdentity();
    ShowTeam();
    ShowActions();
    gameMasterBtn->SetActive(ConstDefine::IsDebug);
    // The tools start folded and blank on each opening, otherwise the account fetched for the
    // previous player would appear beside this one.
    gameMasterGo->SetActive(false);
    accountText->SetText("");
    stateText->SetText("");
}

void PlayerDetailInfoDialog::ShowIdentity() {
    const bool isUnknown = playerData.playerId == kFixedRobotId;
    playerAvatarItem->Show(playerData.playerAvatarPack);
    nameText->SetText(playerData.name);
    gangText->SetText(Localization::Get("common_gang_none"));
    powerText->SetText(Tools::ToDisplayUnit(playerData.power));
    stageText->SetText(isUnknown ? "?" : std::to_string(playerData.stage));
    // Apart from the fixed robot, a negative id is shown without its sign, so -57 reads as "57".
    idText->SetText(isUnknown ? "?" : std::to_string(std::abs(playerData.playerId)));

    // There are three outcomes: someone online gets the online mark, a real player who is offline
    // gets the time of their last login, and an offline bot gets neither.
    textOnline->SetActive(playerData.IsOnline());
    textOffline->SetActive(!playerData.IsOnline() && !playerData.IsBot());
    textOffline->SetText(Localization::Format("common_last_loginTime",
                                              Tools::FormatOnlineTime(playerData.onlineTime)));
}

// The places laid out in the page decide how many cards are drawn. With five places and three
// cards, the first three are filled and the last two get null; cards beyond the last place are not
// shown. A null inside the team leaves a gap at its own place.
void PlayerDetailInfoDialog::ShowTeam() {
    size_t slot = 0;
    for (auto* place : cards->GetAllInChildren<PlayerDetailInfoCardItem>()) {
        place->Init(slot < playerData.cards.size() ? playerData.cards[slot] : nullptr,
                    playerData.teamType);
        ++slot;
    }
}

void PlayerDetailInfoDialog::ShowActions() {
    struct Offer {
        ScaleButton* button;
        bool isUsable;
    };
    // Shows exactly the two buttons named and hides the other two of the four. The left one
    // becomes the first sibling and the right one the last, so whatever else shares their parent
    // stays between them.
    const auto aroundBattle = [this](Offer left, Offer right) {
        for (const auto* button : {&addBtn, &deleteBtn, &blockBtn, &unBlockBtn})
            (*button)->SetActive(*button == left.button || *button == right.button);
        left.button->GetNode()->SetAsFirstSibling();
        left.button->SetInteractableWithGray(left.isUsable);
        right.button->GetNode()->SetAsLastSibling();
        right.button->SetInteractableWithGray(right.isUsable);
    };
    // The order of the tests matters: the player's own profile comes first, with both buttons
    // grey, and a block outranks a friendship. A blocked player's Add is visible but grey, so they
    // have to be unblocked before they can be added.
    if (playerData.IsSelf())
        aroundBattle({blockBtn, false}, {deleteBtn, false});
    else if (Game::friendsMgr->IsBlocked(playerData.playerId))
        aroundBattle({addBtn, false}, {unBlockBtn, true});
    else if (Game::friendsMgr->IsMyFriend(playerData.playerId))
        aroundBattle({blockBtn, true}, {deleteBtn, true});
    else
        aroundBattle({blockBtn, true}, {addBtn, true});

    gangDetailInfoBtn->SetInteractableWithGray(false);
    SetIsCanBattle(false);
}

void PlayerDetailInfoDialog::SetIsCanBattle(bool canBattle) {
    battleBtn->SetInteractableWithGray(canBattle);
}

// Only builds the callback; nothing is greyed or closed until someone calls it. That is why
// OnBlockClicked, which calls it on the spot, needs the extra pair of brackets.
std::function<void()> PlayerDetailInfoDialog::GreyAndClose(ScaleButton* button) {
    return [this, button] {
        button->SetInteractableWithGray(false);
        Close();
    };
}

void PlayerDetailInfoDialog::OnAddFriendClicked() {
    // It is the user's own stage that counts here, not that of the player shown. Below the unlock
    // stage a tip names the stage needed and no request is sent.
    if (Game::user->Stage() < FriendsMgr::UnlockStage) {
        return TipMgr::Show(Localization::Format("PlayerDetailInfoDialog_add_friend_tips",
                                                 FriendsMgr::UnlockStage));
    }
    Game::friendsMgr->AddFriend(this, playerData.playerId, [finish = GreyAndClose(addBtn)] {
        TipMgr::Show(Localization::Get("FriendsAddDialog_addTip"));
        finish();
    });
}

void PlayerDetailInfoDialog::OnDeleteFriendClicked() {
    AskFirst("FriendsPage_deleteConfirm", [this] {
        Game::friendsMgr->DelFriend(this, playerData.playerId, GreyAndClose(deleteBtn));
    });
}

void PlayerDetailInfoDialog::OnBlockClicked() {
    // Blocking a bot is quietly ignored, before any question is asked.
    if (playerData.IsBot()) return;
    AskFirst("FriendsPage_blockConfirm", [this] {
        Game::friendsMgr->AddToBlacklist(this, playerData, [this] {
            // Add is greyed along with Block, which matches how ShowActions treats a blocked
            // player.
            addBtn->SetInteractableWithGray(false);
            GreyAndClose(blockBtn)();
        });
    });
}

// Unlike deleting and blocking, this goes ahead without a confirmation.
void PlayerDetailInfoDialog::OnUnBlockClicked() {
    Game::friendsMgr->RemoveFromBlacklist(this, playerData.playerId, GreyAndClose(unBlockBtn));
}

void PlayerDetailInfoDialog::OnGangDetailInfoClicked() {
    TipMgr::Show(Localization::Get("PlayerDetailInfoDialog_gang_info"));
}

void PlayerDetailInfoDialog::OnBattleClicked() {
    // Empty berths are null, so a team of nothing but nulls has no one to fight. An empty list
    // gives the same tip, since all_of is true for it; a single card is enough to go on.
    if (std::ranges::all_of(playerData.cards, std::logical_not()))
        return TipMgr::Show(Localization::Get("PlayerDetailInfoDialog__tips_card_none"));
    EnterBattle(playerData);
}

// The profile is copied into the callback, which therefore does not depend on the dialog or on the
// caller's reference still being there when the transition runs it.
void PlayerDetailInfoDialog::EnterBattle(const PlayerProfileVo& vo) {
    TransitionEffectMgr::Instance().ShowEnterEffect([vo] {
        // Both fields live in the shared arena manager, so they are reset before the battle data
        // is built, lest this fight take over what an earlier one left there.
        Game::pvpMgr->RevegeReportId.clear();
        Game::pvpMgr->IsPvpUploaded = false;
        // An arena fight with nothing at stake.
        const std::shared_ptr<BattleData> battle = Game::pvpMgr->GetBattleData(vo);
        // The data comes back set up for the arena, so its type and rewards have to be replaced
        // before the scene is given it. The result is merely logged.
        battle->battleFunctionType = BattleFunctionType::FriendPk;
        battle->rewards.clear();
        Game::ShowBattleScene(
            battle, [](bool isWin) { Log::Info("Friendly battle {}", isWin ? "won" : "lost"); },
            BuildingType::None);
    });
}

void PlayerDetailInfoDialog::OnGameMasterClicked() {
    gameMasterGo->SetActive(!gameMasterGo->IsActiveSelf());
}

void PlayerDetailInfoDialog::OnFobidBtnClicked() {
    AskToChangeBan("PlayerDetailInfoDialog_gm_banConfirm", true);
}

void PlayerDetailInfoDialog::OnUnFobidBtnClicked() {
    AskToChangeBan("PlayerDetailInfoDialog_gm_unbanConfirm", false);
}

// Both ban buttons end here and differ only in the question and the flag. The overlay goes up only
// after a yes. The state text is not touched; OnGetGmAccountInfoClicked is what refreshes it.
void PlayerDetailInfoDialog::AskToChangeBan(const char* questionKey, bool isBanned) {
    AskFirst(questionKey, [this, isBanned] {
        TipMgr::ShowLoading();
        Game::serverAPI->SetGmChangeUserStat(this, playerData.playerId, isBanned,
                                             TipMgr::HideLoading);
    });
}

void PlayerDetailInfoDialog::OnGetGmAccountInfoClicked() {
    const auto showAccount = [this](const std::string& account, bool isBanned) {
        accountText->SetText(account);
        stateText->SetText(Localization::Get(isBanned ? "PlayerDetailInfoDialog_gm_banned"
                                                      : "PlayerDetailInfoDialog_gm_normal"));
        TipMgr::HideLoading();
    };
    TipMgr::ShowLoading();
    Game::serverAPI->GetGmAccountInfo(this, playerData.playerId, showAccount);
}

// Leaves the battle button grey, since it never calls SetIsCanBattle on the page it opens.
void PlayerDetailInfoDialog::ShowPlayer(Owner* owner, int64_t playerId) {
    FetchProfile(owner, playerId, PlayerTeamType::PvP, [](PlayerProfileVo profile) {
        ShowPage<PlayerDetailInfoDialog>(std::move(profile));
    });
}

void PlayerDetailInfoDialog::FetchProfile(Owner* owner, int64_t playerId, PlayerTeamType teamType,
                                          std::function<void(PlayerProfileVo)> then) {
    TipMgr::ShowLoading();
    Game::serverAPI->GetProfile(
        owner, playerId, teamType,
        [then = std::move(then)](PlayerProfileVo profile) {
            // The overlay comes down before the profile is handed on, so the receiver can open a
            // page or raise an overlay of its own. On failure the receiver is not called. It is
            // called without a check, so it must not be empty.
            TipMgr::HideLoading();
            then(std::move(profile));
        },
        TipMgr::HideLoading);
}
