#include "cards/cards_mgr.h"
#include "config/recruit_tables.h"
#include "drive/campaign/chores.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/bag/prop_use.h"
#include "rewards/recruit/recruit.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/recruit_myth_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "shop/vip/free_trial_mgr.h"
#include "ui/ui_page.h"

namespace {

/// Kept back for resetting a captain's level.
constexpr int kDiamondsKept = 40;

bool IsAskedForCaptains() {
    return !OpenTasks(Errand::Recruit).empty();
}

/// What the shop may spend: the diamonds but those kept back and, unless the island asks for
/// captains, those that the card master's deal and the prize wheel's spins still need.
int DiamondsToSpare() {
    if (IsAskedForCaptains()) return Game::user->AdCounter();
    const int setAside =
        OfferChores::DiamondsForTheCardMaster() + ActivityChores::DiamondsForThePrizeWheel();
    return Game::user->AdCounter() - kDiamondsKept - setAside;
}

bool DrawWithTickets(Recruit& pool) {
    if (pool.KeysHeld() < 1) return false;
    pool.DoRecruitMax();
    return true;
}

int PriceOfADraw(RecruitType type) {
    const auto& pools = Game::recruitMgr->GetRecruits();
    const auto pool = std::ranges::find_if(
        pools, [type](const auto& recruit) { return recruit->GetRecruitType() == type; });
    return pool == pools.end() ? 0 : (*pool)->GetDataCfg().amount;
}

/// The premium pool's draw, or while the island asks for captains and that is out of reach, the
/// normal pool's cheaper one: the day's free draws may be spent before the task was shown.
bool DrawWithDiamonds(Recruit& pool) {
    const RecruitType type = pool.GetRecruitType();
    const bool isWanted =
        type == RecruitType::Premium || (type == RecruitType::Normal && IsAskedForCaptains() &&
                                         DiamondsToSpare() < PriceOfADraw(RecruitType::Premium));
    if (!isWanted || !HasReached(RecruitMgr::DiamondRecruitUnlockStage) ||
        DiamondsToSpare() < pool.GetDataCfg().amount) {
        return false;
    }
    pool.DoRecruit(pool.SingleOrder());
    return true;
}

/// The favourite who is furthest behind in stars and has no use for other captains' copies yet.
std::shared_ptr<Card> NeediestFavourite() {
    CardList needy = CrewChores::Favourites();
    std::erase_if(needy, [](const auto& card) {
        return card->GetQulity() != Quality::S ||
               card->Count() >= card->GetUpgradeStarCostDetail()[0];
    });
    return needy.empty() ? nullptr : std::ranges::min(needy, {}, &Card::GetStar);
}

/// Of the three legends, the one that the caskets and the myth pool go to: the one with the most
/// shards towards them until all are owned, then the one with the fewest stars.
size_t ChosenLegend() {
    const auto& legends = ConstDefine::SSCardShardSelectBoxDetail;
    const auto progress = [](const auto& legend) {
        const int id = legend[2];
        const auto shards = Game::bagMgr->GetMultiplePropByTypeParam(PropType::SSCardShard, id);
        const bool isOwned = Game::cardsMgr()->IsCardUnlocked(id);
        const int star = isOwned ? Game::cardsMgr()->GetCardById(id)->GetStar() : 0;
        return std::pair(!isOwned, isOwned ? -star : (shards ? shards->Count() : 0.0));
    };
    return std::ranges::max_element(legends, {}, progress) - legends.begin();
}

/// The week of the last myth draw.
int64_t mythWeek = -1;

}  // namespace

bool ShopChores::SignIn() {
    return !Game::signInMgr->ClaimReward().empty();
}

bool ShopChores::Draw() {
    if (!HasReached(ConstDefine::UnLockShop, ConstDefine::UnLockShopTaskLimit)) return false;
    Game::recruitMgr->CheckAddNewStipulateRecruit();
    const bool hasDrawn =
        std::ranges::any_of(RecruitList(Game::recruitMgr->GetRecruits()), [](const auto& pool) {
            return pool->IsOpened() &&
                   (pool->DrawForFree() || DrawWithTickets(*pool) || DrawWithDiamonds(*pool));
        });
    if (hasDrawn) UIPage::ClosePage("OpenBoxPage");
    return hasDrawn;
}

bool ShopChores::ClaimMilestone() {
    RecruitAccum& milestones = Game::recruitAccumMgr->GetRecruitAccum();
    return std::ranges::any_of(milestones.GetRecruitAccumDatas(),
                               [&](const auto& box) { return milestones.Collect(box.index); });
}

bool ShopChores::UseProp() {
    return std::ranges::any_of(Game::bagMgr->GetAllProps(), [](const auto& prop) {
        const PropType type = prop->Type();
        if (PropUse::MaxUses(*prop) < 1) return false;
        if (type == PropType::CardShardSelectBox) {
            return PropUse::OpenSelectBoxes(*prop, {PropUse::MaxUses(*prop)}).refusal.empty();
        }
        if (type == PropType::SSCardShardSelectBox) {
            std::vector<int> counts(ChosenLegend() + 1);
            counts.back() = PropUse::MaxUses(*prop);
            return PropUse::OpenSelectBoxes(*prop, counts).refusal.empty();
        }
        if (IsShardOfOneCard(type) || type == PropType::Vip || type == PropType::SVip) {
            return PropUse::Use(*prop, PropUse::MaxUses(*prop)).refusal.empty();
        }
        if (type == PropType::UniversalCardShard) {
            const auto card = NeediestFavourite();
            return card && PropUse::UseUniversalShards(card->GetId(), 1).refusal.empty();
        }
        const bool isWanted = PropType{prop->GetUseType()} == PropType::Rum ||
                              type == PropType::SCardShard || type == PropType::ACardShard;
        return isWanted && PropUse::Use(*prop, 1).refusal.empty();
    });
}

bool ShopChores::TakeFreeVipDay() {
    if (!HasReached(FreeTrialMgr::VipShowStage) || !Game::freeTrialMgr->IsCanFreeTrial()) {
        return false;
    }
    Game::freeTrialMgr->FreeTrial();
    return true;
}

bool ShopChores::BuyDailyOffers() {
    DailyShopMgr& shop = *Game::dailyShopMgr;
    if (!HasReached(shop.GetUnlockLevel())) return false;
    return std::ranges::any_of(shop.GetDailyShops(), [](const auto& offer) {
        const PropType goods = offer->GetRewardData().propType;
        const bool isHours = IsBetween(goods, PropType::Coin1Hour, PropType::Rum24Hour);
        return !offer->IsBuy() && isHours && DiamondsToSpare() >= offer->GetPrice() && offer->Buy();
    });
}

bool ShopChores::DrawMyth() {
    RecruitMythMgr& myth = *Game::recruitMythMgr;
    const int64_t week = Clock::NowSeconds() / (7 * Clock::kDay);
    if (!myth.HasMythChest() || mythWeek == week ||
        DiamondsToSpare() < RecruitMythMgr::PriceOf(1)) {
        return false;
    }
    myth.CurSelectGroup = static_cast<int>(ChosenLegend()) + 1;
    mythWeek = week;
    return !myth.BuyDraws(1).empty();
}
