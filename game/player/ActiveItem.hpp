#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/SlotModel.hpp"

class Player;

// The player's hand: the held hotbar cell. A change of cell or item switches the arms to the new
// item and shows its action button on the local player's screen.
class ActiveItem : public engine::Behaviour {
public:
    engine::Ref<::Player> PlayerOwner;
    engine::Ref<Torvane::UI::Slots::SlotModel> slotModel;  // cell 0 is the held item

    int32_t IndexSlot() const { return indexHotbarSlot_; }
    // The hand becomes that hotbar cell.
    void SetActiveSlot(Torvane::UI::Slots::SlotModel& cell, int32_t index);
    // The hand becomes the cell the held-item stream received.
    void SetSlotModel(Torvane::UI::Slots::SlotModel& cell);
    // Switches the arms when the cell or its item changed since the last time.
    void ApplySlot();
    // The pending switch: the arms take the held item's pose.
    void EnableItem();
    // The local player's action buttons for the held item.
    void SetButtons();
    // Puts away the tool of a held item that broke (a hammer after its animation) and hides the
    // local player's tool controls.
    void DisableItem();
    // Cell 0 loses `count`; below 1 it is emptied.
    void DecreaseQuantity(int32_t count);
    // Forgets the last cell so the next ApplySlot equips again.
    void Reset();
    // While the world's item wear is on, the held item is worn once (and may break).
    void DamageItem();

    bool IsSpearInHands() const { return Holds({Torvane::ItemType::Spear, Torvane::ItemType::MetalSpear}); }
    bool IsBucketInHands() const { return Holds({Torvane::ItemType::Bucket, Torvane::ItemType::BucketFull}); }
    bool IsSignalPistolInHands() const { return Holds({Torvane::ItemType::SignalPistol}); }
    // A flare pistol in hand that can shoot now.
    bool CanShootPistol() const;

protected:
    void Awake() override;

private:
    bool Holds(std::initializer_list<Torvane::ItemType> items) const;
    Torvane::ItemType Held() const;
    bool IsLocalOwner() const;

    int32_t indexHotbarSlot_ = 0;
    engine::Ref<Torvane::UI::Slots::SlotModel> lastSlot_;
    Torvane::ItemType lastItemId_ = Torvane::ItemType::None;
    bool doOnce_ = false;
};
