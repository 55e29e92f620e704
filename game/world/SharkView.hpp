#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"

namespace Torvane::AI {

#define SHARK_VIEW_TYPES(X) \
    X(None, 0)              \
    X(Normal, 1)            \
    X(Zombie, 2)            \
    X(Christmas, 3)
DRIFTWOOD_ENUM(SharkViewType, int32_t, SHARK_VIEW_TYPES)
#undef SHARK_VIEW_TYPES

// A shark's look, as far as its carcass takes it over.
class SharkView : public engine::Behaviour {
public:
    SharkViewType sharkViewType = SharkViewType::Normal;

    // Changes the look; `force` takes any type, else only a change.
    void SetSharkType(SharkViewType type, bool force) {
        if (force || type != sharkViewType) sharkViewType = type;
    }
};

}  // namespace Torvane::AI
