#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/InputItem.hpp"

namespace Torvane::UI::Slots {

// One input row of a recipe panel: the item, how many are needed and how many the player holds.
class NeedItemCraftUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> itemNameText;
    engine::Ref<engine::ui::Text> playerHaveText;
    engine::Ref<engine::ui::Text> needCountText;

    virtual void Init(const InputItem& input);
    ItemType GetItemType() const { return itemType; }
    int32_t GetCount() const { return count; }
    // Shows the player's count ("99" with infinite resources) in the colour of whether it is enough;
    // true when it is.
    bool ShowPlayerCount();

protected:
    ItemType itemType = ItemType::None;
    int32_t count = 0;
};

// The building panel's row also takes the item's name as its object's name.
class NeedItemBuildUI : public NeedItemCraftUI {
public:
    void Init(const InputItem& input) override;
};

}  // namespace Torvane::UI::Slots
