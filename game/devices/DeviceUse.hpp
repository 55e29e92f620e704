#pragma once

#include <functional>

class Player;

// Steps that the island-trip use objects share.
namespace device_use {

void ShowInteractButton(bool shown);
// The press is spent: the held tool ignores it this frame.
void MarkActionFrame(Player& player);
// The user's place gesture runs `start` in its first step; without arms it runs at once.
void PlaceGesture(Player& player, std::function<void()> start);

}  // namespace device_use
