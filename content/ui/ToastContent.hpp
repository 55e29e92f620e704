#pragma once

#include <vector>

#include "engine/pool/ObjectPool.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
class App;
}

class TopMessagingInfoController;

namespace content {

// The object templates of the toasts and their rows of the object pool's table.
inline constexpr const char* kMessageTemplate = "MessageInfo";
inline constexpr const char* kMessageWithoutIconTemplate = "MessageInfoWithoutIcon";
inline constexpr const char* kUnlockedReceiptMessageTemplate = "MessageInfoUnlockedReceipt";
inline constexpr const char* kUnlockedCustomizationMessageTemplate = "MessageInfoUnlockedCustomization";
inline constexpr const char* kMainMenuMessageTemplate = "MainMenuMessageInfo";

const std::vector<engine::PoolItem>& ToastPoolItems();
void RegisterToastTemplates(engine::App& app);
// The toast columns at the top of the interface, and the controller's templates.
void AddToastContainers(TopMessagingInfoController& toasts, engine::ui::RectTransform& canvas);

}  // namespace content
