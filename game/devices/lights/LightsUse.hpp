#pragma once

class Player;

// Use steps the light devices share.
namespace LightsUse {

bool CreativeMode();

// A local user without fuel: the floor-torch tutorial window opens and the press is spent.
void OpenTorchTutorial(Player& instigator);
// The cup of fat poured: with item wear on the hand cell wears, and what is left of it becomes an
// empty cup; the hand redrawn.
void EmptyCupOfFat(Player& instigator);
// The pour sound for a local user.
void PourSound(const Player& user);

}  // namespace LightsUse
