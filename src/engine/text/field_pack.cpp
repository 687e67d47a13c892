/*
 * Keeps the measures, kerning and distance fields of many glyphs in one file and looks them up by
 * font and code. The file holds a header, then entries sorted by key, then kerned pairs sorted by
 * pair, then the compressed fields. The constructor checks the header and loads both tables, but
 * leaves the fields on disk; `FieldOf` reads and unpacks one of them when asked, through the
 * descriptor that stays open until the destructor. `Write` copies the structures out as they lie
 * in memory and the constructor reads them back the same way, so changing a structure or a sort
 * order changes the file format.
 */
#include "engine/text/field_pack.h"

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace {

/// The last digit changes whenever a field or a measure is made otherwise, so that the game never
/// shows fields of an older kind.
constexpr std::array<char, 8> kMagic = {'S', 'W', 'F', 'I', 'E', 'L', 'D', '2'};
constexpr int kPackingLevel = 3;

/// Every font that a face may try, in the order of their keys.
std::span<const std::string_view> Fonts() {
    // The display face tries every font that the body face does and one more before them, so a
    // place in this list serves both faces.
    return GlyphSource::FontsFor(FontFace::Display);
}

/// The size of each font file that the fields were made from: a pack beside other fonts is stale.
struct Header {
    std::array<char, 8> magic = kMagic;
    uint32_t count = 0;
    uint32_t fonts = 0;
    // `HeaderFor` fills this through `at`, which throws if the list of fonts outgrows the array.
    std::array<uint64_t, 3> fontBytes{};
    uint32_t pairs = 0;
    // Rounds the header up to 48 bytes without padding. Headers are compared byte by byte, and
    // padding would hold arbitrary values.
    uint32_t unused = 0;
};

// Used both to write a header and to check one. When checking, the two counts come from the header
// just read, so the comparison turns on the magic, the number of fonts and their file sizes.
Header HeaderFor(const std::filesystem::path& fonts, size_t count, size_t pairs) {
    Header header;
    header.count = uint32_t(count);
    header.pairs = uint32_t(pairs);
    header.fonts = uint32_t(Fonts().size());
    for (size_t font = 0; font < Fonts().size(); ++font) {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(fonts / Fonts()[font], error);
        // A font that cannot be sized counts as 0 bytes instead of throwing.
        header.fontBytes.at(font) = error ? 0 : bytes;
    }
    return header;
}

// Puts the font's place in the top 8 bits and the code in the lower 24: 'A' (0x41) in the second
// font gives 0x01000041. None for a font outside the list or a code that would run into the font's
// bits.
std::optional<uint32_t> KeyOf(std::string_view font, char32_t code) {
    const auto place = std::ranges::find(Fonts(), font);
    if (place == Fonts().end() || code > 0xffffff) return std::nullopt;
    return uint32_t(place - Fonts().begin()) << 24 | uint32_t(code);
}

// Entries keep measures in 16 bits; one that does not fit stops `Write` instead of wrapping round.
int16_t Narrow(int value) {
    if (value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        throw std::runtime_error("a glyph's measure does not fit the pack");
    }
    return int16_t(value);
}

// A short read counts as a failure. `pread` takes its own offset and leaves the descriptor's
// position alone, so reads do not depend on one another. Reading 0 bytes succeeds, as for a pack
// without kerned pairs.
bool ReadAll(int descriptor, void* into, size_t bytes, size_t from) {
    return pread(descriptor, into, bytes, off_t(from)) == ssize_t(bytes);
}

}  // namespace

// Any early return leaves both tables empty; `Find` then finds nothing, and so no lookup goes on
// to use the descriptor.
FieldPack::FieldPack(const std::filesystem::path& file, const std::filesystem::path& fonts) {
    descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    Header header;
    if (descriptor < 0 || !ReadAll(descriptor, &header, sizeof header, 0)) return;
    const Header expected = HeaderFor(fonts, header.count, header.pairs);
    if (std::memcmp(&header, &expected, sizeof header) != 0) return;
    entries.resize(header.count);
    kerned.resize(header.pairs);
    const size_t entryBytes = entries.size() * sizeof(Entry);
    if (!ReadAll(descriptor, entries.data(), entryBytes, sizeof header) ||
        !ReadAll(descriptor, kerned.data(), kerned.size() * sizeof(Kerned),
                 sizeof header + entryBytes)) {
        // All or nothing: a half-read table must not answer lookups.
        entries.clear();
        kerned.clear();
    }
}

FieldPack::~FieldPack() {
    if (descriptor >= 0) close(descriptor);
}

