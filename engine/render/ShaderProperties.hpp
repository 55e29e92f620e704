#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Texture;

// A shader property named either by its id or by its name (turned into the id at once).
struct PropertyKey {
    PropertyKey(int32_t id) : id(id) {}
    PropertyKey(std::string_view name);
    PropertyKey(const char* name) : PropertyKey(std::string_view(name)) {}
    PropertyKey(const std::string& name) : PropertyKey(std::string_view(name)) {}

    int32_t id;
};

// Values of shader properties by id, as a material, a property block and the global state hold
// them. Colours and vectors share one store, as do floats and ints; a missing value reads as zero
// (a texture's scale as one).
class ShaderProperties {
public:
    void SetFloat(PropertyKey key, float value) { floats_[key.id] = value; }
    float GetFloat(PropertyKey key) const;
    void SetInt(PropertyKey key, int32_t value) { SetFloat(key, static_cast<float>(value)); }
    int32_t GetInt(PropertyKey key) const { return static_cast<int32_t>(GetFloat(key)); }
    void SetVector(PropertyKey key, const Vector4& value) { vectors_[key.id] = value; }
    Vector4 GetVector(PropertyKey key) const;
    void SetColor(PropertyKey key, const Color& value) {
        SetVector(key, {value.r, value.g, value.b, value.a});
    }
    Color GetColor(PropertyKey key) const;
    void SetMatrix(PropertyKey key, const Matrix4x4& value) { matrices_[key.id] = value; }
    Matrix4x4 GetMatrix(PropertyKey key) const;
    void SetTexture(PropertyKey key, std::shared_ptr<Texture> texture) {
        textures_[key.id] = std::move(texture);
    }
    std::shared_ptr<Texture> GetTexture(PropertyKey key) const;
    void SetTextureOffset(PropertyKey key, const Vector2& offset) { placements_[key.id].offset = offset; }
    Vector2 GetTextureOffset(PropertyKey key) const;
    void SetTextureScale(PropertyKey key, const Vector2& scale) { placements_[key.id].scale = scale; }
    Vector2 GetTextureScale(PropertyKey key) const;

    bool HasFloat(PropertyKey key) const { return floats_.contains(key.id); }
    bool HasVector(PropertyKey key) const { return vectors_.contains(key.id); }
    bool HasMatrix(PropertyKey key) const { return matrices_.contains(key.id); }
    bool HasTexture(PropertyKey key) const { return textures_.contains(key.id); }

    bool empty() const;
    void Clear();

private:
    struct TexturePlacement {
        Vector2 offset{0.0f};
        Vector2 scale{1.0f};
    };

    std::unordered_map<int32_t, float> floats_;
    std::unordered_map<int32_t, Vector4> vectors_;
    std::unordered_map<int32_t, Matrix4x4> matrices_;
    std::unordered_map<int32_t, std::shared_ptr<Texture>> textures_;
    std::unordered_map<int32_t, TexturePlacement> placements_;
};

// Overrides of material values that one renderer applies without changing its materials.
using MaterialPropertyBlock = ShaderProperties;

}  // namespace engine
