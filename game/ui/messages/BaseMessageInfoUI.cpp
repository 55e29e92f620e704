/*
 * Runs the life of a toast, from opening to its return to the pool. Each opening fills the content
 * and registers with the controller, which also starts the countdown. Update closes the window
 * when time is up, and the hide clip's event then unregisters and despawns it. Since objects are
 * reused, each opening must replace what the last one left behind.
 */
#include "game/ui/messages/BaseMessageInfoUI.hpp"

#include "engine/core/App.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/messages/MessageInfoKinds.hpp"

BaseMessageInfoUI::BaseMessageInfoUI() {
    // The name must match the event in the hide clip exactly, or the toast is never handed back by
    // it.
    AddAnimationEvent("DestroyMessageObj", [this] { DestroyMessageObj(); });
}

void BaseMessageInfoUI::OpenWindow(const std::string& message,
                                   const std::shared_ptr<engine::Sprite>& spriteMessage,
                                   TopMessagingInfoController& controller) {
    WindowPopup::OpenWindow();
    SetText(message);
    SetIcon(spriteMessage);
    RegisterController(controller);
}

void BaseMessageInfoUI::OpenWindow(const std::string& message, TopMessagingInfoController& controller) {
    WindowPopup::OpenWindow();
    SetText(message);
    HideIcon();
    RegisterController(controller);
}

void BaseMessageInfoUI::OpenWindow(TopMessagingInfoController& controller) {
    WindowPopup::OpenWindow();
    RegisterController(controller);
}

void BaseMessageInfoUI::RegisterController(TopMessagingInfoController& controller) {
    _controller = engine::Ref<TopMessagingInfoController>(controller);
    // Counted anew at each opening: opened at 10.0 with a life of 1.5, the toast closes on the
    // first update after 11.5.
    timeClose = engine::App::Current().time().time() + timeLife;
    controller.Register(*this);
}

void BaseMessageInfoUI::SetText(const std::string& message) {
    if (messageText) messageText->SetText(message);
}

void BaseMessageInfoUI::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!iconMessage) return;
    iconMessage->gameObject().SetActive(true);
    // A null sprite leaves the icon object active, with an empty sprite name.
    iconMessage->SetSpriteName(sprite ? sprite->name() : std::string());
}

void BaseMessageInfoUI::HideIcon() {
    if (iconMessage) iconMessage->gameObject().SetActive(false);
}

void BaseMessageInfoUI::Update() {
    // The open check keeps CloseWindow from being called again each frame after the time has
    // passed.
    if (isOpen() && engine::App::Current().time().time() > timeClose) CloseWindow();
}

void BaseMessageInfoUI::DestroyMessageObj() {
    // Unregistering and resetting the animator come before the despawn, while the object still
    // belongs to this toast.
    if (_controller) _controller->UnRegister(*this);
    if (animator) animator->Rebind();
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) pool->Despawn(gameObject());
}

void ClickableMessageInfoUI::OpenWindow(const std::string& message,
                                        const std::shared_ptr<engine::Sprite>& spriteMessage,
                                        TopMessagingInfoController& controller,
                                        std::function<void()> onClickAction) {
    WindowPopup::OpenWindow();
    BindClick(std::move(onClickAction));
    SetText(message);
    RegisterController(controller);
    SetIcon(spriteMessage);
}

void ClickableMessageInfoUI::OpenWindow(const std::string& message, TopMessagingInfoController& controller,
                                        std::function<void()> onClickAction) {
    WindowPopup::OpenWindow();
    BindClick(std::move(onClickAction));
    SetText(message);
    RegisterController(controller);
    HideIcon();
}

void ClickableMessageInfoUI::BindClick(std::function<void()> onClickAction) {
    if (!button) return;
    // A pooled toast may still carry the previous caller's action, which would otherwise run too.
    button->onClick().Clear();
    button->onClick().Subscribe([this, action = std::move(onClickAction)] {
        // Closes before running the action, so whatever the action opens comes after the close
        // call. An empty action just closes the toast.
        CloseWindow();
        if (action) action();
    });
}
