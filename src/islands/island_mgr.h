#pragma once

#include "islands/stage_type.h"
#include "islands/task/task_mgr.h"
#include "shell/beats.h"

class EventBase;
class Island;
class Node;
struct BuildingInfoCfg;
struct IslandCfg;
struct IslandVo;

enum class MapThemeType {
    None,
    Spring,
    Summer,
    Autumn,
    Winter,
    Spring_Winter,
    Spring_Autumn,
    Autumn_Winter,
    Autumn_Spring
};

/// Builds the one island that is on screen, sails from it to the next behind a curtain, and pays
/// it for the time the player was away.
class IslandMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ResetTaskUIVisible = "ResetTaskUIVisible";  ///< bool
    };

    /// Reads the island layouts, once, before the first island is built.
    void LoadDatas();
    void ParseLayouts(std::string_view xml);
    /// A layout: the building index in each grid cell, row by row, with commas. Empty when unknown.
    std::string GetStageInfo(int id) const;

    void InitIsland(int id, StageType type);
    static std::vector<const BuildingInfoCfg*> GetBuildingInfoCfgs(int islandId);
    /// Buildings advance through their views, so there is nothing to do here.
    void Tick(float) {}

    void GotoNextIsland();
    void GotoNormalStage(bool isOpenNewWorld);
    void GotoNewWorldStage(int newWorldIslandId, std::function<void()> callBack);
    void GotoEventStage(EventBase& eventBase, std::function<void()> callBack);
    /// Stops the island on screen, whose record has just been dropped, from earning on into it.
    void HaltIsland();
    void OnEnterBackground();
    void OnEnterForeground();
    static constexpr Beats<IslandMgr> beats{.frame = &IslandMgr::Tick,
                                            .pause = &IslandMgr::OnEnterBackground};

    /// Null before the first island is built.
    const std::shared_ptr<Island>& GetIsland() const { return island; }
    int GetIslandId() const { return islandId; }
    StageType GetStageType() const { return stageType; }
    bool IsNormalModel() const { return stageType == StageType::Normal; }
    bool IsNewWorldModel() const { return stageType == StageType::NewWorld; }
    bool IsEventModel() const { return stageType == StageType::EventType; }
    /// The multiple of the player's own stage; events do without it.
    BigDouble GetIncomeMultiple() const;
    std::string GetIslandName() const;
    std::string GetSeaName() const;
    std::string GetStageTitle() const;
    int GetStageProduceRoleId() const;
    MapThemeType GetMapThemeType() const { return MapThemeType::Spring; }

    /// The parent of everything on the island map.
    Node* IslandRoot() const;
    void SetIslandRoot(Node* root);
    void ShowIsland();
    void HideIsland();
    void CameraMoveToBuiding(int index, float duration);
    void ShowLookAtEffectByIndex(int index);
    void ResetTaskUIVisible(bool isVisible) { Emit(Event::ResetTaskUIVisible, isVisible); }

    /// The island's tasks, and the bus on which the whole game reports progress.
    const std::unique_ptr<TaskMgr> taskManager = std::make_unique<TaskMgr>();

private:
    static std::shared_ptr<IslandVo> RecordOf(int id);
    void LeaveIsland();
    void ArriveAtNextIsland(bool selectMax);

    std::shared_ptr<Island> island;
    Handle<Node> islandRoot;
    int islandId = 0;
    StageType stageType = StageType::Normal;
    /// Parsed when the player's own island is built: every batch asks for it.
    BigDouble userStageIncomeMultiple = 1;
    std::map<std::string, std::string> stageInfoDict;
};
