#pragma once

#include "modes/arena/player_profile_vo.h"
#include "ui/ui_page.h"

class CardShowItem;
class PlayerAvatarItem;

/// One place in another player's team: the card with its power, or a vacant berth.
class PlayerDetailInfoCardItem : public Component {
public:
    void Init(const std::shared_ptr<CardVo>& vo, PlayerTeamType teamType);

private:
    Bound<Node> memberGo{this, "memberGo"};
    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<Text> textPower{this, "textPower"};
};

/// A player's public profile and team, with what can be done about them: befriend, block, or fight
/// for fun. Its data is a `PlayerProfileVo`, which may be a robot's or the player's own.
class PlayerDetailInfoDialog : public UIPage {
public:
    void Active() override;
    /// Every opening greys the battle button; a caller that allows a fight says so afterwards.
    void SetIsCanBattle(bool canBattle);
    static void EnterBattle(const PlayerProfileVo& vo);
    /// Asks the server for another player's profile with their arena team, behind the busy
    /// overlay, and shows it.
    static void ShowPlayer(Owner* owner, int64_t playerId);
    /// Asks the server for another player's profile with the team of that kind, behind the busy
    /// overlay, and hands it on; a failure only takes the overlay down.
    static void FetchProfile(Owner* owner, int64_t playerId, PlayerTeamType teamType,
                             std::function<void(PlayerProfileVo)> then);

private:
    void ShowIdentity();
    void ShowTeam();
    void ShowActions();
    /// What follows an action that the server has agreed to.
    std::function<void()> GreyAndClose(ScaleButton* button);
    void AskToChangeBan(const char* questionKey, bool isBanned);

    HANDLER(OnAddFriendClicked);
    HANDLER(OnDeleteFriendClicked);
    HANDLER(OnBlockClicked);
    HANDLER(OnUnBlockClicked);
    HANDLER(OnGangDetailInfoClicked);
    HANDLER(OnBattleClicked);
    HANDLER(OnGameMasterClicked);
    HANDLER(OnFobidBtnClicked);
    HANDLER(OnUnFobidBtnClicked);
    HANDLER(OnGetGmAccountInfoClicked);

    Bound<PlayerAvatarItem> playerAvatarItem{this, "playerAvatarItem"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> stageText{this, "stageText"};
    Bound<Text> idText{this, "idText"};
    Bound<Text> gangText{this, "gangText"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Node> textOnline{this, "textOnline"};
    Bound<Text> textOffline{this, "textOffline"};
    Bound<Node> cards{this, "cards"};

    Bound<ScaleButton> addBtn{this, "addBtn"};
    Bound<ScaleButton> deleteBtn{this, "deleteBtn"};
    Bound<ScaleButton> blockBtn{this, "blockBtn"};
    Bound<ScaleButton> unBlockBtn{this, "unBlockBtn"};
    Bound<ScaleButton> battleBtn{this, "battleBtn"};
    Bound<ScaleButton> gangDetailInfoBtn{this, "gangDetailInfoBtn"};

    Bound<Node> gameMasterBtn{this, "gameMasterBtn"};
    Bound<Node> gameMasterGo{this, "gameMasterGo"};
    Bound<Text> accountText{this, "accountText"};
    Bound<Text> stateText{this, "stateText"};

    PlayerProfileVo playerData;
};
