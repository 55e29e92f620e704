/*
 * Tests the bits of a 32-bit layer mask and maps between layer numbers and names through one name
 * table per app, which SetLayerName changes and the lookups read.
 */
#include "engine/physics/LayerMask.hpp"

#include <array>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

struct LayerNames {
    std::array<std::string, kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast",
                                               "",        "Water",         "UI"};
};

bool InRange(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

}  // namespace

bool LayerMask::Contains(int layer) const {
    // The range check has to come first, because shifting a 32-bit value by a negative count or by
    // 32 and more is undefined.
    return InRange(layer) && (static_cast<uint32_t>(value) >> layer & 1u) != 0;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = AppStatic<LayerNames>::Get().names;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? AppStatic<LayerNames>::Get().names[static_cast<size_t>(layer)] : std::string();
}

// With the initial names, "Water" and "UI" are layers 4 and 5, which gives 16 | 32 = 48.
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) {
        LogError("A layer must be in the range 0 to 31");
        return;
    }
    AppStatic<LayerNames>::Get().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
