#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rewards/reward_data.h"

class Sprite;

/// What a slot machine's reels need of the rules behind them: how many faces there are, how each
/// looks and what it pays, the outcome of the next spin, and the spin itself.
class ISlot {
public:
    virtual ~ISlot() = default;

    virtual int GetItemCount() const = 0;
    virtual const Sprite* GetSprite(int index, bool isBlured) const = 0;
    /// The amount of a row of the machine's table: printed on a face, or paid for three of them.
    virtual double GetCount(int index, bool isShow) const = 0;
    virtual std::string GetDisplayCount(int index) = 0;
    virtual void OnRefresh() = 0;
};

/// One spin, decided and paid before the reels move: the three faces from left to right, and
/// each reward with the reel it flies from (-1 for the middle of the machine).
struct SlotSpin {
    struct Payout {
        RewardData reward;
        int reel = -1;
    };
    std::vector<int> faces;
    std::vector<Payout> payouts;

    bool IsTriple() const {
        return faces.size() == 3 && faces[0] == faces[1] && faces[1] == faces[2];
    }
    bool IsPair() const;
};

/// The casino's slot machine. A spin costs lucky stars from the event's bag, five at stake 1 and
/// fifteen at stake 3, and pays the event's coins, its chips (rum), diamonds, stars or tricks.
/// The outcome is drawn from the weighted rows of `EventGamblingCfg`; rows 0 to 2 pay one face
/// each, rows 5, 7 and 6 three of faces 0, 1 and 2, and any other row three of its own face.
/// Amounts grow with the casino's key point.
///
/// The stake, the draw and the payout are one step, saved at once: the reels only show what has
/// already been paid, so a game closed while they turn loses nothing.
class SlotConfig : public ISlot {
public:
    /// The stake: 1 or 3. Every machine shares the casino page's switch.
    static inline int RewardMul = 1;
    /// The tricks that a random trick is drawn among.
    static constexpr int kTrickIds = 7;

    int GetItemCount() const override;
    const Sprite* GetSprite(int index, bool isBlured) const override;
    double GetCount(int index, bool isShow) const override;
    /// "x" and the amount of the face, as printed on it.
    std::string GetDisplayCount(int index) override;
    /// The casino rose or the stake changed: the faces' amounts are read again.
    void OnRefresh() override { cachedDisplayCount.clear(); }

    /// What one spin costs now.
    static int SpinCost();
    static double LuckyStars();
    static bool CanSpin() { return LuckyStars() >= SpinCost(); }

    /// Pays the stake, draws, grants the payout and saves. Nothing when the stars are short.
    std::optional<SlotSpin> Spin();
    /// The three faces of an outcome row, left to right.
    static std::vector<int> FacesOf(int row);
    /// The row that three of a face pay.
    static int TripleRow(int face);

private:
    std::vector<int> GetResults() const;
    std::vector<SlotSpin::Payout> PayoutOf(const std::vector<int>& faces) const;
    void AddPayout(std::vector<SlotSpin::Payout>& payouts, int row, double amount, int reel) const;

    std::map<int, std::string> cachedDisplayCount;
};
