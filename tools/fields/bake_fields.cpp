// Bakes the measures and distance fields of every character in the game's texts, in each font that
// a face would draw it with, so that the game makes none of them while it plays.
//   saltwind-fields FONTS TEXTS PACK
// FONTS holds the game's fonts, TEXTS its texts in every language (*.txt), and PACK is written.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <thread>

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
        std::vector<std::thread> threads;
        const size_t share = (characters.size() + kThreads - 1) / kThreads;
        for (size_t thread = 0; thread < kThreads; ++thread) {
            const size_t begin = std::min(characters.size(), thread * share);
            const size_t count = std::min(share, characters.size() - begin);
            threads.emplace_back(Bake, std::span(characters).subspan(begin, count),
                                 std::cref(perThread[thread]));
        }
        for (std::thread& thread : threads) thread.join();
        FieldPack::Write(argv[3], fonts, characters);
        std::cout << "baked " << characters.size() << " characters\n";
    } catch (const std::exception& error) {
        std::cerr << "saltwind-fields: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
