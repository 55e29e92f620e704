#pragma once

// The GLSL 3.30 sources of the device's programs.
namespace engine::gl::shaders {

// Meshes, instanced: per-instance matrix and colour. uFogParameters holds, for linear fog, one over
// its range and its end, else the density as z. Each program is built for one look, so a pixel
// runs only the work it shows: LIT (lit by the sun and ambient light), LIT_AT_CORNERS (lit once per
// corner: each triangle's corners share one normal, so every pixel would work out the same light),
// TEXTURED (a main texture other than plain white), FLAT_COLOR (each triangle's corners share one
// colour, so it is taken from one corner instead of interpolated) and FOG_MODE (0 none, 1 linear,
// 2 exponential, 3 exponential squared) are defined before the sources.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uTextureScaleOffset;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#if FOG_MODE != 0
out vec3 vFromCamera;
#endif
#if LIT && !LIT_AT_CORNERS
out vec3 vNormal;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if FLAT_COLOR
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
#if FOG_MODE != 0
    vFromCamera = world.xyz - uCameraPosition;
#endif
#if TEXTURED
    vUv = aUv * uTextureScaleOffset.xy + uTextureScaleOffset.zw;
#endif
    vColor = iColor * aColor;
#if LIT
    vec3 normal = transpose(inverse(mat3(iModel))) * aNormal;
#if LIT_AT_CORNERS
    vColor.rgb *= uAmbient + uLightColor * max(dot(normalize(normal), -uLightDirection), 0.0);
#else
    vNormal = normal;
#endif
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
#if FOG_MODE != 0
in vec3 vFromCamera;
#endif
#if LIT && !LIT_AT_CORNERS
in vec3 vNormal;
#endif
#if TEXTURED
in vec2 vUv;
#endif
#if FLAT_COLOR
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
uniform sampler2D uMainTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uFogParameters;
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 base = texture(uMainTexture, vUv) * vColor;
#else
    vec4 base = vColor;
#endif
    vec3 color = base.rgb;
#if LIT && !LIT_AT_CORNERS
    vec3 n = normalize(vNormal);
    float facing = max(dot(n, -uLightDirection), 0.0);
    color = base.rgb * (uAmbient + uLightColor * facing);
#endif
#if FOG_MODE != 0
    float d = length(vFromCamera);
#if FOG_MODE == 1
    float f = clamp((uFogParameters.y - d) * uFogParameters.x, 0.0, 1.0);
#elif FOG_MODE == 2
    float f = exp(-uFogParameters.z * d);
#else
    float f = exp(-(uFogParameters.z * d) * (uFogParameters.z * d));
#endif
    color = mix(uFogColor, color, f);
#endif
    fragColor = vec4(color, base.a);
}
)";

// One triangle over the whole viewport; each pixel looks along its own view ray. The ray to the far
// plane is affine across the screen, so it is worked out at the corners and interpolated.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
noperspective out vec3 vRay;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vec2 ndc = corner * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// Sky overhead, the equator colour at the horizon and ground below, blended by how far up the ray
// looks: fully sky half way up, fully ground a little below.
inline constexpr const char* kSkyFragment = R"(#version 330 core
noperspective in vec3 vRay;
uniform vec3 uSky;
uniform vec3 uEquator;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    float up = vRay.y * inversesqrt(dot(vRay, vRay));
    bool above = up >= 0.0;
    float t = clamp(abs(up) * (above ? 2.0 : 1.0 / 0.15), 0.0, 1.0);
    float blend = t * t * (3.0 - 2.0 * t);
    fragColor = vec4(mix(uEquator, above ? uSky : uGround, blend), 1.0);
}
)";

// Coloured triangles of the immediate batch, textured when TEXTURED is 1, else of plain colour;
// FLAT_COLOR as for meshes (both defined before the sources).
inline constexpr const char* kBatchVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
#if TEXTURED
out vec2 vUv;
#endif
#if FLAT_COLOR
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
void main() {
#if TEXTURED
    vUv = aUv;
#endif
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kBatchFragment = R"(#version 330 core
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if FLAT_COLOR
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
out vec4 fragColor;
void main() {
#if TEXTURED
    fragColor = texture(uTexture, vUv) * vColor;
#else
    fragColor = vColor;
#endif
}
)";

}  // namespace engine::gl::shaders
