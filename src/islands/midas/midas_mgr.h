#pragma once

#include "islands/midas/midas.h"
#include "shell/beats.h"

/// Production doubling: whether it is open, whether it runs, and what it multiplies a batch by.
/// It keeps the island's coins-per-second figure in step with the countdown.
class MidasMgr : public Owner {
public:
    static constexpr int duration = 7200;
    static constexpr int durationLimit = 43200;
    static constexpr int defualtIncomeMultiple = 2;

    MidasMgr();

    /// Binds the player's own record, or an event's while its island is on screen.
    void Init(std::shared_ptr<MidasVo> midasVo);
    void TickPerSecond() { midas.SetLeftTime(midas.LeftTime() - 1); }
    static constexpr Beats<MidasMgr> beats{.second = &MidasMgr::TickPerSecond};

    /// Back from the background: the clock knows how long we were away.
    void AddOfflineSum(double offlineTime);

    static bool IsOpened();
    Midas& GetMidas() { return midas; }
    int64_t GetLeftTime() const { return midas.LeftTime(); }
    float GetIncomeMultiple() const;
    /// The multiple to advertise, also while none runs.
    float GetShowIncomeMultiple() const;
    bool IsCanShowRed() const;

private:
    void OnMultipleChanged();

    Midas midas;
};
