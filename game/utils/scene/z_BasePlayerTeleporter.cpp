/*
 * Keeps a bounded list of camera viewpoints and cycles the camera through it. Update reads the
 * keys, CameraPoint captures the view and TravelToNext hands a stored one to the subclass, which
 * owns the actual camera.
 */
#include "game/utils/scene/z_BasePlayerTeleporter.hpp"

#include "engine/input/Input.hpp"

void z_BasePlayerTeleporter::LoadPoints() {
    data = Data{};
    data.points.reserve(static_cast<size_t>(maxPointCount) + 1);
}

z_PlayerTeleportPoint z_BasePlayerTeleporter::CameraPoint() {
    const engine::Transform& camera = GetPlayerCameraTransform();
    return {camera.position(), camera.rotation()};
}

void z_BasePlayerTeleporter::Update() {
    using engine::Input;
    // This tests held keys, not fresh presses, and returns early so that the chord does not also
    // add or travel in the same frame.
    if (Input::GetKey(moveToNextPointKeyCode) && Input::GetKey(addNewPointKeyCode)) {
        data.points.clear();
        SavePoints();
        return;
    }
    if (Input::GetKeyDown(moveToNextPointKeyCode)) TravelToNext();
    if (!Input::GetKeyDown(addNewPointKeyCode)) return;
    data.points.push_back(CameraPoint());
    // The new point goes in first, hence the spare slot reserved in LoadPoints.
    if (static_cast<int32_t>(data.points.size()) > maxPointCount) data.points.erase(data.points.begin());
    SavePoints();
}

void z_BasePlayerTeleporter::TravelToNext() {
    const int32_t count = static_cast<int32_t>(data.points.size());
    if (count == 0) return;
    if (nextPointIndex >= count) nextPointIndex = 0;
    // Advances before reading: from index 0 with three points the visits run 1, 2, 0.
    nextPointIndex = (nextPointIndex + 1) % count;
    const z_PlayerTeleportPoint& point = data.points[static_cast<size_t>(nextPointIndex)];
    SetPlayerCameraPositionAndRotation(point.position, point.rotation);
}

void z_BasePlayerTeleporter::OnDisable() {
    data.lastPointOnPreviousPlayMode = CameraPoint();
    SavePoints();
}
