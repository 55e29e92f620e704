#pragma once

#include <string>

#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::UI::Database {
struct BaseItem;
}

// The HUD's toast messages.
class TopMessagingInfoController : public Kestrix::Utils::SimpleSingleton<TopMessagingInfoController> {
public:
    // A plain text toast.
    void ShowMessage(const std::string& text);
    // The localized "TopMessages/CantUseOnIsland".
    void CantUseItemOnIsland();
    // "+{0} {1}" with the count and the item's localized name.
    void ShowMessage_AddItem(const Torvane::UI::Database::BaseItem& item, int count);
    // The localized "Messaging/InventoryFull".
    void ShowMessage_InventoryFull();

    const std::string& lastMessage() const { return lastMessage_; }

private:
    std::string lastMessage_;
};
