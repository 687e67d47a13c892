#include "engine/draw/texture.h"

#include <GLES3/gl3.h>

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
    Write(
        {0, 0, width, height, [byte](std::span<uint8_t> rows) { std::ranges::fill(rows, byte); }});
}

unsigned TexturePage::Bind() {
    if (id == 0) Create();
    glBindTexture(GL_TEXTURE_2D, id);
    for (Patch& patch : std::exchange(pending, {})) Upload(std::exchange(patch, {}));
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

void TexturePage::Upload(const Patch& patch) const {
    static std::array<uint8_t, 256 << 10> band;
    const bool colored = format == Format::Color;
    const size_t pitch = size_t(patch.width) * (colored ? 4 : 1);
    const int bandRows = int(band.size() / pitch);
    for (int row = 0; row < patch.height; row += bandRows) {
        const int rows = std::min(bandRows, patch.height - row);
        patch.fill(std::span(band).first(rows * pitch));
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y + row, patch.width, rows,
                        colored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, band.data());
    }
}
