#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AppStatics.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RpcTable.hpp"
#include "game/core/settings/SettingsTypes.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/world/effects/BuildingDestructionType.hpp"

namespace engine {
class NetworkView;
class SceneObject;
class Transform;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
class ParticleDestructionView;
namespace Torvane::Building {
class BasePoolingBuilding;
class FireDovo;
}  // namespace Torvane::Building
struct FireDovoModel;

// The scene's one-shot effects: blood, lightning, splashes, impacts and the bursts of built,
// repainted and destroyed pieces, each shown only as far as the player's particle setting allows,
// and the icons that fly to a counter. Blood and lightning are new objects of their templates; the
// rest come from the object pool by template name.
class ParticleManager : public Kestrix::Utils::SimpleSingleton<ParticleManager>, public engine::RpcReceiver {
public:
    // The flight of one icon at normal interface speed.
    static constexpr float kIconFlightSeconds = 1.0f;

    std::string bloodTemplate;
    std::string splashWater;
    std::string arrowImpactWood;
    std::string arrowImpactMetal;
    std::string pickAxeIron;
    std::string destroyBuildingTemplateDust;
    std::string destroyBuildingTemplateWood;
    std::string destroyBuildingTemplateStone;
    std::string repaintingEffect;
    std::string buildEffect;
    std::string lightningTemplate;

    // While set, built pieces play no build puff.
    static bool doNotSpawnBuildingEffect() {
        return engine::AppStatic<Flags>::Get().doNotSpawnBuildingEffect;
    }
    static void SetDoNotSpawnBuildingEffect(bool suppress) {
        engine::AppStatic<Flags>::Get().doNotSpawnBuildingEffect = suppress;
    }

    // The player's particle setting; `All` when no settings are loaded.
    static ParticlesType CurrentParticles();

    void SpawnBlood(const engine::Vector3& point, const engine::Vector3& normal);
    void SpawnSplashWater(const engine::Vector3& point);
    // The lightning bolt striking the point; the owner of the manager's view shows it to the room.
    void SpawnLightning(const engine::Vector3& point);
    void SpawnArrowWoodImpact(const engine::Vector3& point, const engine::Vector3& normal);
    void SpawnArrowMetalImpact(const engine::Vector3& point, const engine::Vector3& normal);
    void SpawnPickAxeIronImpact(const engine::Vector3& point, const engine::Vector3& normal);
    void SpawnDestroyBuilding(const engine::Vector3& point, const engine::Quaternion& rotation,
                              const ParticleDestructionView* view);
    void SpawnBuildingEffect(const engine::Vector3& point, const engine::Quaternion& rotation,
                             const ParticleDestructionView* view);
    void SpawnBuildingEffect(const engine::Transform& transform, const ParticleDestructionView* view);
    void SpawnRepaintingEffect(const engine::Vector3& point, const engine::Quaternion& rotation,
                               const ParticleDestructionView* view, const engine::Color& colour);

    // Raft fires (ParticleManagerFire.cpp): nothing in a room when the manager's view is not owned
    // here. A new fire starts `Small` and gets a record, unless the piece already has one; a loaded
    // fire takes its saved model and keeps its record.
    std::string fireDovoTemplate;
    Torvane::Building::FireDovo* SpawnFire(Torvane::Building::BasePoolingBuilding& building);
    Torvane::Building::FireDovo* SpawnLoadedFire(Torvane::Building::BasePoolingBuilding& building,
                                                 std::shared_ptr<FireDovoModel> model);

    // The destruction template of a type: `Stone`, `Wood`, anything else `Dust`.
    const std::string& GetTemplateParticle(BuildingDestructionType type) const;

    // `count` icons of the pooled template fly from the source to the target under the container,
    // each adding `step` to the counter text on arrival, then the end action runs; with the
    // interface animation off the counter gains count × step at once.
    void FlyItemUI(const engine::ui::RectTransform& source, engine::ui::RectTransform& target,
                   engine::ui::Text& counter, int32_t count, const std::string& iconTemplate, int32_t step,
                   engine::Transform& container, std::function<void()> endAction, const std::string& soundId);
    // The same to the counter text's own rectangle, without a sound.
    void FlyItemUI(const engine::ui::RectTransform& source, engine::ui::Text& counter, int32_t count,
                   const std::string& iconTemplate, int32_t step, engine::Transform& container,
                   std::function<void()> endAction);

    // Remote call: the master's bolt, shown here without sending it on.
    void RPC_SpawnLightning(const engine::Vector3& point);
    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;

private:
    struct Flags {
        bool doNotSpawnBuildingEffect = false;
    };

    // The bolt of this peer alone.
    void ShowLightning(const engine::Vector3& point) const;

    static engine::SceneObject* SpawnPooled(const std::string& templateName, const engine::Vector3& point,
                                            const engine::Quaternion& rotation);
    // A pooled burst, shaped by the piece's view when there is one; null without the full setting.
    static engine::SceneObject* SpawnShapedBurst(const std::string& templateName,
                                                 const engine::Vector3& point,
                                                 const engine::Quaternion& rotation,
                                                 const ParticleDestructionView* view);

    engine::Ref<engine::NetworkView> view_;
};
