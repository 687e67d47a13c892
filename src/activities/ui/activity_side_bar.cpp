/*
 * Keeps a column of entry nodes in step with what the registered activities report as running.
 * Registrations go into one sorted list shared by the whole program, and each bar compares that
 * list with its own `placed` records to make or drop nodes. Show() subscribes to the activities'
 * events, syncs, and starts a repeating check. Events then add and drop entries, while the check
 * notices entries that switch themselves on or off. Column heights are set in SetSideBgSizeByNum;
 * in the check, `isFlodTag` and `lastActivityCount` decide whether a resize is due.
 */
#include "activities/ui/activity_side_bar.h"

#include <algorithm>
#include <memory>

#include "config/localization.h"
#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_box.h"
#include "engine/widgets/scroll_view.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ActivitySideBar);
REGISTER_COMPONENT(ActivityNotificationDialog);

namespace {

/// Room below the rows for the fold and notice controls, and the mask's own margin.
constexpr float kControlsHeight = 150;
constexpr float kMaskMargin = 10;
constexpr float kSquash = 0.95f;
constexpr float kStretch = 1.05f;
constexpr float kSquashSeconds = 0.15f;
constexpr float kCheckSeconds = 1;

/// Kept in order of their place in the bar; registrations come from many files, in any order.
std::vector<std::unique_ptr<ActivitySideRegistration>>& Registrations() {
    // A local static is built on first use, so a registration made during another file's static
    // initialisation finds it ready. The unique_ptr keeps each registration at one address while
    // the vector grows, which `Placed::registration` relies on.
    static std::vector<std::unique_ptr<ActivitySideRegistration>> all;
    return all;
}

bool Contains(const ActivitySideRegistration::Ids& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SetHeightOf(Node& node, float height) {
    if (auto* box = node.Get<LayoutBox>()) {
        // Index 1 is the vertical axis.
        box->sizing[1] = Sizing::Fixed;
        box->Resize(1, height);
    } else {
        node.SetHeight(height);
    }
}

}  // namespace

// The result exists so that a static bool can be initialised by the call.
bool ActivitySideBar::Register(ActivitySideRegistration registration) {
    auto& all = Registrations();
    auto made = std::make_unique<ActivitySideRegistration>(std::move(registration));
    // Equal orders keep their order of arrival: with 10, 40, 40 in the list, another 40 goes last
    // and a 20 goes before the first 40.
    const auto after = std::upper_bound(all.begin(), all.end(), made->order,
                                        [](int order, const auto& r) { return order < r->order; });
    all.insert(after, std::move(made));
    return true;
}

void ActivitySideBar::OnCreate() {
    lastActivityCount = 0;
    bgRectTran->SetActive(false);
    maskRectTran->SetActive(false);
    redGo->SetActive(false);
}

void ActivitySideBar::OnDestroy() {
    for (const Placed& entry : placed) {
        if (ActivitySideEntry* behaviour = EntryOf(entry)) behaviour->Clear();
    }
    placed.clear();
}

void ActivitySideBar::Show() {
    isShown = true;
    // Show may run again without a Hide between, and each event must still reach the bar once.
    events.Clear();
    for (const auto& registration : Registrations()) {
        if (registration->watch) {
            for (auto [emitter, key] : registration->watch()) {
                if (emitter) events.On(*emitter, key, this, &ActivitySideBar::OnActivitiesChanged);
            }
        }
        if (registration->ends) {
            for (auto [emitter, key] : registration->ends()) {
                if (emitter) events.On(*emitter, key, this, &ActivitySideBar::OnActivityEnded);
            }
        }
    }
    Sync();
    for (const Placed& entry : placed) {
        if (ActivitySideEntry* behaviour = EntryOf(entry)) behaviour->Show();
    }
    // A folded bar keeps its one-row size and its old count, so the two lines below then go by the
    // count from before.
    if (!isFlodTag) {
        lastActivityCount = GetActivityCount();
        SetSideBgSizeByNum(lastActivityCount);
    }
    bgRectTran->SetActive(lastActivityCount > 0);
    maskRectTran->SetActive(lastActivityCount > 0);
    CheckShowRedGo();
    CheckHide();
}

// Entries stay placed while the bar is hidden. With the subscriptions gone, the Sync in the next
// Show catches up on what ended meanwhile.
void ActivitySideBar::Hide() {
    isShown = false;
    events.Clear();
    for (const Placed& entry : placed) {
        if (ActivitySideEntry* behaviour = EntryOf(entry)) behaviour->Hide();
    }
}

void ActivitySideBar::Sync() {
    for (const auto& registration : Registrations()) Sync(*registration);
}

void ActivitySideBar::Sync(const ActivitySideRegistration& registration) {
    // A registration without `running` names no ids and so gets no entries.
    const ActivitySideRegistration::Ids ids =
        registration.running ? registration.running() : ActivitySideRegistration::Ids{};
    // Ids are copied out first because DropEntry erases from `placed`, which would invalidate the
    // loop over it.
    std::vector<std::string> dead;
    for (const Placed& entry : placed) {
        if (entry.registration == &registration && !Contains(ids, entry.id)) {
            dead.push_back(entry.id);
        }
    }
    for (const std::string& id : dead) DropEntry(registration, id);

    // The entries stand in the order of their registrations, and of `running` within one.
    const auto& all = Registrations();
    // Ranks are positions in the sorted list, so two registrations with the same `order` still
    // have distinct ranks.
    const auto rank = [&all](const ActivitySideRegistration* r) {
        return std::find_if(all.begin(), all.end(), [r](const auto& p) { return p.get() == r; }) -
               all.begin();
    };
    for (const std::string& id : ids) {
        // The check runs anew for each id, so an id named twice by `running` gets one entry.
        const bool isPlaced = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
            return p.registration == &registration && p.id == id;
        });
        if (isPlaced) continue;
        Node* node = Layout::Instantiate(registration.layout, objBtns.Get());
        // The id stays unplaced, so the next Sync tries it again.
        if (!node) continue;
        // The first entry of a later registration marks the spot. With ranks 0, 2, 2 placed, a new
        // entry of rank 1 goes in at position 1; one of rank 2 goes to the end, behind its own
        // kind.
        const auto at = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) {
            return rank(p.registration) > rank(&registration);
        });
        const int index = at == placed.end() ? objBtns->ChildCount() - 1
                                             : std::max(0, at->node ? at->node->SiblingIndex() : 0);
        node->SetSiblingIndex(index);
        // The insertion invalidates `at`, so the code below works from the returned iterator.
        const auto inserted = placed.insert(at, Placed{&registration, id, node});
        if (ActivitySideEntry* behaviour = EntryOf(*inserted)) {
            behaviour->Init(id);
            if (isShown) behaviour->Show();
        }
    }
}

