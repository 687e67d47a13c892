/*
 * Holds the source of both shader stages, without the version line and macros that the renderer
 * puts in front. The vertex stage maps screen pixels to clip space, so on a screen 800 wide x =
 * 200 becomes -0.5. The fragment stage finds a colour, then applies effects, then the round clip.
 */
#pragma once

// The engine's one shader. The renderer compiles it for each `Shader`, with and without
// ROUND_CLIP and for each number of TEXTURES, so that the common case stays cheap enough for a
// machine with no graphics card.
// All colours have their alpha multiplied in.

inline constexpr const char* kVertexShader = R"glsl(
uniform vec2 screen;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inExtra;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inEffects;
out vec2 uv;
out vec2 extra;
flat out vec4 effects;
out vec4 color;

void main() {
    uv = inUv;
    extra = inExtra;
    color = inColor;
    effects = inEffects;
    gl_Position = vec4(inPosition / screen * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

inline constexpr const char* kFragmentShader = R"glsl(
precision highp float;
uniform sampler2D pictures[TEXTURES > 0 ? TEXTURES : 1];
uniform float sweep;
uniform vec4 clipBox;
uniform float clipRadius;
in vec2 uv;
in vec2 extra;
flat in vec4 effects;
in vec4 color;
out vec4 result;

float outsideRoundBox(vec2 fromCenter, vec2 halfSize, float radius) {
    vec2 beyond = abs(fromCenter) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

// A sampler can only be named by a constant.
#define TRY_SLOT(n) if (n < TEXTURES && slot == n) return texture(pictures[n < TEXTURES ? n : 0], uv);

vec4 texel() {
#if TEXTURES == 0
    return vec4(1.0);
#elif TEXTURES > 1
    int slot = int(effects.x * 255.0 + 0.5);
    TRY_SLOT(1) TRY_SLOT(2) TRY_SLOT(3) TRY_SLOT(4) TRY_SLOT(5)
#endif
    return texture(pictures[0], uv);
}

void main() {
#if defined(LETTERS)
    result = color * clamp(texture(pictures[0], uv).r * extra.x + extra.y, 0.0, 1.0);
#else
    result = texel() * color;
#endif

#if defined(EFFECTS)
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), effects.x);
    float band = smoothstep(0.16, 0.04, abs(extra.x - 0.4 * extra.y - sweep));
    result.rgb = mix(result.rgb, vec3(result.a), max(effects.y, 0.65 * band * effects.z));
    float outside = outsideRoundBox(extra - 0.5, vec2(0.5), 0.16);
    result *= mix(1.0, clamp(0.5 - outside / max(fwidth(extra.x), 1e-5), 0.0, 1.0), effects.w);
#endif

#if defined(ROUND_CLIP)
    result *= clamp(0.5 - outsideRoundBox(gl_FragCoord.xy - clipBox.xy, clipBox.zw, clipRadius),
                    0.0, 1.0);
#endif
}
)glsl";
