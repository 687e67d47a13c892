#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "modes/dungeon/dungeon_puzzle.h"
#include "ui/ui_page.h"

class DungeonWall;
class GameMain;

/// A figure of the hero: the one at the entrance, the one that follows the finger, and each room's
/// own. Only the figure that stands where the hero is shows; a drag moves the hero elsewhere.
class DungeonPlayer : public Component, public DragHandler {
public:
    static constexpr const char* AnimationIdle = "daiji";
    static constexpr const char* AnimationAttack = "gongji";
    static constexpr const char* AnimationMove = "zou";
    static constexpr float speed = 200;

    void SetScore(int value);
    int GetScore() const { return score; }
    /// Takes the other figure's score and key.
    void SyncPlayer(const DungeonPlayer& otherPlayer);
    void SetKeyVisible(bool isShow);
    bool HasKey() const;
    void Hide() { GetNode()->SetAlpha(0); }
    void Show() { GetNode()->SetAlpha(1); }
    /// Walks right to `xPos`, in the figure's parent's space; never left.
    void MoveTo(float xPos, std::function<void()> cb);
    void Attack(std::function<void()> cb);
    void OnPlayerDeath();
    void Idle();

    bool IsInputEnabled = false;
    GameMain* gameMain = nullptr;

    void OnBeginDrag(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;

private:
    Bound<Text> countText{this, "countText"};
    Bound<Node> keyGo{this, "keyGo"};
    Bound<Skeleton> playerSke{this, "playerSke"};
    Bound<Skeleton> dieSke{this, "dieSke"};
    int score = 0;
};

/// One place in a room, and what stands there.
class DungeonActor : public Component {
public:
    void Init(const DungeonActorSpec& spec);
    /// The slot is hidden: met, or never used.
    bool IsCleared() const { return !GetNode()->IsActiveSelf(); }
    /// The hero walks up and meets the actor; `cb` runs when the hero has come through.
    void DealPlayerAttack(DungeonPlayer& player, std::function<void()> cb);

    const DungeonActorSpec& Spec() const { return actorCfg; }

private:
    void ShowDeath();

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Skeleton> dieSke{this, "dieSke"};
    Bound<Skeleton> enermySke{this, "enermySke"};
    Bound<Skeleton> trapSke{this, "trapSke"};
    Bound<Node> textGo{this, "textGo"};
    Bound<Text> showText{this, "showText"};
    DungeonActorSpec actorCfg;
    std::string lastSkeletonRes;
};

/// One room: its actors in slot order (the far end first), its gate and lock, and the hero's figure
/// that stands in it while the hero is there.
class DungeonWall : public Component {
public:
    void OnCreate() override;
    void Init(GameMain& main, const std::string& wallCfg);
    bool IsLocked() const;
    /// Whether the point just above the figure lies in the room.
    bool IsPlayerInWallArean(const DungeonPlayer& figure) const;
    bool IsCleared() const;
    void OpenDoor(std::function<void()> cb);
    void OnPlayerEnter(DungeonPlayer& lastPlayer);
    DungeonPlayer& Player() const { return *player; }

private:
    void DealAttacks(int slot);

    Bound<Node> zhanLanTf{this, "zhanLanTf"};
    Bound<Node> lockGo{this, "lockGo"};
    Bound<DungeonPlayer> player{this, "player"};
    std::vector<DungeonActor*> ators;
    Vec2 initPos;
    Vec2 gateRest;
    GameMain* gameMain = nullptr;
};

/// Plays one level of the dungeon in its scene: the hero at the entrance, up to four rooms, a hint
/// on the first level and the button that gives up. A level ends with its first result; whatever
/// was still walking or waiting then is stopped, so that nothing reaches the next try.
class GameMain : public Component {
public:
    void OnCreate() override;
    void Init(int score, const std::string& wallsCfg);
    void StartGame();

    void OnPlayerBeginDrag(DungeonPlayer& player, const Touch& touch);
    void OnPlayerDrag(DungeonPlayer& player, const Touch& touch);
    void OnPlayerEndDrag(DungeonPlayer& player);
    void OnWallPass(DungeonWall& wall);
    void ShowResult(bool isSuccess);

    static void PlaySound(const std::string& soundUrl);

    /// What the callbacks of the level's walks and waits belong to; it dies with the level.
    const Owner* LevelRun() const { return levelRun.get(); }
    const std::vector<DungeonWall*>& Walls() const { return walls; }
    /// The figure that shows where the hero is.
    DungeonPlayer* HeroFigure() const;

private:
    HANDLER(OnHomeClicked);
    void EndLevelRun();

    Bound<DungeonPlayer> enterPlayer{this, "enterPlayer"};
    Bound<DungeonPlayer> movePlayer{this, "movePlayer"};
    Bound<Node> guideGo{this, "guideGo"};
    Bound<Text> levelText{this, "levelText"};
    std::vector<DungeonWall*> walls;
    std::unique_ptr<Owner> levelRun;
    std::unique_ptr<Owner> endedRun;
    Vec2 dragOffset;
    bool isOver = true;
};
