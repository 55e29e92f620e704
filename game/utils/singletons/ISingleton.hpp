#pragma once

namespace Torvane::Utils {

// Marks the game-side singleton bases.
class ISingleton {
public:
    virtual ~ISingleton() = default;
};

}  // namespace Torvane::Utils
