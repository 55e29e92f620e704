/*
 * Turns game events into toasts: a text is localized or formatted, a view is spawned from the
 * object pool under a container, and the view is opened with the controller as an argument. Plain
 * toasts go through Show, the unlock toasts with a click action through ShowClickable, and both
 * use Spawn. Open views are tracked in registeredMessages through Register and UnRegister. One
 * list serves all containers, and the capacity rule and the clearing methods work on it. A missing
 * pool, container or view component means no toast.
 */
#include "game/ui/TopMessagingInfoController.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/BaseItem.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/ui/messages/MessageInfoKinds.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"

namespace {

std::string Localized(std::string_view key) {
    return engine::Localization::Current().GetText(key);
}

// The localized text of the key with the count as {0}.
std::string LocalizedWithCount(std::string_view key, int count) {
    return z_DebugExtension::FormatPair(Localized(key), std::to_string(count), "");
}

}  // namespace

void TopMessagingInfoController::OnEnable() {
    // Paired with the Unsubscribe in OnDisable, so pauses reach the controller only while it is
    // enabled.
    Torvane::GameManager::GamePauseChanged().Subscribe(this, &TopMessagingInfoController::OnGamePauseChanged);
}

void TopMessagingInfoController::OnDisable() {
    Torvane::GameManager::GamePauseChanged().Unsubscribe(this,
                                                         &TopMessagingInfoController::OnGamePauseChanged);
}

void TopMessagingInfoController::OnGamePauseChanged(bool paused) {
    // Main-menu toasts stay through a pause, and resuming clears nothing.
    if (paused) ClearAllMessages(typeid(MainMenuMessageInfoUI));
}

template <class View>
View* TopMessagingInfoController::Spawn(const std::string& templateName, Container* parent) {
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    if (!pool || !parent) return nullptr;
    engine::SceneObject* object = pool->SpawnTemplate(templateName, {.position = engine::Vector3(0.0f),
                                                                     .rotation = engine::kIdentityRotation,
                                                                     .parent = &parent->transform()});
    View* view = object ? object->GetComponent<View>() : nullptr;
    if (!view) return nullptr;
    // Set at each spawn, so a toast does not depend on the scale its pooled object comes with.
    object->transform().SetLocalScale(defaultScale);
    object->transform().SetAsFirstSibling();
    return view;
}

void TopMessagingInfoController::Show(const std::string& templateName, Container* parent,
                                      const std::string& message, const Sprite* icon, bool capacityRule) {
    // Kept before the spawn, so lastMessage also gives a text for which no view could be made.
    lastMessage_ = message;
    BaseMessageInfoUI* view = Spawn<BaseMessageInfoUI>(templateName, parent);
    if (!view) return;
    engine::LogInfo("Toast: " + message);
    // Only the pointer is tested: a given but empty sprite still takes the icon overload.
    if (icon)
        view->OpenWindow(message, *icon, *this);
    else
        view->OpenWindow(message, *this);
    // Runs after OpenWindow, where the view can register itself with the controller it is given,
    // so that the new toast is counted.
    if (capacityRule) CheckCapacityMessages();
}

void TopMessagingInfoController::ShowMessage(const std::string& message, const Sprite& icon) {
    Show(messageTemplate, container.get(), message, &icon, true);
}

void TopMessagingInfoController::ShowMessage(const std::string& message) {
    if (messageTemplate_WO_Icon.empty() || !container) {
        lastMessage_ = message;
        engine::LogWarning("Not show message '" + message + "'", &gameObject());
        return;
    }
    Show(messageTemplate_WO_Icon, container.get(), message, nullptr, true);
}

void TopMessagingInfoController::ShowMessage(const std::string& message, Container& customContainer) {
    Show(messageTemplate_WO_Icon, &customContainer, message, nullptr, false);
}

void TopMessagingInfoController::ShowMessage_AddItem(const Torvane::UI::Database::BaseItem& baseItem,
                                                     int count) {
    // A count of 3 gives "+3 " followed by the localized name.
    Show(messageTemplate, container.get(),
         z_DebugExtension::FormatPair("+{0} {1}", std::to_string(count), baseItem.GetLocalizedName()),
         &baseItem.icon, true);
    // The chat hears of the item even when no toast could be shown.
    if (ChatManager* chat = ChatManager::Instance()) chat->OnPlayerGotItem(baseItem.itemType, count);
}

void TopMessagingInfoController::ShowMessage_MainMenu(const std::string& message) {
    // Without a main-menu container the parent is null, and Show then stops after keeping the
    // text.
    Show(messageMainMenuMessageInfoUi,
         mainMenuContainer ? mainMenuContainer->GetParent(MessageAlignType::Center) : nullptr, message,
         nullptr, true);
}

void TopMessagingInfoController::ShowMessage_Shop_AddPearl(int count, Container& parentContainer) {
    // The count fills {0} of the localized text. Unlike a plain toast in a caller's container,
    // this one runs the capacity check, so it can close the oldest toast of another container.
    Show(messageTemplate, &parentContainer, LocalizedWithCount("TopMessages/Shop/AddPearls", count),
         &PearlMessageSprite, true);
}

void TopMessagingInfoController::ShowMessage_Shop_ClaimPearl(int count) {
    Show(messageTemplate, shopContainer.get(), LocalizedWithCount("TopMessages/Shop/ClaimPearls", count),
         &PearlMessageSprite, true);
}

