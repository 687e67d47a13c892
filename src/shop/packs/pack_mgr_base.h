#pragma once

#include <optional>

#include "shell/model_base.h"
#include "shop/offers/pack_time_stage_info.h"

/// The shape of every manager whose offer comes and goes by itself: it holds an offer or not, and
/// while it holds none it knows when, and from which island, the next one may open. Once a second
/// it ticks its entries' countdowns and, when that moment has come, looks for a new offer.
class PackMgrBase : public ModelBase {
public:
    /// An entry may announce an offer this long before its window opens.
    static constexpr int64_t BeforShowEntrySec = 21'600;

    virtual ~PackMgrBase() = default;

    /// Drops an offer that has ended, takes one that has opened, and works out the next window.
    virtual void FindNewPack() {}
    virtual void TickPerSecond();
    virtual bool IsActive() const { return false; }

    /// Whether an entry may show. An activity entry (`isActivityPack`) also announces the next
    /// offer, from six hours before its window opens, whatever the player's island.
    bool IsCanShowEntry(bool isActivityPack);
    /// Until a manager has worked it out, the next window is taken to lie a week ahead.
    const ComingSoonInfo& GetComingSoonInfo();

protected:
    std::optional<ComingSoonInfo> comingInfo;
};
