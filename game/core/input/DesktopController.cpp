/*
 * Merges one frame of keyboard, mouse and gamepad state into an input snapshot that may already
 * hold values from the on-screen controls. A table pairs snapshot flags with actions and edges,
 * and ReadInput walks it, setting flags but not clearing them, apart from the number keys. A press
 * and release that fall in the same frame are spread over two calls through lateUps_, so ReadInput
 * must run once per frame. Movement and look are handled separately after the flags.
 */
#include "game/core/input/DesktopController.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/input/Input.hpp"
#include "game/core/input/InputActions.hpp"

namespace Torvane::InputSystem {
namespace {

// A snapshot flag and the action state it takes.
struct ActionSource {
    bool InputControllerModel::*field;
    int32_t action;
    DesktopController::Edge edge;
};

using M = InputControllerModel;
namespace A = Actions;
using Edge = DesktopController::Edge;
// A flag may appear in several rows, whose readings are combined with OR: rotateLeftDown is set by
// kRotateLeft going down or by kHotbarScroll going negative. The number keys count up from
// kHotbarCell1, with key 0 last at offset 9.
constexpr std::array kActionSources{
    ActionSource{&M::actionUp, A::kAction, Edge::Up},
    ActionSource{&M::action, A::kAction, Edge::Held},
    ActionSource{&M::actionDown, A::kAction, Edge::Down},
    ActionSource{&M::cancelActionUp, A::kCancelAction, Edge::Up},
    ActionSource{&M::cancelActionDown, A::kCancelAction, Edge::Down},
    ActionSource{&M::escapeUp, A::kPause, Edge::Up},
    ActionSource{&M::escape, A::kPause, Edge::Held},
    ActionSource{&M::chopUp, A::kChop, Edge::Up},
    ActionSource{&M::hookDown, A::kHook, Edge::Down},
    ActionSource{&M::hook, A::kHook, Edge::Held},
    ActionSource{&M::hookUp, A::kHook, Edge::Up},
    ActionSource{&M::rotateLeftDown, A::kRotateLeft, Edge::Down},
    ActionSource{&M::rotateRightDown, A::kRotateRight, Edge::Down},
    ActionSource{&M::rotateLeft, A::kRotateLeft, Edge::Held},
    ActionSource{&M::rotateRight, A::kRotateRight, Edge::Held},
    ActionSource{&M::rotateLeftDown, A::kHotbarScroll, Edge::NegativeDown},
    ActionSource{&M::rotateRightDown, A::kHotbarScroll, Edge::Down},
    ActionSource{&M::jumpDown, A::kJump, Edge::Down},
    ActionSource{&M::jump, A::kJump, Edge::Held},
    ActionSource{&M::eatDown, A::kEat, Edge::Down},
    ActionSource{&M::eatUp, A::kEat, Edge::Up},
    ActionSource{&M::inventoryMenuUp, A::kInventory, Edge::Up},
    ActionSource{&M::inventoryMenuDown, A::kInventory, Edge::Down},
    ActionSource{&M::craftMenuDown, A::kCraft, Edge::Down},
    ActionSource{&M::craftMenuUp, A::kCraft, Edge::Up},
    ActionSource{&M::buildMenuDown, A::kBuilding, Edge::Down},
    ActionSource{&M::buildMenuUp, A::kBuilding, Edge::Up},
    ActionSource{&M::startingFishingUp, A::kStartFishing, Edge::Up},
    ActionSource{&M::finishFishingUp, A::kFinishFishing, Edge::Up},
    ActionSource{&M::shootUp, A::kShoot, Edge::Up},
    ActionSource{&M::reloadDown, A::kReload, Edge::Down},
    ActionSource{&M::flyModeUp, A::kFlyMode, Edge::Up},
    ActionSource{&M::switchArrowTypeUp, A::kSwitchArrow, Edge::Up},
    ActionSource{&M::blockDown, A::kBlock, Edge::Down},
    ActionSource{&M::block, A::kBlock, Edge::Held},
    ActionSource{&M::blockUp, A::kBlock, Edge::Up},
    ActionSource{&M::textChat, A::kTextChat, Edge::Down},
    ActionSource{&M::changeViewCamera, A::kChangeCameraView, Edge::Down},
    ActionSource{&M::photoModeOpenDown, A::kPhotoMode, Edge::Down},
    ActionSource{&M::photoModeChangePoseDown, A::kPhotoModeChangePose, Edge::Down},
    ActionSource{&M::photoModeChangeWeatherDown, A::kPhotoModeChangeWeather, Edge::Down},
    ActionSource{&M::photoModeChangeDayCycleDown, A::kPhotoModeChangeDayCycle, Edge::Down},
    ActionSource{&M::photoModeChangeCamera, A::kPhotoModeChangeCamera, Edge::Down},
    ActionSource{&M::photoModeLookAtCamera, A::kPhotoModeLookAtCamera, Edge::Down},
    ActionSource{&M::photoModeTakeCaptureDown, A::kPhotoModeTakeScreenshot, Edge::Down},
    ActionSource{&M::moveBuildingDown, A::kMoveBuilding, Edge::Down},
    ActionSource{&M::snappingPositionChangeDown, A::kSnappingPositionChange, Edge::Down},
    ActionSource{&M::islandResourceJournalDown, A::kIslandResourceJournal, Edge::Down},
    ActionSource{&M::quickBar1, A::kHotbarCell1, Edge::Down},
    ActionSource{&M::quickBar2, A::kHotbarCell1 + 1, Edge::Down},
    ActionSource{&M::quickBar3, A::kHotbarCell1 + 2, Edge::Down},
    ActionSource{&M::quickBar4, A::kHotbarCell1 + 3, Edge::Down},
    ActionSource{&M::quickBar5, A::kHotbarCell1 + 4, Edge::Down},
    ActionSource{&M::quickBar6, A::kHotbarCell1 + 5, Edge::Down},
    ActionSource{&M::quickBar7, A::kHotbarCell1 + 6, Edge::Down},
    ActionSource{&M::quickBar8, A::kHotbarCell1 + 7, Edge::Down},
    ActionSource{&M::quickBar9, A::kHotbarCell1 + 8, Edge::Down},
    ActionSource{&M::quickBar0, A::kHotbarCell1 + 9, Edge::Down},
};

// Must name the same flags as the quickBar rows of kActionSources: a flag left out here would not
// be cleared before it is read.
constexpr std::array kQuickKeys{&M::quickBar1, &M::quickBar2, &M::quickBar3, &M::quickBar4, &M::quickBar5,
                                &M::quickBar6, &M::quickBar7, &M::quickBar8, &M::quickBar9, &M::quickBar0};

// This reader's axis value where it has one, else what the snapshot holds.
void Merge(float& axis, float value) {
    // Zero means no input here, so a value of 0.5 already in the snapshot survives; a reading of
    // 1.4 replaces it as 1.0.
    if (value != 0.0f) axis = std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

bool DesktopController::MouseBound(int32_t action) const {
    // Both the map and the binding must be enabled; a disabled map hides its bindings even if
    // these are enabled themselves.
    for (const engine::ControllerMap* map : player_.maps(engine::ControllerType::Mouse, 0))
        if (map->enabled())
            for (const engine::ActionElementMap& binding : map->bindings())
                if (binding.actionId == action && binding.enabled) return true;
    return false;
}

bool DesktopController::Tapped(int32_t action) const {
    return player_.GetButtonDown(action) && player_.GetButtonUp(action);
}

bool DesktopController::Read(int32_t action, Edge edge) const {
    switch (edge) {
        case Edge::Down:
            return player_.GetButtonDown(action);
        case Edge::Held:
            // A tap within one frame counts as held for that frame, so code that looks only at the
            // held flag still sees it.
            return player_.GetButton(action) || Tapped(action);
        case Edge::Up:
            // A tap's release is held back and reported on the next call, after its press. Tapped
            // in frame 5, an action reads Down and Held in frame 5 and Up in frame 6.
            return (player_.GetButtonUp(action) && !Tapped(action)) || lateUps_.contains(action);
        case Edge::NegativeDown:
            // Lets one action with two directions, such as kHotbarScroll, drive a separate flag
            // for each.
            return player_.GetNegativeButtonDown(action);
    }
    return false;
}

void DesktopController::ReadInput(InputControllerModel& input) {
    // The on-screen controls have no number keys, so those flags are this reader's alone.
    for (bool InputControllerModel::*quickKey : kQuickKeys) input.*quickKey = false;
    for (const ActionSource& source : kActionSources)
        input.*source.field = input.*source.field || Read(source.action, source.edge);
    // The order matters: the previous call's late releases are used by the loop above, then
    // dropped, and only then are this frame's taps stored. Storing them earlier would report the
    // release in the same frame as the press.
    lateUps_.clear();
    for (const ActionSource& source : kActionSources)
        if (Tapped(source.action)) lateUps_.insert(source.action);
    Merge(input.moveHorizontal, player_.GetAxis(Actions::kMoveHorizontal));
    Merge(input.moveVertical, player_.GetAxis(Actions::kMoveVertical));
    input.sprintPressed = input.sprintPressed || player_.GetButton(Actions::kRun);
    // A gamepad's stick looks through its maps. The mouse looks while the pointer is captured, by its
    // whole motion (the mapping layer keeps action values within -1..1) and as long as its look
    // bindings are on; a free pointer moves over the windows, not the view.
    const bool gamepadLooks = player_.lastActiveController() &&
                              player_.lastActiveController()->type == engine::ControllerType::Joystick;
    // With no last active controller this is false and the mouse branch applies, as it does after
    // keyboard use. A gamepad looks whether or not the pointer is captured.
    if (gamepadLooks) {
        // Added to the snapshot, unlike movement, so look input it already holds still counts.
        input.mouseX += player_.GetAxis(Actions::kLookHorizontal);
        input.mouseY += player_.GetAxis(Actions::kLookVertical);
    } else if (engine::Input::cursorLockState() == engine::CursorLockMode::Locked) {
        // The raw axis bypasses the action maps, so their enabled state is checked by hand,
        // separately for each direction.
        if (MouseBound(Actions::kLookHorizontal)) input.mouseX += engine::Input::GetAxis("Mouse X");
        if (MouseBound(Actions::kLookVertical)) input.mouseY += engine::Input::GetAxis("Mouse Y");
    }
}

}  // namespace Torvane::InputSystem
