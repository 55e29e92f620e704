#pragma once

class AICharacter;
class AbstractDamagable;

// What a land animal notices: a live enemy damagable other than its own.
namespace animal_senses {

// The enemy in its field of view, within its look range.
AbstractDamagable* SeenEnemy(AICharacter& character);
// The first enemy, in hit order, within its hearing range.
AbstractDamagable* HeardEnemy(AICharacter& character);
// The damagables layers of the game's layer masks.
int DamagableLayers();

}  // namespace animal_senses
