#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/messages/BaseMessageInfoUI.hpp"
#include "game/ui/messages/MessageUIContainer.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace Torvane::UI::Database {
struct BaseItem;
}

// The toasts at the top of the screen: each is a message view taken from the object pool, put into
// one of the containers and opened; at most `capacityLog` are kept open by the capacity rule.
class TopMessagingInfoController : public Torvane::Utils::Singleton<TopMessagingInfoController> {
public:
    using Sprite = std::shared_ptr<engine::Sprite>;
    using Container = engine::ui::RectTransform;

    int32_t capacityLog = 5;
    engine::Ref<Container> container;
    engine::Ref<MessageUIContainer> mainMenuContainer;
    engine::Ref<Container> shopContainer;
    Sprite PearlMessageSprite;
    Sprite shellPearlMessageSprite;
    // The object templates of the message views, taken from the object pool.
    std::string messageTemplate;
    std::string messageTemplate_WO_Icon;
    std::string messageTemplate_UnlockedReceipt;
    std::string messageTemplate_UnlockedCustomization;
    std::string messageMainMenuMessageInfoUi;
    std::string messageTemplate_SavedGame;
    // The open messages, oldest first.
    std::vector<engine::Ref<BaseMessageInfoUI>> registeredMessages;
    engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};

    void ShowMessage(const std::string& message, const Sprite& icon);
    // Only with the text-only template and the container; else a warning.
    void ShowMessage(const std::string& message);
    // Into a container of the caller's, outside the capacity rule.
    void ShowMessage(const std::string& message, Container& customContainer);
    // "+{0} {1}" with the count and the item's localized name, with its icon.
    void ShowMessage_AddItem(const Torvane::UI::Database::BaseItem& baseItem, int count);
    void ShowMessage_MainMenu(const std::string& message);
    void ShowMessage_Shop_AddPearl(int count, Container& parentContainer);
    void ShowMessage_Shop_ClaimPearl(int count);
    void ShowMessage_Shop_AddShellPearl(int count, Container& parentContainer);
    void ShowMessage_Shop_AddShellPearl(int count);
    void ShowMessage_Shop_ClaimShellPearl(int count);
    void ShowMessage_Shop_ClaimShellPearl(int count, Container& parentContainer);
    // Clear the other toasts first and stay outside the capacity rule; a tap runs the action.
    void ShowMessage_UnlockedReceipt(const Sprite& icon, std::function<void()> clickAction);
    void ShowMessage_UnlockedCustomization(const Sprite& icon, std::function<void()> clickAction);
    void ShowMessage_InventoryFull();
    void ShowMessage_NotEnoughSpace();
    // A main-menu toast with the whole minutes left, at least 1.
    void ShowMessage_TooManyConnectionAttempts(float leftSeconds);
    void OnRainExtinguishedFire();
    // The localized "TopMessages/CantUseOnIsland".
    void CantUseItemOnIsland();

    // Newest first, every message whose class is not exactly `excludeType` closes and leaves the list.
    void ClearAllMessages(std::type_index excludeType);
    void ClearAllMessages();
    // Above the capacity the oldest message closes and leaves the list (one per call).
    void CheckCapacityMessages();
    void Register(BaseMessageInfoUI& message);
    void UnRegister(BaseMessageInfoUI& message);

    // The text of the last toast asked for, shown or not.
    const std::string& lastMessage() const { return lastMessage_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A view of the template from the pool as the container's first child; null without one.
    template <class View>
    View* Spawn(const std::string& templateName, Container* parent);
    // A plain toast of the template with its text and icon (none hides it).
    void Show(const std::string& templateName, Container* parent, const std::string& message,
              const Sprite* icon, bool capacityRule);
    void ShowClickable(const std::string& templateName, const std::string& key, const Sprite& icon,
                       std::function<void()> clickAction);
    void OnGamePauseChanged(bool paused);

    std::string lastMessage_;
};
