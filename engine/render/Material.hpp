#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/render/ShaderProperties.hpp"

namespace engine {

// A shader by name and the values of its properties. Materials are shared between renderers
// through shared pointers; a renderer's own copy is made on demand (Renderer::material()).
class Material : public Object, public ShaderProperties {
public:
    explicit Material(std::string shaderName, std::string name = {});
    // A copy of every value of `source`, under the same name.
    Material(const Material& source);

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    // The main colour ("_Color") and the main texture ("_MainTex") with its placement.
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& color) { ShaderProperties::SetColor(kColor, color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTexture, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(kMainTexture, scale); }

    using ShaderProperties::SetColor;

    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

private:
    std::string shaderName_;
};

}  // namespace engine
