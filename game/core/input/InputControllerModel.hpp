#pragma once

namespace Torvane::InputSystem {

// One frame's input as gameplay reads it, refilled in place by the hub's reader. Fields marked
// "never written" have no source in this game and stay false. `textChat`, `changeViewCamera`,
// `photoModeChangeCamera` and `photoModeLookAtCamera` are down edges.
struct InputControllerModel {
    bool actionUp = false;
    bool action = false;
    bool actionDown = false;
    bool cancelActionUp = false;
    bool cancelActionDown = false;
    bool escapeUp = false;
    bool escape = false;
    bool escapeDown = false;  // never written
    bool chopDown = false;    // never written
    bool chopUp = false;
    bool hookDown = false;
    bool hook = false;
    bool hookUp = false;
    bool baitDown = false;
    bool bait = false;
    bool baitUp = false;
    bool rotateLeftDown = false;
    bool rotateRightDown = false;
    bool rotateLeft = false;
    bool rotateRight = false;
    bool jumpDown = false;
    bool jump = false;
    bool eatDown = false;
    bool eatUp = false;
    // The hotbar number keys: never written.
    bool quickBar1 = false;
    bool quickBar2 = false;
    bool quickBar3 = false;
    bool quickBar4 = false;
    bool quickBar5 = false;
    bool quickBar6 = false;
    bool quickBar7 = false;
    bool quickBar8 = false;
    bool quickBar9 = false;
    bool quickBar0 = false;
    bool inventoryMenuUp = false;
    bool inventoryMenuDown = false;
    bool craftMenuDown = false;
    bool craftMenuUp = false;
    bool buildMenuDown = false;
    bool buildMenuUp = false;
    bool startingFishingUp = false;
    bool finishFishingUp = false;
    bool shootUp = false;
    bool reloadDown = false;
    bool hideInterfaceUp = false;  // never written
    bool flyModeUp = false;
    bool switchArrowTypeUp = false;
    bool blockDown = false;
    bool block = false;
    bool blockUp = false;
    float moveHorizontal = 0.0f;
    float moveVertical = 0.0f;
    bool sprintPressed = false;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    bool voiceTalk = false;  // never written
    bool textChat = false;
    bool toolsTranslationDown = false;  // never written
    bool changeViewCamera = false;
    bool interaction = false;      // never written
    bool interactionUp = false;    // never written
    bool interactionDown = false;  // never written
    bool photoModeOpenDown = false;
    bool photoModeChangeWeatherDown = false;
    bool photoModeChangePoseDown = false;
    bool photoModeChangeDayCycleDown = false;
    bool photoModeChangeCamera = false;
    bool photoModeTakeCaptureDown = false;
    bool photoModeLookAtCamera = false;
    bool creativeSettingsDown = false;
    bool shareDovoDown = false;
    bool moveBuildingDown = false;
    bool snappingPositionChangeDown = false;
    bool snappingRotationChangeDown = false;
    bool islandResourceJournalDown = false;
};

}  // namespace Torvane::InputSystem
