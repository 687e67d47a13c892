/*
 * Plays a spin whose outcome is already settled. A press asks slotCfg for a SlotSpin, StartSpin
 * sets three reels going one after another, and each SlotGroup slides its strip with a tween while
 * Update recycles the cells that fall out of the window. When the last reel stops, ReelStopped
 * frees the machine, sends the prizes flying and, for a triple, shows the tip. starsOnTheWay holds
 * back won stars from the counter until their flights land. A reel needs Init before it can roll,
 * since its heights and face count are measured there.
 */
#include "events/slot/ui/slot_view.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "config/localization.h"
#include "engine/animation/particles.h"
#include "events/event_mgr.h"
#include "events/shops/ui/event_shop_page.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(SlotItem);
REGISTER_COMPONENT(SlotGroup);
REGISTER_COMPONENT(Slot);

namespace {

constexpr int kReels = 3;
/// Each reel turns longer than the one before it, so that they stop left to right.
constexpr int kFirstReelTurns = 3;
constexpr float kShortestSpin = 0.8f;
// These add up from reel to reel, so no reel turns for less time than the one before it: at full
// spread they take 1.0, 1.3 and 1.8 seconds.
constexpr float kSpinSpread[kReels] = {0.2f, 0.3f, 0.5f};
// Reels start at 0, 0.15 and 0.3 seconds, so even with no spread at all each stops 0.15 seconds
// after its neighbour.
constexpr float kReelStartStep = 0.15f;
/// Of a reel's turn: when its faces blur, and when they are sharp again as it slows.
constexpr float kBlurFrom = 0.1f;
constexpr float kBlurTo = 0.8f;
constexpr float kTipDelay = 1;
constexpr float kTipFade = 0.1f;
constexpr float kTipStays = 3;
constexpr float kLightsPulse = 0.35f;
constexpr int kMostStarIcons = 15;

// The cosmetic generator is enough here, because it changes how long a reel turns and not where it
// stops.
float Spread(float most) {
    return Random::Cosmetic().Range(0.0f, most);
}

}  // namespace

// One face

void SlotItem::SetIndex(int face) {
    index = face;
    UpdateShow();
}

void SlotItem::SetShowBlur(bool blurred) {
    isBlur = blurred;
    UpdateShow();
}

void SlotItem::SetPosY(float y) {
    GetNode()->SetAnchoredPosition({0, y});
}

float SlotItem::GetPosY() const {
    return GetNode()->AnchoredPosition().y;
}

float SlotItem::GetItemHeight() const {
    return GetNode()->Size().y;
}

// Before Init there is nothing to draw from, so the setters only store their value and a later
// call draws it.
void SlotItem::UpdateShow() {
    if (!slotInfo) return;
    iconImg->SetSprite(slotInfo->GetSprite(index, isBlur));
    countText->SetText(slotInfo->GetDisplayCount(index));
    // A turning face is a blur: its amount cannot be read until it slows.
    countText->GetNode()->SetActive(!isBlur);
}

// One reel

void SlotGroup::Init(ISlot& slot) {
    slotInfo = &slot;
    items = contentTf->GetAllInChildren<SlotItem>();
    // At least one face, since the count is used as a divisor below and when cells wrap.
    faces = std::max(slot.GetItemCount(), 1);
    if (items.empty()) return Log::Error("A reel of the slot machine has no cells");
    itemHeight = items.front()->GetItemHeight();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items[i]->Init(slot);
        // With 5 cells and 4 faces the cells show 0, 1, 2, 3, 0 and stand at -1, 0, 1, 2 and 3
        // cell heights.
        items[i]->SetIndex(i % faces);
        items[i]->SetShowBlur(false);
        // Cell 1 stands on the pay line.
        items[i]->SetPosY(itemHeight * static_cast<float>(i - 1));
    }
    // The topmost cell's face and place are where WrapCells goes on from. The two must always
    // describe the same cell.
    lastIndex = items.back()->Index();
    lastY = items.back()->GetPosY();
    singleCycleHeight = itemHeight * static_cast<float>(faces);
    contentTf->SetAnchoredPosition({0, 0});
    // Matches the layout above: with the strip at 0, cell 1 is on the pay line.
    curIndex = 1;
}

void SlotGroup::OnRefresh() {
    for (SlotItem* item : items) item->UpdateShow();
}

