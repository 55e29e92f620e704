/*
 * Hands out by reference the StoreLinks that AppStatic holds for filling.
 */
#include "engine/core/StoreLinks.hpp"

#include "engine/core/App.hpp"

namespace engine {

StoreLinks& StoreLinks::Current() {
    return AppStatic<StoreLinks>::Get();
}

}  // namespace engine
