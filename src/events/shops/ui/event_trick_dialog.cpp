/*
 * Lists the running event's tricks, lets the player unlock or raise them, and drives the badge
 * that says one can be raised. The dialog draws its cells from the event's EventTrickMgr and draws
 * them again when a trick prop count changes. A click goes from the cell to the manager, after
 * which the cell redraws itself. The manager is looked up anew at each use; without one the list
 * is empty and the badge is off.
 */
#include "events/shops/ui/event_trick_dialog.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/animation/particles.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_trick_mgr.h"
#include "rewards/ui/prop_item.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "ui/tip_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(EventTrickItem);
REGISTER_COMPONENT(EventTrickDialog);
REGISTER_COMPONENT(EventTrickRedPoint);

namespace {

// Null while no event runs or the event has no trick manager, so callers must check.
EventTrickMgr* Tricks() {
    EventBase* event = Game::eventMgr->GetCurEvent();
    return event ? event->eventTrickMgr.get() : nullptr;
}

}  // namespace

// One trick

void EventTrickItem::Init(EventTrickData& trick) {
    // Not owned: the click handler reads the trick later, so it must outlive its use by this cell.
    trickData = &trick;
    GetNode()->SetActive(true);
    textName->SetText(trick.GetName());
    textDesc->SetText(trick.GetDesc());
    textProgress->SetText(trick.GetProgressDesc());
    imgProgress->SetFillAmount(std::clamp(trick.GetProgressValue(), 0.0f, 1.0f));
    textLv->SetText(Localization::Get("common_Lv") + std::to_string(std::max(trick.GetLevel(), 1)));
    propItem->InitPropItem(PropType::EventCasinoTrick, ParseInt(trick.GetId()).value_or(0));
    propItem->SetPropNum(1);
    propItem->ResetIcon(trick.GetIcon());

    const bool isLocked = trick.GetLevel() == 0;
    const bool canRaise = trick.IsCanUpgrade();
    // A trick that has not been unlocked yet is grey all over, its button too.
    Tools::SetGameObjectWithGray(GetNode(), isLocked);
    // Exactly one of these five is on: the full-level mark at the top level, otherwise one button
    // for each pairing of locked or not and raisable or not.
    fullLevelGo->SetActive(trick.IsMaxLevel());
    btnUpgradeGo->SetActive(!trick.IsMaxLevel() && !isLocked && canRaise);
    btnUpgradeGrayGo->SetActive(!trick.IsMaxLevel() && !isLocked && !canRaise);
    btnCanUnlockGo->SetActive(!trick.IsMaxLevel() && isLocked && canRaise);
    btnLockedGo->SetActive(!trick.IsMaxLevel() && isLocked && !canRaise);
}

void EventTrickItem::OnClickedUpgrade() {
    EventTrickMgr* tricks = Tricks();
    if (!trickData || !tricks) return;
    // A grey button still answers: it says how many more of the trick the machine must pay.
    if (!trickData->IsCanUpgrade()) {
        // With 10 needed at this level and 7 owned, the tip says 3; it never says less than 1.
        const int missing =
            trickData->GetLevelExp(trickData->GetLevel()) - trickData->GetOwnCount();
        TipMgr::Show(Localization::Format("event_trick_short", std::max(missing, 1)));
        return;
    }
    AudioMgr::PlaySound(SoundDefine::CardLevelUp);
    upgradeEffectPlay->Play();
    tricks->UpgradeTrick(*trickData);
    // The dialog listens for prop counts but not for level changes, so the cell is redrawn here.
    Init(*trickData);
}

// The dialog

void EventTrickDialog::Refresh() {
    EventUIPage::Refresh();
    RefreshItems();
    // Cleared first, so that a second Refresh without a Hide leaves one subscription, not two.
    events.Clear();
    if (EventTrickMgr* tricks = Tricks()) {
        events.On(*tricks, EventTrickMgr::Event::TrickPropCountChange, this,
                  &EventTrickDialog::RefreshItems);
    }
}

void EventTrickDialog::Hide() {
    events.Clear();
    EventUIPage::Hide();
}

void EventTrickDialog::RefreshItems() {
    EventTrickMgr* tricks = Tricks();
    std::vector<EventTrickData*> shown;
    if (tricks) {
        for (EventTrickData& trick : tricks->EventTrickDatas()) shown.push_back(&trick);
    }
    Layout::Fill<EventTrickItem>(
        *itemRoot, shown, [](EventTrickItem& cell, EventTrickData* trick) { cell.Init(*trick); });
}

// The badge

void EventTrickRedPoint::Bind() {
    if (EventTrickMgr* tricks = Tricks()) {
        Watch(*tricks, EventTrickMgr::Event::TrickPropCountChange);
        Watch(*tricks, EventTrickMgr::Event::TrickLevelChange);
    }
}

void EventTrickRedPoint::UpdateShow() {
    const EventTrickMgr* tricks = Tricks();
    SetShowRedPoint(Game::IsEventStage() && tricks && tricks->IsCanUpgrade());
}