void SlotGroup::SetBlur(bool blurred) {
    for (SlotItem* item : items) item->SetShowBlur(blurred);
}

void SlotGroup::RollToIndex(int index, float time, int round, std::function<void()> onFinish) {
    // Back into one cycle, moving the cells the other way so that nothing jumps on screen.
    const float y = contentTf->AnchoredPosition().y;
    // fmod keeps the sign, so a strip that has run down stays at or below 0. With a cycle of 800,
    // -2500 folds to -100; the cells then shift by -2400 while the strip rises by 2400. Without
    // this the position would grow with every spin and lose precision.
    const float folded = singleCycleHeight > 0 ? std::fmod(y, singleCycleHeight) : y;
    const float shift = y - folded;
    for (SlotItem* item : items) item->SetPosY(item->GetPosY() + shift);
    lastY += shift;
    contentTf->SetAnchoredPosition({0, folded});

    Tweens::Kill(contentTf.Get());
    // Down is negative. With 8 faces of height 100, going from face 1 at 0 to face 4 in 3 turns
    // gives 0 - 2400 - 300 = -2700. A lower index shortens the way by less than one cycle, so with
    // one full turn or more the strip still runs down.
    const float target = folded - singleCycleHeight * static_cast<float>(round) -
                         itemHeight * static_cast<float>(index - curIndex);
    Tweens::MoveAnchoredY(contentTf.Get(), target, time).OnComplete(std::move(onFinish));
    // In a roll of 1 second the faces blur at 0.1 and are sharp again at 0.8, in time to be read
    // as they stop.
    Tweens::Delay(this, time * kBlurFrom, [this] { SetBlur(true); });
    Tweens::Delay(this, time * kBlurTo, [this] { SetBlur(false); });
    // From here on this names the destination, not the face now showing, so the next roll must
    // wait until this one has landed. The double remainder brings a negative index into range: -1
    // of 8 faces becomes 7.
    curIndex = (index % faces + faces) % faces;
}

// The tween moves the strip alone, so the cells have to be checked while it runs.
void SlotGroup::Update() {
    WrapCells();
}

void SlotGroup::WrapCells() {
    // Without a height a cell would never climb back over the edge, and the loop below could run
    // forever.
    if (items.empty() || itemHeight <= 0) return;
    const float stripY = contentTf->AnchoredPosition().y;
    const float bottom = -0.5f * GetNode()->Size().y;
    // A cell whose top has left the window at the bottom comes back above the highest one.
    for (bool moved = true; moved;) {
        // Passes repeat until one moves nothing, because a long frame can carry the strip past
        // several cells, or past the same cell twice.
        moved = false;
        for (SlotItem* item : items) {
            // Positions are cell centres. In a window 300 high with cells of 100, the edge is at
            // -150: a centre at -200 stays, one at -201 wraps.
            if (item->GetPosY() + stripY + itemHeight / 2 >= bottom) continue;
            // Height and face advance together, so the strip keeps its order however many cells
            // wrap at once; after face 7 of 8 comes face 0.
            lastY += itemHeight;
            item->SetPosY(lastY);
            lastIndex = (lastIndex + 1) % faces;
            item->SetIndex(lastIndex);
            moved = true;
        }
    }
}

// The machine

void Slot::OnCreate() {
    // The reels must be collected first, as Init walks this list.
    slotGroups = reels->GetAllInChildren<SlotGroup>();
    Init(slotCfg);
    leftPar->Stop();
    rightPar->Stop();
    midPar->Stop();
    tipCanvasGroup->SetActive(false);
}

// Reels and cells keep a pointer to `slot`, so it must outlive them. It supplies what they show;
// the spin itself is drawn from slotCfg.
void Slot::Init(ISlot& slot) {
    for (SlotGroup* reel : slotGroups) reel->Init(slot);
    SetLever(false);
}

void Slot::Refresh() {
    // The rules refresh first, because the cells read their amounts from them when redrawn.
    slotCfg.OnRefresh();
    for (SlotGroup* reel : slotGroups) reel->OnRefresh();
}

void Slot::SetStarCounter(Node& counter, std::function<void()> onChange) {
    starCounter = Handle<Node>(&counter);
    onShownStarsChange = std::move(onChange);
}

void Slot::SetLever(bool isDown) {
    upGo->SetActive(!isDown);
    downGo->SetActive(isDown);
}

