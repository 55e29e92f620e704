/*
 * Carries stored settings to cameras, scene objects, the occlusion effect and the input bridge.
 * The listeners subscribe in OnEnable and unsubscribe by owner in OnDisable, so re-enabling one
 * does not stack up handlers. Render distance and particles are read afresh from the record on
 * each event, whereas occlusion and sensitivity arrive as the event's argument. Without a settings
 * manager, the reads from the record are skipped.
 */
#include "game/core/settings/SettingsListeners.hpp"

#include "engine/input/CameraInputBridge.hpp"
#include "game/core/settings/SettingsDropdowns.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"

namespace {

// Points into the manager's live record, so callers fetch it anew for each update instead of
// keeping it.
const z_GameSettingsData* StoredSettings() {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    return settings ? &settings->model() : nullptr;
}

}  // namespace

void CameraRenderDistanceListener::OnEnable() {
    // Applied at once as well as on the event, because changes made while the component was
    // inactive were not delivered to it.
    UpdateRenderDistance();
    SettingsRenderDistanceDropdown::RenderDistanceChanged().Subscribe(
        this, &CameraRenderDistanceListener::UpdateRenderDistance);
}

void CameraRenderDistanceListener::OnDisable() {
    SettingsRenderDistanceDropdown::RenderDistanceChanged().UnsubscribeOwner(this);
}

void CameraRenderDistanceListener::UpdateRenderDistance() {
    const z_GameSettingsData* settings = StoredSettings();
    if (!settings) return;
    const float distance = SettingsRenderDistanceDropdown::GetCameraFarClipPlane(settings->renderDistance);
    if (camera) camera->SetFarClipPlane(distance);
    if (virtualCamera) virtualCamera->SetFarClipPlane(distance);
}

void PartcileSettingListener::OnEnable() {
    UpdateParticles();
    SettingsParticlesDropdown::ParticlesSettingsChanged().Subscribe(
        this, &PartcileSettingListener::UpdateParticles);
}

void PartcileSettingListener::OnDisable() {
    SettingsParticlesDropdown::ParticlesSettingsChanged().UnsubscribeOwner(this);
}

void PartcileSettingListener::UpdateParticles() {
    const z_GameSettingsData* settings = StoredSettings();
    if (!settings) return;
    // Objects are also hidden when the setting differs, so listeners with different `visibleType`
    // values can split one scene between them. Empty references are skipped.
    for (const engine::Ref<engine::SceneObject>& object : reactObjects)
        if (object) object->SetActive(settings->particles == visibleType);
}

void ObscuranceSettingsListner::OnEnable() {
    if (const z_GameSettingsData* settings = StoredSettings()) Apply(settings->ssaoEnabled);
    SettingsWindow::SSAOSettingChanged().Subscribe(this, &ObscuranceSettingsListner::Apply);
}

void ObscuranceSettingsListner::OnDisable() {
    SettingsWindow::SSAOSettingChanged().UnsubscribeOwner(this);
}

void ObscuranceSettingsListner::Apply(bool enabled) {
    if (!effect) return;
    effect->SetEnabled(enabled);
    const z_GameSettingsData* settings = StoredSettings();
    // The fog flag is read here at each call, since the event carries only the occlusion switch.
    // Under advanced fog the rendering switch is left as it was.
    if (settings && settings->advancedFog)
        effect->UpdateCameraDepthTextureMode();
    else
        effect->SetRenderingEnabled(enabled);
}

void CameraBridgeSensetivityListener::OnEnable() {
    SettingsGameManager::SettingsLoaded().Subscribe(this, &CameraBridgeSensetivityListener::OnSettingsLoaded);
    SettingsWindow::SensetivityChanged().Subscribe(this, &CameraBridgeSensetivityListener::SetSensitivity);
}

void CameraBridgeSensetivityListener::OnDisable() {
    SettingsGameManager::SettingsLoaded().UnsubscribeOwner(this);
    SettingsWindow::SensetivityChanged().UnsubscribeOwner(this);
}

void CameraBridgeSensetivityListener::OnSettingsLoaded() {
    // Passes the stored value through the same path as a change made in the window, so both are
    // scaled alike.
    if (const z_GameSettingsData* settings = StoredSettings()) SetSensitivity(settings->Sensetivity);
}

void CameraBridgeSensetivityListener::SetSensitivity(float sensitivity) {
    // Computed from the fixed default each time, so repeated changes do not compound: with 30, a
    // setting of 0.5 gives 15 and a later 2 gives 60.
    engine::CameraInputBridge::Current().SetAbsoluteAxisSensitivity(defaultAbsoluteSens * sensitivity);
}
