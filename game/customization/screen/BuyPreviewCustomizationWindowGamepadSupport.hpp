#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

class BuyPreviewCustomizationWindow;

// The gamepad on the buy preview: submit buys all, cancel drops all, and both buttons show their
// glyphs.
class BuyPreviewCustomizationWindowGamepadSupport : public engine::Behaviour {
public:
    static constexpr int32_t kSubmit = 35;
    static constexpr int32_t kCancel = 36;

    engine::Ref<BuyPreviewCustomizationWindow> _window;
    engine::Ref<engine::ui::Text> _acceptButtonText;
    engine::Ref<engine::ui::Text> _resetButtonText;

protected:
    void Start() override;
    void Update() override;

private:
    std::string _acceptText;
    std::string _resetText;
};
