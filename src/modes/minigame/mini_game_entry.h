#pragma once

#include <cstdint>

#include "engine/layout/layout.h"
#include "ui/ui_page.h"

/// The home screen's button into a mini-game, in the activities' column (`ActivitySideBar`): each
/// game registers its entry's layout there. It shows only while a window of the game runs, counts
/// that window down, and wears a badge until it is first tapped in this run and whenever a reward
/// waits. It does its work once a second and holds nothing else, since it stands on the home
/// screen.
class MiniGameEntry : public Component {
public:
    /// Where the mini-games stand in the activities' column, below the activities.
    static constexpr int kDungeonOrder = 80;
    static constexpr int kConquestOrder = 82;

    void OnCreate() override;

protected:
    virtual bool IsActive() const = 0;
    virtual int64_t ActivityEndCountDown() const = 0;
    virtual bool IsCanClaimReward() const = 0;
    /// Every level is passed and the token is held: nothing is left to do in this window.
    virtual bool IsFinished() const = 0;
    virtual void Enter() = 0;
    /// How analytics name the game.
    virtual const char* ActivityType() const = 0;

    void EventCountDonw();

private:
    HANDLER(OnEnterClicked);

    Bound<Text> textTime{this, "textTime"};
    Bound<Node> objRedPoint{this, "objRedPoint"};
    bool isFirst = true;
};
