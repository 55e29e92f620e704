#pragma once

#include "engine/core/SceneObject.hpp"
#include "game/weapons/HeldTool.hpp"

// The tools a player holds, as far as the player's root drives them.
class Axe final : public HeldTool {};
class Hammer final : public HeldTool {};
class Spear final : public HeldTool {};
class MetalSpear final : public HeldTool {};
class FishingRod final : public HeldTool {};
class MetalFishingRod final : public HeldTool {};
class SignalPistol final : public HeldTool {};
class Bow final : public HeldTool {};
class Extinguisher final : public HeldTool {};
class Compas final : public HeldTool {};
class Flashlight final : public HeldTool {};
class Bait final : public HeldTool {};
class Crossbow final : public HeldTool {};
class Katana final : public HeldTool {};
class Knukle final : public HeldTool {};
class Mace final : public HeldTool {};
class ThrowingAxe final : public HeldTool {};
class Whip final : public HeldTool {};
class Brush final : public HeldTool {};
class PickAxe final : public HeldTool {};

class Bucket final : public HeldTool {
public:
    // Hides the bucket in the hand.
    void DeactiveObject() { gameObject().SetActive(false); }
};
