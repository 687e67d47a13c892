/*
 * Shows one pool as a card with its chest, price or free draws, time left and lock, and opens its
 * dialog on a tap. `InitItem` sets the parts that stay the same for a pool, starts the unlock
 * effect if it is due, and calls `Bind`. From then on, events of the pool and of its key lead to
 * `SetContentShow`, which redraws the rest. `isBreakingChains` links the effect to the redraw, so
 * that the lock stays until the chains have fallen.
 */
#include "rewards/recruit/ui/recruit_item.h"

#include "cards/card.h"
#include "cards/ui/card_look.h"
#include "config/recruit_tables.h"
#include "engine/animation/skeleton.h"
#include "islands/island_mgr.h"
#include "islands/task/task_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/ui/draw_controls.h"
#include "rewards/recruit/ui/pool_look.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RecruitItem);

namespace {

// Names must match those under which the dialogs are registered. Kinds not listed, such as
// `EventPeachCity`, give null, and a tap on their card then opens nothing.
const char* DialogOf(RecruitType type) {
    switch (type) {
        case RecruitType::Free: return "RecruitFreeDialog";
        case RecruitType::Premium:
        case RecruitType::Normal: return "RecruitNormalDialog";
        case RecruitType::Type:
        case RecruitType::Nation: return "RecruitSelectDialog";
        case RecruitType::Rum: return "RecruitRumDialog";
        case RecruitType::Stipulate: return "RecruitStipulateDialog";
        case RecruitType::Myth: return "RecruitMythDialog";
        default: return nullptr;
    }
}

}  // namespace

void RecruitItem::InitItem(std::shared_ptr<Recruit> shown) {
    recruit = std::move(shown);
    const RecruitType type = recruit->GetRecruitType();
    const bool isGrand = type == RecruitType::Stipulate || type == RecruitType::Myth;
    GetNode()->SetName(fmt::format("pool{}", int(type)));
    textName->SetText(recruit->GetName());
    textName->SetColor(Theme::GetColor(isGrand ? "gold" : "cream"));
    bgPorp->SetSprite(PoolLook::Panel(type));
    imgIconPro->SetSprite(PoolLook::Chest(type));
    lightStarGo->SetActive(isGrand);
    contryGo->SetActive(type == RecruitType::Nation);
    typeGo->SetActive(type == RecruitType::Type);
    const std::vector<int> featured = recruit->StipulateRecruitCards();
    // The first featured card lends its icon as the mark; a pool that features none passes null.
    CardLook::ShowMark(*starImg, featured.empty() ? nullptr : Card(featured[0]).GetIconSprite());
    textAccum->SetText(fmt::format("+{}", recruit->GetAccum()));
    textUnlockLevel->SetText(LockText());

    // The card may have shown another pool whose chains were still breaking. Its delay, its
    // animation and its flag are all dropped, or the new pool would look locked without cause.
    Tweens::Kill(this);
    ironChain->ClearTracks();
    isBreakingChains = false;
    // Must come before `Bind`, whose redraw reads `isBreakingChains`; the other way round, the
    // lock would vanish at first and then come back.
    CheckPlayUnlockEffect();
    Bind();
}

void RecruitItem::OnEnable() {
    // The card can be enabled before `InitItem` has given it a pool.
    if (recruit) Bind();
}

void RecruitItem::Bind() {
    // `InitItem` and `OnEnable` both lead here, so old subscriptions go first to keep one of each.
    events.Clear();
    for (EventKey event :
         {Recruit::Event::NumChange, Recruit::Event::ResetTime, Recruit::Event::RefreshCountDown}) {
        events.On(*recruit, event, this, &RecruitItem::SetContentShow);
    }
    // A pool without a key has no bag entry to listen to.
    if (const PropType key{recruit->GetDataCfg().tokenId}; key != PropType::None) {
        events.On(*Game::bagMgr->GetSinglePropByType(key), BagProp::Event::CountChange, this,
                  &RecruitItem::SetContentShow);
    }
    SetContentShow();
}

void RecruitItem::SetContentShow() {
    const bool isFree = recruit->GetRecruitType() == RecruitType::Free;
    textDesc->SetText(recruit->GetDesc());
    accumGo->SetActive(Game::recruitAccumMgr->HasActivity() && recruit->GetAccum() > 0);
    objFreeRoot->SetActive(isFree);
    objBuy->SetActive(!isFree);
    objFree->SetActive(recruit->IsCanFreeRecruit());
    // Both branches write to `textCount`, `timerGo` and `textTime`, so just one of them may run.
    isFree ? ShowFreeDraws() : SetRecruitTicketCount();
    ResetLockStatus();
}

