#pragma once

#include "events/event_base.h"
#include "events/event_mgr.h"
#include "support/small_world.h"

/// The small world with one event in its calendar: "peach", on island 1001, from noon for three
/// days. Its island has three buildings, the first of which is free and becomes the special one.
/// Milestones at 100, 200 and 300 coins pay 1, 2 and 3 diamonds on the basic track, and 10, 20
/// and 30 on the advanced one; earnings stop counting at 1000. Three daily mails pay 5 rum each.
class EventWorld : public SmallWorld {
public:
    static constexpr int kEventIsland = 1001;
    static constexpr int kEventCard = 3;
    static constexpr int kDays = 3;
    static inline const std::string kEventId = "peach_1";

protected:
    void SetUp() override;

    /// Runs the event manager's start on the record as it stands, as a new run of the game does.
    static void Restart();
    static void Tick(int seconds = 1);
    static EventBase* Running() { return Game::eventMgr->GetEventBase(kEventId); }
    /// Enters the running event's island, as the entry dialog does behind its curtain.
    static void Enter();
    /// Back to the player's own island.
    static void Leave();
    static int64_t Start();
    static int64_t End() { return Start() + kDays * Clock::kDay; }
};
