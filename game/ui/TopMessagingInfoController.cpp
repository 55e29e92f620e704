#include "game/ui/TopMessagingInfoController.hpp"

#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/BaseItem.hpp"

void TopMessagingInfoController::ShowMessage(const std::string& text) {
    lastMessage_ = text;
    engine::LogInfo("Toast: " + text);
}

void TopMessagingInfoController::CantUseItemOnIsland() {
    ShowMessage(engine::Localization::Current().GetText("TopMessages/CantUseOnIsland"));
}

void TopMessagingInfoController::ShowMessage_AddItem(const Torvane::UI::Database::BaseItem& item, int count) {
    ShowMessage("+" + std::to_string(count) + " " + item.GetLocalizedName());
}

void TopMessagingInfoController::ShowMessage_InventoryFull() {
    ShowMessage(engine::Localization::Current().GetText("Messaging/InventoryFull"));
}