const char* Slot::ResultSound(const SlotSpin& spin) {
    // The triple is asked first, so it gets the large sound whatever IsPair says of it.
    if (spin.IsTriple()) return "slot_coins_l";
    return spin.IsPair() ? "slot_coins_m" : "slot_coins_s";
}

void Slot::OnStartSpinClicked() {
    guideGo->SetActive(false);
    if (isSpinning) return;
    const auto spin = slotCfg.Spin();
    if (!spin) {
        // The shop opens where stars are sold, and closing it leads back to the machine.
        PromptDialog::ShowTip(Localization::Get("event_spin_count_enought_tips"), [] {
            UIPage::ClosePage("EventLuklySpinSlotPage");
            auto* shop = UIPage::ShowPage<EventShopPage>();
            if (!shop) return;
            shop->SwitchType(ShopEventItemGroup::Coin);
            shop->OnPageClosed = [] { Game::eventMgr->OnTouchedSpecailBuilding(); };
        });
        return;
    }
    // Set before the callback below, which may read it through StarsOnTheWay. With 100 stars, a
    // stake of 10 and a win of 50, the bag already holds 140 while the counter can show 90.
    starsOnTheWay = 0;
    for (const SlotSpin::Payout& payout : spin->payouts) {
        if (payout.reward.propType == PropType::EventCasinoLuckyStar) {
            starsOnTheWay += payout.reward.propNum;
        }
    }
    if (onShownStarsChange) onShownStarsChange();
    AudioMgr::PlaySound("slot_button");
    SetLever(true);
    startBtn->SetInteractable(false);
    Log::Info("The reels stop at {},{},{}", spin->faces[0], spin->faces[1], spin->faces[2]);
    const char* sound = ResultSound(*spin);
    StartSpin(*spin, [this, sound] {
        startBtn->SetInteractable(true);
        SetLever(false);
        AudioMgr::PlaySound(sound);
    });
}

