#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Selectable.hpp"

// Makes a closed navigation loop of its controls when created.
class ui_NavigationLoop : public engine::Behaviour {
public:
    enum class Type : int32_t { Horizontal = 0, Vertical = 1 };

    Type type = Type::Horizontal;
    std::vector<engine::ui::Selectable*> selectables;

    // Throws std::out_of_range for a type that is neither.
    void BuildNavigation();
    // The editor's reset: vertical when the object carries a vertical layout group.
    void Reset();
    // The editor's fill: the selectable controls of the object and its children.
    void CollectSelectables();

protected:
    void Awake() override { BuildNavigation(); }
};

// Gives every selectable control of its object and active children one navigation setting.
class ui_SetNavigation : public engine::Behaviour {
public:
    engine::ui::Navigation navigation;

protected:
    void OnEnable() override;
};
