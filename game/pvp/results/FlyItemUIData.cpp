/*
 * Hands an icon fly-in to the particle manager, or logs a warning and skips it when a needed part
 * is missing.
 */
#include "game/pvp/results/FlyItemUIData.hpp"

#include "engine/core/Log.hpp"
#include "game/world/effects/ParticleManager.hpp"

void FlyItemUIData::Fly(int32_t count, int32_t step, engine::Transform& container, const std::string& sound,
                        std::function<void()> endAction) const {
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles || !TargetRect || !SourceRect || !TargetText) {
        engine::LogWarning("PvP: an icon fly-in misses its effects service or rectangles");
        // A caller may be waiting for this action, as the new level popup does before it grants
        // the reward.
        if (endAction) endAction();
        return;
    }
    particles->FlyItemUI(*SourceRect, *TargetRect, *TargetText, count, IconTemplate, step, container,
                         std::move(endAction), sound);
}
