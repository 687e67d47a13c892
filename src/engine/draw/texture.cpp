#include "engine/draw/texture.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

/// A page's patches are unpacked on this many threads besides the frame's own. The machines that
/// the game runs on without a graphics card are shared, so it takes few.
constexpr int kUnpackers = 3;
/// How far each of them may run ahead of the upload.
constexpr int kBandsAhead = 3;
/// Less than this is filled on the frame's own thread alone, since waking another costs more.
constexpr size_t kWorthSharing = TexturePage::kBandBytes;

using Patch = TexturePage::Patch;
/// Hands one band of a patch's rows to the card.
using Upload = std::function<void(const Patch&, int row, int rows, const uint8_t* bytes)>;

/// One band of one patch.
struct Piece {
    const Patch* patch;
    int row;
    int rows;
    size_t bytes;
};

std::vector<Piece> CutIntoBands(const std::vector<Patch>& patches, size_t texelBytes) {
    std::vector<Piece> pieces;
    for (const Patch& patch : patches) {
        const size_t pitch = size_t(patch.width) * texelBytes;
        const int bandRows = std::max(1, int(TexturePage::kBandBytes / pitch));
        for (int row = 0; row < patch.height; row += bandRows) {
            const int rows = std::min(bandRows, patch.height - row);
            pieces.push_back({&patch, row, rows, pitch * size_t(rows)});
        }
    }
    return pieces;
}

/// In the frame's own band.
void FillAndUpload(const Piece& piece, const Upload& upload) {
    static std::array<uint8_t, TexturePage::kBandBytes> band;
    piece.patch->fill(piece.row, std::span(band).first(piece.bytes));
    upload(*piece.patch, piece.row, piece.rows, band.data());
}

/// Fills the bands of a page's patches on a few threads, while the frame's thread uploads them in
/// order. A band that no thread has begun when its turn comes is filled by the frame's thread
/// itself, so threads that are slow to wake hold nothing up; and while it waits for one, it fills
/// the next. The threads share no lock while they work: where waking a thread takes long, one
/// that sleeps for a lock keeps the frame waiting.
class Unpackers {
public:
    /// Threads belong to the process that made them: a process forked from this one makes its own.
    static Unpackers& Get() {
        static Unpackers* unpackers = nullptr;
        static pid_t owner = 0;
        if (!unpackers || owner != getpid()) {
            // Never destroyed: the threads wait for work until the process ends.
            unpackers = new Unpackers;
            owner = getpid();
        }
        return *unpackers;
    }

    void Run(const std::vector<Piece>& pieces, const Upload& upload) {
        Job mine(pieces);
        {
            const std::scoped_lock held(lock);
            job = &mine;
            ++jobs;
        }
        wake.notify_all();
        for (size_t index = 0; index < pieces.size(); ++index) {
            if (size_t untaken = index; mine.next.compare_exchange_strong(untaken, index + 1)) {
                FillAndUpload(pieces[index], upload);
            } else {
                UploadFilled(mine, index, upload);
            }
        }
        {
            const std::scoped_lock held(lock);
            job = nullptr;
        }
        // A thread may still be looking for a piece of it.
        while (busy.load() != 0) std::this_thread::yield();
    }

private:
    struct Band {
        std::vector<uint8_t> bytes = std::vector<uint8_t>(TexturePage::kBandBytes);
        std::atomic<bool> isFree = true;
    };
    using Bands = std::array<Band, kBandsAhead>;

    struct Job {
        explicit Job(const std::vector<Piece>& pieces)
            : pieces(pieces), filled(new std::atomic<Band*>[pieces.size()]()) {}

        const std::vector<Piece>& pieces;
        /// The first piece that nobody has begun.
        std::atomic<size_t> next = 0;
        /// Where each piece waits for the card, once it is filled.
        std::unique_ptr<std::atomic<Band*>[]> filled;
    };

    Unpackers() {
        for (int unpacker = 0; unpacker < kUnpackers; ++unpacker) {
            std::thread([this] { Serve(); }).detach();
        }
    }

    static Band* FreeBand(Bands& bands) {
        for (Band& band : bands) {
            if (band.isFree.load(std::memory_order_acquire)) return &band;
        }
        return nullptr;
    }

    /// Fills the first piece that nobody has begun, if there is one.
    static bool FillNext(Job& mine, Band& band) {
        const size_t index = mine.next.fetch_add(1);
        if (index >= mine.pieces.size()) return false;
        band.isFree.store(false, std::memory_order_relaxed);
        const Piece& piece = mine.pieces[index];
        piece.patch->fill(piece.row, std::span(band.bytes).first(piece.bytes));
        mine.filled[index].store(&band, std::memory_order_release);
        return true;
    }

    /// The wait is short, since a piece is taken only with a band to fill it in.
    void UploadFilled(Job& mine, size_t index, const Upload& upload) {
        Band* band;
        while (!(band = mine.filled[index].load(std::memory_order_acquire))) {
            Band* spare = FreeBand(own);
            if (!spare || !FillNext(mine, *spare)) std::this_thread::yield();
        }
        const Piece& piece = mine.pieces[index];
        upload(*piece.patch, piece.row, piece.rows, band->bytes.data());
        band->isFree.store(true, std::memory_order_release);
    }

    /// Each thread keeps its own few bands for all time, made by itself: this machine is slow to
    /// touch fresh memory.
    void Serve() {
        Bands bands;
        size_t seen = 0;
        for (;;) {
            Job* mine;
            {
                std::unique_lock held(lock);
                wake.wait(held, [&] { return job && jobs != seen; });
                seen = jobs;
                mine = job;
                ++busy;
            }
            while (mine->next.load() < mine->pieces.size()) {
                Band* band = FreeBand(bands);
                if (!band || !FillNext(*mine, *band)) std::this_thread::yield();
            }
            --busy;
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    Job* job = nullptr;
    /// How many jobs have begun.
    size_t jobs = 0;
    /// The threads that are at work on one.
    std::atomic<int> busy = 0;
    /// The frame's thread's bands, for the pieces that it fills while it waits.
    Bands own;
};

}  // namespace

TexturePage::~TexturePage() {
    if (id != 0) glDeleteTextures(1, &id);
}

TexturePage& TexturePage::White() {
    static TexturePage* const white = [] {
        auto* page = new TexturePage(1, 1, Format::Color);
        page->Fill(255);
        return page;
    }();
    return *white;
}

void TexturePage::Fill(uint8_t byte) {
    Write({0, 0, width, height,
           [byte](int /*row*/, std::span<uint8_t> rows) { std::ranges::fill(rows, byte); }});
}

unsigned TexturePage::Bind() {
    if (id == 0) Create();
    glBindTexture(GL_TEXTURE_2D, id);
    if (!pending.empty()) UploadPending();
    return id;
}

void TexturePage::Create() {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Color ? GL_RGBA8 : GL_R8, width, height);
}

void TexturePage::UploadPending() {
    const std::vector<Patch> patches = std::exchange(pending, {});
    const bool colored = format == Format::Color;
    const std::vector<Piece> pieces = CutIntoBands(patches, colored ? 4 : 1);
    const Upload upload = [colored](const Patch& patch, int row, int rows, const uint8_t* bytes) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y + row, patch.width, rows,
                        colored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bytes);
    };
    size_t bytes = 0;
    for (const Piece& piece : pieces) bytes += piece.bytes;
    if (bytes >= kWorthSharing) return Unpackers::Get().Run(pieces, upload);
    for (const Piece& piece : pieces) FillAndUpload(piece, upload);
}
