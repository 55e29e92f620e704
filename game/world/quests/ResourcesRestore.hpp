#pragma once

#include <cstdint>
#include <memory>

#include "game/items/ItemType.hpp"

namespace engine {
class Sprite;
}

// One resource a restorable quest object needs: how many were brought of how many.
struct ResourcesRestore {
    std::shared_ptr<engine::Sprite> sprite;
    Torvane::ItemType ItemType = Torvane::ItemType::None;
    int32_t count = 0;
    int32_t totalCount = 0;

    bool IsFull() const { return count >= totalCount; }
};
