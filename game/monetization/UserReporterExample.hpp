#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"

// A sample form: its button sends the field's text as "message.txt" and clears the field when the
// service took it.
class UserReporterExample : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> sendButton;
    engine::Ref<engine::ui::InputField> text;

    void Button_Send();

protected:
    void OnEnable() override;
};
