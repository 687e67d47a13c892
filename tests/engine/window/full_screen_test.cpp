#include "engine/window/full_screen.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Vec2 kScreen{1920, 1080};
constexpr Vec2 kOwnSize{1280, 720};

/// An X desktop as SDL sees it. Asked to fill the screen, SDL counts the screen's size at once;
/// the window takes it only when a window manager grants it, some frames later. Without one,
/// leaving full screen leaves SDL's count where it was, and only a resize puts it right.
class Desktop : public FullScreen::Surface {
public:
    /// None: no window manager.
    explicit Desktop(std::optional<int> framesToGrant) : framesToGrant(framesToGrant) {}

    void AskToFill(bool fill) override {
        if (fill) believed = kScreen;
        if (!framesToGrant) return;
        if (fill) {
            grantIn = *framesToGrant;
        } else {
            grantIn.reset();
            shown = believed = windowed;
        }
    }
    Vec2 BelievedSize() const override { return believed; }
    std::optional<Vec2> ShownSize() const override { return shown; }
    void Resize(Vec2 size) override {
        ++resizes;
        shown = believed = windowed = size;
    }

    /// One frame of the game: the desktop's events, then the wish's look at them.
    void Frame(FullScreen& wish) {
        if (grantIn && (*grantIn)-- == 0) shown = kScreen;
        wish.Settle(kFrame, *this);
    }
    void Frames(FullScreen& wish, float seconds) {
        for (int frame = 0; frame < int(seconds / kFrame); ++frame) Frame(wish);
    }

    Vec2 shown = kOwnSize;
    Vec2 believed = kOwnSize;
    Vec2 windowed = kOwnSize;
    int resizes = 0;

private:
    std::optional<int> framesToGrant;
    std::optional<int> grantIn;
};

TEST(FullScreenTest, AWindowManagerGrantsItAndGivesTheWindowBack) {
    // At once, a few frames later, or just inside the wait.
    for (int framesToGrant : {0, 3, int(FullScreen::kGrantSeconds / kFrame) - 5}) {
        SCOPED_TRACE(framesToGrant);
        Desktop desktop(framesToGrant);
        FullScreen wish;
        wish.Open(desktop);
        wish.Set(true, &desktop);
        desktop.Frame(wish);
        // Not yet granted: the game draws at the size the window truly has.
        if (framesToGrant > 0) {
            EXPECT_EQ(wish.ShownWhileWaiting(), kOwnSize);
        }

        desktop.Frames(wish, 3 * FullScreen::kGrantSeconds);
        EXPECT_TRUE(wish.IsOn());
        EXPECT_EQ(desktop.shown, kScreen);
        EXPECT_EQ(wish.ShownWhileWaiting(), std::nullopt);

        wish.Set(false, &desktop);
        desktop.Frames(wish, 3 * FullScreen::kGrantSeconds);
        EXPECT_FALSE(wish.IsOn());
        EXPECT_EQ(desktop.believed, kOwnSize);
        EXPECT_EQ(desktop.resizes, 0);
    }
}

TEST(FullScreenTest, WithoutAWindowManagerTheWindowComesBackAsItWas) {
    Desktop desktop(std::nullopt);
    FullScreen wish;
    wish.Open(desktop);
    // The player's own size, not the one the window opened at, is the one to go back to.
    desktop.Resize({1000, 600});

    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        wish.Set(true, &desktop);
        desktop.Frames(wish, FullScreen::kGrantSeconds / 2);
        EXPECT_TRUE(wish.IsOn());
        EXPECT_EQ(wish.ShownWhileWaiting(), Vec2(1000, 600));

        desktop.Frames(wish, FullScreen::kGrantSeconds);
        EXPECT_FALSE(wish.IsOn());
        EXPECT_EQ(desktop.believed, Vec2(1000, 600));
        EXPECT_EQ(desktop.shown, Vec2(1000, 600));
        EXPECT_EQ(wish.ShownWhileWaiting(), std::nullopt);
    }
}

TEST(FullScreenTest, AWishKeptFromAnEarlierStartIsGivenUpWhereItCannotBeShown) {
    Desktop desktop(std::nullopt);
    FullScreen wish;
    wish.Set(true, nullptr);
    wish.Open(desktop);
    EXPECT_EQ(desktop.believed, kScreen);
    desktop.Frames(wish, 2 * FullScreen::kGrantSeconds);
    EXPECT_FALSE(wish.IsOn());
    EXPECT_EQ(desktop.believed, kOwnSize);
}

TEST(FullScreenTest, LeavingBeforeTheAnswerStillGivesTheWindowItsSize) {
    Desktop desktop(std::nullopt);
    FullScreen wish;
    wish.Open(desktop);
    wish.Set(true, &desktop);
    desktop.Frames(wish, FullScreen::kGrantSeconds / 4);
    wish.Set(false, &desktop);
    wish.Set(true, &desktop);
    wish.Set(false, &desktop);
    desktop.Frames(wish, 2 * FullScreen::kGrantSeconds);
    EXPECT_FALSE(wish.IsOn());
    EXPECT_EQ(desktop.believed, kOwnSize);
    EXPECT_EQ(wish.ShownWhileWaiting(), std::nullopt);
}

}  // namespace