void TopMessagingInfoController::ShowMessage_Shop_AddShellPearl(int count, Container& parentContainer) {
    Show(messageTemplate, &parentContainer, LocalizedWithCount("TopMessages/Shop/AddShellPearls", count),
         &shellPearlMessageSprite, true);
}

void TopMessagingInfoController::ShowMessage_Shop_AddShellPearl(int count) {
    Show(messageTemplate, shopContainer.get(), LocalizedWithCount("TopMessages/Shop/AddShellPearls", count),
         &shellPearlMessageSprite, true);
}

void TopMessagingInfoController::ShowMessage_Shop_ClaimShellPearl(int count) {
    Show(messageTemplate, shopContainer.get(), LocalizedWithCount("TopMessages/Shop/ClaimShellPearls", count),
         &shellPearlMessageSprite, true);
}

void TopMessagingInfoController::ShowMessage_Shop_ClaimShellPearl(int count, Container& parentContainer) {
    Show(messageTemplate, &parentContainer, LocalizedWithCount("TopMessages/Shop/ClaimShellPearls", count),
         &shellPearlMessageSprite, true);
}

void TopMessagingInfoController::ShowClickable(const std::string& templateName, const std::string& key,
                                               const Sprite& icon, std::function<void()> clickAction) {
    // Toasts of exactly the clickable class stay, so a new unlock toast does not close an earlier
    // one.
    ClearAllMessages(typeid(ClickableMessageInfoUI));
    const std::string message = Localized(key);
    lastMessage_ = message;
    ClickableMessageInfoUI* view = Spawn<ClickableMessageInfoUI>(templateName, container.get());
    if (!view) return;
    engine::LogInfo("Toast: " + message);
    view->OpenWindow(message, icon, *this, std::move(clickAction));
}

void TopMessagingInfoController::ShowMessage_UnlockedReceipt(const Sprite& icon,
                                                             std::function<void()> clickAction) {
    ShowClickable(messageTemplate_UnlockedReceipt, "TopMessages/UnlockedReceipt", icon,
                  std::move(clickAction));
}

void TopMessagingInfoController::ShowMessage_UnlockedCustomization(const Sprite& icon,
                                                                   std::function<void()> clickAction) {
    ShowClickable(messageTemplate_UnlockedCustomization, "TopMessages/UnlockedCustomization", icon,
                  std::move(clickAction));
}

void TopMessagingInfoController::ShowMessage_InventoryFull() {
    Show(messageTemplate_WO_Icon, container.get(), Localized("Messaging/InventoryFull"), nullptr, true);
}

void TopMessagingInfoController::ShowMessage_NotEnoughSpace() {
    Show(messageTemplate_WO_Icon, container.get(), Localized("Messaging/NotEnoughSpace"), nullptr, true);
}

void TopMessagingInfoController::ShowMessage_TooManyConnectionAttempts(float leftSeconds) {
    // Whole minutes, rounded down but never below 1: 150.7 seconds give 150 / 60 = 2, while 45
    // give 0, raised to 1.
    const int minutes = std::max(1, static_cast<int>(std::trunc(leftSeconds)) / 60);
    ShowMessage_MainMenu(LocalizedWithCount("TopMessages/TooManyConnectionAttempts", minutes));
}

void TopMessagingInfoController::OnRainExtinguishedFire() {
    ShowMessage(Localized("TopMessages/RainExtinguish"));
}

void TopMessagingInfoController::CantUseItemOnIsland() {
    ShowMessage(Localized("TopMessages/CantUseOnIsland"));
}

void TopMessagingInfoController::ClearAllMessages(std::type_index excludeType) {
    // Going backwards, an erase does not shift the entries still to be visited.
    for (size_t i = registeredMessages.size(); i-- > 0;) {
        // A copy, because the list's own reference is erased before CloseWindow is called on the
        // message.
        const engine::Ref<BaseMessageInfoUI> message = registeredMessages[i];
        // An empty reference fails this test and is dropped from the list without a close.
        if (message && std::type_index(typeid(*message)) == excludeType) continue;
        registeredMessages.erase(registeredMessages.begin() + static_cast<std::ptrdiff_t>(i));
        if (message) message->CloseWindow();
    }
}

void TopMessagingInfoController::ClearAllMessages() {
    // The list is moved out first: an UnRegister during a close then changes the member and not
    // the vector being walked.
    const std::vector<engine::Ref<BaseMessageInfoUI>> messages = std::move(registeredMessages);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    registeredMessages.clear();
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        if (*it) (*it)->CloseWindow();
}

void TopMessagingInfoController::CheckCapacityMessages() {
    // With a capacity of 5, a sixth message closes the oldest and five stay.
    if (static_cast<int32_t>(registeredMessages.size()) <= capacityLog) return;
    const engine::Ref<BaseMessageInfoUI> oldest = registeredMessages.front();
    registeredMessages.erase(registeredMessages.begin());
    if (oldest) oldest->CloseWindow();
}

void TopMessagingInfoController::Register(BaseMessageInfoUI& message) {
    // Appending keeps the list oldest first, which CheckCapacityMessages relies on when it takes
    // the front.
    registeredMessages.emplace_back(message);
}

void TopMessagingInfoController::UnRegister(BaseMessageInfoUI& message) {
    // Removes every entry for the message; one that is not in the list is ignored.
    std::erase_if(registeredMessages,
                  [&message](const engine::Ref<BaseMessageInfoUI>& m) { return m == &message; });
}
