#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::UI::Cutscene {

// A quick-time event's hint naming the control to use: its localized format text with the
// action's bound control as "{0}".
class QTEActionText : public engine::Behaviour {
public:
    std::string qteActioName;
    std::string localizedKey;
    engine::Ref<engine::ui::Text> text;

    // With a gamepad in use the control's sprite tag, else its display name; empty without a glyph.
    std::string GetActionText() const;

protected:
    void Awake() override;
};

}  // namespace Torvane::UI::Cutscene
