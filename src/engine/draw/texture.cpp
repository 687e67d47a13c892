#include "engine/draw/texture.h"

#include <GLES3/gl3.h>

#include "engine/draw/tile_format.h"

TexturePage::~TexturePage() {
    if (id != 0) glDeleteTextures(1, &id);
}

TexturePage& TexturePage::White() {
    static TexturePage* const white = [] {
        auto* page = new TexturePage(1, 1, Format::Color);
        page->Write({0, 0, 1, 1, {255, 255, 255, 255}});
        return page;
    }();
    return *white;
}

unsigned TexturePage::Bind() {
    if (id == 0) Create();
    glBindTexture(GL_TEXTURE_2D, id);
    for (const Patch& patch : std::exchange(pending, {})) Upload(patch);
    return id;
}

int TexturePage::Levels() const {
    return format == Format::Tiles ? TileFormat::kLevels : 1;
}

void TexturePage::Create() {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    Levels() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, Levels(), format == Format::Distance ? GL_R8 : GL_RGBA8, width,
                   height);
    if (format == Format::Tiles) return;
    Upload({0, 0, width, height, std::vector<uint8_t>(BytesPerTexel() * width * height)});
}

void TexturePage::Upload(const Patch& patch) const {
    const uint8_t* bytes = patch.bytes.data();
    for (int level = 0; level < Levels(); ++level) {
        const int columns = patch.width >> level, rows = patch.height >> level;
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.x >> level, patch.y >> level, columns, rows,
                        format == Format::Distance ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes);
        bytes += BytesPerTexel() * columns * rows;
    }
}
