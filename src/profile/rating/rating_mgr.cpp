/*
 * Decides whether to ask for a rating, using the day number fixed in Init, the player's saved
 * record and the time online.
 */
#include "profile/rating/rating_mgr.h"

#include "profile/rating/rating_vo.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui_page.h"

namespace {

constexpr std::array kRatingDays{2, 4, 6};
constexpr int kBestRating = 5;

}  // namespace

void RatingMgr::Init() {
    bornDay = Game::user->GetBornDay();
    if (IsDueToday()) EventAnalyticsMgr::LogEvent("rating_opened");
}

bool RatingMgr::IsDueToday() const {
    const RatingVo& rating = Game::user->RatingVo();
    // The day must match exactly: a player who was away on day 2 is not asked on day 3, but on day
    // 4.
    return std::ranges::count(kRatingDays, bornDay) > 0 && !rating.record.ContainsKey(bornDay) &&
           !rating.isFiveStarRating;
}

bool RatingMgr::IsCanRating() const {
    return IsDueToday() && Game::OnlineTime() >= Interval;
}

void RatingMgr::CheckShowRatingDialog() {
    if (!IsCanRating()) return;
    // Marked before the page opens, so closing it without an answer still uses up the day.
    Game::user->RatingVo().record[bornDay] = 1;
    UIPage::ShowPage("RatingDialog");
}

void RatingMgr::Rating(int star) {
    Game::user->RatingVo().isFiveStarRating = star == kBestRating;
}
