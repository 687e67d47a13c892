#include "drive/tutorial.h"

#include "base/strings.h"
#include "drive/failure.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "ui/guide/guide_pointer.h"

namespace {

/// Long enough for a building to go up, or a batch to be finished.
constexpr double kPatience = 10;
/// The arrow drops in, and the camera comes to rest.
constexpr double kSettleSeconds = 0.3;
/// The arrow bobs out and back in 0.9 s, so any 0.45 s of it passes through its whole sweep, which
/// is looked at in a few steps.
constexpr double kBobSeconds = 0.45;
constexpr int kBobLooks = 9;

std::string Line() {
    const Node* bubble = Sight::FindNode("guideTalk/typeText");
    return bubble ? bubble->Get<Text>()->PlainText() : "";
}

}  // namespace

Node* Tutorial::ArrowTarget() {
    return Sight::FindNode("guideArrowGo") ? GuidePointer::Instance().Target() : nullptr;
}

bool Tutorial::PointsAt(std::string_view selector) {
    const Node* target = ArrowTarget();
    const Node* wanted = target ? Sight::FindNode(selector) : nullptr;
    return wanted && target->IsInside(wanted);
}

// One that hides the words beside its target is a flaw wherever in its bob they lie. It may go and
// drop in again meanwhile, as the guide moves on to the same target.
void Tutorial::ReadAround(std::string_view selector) {
    // A dialog may still be sliding in when the arrow has dropped.
    const auto settle = [=] {
        Player::WaitUntil([=] { return PointsAt(selector); }, kPatience);
        Player::Wait(kSettleSeconds);
        Rect last;
        Player::WaitUntil(
            [&] {
                const Node* target = ArrowTarget();
                return !target || std::exchange(last, target->ScreenRect()) == last;
            },
            kPatience);
    };
    settle();
    for (int look = 0; look <= kBobLooks; ++look) {
        const std::vector<std::string> flaws =
            PointsAt(selector) ? Sight::UnderTheArrow() : std::vector<std::string>{};
        if (!flaws.empty()) throw Failure("{}", Join(flaws, "; "));
        if (look < kBobLooks) Player::Wait(kBobSeconds / kBobLooks);
    }
    if (!PointsAt(selector)) settle();
    if (!PointsAt(selector)) {
        throw Failure("the arrow points at {}; {}",
                      ArrowTarget() ? ArrowTarget()->Path() : "nothing", Sight::Summary());
    }
}

// Every arrow that is followed is read around first.
void Tutorial::Follow(std::string_view selector) {
    ReadAround(selector);
    Player::Tap(ArrowTarget()->ScreenRect().Center());
}

void Tutorial::FollowOnTheArrow(std::string_view selector) {
    ReadAround(selector);
    const Node* arm = Sight::FindNode("guideArrowGo");
    const Image* picture = arm ? arm->GetInChildren<Image>() : nullptr;
    if (!picture) throw Failure("the arrow at {} has no picture to tap", selector);
    Player::Tap(picture->GetNode()->ScreenRect().Center());
}

void Tutorial::Hear(std::string_view words) {
    if (!Player::WaitUntil([=] { return Sight::Reads(Line(), words); }, kPatience)) {
        throw Failure("the guide says \"{}\"; {}", Line(), Sight::Summary());
    }
    if (!Sight::FindNode("guideTalk/arrowGo")) Player::Tap("guideTalk");
    Player::Tap("guideTalk");
}
