#pragma once

#include <cstdint>

#include "base/clock.h"
#include "engine/scene/component.h"

/// The activity calendar's scene: it reads the configuration packaged with the game, with no
/// player behind it, and puts the month view up. No screen of the game leads here; developers
/// start it with `saltwind --calendar`.
class ToolActivityDateMgr : public Component {
public:
    static inline ToolActivityDateMgr* Instance = nullptr;
    /// Hours added to a day's bounds before the windows are cut to it: China, America or none.
    static inline int64_t TimeZone = -8;

    ToolActivityDateMgr() { Instance = this; }
    ~ToolActivityDateMgr() override;

    void OnStart() override;
    /// False when the packaged configuration cannot be read.
    bool LoadDatas();

    /// Day `addDay` of the month of `dateTime`, at 00:00.
    static CivilTime GetDateTimeMonthFirstDay(const CivilTime& dateTime, int addDay);
    static CivilTime GetDateTimeMonthLastDay(const CivilTime& dateTime);
    /// The same day of the month that many months on, or the month's last day if it is shorter.
    static CivilTime AddMonths(const CivilTime& dateTime, int months);
};
