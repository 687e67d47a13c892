#include "drive/tutorial.h"

#include "drive/failure.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "engine/text/text.h"
#include "ui/guide/guide_pointer.h"

namespace {

/// Long enough for a building to go up, or a batch to be finished.
constexpr double kPatience = 10;
/// The arrow drops in, and the camera comes to rest.
constexpr double kSettleSeconds = 0.3;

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

void Tutorial::Follow(std::string_view selector) {
    Player::WaitUntil([=] { return PointsAt(selector); }, kPatience);
    Player::Wait(kSettleSeconds);
    if (!PointsAt(selector)) {
        throw Failure("the arrow points at {}; {}",
                      ArrowTarget() ? ArrowTarget()->Path() : "nothing", Sight::Summary());
    }
    Player::Tap(ArrowTarget()->ScreenRect().Center());
}

void Tutorial::Hear(std::string_view words) {
    if (!Player::WaitUntil([=] { return Sight::Reads(Line(), words); }, kPatience)) {
        throw Failure("the guide says \"{}\"; {}", Line(), Sight::Summary());
    }
    if (!Sight::FindNode("guideTalk/arrowGo")) Player::Tap("guideTalk");
    Player::Tap("guideTalk");
}
