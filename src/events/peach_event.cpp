#include "events/event_guide_mgr.h"
#include "events/event_kind.h"

/// The holiday island: buildings, captains and milestones, and nothing to gamble.
class PeachEvent : public EventKind {
public:
    /// Its rum comes only from its special building, which the player can find unaided.
    bool IsCanJumpToRum() const override { return false; }
    std::unique_ptr<EventGuideMgr> MakeGuideMgr() const override {
        return std::make_unique<EventPeachGuideMgr>();
    }
    /// A fair at night: fireworks go up, now here, now there.
    std::vector<std::string_view> Decorations() const override {
        return {"PeachFireworks", "PeachFireworks"};
    }
};

REGISTER_EVENT_KIND(PeachEvent, "peach");
