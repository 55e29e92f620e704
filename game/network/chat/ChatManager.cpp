#include "game/network/chat/ChatManager.hpp"

#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/DatabaseItem.hpp"

void ChatManager::OnPlayerGotItem(Torvane::ItemType itemType, int count) {
    logLines.push_back(engine::Localization::Current().GetText("Chat/Log/OnPlayerGotItem") + " " +
                       engine::EnumName(itemType) + " " + std::to_string(count));
    engine::LogInfo("Chat: " + logLines.back());
}

void ChatManager::OnPlayerDying() {
    logLines.push_back(engine::Localization::Current().GetText("Chat/Log/OnPlayerDying"));
    engine::LogInfo("Chat: " + logLines.back());
}

void ChatManager::OnPlayerDied() {
    logLines.push_back(engine::Localization::Current().GetText("Chat/Log/OnPlayerDied"));
    engine::LogInfo("Chat: " + logLines.back());
}

void ChatManager::OnPlayerKilled(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim) {
    logLines.push_back(engine::Localization::Current().GetText("Chat/Log/OnPlayerKilled") + " " +
                       killer.nickName + " " + victim.nickName);
    engine::LogInfo("Chat: " + logLines.back());
}

void ChatManager::OnPlayerDestroyed(Torvane::Building::Enums::BuildItemId buildItemId) {
    Torvane::ItemType item = Torvane::ItemType::None;
    if (const auto* database = Torvane::Database::DatabaseItem::Instance())
        for (const auto& receipt : database->buildingReceipts)
            if (receipt && receipt->GetOutputBuildType() == buildItemId) {
                item = receipt->GetOutputItemType();
                break;
            }
    logLines.push_back(engine::Localization::Current().GetText("Chat/Log/OnPlayerDestroyed") + " " +
                       engine::EnumName(item));
    engine::LogInfo("Chat: " + logLines.back());
}
