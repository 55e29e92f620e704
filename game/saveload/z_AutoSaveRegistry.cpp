/*
 * Keeps the list of stores to be written together and calls them in order of registration. An
 * entry holds the address of its store and, for engine objects, a reference that tells whether it
 * is still alive; other items have no such check and must outlive their use here.
 */
#include "game/saveload/z_AutoSaveRegistry.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"

namespace {

struct RegisteredItem {
    i_Save* item;
    std::optional<engine::Ref<engine::Object>> life;  // set when the item is an engine object

    bool present() const { return !life || static_cast<bool>(*life); }
};

struct Registry {
    std::vector<RegisteredItem> items;
};

std::vector<RegisteredItem>& Items() {
    return engine::AppStatic<Registry>::Get().items;
}

}  // namespace

void z_AutoSaveRegistry::Register(i_Save& item) {
    // A destroyed store's address may be reused by a new one.
    std::erase_if(Items(), [](const RegisteredItem& entry) { return !entry.present(); });
    if (IsRegistered(item)) return;
    std::optional<engine::Ref<engine::Object>> life;
    if (auto* object = dynamic_cast<engine::Object*>(&item)) life = engine::Ref<engine::Object>(object);
    Items().push_back({&item, std::move(life)});
}

bool z_AutoSaveRegistry::IsRegistered(const i_Save& item) {
    return std::ranges::any_of(
        Items(), [&](const RegisteredItem& entry) { return entry.item == &item && entry.present(); });
}

void z_AutoSaveRegistry::TriggerAutoSave() {
    // A copy is walked because a Save() may register another store and move the list's storage;
    // such a newcomer waits for the next pass. Presence is tested right before each call, so a
    // store destroyed earlier in the pass is skipped.
    const std::vector<RegisteredItem> snapshot = Items();
    for (const RegisteredItem& entry : snapshot)
        if (entry.present()) entry.item->Save();
}
