#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

class DummyTrade;
class CustomizationItemDataContainer;

namespace Torvane::Interaction {

// The mannequin's use: sells the cosmetic item it wears for shell pearls. The buyer pays and
// unlocks it; another peer, repeating the use, only takes the item off the mannequin.
class DummyInteractionObject : public InteractionObject {
public:
    engine::Ref<::DummyTrade> DummyTrade;  // set when the mannequin is made

    void Interact(Player& instigator, bool forceAction) override;
    bool HasCurrencyBuy(int32_t money) const;

private:
    void BuyCustomizationItem(Player& instigator, const CustomizationItemDataContainer& item);
};

}  // namespace Torvane::Interaction

using Torvane::Interaction::DummyInteractionObject;
