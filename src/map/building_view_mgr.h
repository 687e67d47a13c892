#pragma once

#include "engine/animation/routine.h"
#include "engine/math/rect.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class Building;
class BuildingView;
class IslandScenery;
class Node;

/// Turns the island on screen into its map: a view for each building on the cell that the island's
/// layout gives it. Ticking the views is what lets production run. It also brings the camera to the
/// selected building and back.
class BuildingViewMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey BuildingViewInitFinished = "BuildingViewInitFinished";
    };

    /// In a layout, these stand for statues; other positive numbers are building indexes.
    static constexpr int PvpRankRockMapId = 25;
    static constexpr int StageCompetitionRockId = 24;

    void Init();
    /// Makes ahead, one a frame, the views of an island's kinds that no view is kept for, so that
    /// arriving there builds less in one frame. Stops at `Init`.
    void PrepareViews(int islandId);
    void Tick(float dt);
    static constexpr Beats<BuildingViewMgr> beats{.frame = &BuildingViewMgr::Tick};

    /// Takes the map down before another island is built.
    void Clear();

    /// A layout slot's column and row, as x and y.
    static Vec2 GetRowCol(int index);
    static Vec2 GetBuldingPosByIndex(int index);

    /// In the order of their slots.
    const std::vector<BuildingView*>& BuildingViews() const { return buildingViews; }
    /// Null, and a logged error, if there is none.
    BuildingView* GetBuildingViewByIndex(int buidingIndx) const;
    BuildingView* GetBuildingViewByRowCol(int row, int col) const;
    bool HasStageCompetitionRock() const { return hasStageCompetitionRock; }

    /// A view reports that its unlock has played out: the bought building stands, its people go
    /// out, and the camera settles for its sign.
    void BuildingRaised(BuildingView& view);

private:
    /// Where the shown signs of the buildings stand in the world.
    std::vector<Rect> SignsInWorld() const;
    static std::vector<int> ReadLayout();
    void InitBuildings(const std::vector<int>& layout);
    void AddView(const std::shared_ptr<Building>& building, int slot);
    void PlaceRocks(const std::vector<int>& layout);
    void FrameBuildings() const;
    void InitAIWorld();
    void InitScenery(const std::vector<int>& layout);
    /// The surprise gifts' ways over this island: the carriage's roads and the boat's diagonal.
    void SetCarrierRoutes();
    /// Brings out the people of a building that stands.
    void SendOutPeople(BuildingView& view);

    void EventSelectBuildingChange(const std::shared_ptr<Building>& building);
    void Select(const Building& building);
    void Deselect();
    void PressEmpty(bool isPress);

    Routine PrepareViewsOneAFrame(int islandId);

    std::vector<BuildingView*> buildingViews;
    RoutineHandle preparing;
    Handle<IslandScenery> scenery;
    Subscriptions subscriptions;

    BuildingView* curSelectBuildingView = nullptr;
    /// The camera as it was before the selection.
    float lastOrthoSize = 0;
    Vec2 lastCameraPos;

    Handle<Node> pvpRankRock;
    bool hasPvpRankRock = false;
    Handle<Node> activityStageCompetitionRock;
    bool hasStageCompetitionRock = false;
};
