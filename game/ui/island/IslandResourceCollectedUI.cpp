/*
 * Draws one resource row from an item type and a counter it shares with its supplier. Init binds
 * and draws; later UpdateView calls read the counter afresh.
 */
#include "game/ui/island/IslandResourceCollectedUI.hpp"

#include <string>

#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/DatabaseItem.hpp"

void IslandResourceCollectedUI::Init(
    Torvane::ItemType itemType, std::shared_ptr<Torvane::Island::CollectableIslandResource> collectable) {
    _itemType = itemType;
    _collectable = std::move(collectable);
    UpdateView();
}

void IslandResourceCollectedUI::UpdateView() {
    if (_icon) {
        const auto* database = Torvane::Database::DatabaseItem::Instance();
        const auto icon = database ? database->GetIcon(_itemType) : nullptr;
        _icon->SetSpriteName(icon ? icon->name() : std::string());
    }
    // A counter with Current 3 and Total 10 shows "3/10"; without a counter the text stays as it
    // was.
    if (_statusText && _collectable)
        _statusText->SetText(std::to_string(_collectable->Current) + "/" +
                             std::to_string(_collectable->Total));
}
