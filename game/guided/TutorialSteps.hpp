#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tasks/Routine.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/ItemType.hpp"
#include "game/monetization/TutorialReportType.hpp"
#include "game/player/stats/AddExpType.hpp"

// The steps the tutorial's stages are made of, and its stage sequences.
namespace tutorial_steps {

using Torvane::ItemType;
using Torvane::TutorialReportType;

// The quest text of "Tutorial/questInfo/" + `stage`, and hiding it.
void Quest(TutorialManager& t, const std::string& stage);
void HideQuest(TutorialManager& t);
void StartReport(TutorialReportType type);
void DoneReport(TutorialManager& t, int32_t stage, TutorialReportType type);
void Timer0(TutorialManager& t);
void Stage(TutorialManager& t, int32_t stage);
void UnlockCraftCell(TutorialManager& t, int32_t index);
void UnlockBuildCell(TutorialManager& t, int32_t index);
// Crafting cells 0 to `lastCraft` and building cells 0 to `lastBuild` unlocked.
void Cells(TutorialManager& t, int32_t lastCraft, int32_t lastBuild);
// Step window `index`; its confirmation runs `steps` while the manager lives.
void Window(TutorialManager& t, int32_t index, std::function<void(TutorialManager&)> steps);
// The crafting window opens on the recipe of `item`.
void CraftMenu(TutorialManager& t, ItemType item);
void ChangeState(Torvane::GameState state);
void CloseCrafting();
void CloseInventory();
void HotbarOn();
void BuildModeOff();
void Exp(AddExpType action);
void Run(TutorialManager& t, engine::Routine sequence);

// What the local player holds: over every cell, and over the hotbar's.
int32_t Count(ItemType item);
bool Holds(ItemType item);
bool HotbarHolds(ItemType item);
bool HotbarHoldsHammer();
bool HookInHand();

// The hammer's next stage: sequence 8 when it is on the hotbar, else sequence 7.
void HammerChoice(TutorialManager& t);

engine::Routine Tutor_2_Cor(TutorialManager& t);
engine::Routine Tutor_3_Cor(TutorialManager& t);
engine::Routine Tutor_4_Cor(TutorialManager& t);
engine::Routine Tutor_5_Cor(TutorialManager& t);
engine::Routine Tutor_6_Cor(TutorialManager& t);
engine::Routine Tutor_7_Cor(TutorialManager& t);
engine::Routine Tutor_8_Cor(TutorialManager& t);
engine::Routine Tutor_9_Cor(TutorialManager& t);
void Tutor_10(TutorialManager& t);
engine::Routine Tutor_10_Cor(TutorialManager& t);
engine::Routine Tutor_11_Cor(TutorialManager& t);
engine::Routine Tutor_12_Cor(TutorialManager& t);
engine::Routine Tutor_13_Cor(TutorialManager& t);
engine::Routine Tutor_14_Cor(TutorialManager& t);
engine::Routine Tutor_15_1_Cor(TutorialManager& t);
engine::Routine Tutor_15_Cor(TutorialManager& t);
engine::Routine Tutor_16_Cor(TutorialManager& t);
engine::Routine Tutor_17_Cor(TutorialManager& t);
engine::Routine Tutor_18_Cor(TutorialManager& t);
engine::Routine Tutor_19_Cor(TutorialManager& t);
engine::Routine Tutor_20_Cor(TutorialManager& t);
engine::Routine Tutor_21_Cor(TutorialManager& t);
engine::Routine SharkMeeting_Cor(TutorialManager& t);
engine::Routine Tutor_23_Cor(TutorialManager& t);

// Stage 19's test of the fishing rod on the hotbar: done at once, or sequence 19.
void RodOnHotbarTest(TutorialManager& t, bool showWindow);
// Every shark back at its spawn (only the inactive ones when `inactiveOnly`) and enabled.
void WakeSharks(bool inactiveOnly);

}  // namespace tutorial_steps
