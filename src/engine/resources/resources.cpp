#include "engine/resources/resources.h"

#include <charconv>

#include "base/files.h"
#include "base/log.h"
#include "engine/draw/baked_picture.h"

namespace {

/// Names can come from other players, and must not lead out of the assets folder.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find("..") == path.npos;
}

/// One line of an atlas index, read word by word. After a word that is not what was asked for,
/// the line is bad.
class IndexLine {
public:
    explicit IndexLine(std::string_view line) : rest(line) {}

    std::string_view Word() {
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
        const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
        rest.remove_prefix(word.size());
        if (word.empty()) bad = true;
        return word;
    }

    template <class Number>
    IndexLine& operator>>(Number& value) {
        const std::string_view word = Word();
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        if (error != std::errc{} || stop != end) bad = true;
        return *this;
    }

    /// All that is left, such as a name with blanks in it.
    std::string_view Rest() const {
        return rest.substr(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    }
    bool IsBad() const { return bad; }
    bool IsBlank() const { return rest.find_first_not_of(kBlanks) == rest.npos; }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    std::string_view rest;
    bool bad = false;
};

/// The sprites of one folder, read from the index that the art baker wrote, a line for each.
class Atlas {
public:
    explicit Atlas(const std::string& folder)
        : tiles(Resources::Root() / ("art/" + folder + "atlas.tiles")) {
        const auto index = Resources::ReadFile("art/" + folder + "atlas.txt").value_or("");
        // Read without a stream: a battle opens the atlases of all its captains at once.
        for (std::string_view rest = index; !rest.empty();) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            if (IndexLine line(rest.substr(0, end)); !line.IsBlank()) ReadSprite(line, folder);
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }

    /// By full path.
    std::map<std::string, Sprite, std::less<>> sprites;

private:
    /// "sprite", where in the tiles and how big the picture is, then size, pivot and border in
    /// design pixels, and last the name.
    void ReadSprite(IndexLine& line, const std::string& folder) {
        line.Word();
        BakedPicture::Source source{.file = &tiles};
        line >> source.offset;
        for (size_t& length : source.lengths) line >> length;
        line >> source.width >> source.height;
        Sprite sprite;
        Insets& border = sprite.border;
        line >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >> border.left >>
            border.top >> border.right >> border.bottom;
        sprite.path = fmt::format("{}{}", folder, line.Rest());
        if (line.IsBad()) return;
        sprite.texture = &pictures.emplace_back(source);
        // A baked picture's first row is its top.
        sprite.uv = {{0, 1}, {1, 0}};
        sprites.emplace(sprite.path, sprite);
    }

    std::filesystem::path tiles;
    std::deque<BakedPicture> pictures;
};

const Atlas& AtlasHolding(std::string_view path) {
    // Never destroyed: the graphics context is gone by the time statics are.
    static auto& atlases = *new std::map<std::string, Atlas>;
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    return atlases.try_emplace(folder, folder).first->second;
}

std::filesystem::path& RootFolder() {
    static std::filesystem::path root = AssetsFolder();
    return root;
}

std::set<std::string> missingSprites;

}  // namespace

const std::filesystem::path& Resources::Root() {
    return RootFolder();
}

void Resources::SetRoot(std::filesystem::path root) {
    RootFolder() = std::move(root);
}

const Sprite* Resources::FindSprite(std::string_view path) {
    const auto& sprites = AtlasHolding(path).sprites;
    if (const auto found = sprites.find(path); found != sprites.end()) return &found->second;
    missingSprites.emplace(path);
    return nullptr;
}

const Sprite* Resources::RequireSprite(std::string_view path) {
    const Sprite* sprite = FindSprite(path);
    if (!sprite) Log::Error("there is no picture \"{}\"", path);
    return sprite;
}

std::vector<const Sprite*> Resources::SpritesUnder(std::string_view prefix) {
    std::vector<const Sprite*> found;
    for (const auto& [path, sprite] : AtlasHolding(prefix).sprites) {
        if (path.starts_with(prefix)) found.push_back(&sprite);
    }
    return found;
}

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    return StaysInside(path) ? ::ReadFile(Root() / path) : std::nullopt;
}

std::vector<std::string> Resources::TakeMissingSprites() {
    const auto missing = std::exchange(missingSprites, {});
    return {missing.begin(), missing.end()};
}
