#include "engine/resources/resources.h"

#include <sstream>

#include "base/files.h"
#include "base/log.h"
#include "engine/draw/baked_picture.h"

namespace {

/// Names can come from other players, and must not lead out of the assets folder.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find("..") == path.npos;
}

/// The sprites of one folder, read from the index that the art baker wrote.
class Atlas {
public:
    explicit Atlas(const std::string& folder)
        : tiles(Resources::Root() / ("art/" + folder + "atlas.tiles")) {
        std::istringstream index(Resources::ReadFile("art/" + folder + "atlas.txt").value_or(""));
        index.imbue(std::locale::classic());
        for (std::string kind; index >> kind;) ReadSprite(index, folder);
    }

    /// By full path.
    std::map<std::string, Sprite, std::less<>> sprites;

private:
    void ReadSprite(std::istream& line, const std::string& folder) {
        BakedPicture::Source source{.file = &tiles};
        line >> source.offset;
        for (size_t& length : source.lengths) line >> length;
        line >> source.width >> source.height;
        // A baked picture's first row is its top.
        Sprite sprite{.texture = &pictures.emplace_back(source), .uv = {{0, 1}, {1, 0}}};
        Insets& border = sprite.border;
        line >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >> border.left >>
            border.top >> border.right >> border.bottom;
        std::getline(line >> std::ws, sprite.path);
        sprite.path.insert(0, folder);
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
