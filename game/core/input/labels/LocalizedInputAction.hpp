#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::UI::ButtonActions {

// A localized text whose "{0}" names the current binding of an action: the gamepad glyph as an
// inline sprite while a gamepad is in use, else the binding's display name. Refreshed when it
// starts and on language changes only.
class LocalizedInputAction : public engine::Behaviour {
public:
    std::string localizedKey = "INSERT_KEY_HERE";
    engine::Ref<engine::ui::Text> textObject;
    std::string actionName;

    void OnChangeLanguage(engine::Localization& localization);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    uint64_t languageSubscription_ = 0;
};

}  // namespace Torvane::UI::ButtonActions