void ActivitySideBar::DropEntry(const ActivitySideRegistration& registration,
                                const std::string& id) {
    const auto found = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) {
        return p.registration == &registration && p.id == id;
    });
    if (found == placed.end()) return;
    // Clear comes before Destroy because the behaviour sits on the node and must still be there to
    // let go of its subscriptions.
    if (ActivitySideEntry* behaviour = EntryOf(*found)) behaviour->Clear();
    if (found->node) found->node->Destroy();
    placed.erase(found);
}

// Null when the node is gone or its layout has no such component, so callers test the result.
ActivitySideEntry* ActivitySideBar::EntryOf(const Placed& entry) const {
    return entry.node ? entry.node->Get<ActivitySideEntry>() : nullptr;
}

void ActivitySideBar::OnActivitiesChanged() {
    Sync();
    // Entries that show themselves hear the same event, perhaps after the bar: count once all
    // have answered.
    Tweens::Delay(this, 0, [this] {
        lastActivityCount = GetActivityCount();
        SetSideBgSizeByNum(lastActivityCount);
        CheckShowRedGo();
    });
}

// Drops by id instead of calling Sync, since `running` may still name an activity that is only
// about to be removed. The column is resized later, when RunCheck sees the count differ.
void ActivitySideBar::OnActivityEnded(const IEventParam* param) {
    const std::string* id = param ? param->As<std::string>() : nullptr;
    if (!id) return;
    for (const auto& registration : Registrations()) {
        // The event doesn't say whose id it is, so each registration with `ends` is tried;
        // DropEntry does nothing where the id is not placed.
        if (registration->ends) DropEntry(*registration, *id);
    }
    CheckShowRedGo();
}

int ActivitySideBar::GetActivityCount() const {
    int count = 0;
    // An entry's own flag is read, so entries still count while the column around them is hidden.
    // RunCheck needs this to bring an emptied bar back.
    for (const Node* child : objBtns->Children()) count += child->IsActiveSelf() ? 1 : 0;
    return count;
}

