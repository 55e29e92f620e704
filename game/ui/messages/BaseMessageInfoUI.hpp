#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

class TopMessagingInfoController;

// A toast: a pooled window with a text and an icon that closes itself after its life time; the end
// of its hide clip calls "DestroyMessageObj", which returns it to the pool.
class BaseMessageInfoUI : public WindowPopup, public engine::AnimationEventReceiver {
public:
    BaseMessageInfoUI();

    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Image> iconMessage;
    float timeLife = 1.5f;
    float timeClose = 0.0f;  // the game time at which the message closes
    engine::Ref<TopMessagingInfoController> _controller;

    using WindowPopup::OpenWindow;
    // Opens, sets the text, shows the icon with the sprite and registers.
    void OpenWindow(const std::string& message, const std::shared_ptr<engine::Sprite>& spriteMessage,
                    TopMessagingInfoController& controller);
    // The same with the icon hidden.
    void OpenWindow(const std::string& message, TopMessagingInfoController& controller);
    // Opens and registers only.
    void OpenWindow(TopMessagingInfoController& controller);
    // Forgotten by the controller, the animator back to its defaults, the object back to the pool.
    void DestroyMessageObj();

protected:
    void RegisterController(TopMessagingInfoController& controller);
    void SetText(const std::string& message);
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void HideIcon();
    // Closes the open message once the game time passes its close time.
    void Update() override;
};
