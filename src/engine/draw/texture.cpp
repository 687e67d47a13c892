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
/// order. The frame's thread never waits for another: where the machine is busy, a thread may not
/// run for a while once woken, or in the middle of a band, and a frame that waited for it would
/// grow with the load. So a band that is not filled when its turn comes the frame's thread fills
/// itself, first any that nobody has begun and then the one it needs, and a band that another
/// thread fills too late is thrown away. The threads share no lock while they work.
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

    void Run(std::vector<Patch> patches, size_t texelBytes, const Upload& upload) {
        const auto mine = std::make_shared<Job>(std::move(patches), texelBytes);
        {
            const std::scoped_lock held(lock);
            job = mine;
            ++jobs;
        }
        wake.notify_all();
        for (size_t index = 0; index < mine->pieces.size(); ++index) {
            if (size_t untaken = index; mine->next.compare_exchange_strong(untaken, index + 1)) {
                FillAndUpload(mine->pieces[index], upload);
            } else {
                UploadFilled(*mine, index, upload);
            }
        }
        // A thread that is still at a band of it keeps it alive, and throws the band away.
        const std::scoped_lock held(lock);
        job = nullptr;
    }

private:
    /// A thread's own bands, and how many of them are free.
    struct Bands;
    struct Band {
        std::vector<uint8_t> bytes;
        std::atomic<bool> isFree = true;
        Bands* owner = nullptr;

        void Free();
    };
    struct Bands {
        Bands() {
            for (Band& band : bands) {
                band.bytes.resize(TexturePage::kBandBytes);
                band.owner = this;
            }
        }

        Band* FindFree() {
            for (Band& band : bands) {
                if (band.isFree.load(std::memory_order_acquire)) return &band;
            }
            return nullptr;
        }

        std::array<Band, kBandsAhead> bands;
        std::atomic<int> freed = 0;
    };

    struct Job {
        Job(std::vector<Patch> patches, size_t texelBytes)
            : patches(std::move(patches)),
              pieces(CutIntoBands(this->patches, texelBytes)),
              filled(new std::atomic<Band*>[pieces.size()]()) {}

        std::vector<Patch> patches;
        std::vector<Piece> pieces;
        /// The first piece that nobody has begun.
        std::atomic<size_t> next = 0;
        /// Where each piece waits for the card once it is filled, or `TakenBack()` once the frame's
        /// thread has filled it itself.
        std::unique_ptr<std::atomic<Band*>[]> filled;
    };

    static Band* TakenBack() {
        static Band mark;  // holds no bytes
        return &mark;
    }

    Unpackers() {
        for (int unpacker = 0; unpacker < kUnpackers; ++unpacker) {
            std::thread([this] { Serve(); }).detach();
        }
    }

    /// Fills the first piece that nobody has begun, if there is one, and hands it on unless the
    /// frame's thread has taken it back meanwhile.
    static bool FillNext(Job& mine, Band& band) {
        const size_t index = mine.next.fetch_add(1);
        if (index >= mine.pieces.size()) return false;
        band.isFree.store(false, std::memory_order_relaxed);
        const Piece& piece = mine.pieces[index];
        piece.patch->fill(piece.row, std::span(band.bytes).first(piece.bytes));
        if (Band* untouched = nullptr; !mine.filled[index].compare_exchange_strong(
                untouched, &band, std::memory_order_acq_rel)) {
            band.Free();
        }
        return true;
    }

    void UploadFilled(Job& mine, size_t index, const Upload& upload) {
        Band* band = mine.filled[index].load(std::memory_order_acquire);
        for (Band* spare; !band && (spare = own.FindFree()) && FillNext(mine, *spare);) {
            band = mine.filled[index].load(std::memory_order_acquire);
        }
        const Piece& piece = mine.pieces[index];
        if (!band && mine.filled[index].compare_exchange_strong(band, TakenBack(),
                                                                std::memory_order_acq_rel)) {
            return FillAndUpload(piece, upload);
        }
        upload(*piece.patch, piece.row, piece.rows, band->bytes.data());
        band->Free();
    }

    /// Each thread keeps its own few bands for all time, made by itself: this machine is slow to
    /// touch fresh memory. With none free, it sleeps until the frame's thread frees one.
    void Serve() {
        Bands bands;
        size_t seen = 0;
        for (;;) {
            std::shared_ptr<Job> mine;
            {
                std::unique_lock held(lock);
                wake.wait(held, [&] { return job && jobs != seen; });
                seen = jobs;
                mine = job;
            }
            while (mine->next.load() < mine->pieces.size()) {
                const int freed = bands.freed.load(std::memory_order_acquire);
                if (Band* band = bands.FindFree()) {
                    FillNext(*mine, *band);
                } else {
                    bands.freed.wait(freed);
                }
            }
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    std::shared_ptr<Job> job;
    /// How many jobs have begun.
    size_t jobs = 0;
    /// The frame's thread's bands, for the pieces that it fills before it needs them.
    Bands own;
};

void Unpackers::Band::Free() {
    isFree.store(true, std::memory_order_release);
    owner->freed.fetch_add(1, std::memory_order_release);
    owner->freed.notify_one();
}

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
    std::vector<Patch> patches = std::exchange(pending, {});
    const bool colored = format == Format::Color;
    const size_t texelBytes = colored ? 4 : 1;
    const Upload upload = [colored](const Patch& patch, int row, int rows, const uint8_t* bytes) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y + row, patch.width, rows,
                        colored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bytes);
    };
    size_t bytes = 0;
    for (const Patch& patch : patches) {
        bytes += size_t(patch.width) * size_t(patch.height) * texelBytes;
    }
    if (bytes >= kWorthSharing) return Unpackers::Get().Run(std::move(patches), texelBytes, upload);
    for (const Piece& piece : CutIntoBands(patches, texelBytes)) FillAndUpload(piece, upload);
}
