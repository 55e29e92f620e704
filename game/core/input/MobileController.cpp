/*
 * Copies the state of named virtual buttons and axes into the input snapshot, driven by a table
 * that pairs each flag with a button name and an edge. ReadInput walks the whole table each frame
 * and overwrites the flags, then merges in the Space key and reads the axes. ResetControll works
 * on the same button registry and not on the snapshot, so flags already copied stay as they are
 * until the next ReadInput.
 */
#include "game/core/input/MobileController.hpp"

#include <array>

#include "engine/input/Input.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/VirtualInput.hpp"

namespace Torvane::InputSystem {
namespace {

enum class Edge { Down, Held, Up };

// A snapshot flag and the virtual button state it copies.
struct ButtonSource {
    // A pointer to member lets one loop write any flag of the snapshot; only bool fields fit, so
    // the axes are read separately.
    bool InputControllerModel::*field;
    // The registry is asked by this text, so a misspelt name still compiles.
    const char* button;
    Edge edge;
};

using M = InputControllerModel;
// The array's size follows from its entries, so a new flag needs just one more line. One button
// may feed several flags: "Hook" sets hookDown, hook and hookUp through its three edges. "Cancel"
// and "CancelAction" are separate buttons, the first for the escape flags and the second for the
// cancelAction flags. A flag should appear once, because entries assign rather than combine, and a
// later one would replace the earlier result.
constexpr std::array kButtonSources{
    ButtonSource{&M::actionUp, "Action", Edge::Up},
    ButtonSource{&M::action, "Action", Edge::Held},
    ButtonSource{&M::actionDown, "Action", Edge::Down},
    ButtonSource{&M::cancelActionUp, "CancelAction", Edge::Up},
    ButtonSource{&M::cancelActionDown, "CancelAction", Edge::Down},
    ButtonSource{&M::escapeUp, "Cancel", Edge::Up},
    ButtonSource{&M::escape, "Cancel", Edge::Held},
    ButtonSource{&M::chopUp, "Chop", Edge::Up},
    ButtonSource{&M::hookDown, "Hook", Edge::Down},
    ButtonSource{&M::hook, "Hook", Edge::Held},
    ButtonSource{&M::hookUp, "Hook", Edge::Up},
    ButtonSource{&M::baitDown, "Bait", Edge::Down},
    ButtonSource{&M::bait, "Bait", Edge::Held},
    ButtonSource{&M::baitUp, "Bait", Edge::Up},
    ButtonSource{&M::rotateLeftDown, "RotateLeft", Edge::Down},
    ButtonSource{&M::rotateRightDown, "RotateRight", Edge::Down},
    ButtonSource{&M::rotateLeft, "RotateLeft", Edge::Held},
    ButtonSource{&M::rotateRight, "RotateRight", Edge::Held},
    ButtonSource{&M::jumpDown, "Jump", Edge::Down},
    ButtonSource{&M::jump, "Jump", Edge::Held},
    ButtonSource{&M::eatDown, "Eat", Edge::Down},
    ButtonSource{&M::eatUp, "Eat", Edge::Up},
    ButtonSource{&M::inventoryMenuUp, "InventoryMenu", Edge::Up},
    ButtonSource{&M::inventoryMenuDown, "InventoryMenu", Edge::Down},
    ButtonSource{&M::craftMenuDown, "Craft", Edge::Down},
    ButtonSource{&M::craftMenuUp, "Craft", Edge::Up},
    ButtonSource{&M::buildMenuDown, "Building", Edge::Down},
    ButtonSource{&M::buildMenuUp, "Building", Edge::Up},
    ButtonSource{&M::startingFishingUp, "StartFishing", Edge::Up},
    ButtonSource{&M::finishFishingUp, "FinishFishing", Edge::Up},
    ButtonSource{&M::shootUp, "Shoot", Edge::Up},
    ButtonSource{&M::reloadDown, "Reload", Edge::Down},
    ButtonSource{&M::flyModeUp, "FlyMode", Edge::Up},
    ButtonSource{&M::switchArrowTypeUp, "SwitchArrow", Edge::Up},
    ButtonSource{&M::blockDown, "Block", Edge::Down},
    ButtonSource{&M::block, "Block", Edge::Held},
    ButtonSource{&M::blockUp, "Block", Edge::Up},
    ButtonSource{&M::textChat, "TextChat", Edge::Down},
    ButtonSource{&M::changeViewCamera, "ChangeCameraView", Edge::Down},
    ButtonSource{&M::photoModeOpenDown, "PhotoMode_OpenPhotoMode", Edge::Down},
    ButtonSource{&M::photoModeChangeWeatherDown, "PhotoMode_ChangeWeather", Edge::Down},
    ButtonSource{&M::photoModeChangePoseDown, "PhotoMode_ChangePose", Edge::Down},
    ButtonSource{&M::photoModeChangeDayCycleDown, "PhotoMode_ChangeDayCycle", Edge::Down},
    ButtonSource{&M::photoModeChangeCamera, "PhotoMode_ChangeCamera", Edge::Down},
    ButtonSource{&M::photoModeTakeCaptureDown, "PhotoMode_TakeScreenshot", Edge::Down},
    ButtonSource{&M::photoModeLookAtCamera, "PhotoMode_LookAtCamera", Edge::Down},
    ButtonSource{&M::creativeSettingsDown, "CreativeSettings", Edge::Down},
    ButtonSource{&M::shareDovoDown, "ShareDovo", Edge::Down},
    ButtonSource{&M::moveBuildingDown, "MoveBuilding", Edge::Down},
    ButtonSource{&M::snappingPositionChangeDown, "SnappingPositionChange", Edge::Down},
    ButtonSource{&M::snappingRotationChangeDown, "SnappingRotationChange", Edge::Down},
    ButtonSource{&M::islandResourceJournalDown, "IslandResourceJournal", Edge::Down},
};

bool Read(const engine::VirtualInput& buttons, const ButtonSource& source) {
    switch (source.edge) {
        case Edge::Down:
            return buttons.GetButtonDown(source.button);
        case Edge::Held:
            return buttons.GetButton(source.button);
        case Edge::Up:
            return buttons.GetButtonUp(source.button);
    }
    // Reached only by a value outside the three edges; the switch has no default, so a compiler
    // can warn when a new edge is left out.
    return false;
}

}  // namespace

void MobileController::ReadInput(InputControllerModel& input) {
    const engine::VirtualInput& registry = engine::VirtualInput::Current();
    // False is written as well as true, which clears what either reader set in the frame before.
    // The desktop reader only adds to the snapshot, so a flag it sets that had no entry in this
    // table would stay set from frame to frame.
    for (const ButtonSource& source : kButtonSources) input.*source.field = Read(registry, source);
    // Jump also answers the keyboard's Space key, read from the engine's own key state.
    input.jumpDown = input.jumpDown || engine::Input::GetKeyDown(engine::KeyCode::Space);
    // Combined with "or", so letting go of Space does not end a jump still held on the on-screen
    // button.
    input.jump = input.jump || engine::Input::GetKey(engine::KeyCode::Space);
    // The axes are assigned even when they are 0, so last frame's movement and look do not linger.
    input.moveHorizontal = registry.GetAxis("Horizontal");
    input.moveVertical = registry.GetAxis("Vertical");
    // Sprint is an axis here, not a button: any value above 0 counts as pressed, while 0 or a
    // negative value does not.
    input.sprintPressed = registry.GetAxis("Run") > 0.0f;
    input.mouseX = registry.GetAxis("Mouse X");
    input.mouseY = registry.GetAxis("Mouse Y");
}

void MobileController::ResetControll() {
    // These names have to match the spelling in kButtonSources. The size is written out, so it
    // changes with the list: too small does not compile, and too large leaves null names at the
    // end for the loop to pass on.
    static constexpr std::array<const char*, 17> kHeldButtons{
        "Action",       "CancelAction",  "Cancel", "InventoryMenu", "Craft",  "Building",
        "RotateLeft",   "RotateRight",   "Jump",   "Eat",           "Chop",   "Hook",
        "StartFishing", "FinishFishing", "Shoot",  "Reload",        "FlyMode"};
    engine::VirtualInput& buttons = engine::VirtualInput::Current();
    for (const char* name : kHeldButtons) buttons.ResetButton(name);
}

}  // namespace Torvane::InputSystem
