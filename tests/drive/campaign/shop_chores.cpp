#include "base/clock.h"
#include "base/random.h"
#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "config/recruit_tables.h"
#include "drive/campaign/chores.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/recruit/recruit.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// Kept back for resetting a captain's level.
constexpr int kDiamondsKept = 40;

bool DrawWithTickets(Recruit& pool) {
    const auto ticket = static_cast<PropType>(pool.GetDataCfg().tokenId);
    if (ticket == PropType::None || Game::bagMgr->GetSinglePropByType(ticket)->Count() < 1) {
        return false;
    }
    pool.DoRecruitMax();
    return true;
}

bool DrawWithDiamonds(Recruit& pool) {
    const RecruitCfg& cfg = pool.GetDataCfg();
    if (pool.GetRecruitType() != RecruitType::Premium ||
        !HasReached(RecruitMgr::DiamondRecruitUnlockStage) ||
        Game::user->AdCounter() < cfg.amount + kDiamondsKept) {
        return false;
    }
    pool.DoRecruit({PropType::Diamond, double(cfg.amount), 1, cfg.cardBagId1});
    return true;
}

bool DrawForFree(Recruit& pool) {
    if (!pool.IsCanFreeRecruit()) return false;
    pool.SetLastRecruitTime(Clock::NowSeconds());
    pool.DoRecruit({.cardBagId = pool.GetDataCfg().cardBagId1});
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

}  // namespace

bool ShopChores::SignIn() {
    // PENDING(SignInMgr): claim the day's reward (tables does this)
    return false;
}

bool ShopChores::Draw() {
    if (!HasReached(ConstDefine::UnLockShop, ConstDefine::UnLockShopTaskLimit)) return false;
    Game::recruitMgr->CheckAddNewStipulateRecruit();
    return std::ranges::any_of(RecruitList(Game::recruitMgr->GetRecruits()), [](const auto& pool) {
        return pool->IsOpened() &&
               (DrawForFree(*pool) || DrawWithTickets(*pool) || DrawWithDiamonds(*pool));
    });
}

bool ShopChores::ClaimMilestone() {
    RecruitAccum& milestones = Game::recruitAccumMgr->GetRecruitAccum();
    if (!milestones.IsOngoing()) return false;
    for (const RecruitAccumData box : milestones.GetRecruitAccumDatas()) {
        if (!milestones.IsCanClaimReward(box.index)) continue;
        milestones.ClaimReward(box.index);
        Game::rewardMgr->ApplyReward(box.rewardData, "RecruitAccum");
        return true;
    }
    return false;
}

bool ShopChores::UseProp() {
    for (const auto& prop : Game::bagMgr->GetAllProps()) {
        const PropType type = prop->Type();
        if (prop->GetUseType() == 1003) {
            Game::user->AddRum(Game::battleStage->GetProduceRumPerMin() * prop->GetUseParam() / 60);
            prop->SetCount(prop->Count() - 1);
            return true;
        }
        if (type == PropType::CardShardSelectBox) {
            Game::bagMgr->AddBagProp(PropType::UniversalCardShard, prop->Count());
            prop->SetCount(0);
            return true;
        }
        if (prop->Count() < prop->GetUseParam()) continue;
        std::shared_ptr<Card> card;
        if (type == PropType::UniversalCardShard) card = NeediestFavourite();
        if (type == PropType::SCardShard || type == PropType::ACardShard) {
            const auto all = Game::cardsMgr()->GetAllCard(Quality(prop->GetQuanlity()),
                                                          Contry::None, ManagerType::None, false);
            card = all[Random::Range(0, int(all.size()))];
        }
        if (!card) continue;
        prop->SetCount(prop->Count() - prop->GetUseParam());
        Game::cardsMgr()->AddCard(card->GetId(), 1);
        return true;
    }
    return false;
}
