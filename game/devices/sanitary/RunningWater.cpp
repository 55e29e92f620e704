/*
 * Switches a piece's water effect, flow animation and sound together, driven by the one countdown
 * timeInteract. Start fills it, Tick runs it down and turns everything off at the end, and Load
 * restores either side from a saved time. PauseSound and DisableMusic touch the sound alone and
 * leave the countdown as it is.
 */
#include "game/devices/sanitary/RunningWater.hpp"

#include "game/core/sound/AudioManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

constexpr const char* kFlow = "Flow";

}  // namespace

void RunningWater::Start(engine::SceneObject& piece) {
    // Set, not added: a start with 4 s left gives 15 s again, not 19.
    timeInteract = TIME_DELAY_INTERACT;
    DeviceUse::SetShown(waterParticle, true);
    WaterAnimation(true);
    DeviceUse::PlaySoundAt(piece, z_SoundConst::Event::Environment_Decor_env_decor_sink);
}

void RunningWater::Tick(engine::SceneObject& piece, float deltaTime) {
    if (timeInteract <= 0.0f) return;
    timeInteract -= deltaTime;
    // The stop below runs once, in the frame that reaches zero. With 0.01 s left and a step of
    // 0.02 s the time falls to -0.01 and is then set to 0, so later calls leave at the first test.
    if (timeInteract > 0.0f) return;
    timeInteract = 0.0f;
    DeviceUse::SetShown(waterParticle, false);
    WaterAnimation(false);
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(piece, z_SoundConst::Event::Environment_Decor_env_decor_sink,
                    engine::StopMode::AllowFadeout);
}

void RunningWater::Load(engine::SceneObject& piece, float time, bool flowOffWhenOff) {
    timeInteract = time;
    if (timeInteract > 0.0f) {
        DeviceUse::SetShown(waterParticle, true);
        WaterAnimation(true);
        DeviceUse::PlaySoundAt(piece, z_SoundConst::Event::Environment_Decor_env_decor_sink);
        return;
    }
    DeviceUse::SetShown(waterParticle, false);
    // With the flag false the animator keeps whatever Flow value it had.
    if (flowOffWhenOff) WaterAnimation(false);
}

void RunningWater::WaterAnimation(bool value) {
    if (waterAnimator) waterAnimator->SetBool(kFlow, value);
}

void RunningWater::PauseSound(engine::SceneObject& piece, bool paused) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetPaused(piece, z_SoundConst::Event::Environment_Decor_env_decor_sink, paused);
}

void RunningWater::DisableMusic(engine::SceneObject& piece) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(piece, z_SoundConst::Event::Environment_Decor_env_decor_sink,
                    engine::StopMode::Immediate);
}
