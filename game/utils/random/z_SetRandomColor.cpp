/*
 * Colours up to two targets from a list, on request or from the Start and OnEnable callbacks.
 */
#include "game/utils/random/z_SetRandomColor.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/render/Material.hpp"

engine::Color z_SetRandomColor::Pick() const {
    // The upper end is excluded, so three colours give indices 0 to 2; the caller must rule out an
    // empty list.
    return colors[static_cast<size_t>(engine::SharedRandom().Range(0, static_cast<int>(colors.size())))];
}

void z_SetRandomColor::SetRandomColor() {
    if ((target1 || target2) && colors.empty())
        throw std::out_of_range("z_SetRandomColor on " + gameObject().name() +
                                " has no colours to pick from");
    if (target1) target1->SetColor(Pick());
    if (target2) target2->material()->SetColor(Pick());
}

void z_SetRandomColor::Start() {
    if (onStart) SetRandomColor();
}

void z_SetRandomColor::OnEnable() {
    if (onEnable) SetRandomColor();
}
