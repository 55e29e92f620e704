#include "game/ui/TopMessagingInfoController.hpp"

#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"

void TopMessagingInfoController::ShowMessage(const std::string& text) {
    lastMessage_ = text;
    engine::LogInfo("Toast: " + text);
}

void TopMessagingInfoController::CantUseItemOnIsland() {
    ShowMessage(engine::Localization::Current().GetText("TopMessages/CantUseOnIsland"));
}
