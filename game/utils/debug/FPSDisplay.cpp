/*
 * Composes the readout from the frame-rate meter and the room service on each update while active,
 * then writes it to the label. The text is built in a member buffer that starts and ends each
 * update empty.
 */
#include "game/utils/debug/FPSDisplay.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/net/RoomService.hpp"
#include "game/utils/debug/FPSMeterContoller.hpp"

void FPSDisplay::ToggleActive(bool newActive) {
    isActive = newActive;
    disPlayLabel->gameObject().SetActive(newActive);
}

void FPSDisplay::Update() {
    if (!isActive) return;
    const FPSMeterContoller* meter = FPSMeterContoller::Instance();
    // Keeps the index inside the 100-entry table: an average of 144 shows as 99, and a missing
    // meter as 00.
    const int32_t average = meter ? std::clamp(meter->AverageFPS(), 0, 99) : 0;
    _stringBuilder += "FPS: ";
    _stringBuilder += FPSMeterContoller::stringsFrom00To99()[static_cast<size_t>(average)];
    _stringBuilder += '\n';
    const engine::RoomService& rooms = engine::RoomService::Get();
    if (rooms.InRoom()) _stringBuilder += "Ping: " + std::to_string(rooms.GetPing());
    disPlayLabel->SetText(_stringBuilder);
    // The next update appends from the start, so text left here would pile up in the label.
    _stringBuilder.clear();
}
