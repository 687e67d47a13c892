#pragma once

#include "modes/arena/pvp_record_vo.h"
#include "ui/ui_page.h"

class Image;
class PlayerAvatarItem;
class ProgressBar;
class RecyclingList;
class ScaleButton;

/// One side of a recorded fight: portrait, result, name, score and its change.
class PvpRecordSide : public Component {
public:
    void Show(const ReportPlayerVo& side, int otherChange);

private:
    Bound<PlayerAvatarItem> avatar{this, "avatar"};
    Bound<Image> resultImg{this, "resultImg"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> scoreText{this, "scoreText"};
    Bound<Text> changeText{this, "changeText"};
    Bound<Image> arrowImg{this, "arrowImg"};
};

/// One recorded fight: the player always on the left, the opponent on the right, and the ways to
/// watch it again, to see who did what, and to take revenge.
class PvpRecordItem : public Component {
public:
    void UpdateItem(const PvpRecordVo& record);

private:
    const ReportPlayerVo& Opponent() const {
        return vo.isDenfend ? vo.attackerInfo : vo.defenderInfo;
    }

    HANDLER(OnPlayerHeadClicked);
    HANDLER(OnReplayClicked);
    HANDLER(OnDetailClicked);
    HANDLER(OnRevengeClicked);
    HANDLER(OnGmCopyClicked);

    Bound<PvpRecordSide> leftSide{this, "leftSide"};
    Bound<PvpRecordSide> rightSide{this, "rightSide"};
    Bound<Text> timeText{this, "timeText"};
    Bound<ScaleButton> revengeBtn{this, "revengeBtn"};
    Bound<ScaleButton> replayBtn{this, "replayBtn"};
    Bound<ScaleButton> detailBtn{this, "detailBtn"};
    Bound<Node> copyBtn{this, "copyBtn"};

    PvpRecordVo vo;
};

/// The player's recent arena fights, attacks and defences, newest first. Its data is the list.
class PvPRecordDialog : public UIPage {
public:
    void Active() override;

    /// Fights a recorded battle again on the battle screen, from its seed and both teams.
    static void Replay(const PvpRecordVo& record);
    /// Computes the fight again unseen, for the figures of every captain.
    static void ShowStatistics(PvpRecordVo record);
    /// An ordinary arena fight against the attacker's defence team, which may be avenged once.
    static void Revenge(const PvpRecordVo& record, const PlayerProfileVo& attacker);

private:
    Bound<RecyclingList> list{this, "list"};
};

/// What a replay ends with: both sides as the fight left them.
class PvPReplayResultDialog : public UIPage {
public:
    void Active() override;

private:
    HANDLER(OnCloseClicked);

    Bound<PvpRecordSide> leftSide{this, "leftSide"};
    Bound<PvpRecordSide> rightSide{this, "rightSide"};
};

/// One captain's damage dealt, healing done and damage taken in a recorded fight.
class PvPReportCardItem : public Component {
public:
    void Init(const CardBattleReportVo& report);

private:
    Bound<Image> headImg{this, "headImg"};
    Bound<ProgressBar> damageBar{this, "damageBar"};
    Bound<ProgressBar> healBar{this, "healBar"};
    Bound<ProgressBar> takenBar{this, "takenBar"};
};

/// One side of the statistics.
class PvpReportGroupItem : public Component {
public:
    void Init(const ReportPlayerVo& side);

private:
    Bound<PlayerAvatarItem> avatar{this, "avatar"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Image> resultImg{this, "resultImg"};
    Bound<Node> cards{this, "cards"};
};

/// The statistics of a recorded fight: the player's side above, the opponent's below.
class PvPReportDetailDialog : public UIPage {
public:
    void Active() override;

private:
    Bound<PvpReportGroupItem> myItem{this, "myItem"};
    Bound<PvpReportGroupItem> otherItem{this, "otherItem"};
};
