#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "shell/model_base.h"

struct GrouthDiamonVo;

/// One row of a phase of the fund: its diamonds, paid once the player has reached its island.
struct GrouthRewardData {
    int stage = 0;
    int id = 0;
    int diamonCount = 0;
};

/// The growth fund: bought once in a phase, it pays diamonds as the player reaches islands.
/// Phase 1 covers islands 5 to 30 and phase 2 islands 31 to 60. A phase opens for 15 days when a
/// building of its range is unlocked (on island 5, only from its fifth building on), and an
/// unbought phase that ran out opens again at the next unlock or start within its range.
/// The phase closes when its days run out or, once bought, when every row is collected; only the
/// home screen's entry asks, every frame while the phase is open.
class GrouthDiamonMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey ActivityStarted = "ActivityStarted";
        static constexpr EventKey ActivityEnded = "ActivityEnded";
        static constexpr EventKey CollectStateChanged = "CollectStateChanged";
    };

    static constexpr const char* ProductId = "grouth_diamons";
    static constexpr float Price = 19.99f;
    static constexpr int64_t PhaseSeconds = 15 * 86400;
    static constexpr const char* LogEventKey = "GrouthDiamon";

    const int UnlockStage = 5;
    const int UnlockBuilidngIndex = 5;
    const int UnlockStage2 = 31;
    const int UnlockStage3 = 61;

    void Init(GrouthDiamonVo& vo);
    /// Opens a phase when the rules allow; the building unlock shows the dialog as it opens.
    void CheckActiveStart(int stage, int buildingIndex, bool skipDialog);
    /// Closes the open phase once its days are over or, bought, every row is collected.
    void CheckActiveEnd();

    bool IsActive() const;
    bool IsBuyed() const;
    int GetIndex() const;
    int64_t ActivityLeftTimeInSeconds() const;
    int GetCount() const { return int(cfgs.size()); }
    int GetCollectedCount() const;
    /// The row at position i of the open phase, or null.
    const GrouthRewardData* GetCfgById(int i) const;
    bool IsCollected(int id) const;
    /// Rows whose island is reached and which are not collected, bought or not.
    int GetCanCollectCount() const;
    bool IsStageReached(const GrouthRewardData& row) const;

    void MarkBuyed();
    void MarkCollected(int id);

    /// What a row's button does: pays its diamonds once the phase is bought and its island
    /// reached. Answers the diamonds paid, 0 when nothing was.
    int Collect(int id);
    /// What the buy button does: the store's purchase, after which the phase is bought and saved.
    void Buy(std::function<void()> onBought);

    static std::span<const GrouthRewardData> PhaseTable(int index);

private:
    void OnStageChange(int stage);
    void SelectCfgs();

    GrouthDiamonVo* data = nullptr;
    std::span<const GrouthRewardData> cfgs;
};