// Throws on a font that is not in the list, a measure that is too large, or a failure to pack or
// write. The file is opened only once everything is packed, so an earlier failure leaves an
// existing pack as it was.
void FieldPack::Write(const std::filesystem::path& file, const std::filesystem::path& fonts,
                      const std::vector<Character>& characters, const std::vector<Pair>& pairs) {
    std::vector<std::pair<Entry, const Character*>> sorted;
    for (const Character& character : characters) {
        const std::optional<uint32_t> key = KeyOf(character.font, character.code);
        if (!key) throw std::runtime_error("a character of an unknown font");
        const GlyphSource::Metrics& metrics = character.metrics;
        Entry entry{*key,
                    0,
                    0,
                    Narrow(metrics.left),
                    Narrow(metrics.right),
                    Narrow(metrics.bottom),
                    Narrow(metrics.top),
                    Narrow(metrics.advance),
                    0,
                    0,
                    0};
        // The pointer keeps each entry with its field through the sort. It points into
        // `characters`, which outlives this list.
        sorted.emplace_back(entry, &character);
    }
    // `Find` searches by halves and relies on this order.
    std::ranges::sort(sorted, {}, [](const auto& each) { return each.first.key; });

    std::vector<Kerned> kerned;
    for (const Pair& pair : pairs) {
        const std::optional<uint32_t> first = KeyOf(pair.font, pair.first);
        if (!first || pair.second > 0xffffff) throw std::runtime_error("a pair of an unknown font");
        // Pairs without kerning are left out, because `KerningOf` answers 0 for an unlisted pair
        // of known characters.
        if (pair.kerning != 0)
            kerned.push_back({uint64_t(*first) << 24 | pair.second, pair.kerning});
    }
    std::ranges::sort(kerned, {}, &Kerned::pair);

    const Header header = HeaderFor(fonts, sorted.size(), kerned.size());
    std::string fields;
    // Offsets count from the start of the file. With two entries and one pair, the first field
    // begins at 48 + 2 * 28 + 16 = 120.
    size_t offset = sizeof header + sorted.size() * sizeof(Entry) + kerned.size() * sizeof(Kerned);
    for (auto& [entry, character] : sorted) {
        // A blank keeps length 0, by which `FieldOf` knows it.
        if (!character->field) continue;
        const DistanceField& field = *character->field;
        // Room for the worst case; only the `length` bytes really used are kept.
        std::string packed(ZSTD_compressBound(field.bytes.size()), '\0');
        const size_t length = ZSTD_compress(packed.data(), packed.size(), field.bytes.data(),
                                            field.bytes.size(), kPackingLevel);
        if (ZSTD_isError(length)) throw std::runtime_error("cannot pack a field");
        entry.offset = uint32_t(offset);
        entry.length = uint32_t(length);
        entry.width = uint16_t(field.width);
        entry.height = uint16_t(field.height);
        fields.append(packed, 0, length);
        offset += length;
    }

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    // Entries can be written only now, since the loop above filled in their offsets and lengths.
    // The order of these writes must match the sum that `offset` started from.
    for (const auto& [entry, character] : sorted) {
        out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
    }
    out.write(reinterpret_cast<const char*>(kerned.data()),
              std::streamsize(kerned.size() * sizeof(Kerned)));
    out << fields;
    // Flushing first brings out errors that buffered writes have not yet met.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// The pointer leads into `entries`, which does not change once the constructor is done.
const FieldPack::Entry* FieldPack::Find(std::string_view font, char32_t code) const {
    const std::optional<uint32_t> key = KeyOf(font, code);
    if (!key) return nullptr;
    const auto found = std::ranges::lower_bound(entries, *key, {}, &Entry::key);
    return found != entries.end() && found->key == *key ? &*found : nullptr;
}

std::optional<GlyphSource::Metrics> FieldPack::MetricsOf(std::string_view font,
                                                         char32_t code) const {
    const Entry* entry = Find(font, code);
    if (!entry) return std::nullopt;
    return GlyphSource::Metrics{entry->left, entry->right, entry->bottom, entry->top,
                                entry->advance};
}

std::optional<int> FieldPack::KerningOf(std::string_view font, char32_t first,
                                        char32_t second) const {
    // The last font stands in for the others, thickened, and is never kerned.
    if (font == Fonts().back()) return std::nullopt;
    const Entry* entry = Find(font, first);
    if (!entry || !Find(font, second)) return std::nullopt;
    // The entry's key already carries the font, and `Find` has refused a second code above 24
    // bits, so the parts cannot overlap: 'A' then 'V' in the second font is 0x01000041000056.
    const uint64_t pair = uint64_t(entry->key) << 24 | second;
    const auto found = std::ranges::lower_bound(kerned, pair, {}, &Kerned::pair);
    return found != kerned.end() && found->pair == pair ? found->kerning : 0;
}

std::optional<DistanceField> FieldPack::FieldOf(std::string_view font, char32_t code) const {
    const Entry* entry = Find(font, code);
    if (!entry || entry->length == 0) return std::nullopt;
    // Each thread keeps one context and one buffer for all its calls, which spares making them
    // anew for each field.
    thread_local ZSTD_DCtx* const unpacker = ZSTD_createDCtx();
    thread_local std::vector<char> packed;
    packed.resize(entry->length);
    if (!ReadAll(descriptor, packed.data(), packed.size(), entry->offset)) return std::nullopt;
    std::vector<uint8_t> bytes(size_t(entry->width) * entry->height);
    const size_t got =
        ZSTD_decompressDCtx(unpacker, bytes.data(), bytes.size(), packed.data(), packed.size());
    // Zstd reports an error as a value close to the largest `size_t`, so this one test catches
    // both a failed unpacking and a field of the wrong length.
    if (got != bytes.size()) return std::nullopt;
    return DistanceField(entry->width, entry->height, std::move(bytes));
}
