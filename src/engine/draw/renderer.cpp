/*
 * Turns a draw list into OpenGL calls. `Draw` picks the window or a render texture, clears it,
 * uploads the vertices and indices of the whole list at once, then goes batch by batch: shader
 * variant, textures, scissor rectangle, and the batch's run of indices. The screen and captures of
 * the interface both take this path. Programs and buffers are made on first use and kept, so a GL
 * context must be current by then.
 */
#include "engine/draw/renderer.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "engine/draw/baked_picture.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/shaders.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace {

constexpr Color kBackdrop = Color::Hex(0x12395c);
constexpr double kSweepSeconds = 2.4;

// A larger number also needs more entries in `kUnits` and more `TRY_SLOT` calls, or the added
// slots would show the first picture.
static_assert(DrawList::kTexturesPerBatch == 6, "the fragment shader tries each slot by name");

/// One compiled variant of the shader.
class ShaderProgram {
public:
    ShaderProgram(Shader shader, bool roundClip, size_t textures) : id(glCreateProgram()) {
        std::string prelude = fmt::format("#version 300 es\n#define TEXTURES {}\n", textures);
        if (shader == Shader::Letters) prelude += "#define LETTERS\n";
        if (shader == Shader::Effects) prelude += "#define EFFECTS\n";
        if (roundClip) prelude += "#define ROUND_CLIP\n";
        Attach(GL_VERTEX_SHADER, prelude + kVertexShader);
        Attach(GL_FRAGMENT_SHADER, prelude + kFragmentShader);
        glLinkProgram(id);
        // A uniform that a variant does not use has location -1, and setting that does nothing, so
        // `Use` can set all four without asking.
        screen = glGetUniformLocation(id, "screen");
        sweep = glGetUniformLocation(id, "sweep");
        clipBox = glGetUniformLocation(id, "clipBox");
        clipRadius = glGetUniformLocation(id, "clipRadius");

        constexpr GLint kUnits[] = {0, 1, 2, 3, 4, 5};
        // Uniforms are set on the program in use, which keeps them, so slot n is tied to unit n
        // just once. With no textures the count is 0 and nothing is set.
        glUseProgram(id);
        glUniform1iv(glGetUniformLocation(id, "pictures"), GLsizei(textures), kUnits);
    }

    static const ShaderProgram& For(const DrawList::Batch& batch) {
        static std::map<std::tuple<Shader, bool, size_t>, ShaderProgram> programs;
        const bool round = batch.clip.radius > 0;
        const bool isFlat =
            batch.textures.size() == 1 && batch.textures[0] == &TexturePage::White();
        // The variant for 0 textures takes white from a constant and saves the lookup.
        const size_t textures = isFlat ? 0 : batch.textures.size();
        // Compiles only when the key is new. A map never moves its entries, so the reference stays
        // good.
        return programs.try_emplace({batch.shader, round, textures}, batch.shader, round, textures)
            .first->second;
    }

    void Use(Vec2 size, const Clip& clip) const {
        const Vec2 center = clip.rounded.Center();
        const Vec2 half = clip.rounded.Size() / 2;
        // The band of light starts left of the picture, and rests far right of it.
        const double band = std::fmod(Time::UnscaledNow() / kSweepSeconds, 1.0) * 3.5 - 0.7;
        glUseProgram(id);
        glUniform2f(screen, size.x, size.y);
        glUniform1f(sweep, float(band));
        glUniform4f(clipBox, center.x, center.y, half.x, half.y);
        // A corner cannot be rounder than half the shorter side: a box of 40 by 100 with radius 30
        // gets 20.
        glUniform1f(clipRadius, std::min({clip.radius, half.x, half.y}));
    }

private:
    void Attach(GLenum stage, const std::string& source) const {
        const GLuint shader = glCreateShader(stage);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        GLint compiled = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) {
            char reason[1024] = "";
            glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
            throw std::runtime_error(
                fmt::format("the graphics driver refused a shader: {}", reason));
        }
        glAttachShader(id, shader);
        glDeleteShader(shader);
    }

    GLuint id;
    GLint screen, sweep, clipBox, clipRadius;
};

