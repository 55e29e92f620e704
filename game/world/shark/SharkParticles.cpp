/*
 * Switches the two bite effects on this peer and repeats the call on the others. Show and Hide are
 * both the local entry points and the RPC handlers, so the ownership test before each send is what
 * keeps a receiving peer from sending the call on again.
 */
#include "game/world/shark/SharkParticles.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/network/LobbyController.hpp"

namespace Torvane::AI {

const engine::RpcTableBase& SharkParticles::rpcTable() const {
    static const auto table = engine::RpcTable<SharkParticles>()
                                  .Add("Show", engine::RpcSender::Owner, &SharkParticles::Show)
                                  .Add("Hide", engine::RpcSender::Owner, &SharkParticles::Hide);
    return table;
}

void SharkParticles::Awake() {
    netView = GetComponent<engine::NetworkView>();
}

bool SharkParticles::OwnerInRoom() const {
    return LobbyController::InRoom() && netView && netView->IsMine();
}

void SharkParticles::Show(SharkParticlesMode mode) {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    // A missing settings manager counts as All.
    const ParticlesType particles = settings ? settings->model().particles : ParticlesType::All;
    if (particles != ParticlesType::All || !canShow) return;
    // Each test rules out the opposite mode, so All passes both, while WaterSplash skips the
    // scraps.
    if (woodScraps && mode != SharkParticlesMode::WaterSplash) woodScraps->SetActive(true);
    if (waterSplash && mode != SharkParticlesMode::WoodScraps) waterSplash->SetActive(true);
    if (OwnerInRoom()) netView->RPC("Show", engine::RpcTarget::Others, mode);
}

void SharkParticles::Hide() {
    // The particle setting isn't checked here, so effects already showing can still be switched
    // off after it changes.
    if (!canShow) return;
    if (woodScraps) woodScraps->SetActive(false);
    if (waterSplash) waterSplash->SetActive(false);
    if (OwnerInRoom()) netView->RPC("Hide", engine::RpcTarget::Others);
}

}  // namespace Torvane::AI
