#pragma once

#include <string>

#include "game/utils/singletons/SimpleSingleton.hpp"

// The HUD's toast messages.
class TopMessagingInfoController : public Kestrix::Utils::SimpleSingleton<TopMessagingInfoController> {
public:
    // A plain text toast.
    void ShowMessage(const std::string& text);
    // The localized "TopMessages/CantUseOnIsland".
    void CantUseItemOnIsland();

    const std::string& lastMessage() const { return lastMessage_; }

private:
    std::string lastMessage_;
};
