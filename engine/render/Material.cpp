/*
 * Builds materials; the copy constructor, which OwnCopy clones through, takes over the name,
 * property values and shader name.
 */
#include "engine/render/Material.hpp"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : Object(std::move(name)), shaderName_(std::move(shaderName)) {}

Material::Material(const Material& source)
    : Object(source.name()), ShaderProperties(source), shaderName_(source.shaderName_) {}

}  // namespace engine
