#include "engine/draw/baked_picture.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <zstd.h>

#include <list>
#include <numeric>
#include <unordered_map>

#include "base/log.h"
#include "engine/draw/skyline.h"
#include "engine/scene/time.h"

namespace {

/// Just large enough for a backdrop.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1152;

constexpr double kOutOfUseSeconds = 2;
/// A picture that has not been drawn for this long was left behind by a screen that is gone, such
/// as the loading screen or a curtain.
constexpr double kLeftBehindSeconds = 10;

/// Empty pages kept ready for what opens next. The heaviest page brings two backdrops in its first
/// frame (a battle's shores), and where the card is only software, making a page takes long
/// enough to be seen as a stutter: the driver fills it with zeroes, in memory touched for the
/// first time. So spares are made between frames, once the picture is shown, one in each gap, and
/// each frame of an opening that takes them finds them made again. Beyond this many pages, a frame
/// that finds no room makes its own.
constexpr size_t kSparePages = 2;
constexpr size_t kMostPages = 12;

/// A tile gives way to the next at 1.8 texels to a pixel each way: a little sharp is better than a
/// little soft.
constexpr float kDensest = 1.8f * 1.8f;

/// The art's files stay open: a page can bring up more than a hundred pictures in one frame, and
/// opening the file again for each of them cost that frame a millisecond or more.
int OpenFile(const std::filesystem::path& file) {
    static auto& descriptors = *new std::unordered_map<const std::filesystem::path*, int>;
    int& descriptor = descriptors.try_emplace(&file, -1).first->second;
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    return descriptor;
}

static_assert(TexturePage::kBandBytes == 1 << TileFormat::kBandLog,
              "each band of a page's patch is one frame of a tile");

/// Unpacks the bands of one tile, each from a frame of its own, so any of them on any thread.
class TileReader {
public:
    TileReader(const std::filesystem::path& file, size_t offset, size_t length, int width,
               int height)
        : file(&file),
          descriptor(OpenFile(file)),
          offset(offset),
          length(length),
          bandRows(TileFormat::BandRows(width)),
          bands(TileFormat::Bands(width, height)) {}

    void operator()(int row, std::span<uint8_t> rows) const {
        if (Unpack(row / bandRows, rows) && row % bandRows == 0) return;
        Log::Error("cannot read a picture from {}", file->string());
        std::ranges::fill(rows, 0);
    }

private:
    bool Unpack(int band, std::span<uint8_t> rows) const {
        thread_local ZSTD_DCtx* const unpacker = ZSTD_createDCtx();
        thread_local std::vector<uint32_t> lengths;
        thread_local std::vector<char> packed;
        if (band >= bands) return false;
        lengths.resize(size_t(band) + 1);
        const size_t table = size_t(bands) * sizeof(uint32_t);
        if (table > length || !Read(lengths.data(), lengths.size() * sizeof(uint32_t), 0)) {
            return false;
        }
        const size_t start = table + std::accumulate(lengths.begin(), lengths.end() - 1, size_t(0));
        if (start + lengths.back() > length) return false;
        packed.resize(lengths.back());
        if (!Read(packed.data(), packed.size(), start)) return false;
        const size_t got =
            ZSTD_decompressDCtx(unpacker, rows.data(), rows.size(), packed.data(), packed.size());
        return got == rows.size();
    }

    bool Read(void* into, size_t bytes, size_t from) const {
        return descriptor >= 0 &&
               pread(descriptor, into, bytes, off_t(offset + from)) == ssize_t(bytes);
    }

    const std::filesystem::path* file;
    int descriptor;
    size_t offset;
    size_t length;
    int bandRows;
    int bands;
};

}  // namespace

struct BakedPicture::Page {
    Page(int width, int height)
        : texture(width, height, TexturePage::Format::Color), room(width, height) {}

    // Never destroyed: the graphics context is gone by the time statics are.
    static std::list<Page>& All() {
        static auto& pages = *new std::list<Page>;
        return pages;
    }

    /// An empty page comes after those with room, since a backdrop needs all of it. Then comes
    /// the page that has shown nothing for longest, if nothing for a while: where the card is only
    /// software, making a new page takes long enough to be seen as a stutter.
    static std::pair<Page&, Skyline::Spot> FindRoom(int width, int height) {
        for (bool empty : {false, true}) {
            for (Page& page : All()) {
                if (page.IsEmpty() != empty) continue;
                if (const auto spot = page.room.Place(width, height)) return {page, *spot};
            }
        }
        const auto idle = std::ranges::min_element(All(), {}, &Page::LastDrawn);
        if (idle != All().end() && Time::UnscaledNow() - idle->LastDrawn() > kOutOfUseSeconds) {
            idle->Clear();
            if (const auto spot = idle->room.Place(width, height)) return {*idle, *spot};
        }
        Page& page = All().emplace_back(std::max(width, kPageWidth), std::max(height, kPageHeight));
        return {page, *page.room.Place(width, height)};
    }

