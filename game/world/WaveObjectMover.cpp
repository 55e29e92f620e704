/*
 * Moves an object up and down and rolls it by recomputing its pose each frame from a stored rest
 * pose, so no drift builds up. OnEnable and InitWave record that pose, SetSwayStatus decides
 * whether Update may run, and the wave phase and height come from WeatherManager.
 */
#include "game/world/WaveObjectMover.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/world/WeatherManager.hpp"

void WaveObjectMover::Awake() {
    // The handler captures this, so OnDestroy has to remove it before the object is gone.
    SettingsWindow::SwayDovoChanged().Subscribe([this](bool on) { SetSwayStatus(on); }, this);
}

void WaveObjectMover::OnDestroy() {
    SettingsWindow::SwayDovoChanged().UnsubscribeOwner(this);
}

// The rest pose is taken from where the object stands when it comes on, so that a fresh or pooled
// piece keeps its placement; going off puts the rest rotation back.
void WaveObjectMover::OnEnable() {
    // Taken before RestoreSwayStatus, which may call ResetTransform and write startRotation back
    // to the transform.
    startRotation = transform().rotation();
    RestoreSwayStatus();
}

void WaveObjectMover::OnDisable() {
    if (isActive) transform().SetRotation(startRotation);
}

void WaveObjectMover::InitWave() {
    engine::Random& random = engine::SharedRandom();
    // The random offset lies within 0.2 either way: a value of 0.75 gives 0.1.
    rnd = randomizeHeight ? (2.0f * random.Value() - 1.0f) * 0.2f : -0.025f;
    startPosition = currentPosition = transform().position();
    if (randomizeRotation)
        transform().SetRotation(transform().rotation() *
                                engine::AngleAxis(random.Range(0.0f, 360.0f), engine::vec3::up));
    // Read after the random turn, so the sway rolls around the turned pose.
    startRotation = transform().rotation();
}

void WaveObjectMover::SetSwayStatus(bool on) {
    isActive = on && !LobbyController::IsPvPRoom();
    if (z_MultiplayerHubScene::isInHub()) {
        isActive = false;
        SetEnabled(false);
    }
    if (!isActive) ResetTransform();
}

void WaveObjectMover::RestoreSwayStatus() {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    SetSwayStatus(settings && settings->model().swayDovoEnable);
}

void WaveObjectMover::ResetTransform() {
    const engine::Vector3 now = transform().position();
    startPosition = engine::Vector3{now.x, kRestHeightWhenStill, now.z};
    currentPosition = now;
    transform().SetPositionAndRotation(currentPosition, startRotation);
}

void WaveObjectMover::Update() {
    const WeatherManager* weather = WeatherManager::Instance();
    if (!isActive || !weather) return;
    const float height = weather->waveHeightMultiplyer;
    const float t = 4.0f * weather->kestrixTime;
    const float x = currentPosition.x;
    // Samples the wave at x - 1 and at x: their mean lifts the object, their difference is the
    // slope that rolls it. The offset rnd cancels out of the slope. With height 0.5 and t + x =
    // 0.5, b - a is about 0.096, a roll of about 5.5 degrees at multiplier 1.
    const float a = rnd + kWaveAmplitude * height * std::sin(t + x - 1.0f);
    const float b = rnd + kWaveAmplitude * height * std::sin(t + x);
    currentPosition.y = startPosition.y + multiplier * (a + b) / 2.0f;
    const float roll = std::asin(b - a) * 180.0f / std::numbers::pi_v<float> * multiplier;
    transform().SetPositionAndRotation(currentPosition,
                                       startRotation * engine::AngleAxis(roll, engine::vec3::forward));
}
