#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Graphic.hpp"

// Gives an interface graphic and a renderer's own material a colour drawn from `colors`, each
// drawn separately; when it starts and each time it is enabled, as asked.
class z_SetRandomColor : public engine::Behaviour {
public:
    // Throws std::out_of_range, changing nothing, when a target is set and `colors` is empty.
    void SetRandomColor();

    engine::Ref<engine::ui::Graphic> target1;
    engine::Ref<engine::Renderer> target2;
    std::vector<engine::Color> colors;
    bool onStart = false;
    bool onEnable = false;

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Color Pick() const;
};
