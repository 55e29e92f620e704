#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

namespace Pelorin {

// The account's recovery code, fetched again at every opening, copied to the clipboard or reset.
class ui_RecoveryCodeWindow : public ui_Window {
public:
    static constexpr const char* kLoadingText = "Loading...";
    static constexpr const char* kNoCodeText = "You do not have code yet. Press Reset Code to create new.";
    static constexpr const char* kCopiedText = "Code copied to clipboard";
    static constexpr float kCopiedSeconds = 2.0f;

    engine::Ref<engine::ui::Text> codeText;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Button> resetCodeButton;
    engine::Ref<engine::ui::Button> copyCodeButton;
    // As shown, with its spaces.
    std::string code;

    // A space after every group of four characters but the last.
    static std::string FormatCode(const std::string& code);
    // The first text under the target shows `text` for `seconds` of game time, then its own again.
    static engine::Task<> ShowTextForSeconds(engine::Ref<engine::SceneObject> target, std::string text,
                                             float seconds);

    engine::Task<> LoadCode();
    void Copy();
    // The button stays off after a failure, until the window opens again.
    engine::Task<> ResetCode();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowCode(const std::string& answer);

    std::optional<engine::Task<>> copiedNotice_;
};

}  // namespace Pelorin
