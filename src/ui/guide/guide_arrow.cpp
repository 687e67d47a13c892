/*
 * Points the game's one guide arrow at targets that a layout names or code adds. `Configure`
 * parses the names, `OnCreate` looks up the nodes, and `Add` hooks the button around each. Showing
 * a key picks its first tappable target, makes this component the shared current holder and hands
 * a copy of the entry to `GuidePointer`. A tap on a target of that key, or the component being
 * disabled, takes the arrow away again. The flowing light is separate: it changes the target's own
 * image and leaves the shared holder alone.
 */
#include "ui/guide/guide_arrow.h"

#include "base/log.h"
#include "base/strings.h"
#include "ui/guide/guide_pointer.h"
#include "ui/ui.h"

REGISTER_COMPONENT(GuideArrow);

namespace {

/// Looks ever further out, up to the page, so the arrow may stand anywhere in its layout.
Node* FindAround(const Node& arrow, std::string_view name) {
    for (const Node* around = arrow.Parent(); around; around = around->Parent()) {
        if (Node* found = around->Find(name)) return found;
        // Tested after the search, so the page's own subtree is still looked through before the
        // climb ends.
        if (around->Get<UIPage>()) break;
    }
    return nullptr;
}

/// A dialog that is fading out is still active, but as good as gone.
bool IsThereToTap(const Node* node) {
    const UIPage* page = node ? node->GetInParents<UIPage>() : nullptr;
    return node && node->IsActiveInHierarchy() && (!page || page->GetNode()->IsTouchable());
}

// "above" is no word here: it is the default, written by leaving the side out.
std::optional<ArrowSide> ReadSide(std::string_view word) {
    if (word == "below") return ArrowSide::below;
    if (word == "left") return ArrowSide::left;
    if (word == "right") return ArrowSide::right;
    return std::nullopt;
}

}  // namespace

void GuideArrow::Configure(LayoutAttributes& attributes) {
    attributes.Read("offset", defaultOffsetPos);
    for (const std::string& entry : Split(attributes.Get<std::string>("targets", {}), ' ')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = Split(entry, ':');
        // `shop:buy` gives above and `shop:buy:left` gives left. One part, four parts or an
        // unknown word is reported and ends the parsing; entries read before it stay.
        const std::optional<ArrowSide> side = parts.size() == 2   ? ArrowSide::above
                                              : parts.size() == 3 ? ReadSide(parts[2])
                                                                  : std::nullopt;
        if (!side) return attributes.Report("targets", "not key:node or key:node:side");
        namedTargets.push_back({{.guideKey = parts[0], .side = *side}, parts[1]});
    }
}

void GuideArrow::OnCreate() {
    for (auto [info, name] : namedTargets) {
        info.target = FindAround(*GetNode(), name);
        if (info.target) {
            Add(std::move(info));
        } else {
            Log::Error("{} finds no \"{}\" to point at", GetNode()->Path(), name);
        }
    }
}

void GuideArrow::OnDisable() {
    HideGuide();
}

// The target must not be null; both callers check it first.
void GuideArrow::Add(GuideArrowInfo info) {
    if (auto* button = info.target->GetInParents<Button>()) {
        button->onClick.Set(this, [this, button] {
            // Entries are looked up at the tap, so those added or removed since count correctly.
            // The loop walks `guidePosInfo` itself, so nothing that a tap sets off here may add or
            // remove entries.
            for (const GuideArrowInfo& entry : guidePosInfo) {
                if (entry.target && entry.target->GetInParents<Button>() == button) {
                    OnTargetClicked(entry.target.Get());
                }
            }
        });
    }
    guidePosInfo.push_back(std::move(info));
}

void GuideArrow::AddGuideArrowInfo(GuideArrowInfo info) {
    // Only this way in refuses a key already present; the layout may give one key several targets.
    if (info.target && !GetGuideArrowInfo(info.guideKey)) Add(std::move(info));
}

