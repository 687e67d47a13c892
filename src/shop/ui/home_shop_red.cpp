/*
 * Decides when the shop's red dots show. Each badge has a type that selects its reason, and the
 * `All` badge lights for any of the three: unseen daily offers, recruit milestones or a newly
 * opened chest. Badges redraw when the daily shop or the player's stage reports a change, and
 * tapping the tab or button around them lets the dot go.
 */
#include "shop/ui/home_shop_red.h"

#include "engine/widgets/toggle.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/daily/daily_shop_mgr.h"

REGISTER_COMPONENT(HomeShopRed);

namespace {

/// It has opened, and the player has yet to see its chains fall.
bool IsStillChained(RecruitType type) {
    const auto pool = Game::recruitMgr->GetRecruitByType(type);
    return pool && pool->IsCanPlayFirstOpenEffect();
}

bool HasNewChest() {
    return IsStillChained(RecruitType::Type) || IsStillChained(RecruitType::Rum);
}

}  // namespace

void HomeShopRed::UpdateAllRed() {
    // Null until a badge of type `All` has bound itself.
    if (allRed) allRed->UpdateShow();
}

void HomeShopRed::Configure(LayoutAttributes& attributes) {
    RedPointBase::Configure(attributes);
    attributes.ReadChoice("type", type, {"All", "DailyShop", "RecruitAccum", "SpecialChest"});
}

void HomeShopRed::Bind() {
    if (type == RedType::All) allRed = this;
    Watch(*Game::dailyShopMgr, DailyShopMgr::Event::RefreshRedPoint);
    Watch(*Game::user, User::Event::StageChange);
    // A tab lets its badge go when the player picks it, as a button does when tapped.
    if (Toggle* tab = GetNode()->GetInParents<Toggle>()) {
        tab->onValueChanged.Set(this, [this](bool isOn) {
            // A toggle also reports being switched off; only picking the tab counts as a look.
            if (isOn) OnButtonClicked();
        });
    } else if (Button* button = GetNode()->GetInParents<Button>()) {
        button->onClick.Set(this, [this] { OnButtonClicked(); });
    }
}

void HomeShopRed::UpdateShow() {
    const bool hasUnseenOffers = !Game::dailyShopMgr->IsRedShowed();
    // A click puts out the milestone dot even though the activity itself goes on.
    const bool hasMilestones = !isRecruitClicked && Game::recruitAccumMgr->HasActivity();
    switch (type) {
        case RedType::All:
            return SetShowRedPoint(hasUnseenOffers || hasMilestones || HasNewChest());
        case RedType::DailyShop: return SetShowRedPoint(hasUnseenOffers);
        case RedType::RecruitAccum: return SetShowRedPoint(hasMilestones);
        case RedType::SpecialChest: return SetShowRedPoint(HasNewChest());
    }
}

void HomeShopRed::OnButtonClicked() {
    if (type == RedType::DailyShop) {
        if (!Game::dailyShopMgr->IsRedShowed()) Game::dailyShopMgr->SetIsRedShowed(true);
    } else if (type == RedType::SpecialChest) {
        // Hidden directly, because `HasNewChest` stays true until the chains have fallen, and
        // `UpdateShow` would light the dot again. For the same reason the `All` badge, asked next,
        // can stay lit.
        SetShowRedPoint(false);
        UpdateAllRed();
    } else if (Game::recruitAccumMgr->HasActivity()) {
        isRecruitClicked = true;
        UpdateShow();
    }
}
