/*
 * Mirrors the hotbar cell in a player's hand from the peer that writes the view stream to the
 * peers that read it. Each serialize call first binds the components, then writes six values or
 * reads them back, so both sides must keep the same order and types. A read puts the contents into
 * the matching hotbar cell at once, while the hand follows either immediately or through one
 * waiting routine.
 */
#include "game/network/ActiveItemNetView.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"

namespace {

// With no owner or no arms animator the hand counts as free, so an update is shown at once instead
// of waiting.
bool HandBlocked(const Player* owner) {
    return owner && owner->armsAnimator && owner->armsAnimator->BlockChangeActiveItem;
}

}  // namespace

void ActiveItemNetView::Awake() {
    Bind();
}

void ActiveItemNetView::Bind() {
    // Only unset references are looked up, so parts missing at Awake are picked up by a later
    // serialize call. The inventory comes before the slot, which is read from it.
    if (!owner_) owner_ = GetComponentInParent<Player>(true);
    if (!playerInventory_) playerInventory_ = GetComponent<Torvane::UI::PlayerInventory>();
    if (!activeSlot_ && playerInventory_) activeSlot_ = playerInventory_->activeSlot;
}

void ActiveItemNetView::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    Bind();
    if (!activeSlot_ || !playerInventory_) return;
    if (stream.isWriting())
        Write(stream);
    else
        Read(stream);
}

void ActiveItemNetView::Write(engine::ViewStream& stream) {
    const Torvane::UI::Slots::SlotModel* held = activeSlot_->slotModel.get();
    if (!held) return;
    const auto& hotBar = playerInventory_->hotBar;
    for (size_t i = 0; i < hotBar.size(); ++i) {
        // Matched by pointer, not by content, so two cells holding equal items are told apart.
        if (hotBar[i].get() != held) continue;
        const std::optional<Torvane::UI::Slots::SlotModel_t> cell = held->GetSlotModelAt(0);
        // Leaves before the first SendNext, so a message is never half written.
        if (!cell) return;
        stream.SendNext(static_cast<uint8_t>(i));
        stream.SendNext(static_cast<int16_t>(cell->propID));
        stream.SendNext(static_cast<uint8_t>(cell->propCond));
        stream.SendNext(static_cast<uint8_t>(cell->maxStack));
        stream.SendNext(static_cast<uint8_t>(cell->quantity));
        stream.SendNext(cell->data.value_or(std::string()));
        return;
    }
}

void ActiveItemNetView::Read(engine::ViewStream& stream) {
    const auto index = stream.ReceiveNext<uint8_t>();
    const auto id = stream.ReceiveNext<int16_t>();
    const auto condition = stream.ReceiveNext<uint8_t>();
    const auto maxStack = stream.ReceiveNext<uint8_t>();
    const auto quantity = stream.ReceiveNext<uint8_t>();
    const auto data = stream.ReceiveNext<std::string>();
    if (!index || !id || !condition || !maxStack || !quantity || !data) {
        engine::LogWarning("A malformed held-item update is dropped", this);
        return;
    }
    const auto& hotBar = playerInventory_->hotBar;
    if (*index >= hotBar.size() || !hotBar[*index]) {
        engine::LogWarning("A held-item update for hotbar cell " + std::to_string(*index) +
                               ", which this player does not have, is dropped",
                           this);
        return;
    }
    hotBar[*index]->SetSlotModelAt(0, *id, *condition, *maxStack, *quantity, *data);
    // A newer update replaces a waiting one: if cell 2 waits and cell 5 arrives, only 5 is shown
    // later.
    if (pendingApply_) StopRoutine(pendingApply_);
    pendingApply_ = {};
    if (!HandBlocked(owner_.get()))
        Show(*index);
    else
        pendingApply_ = StartRoutine(ShowWhenUnblocked(*index));
}

engine::Routine ActiveItemNetView::ShowWhenUnblocked(int hotbarIndex) {
    co_await engine::WaitUntil([this] { return !HandBlocked(owner_.get()); });
    Show(hotbarIndex);
}

void ActiveItemNetView::Show(int hotbarIndex) {
    const auto& hotBar = playerInventory_->hotBar;
    // The range is checked again because the hotbar may have changed during the wait.
    if (activeSlot_ && static_cast<size_t>(hotbarIndex) < hotBar.size() &&
        hotBar[static_cast<size_t>(hotbarIndex)])
        activeSlot_->SetSlotModel(*hotBar[static_cast<size_t>(hotbarIndex)]);
}
