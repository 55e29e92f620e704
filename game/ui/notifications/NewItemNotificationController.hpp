#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/items/ItemType.hpp"
#include "game/ui/notifications/NewItemList.hpp"
#include "game/ui/notifications/NotificationBadges.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::UI {

// What the building and craft badge stores share: the per-slot list of new entries, the known
// entries that are never listed, and the common and blueprint dots. `Derived` keeps the known
// entries (`IsKnown`, `MarkKnown`, `Forget`) and draws its badges (`UpdateView`).
template <class Derived>
class NewItemNotificationController : public Kestrix::Utils::SimpleSingleton<Derived> {
public:
    std::vector<engine::Ref<NotificationIconUI>> commonIconNotifications;
    std::vector<engine::Ref<NotificationIconUI>> blueprintsIconNotifications;

    int32_t currentSlotIndex() const { return list_.currentSlotIndex; }

    // Lists an entry as new in the current slot unless it is known.
    void Register(ItemType itemType) {
        if (self().IsKnown(itemType)) return;
        if (list_.Add(itemType)) self().UpdateView();
    }
    // The entry becomes known and leaves the current slot's list.
    void Unregister(ItemType itemType) {
        self().MarkKnown(itemType);
        if (list_.Remove(itemType)) self().UpdateView();
    }
    bool HasNotification(ItemType itemType) const { return list_.Has(itemType); }
    // The current slot's new entries whose building recipe's blueprint need is `requiredBlueprint`.
    int32_t CountNewBuildings(bool requiredBlueprint) const;

protected:
    NewItemNotificationController() : list_(declaredBy<Derived>) {}

    void OnEnable() override;
    void OnDisable() override;
    // The dots of both kinds: the common ones by entries without blueprints, the blueprint ones by
    // `blueprintCount`.
    void UpdateIcons(int32_t blueprintCount) const;
    // The entry is no longer known, nor listed.
    void ForgetListed(ItemType itemType) { list_.Remove(itemType); }
    const NewItemList& list() const { return list_; }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    void OnGameLoaded(int32_t slotIndex) {
        list_.currentSlotIndex = slotIndex;
        self().UpdateView();
    }

    NewItemList list_;
};

}  // namespace Torvane::UI
