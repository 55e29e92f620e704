#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Dropdown.hpp"
#include "game/core/settings/SettingsOptionSwitcher.hpp"

namespace content {

// The look of option rows: a label on the left, the control on the right.
inline constexpr float kOptionRowHeight = 40.0f;
inline constexpr int kOptionFontSize = 20;
inline constexpr engine::Color kOptionTextColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kOptionControlColor{0.16f, 0.42f, 0.58f, 1.0f};
inline constexpr engine::Color kOptionOnColor{1.0f, 0.83f, 0.35f, 1.0f};

// Places labelled rows one under the other on a page, from its top; with `rowsPerColumn` set, in
// two columns side by side, the second taking the rows past the first's count.
class OptionRows {
public:
    explicit OptionRows(engine::SceneObject& page, float rowHeight = kOptionRowHeight, int rowsPerColumn = 0)
        : page_(page), rowHeight_(rowHeight), rowsPerColumn_(rowsPerColumn) {}

    // A row with the localized label of the key.
    engine::SceneObject& Next(const std::string& name, const std::string& labelKey);

private:
    engine::SceneObject& page_;
    float rowHeight_;
    int rowsPerColumn_;
    int count_ = 0;
};

// A control over the part of a row between the two fractions of its width.
engine::SceneObject& ControlArea(engine::SceneObject& row, const std::string& name, float from, float to);
// An on/off switch on the right of a row whose sides call the handler with true and false.
engine::Ref<SettingsOptionSwitcher> OptionSwitch(engine::SceneObject& row, std::function<void(bool)> handler);
// A dropdown with its caption on the right of a row.
engine::ui::Dropdown& OptionDropdown(engine::SceneObject& row);

}  // namespace content