std::vector<std::string> ActivitySideBar::ShownLayouts() const {
    std::vector<std::string> layouts;
    // Walks the children, not `placed`, to follow the order on screen; children that no
    // registration made are left out.
    for (const Node* child : objBtns->Children()) {
        if (!child->IsActiveSelf()) continue;
        const auto found = std::find_if(placed.begin(), placed.end(),
                                        [child](const Placed& p) { return p.node.Get() == child; });
        if (found != placed.end()) layouts.push_back(found->registration->layout);
    }
    return layouts;
}

// Three entries give a mask of 150 * 3 + 10 = 460 and a background of 450 + 150 = 600. Six are
// capped at four rows, 610 and 750, and the rest scroll. Zero hides both. The caller records
// `lastActivityCount`.
void ActivitySideBar::SetSideBgSizeByNum(int num) {
    const int rows = std::min(num, ShowMaxCount);
    SetHeightOf(*maskRectTran, IconWidth * float(rows) + kMaskMargin);
    SetHeightOf(*bgRectTran, IconWidth * float(rows) + kControlsHeight);
    arrowGo->SetScale(Vec2{1, isFlodTag ? -1.0f : 1.0f});
    if (auto* scroll = maskRectTran->GetInChildren<ScrollView>()) {
        if (isFlodTag) scroll->SetNormalizedPosition({0, 1});
        scroll->vertical = !isFlodTag;
    }
    bgRectTran->SetActive(rows > 0);
    maskRectTran->SetActive(rows > 0);
}

void ActivitySideBar::CheckShowRedGo() {
    const bool isAnyRed = std::any_of(placed.begin(), placed.end(), [this](const Placed& entry) {
        const ActivitySideEntry* behaviour = EntryOf(entry);
        return behaviour && behaviour->IsShowRed();
    });
    redGo->SetActive(isAnyRed && isFlodTag);
}

void ActivitySideBar::OnFlodClicked() {
    // Flipped first, because the sizing and the red dot below both read it.
    isFlodTag = !isFlodTag;
    SetSideBgSizeByNum(isFlodTag ? 1 : GetActivityCount());
    Node* bar = GetNode();
    // Quick clicks would otherwise leave two sequences driving the same scale. The new one ends at
    // 1, whatever scale the old one stopped at. The repeating check is tied to `this`, not to the
    // node.
    Tweens::Kill(bar);
    Tweens::NewSequence(bar)
        .Append(Tweens::ScaleY(bar, isFlodTag ? kSquash : kStretch, kSquashSeconds))
        .Append(Tweens::ScaleY(bar, 1, kSquashSeconds));
    CheckShowRedGo();
}

void ActivitySideBar::OnNotificationClicked() {
    UIPage::ShowPage<ActivityNotificationDialog>();
}

void ActivitySideBar::CheckHide() {
    // The sequence loops for ever and the flag is never reset, so repeated Show calls share one
    // check.
    if (isChecking) return;
    isChecking = true;
    Tweens::NewSequence(this)
        .AppendInterval(kCheckSeconds)
        .AppendCallback([this] { RunCheck(); })
        .SetLoops(Tween::kForever);
}

void ActivitySideBar::RunCheck() {
    const int count = GetActivityCount();
    // The loop keeps running while the bar is out of sight, and such a beat changes nothing.
    if (!GetNode()->IsActiveInHierarchy()) return;
    CheckShowRedGo();
    if (count == 0) {
        bgRectTran->SetActive(false);
        maskRectTran->SetActive(false);
        return;
    }
    // An emptied bar hid its column with the entries in it. An entry that shows itself again
    // brings the count back to what it was, so the count alone would leave it unseen.
    const bool isEmptied = !bgRectTran->IsActiveSelf();
    if ((count != lastActivityCount || isEmptied) && !isFlodTag) {
        SetSideBgSizeByNum(count);
        lastActivityCount = count;
    } else if (isEmptied) {
        // Folded, the column comes back at one row, and `lastActivityCount` is left for the first
        // check after unfolding to compare.
        SetSideBgSizeByNum(1);
    }
}

bool ActivityTimedEntry::IsShowRed() const {
    // The red point's own flag can stay set on an entry that has hidden itself, so both are
    // tested.
    return GetNode()->IsActiveSelf() && objRedPoint->IsActiveSelf();
}

void ActivityTimedEntry::ShowCountdown(int64_t secondsLeft, bool isOver) {
    textTime->SetText(isOver ? Localization::Get("common_activity_end")
                             : Tools::FormatTimeDayMinuteSecDesc(secondsLeft));
}
