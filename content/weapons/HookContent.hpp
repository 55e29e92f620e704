#pragma once

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"

class Player;

namespace content {

inline constexpr const char* kHookConfigurationNormal = "HookConfigurationNormal";
inline constexpr const char* kHookConfigurationDurable = "HookConfigurationDurable";

// The hook skins with a model of their own: the item's id and the model object's name, whose look
// row is "Player/" and the name.
struct HookSkinModel {
    const char* itemId;
    const char* modelName;
};
inline constexpr HookSkinModel kHookSkinModels[] = {{"Hook_Spider", "HookSpiderModel"},
                                                    {"Hook_Golden", "HookGoldenModel"}};

void RegisterHookAssets(engine::App& app);
// The hook in the hand of the arms: its body, rope, two looks, animation bridge and aim point.
void AddHook(Player& player, engine::Transform& arms);
// Online, the hook's own view, with the room's transform view carrying a flying hook.
void AddHookNetView(Player& player);

}  // namespace content
