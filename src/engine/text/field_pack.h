#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/glyph_source.h"

/// The measures and distance fields of the characters of the game's texts, made when the game is
/// built. A Chinese character's field takes about a millisecond to make, and a page in Chinese can
/// bring a hundred characters that no page before it showed, all in its opening frame.
class FieldPack {
public:
    struct Character {
        std::string_view font;
        char32_t code;
        GlyphSource::Metrics metrics;
        /// None for a blank, which is never drawn.
        std::optional<DistanceField> field;
    };
    /// Two characters of one font, and how much further than the first's advance the shaper
    /// moves the pen before the second, in pixels (`GlyphSource::Kerning`).
    struct Pair {
        std::string_view font;
        char32_t first, second;
        int kerning;
    };

    /// An absent or unreadable pack holds nothing, and so does one made from other font files
    /// than those in `fonts`: each character is then made as it is first shown.
    FieldPack(const std::filesystem::path& file, const std::filesystem::path& fonts);
    FieldPack(const FieldPack&) = delete;
    FieldPack& operator=(const FieldPack&) = delete;
    ~FieldPack();

    static void Write(const std::filesystem::path& file, const std::filesystem::path& fonts,
                      const std::vector<Character>& characters,
                      const std::vector<Pair>& pairs = {});

    std::optional<GlyphSource::Metrics> MetricsOf(std::string_view font, char32_t code) const;
    std::optional<DistanceField> FieldOf(std::string_view font, char32_t code) const;
    /// Of two characters that the pack holds in a font that kerns, all of whose pairs were
    /// measured: a pair that is not listed is kerned by nothing. None when the pack lacks either.
    std::optional<int> KerningOf(std::string_view font, char32_t first, char32_t second) const;
    size_t Count() const { return entries.size(); }

private:
    /// As it lies in the file, after the header.
    struct Entry {
        /// The font's place in the list of fonts, above the code.
        uint32_t key;
        uint32_t offset;
        /// Of the packed field, none for a blank.
        uint32_t length;
        int16_t left, right, bottom, top, advance;
        uint16_t width, height;
        uint16_t unused = 0;
    };
    static_assert(sizeof(Entry) == 28, "entries are read as they were written");
    /// The pairs that are kerned, after the entries.
    struct Kerned {
        /// The first's key above the second's code.
        uint64_t pair;
        int32_t kerning;
        uint32_t unused = 0;
    };
    static_assert(sizeof(Kerned) == 16, "pairs are read as they were written");
    const Entry* Find(std::string_view font, char32_t code) const;

    std::vector<Entry> entries;
    std::vector<Kerned> kerned;
    int descriptor = -1;
};
