#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/trade/TradeItemModel.hpp"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

// Goods on a stand of the trader's raft, bought whole for shell pearls.
class TradeItemInteractionObject : public InteractionObject {
public:
    std::optional<TradeItemModel> model;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;  // all show the item's icon

    void Init(int32_t indexPlace, Torvane::ItemType itemType, int32_t count, int32_t price,
              std::shared_ptr<engine::Sprite> sprite, const std::string& data);
    const std::optional<TradeItemModel>& GetModel() const { return model; }

    void Interact(Player& instigator, bool forceAction) override;
    // Pays and puts the stack into the inventory; what does not fit lands in front of the buyer.
    void BuyItem(Player& instigator, Torvane::ItemType item);
    void BuyDraft(Player& instigator, int32_t price, Torvane::ItemType item);
    void Despawn();

private:
    // The buy sound, the statistic and the shell pearls.
    void Pay(int32_t price);
};

// A stand place on the trader's raft and the goods lying on it.
class TradeItemPlace : public engine::Behaviour {
public:
    engine::Ref<TradeItemInteractionObject> currentItem;
};
