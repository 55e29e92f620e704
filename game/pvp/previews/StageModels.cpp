/*
 * Works out where a PvP stage stands and builds the character models on it. BuildModel is the full
 * path: it waits for the player's look, picks the body entry, has LoadModel fetch and instantiate
 * the template, then dresses and shows the result. Loading reports through a callback, which
 * BuildModel turns back into a wait by polling a shared holder. Players, parents and models can
 * vanish during these waits, so they are held by references and tested again afterwards.
 */
#include "game/pvp/previews/StageModels.hpp"

#include <exception>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/player/Player.hpp"

namespace stage_models {

Placement StagePlacement() {
    const auto* bounds = Torvane::Dovo::ZaduDevudid::Instance();
    const engine::Vector3 centre = bounds ? bounds->GetBoundsDovo().center : engine::Vector3(0.0f);
    // Without bounds both terms are the origin and the direction is zero, which
    // PvPFinishMatchPreviewPlayers::Create takes as no turn.
    const engine::Vector3 along = (bounds ? bounds->GetCenterDovoAgainstFlow() : centre) - centre;
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    const MainMenuLookAtPoint* rig = game ? game->MainMenuLookAtPoint.get() : nullptr;
    float height = 0.0f;
    // The pause camera gives the height when there is one, otherwise the rig itself; without a rig
    // the height stays 0.
    if (rig)
        height = (rig->pauseGameCamera ? rig->pauseGameCamera->transform() : rig->transform()).position().y;
    // The direction keeps its length, so the distance scales with it: centre (0, 0, 0), direction
    // (0, 0, 3) and height 5 give the position (0, 5, -6).
    return {engine::Vector3(centre.x, centre.y + height, centre.z) - 2.0f * along, along};
}

const SexPlayerData* EntryOf(const std::vector<SexPlayerData>& bodies, ::SexPlayerType sex) {
    for (const SexPlayerData& body : bodies)
        if (body.sexPlayerType == sex) return &body;
    return nullptr;
}

void LoadModel(const SexPlayerData& body, engine::Transform& parent,
               std::function<void(CustomizationPlayer&)> loaded) {
    // The callback may run after this call has returned, so it holds a testable reference to the
    // parent and its own copy of the address, not the arguments.
    const engine::Ref<engine::Transform> under(parent);
    const std::string address = body.playerRef;
    try {
        AssetsPreloader::GetGameTemplate(
            address, [under, address, loaded](const AssetDownloadResponse<GameTemplate>& response) {
                // A parent destroyed during the load ends the work without a model, and `loaded`
                // is not called.
                if (!under || !response.result) return;
                engine::SceneObject* object = engine::App::Current().templates().Instantiate(
                    response.result->templateName, under.get());
                CustomizationPlayer* model = object ? object->GetComponent<CustomizationPlayer>() : nullptr;
                if (!model) {
                    engine::LogError("PvP: the body " + address + " has no model");
                    return;
                }
                model->transform().SetLocalPosition(engine::Vector3(0.0f));
                model->transform().SetLocalRotation(engine::kIdentityRotation);
                loaded(*model);
            });
    } catch (const std::exception& failure) {
        engine::LogError("PvP: cannot load the body " + address + ": " + failure.what());
    }
}

bool LookReady(const Player& player) {
    return player.MaleCustomizationPlayer && player.FemaleCustomizationPlayer &&
           player.SexPlayerType != ::SexPlayerType::None && player.isLoadedCustomizationData;
}

// The arguments are taken by value because the routine lives on after the call that started it;
// the entry found below points into its own copy of the list.
engine::Routine BuildModel(engine::Ref<Player> player, std::vector<SexPlayerData> bodies,
                           engine::Ref<engine::Transform> parent,
                           std::shared_ptr<engine::Ref<CustomizationPlayer>> made) {
    // A player who is gone also ends the wait, otherwise the routine would never reach the test
    // that lets it leave.
    const auto ready = [player] { return !player || LookReady(*player); };
    co_await engine::WaitUntil(ready);
    if (!player || !parent) co_return;
    const SexPlayerData* body = EntryOf(bodies, player->SexPlayerType);
    if (!body) {
        engine::LogError("PvP: the stage has no body of the player's type");
        co_return;
    }
    // A holder apart from `made`, so the caller does not see the model before it is dressed.
    const auto loaded = std::make_shared<engine::Ref<CustomizationPlayer>>();
    LoadModel(*body, *parent,
              [loaded](CustomizationPlayer& model) { *loaded = engine::Ref<CustomizationPlayer>(model); });
    const auto stored = [loaded] { return static_cast<bool>(*loaded); };
    co_await engine::WaitUntil(stored);
    // The look is read after the load, so changes made meanwhile are included. If the player has
    // left by then, the model is shown as its template made it.
    CustomizationPlayer* look = player ? player->CurrentCustomizationPlayer() : nullptr;
    CustomizationPlayer& model = *loaded->get();
    if (look) {
        const SelectedIndexes worn = look->GetSelectedIndexes();
        model.UpdatePlayerModel_new(look->playerName, worn.skinColor, worn.skinModels, worn.skinColorModels);
    }
    model.gameObject().SetActive(true);
    *made = *loaded;
}

}  // namespace stage_models
