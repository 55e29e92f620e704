/*
 * Reads shader values from one map per kind, all keyed by property id, and supplies a default
 * where nothing was set. Names become ids in the PropertyKey constructor, before any map is
 * searched.
 */
#include "engine/render/ShaderProperties.hpp"

#include "engine/render/Shader.hpp"

namespace engine {
namespace {

template <class Map, class Value = typename Map::mapped_type>
Value Find(const Map& map, int32_t id, Value fallback = {}) {
    const auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

// Even a mere lookup by name registers that name and uses up an id if it is new.
PropertyKey::PropertyKey(std::string_view name) : id(Shader::PropertyToID(name)) {}

float ShaderProperties::GetFloat(PropertyKey key) const {
    return Find(floats_, key.id);
}

Vector4 ShaderProperties::GetVector(PropertyKey key) const {
    return Find(vectors_, key.id, Vector4{0.0f});
}

Color ShaderProperties::GetColor(PropertyKey key) const {
    const Vector4 v = GetVector(key);
    return Color{v.x, v.y, v.z, v.w};
}

Matrix4x4 ShaderProperties::GetMatrix(PropertyKey key) const {
    // A missing matrix reads as the identity rather than zero, so multiplying by it changes
    // nothing.
    return Find(matrices_, key.id, Matrix4x4{1.0f});
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(PropertyKey key) const {
    return Find(textures_, key.id);
}

Vector2 ShaderProperties::GetTextureOffset(PropertyKey key) const {
    return Find(placements_, key.id).offset;
}

Vector2 ShaderProperties::GetTextureScale(PropertyKey key) const {
    return Find(placements_, key.id).scale;
}

bool ShaderProperties::empty() const {
    // Counts entries, not their values: a float set to 0 or a lone texture scale makes the set
    // non-empty, and a renderer holding it then reports a property block.
    return floats_.empty() && vectors_.empty() && matrices_.empty() && textures_.empty() &&
           placements_.empty();
}

void ShaderProperties::Clear() {
    floats_.clear();
    vectors_.clear();
    matrices_.clear();
    textures_.clear();
    placements_.clear();
}

}  // namespace engine