void GuideArrow::RemoveGuideArrowInfo(std::string_view guideKey) {
    const auto found = std::ranges::find(guidePosInfo, guideKey, &GuideArrowInfo::guideKey);
    if (found != guidePosInfo.end()) guidePosInfo.erase(found);
}

const GuideArrowInfo* GuideArrow::GetGuideArrowInfo(std::string_view guideKey) const {
    const auto found = std::ranges::find(guidePosInfo, guideKey, &GuideArrowInfo::guideKey);
    return found == guidePosInfo.end() ? nullptr : &*found;
}

std::vector<GuideArrowInfo> GuideArrow::GetGuideArrowInfo(const Node* target) const {
    std::vector<GuideArrowInfo> infos = guidePosInfo;
    std::erase_if(infos, [target](const auto& info) { return info.target.Get() != target; });
    return infos;
}

std::vector<std::string> GuideArrow::Keys() const {
    // The set drops repeated keys and also puts them in alphabetical order.
    std::set<std::string> keys;
    for (const auto& [info, name] : namedTargets) keys.insert(info.guideKey);
    return {keys.begin(), keys.end()};
}

// The pointer leads into `guidePosInfo` and holds only until an entry is added or removed.
const GuideArrowInfo* GuideArrow::FindShown(std::string_view key) const {
    const auto found = std::ranges::find_if(guidePosInfo, [key](const GuideArrowInfo& info) {
        return info.guideKey == key && IsThereToTap(info.target.Get());
    });
    return found == guidePosInfo.end() ? nullptr : &*found;
}

void GuideArrow::BecomeCurrent(const GuideArrowInfo& info) {
    // Showing the same key again skips the hiding. Otherwise it must come before the two
    // assignments, since `HideGuide` clears both.
    if (curGuideArrow != this || guideType != info.guideKey) HideCurGuideArrow();
    curGuideArrow = this;
    guideType = info.guideKey;
    // The default is added to a copy. With a default of 10 and an offset of 5 every showing gets
    // 15; added to the stored entry, it would grow each time.
    GuideArrowInfo aim = info;
    aim.offset += defaultOffsetPos;
    GuidePointer::Instance().Follow(std::move(aim), *GetNode()->Parent());
}

void GuideArrow::ShowGuide(std::string_view key) {
    const GuideArrowInfo* info = FindShown(key);
    if (!info) return;
    BecomeCurrent(*info);
    GuidePointer::Instance().ShowAction();
}

void GuideArrow::ShowBreath(std::string_view key) {
    const GuideArrowInfo* info = FindShown(key);
    if (!info) return;
    BecomeCurrent(*info);
    GuidePointer::Instance().ShowBreath();
}

void GuideArrow::ShowFlowLightEffect(std::string_view key) {
    const GuideArrowInfo* info = FindShown(key);
    if (!info) return;
    // Comes before the new key is set, because it clears the key, and gives an image lit earlier
    // its default material back.
    HideGuide();
    guideType = key;
    flowLightImage = info->target->Get<Image>();
    if (flowLightImage) flowLightImage->SetMaterial(Material::FlowLight);
}

void GuideArrow::HideGuide() {
    guideType.clear();
    if (const auto image = std::exchange(flowLightImage, {})) image->SetMaterial(Material::Default);
    // The light above belongs to this component and ends in any case, but the pointer may be
    // serving another holder, which must keep it when this one is disabled.
    if (curGuideArrow != this) return;
    curGuideArrow = {};
    GuidePointer::Hide();
}

void GuideArrow::HideCurGuideArrow() {
    if (curGuideArrow) curGuideArrow->HideGuide();
}

void GuideArrow::OnTargetClicked(const Node* target) {
    // A tap on a target known only under other keys leaves the arrow standing.
    if (std::ranges::count(GetGuideArrowInfo(target), guideType, &GuideArrowInfo::guideKey) > 0) {
        HideCurGuideArrow();
    }
}