// Leaves both buffers bound for good: their names are not kept, and `Upload` writes to whichever
// buffers are bound.
void CreateBuffers() {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    GLuint location = 0;
    // Locations count up from 0, so the calls below must keep the order of the vertex shader's
    // inputs. Bytes are normalized: 255 arrives as 1.0.
    const auto describe = [&location](GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(2, GL_FLOAT, offsetof(DrawVertex, position));
    describe(2, GL_FLOAT, offsetof(DrawVertex, uv));
    describe(2, GL_FLOAT, offsetof(DrawVertex, extra));
    describe(4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    describe(4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, effects));
}

void Upload(const DrawList& list) {
    static bool created = false;
    if (!std::exchange(created, true)) CreateBuffers();

    std::vector<uint32_t> indices;
    for (const auto& batch : list.Batches()) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                 GL_STREAM_DRAW);
}

/// Ends on the first unit, which is where all other code expects to bind.
void BindAll(const std::vector<TexturePage*>& textures) {
    for (size_t unit = textures.size(); unit-- > 0;) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        textures[unit]->Bind();
    }
}

void CutTo(const Rect& rect) {
    // Edges are rounded, not sizes, so that clips which share an edge meet exactly: 10.4 to 20.6
    // becomes 10 to 21, which is 11 wide, though the size 10.2 would round to 10.
    const auto whole = [](float pixels) { return GLint(std::lround(pixels)); };
    glScissor(whole(rect.min.x), whole(rect.min.y), whole(rect.max.x) - whole(rect.min.x),
              whole(rect.max.y) - whole(rect.min.y));
}

}  // namespace

RenderTexture::RenderTexture(Vec2 size)
    : texture(int(size.x), int(size.y), TexturePage::Format::Color),
      sprite{.size = size, .texture = &texture} {
    // Only queued here. The first `Bind` uploads it, so a texture can be made before the card is
    // touched.
    texture.Fill(0);
}

RenderTexture::~RenderTexture() {
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
}

void RenderTexture::BindAsTarget() {
    if (framebuffer == 0) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Bind(), 0);
}

std::vector<uint8_t> RenderTexture::ReadPixels() {
    const int width = int(Size().x), height = int(Size().y);
    const size_t pitch = size_t(width) * 4;
    std::vector<uint8_t> upsideDown(pitch * height), pixels(pitch * height);
    BindAsTarget();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels[row * pitch], &upsideDown[(height - 1 - row) * pitch], pitch);
    }
    return pixels;
}

bool RenderTexture::SavePng(const std::filesystem::path& file) {
    std::vector<uint8_t> pixels = ReadPixels();
    const int width = int(Size().x), height = int(Size().y);
    // The surface borrows `pixels`, which must outlive it. A null surface counts as a failure, and
    // freeing it does nothing.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = image && IMG_SavePNG(image, file.c_str()) == 0;
    SDL_FreeSurface(image);
    return saved;
}

int Renderer::DrawScreen(RenderTexture* target) {
    const DrawList list(DrawOrder::OfScreen());
    const Camera* camera = Camera::Main();
    Draw(list, camera ? camera->BackgroundColor().WithAlpha(1) : kBackdrop, target);
    // Comes after drawing, since the batches point at their pages until then.
    BakedPicture::TidyPages();
    return int(list.Batches().size());
}

void Renderer::Draw(const DrawList& list, Color background, RenderTexture* target) {
    const Vec2 size = target ? target->Size() : Scene::ScreenSize();
    if (target) {
        target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, GLsizei(size.x), GLsizei(size.y));
    // A clear obeys the scissor, which an earlier `Draw` leaves on at its last batch's rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha is already multiplied into the colours, so the source counts in full. A colour with
    // alpha 0 is purely added to what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Upload(list);
    size_t offset = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        ShaderProgram::For(batch).Use(size, batch.clip);
        BindAll(batch.textures);
        CutTo(batch.clip.rect);
        // The last argument is a byte offset into the bound index buffer: after a first batch of 6
        // indices, the next begins at 24.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(offset));
        offset += std::span(batch.indices).size_bytes();
    }
}

std::shared_ptr<RenderTexture> ScreenCapture::CaptureToRT(const Node& root,
                                                          std::shared_ptr<RenderTexture> rt) {
    if (!rt) rt = std::make_shared<RenderTexture>(Scene::ScreenSize());
    const Vec2 size = rt->Size();
    const Vec2 fit = size / Scene::kDesignSize;
    // The smaller ratio keeps the whole design area inside: ratios of 0.5 and 0.8 give 0.5, with
    // bare room above and below.
    const float scale = std::min(fit.x, fit.y);
    const Transform canvas = Transform::From(size / 2, 0, {scale, scale});
    Renderer::Draw(DrawList(DrawOrder::Of(root, canvas, {{}, size})), Color::Clear(), rt.get());
    return rt;
}
