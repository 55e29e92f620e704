/*
 * Names the mapping layer's numeric action ids, so that a reader passes a name instead of a bare
 * number when it asks the input player for an action. The values mean something only together with
 * the configured bindings, so a changed number still compiles but reads a different action. The
 * numbers have gaps and are not indices into a table.
 */
#pragma once

#include <cstdint>

// The mapping layer's action ids that gameplay input reads, as content configures them.
namespace Torvane::InputSystem::Actions {

inline constexpr int32_t kMoveVertical = 0;
inline constexpr int32_t kMoveHorizontal = 1;
inline constexpr int32_t kJump = 4;
inline constexpr int32_t kAction = 5;
inline constexpr int32_t kCancelAction = 6;
inline constexpr int32_t kInventory = 7;
inline constexpr int32_t kCraft = 8;
inline constexpr int32_t kBuilding = 10;
inline constexpr int32_t kEat = 11;
inline constexpr int32_t kHook = 12;
inline constexpr int32_t kRotateLeft = 13;
inline constexpr int32_t kRotateRight = 14;
inline constexpr int32_t kShoot = 15;
inline constexpr int32_t kReload = 16;
inline constexpr int32_t kChop = 17;
inline constexpr int32_t kBlock = 18;
inline constexpr int32_t kSwitchArrow = 19;
inline constexpr int32_t kStartFishing = 20;
inline constexpr int32_t kFinishFishing = 21;
inline constexpr int32_t kChangeCameraView = 25;
inline constexpr int32_t kFlyMode = 26;
inline constexpr int32_t kRun = 27;
inline constexpr int32_t kTextChat = 28;
inline constexpr int32_t kPhotoMode = 29;
// InputController.cpp holds 31, 32 and jump's 4 as constants of its own, so these ids have to
// change in both places.
inline constexpr int32_t kLookHorizontal = 31;
inline constexpr int32_t kLookVertical = 32;
inline constexpr int32_t kMoveBuilding = 85;
inline constexpr int32_t kHotbarScroll = 93;
inline constexpr int32_t kSnappingPositionChange = 94;
inline constexpr int32_t kPause = 95;
inline constexpr int32_t kIslandResourceJournal = 105;
// Ten actions from here select the hotbar's cells in order.
inline constexpr int32_t kHotbarCell1 = 106;
// The cell at offset n has id kHotbarCell1 + n, from 106 for the first to 115 for the tenth. A
// larger count would run into 116, photo mode's first tool.
inline constexpr int32_t kHotbarCells = 10;
// Photo mode's tools.
inline constexpr int32_t kPhotoModeChangePose = 116;
inline constexpr int32_t kPhotoModeChangeWeather = 117;
inline constexpr int32_t kPhotoModeChangeDayCycle = 118;
inline constexpr int32_t kPhotoModeChangeCamera = 119;
inline constexpr int32_t kPhotoModeLookAtCamera = 120;
inline constexpr int32_t kPhotoModeTakeScreenshot = 121;

}  // namespace Torvane::InputSystem::Actions
