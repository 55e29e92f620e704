/*
 * Gives the planters their shared constants, ground tint, growing speed and bucket pour. The
 * constants and the save manager may be absent, and each helper then falls back: to default
 * values, to no repaint, or to the caller's speed. Pour packs its work into a BucketPour and hands
 * it to the player's bucket sequence.
 */
#include "game/devices/garden/FarmGround.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/utils/legacy/RepaintExt.hpp"
#include "game/weapons/Bucket.hpp"

namespace FarmGround {

const GameplayConst* Constants() {
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    return registry ? registry->GetSync<GameplayConst>("") : nullptr;
}

float WetSeconds() {
    if (const GameplayConst* constants = Constants()) return constants->wetTimerTotal;
    // A default-constructed GameplayConst supplies the duration when the asset is not available,
    // so callers still get a number.
    return GameplayConst().wetTimerTotal;
}

void Tint(const engine::Ref<engine::Renderer>& renderer, bool wet) {
    const GameplayConst* constants = Constants();
    if (!renderer || !constants) return;
    Torvane::Utils::Extension::RepaintExt::Repaint(
        *renderer, wet ? constants->wetGroundColor : constants->dryGroundColor);
}

::SpeedGrowing WorldSpeed(::SpeedGrowing whenNoSave) {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    return save ? save->GameConfig.SpeedGrowing : whenNoSave;
}

void Pour(Player& instigator, const engine::Vector3& target, std::function<void()> watered) {
    if (!instigator.Interactions || Interactions::BucketSequenceRuns()) return;
    engine::Ref<Bucket> bucket = instigator.bucket;
    // The bucket and the local flag are copied out here, so the play callback does not need the
    // player later.
    const bool local = instigator.IsLocal();
    Interactions::BucketPour pour;
    pour.lookAt = target;
    pour.lockInput = false;
    pour.play = [bucket, local] {
        if (local) DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_pl_bucket_water_take);
        if (bucket) bucket->PourWater_Watering();
    };
    pour.complete = std::move(watered);
    instigator.Interactions->StartBucketSequence(std::move(pour));
}

}  // namespace FarmGround
