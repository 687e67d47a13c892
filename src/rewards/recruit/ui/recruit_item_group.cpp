/*
 * Keeps its own copy of one shelf's pools and shows a list row for each. Show reads the pools from
 * the managers, subscribes to their change event and fills the list. After that, a pool reported
 * closed is struck from the copy and the list is filled again, until Hide drops the subscription.
 */
#include "rewards/recruit/ui/recruit_item_group.h"

#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_myth_mgr.h"
#include "rewards/recruit/ui/recruit_item.h"
#include "shell/game.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RecruitItemGroup);

namespace {

/// How far the shelf steps aside for a milestone panel that is new.
constexpr float kSlideDistance = 180;

}  // namespace

void RecruitItemGroup::Show(int startIndex, bool showAccumActivityTag) {
    RecruitMgr& recruitment = *Game::recruitMgr;
    // Both calls must come before the list is read, because `pools` is a copy that later changes
    // in the manager do not reach.
    recruitment.CheckAddNewStipulateRecruit();
    recruitment.SortRecruits();
    pools = startIndex == 0 ? recruitment.GetTreasureChest() : recruitment.GetSpecialChest();
    if (startIndex != 0) pools.push_back(Game::recruitMythMgr->GetRecruit());

    SetActive(true);
    // Without this, a second Show with no Hide between would subscribe twice.
    events.Clear();
    events.On(recruitment, RecruitMgr::Event::RecruitChange, this,
              &RecruitItemGroup::EventRecruitChange);
    list->ScrollToStart();
    FillShelf();

    const bool makesRoom =
        showAccumActivityTag && Game::recruitAccumMgr->GetRecruitAccum().IsFirstShow();
    // A slide left over from an earlier Show would go on moving the node away from the position
    // set next.
    Tweens::Kill(contentGo);
    contentGo->SetLocalPosition({makesRoom ? -kSlideDistance : 0, 0});
    if (makesRoom) Tweens::MoveX(contentGo, 0, 0.3f).SetDelay(0.5f);
}

void RecruitItemGroup::Hide() {
    events.Clear();
    SetActive(false);
}

void RecruitItemGroup::FillShelf() {
    list->Fill<RecruitItem>(pools,
                            [](RecruitItem& item, const auto& pool) { item.InitItem(pool); });
}

void RecruitItemGroup::EventRecruitChange(std::shared_ptr<Recruit> closed) {
    // Pools are matched by pointer, so a pool that is not on this shelf erases nothing and the
    // list is left alone.
    if (std::erase(pools, closed) > 0) FillShelf();
}
