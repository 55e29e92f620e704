#include "game/utils/events/z_GameEventId.hpp"

#include <array>

std::string ToString(z_GameEventId id) {
    static const std::array<const char*, 8> names = {
        "All",       "FreeItemCraft",        "LoadSave", "StartNewGame", "AfterIntoCutscene",
        "FishCatch", "DestroyInventoryItem", "UseBed"};
    const auto index = static_cast<int32_t>(id);
    return index >= 0 && index < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(index)]
                                                                    : std::to_string(index);
}
