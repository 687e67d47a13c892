#pragma once

#include "modes/arena/player_profile_vo.h"
#include "ui/ui_page.h"

class PlayerAvatarItem;
class ScrollView;

/// One opponent, or the player, in the challenge dialog: a tap on the row fights them, the
/// portrait shows their team.
class PvpChallengeItem : public Component {
public:
    void Init(const PlayerProfileVo& vo);
    void Configure(LayoutAttributes& attributes) override;
    /// Fights the opponent at the end of the screen's transition.
    static void EnterBattle(const PlayerProfileVo& vo);
    /// What an arena fight's playback ends with: the server's new score on the arena page.
    static void OnFightEnded(bool isWin);

    PlayerProfileVo dataVo;

private:
    /// The opponent as they stand now; robots are as they were made.
    void WithCurrentProfile(std::function<void(PlayerProfileVo)> then);

    HANDLER(OnClicked);
    HANDLER(OnInfoClicked);

    Bound<PlayerAvatarItem> avatarItem{this, "avatarItem"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> bangText{this, "bangText"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Text> scoreText{this, "scoreText"};
    PlayerTeamType teamType = PlayerTeamType::PvP;
};

/// The opponents that the arena page fetched, the challenges left, and buying and refreshing.
/// Its data is the list of opponents.
class PvpChallengeDialog : public UIPage {
public:
    void OnCreate() override;
    void Active() override;
    void UpdateList(const std::vector<PlayerProfileVo>& datas);
    /// Asks to buy challenges with diamonds; also what a row does when none is left.
    static void OnAddCountClicked();

private:
    void OnChallengeCountChanged();
    void ShowBought();

    HANDLER(OnRefreshClicked);
    HANDLER(OnExtraClicked);
    HANDLER(OnAddClicked);

    Bound<Text> leftCountText{this, "leftCountText"};
    Bound<Text> extraCountText{this, "extraCountText"};
    Bound<Text> titleText{this, "titleText"};
    Bound<PvpChallengeItem> myItem{this, "myItem"};
    Bound<Node> challengeItems{this, "challengeItems"};
    Bound<Node> refreshBtnGo{this, "refreshBtnGo"};
    Bound<Node> addBtnGo{this, "addBtnGo"};
    Bound<ScrollView> scollList{this, "scollList"};
};

/// The same dialog with its own look, for the single robot of a placement fight.
class PvpFirstChallengeDialog : public PvpChallengeDialog {};
