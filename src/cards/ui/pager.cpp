/*
 * Moves the content out, lets the caller change it out of sight, and brings it back from the other
 * side.
 */
#include "cards/ui/pager.h"

#include "engine/scene/node.h"

namespace {

constexpr float kOffScreen = 2300;
constexpr float kSlideSeconds = 0.1f;
constexpr float kAwaySeconds = 0.2f;

void PutAt(Node& content, float x) {
    content.SetAnchoredPosition({x, content.AnchoredPosition().y});
}

}  // namespace

// With step 1 the content goes to -2300, jumps to 2300 after 0.3 s, when whileAway runs, and
// slides to 0.
void Pager::Slide(Node& content, int step, std::function<void()> whileAway) {
    const float entry = kOffScreen * static_cast<float>(step);
    slide = Tweens::NewSequence(&content)
                .Append(Tweens::MoveAnchoredX(&content, -entry, kSlideSeconds))
                .AppendInterval(kAwaySeconds)
                .AppendCallback([&content, entry, whileAway = std::move(whileAway)] {
                    PutAt(content, entry);
                    whileAway();
                })
                .Append(Tweens::MoveAnchoredX(&content, 0, kSlideSeconds));
}

void Pager::Stop(Node& content) {
    // A killed turn can leave the content off screen, so it is put back.
    slide.Kill();
    PutAt(content, 0);
}
