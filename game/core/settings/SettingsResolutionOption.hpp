#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Dropdown.hpp"

// One entry of the resolution chooser.
struct CustomResolution {
    bool isNative = false;
    engine::Resolution resolution;

    // Same marking and size; the refresh rate does not count.
    bool operator==(const CustomResolution& other) const {
        return isNative == other.isNative && resolution.width == other.resolution.width &&
               resolution.height == other.resolution.height;
    }
    size_t Hash() const;
};

namespace ResolutionsExt {
// Native, or neither wider nor taller than the native size.
bool IsSupported(const CustomResolution& entry, int32_t nativeWidth, int32_t nativeHeight);
bool IsEqualSize(const CustomResolution& entry, int32_t width, int32_t height);
bool IsNativeSize(const CustomResolution& entry, int32_t nativeWidth, int32_t nativeHeight);
}  // namespace ResolutionsExt

// The screen-resolution chooser of the settings window, built once from the native size stored
// in the settings record.
class SettingsResolutionOption : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Dropdown> resolutionList;
    std::vector<CustomResolution> resolutions;
    int32_t currentResolutionIndex = 0;
    bool initialized = false;

    // Raised with the chosen width and height.
    static engine::Event<float, float>& ResolutionChanged();

    // The native size, 1920 x 1080, 1280 x 591 (ratio 2.1 or more) or 1280 x 720, and 640 x 360:
    // only those the display supports, each size once.
    static std::vector<CustomResolution> BuildList(int32_t nativeWidth, int32_t nativeHeight);
    // "{width}x{height}", with " (*)" for the native entry.
    static std::string OptionText(const CustomResolution& entry);

    // Rebuilds the options and shows the stored current size.
    void UpdateViewDropdown();
    // Sets the screen to the current entry, full screen or windowed by the record.
    void UpdateResolution();
    void OnResolutionChange(int index);

protected:
    void Start() override { Initialize(); }
    void OnEnable() override;

private:
    void Initialize();
};
