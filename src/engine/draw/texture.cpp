#include "engine/draw/texture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "base/log.h"

namespace {

/// The atlases' padding keeps sprites apart down to this level.
constexpr int kSmallestMipLevel = 2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Texture::~Texture() {
    if (id != 0) glDeleteTextures(1, &id);
}

Texture& Texture::White() {
    static Texture* const white = [] {
        auto* texture = new Texture(1, 1, Format::Color);
        texture->Write({0, 0, 1, 1, {255, 255, 255, 255}});
        return texture;
    }();
    return *white;
}

unsigned Texture::Bind() {
    if (id == 0) Create();
    glBindTexture(GL_TEXTURE_2D, id);
    for (const Patch& patch : std::exchange(pending, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height,
                        format == Format::Color ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        patch.bytes.data());
    }
    return id;
}

void Texture::Create() {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    const bool colored = format == Format::Color;
    const std::vector<uint8_t> clear(size_t(width) * height * (colored ? 4 : 1));
    glTexImage2D(GL_TEXTURE_2D, 0, colored ? GL_RGBA8 : GL_R8, width, height, 0,
                 colored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, clear.data());
    if (!file.empty()) LoadFile();
}

void Texture::LoadFile() {
    Surface image(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) return Log::Error("cannot read {}: {}", file.string(), SDL_GetError());

    // SDL takes only ARGB here, but all that matters is that alpha is the top byte.
    SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->w, image->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}
