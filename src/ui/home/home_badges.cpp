// The badges of the home bar and the captain's room. Layouts name them; no code does.

#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "cards/combination/card_combination_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "shell/func_type.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/vip/vip_mgr.h"
#include "ui/badges/red_point_base.h"
#include "world/new_world/new_world_mgr.h"
#include "world/trade/trade_mgr.h"

namespace {

constexpr EventKey kNewWorldNews[] = {NewWorldMgr::Event::NewStageActiveChange,
                                      NewWorldMgr::Event::NewWorldRewardChange,
                                      NewWorldMgr::Event::RenewStateChange};

/// Something in the bag wants a look.
class BagRedPoint : public RedPointBase {
    void Bind() override { Watch(*Game::bagMgr, BagMgr::Event::RedPointCountChanged); }
    void UpdateShow() override { SetShowRedPoint(Game::bagMgr->RedPointCount() > 0); }
};

class HomeBag : public BagRedPoint {};

/// How many cards could go up a level.
class HomeCard : public RedPointCounter {
    void Bind() override {
        Watch(*Game::user, User::Event::RumChange);
        Watch(*Game::cardsMgr(), CardsMgr::Event::CardLevelChanged);
        Watch(*Game::cardsMgr(), CardsMgr::Event::OwnedCardChanged);
    }
    void OnEnable() override { UpdateShow(); }
    void UpdateShow() override { SetShowCounter(Game::cardsMgr()->GetRedpointCount()); }
};

/// How many keys wait to be used on a recruitment.
class HomeShopTicket : public RedPointCounter {
    void Bind() override {
        using enum PropType;
        for (PropType ticket : {NormalRecruitTicket, PremiumRecruitTicket, SelectRecruitTicket,
                                StipulateRecruitTicket}) {
            Watch(*Game::bagMgr->GetSinglePropByType(ticket), BagProp::Event::CountChange);
        }
    }
    void UpdateShow() override { SetShowCounter(Game::recruitMgr->GetAllRecruitTicketCount()); }
};

/// A free draw is ready. It gives way to the mark of a VIP reward.
class HomeShopFree : public RedPointBase {
    void Bind() override {
        Watch(*Game::recruitMgr, RecruitMgr::Event::FreeRecruitStatusChange);
        Watch(*Game::vipMgr, VipMgr::Event::ClaimableChange);
    }
    void UpdateShow() override {
        SetShowRedPoint(Game::recruitMgr->IsCanFreeRecruit() &&
                        !Game::vipMgr->IsCanClaimVipReward());
    }
};

/// A free instant battle, or news from one of the other battle modes.
class HomeBattleRedPoint : public RedPointBase {
    void Bind() override {
        Watch(*Game::battleStage, BattleStage::Event::InstantBattleCountChange);
        Watch(*Game::battleIsland, BattleIsland::Event::RedPointChanged);
        Watch(*Game::pvpMgr, PvPMgr::Event::RedPointChanged);
        Watch(*Game::user, User::Event::StageChange);
    }
    void UpdateShow() override {
        SetShowRedPoint(Game::battleStage->IsCanFreeInstantBattle() ||
                        Game::battleIsland->IsShowRed() || Game::pvpMgr->IsShowRed());
    }
};

/// A combination that could be raised is news only once the combinations are open: before that
/// a badge would lead a newcomer to a locked door.
bool IsCombinationNews() {
    return Game::user->Stage() >= CaptainRoomFuncUnLockLevel::CardLinks &&
           Game::cardCombinationMgr->CanActiveCount() > 0;
}

/// Any of the three great entries of the captain's room has news.
class HomeCaptainRoom : public RedPointBase {
    void Bind() override {
        Watch(*Game::cardCombinationMgr, CardCombinationMgr::Event::ActiveCountChanged);
        Watch(*Game::user, User::Event::StageChange);
        Watch(*Game::tradeMgr, TradeMgr::Event::ClaimRewardChange);
        for (EventKey event : kNewWorldNews) Watch(*Game::newWorldMgr, event);
    }
    void UpdateShow() override {
        SetShowRedPoint(Game::tradeMgr->IsShowRedPoint() || IsCombinationNews() ||
                        Game::newWorldMgr->IsShowRedPoint());
    }
};

class CaptainRoomTrade : public RedPointBase {
    void Bind() override { Watch(*Game::tradeMgr, TradeMgr::Event::ClaimRewardChange); }
    void UpdateShow() override { SetShowRedPoint(Game::tradeMgr->IsShowRedPoint()); }
};

class CaptainRoomCardsLinks : public RedPointBase {
    void Bind() override {
        Watch(*Game::cardCombinationMgr, CardCombinationMgr::Event::ActiveCountChanged);
        Watch(*Game::user, User::Event::StageChange);
    }
    void UpdateShow() override { SetShowRedPoint(IsCombinationNews()); }
};

class CaptainRoomNewWorld : public RedPointBase {
    void Bind() override {
        for (EventKey event : kNewWorldNews) Watch(*Game::newWorldMgr, event);
    }
    void UpdateShow() override { SetShowRedPoint(Game::newWorldMgr->IsShowRedPoint()); }
};

/// The doubling of income could be started.
class CaptainRoomMidas : public RedPointBase {
    void Bind() override {
        Midas& midas = Game::midasMgr->GetMidas();
        Watch(midas, Midas::Event::CountDownStart);
        midas.On(Midas::Event::CountDownEnded, this, &RedPointBase::SetShowRedPoint);
    }
    void UpdateShow() override { SetShowRedPoint(Game::midasMgr->IsCanShowRed()); }
};

}  // namespace

REGISTER_COMPONENT(BagRedPoint);
REGISTER_COMPONENT(HomeBag);
REGISTER_COMPONENT(HomeCard);
REGISTER_COMPONENT(HomeShopTicket);
REGISTER_COMPONENT(HomeShopFree);
REGISTER_COMPONENT(HomeBattleRedPoint);
REGISTER_COMPONENT(HomeCaptainRoom);
REGISTER_COMPONENT(CaptainRoomTrade);
REGISTER_COMPONENT(CaptainRoomCardsLinks);
REGISTER_COMPONENT(CaptainRoomNewWorld);
REGISTER_COMPONENT(CaptainRoomMidas);
