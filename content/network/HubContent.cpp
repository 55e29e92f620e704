/*
 * Registers the template for another player's phantom and creates the hub object that carries the
 * managers. The two are tied only by kHubPhantomTemplate, so RegisterHubTemplates must run before
 * the phantom manager creates from that name.
 */
#include "content/network/HubContent.hpp"

#include "content/player/PlayerAnimators.hpp"
#include "content/player/PlayerBodies.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/network/z_BuildingNetworkManager.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/network/z_NetworkManager.hpp"
#include "game/network/z_NetworkPlayerPhantom.hpp"
#include "game/network/z_NetworkPlayerPhantomAnimator.hpp"
#include "game/network/z_NetworkPlayerPhantomManager.hpp"

namespace content {
namespace {

void BuildPhantom(engine::SceneObject& root) {
    auto& phantom = root.AddComponent<z_NetworkPlayerPhantom>();
    root.AddComponent<z_NetworkPlayerPhantomAnimator>();
    engine::SceneObject& modelRoot = engine::SceneObject::Create("ModelRoot", &root.transform());
    // The body animator goes on the child, not the root, and the phantom gets that child's
    // transform as its model root. Both bodies are given as addresses; no model is created here.
    AddPlayerBodyAnimator(modelRoot);
    phantom.modelRoot = modelRoot.transform();
    phantom.maleModelReference = kMaleBodyAddress;
    phantom.femaleModelReference = kFemaleBodyAddress;
}

}  // namespace

void RegisterHubTemplates(engine::App& app) {
    app.templates().Register(kHubPhantomTemplate, BuildPhantom);
}

void AddHubManagers() {
    engine::SceneObject& hub = engine::SceneObject::Create("Hub");
    hub.AddComponent<z_NetworkManager>().autoConnectOnStart = false;
    hub.AddComponent<z_BuildingNetworkManager>();
    hub.AddComponent<z_NetworkPlayerPhantomManager>().phantomTemplate = kHubPhantomTemplate;
    hub.AddComponent<z_MultiplayerHubScene>();
}

}  // namespace content
