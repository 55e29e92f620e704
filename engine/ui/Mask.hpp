#pragma once

#include "engine/core/Component.hpp"

namespace engine::ui {

// Limits what its object's children show, and what pointers can hit among them, to its rectangle.
class Mask : public Behaviour {
public:
    // Whether the mask's own graphic is drawn as well.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
