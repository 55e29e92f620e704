#pragma once

// The GLSL 3.30 sources of the device's programs.
namespace engine::gl::shaders {

// Meshes, instanced: per-instance matrix and colour.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uTextureScaleOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(iModel))) * aNormal;
    vUv = aUv * uTextureScaleOffset.xy + uTextureScaleOffset.zw;
    vColor = iColor * aColor;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParameters;
out vec4 fragColor;
void main() {
    vec4 base = texture(uMainTexture, vUv) * vColor;
    vec3 color = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float facing = max(dot(n, -uLightDirection), 0.0);
        color = base.rgb * (uAmbient + uLightColor * facing);
    }
    if (uFogMode != 0) {
        float d = length(vWorld - uCameraPosition);
        float f = 1.0;
        if (uFogMode == 1) f = clamp((uFogParameters.y - d) / max(uFogParameters.y - uFogParameters.x, 1e-4), 0.0, 1.0);
        if (uFogMode == 2) f = exp(-uFogParameters.z * d);
        if (uFogMode == 3) f = exp(-(uFogParameters.z * d) * (uFogParameters.z * d));
        color = mix(uFogColor, color, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// One triangle over the whole viewport; each pixel looks along its own view ray.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSky;
uniform vec3 uEquator;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uEquator, uSky, smoothstep(0.0, 0.5, up))
                           : mix(uEquator, uGround, smoothstep(0.0, 0.15, -up));
    fragColor = vec4(color, 1.0);
}
)";

// Coloured, textured triangles of the immediate batch.
inline constexpr const char* kBatchVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kBatchFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace engine::gl::shaders