void RecruitItem::ShowFreeDraws() {
    const int left = recruit->GetFreeNum();
    textCount->SetText(Localization::Get("RecruitFreeDialog_des"));
    textFree->SetText(fmt::format("{}/{}", left, RecruitMgr::FreeRecruitPreDayCount));
    // Two different waits: the advert mark stands for the pause between draws while some are left,
    // the timer for the refresh once none are.
    objVideo->SetActive(left > 0 && recruit->GetFreeCountDown() > 0);
    timerGo->SetActive(left <= 0);
    textTime->SetText(Tools::FormatTime(std::max<int64_t>(recruit->GetRefreshCountDown(), 0)));
}

void RecruitItem::SetRecruitTicketCount() {
    const RecruitInfo order = recruit->SingleOrder();
    const int keys = recruit->KeysHeld();
    textCount->SetText(DrawButton::Caption(1));
    imgExpendIconProp->SetSprite(PoolLook::PriceIcon(order.propType));
    // A single key is enough to show the price in keys; with none, the cost of the order stands
    // there, shortened for display.
    textExpend->SetText(keys > 0 ? PoolLook::KeyPrice(keys)
                                 : Tools::ToDisplayUnit(order.expendCount));
    timerGo->SetActive(recruit->IsStipulateRecruit());
    if (!recruit->IsStipulateRecruit()) return;
    textTime->SetText(Tools::FormatTimeDayMinuteSecDesc(recruit->GetRefreshCountDown()));
}

void RecruitItem::ResetLockStatus() {
    // The pool is already open while its chains break, so the flag keeps it looking locked until
    // the animation ends.
    const bool isLocked = isBreakingChains || !recruit->IsOpened();
    objLockGo->SetActive(isLocked);
    contentGo->SetGrey(isLocked);
}

void RecruitItem::CheckPlayUnlockEffect() {
    if (!recruit->IsCanPlayFirstOpenEffect()) return;
    // Recorded before anything plays, so a card that goes away halfway does not count as still
    // owing the effect.
    recruit->RecordPlayFirstOpenTag();
    isBreakingChains = true;
    // Tied to the card so that `InitItem` can cancel it. After half a second the sound and the
    // animation start together, and the lock goes when the animation is done.
    Tweens::Delay(this, 0.5f, [this] {
        AudioMgr::PlaySound("ui_chainBreak");
        ironChain->Play("lt", [this] {
            isBreakingChains = false;
            ResetLockStatus();
        });
    });
}

// Gives the reason why a tap cannot lead to a draw, or an empty string if there is none. A closed
// pool is reported before missing keys.
std::string RecruitItem::Obstacle() const {
    const RecruitType type = recruit->GetRecruitType();
    if (!recruit->IsOpened()) {
        return type == RecruitType::Free
                   ? Localization::Format("HomeBottomPage_prompt1", recruit->GetUnlockStage(),
                                          RecruitMgr::FreeRecruitTaskLimitNum)
                   : Localization::Format("common_unlockTip", recruit->GetUnlockStage());
    }
    // Below the diamond stage these two pools can be paid for with keys alone: with no key the tap
    // is turned away, with one it goes through.
    const bool takesOnlyKeys = (type == RecruitType::Normal || type == RecruitType::Premium) &&
                               Game::user->Stage() < RecruitMgr::DiamondRecruitUnlockStage;
    if (!takesOnlyKeys || recruit->KeysHeld() > 0) return {};
    return Localization::Format("DiamondRecruitPrompt", RecruitMgr::DiamondRecruitUnlockStage);
}

// The free chest opens after the first tasks of its own island, so there its lock counts them
// instead of naming the island that the player is already on.
std::string RecruitItem::LockText() const {
    const int island = recruit->GetUnlockStage();
    if (recruit->GetRecruitType() == RecruitType::Free && Game::user->Stage() == island) {
        return Localization::Format("RecruitItem_lockTasks",
                                    Game::islandMgr->taskManager->TaskCompletedCount(),
                                    RecruitMgr::FreeRecruitTaskLimitNum);
    }
    return fmt::format("{} {}", Localization::Get("title_stage"), island);
}

void RecruitItem::OnItemClicked() {
    if (const std::string obstacle = Obstacle(); !obstacle.empty()) return TipMgr::Show(obstacle);
    // Noted at the tap, for the milestone view later starts its flying gain from this spot.
    Game::recruitAccumMgr->scoreFlyStartPos = RewardFlyMgr::PlaceOf(*accumGo);
    // The dialog gets the shared pool itself as its data, which `RecruitBaseDialog::Refresh` reads
    // back.
    if (const char* dialog = DialogOf(recruit->GetRecruitType())) UIPage::ShowPage(dialog, recruit);
}
