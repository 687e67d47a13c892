#include "engine/draw/baked_picture.h"

#include <zstd.h>

#include <fstream>
#include <list>

#include "base/log.h"
#include "engine/draw/skyline.h"
#include "engine/draw/tile_format.h"
#include "engine/scene/time.h"

namespace {

/// Small enough that making one does not hold a frame up where the card is only software.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
/// A picture that would take more of a page than this gets one of its own size.
constexpr size_t kLargestSharing = TileFormat::Bytes(kPageWidth, kPageHeight) / 3;

/// A screen that needs more gets more.
constexpr size_t kBudgetBytes = 56 << 20;
constexpr double kOutOfUseSeconds = 2;

}  // namespace

struct BakedPicture::Page {
    Page(int width, int height)
        : texture(width, height, TexturePage::Format::Tiles),
          room(width, height),
          size{float(width), float(height)} {}

    // Never destroyed: the graphics context is gone by the time statics are.
    static std::list<Page>& All() {
        static auto& pages = *new std::list<Page>;
        return pages;
    }

    static std::pair<Page&, Skyline::Spot> FindRoom(int width, int height) {
        const bool shares = width <= kPageWidth && height <= kPageHeight &&
                            TileFormat::Bytes(width, height) <= kLargestSharing;
        for (Page& page : All()) {
            const auto spot = shares ? page.room.Place(width, height) : std::nullopt;
            if (spot) return {page, *spot};
        }
        Page& page = All().emplace_back(shares ? kPageWidth : width, shares ? kPageHeight : height);
        return {page, *page.room.Place(width, height)};
    }

    bool IsMostlyOutOfUse() const {
        size_t all = 0, inUse = 0;
        for (const BakedPicture* picture : pictures) {
            all += picture->TileBytes();
            if (Time::UnscaledNow() - picture->lastDrawn < kOutOfUseSeconds) {
                inUse += picture->TileBytes();
            }
        }
        return inUse < all / 3;
    }

    TexturePage texture;
    Skyline room;
    Vec2 size;
    std::vector<BakedPicture*> pictures;
};

Texture::Region BakedPicture::Locate() {
    if (!region.page) MoveIn();
    lastDrawn = Time::UnscaledNow();
    return region;
}

void BakedPicture::TrimPages() {
    if (BytesOfPages() <= kBudgetBytes) return;
    const auto page = std::ranges::find_if(Page::All(), &Page::IsMostlyOutOfUse);
    if (page == Page::All().end()) return;
    for (BakedPicture* picture : page->pictures) picture->region = {};
    Page::All().erase(page);
}

size_t BakedPicture::BytesOfPages() {
    size_t bytes = 0;
    for (const Page& page : Page::All()) {
        bytes += TileFormat::Bytes(int(page.size.x), int(page.size.y));
    }
    return bytes;
}

void BakedPicture::MoveIn() {
    const int width = TileFormat::Padded(source.width), height = TileFormat::Padded(source.height);
    const auto [page, spot] = Page::FindRoom(width, height);
    page.texture.Write({spot.x, spot.y, width, height, ReadTile()});
    page.pictures.push_back(this);

    const Vec2 corner{float(spot.x + TileFormat::kPadding), float(spot.y + TileFormat::kPadding)};
    const Vec2 size{float(source.width), float(source.height)};
    region = {&page.texture, Rect::FromSize(corner / page.size, size / page.size)};
}

std::vector<uint8_t> BakedPicture::ReadTile() const {
    std::vector<char> packed(source.length);
    std::ifstream file(*source.file, std::ios::binary);
    file.seekg(std::streamoff(source.offset)).read(packed.data(), std::ssize(packed));

    static ZSTD_DCtx* const unpacker = ZSTD_createDCtx();
    std::vector<uint8_t> tile(TileBytes());
    if (ZSTD_decompressDCtx(unpacker, tile.data(), tile.size(), packed.data(), packed.size()) !=
        tile.size()) {
        Log::Error("cannot read a picture from {}", source.file->string());
    }
    return tile;
}

size_t BakedPicture::TileBytes() const {
    return TileFormat::Bytes(TileFormat::Padded(source.width), TileFormat::Padded(source.height));
}