    bool IsEmpty() const { return tiles.empty(); }

    /// When the last of its tiles was drawn; an empty page counts as just drawn.
    double LastDrawn() const {
        double last = tiles.empty() ? Time::UnscaledNow() : 0;
        for (const Tile* tile : tiles) last = std::max(last, tile->lastDrawn);
        return last;
    }

    float Filled() const {
        float area = 0;
        for (const Tile* tile : tiles) area += tile->Area();
        return area;
    }

    /// The share of the page that pictures left behind take.
    float LeftBehind() const {
        float area = 0;
        for (const Tile* tile : tiles) {
            if (Time::UnscaledNow() - tile->lastDrawn > kLeftBehindSeconds) area += tile->Area();
        }
        return area;
    }

    bool IsMostlyOutOfUse() const {
        float all = 0, inUse = 0;
        for (const Tile* tile : tiles) {
            const float area = tile->Area();
            all += area;
            if (Time::UnscaledNow() - tile->lastDrawn < kOutOfUseSeconds) inUse += area;
        }
        return inUse < all / 2;
    }

    void Clear() {
        for (Tile* tile : std::exchange(tiles, {})) tile->region = {};
        room.Clear();
    }

    /// Once a screen has left pictures behind and a page's worth of room lies unused on the pages
    /// that hold pictures, every page is cleared, and what is shown moves in again as it is next
    /// drawn, packed from empty. So what the loading screen and a curtain showed, and the holes
    /// that pictures out of use leave, do not keep pages from the screen that stands. It is tried
    /// once in a while at most, since packing leaves room of its own.
    static void Repack() {
        static double repacked = -kLeftBehindSeconds;
        if (Time::UnscaledNow() - repacked < kLeftBehindSeconds) return;
        float shown = 0, leftBehind = 0;
        size_t holding = 0;
        for (const Page& page : All()) {
            const float behind = page.LeftBehind();
            shown += page.Filled() - behind;
            leftBehind += behind;
            holding += !page.IsEmpty();
        }
        if (leftBehind == 0 || shown > float(holding) - 1) return;
        repacked = Time::UnscaledNow();
        for (Page& page : All()) page.Clear();
    }

    TexturePage texture;
    Skyline room;
    std::vector<Tile*> tiles;
};

Texture::Region BakedPicture::Locate(float screenArea) {
    int level = 0;
    for (float texels = float(source.width * source.height);
         level + 1 < TileFormat::kLevels && texels > screenArea * kDensest; texels /= 4) {
        ++level;
    }
    Tile& tile = tiles[level];
    if (!tile.region.page) MoveIn(level);
    tile.lastDrawn = Time::UnscaledNow();
    return tile.region;
}

void BakedPicture::TidyPages() {
    std::list<Page>& pages = Page::All();
    Page::Repack();
    const size_t spares = size_t(std::ranges::count_if(pages, &Page::IsEmpty));
    if (spares > kSparePages) {
        pages.erase(std::ranges::find_if(pages, &Page::IsEmpty));
        // A software card's pages come from the heap, whose holes are not given back otherwise.
        malloc_trim(0);
    } else if (spares < kSparePages) {
        const auto stale = std::ranges::find_if(pages, &Page::IsMostlyOutOfUse);
        if (stale != pages.end()) stale->Clear();
    }
}

bool BakedPicture::PrepareSpare() {
    std::list<Page>& pages = Page::All();
    const auto spares = size_t(std::ranges::count_if(pages, &Page::IsEmpty));
    if (spares >= kSparePages || pages.size() >= kMostPages) return false;
    pages.emplace_back(kPageWidth, kPageHeight).texture.Bind();
    return true;
}

size_t BakedPicture::PageCount() {
    return Page::All().size();
}

void BakedPicture::MoveIn(int level) {
    const int width = TileFormat::Padded(source.width) >> level;
    const int height = TileFormat::Padded(source.height) >> level;
    const auto [page, spot] = Page::FindRoom(width, height);
    const auto& lengths = source.lengths;
    const size_t offset = std::accumulate(lengths.begin(), lengths.begin() + level, source.offset);
    page.texture.Write({spot.x, spot.y, width, height,
                        TileReader(*source.file, offset, lengths[level], width, height)});

    const int padding = TileFormat::kPadding >> level;
    const Vec2 corner{float(spot.x + padding), float(spot.y + padding)};
    const Vec2 size = Vec2{float(source.width), float(source.height)} / float(1 << level);
    const Vec2 pageSize = page.texture.Size();
    tiles[level].region = {&page.texture, Rect::FromSize(corner / pageSize, size / pageSize)};
    page.tiles.push_back(&tiles[level]);
}
