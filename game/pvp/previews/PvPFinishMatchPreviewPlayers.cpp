/*
 * Places a finish stage in the scene and fills it with dressed models of the given players. Create
 * makes and poses the stage, then Init starts a routine that builds the models one after another
 * and moves each from the content object to the next stand point. The map from player to model is
 * filled along the way.
 */
#include "game/pvp/previews/PvPFinishMatchPreviewPlayers.hpp"

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/previews/StageModels.hpp"

PvPFinishMatchPreviewPlayers* PvPFinishMatchPreviewPlayers::Create(const std::string& templateName,
                                                                   const engine::Vector3& position,
                                                                   const engine::Vector3& lookDirection) {
    engine::SceneObject* made = engine::App::Current().templates().Instantiate(templateName);
    PvPFinishMatchPreviewPlayers* stage = made ? made->GetComponent<PvPFinishMatchPreviewPlayers>() : nullptr;
    if (!stage) {
        engine::LogError("PvP: the template '" + templateName + "' makes no finish stage");
        return nullptr;
    }
    made->transform().SetPosition(position);
    // A zero vector has no direction to normalize, so the stage then keeps the rotation it was
    // made with.
    if (glm::length(lookDirection) > 0.0f)
        made->transform().SetRotation(engine::LookRotation(glm::normalize(lookDirection)));
    return stage;
}

void PvPFinishMatchPreviewPlayers::Init(std::vector<Player*> players) {
    std::vector<engine::Ref<Player>> shown;
    // The routine runs over many frames, and a reference can be tested for a player who is gone by
    // then where a raw pointer could not.
    for (Player* player : players)
        if (player) shown.emplace_back(*player);
    StartRoutine(Build(std::move(shown)));
}

engine::Routine PvPFinishMatchPreviewPlayers::Build(std::vector<engine::Ref<Player>> players) {
    size_t point = 0;
    for (const engine::Ref<Player>& player : players) {
        if (!player || !Content) continue;
        const auto made = std::make_shared<engine::Ref<CustomizationPlayer>>();
        // The entry goes in before the model exists and shares its holder with BuildModel, so it
        // stays empty until the model is dressed.
        players2preview[player.get()] = made;
        // Waiting for each model before the next keeps the points in the order of the players.
        co_await StartRoutine(stage_models::BuildModel(
            player, SexPlayers, engine::Ref<engine::Transform>(Content->transform()), made));
        // A player without a model uses up no point: if the second of three has none, the third
        // stands on the second point. Models beyond the last point stay under Content.
        if (!*made || point >= Points.size() || !Points[point]) continue;
        engine::Transform& model = (*made)->transform();
        model.SetParent(Points[point++].get());
        // The local pose is relative to the parent, so it is reset after the move to make the
        // model take the point's own pose.
        model.SetLocalPosition(engine::Vector3(0.0f));
        model.SetLocalRotation(engine::kIdentityRotation);
    }
}
