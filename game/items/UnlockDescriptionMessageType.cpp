/*
 * Turns the reason why a recipe is locked into display text: the reason selects a localization
 * key, the current language supplies the text, and the level number is put in where the reason
 * needs one.
 */
#include "game/items/UnlockDescriptionMessageType.hpp"

#include "engine/text/Localization.hpp"

namespace Torvane::UI::Database {

namespace {

const char* LockTextKey(UnlockDescriptionMessageType type) {
    switch (type) {
        case UnlockDescriptionMessageType::MinLevel:
            return "ItemDatabase/LockBuild/MinLevelRequired";
        case UnlockDescriptionMessageType::BuyTradeDovo:
            return "ItemDatabase/LockBuild/BuyTrader";
        case UnlockDescriptionMessageType::CanBeFoundIsland:
            return "ItemDatabase/LockBuild/CanBeFoundIsland";
        case UnlockDescriptionMessageType::BuyTradeDovoHolidayEvent:
            return "ItemDatabase/LockBuild/BuyTrader/HolidayEvent";
        case UnlockDescriptionMessageType::CanBeFoundIslandHolidayEvent:
            return "ItemDatabase/LockBuild/CanBeFoundIsland/HolidayEvent";
        case UnlockDescriptionMessageType::None:
            break;
    }
    // Reached for None and for a number outside the enum; the caller turns the null key into an
    // empty text.
    return nullptr;
}

// Every {0} of the text replaced by the number.
std::string WithNumber(std::string text, int32_t number) {
    const std::string value = std::to_string(number);
    // The search resumes behind the inserted digits, so they are not scanned again. "{0} of {0}"
    // with 12 becomes "12 of 12".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

}  // namespace

std::string GetLocalizedReceiptDescription(UnlockDescriptionMessageType type, int32_t minLevelRequired) {
    const char* key = LockTextKey(type);
    if (key == nullptr) return {};
    const std::string text = engine::Localization::Current().GetText(key);
    // Only the level text takes a number; the others are returned unchanged.
    if (type != UnlockDescriptionMessageType::MinLevel) return text;
    return WithNumber(text, minLevelRequired);
}

}  // namespace Torvane::UI::Database
