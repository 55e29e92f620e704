#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/FlowerType.hpp"
#include "game/items/ItemType.hpp"

// A place that holds one flower: it takes the flower items its template lists while it is empty.
class FlowerPlace : public engine::Behaviour {
public:
    using FlowerType = Torvane::Interaction::FlowerType;

    FlowerType currentType = FlowerType::None;
    std::vector<Torvane::ItemType> canAddedFlowerTypes;

    bool CanAddFlower(Torvane::ItemType item) const;
    virtual void AddFlower(FlowerType type);
    virtual void RemoveFlower();
    // The flower a flower item is; None for any other item.
    static FlowerType FlowerOf(Torvane::ItemType item);

protected:
    // After each change of the flower held.
    virtual void OnFlowerChanged() {}
};
