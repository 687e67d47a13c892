#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/input/input.h"
#include "modes/conquest/battlefield.h"
#include "modes/conquest/level_star.h"
#include "ui/ui_page.h"

class MiniGameScene;

namespace conquest {

class ConquestGuide;
class GameMgr;

/// A castle on the field: its building in its owner's colours, its level and troops, and the
/// finger's way in. A press starts a drag, passing over gathers it, lifting sends; two quick taps
/// raise it.
class CastleView : public Component, public PointerHandler {
public:
    void OnCreate() override;
    void Bind(GameMgr& game, int index);
    /// Shows the castle as the field has it now.
    void Refresh(const Castle& castle);
    void ShowTip(int amount);
    void ShowAttackAnim();
    void SetSelected(bool isSelected);

    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerClick(const Touch& touch) override;
    void OnPointerEnter(const Touch& touch) override;
    void OnPointerExit(const Touch& touch) override;

private:
    Bound<Image> building{this, "building"};
    Bound<Image> lvbg{this, "lvbg"};
    Bound<Text> lvLabel{this, "lvLabel"};
    Bound<Image> countbg{this, "countbg"};
    Bound<Text> countLabel{this, "countLabel"};
    Bound<ProgressBar> progressImg{this, "progressImg"};
    Bound<Node> selectedGo{this, "selectedGo"};
    Bound<Node> upgradeFlag{this, "upgradeFlag"};
    Bound<Node> upgradingGroup{this, "upgradingGroup"};
    Bound<Node> rangeGo{this, "rangeGo"};
    Bound<Text> tipText{this, "tipText"};
    GameMgr* game = nullptr;
    int index = -1;
    /// What is shown, so that a frame redraws only what changed.
    int shownCount = -1;
    int shownLevel = -1;
    OwnState shownOwner = OwnState::None;
    std::vector<Handle<Node>> pool;
};

/// The roads under the castles.
class RoadLayer : public Graphic {
public:
    void Draw(Painter& painter) override;
    const Battlefield* field = nullptr;
};

/// The tanks on the roads and the shots in the air, all in one pass.
class UnitLayer : public Graphic {
public:
    void Draw(Painter& painter) override;
    void AddBlast(Vec2 at) { blasts.push_back({at, 0}); }
    void Clear() { blasts.clear(); }
    const Battlefield* field = nullptr;

private:
    struct Blast {
        Vec2 at;
        float age;
    };
    std::vector<Blast> blasts;
};

/// The arrows of a drag, one from each gathered castle to the finger: a strip of quads along the
/// line from the castle, its texture squeezed towards the castle, and a head at the finger.
class ArrowMesh : public Graphic {
public:
    /// The strip from `start` to `end`, in the node's space.
    static std::vector<MeshVertex> Build(Vec2 start, Vec2 end, float width);
    void Draw(Painter& painter) override;

    std::vector<Vec2> starts;
    Vec2 end;
};

/// The conquest's scene: it plays one level at a time on its field, shows the clock, both sides'
/// troops, the pause and information buttons, and the guides of the first two levels
/// (`ConquestGuide`). A level
/// ends with its first result; a won level's report waits 1.5 s, and leaving cancels it.
class GameMgr : public Component {
public:
    static GameMgr* Instance() { return instance; }

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void StartLevel(int level);
    void ClearLevel();
    /// Leaves the level for the level list.
    void ShowChapterView();
    void PausePlay() { isPaused = true; }
    /// Puts the guides away, as for a player who knows the level.
    void ClosingGuides();
    void ResumePlay() { isPaused = false; }
    /// What dies with the level: its delayed calls and its guide's.
    Owner* LevelRun() const { return levelRun.get(); }

    Battlefield* Field() { return field.get(); }
    const std::vector<LevelStar>& Stars() const { return stars; }
    int CurLevel() const { return curLevel; }
    /// The goals met, as the success dialog counts them.
    int starCount = 0;
    CastleView* ViewOf(int castle) { return castle < 0 ? nullptr : castles[castle]; }

    // The drag, as the castles report it.
    void OnCastlePressed(int castle);
    void OnCastleEntered(int castle);
    void OnCastleLeft(int castle);
    void OnCastleReleased();
    void OnCastleTapped(int castle);

private:
    HANDLER(OnPauseClicked);
    HANDLER(OnInfoClicked);
    HANDLER(OnInfoCloseClicked);

    void PassLevel();
    void FailLevel(const std::string& reason);
    void ShowEvents();
    void UpdateDisplay();
    void UpdateArrows();
    void SetOver(int castle);

    Bound<Node> castlesRoot{this, "castles"};
    Bound<RoadLayer> roads{this, "roads"};
    Bound<UnitLayer> units{this, "units"};
    Bound<ArrowMesh> arrows{this, "arrows"};
    Bound<Node> battleUIPage{this, "battleUIPage"};
    Bound<Text> titleText{this, "titleText"};
    Bound<Text> leftTimeText{this, "leftTimeText"};
    Bound<Text> myCountText{this, "myCountText"};
    Bound<Text> enermyCountText{this, "enermyCountText"};
    Bound<Node> infoGo{this, "infoGo"};
    Bound<ConquestGuide> guide{this, "guideGo"};

    static inline GameMgr* instance = nullptr;
    std::unique_ptr<Battlefield> field;
    std::vector<LevelStar> stars;
    std::vector<CastleView*> castles;
    DragSelection drag;
    EnemyMemory memory;
    /// The level's delayed calls and guide animations die with it.
    std::unique_ptr<Owner> levelRun;
    int curLevel = 1;
    bool isPaused = false;
    bool isReported = false;
    int lastTime = -1;
    int lastMyCount = -1;
    int lastOtherCount = -1;
};

/// The conquest's scene, "OcupyBattle", made on the first entry.
MiniGameScene& ConquestScene();

}  // namespace conquest
