#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

class Canvas;

// Something an interface draws in its rectangle: a colour, an optional material that replaces the
// default one (by name), and whether pointer raycasts can hit it.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Empty: the interface's default material.
    const std::string& materialName() const { return materialName_; }
    void SetMaterialName(std::string name) { materialName_ = std::move(name); }

    RectTransform& rectTransform() const { return RectOf(*this); }
    // The canvas it draws on; null outside any enabled canvas.
    Canvas* canvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = color::white;
    bool raycastTarget_ = true;
    std::string materialName_;
};

}  // namespace engine::ui
