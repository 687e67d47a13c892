#pragma once

/// Asks for a store rating on a few of the player's first days, once they have played for a while,
/// and never again after five stars.
class RatingMgr {
public:
    /// Seconds that the player must have been online in this run.
    static constexpr int Interval = 360;

    void Init();
    bool IsCanRating() const;
    /// Called when one of the big pages has closed, which is a natural pause.
    void CheckShowRatingDialog();
    void Rating(int star);

private:
    bool IsDueToday() const;

    int bornDay = 0;  ///< As of the start: a run past midnight stays on its day.
};
