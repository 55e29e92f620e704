/*
 * Tints the entity's meshes and mirrors the poison state to the other peers. The owner's
 * UpdateView sends an RPC whose handler runs the same UpdateView there, with the damagable looked
 * up again by its id. For a player it also sets the poisoned flag and recolours the customized
 * body, remembering colours that differ from the normal one.
 */
#include "game/player/buffs/PoisonBuffView.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/damage/PlayerDamagable.hpp"

namespace {

// The engine's approximate colour equality.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares the squared distance, so colours match when they are less than 0.00001 apart; a
    // single channel off by 0.001 gives 0.000001 and counts as different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

const engine::RpcTableBase& PoisonBuffView::rpcTable() const {
    // The table is built on the first call and shared by all instances.
    static const auto table = engine::RpcTable<PoisonBuffView>().Add(
        "RPC_UpdateView", engine::RpcSender::Owner, &PoisonBuffView::RPC_UpdateView);
    return table;
}

void PoisonBuffView::Awake() {
    view_ = GetComponent<engine::NetworkView>();
}

void PoisonBuffView::RPC_UpdateView(bool hasPoison, int32_t damagableId) {
    UpdateView(hasPoison, AbstractDamagable::Get(damagableId));
}

void PoisonBuffView::UpdateView(bool hasPoison, AbstractDamagable* damagable) {
    const bool inRoom = LobbyController::InRoom();
    // Only the owner sends, so a peer running this from the RPC does not send it again. Id 0
    // stands for no damagable.
    if (inRoom && view_ && view_->IsMine())
        view_->RPC("RPC_UpdateView", engine::RpcTarget::Others, hasPoison,
                   damagable ? damagable->DamagableId() : 0);
    for (const auto& mesh : MeshRenderers)
        if (mesh)
            if (const auto material = mesh->material())
                material->SetColor(hasPoison ? poisonedColor : normalColor);

    auto* player = dynamic_cast<PlayerDamagable*>(damagable);
    CharacterStats* stats = player && player->player ? player->player->Stats.get() : nullptr;
    // Stops here when the flag already matches, as on a second dose. Going on would find the body
    // already green and remember green as its own colour.
    if (!stats || stats->poisoned == hasPoison) return;
    stats->poisoned = hasPoison;
    // The body meshes are gathered once and reused while the list has entries.
    if (inRoom && thirdPersonMeshs.empty())
        if (CustomizationPlayer* model = player->player->CurrentCustomizationPlayer())
            for (engine::SkinnedMeshRenderer* mesh :
                 model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
                thirdPersonMeshs.emplace_back(*mesh);
    for (const auto& mesh : thirdPersonMeshs) {
        if (!mesh) continue;
        const auto material = mesh->material();
        if (!material) continue;
        if (hasPoison) {
            // Normal-coloured meshes are not stored; the restore below falls back to normalColor
            // for them.
            if (!SameColor(material->color(), normalColor)) meshToColor[mesh.get()] = material->color();
            material->SetColor(poisonedColor);
        } else {
            const auto remembered = meshToColor.find(mesh.get());
            material->SetColor(remembered != meshToColor.end() ? remembered->second : normalColor);
        }
    }
}
