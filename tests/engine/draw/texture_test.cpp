/*
 * Writes pictures of known bytes to texture pages, reads the card's copy back and compares, so
 * that a patch, band or tile in the wrong place shows. The first tests drive TexturePage directly.
 * The fixture after them packs the same made-up bytes into a file, as zstd frames behind a table
 * of lengths, and has BakedPicture unpack them. The last tests are about which page a picture
 * gets: pictures share pages, Locate counts as showing one, and Scene::Step moves the frames on,
 * so there the order of calls is what matters.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <zstd.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/log.h"
#include "engine/draw/baked_picture.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A byte of a made-up picture, different for each place and channel.
uint8_t Made(int x, int y, int channel, int seed) {
    // The sum wraps at 256: x 40 alone gives 280, stored as 24. The seed shifts every byte alike,
    // which tells one patch from another.
    return uint8_t(x * 7 + y * 13 + channel * 31 + seed);
}

/// What the card holds of the page, top row first.
std::vector<uint8_t> ReadBack(TexturePage& page) {
    GLuint framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // OpenGL ES has no call that reads a texture, so the page is hung on a framebuffer and read
    // from there. This needs the context that OpenUnseen makes.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.Bind(), 0);
    const int width = int(page.Size().x), height = int(page.Size().y);
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

TEST(TexturePageTest, PatchesArriveWholeAndInTheOrderTheyWereWritten) {
    Window::OpenUnseen();
    struct Placed {
        int x, y, width, height;
    };
    const struct {
        const char* what;
        int width, height;
        std::vector<Placed> patches;
    } cases[] = {
        {"a few small ones", 64, 64, {{0, 0, 20, 10}, {30, 30, 34, 34}, {10, 5, 30, 30}}},
        {"large ones, shared out",
         900,
         700,
         {{0, 0, 900, 500},
          {0, 500, 200, 200},
          {850, 650, 50, 50},
          {100, 100, 600, 550},
          {300, 200, 3, 3}}},
    };
    for (const auto& each : cases) {
        TexturePage page(each.width, each.height, TexturePage::Format::Color);
        std::vector<uint8_t> expected(size_t(each.width) * each.height * 4, 0);
        page.Fill(0);
        for (int seed = 0; seed < std::ssize(each.patches); ++seed) {
            const auto [x, y, width, height] = each.patches[seed];
            // The callback may be asked for several rows at once and from other threads, so it
            // holds copies of the loop's variables. Its row counts from the patch's own top: at
            // width 20, byte 84 is texel 21, the second texel of the next row.
            page.Write({x, y, width, height, [=](int row, std::span<uint8_t> rows) {
                            for (size_t at = 0; at < rows.size(); ++at) {
                                const size_t texel = at / 4;
                                rows[at] = Made(int(texel % width), row + int(texel / width),
                                                int(at % 4), seed);
                            }
                        }});
            for (int row = 0; row < height; ++row) {
                for (int column = 0; column < width; ++column) {
                    for (int channel = 0; channel < 4; ++channel) {
                        // Later patches overwrite earlier ones here in the order of writing, which
                        // is what the page must match.
                        expected[(size_t(y + row) * each.width + x + column) * 4 + channel] =
                            Made(column, row, channel, seed);
                    }
                }
            }
        }
        EXPECT_TRUE(ReadBack(page) == expected) << each.what;
    }
}

TEST(TexturePageTest, AThreadThatIsSlowToFillItsBandsHoldsUpNoFrame) {
    Window::OpenUnseen();
    constexpr int kSide = 512;  // four bands, shared out
    using Clock = std::chrono::steady_clock;
    const auto frameThread = std::this_thread::get_id();
    // However busy the machine, until another thread has begun a band.
    const auto awaitOther = [](const std::atomic<bool>& flag) {
        for (int wait = 0; !flag && wait < 30'000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    std::atomic<bool> isBegunElsewhere = false;
    std::atomic<bool> isReleased = false;
    std::atomic<Clock::rep> begun = 0;
    TexturePage page(kSide, kSide, TexturePage::Format::Color);
    page.Write(
        {0, 0, kSide, kSide, [&](int row, std::span<uint8_t> rows) {
             if (std::this_thread::get_id() != frameThread) {
                 // As a thread of a busy machine that is not given the core again.
                 Clock::rep unset = 0;
                 // Swaps the time in only while begun is still 0, so the first thread to start is
                 // the one timed. It comes before the flag, so whoever sees the flag finds the
                 // time set.
                 begun.compare_exchange_strong(unset, Clock::now().time_since_epoch().count());
                 isBegunElsewhere = true;
                 isReleased.wait(false);
             } else if (row == 0) {
                 // Without this the frame's thread might fill all four bands before another got
                 // going, and nothing would be tested.
                 awaitOther(isBegunElsewhere);
             }
             for (size_t at = 0; at < rows.size(); ++at) {
                 rows[at] = Made(int(at / 4 % kSide), row + int(at / 4 / kSide), int(at % 4), 0);
             }
         }});
    std::thread releaser([&] {
        awaitOther(isBegunElsewhere);
        // Held for 2 s against the limit of 1 s below: a Bind that waited for the held thread
        // would fail.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        isReleased = true;
        isReleased.notify_all();
    });
    // Here the frame needs the finished page, and has to fill the held band itself.
    page.Bind();
    const Clock::time_point bound = Clock::now();
    // Joined before the assertions, since one that fails returns at once, and destroying a thread
    // not yet joined ends the program.
    releaser.join();

    ASSERT_TRUE(isBegunElsewhere) << "no other thread took a band";
    EXPECT_LT(
        std::chrono::duration<double>(bound - Clock::time_point(Clock::duration(begun))).count(), 1)
        << "seconds that the frame waited";
    std::vector<uint8_t> expected;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            for (int channel = 0; channel < 4; ++channel)
                expected.push_back(Made(x, y, channel, 0));
        }
    }
    EXPECT_TRUE(ReadBack(page) == expected);
}

/// A picture as the art baker stores it, its first tile only.
class BakedTileTest : public testing::Test {
protected:
    static constexpr int kWidth = 300, kHeight = 400;
    /// Something else comes first in the file.
    static constexpr size_t kOffset = 100;
    static constexpr int kTileWidth = TileFormat::Padded(kWidth);
    static constexpr int kTileHeight = TileFormat::Padded(kHeight);

    void SetUp() override {
        Window::OpenUnseen();
        frames = Frames(kWidth, kHeight);
        // The tests below take frames[1] to join or to spoil it, so a single band would leave them
        // nothing there.
        ASSERT_EQ(frames.size(), 2u) << "the tile should take more than one band";
        table = TableOf(frames);
    }

    void TearDown() override { std::filesystem::remove(file); }

    /// The bands of the first tile of a picture of that size, each packed on its own.
    static std::vector<std::string> Frames(int width, int height) {
        const int tileWidth = TileFormat::Padded(width), tileHeight = TileFormat::Padded(height);
        const int bandRows = TileFormat::BandRows(tileWidth);
        std::vector<std::string> frames;
        // The last band takes what rows are left. Bands cover the padding as well, so the bytes
        // are made from tile coordinates, not picture coordinates.
        for (int row = 0; row < tileHeight; row += bandRows) {
            std::vector<uint8_t> band;
            for (int y = row; y < std::min(row + bandRows, tileHeight); ++y) {
                for (int x = 0; x < tileWidth; ++x) {
                    for (int channel = 0; channel < 4; ++channel) {
                        band.push_back(Made(x, y, channel, 0));
                    }
                }
            }
            std::string frame(ZSTD_compressBound(band.size()), '\0');
            frame.resize(ZSTD_compress(frame.data(), frame.size(), band.data(), band.size(), 3));
            frames.push_back(frame);
        }
        return frames;
    }

    static std::string TableOf(const std::vector<std::string>& frames) {
        std::vector<uint32_t> lengths;
        for (const std::string& frame : frames) lengths.push_back(uint32_t(frame.size()));
        // Four raw bytes a length in the machine's own order, so two frames make a table of 8. The
        // explicit size keeps a zero byte from ending the string.
        return {reinterpret_cast<const char*>(lengths.data()), lengths.size() * 4};
    }

    /// Where a picture of this length lies, once it has been written.
    BakedPicture::Source Write(const std::string& tile, int width = kWidth, int height = kHeight) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a picture reads it. The filler in front shows whether the offset is heeded.
        std::ofstream(file, std::ios::binary) << std::string(kOffset, 'x') << tile;
        // Holds the address of the fixture's file, so a source must not outlive the fixture. The
        // two further lengths are 0.
        return {&file, kOffset, {tile.size(), 0, 0}, width, height};
    }

    /// The picture's pixels, as they stand on the page.
    static std::vector<uint8_t> PixelsAt(const Texture::Region& region) {
        const std::vector<uint8_t> page = ReadBack(*region.page);
        const Vec2 corner = region.uv.min * region.page->Size();
        const int pageWidth = int(region.page->Size().x);
        std::vector<uint8_t> pixels;
        for (int y = 0; y < kHeight; ++y) {
            const auto row =
                page.begin() + ((size_t(corner.y) + y) * pageWidth + size_t(corner.x)) * 4;
            pixels.insert(pixels.end(), row, row + kWidth * 4);
        }
        return pixels;
    }

    std::vector<uint8_t> Drawn(const std::string& tile) {
        BakedPicture picture(Write(tile));
        return PixelsAt(picture.Locate(INFINITY));
    }

    std::vector<uint8_t> Expected() {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    // The picture's first pixel is the tile's at (kPadding, kPadding).
                    pixels.push_back(
                        Made(x + TileFormat::kPadding, y + TileFormat::kPadding, channel, 0));
                }
            }
        }
        return pixels;
    }

    // The process id keeps test processes that run side by side off each other's file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tile-" + std::to_string(getpid()));
    std::string table;
    std::vector<std::string> frames;
};

TEST_F(BakedTileTest, EachBandIsReadFromItsOwnFrame) {
    EXPECT_TRUE(Drawn(table + frames[0] + frames[1]) == Expected());
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(BakedTileTest, ABrokenTileIsNamedAndLeftClear) {
    std::string spoilt = frames[1];
    // A zstd frame opens with a magic number, so a changed first byte is enough to make it
    // unreadable.
    spoilt[0] ^= 0x5a;
    std::string overlong = table;
    // Byte 7 is the highest of the second length on a little-endian machine, which makes that
    // length over two thousand million bytes.
    overlong[7] = '\x7f';
    const struct {
        const char* what;
        std::string tile;
    } cases[] = {
        {"spoilt frame", table + frames[0] + spoilt},
        {"cut short", table + frames[0] + frames[1].substr(0, 10)},
        {"lengths beyond the tile", overlong + frames[0] + frames[1]},
        {"no table", "ab"},
    };
    for (const auto& each : cases) {
        const std::vector<uint8_t> drawn = Drawn(each.tile);
        const std::vector<std::string> errors = Log::TakeErrors();
        ASSERT_FALSE(errors.empty()) << each.what;
        EXPECT_THAT(errors[0], HasSubstr(file.string())) << each.what;
        // The band that is broken is clear, whatever else is there.
        const size_t lastRow = (kHeight - 1) * size_t(kWidth) * 4;
        EXPECT_THAT(std::vector(drawn.begin() + lastRow, drawn.begin() + lastRow + 4),
                    ElementsAre(0, 0, 0, 0))
            << each.what;
    }
}

TEST_F(BakedTileTest, APageThatHasShownNothingForAWhileIsTakenBeforeANewOneIsMade) {
    const BakedPicture::Source source = Write(table + frames[0] + frames[1]);
    // A deque keeps its elements where they are as it grows at the end, so references to pictures
    // stay good.
    std::deque<BakedPicture> pictures;
    const auto locate = [&] { return pictures.emplace_back(source).Locate(INFINITY).page; };
    // Fills one page, and starts another while the first is still in view.
    TexturePage* const first = locate();
    TexturePage* second;
    while ((second = locate()) == first) continue;
    // The last picture opened the second page, so the one before it was the last to fit on the
    // first.
    BakedPicture& lastOnFirst = pictures[pictures.size() - 2];

    Scene::Step(3);
    while (locate() == second) continue;
    // Nothing on the first page was shown for three steps, so it is taken once the second is full,
    // and no third is needed.
    EXPECT_EQ(pictures.back().Locate(INFINITY).page, first);
    // What the page held moves in again where there is room.
    EXPECT_TRUE(PixelsAt(lastOnFirst.Locate(INFINITY)) == Expected());
}

TEST_F(BakedTileTest, WhatIsStillShownMovesTogetherOnceTheRestIsLeftBehind) {
    const BakedPicture::Source source = Write(table + frames[0] + frames[1]);
    std::deque<BakedPicture> pictures;
    const auto locate = [&] { return pictures.emplace_back(source).Locate(INFINITY).page; };
    TexturePage* const first = locate();
    while (locate() == first) continue;
    BakedPicture& onFirst = pictures.front();
    BakedPicture& onSecond = pictures.back();

    // While all are shown, two spare pages are made.
    for (int tidy = 0; tidy < 3; ++tidy) {
        Scene::Step(3);
        // Locating a picture marks it as shown, which keeps both pages in use and leaves nothing
        // to bring together yet.
        for (BakedPicture& picture : pictures) picture.Locate(INFINITY);
        BakedPicture::TidyPages();
        BakedPicture::PrepareSpare();
    }
    // A screen later, only one picture of each page is still shown.
    Scene::Step(11);
    onFirst.Locate(INFINITY);
    onSecond.Locate(INFINITY);
    // With one picture still shown on each page, tidying can bring both onto a single page. Their
    // pixels must come through the move unchanged.
    BakedPicture::TidyPages();
    EXPECT_EQ(onFirst.Locate(INFINITY).page, onSecond.Locate(INFINITY).page);
    EXPECT_TRUE(PixelsAt(onFirst.Locate(INFINITY)) == Expected());
    EXPECT_TRUE(PixelsAt(onSecond.Locate(INFINITY)) == Expected());
}

TEST_F(BakedTileTest, SparesAreMadeBetweenFramesAndNeverInOne) {
    EXPECT_TRUE(BakedPicture::PrepareSpare());
    EXPECT_TRUE(BakedPicture::PrepareSpare());
    EXPECT_FALSE(BakedPicture::PrepareSpare()) << "two are enough";
    BakedPicture::TidyPages();

    // Long after, a dialog's one icon, less than a band, finds no page with pictures and takes a
    // spare. Making a page takes a software card long enough to be seen, so its frame makes none.
    Scene::Step(5);
    constexpr int kSide = 100;
    const std::vector<std::string> iconFrames = Frames(kSide, kSide);
    ASSERT_EQ(iconFrames.size(), 1u);
    BakedPicture icon(Write(TableOf(iconFrames) + iconFrames[0], kSide, kSide));
    icon.Locate(INFINITY);
    BakedPicture::TidyPages();
    // Still the two spares made above, so the icon took one of them. That leaves one spare, and
    // the next PrepareSpare makes a third page.
    EXPECT_EQ(BakedPicture::PageCount(), 2u);
    EXPECT_TRUE(BakedPicture::PrepareSpare());
    EXPECT_EQ(BakedPicture::PageCount(), 3u);
}

}  // namespace
