#pragma once

#include "engine/layout/layout.h"
#include "modes/arena/pvp_track.h"

class Image;
class PvPPage;
class ProgressBar;
class RewardItem;
class Text;

/// One sub-level of a rank on the arena's track: its start score, its one-time reward and a tick
/// once that is paid.
class PvpPageSubItem : public Component {
public:
    void Init(const PvpTrackItem::Part& part, int subLevel);
    /// Lit while the item holds the score and the sub-level is reached.
    void UpdateForScore(int score, bool isCurrent);
    void ResetAnimation();
    void PopUp(float delay);

    bool IsAnimated = false;

private:
    Bound<Image> subIcon{this, "subIcon"};
    Bound<Text> scoreText{this, "scoreText"};
    Bound<RewardItem> reward{this, "reward"};
    Bound<Node> okGo{this, "okGo"};
    Bound<Node> blackMaskGo{this, "blackMaskGo"};

    PvpTrackItem::Part part;
    int subLevel = 1;
};

/// One rank on the arena's track: its badge, start and season rewards over its sub-levels, and the
/// marker of the player's score while the score is within it.
class PvPPageItem : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void UpdateItem(const PvpTrackItem& entry, PvPPage* page);
    bool IsCurrentInItem() const;
    /// The staggered pop-up of the sub-levels.
    void ShowAnimation();

private:
    void OnScoreChanged(int score);
    void UpdateScore(int score, float time);
    /// Where on the bar a score stands, from 0 to 1.
    float Fraction(int score) const;

    HANDLER(OnInfoClicked);

    Bound<Node> upGo{this, "upGo"};
    Bound<Node> bottomGo{this, "bottomGo"};
    Bound<Image> rankIcon{this, "rankIcon"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> startText{this, "startText"};
    Bound<Node> bagItems{this, "bagItems"};
    Bound<Node> infoBtn{this, "infoBtn"};
    Bound<Node> subItems{this, "subItems"};
    Bound<ProgressBar> progress{this, "progress"};
    Bound<Node> curScoreTf{this, "curScoreTf"};
    Bound<Text> scoreNum{this, "scoreNum"};
    Bound<Node> maskGo{this, "maskGo"};

    PvpTrackItem item;
    PvPPage* page = nullptr;
    int lastScore = 0;
    float shownFraction = 0;
    static inline PvPPageItem* curItem = nullptr;
};
