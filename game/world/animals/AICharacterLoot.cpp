/*
 * Runs the death of a land animal and fills its loot cells. On the owner, the death step sets the
 * animator, stops the movement and builds loot from the animal's kind and the arrows in its
 * container. In a room it then sends item numbers and quantities to the other peers, which rebuild
 * the cells from those two lists. Both paths replace the contents of `lootModel` and look up stack
 * limits locally.
 */
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/LobbyController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "game/world/animals/AnimalAnimatorConstant.hpp"

namespace {

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel_t;
using Kind = enemy_detail::EnemyType;

// Without a database the limit is 1, so loot cells can still be built.
int32_t MaxStack(int32_t itemId) {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    return database ? database->GetMaxStack(itemId) : 1;
}

SlotModel_t LootCell(int32_t itemId, int32_t quantity) {
    return {itemId, 0, MaxStack(itemId), quantity, std::string()};
}

// Head, skin and meat of the kind; nothing for another kind.
std::vector<ItemType> BodyLoot(Kind kind) {
    switch (kind) {
        case Kind::Caban:
            return {ItemType::CabanHead, ItemType::CabanSkin, ItemType::RawCabanMeat};
        case Kind::Deer:
            return {ItemType::DeerHead, ItemType::DeerSkin, ItemType::RawDeerMeat};
        case Kind::DeerChristmas:
            return {ItemType::SantaDeerHead, ItemType::SantaDeerSkin, ItemType::RawDeerMeat};
        default:
            return {};
    }
}

}  // namespace

void AICharacter::OnDead() {
    if (IsBoar()) PlaySound(z_SoundConst::Event::Enemies_npc_boar_death);
    SetNewSpeed(0.0f);
    if (engine::Animator* body = animator()) {
        body->SetFloat(AnimalAnimatorConstant::DeathType,
                       static_cast<float>(engine::SharedRandom().Range(0, 2)));
        body->SetBool(AnimalAnimatorConstant::Dead, true);
    }
    if (BoxCollider) BoxCollider->SetIsTrigger(true);
    // The cells must be filled before the send below, which reads them back from `lootModel`.
    GenerateLoot();
    engine::NetworkView* view = View();
    if (!view || !LobbyController::InRoom() || !IsMine() || !lootModel) return;
    std::vector<int16_t> ids;
    engine::Bytes quantities;
    for (int32_t i = 0; i < lootModel->length(); ++i) {
        // Both lists grow together, so one index describes one cell. Item numbers must fit 16 bits
        // and quantities 8 bits, at most 255.
        ids.push_back(static_cast<int16_t>(lootModel->propID[static_cast<size_t>(i)]));
        quantities.push_back(static_cast<uint8_t>(lootModel->quantity[static_cast<size_t>(i)]));
    }
    view->RPC("RPC_UpdateLoot", engine::RpcTarget::Others, std::move(ids), std::move(quantities));
}

// A boar holding 3 arrows of one type gets four cells: head, skin and meat with 1 each, then the
// arrow with 3. A kind without body loot can still yield arrows.
void AICharacter::GenerateLoot() {
    if (!lootModel) {
        engine::LogError("AICharacter: no loot cells to fill", this);
        return;
    }
    std::vector<SlotModel_t> cells;
    for (const ItemType item : BodyLoot(EnemyType)) cells.push_back(LootCell(static_cast<int32_t>(item), 1));
    if (bowArrowContainer)
        for (const auto& [arrow, count] : bowArrowContainer->bowArrowData)
            if (count >= 1) cells.push_back(LootCell(static_cast<int32_t>(arrow), count));
    lootModel->Init(cells);
}

void AICharacter::RPC_UpdateLoot(std::vector<int16_t> propID, engine::Bytes quantity) {
    if (IsMine() || !lootModel) return;
    // Cells are paired by index, so lists of unequal length are dropped whole and the present loot
    // stays.
    if (propID.size() != quantity.size()) {
        engine::LogWarning("AICharacter: a loot update with " + std::to_string(propID.size()) +
                               " items and " + std::to_string(quantity.size()) + " quantities was dropped",
                           this);
        return;
    }
    std::vector<SlotModel_t> cells;
    for (size_t i = 0; i < propID.size(); ++i) cells.push_back(LootCell(propID[i], quantity[i]));
    lootModel->Init(cells);
}
