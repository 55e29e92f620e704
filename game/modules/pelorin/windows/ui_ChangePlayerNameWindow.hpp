#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

namespace Pelorin {

// A new name for the player, sent to the server as typed once it has an allowed length.
class ui_ChangePlayerNameWindow : public ui_Window {
public:
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Text> placeholder;
    engine::Ref<engine::ui::Button> saveButton;
    int minNameLength = 3;
    int maxNameLength = 20;

    // Whether a name of this text's length (in characters) may be saved.
    bool IsAllowedLength(const std::string& name) const;
    // The profile's new name, then the window closes; a failure reaches the caller.
    engine::Task<> Save();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace Pelorin
