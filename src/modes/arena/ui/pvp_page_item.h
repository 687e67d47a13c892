#pragma once

#include "engine/layout/layout.h"
#include "engine/math/color.h"
#include "modes/arena/pvp_track.h"

class Image;
class PvPPage;
class ProgressBar;
class RewardItem;
class Text;

/// A stretch of the arena's track with a bar of its own, which the score fills from the stretch's
/// start to its end: a rank's own start, or one of its sub-levels.
class PvpTrackPart : public Component {
public:
    /// How far along its bar a score stands: 0 below the stretch, 1 beyond it.
    float GetProgressPercent(int score) const { return part.Progress(score); }
    bool IsScoreInItem(int score) const { return part.Holds(score); }
    float GetItemWidth() const;
    /// Where on the bar a score stands, from the left edge of `item`.
    float GetScorePositionOffset(int score, const Node& item) const;
    /// Fills the bar for a score, gliding over `time` while the score lies within the stretch.
    void UpdateScoreProgress(int score, float time);

protected:
    Bound<ProgressBar> progress{this, "progress"};
    /// The stretch's start, under the bar: bright while the rank holds the score and it is reached.
    Bound<Text> scoreText2{this, "scoreText2"};

    PvpTrackItem::Part part;
};

/// One sub-level of a rank on the arena's track: its start score, its one-time reward and a tick
/// once that is paid.
class PvpPageSubItem : public PvpTrackPart {
public:
    void Init(const PvpTrackItem::Part& shown, int subLevel, int rankRarity);
    void UpdateForScore(int score, bool isCurrent);
    void ResetAnimation();
    void PopUp(float delay);
    /// Scales up to its full height, from wherever it stands.
    void PopIntoSight();
    /// Some of the card lies within the screen's width.
    bool IsOnScreen() const;

    bool IsAnimated = false;

private:
    HANDLER(OnRewardClicked);

    Bound<Node> cardGo{this, "cardGo"};
    Bound<Node> bgGo{this, "bgGo"};
    /// The card in its rank's colours.
    Bound<Image> bgImage{this, "bgGo"};
    Bound<Image> rankMark{this, "rankMark"};
    Bound<Image> subIcon{this, "subIcon"};
    Bound<Text> scoreText{this, "scoreText"};
    Bound<RewardItem> reward{this, "reward"};
    Bound<Node> okGo{this, "okGo"};
    Bound<Node> cupGo{this, "cupGo"};
    Bound<Node> blackMaskGo{this, "blackMaskGo"};

    int subLevel = 1;
    int rarity = 1;
};

/// The start of a rank on the arena's track: its badge, name and what the season pays there.
class PvpPageSubItem2 : public PvpTrackPart {
public:
    void OnCreate() override;
    void Init(const PvpTrackItem& item);
    void UpdateForScore(int score, bool isCurrent);

private:
    HANDLER(OnInfoClicked);

    Bound<Node> bgGo{this, "bgGo"};
    Bound<Node> curBgGo{this, "curBgGo"};
    Bound<Image> rankIcon{this, "rankIcon"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> scoreText{this, "scoreText"};
    Bound<Node> bagItems{this, "bagItems"};
    Bound<Node> infoBtn{this, "infoBtn"};
    Bound<Node> cupGo{this, "cupGo"};
    Bound<Node> blackMaskGo{this, "blackMaskGo"};

    const PvPRankCfg* cfg = nullptr;
    /// The name's outline on the highlighted card; elsewhere the dark name stands on paper alone.
    Color nameOutline;
};

/// One rank on the arena's track: the lead-in from the rank below, the rank's start and its
/// sub-levels, and the marker of the player's score while the score is within them.
class PvPPageItem : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void UpdateItem(const PvpTrackItem& entry, PvPPage* page);
    bool IsCurrentInItem() const;
    /// Fills every bar of the rank for a score.
    void UpdateScoreProgress(int score, float time);
    /// Rolls the number on the marker to a score and puts the marker there.
    void UpdateScore(int score, float time);
    /// Where on the rank's bars a score stands, from the item's left edge; 0 off them.
    float GetScorePositionOffset(int score) const;
    /// The staggered pop-up of the sub-levels.
    void ShowAnimation();

private:
    void OnScoreChanged(int score);
    void ShowMarkerAt(int score);
    void PlaceMarker();

    Bound<Node> upGo{this, "upGo"};
    Bound<Node> bottomGo{this, "bottomGo"};
    Bound<ProgressBar> startProgress{this, "startProgress"};
    Bound<PvpPageSubItem2> subItem2{this, "subItem2"};
    Bound<Node> subItems{this, "subItems"};
    Bound<Node> curScoreTf{this, "curScoreTf"};
    Bound<Text> scoreNum{this, "scoreNum"};
    Bound<Node> maskGo{this, "maskGo"};

    PvpTrackItem item;
    PvPPage* page = nullptr;
    int lastScore = 0;
    /// The score that the marker stands at; it follows the bars as they settle.
    int markerScore = 0;
    /// The sub-levels wait for the row's place on the track to be known before they reset.
    bool isResetPending = false;
    static inline PvPPageItem* curItem = nullptr;
};
