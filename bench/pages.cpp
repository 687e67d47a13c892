// The first opening of each page, in a game that has shown nothing but the home screen.

#include "bench.h"
#include "drive/gallery.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/texture.h"

namespace {

constexpr double kOpeningSeconds = 0.6;

/// All that the game does for a frame before the picture is painted: its update, its draw list, and
/// handing new pictures and letters to the graphics card. Of several frames, the longest counts.
Bench::Figures TimeOpening(const std::string& page, const PlayerSetup& setup) {
    Bench::GoHome(setup);
    Bench::Draw();

    double longest = 0, start = Bench::ThreadMs();
    // A hook also sees the frames that the gallery plays on its way to the page.
    Scene::AddHook(FramePhase::EndOfFrame, [&] {
        const DrawList list(DrawOrder::OfScreen());
        for (const DrawList::Batch& batch : list.Batches()) {
            for (auto* texture : batch.textures) texture->Bind();
        }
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
