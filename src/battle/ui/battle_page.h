#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class HpBar;
class PlayerAvatarItem;
struct PlayerAvatarPack;

/// One side's corner of the battle page: its player, its power and all its hit points.
class BattleSideBanner : public Component {
public:
    void SetPlayer(const PlayerAvatarPack& looks);
    void SetPower(double power);
    void SetHp(double hp, double maxHp);

private:
    Bound<PlayerAvatarItem> avatarItem{this, "avatarItem"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Text> hpText{this, "hpText"};
    Bound<HpBar> hpBar{this, "hpBar"};
};

/// Lies over the field. Before the fight the team is picked and arranged here; during it, the page
/// shows how both sides stand, and sets the speed. Without a battle it edits a saved team.
class BattlePage : public UIPage {
public:
    /// The width of the card list, which the field makes room for.
    static constexpr float LeftTfWidth = 690;

    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnBattleClicked);
    HANDLER(OnCloseClicked);
    HANDLER(OnSaveClicked);
    HANDLER(OnSpeedSelected, int);
    HANDLER(OnInstantClicked);
    HANDLER(OnSearchClicked);
    HANDLER(OnCloseSearchClicked);
    HANDLER(OnTeamBtnClicked);
    HANDLER(OnCardBtnClicked);

    void OnUnitsChanged();
    void OnHpChanged();
    void ShowSetUp();
    void ShowBattleBeforeStart(float moveTime);
    void ShowList(bool ofTeams);
    void SortCardItems();
    void LineUpFirstSavedTeam();
    void SetAvatars();
    void Leave();

    Bound<Node> leftTf{this, "leftTf"};
    Bound<Node> topTf{this, "topTf"};
    Bound<BattleSideBanner> mySide{this, "topLeftTf"};
    Bound<BattleSideBanner> otherSide{this, "topRightTf"};
    Bound<Node> versusGo{this, "versusGo"};
    Bound<Text> listTitleText{this, "listTitleText"};
    Bound<RecyclingList> cardListGo{this, "cardListGo"};
    Bound<Node> teamListGo{this, "teamListGo"};
    Bound<Node> cardBtnGo{this, "cardBtnGo"};
    Bound<Node> teamBtnGo{this, "teamBtnGo"};
    Bound<Node> searchBtnGo{this, "searchBtnGo"};
    Bound<Node> teamInfoGo{this, "teamInfoGo"};
    Bound<Node> myUnits{this, "myUnits"};
    Bound<Node> otherUnitsGroup{this, "otherUnitsGroup"};
    Bound<Node> otherUnits{this, "otherUnits"};
    Bound<Node> battleBtnGo{this, "battleBtnGo"};
    Bound<ScaleButton> saveBtn{this, "saveBtn"};
    Bound<ToggleGroup> speedTabsGo{this, "speedTabsGo"};
    Bound<Node> x2LockGo{this, "x2LockGo"};
    Bound<Node> x6LockGo{this, "x6LockGo"};
    Bound<Node> instantBtnGo{this, "instantBtnGo"};
    Bound<Node> skipLockGo{this, "skipLockGo"};
    Subscriptions battleEvents;
};
