#pragma once

#include "ui/ui_page.h"

class PlayerAvatarItem;
class ProgressBar;
class RecyclingList;
class RollNumber;

/// The arena's main page: the player's score on the track of ranks, the pass and the challenges
/// left, and the ways to fight, to set up the defence and to see records and rankings.
class PvPPage : public UIPage {
public:
    void OnCreate() override;
    void Active() override;
    void TickPerSecond() override;

    /// A fight's change of score, shown over the track while the marker moves on.
    void ShowTip(int change);
    /// Pays the score milestones that have been reached.
    void CheckScoreAndShowRewards(int delay = 0);
    int ScollToScore(int score, float time, float offX);
    static int GetScoreIndex(int score);
    /// Told by the entry that holds the marker, so that a button leads back to it.
    void UpdateCurScorePos(float x);
    void ShowEnd();

    /// Opens the defence team in the battle scene's set-up; a saved team is uploaded.
    static void EditDefenceTeam();

private:
    /// Runs `act` only in the season that the arena was entered in.
    bool CheckSeason();
    void UpdateTokenRewardState();
    void OnTokenScoreChanged();
    void OnChallengeCountChanged();
    void OnRankChanged();
    void ShowSeasonTime();
    /// Once a season, on the first visit: the rank that the last season ended in, and its pay.
    void ShowSeasonEnd();

    HANDLER(OnRankClicked);
    HANDLER(OnBattleClicked);
    HANDLER(OnDefenseTeamClicked);
    HANDLER(OnRecoredsClicked);
    HANDLER(OnPvPTokenClicked);
    HANDLER(OnInfoClicked);
    HANDLER(OnGotoMyScoreClicked);

    Bound<Image> rankIconProp{this, "rankIconProp"};
    Bound<RollNumber> rollNum{this, "rollNum"};
    Bound<Text> rankNameText{this, "rankNameText"};
    Bound<Text> nameText{this, "nameText"};
    Bound<PlayerAvatarItem> playerAvatar{this, "playerAvatar"};
    Bound<ProgressBar> tokenProgressImg{this, "tokenProgressImg"};
    Bound<Text> tokenProgressText{this, "tokenProgressText"};
    Bound<Text> tokenLevelText{this, "tokenLevelText"};
    Bound<Text> rankText{this, "rankText"};
    Bound<Text> timerText{this, "timerText"};
    Bound<Text> challengeCountProp{this, "challengeCountProp"};
    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<Node> tipTf{this, "tipTf"};
    Bound<Text> tipScoreText{this, "tipScoreText"};
    Bound<Node> upBtntf{this, "upBtntf"};
    Bound<Node> bottomBtnTf{this, "bottomBtnTf"};
    Bound<Node> tokenLight{this, "tokenLight"};
    Bound<Node> tokenBtn{this, "tokenBtn"};
    Bound<Node> recordsBtn{this, "recordsBtn"};
    Bound<Node> rankBtn{this, "rankBtn"};
    Bound<Node> battleBtnTf{this, "battleBtnTf"};

    int lastScore = 0;
};
