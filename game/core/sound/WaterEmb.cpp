/*
 * Plays one positioned water event for the object and re-places it at intervals in case the object
 * moves. On an island nothing is created, so Update and OnDisable test the instance first.
 */
#include "game/core/sound/WaterEmb.hpp"

#include "engine/audio/Attributes3D.hpp"
#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AmbienceInstance.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

void PlaceAt(engine::EventInstance& instance, const engine::Transform& transform) {
    // Starts from the current attributes so that only the position changes.
    engine::Attributes3D attributes = instance.attributes3D();
    attributes.position = transform.position();
    instance.Set3DAttributes(attributes);
}

}  // namespace

void WaterEmb::Start() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (game && game->IsIsland) return;
    waterEmbInstance = ambience::Create(z_SoundConst::Event::Ambience_emb_water);
    // Placed before it starts, so the first sound already comes from the object.
    PlaceAt(waterEmbInstance, transform());
    waterEmbInstance.Start();
}

void WaterEmb::Update() {
    // Following the object on one frame in 20 is enough here.
    if (engine::App::Current().time().frameCount() % 20 == 0 && waterEmbInstance.isValid())
        PlaceAt(waterEmbInstance, transform());
}

void WaterEmb::OnDisable() {
    if (waterEmbInstance.isValid()) waterEmbInstance.Stop(engine::StopMode::AllowFadeout);
}

void WaterEmb::OnDestroy() {
    ambience::Release(waterEmbInstance);
}
