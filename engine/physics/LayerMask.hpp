#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int32_t kAllLayers = -1;
// Every layer but "Ignore Raycast": what queries look at unless told otherwise.
inline constexpr int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

// A set of layers as a 32-bit integer, bit n standing for layer n. Layer names are per app: the
// engine names "Default", "TransparentFX", "Ignore Raycast", "Water" and "UI"; the game the rest.
struct LayerMask {
    int32_t value = 0;

    LayerMask() = default;
    LayerMask(int32_t bits) : value(bits) {}
    operator int32_t() const { return value; }
    bool Contains(int layer) const;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // Unknown names are skipped.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    // Names or renames a layer of the current app; an empty name clears it.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
