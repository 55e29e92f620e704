#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/ShaderProperties.hpp"

namespace engine {

// The app's shader-wide state: property ids by name, global property values and global keywords.
class Shader {
public:
    // The id of a property name, handed out on first use and the same for the rest of the app's life.
    static int32_t PropertyToID(std::string_view name);

    // Values every material sees unless it sets its own.
    static ShaderProperties& globals();
    static void SetGlobalFloat(PropertyKey key, float value) { globals().SetFloat(key, value); }
    static float GetGlobalFloat(PropertyKey key) { return globals().GetFloat(key); }
    static void SetGlobalInt(PropertyKey key, int32_t value) { globals().SetInt(key, value); }
    static int32_t GetGlobalInt(PropertyKey key) { return globals().GetInt(key); }
    static void SetGlobalVector(PropertyKey key, const Vector4& value) { globals().SetVector(key, value); }
    static Vector4 GetGlobalVector(PropertyKey key) { return globals().GetVector(key); }
    static void SetGlobalColor(PropertyKey key, const Color& value) { globals().SetColor(key, value); }
    static Color GetGlobalColor(PropertyKey key) { return globals().GetColor(key); }
    static void SetGlobalMatrix(PropertyKey key, const Matrix4x4& value) { globals().SetMatrix(key, value); }
    static Matrix4x4 GetGlobalMatrix(PropertyKey key) { return globals().GetMatrix(key); }
    static void SetGlobalTexture(PropertyKey key, std::shared_ptr<Texture> texture) {
        globals().SetTexture(key, std::move(texture));
    }
    static std::shared_ptr<Texture> GetGlobalTexture(PropertyKey key) { return globals().GetTexture(key); }

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
};

}  // namespace engine