void Slot::StartSpin(const SlotSpin& spin, std::function<void()> onFinish) {
    // Both sizes are checked because the loop indexes both by reel. Any beyond the first three are
    // left alone.
    if (static_cast<int>(slotGroups.size()) < kReels || spin.faces.size() < kReels) {
        Log::Error("The slot machine has {} reels for {} faces", slotGroups.size(),
                   spin.faces.size());
        return onFinish();
    }
    isSpinning = true;
    tipCanvasGroup->SetActive(false);
    float time = kShortestSpin;
    // Sized before any delay fires, since each reel writes its sound by index.
    spinSounds.assign(kReels, nullptr);
    for (int reel = 0; reel < kReels; ++reel) {
        time += Spread(kSpinSpread[reel]);
        // The time and the spin are captured by value: the time changes with the next reel, and
        // the caller's spin is gone before the reels stop.
        Tweens::Delay(
            this, kReelStartStep * static_cast<float>(reel), [this, reel, time, spin, onFinish] {
                spinSounds[reel] =
                    AudioMgr::PlaySound("slot_spin_" + std::to_string(reel + 1), {}, true);
                slotGroups[reel]->RollToIndex(
                    spin.faces[reel], time, kFirstReelTurns + reel,
                    [this, reel, spin, onFinish] { ReelStopped(reel, spin, onFinish); });
            });
    }
    // The lights chase while the reels turn.
    Tweens::Kill(lights.Get());
    // This loop has no end of its own; the last reel kills it and restores full alpha.
    Tweens::Fade(lights.Get(), 0.4f, kLightsPulse).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Slot::ReelStopped(int reel, const SlotSpin& spin, const std::function<void()>& onFinish) {
    if (spinSounds[reel]) spinSounds[reel]->Stop();
    spinSounds[reel] = nullptr;
    AudioMgr::PlaySound("slot_stop_" + std::to_string(reel + 1));
    // The reels stop in order, so the last index closes the whole spin.
    if (reel != kReels - 1) return;
    // Cleared before onFinish, so the callback finds a machine that can spin again.
    isSpinning = false;
    Tweens::Kill(lights.Get());
    lights->SetAlpha(1);
    onFinish();
    FlyPayouts(spin);
    BurstCoins(spin);
    if (spin.IsTriple()) {
        const int face = spin.faces[0];
        Tweens::Delay(this, kTipDelay, [this, face] { ShowTip(face); });
    }
}

void Slot::FlyPayouts(const SlotSpin& spin) {
    const Vec2 middle = RewardFlyMgr::PlaceOf(*reels);
    // Where the reel stands on this screen: a fixed spacing in pixels put the first reel's prizes
    // beyond the left edge of a small window.
    const auto reelPlace = [&](int reel) {
        return reel < std::ssize(slotGroups) ? RewardFlyMgr::PlaceOf(*slotGroups[reel]->GetNode())
                                             : middle;
    };
    // The rewards are borrowed from `spin`, which outlives this list.
    std::vector<std::pair<const RewardData*, Vec2>> flights;
    for (const SlotSpin::Payout& payout : spin.payouts) {
        // A reel of 0 or more names the one that won; a negative one means the prize belongs to no
        // single reel.
        if (payout.reel >= 0) {
            flights.emplace_back(&payout.reward, reelPlace(payout.reel));
            continue;
        }
        // A triple pours from the whole machine.
        flights.emplace_back(&payout.reward, middle);
        // With the flight from the middle, one such prize is seen four times. It is paid once, by
        // the rules.
        for (int reel = 0; reel < kReels; ++reel) {
            flights.emplace_back(&payout.reward, reelPlace(reel));
        }
    }
    // Shared, because the landings are reported after this function has returned.
    const auto flyingStars = std::make_shared<int>(0);
    for (const auto& [reward, from] : flights) {
        if (reward->propType == PropType::EventCasinoLuckyStar && starCounter) {
            FlyStarsToCounter(*reward, from, flyingStars);
        } else {
            RewardFlyMgr::FlyReward(*reward, from);
        }
    }
    // No flight will report to the counter, for example when none was set, so the held stars are
    // released at once.
    if (*flyingStars == 0 && starsOnTheWay != 0) {
        starsOnTheWay = 0;
        if (onShownStarsChange) onShownStarsChange();
    }
}

void Slot::FlyStarsToCounter(const RewardData& stars, Vec2 from, std::shared_ptr<int> flying) {
    ++*flying;
    // The icons are only a picture of the amount: half a star shows 1, and 200 stars show 15.
    const int icons = std::clamp(static_cast<int>(stars.propNum), 1, kMostStarIcons);
    // Handles rather than plain pointers, since the machine may be gone when the stars land.
    const Handle<Slot> self(this);
    const Handle<Node> counter = starCounter;
    RewardFlyMgr::FlyGroupEffect(stars.propType, 0, icons, from,
                                 RewardFlyMgr::PlaceOf(*counter.Get()),
                                 [self, counter, flying, icons](int arrived) {
                                     // The test on `arrived` stands before the decrement, so a
                                     // flight is counted off once, by its last icon, and not by
                                     // each star.
                                     RewardFlyMgr::DoButtonmScaleEffect(counter.Get());
                                     // The counter takes the win in once the last star of the last
                                     // flight is in.
                                     if (arrived < icons || --*flying > 0 || !self) return;
                                     self->starsOnTheWay = 0;
                                     if (self->onShownStarsChange) self->onShownStarsChange();
                                 });
}

void Slot::BurstCoins(const SlotSpin& spin) {
    // Coins by the size of the win: a trickle, a fountain, or all three at once.
    midPar->Play();
    // A pair gets the same middle burst as no match; only a triple adds the sides.
    if (!spin.IsTriple()) return;
    leftPar->Play();
    rightPar->Play();
}

void Slot::ShowTip(int face) {
    // The picture goes by face but the amount by pay row, so the face is turned into its row
    // first.
    const int row = SlotConfig::TripleRow(face);
    iconImg->SetSprite(slotCfg.GetSprite(face, false));
    countText->SetText("+" + Tools::ToDisplayUnit(slotCfg.GetCount(row, false)));
    Node* tip = tipCanvasGroup.Get();
    tip->SetActive(true);
    // Transparent before the first fade, so the tip does not flash up at full strength. It is gone
    // after 3.2 seconds, or sooner if a new spin hides it.
    tip->SetAlpha(0);
    Tweens::Kill(tip);
    Tweens::NewSequence(this)
        .Append(Tweens::Fade(tip, 1, kTipFade))
        .AppendInterval(kTipStays)
        .Append(Tweens::Fade(tip, 0, kTipFade))
        .AppendCallback([tip] { tip->SetActive(false); });
}
