// The first opening of each page, in a game that has shown nothing but the home screen.

#include "bench.h"
#include "drive/gallery.h"
#include "engine/text/font.h"

namespace {

constexpr double kOpeningSeconds = 0.6;
/// In a window, the common letters and the pages for pictures are made behind the loading screen.
constexpr int kFramesShownBefore = 5;

/// The longest frame, without its painting, from the call that opens the page until it stands.
Bench::Figures TimeOpening(const std::string& page, const PlayerSetup& setup) {
    Bench::GoHome(setup);
    while (Glyph::PrepareAnother()) continue;
    for (int frame = 0; frame < kFramesShownBefore; ++frame) Bench::Draw();

    double longest = 0, start = Bench::ThreadMs();
    // A hook also sees the frames that the gallery plays on its way to the page.
    Scene::AddHook(FramePhase::EndOfFrame, [&] {
        Bench::Prepare();
        const double now = Bench::ThreadMs();
        longest = std::max(longest, now - std::exchange(start, now));
    });
    Gallery::Open(page);
    Player::Wait(kOpeningSeconds);
    return {{"ms", longest}};
}

}  // namespace

void Bench::AddPages() {
    for (const std::string& page : Gallery::PageNames()) {
        Add("Open/" + page, std::bind_front(TimeOpening, page));
    }
}
