#include "game/core/input/DesktopController.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/input/Input.hpp"
#include "game/core/input/InputActions.hpp"

namespace Torvane::InputSystem {
namespace {

enum class Edge { Down, Held, Up, NegativeDown };

// A snapshot flag and the action state it takes.
struct ActionSource {
    bool InputControllerModel::*field;
    int32_t action;
    Edge edge;
};

using M = InputControllerModel;
namespace A = Actions;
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

bool Read(const engine::InputPlayer& player, const ActionSource& source) {
    switch (source.edge) {
        case Edge::Down:
            return player.GetButtonDown(source.action);
        case Edge::Held:
            return player.GetButton(source.action);
        case Edge::Up:
            return player.GetButtonUp(source.action);
        case Edge::NegativeDown:
            return player.GetNegativeButtonDown(source.action);
    }
    return false;
}

// This reader's axis value where it has one, else what the snapshot holds.
void Merge(float& axis, float value) {
    if (value != 0.0f) axis = std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

void DesktopController::ReadInput(InputControllerModel& input) {
    for (const ActionSource& source : kActionSources)
        input.*source.field = input.*source.field || Read(player_, source);
    Merge(input.moveHorizontal, player_.GetAxis(Actions::kMoveHorizontal));
    Merge(input.moveVertical, player_.GetAxis(Actions::kMoveVertical));
    input.sprintPressed = input.sprintPressed || player_.GetButton(Actions::kRun);
    // A free pointer moves over the windows, not the view; a gamepad's stick looks either way.
    const bool mouseLooks = engine::Input::cursorLockState() == engine::CursorLockMode::Locked;
    const bool gamepadLooks = player_.lastActiveController() &&
                              player_.lastActiveController()->type == engine::ControllerType::Joystick;
    if (mouseLooks || gamepadLooks) {
        input.mouseX += player_.GetAxis(Actions::kLookHorizontal);
        input.mouseY += player_.GetAxis(Actions::kLookVertical);
    }
}

}  // namespace Torvane::InputSystem
