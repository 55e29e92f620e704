/*
 * Looks up an item's name by its key; without a key, players see the enumeration name while `note`
 * stays empty.
 */
#include "game/items/BaseItem.hpp"

#include "engine/text/Localization.hpp"

namespace Torvane::UI::Database {

std::string BaseItem::GetLocalizedName() const {
    if (localizedKey.empty()) return engine::EnumName(itemType);
    return engine::Localization::Current().GetText(localizedKey);
}

std::string BaseItem::note() const {
    if (localizedKey.empty()) return {};
    return engine::Localization::Current().GetText(localizedKey, "ru");
}

}  // namespace Torvane::UI::Database
