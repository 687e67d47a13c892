// Bakes the measures and distance fields of every character in the game's texts, in each font that
// a face would draw it with, and the kerning of every pair of them in a font that kerns, so that
// the game makes none of them while it plays.
//   saltwind-fields FONTS TEXTS PACK
// FONTS holds the game's fonts, TEXTS its texts in every language (*.txt), and PACK is written.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/strings.h"
#include "engine/text/field_pack.h"

namespace {

/// The baker runs beside the rest of the build.
constexpr size_t kThreads = 3;
constexpr char32_t kStandInCharacter = U'□';

std::set<char32_t> CodesOfTexts(const std::filesystem::path& texts) {
    std::set<char32_t> codes = {kStandInCharacter};
    for (char32_t code = ' '; code <= '~'; ++code) codes.insert(code);
    for (const auto& file : std::filesystem::directory_iterator(texts)) {
        if (file.path().extension() != ".txt") continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (size_t position = 0; position < text.size();) {
            const char32_t code = DecodeUtf8(text, position);
            if (code >= ' ') codes.insert(code);
        }
    }
    return codes;
}

using Sources = std::map<std::string_view, std::unique_ptr<GlyphSource>>;

Sources Open(const std::filesystem::path& fonts) {
    Sources sources;
    for (std::string_view font : GlyphSource::FontsFor(FontFace::Display)) {
        sources[font] = std::make_unique<GlyphSource>(fonts / font);
    }
    return sources;
}

/// As the game chooses: the face's own font first, then the next that has it; the stand-in of
/// the last for what none has.
std::set<std::pair<std::string_view, char32_t>> Wanted(const std::set<char32_t>& codes,
                                                       const Sources& sources) {
    std::set<std::pair<std::string_view, char32_t>> wanted;
    for (char32_t code : codes) {
        for (FontFace face : {FontFace::Display, FontFace::Body}) {
            const auto fonts = GlyphSource::FontsFor(face);
            const auto font = std::ranges::find_if(
                fonts, [&](std::string_view name) { return sources.at(name)->Has(code); });
            if (font == fonts.end()) {
                wanted.emplace(fonts.back(), kStandInCharacter);
            } else {
                wanted.emplace(*font, code);
            }
        }
    }
    return wanted;
}

void Bake(std::span<FieldPack::Character> characters, const Sources& sources) {
    for (FieldPack::Character& character : characters) {
        const GlyphSource& source = *sources.at(character.font);
        const GlyphSource::Metrics metrics = source.MetricsOf(character.code);
        character.metrics = metrics;
        if (metrics.left < metrics.right && metrics.bottom < metrics.top) {
            character.field = source.FieldOf(character.code);
        }
    }
}

/// Every pair of the characters of each font but the last, which stands in for the others,
/// thickened, and is never kerned.
std::vector<FieldPack::Pair> PairsOf(const std::vector<FieldPack::Character>& characters) {
    std::map<std::string_view, std::vector<char32_t>> codes;
    for (const FieldPack::Character& character : characters) {
        if (character.font != GlyphSource::FontsFor(FontFace::Display).back()) {
            codes[character.font].push_back(character.code);
        }
    }
    std::vector<FieldPack::Pair> pairs;
    for (const auto& [font, ofFont] : codes) {
        for (char32_t first : ofFont) {
            for (char32_t second : ofFont) pairs.push_back({font, first, second, 0});
        }
    }
    return pairs;
}

void Measure(std::span<FieldPack::Pair> pairs, const Sources& sources) {
    std::map<std::pair<std::string_view, char32_t>, int> alone;
    const auto widthAlone = [&](std::string_view font, char32_t code) {
        const auto [entry, isNew] = alone.try_emplace({font, code});
        if (isNew) entry->second = sources.at(font)->WidthBetweenBars({&code, 1});
        return entry->second;
    };
    for (FieldPack::Pair& pair : pairs) {
        const GlyphSource& source = *sources.at(pair.font);
        pair.kerning =
            GlyphSource::Kerning(source.WidthBetweenBars(std::u32string{pair.first, pair.second}),
                                 widthAlone(pair.font, pair.first),
                                 widthAlone(pair.font, pair.second), source.WidthBetweenBars({}));
    }
}

/// Shares the work out among the threads, each with fonts of its own.
template <class Item>
void InThreads(std::vector<Item>& items, void (*work)(std::span<Item>, const Sources&),
               const std::vector<Sources>& perThread) {
    std::vector<std::thread> threads;
    const size_t share = (items.size() + kThreads - 1) / kThreads;
    for (size_t thread = 0; thread < kThreads; ++thread) {
        const size_t begin = std::min(items.size(), thread * share);
        const size_t count = std::min(share, items.size() - begin);
        threads.emplace_back(work, std::span(items).subspan(begin, count),
                             std::cref(perThread[thread]));
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: saltwind-fields FONTS TEXTS PACK\n";
        return 2;
    }
    try {
        const std::filesystem::path fonts = argv[1];
        std::vector<FieldPack::Character> characters;
        {
            const Sources sources = Open(fonts);
            for (const auto& [font, code] : Wanted(CodesOfTexts(argv[2]), sources)) {
                characters.push_back({font, code, {}, std::nullopt});
            }
        }
        // A font is read by one thread at a time, so each has its own; they are opened first,
        // since opening one is not safe beside another thread's.
        std::vector<Sources> perThread;
        for (size_t thread = 0; thread < kThreads; ++thread) perThread.push_back(Open(fonts));
        InThreads(characters, &Bake, perThread);
        std::vector<FieldPack::Pair> pairs = PairsOf(characters);
        InThreads(pairs, &Measure, perThread);
        FieldPack::Write(argv[3], fonts, characters, pairs);
        std::cout << "baked " << characters.size() << " characters and " << pairs.size()
                  << " pairs\n";
    } catch (const std::exception& error) {
        std::cerr << "saltwind-fields: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
