// The first opening of each page, in a game that has shown nothing but the home screen.

#include <fmt/format.h>

#include <cstdlib>

#include "base/clock.h"
#include "bench.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "drive/sight.h"
#include "engine/draw/baked_picture.h"
#include "engine/text/font.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/packs/pack_grow_up_mgr.h"

namespace {

constexpr double kOpeningSeconds = 0.6;
/// In a window, the common letters are made behind the loading screen, and the spare pages for
/// pictures while the home screen stands: it is drawn a few times over as many seconds.
constexpr int kFramesShownBefore = 8;
constexpr double kSecondsBetweenFrames = 0.5;

/// The late game was saved between the windows of these offers. For the pages that show one, the
/// player comes back once the next window has opened, as the offer's own clock has it.
PackMgrBase* OfferShownOn(const std::string& page) {
    if (page == "PackDiyPage" || page == "PackDiyChooseDialog") return Game::packDiyMgr;
    if (page == "PackGrowUpPage" || page == "PackGrowUpChooseCardDialog") {
        return Game::packGrowUpMgr;
    }
    return nullptr;
}

void WaitForOffer(PackMgrBase& offer) {
    if (offer.IsActive()) return;
    const int64_t opens = offer.GetComingSoonInfo().Time - Tools::GetSystemTimeInSeconds();
    Player::Away(double(opens + Clock::kMinute));
    Bench::ClosePages();
    Player::Wait(kSecondsBetweenFrames);
    if (!offer.IsActive()) throw Failure("the offer's window did not open");
}

/// With SALTWIND_FRAME_WINDOWS set, each frame's start and end on the monotonic clock go to the
/// error stream, so that a profile recorded with that clock can be cut to the slow frame
/// (tools/bench/profile-opening).
void ReportWindow(double wallStart, double wallEnd, double cpu) {
    static const bool isWanted = std::getenv("SALTWIND_FRAME_WINDOWS") != nullptr;
    if (isWanted)
        fmt::print(stderr, "frame {:.6f} {:.6f} {:.2f}\n", wallStart / 1000, wallEnd / 1000, cpu);
}

/// The longest frame, without its painting, from the call that opens the page until it stands. The
/// driver's looks for the controls that it taps on the way are left out, and so is whatever an
/// exhibit makes before it says that the opening begins.
Bench::Figures TimeOpening(const std::string& page, const PlayerSetup& setup) {
    Bench::GoHome(setup);
    if (PackMgrBase* offer = OfferShownOn(page)) WaitForOffer(*offer);
    while (Glyph::PrepareAnother()) continue;
    for (int frame = 0; frame < kFramesShownBefore; ++frame) {
        Player::Wait(kSecondsBetweenFrames);
        Bench::Draw();
    }

    double longest = 0, start = Bench::ThreadMs(), wallStart = Bench::WallMs();
    double looked = Sight::SpentMs();
    // A hook also sees the frames that the gallery plays on its way to the page.
    Scene::AddHook(FramePhase::EndOfFrame, [&] {
        Bench::Prepare();
        const double now = Bench::ThreadMs(), wallNow = Bench::WallMs();
        const double frame = now - start - (Sight::SpentMs() - looked);
        ReportWindow(wallStart, wallNow, frame);
        longest = std::max(longest, frame);
        // What the window makes once the picture is shown, before the next frame begins.
        BakedPicture::PrepareSpare();
        Glyph::PrepareSpare();
        start = Bench::ThreadMs();
        wallStart = Bench::WallMs();
        looked = Sight::SpentMs();
    });
    // What the exhibit made first is not the opening's, even in the same frame.
    Gallery::onBeginOpening = [&] {
        longest = 0;
        start = Bench::ThreadMs();
        wallStart = Bench::WallMs();
        looked = Sight::SpentMs();
    };
    Gallery::Open(page);
    Player::Wait(kOpeningSeconds);
    Gallery::onBeginOpening = {};
    return {{"ms", longest}};
}

}  // namespace

void Bench::AddPages() {
    for (const std::string& page : Gallery::PageNames()) {
        Add("Open/" + page, std::bind_front(TimeOpening, page));
    }
}
