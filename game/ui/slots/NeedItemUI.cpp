/*
 * Fills the input rows of recipe panels. Init stores the item and the needed count, which
 * ShowPlayerCount later compares with the local inventory, so Init must run first.
 */
#include "game/ui/slots/NeedItemUI.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Sprite.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/stats/UIColors.hpp"
#include "game/ui/slots/InterfaceColors.hpp"
#include "game/ui/slots/SlotServices.hpp"

namespace Torvane::UI::Slots {

void NeedItemCraftUI::Init(const InputItem& input) {
    itemType = input.itemType();
    count = input.count;
    // An item without an icon gets an empty sprite name, which replaces the one a previous Init
    // set.
    if (icon) icon->SetSpriteName(input.item && input.item->icon ? input.item->icon->name() : std::string());
    if (needCountText) needCountText->SetText(std::to_string(count));
    if (itemNameText && input.item) itemNameText->SetText(input.item->GetLocalizedName());
}

void NeedItemBuildUI::Init(const InputItem& input) {
    NeedItemCraftUI::Init(input);
    if (input.item) gameObject().SetName(engine::EnumName(input.item->itemType));
}

bool NeedItemCraftUI::ShowPlayerCount() {
    const bool infinite = InfinityResources();
    PlayerInventory* inventory = LocalInventory();
    const int32_t held = inventory ? inventory->GetCountAtInventory(itemType) : 0;
    // With 5 needed and 3 held this is false and the unaccess colour is used; infinite resources
    // pass even when more than the displayed 99 are needed.
    const bool enough = infinite || held >= count;
    if (playerHaveText) {
        playerHaveText->SetText(infinite ? "99" : std::to_string(held));
        if (const UIColors* colors = InterfaceColors())
            playerHaveText->SetColor(enough ? colors->accessColor : colors->unaccessColor);
    }
    return enough;
}

}  // namespace Torvane::UI::Slots
