#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class FirstPersonController;

// The creative fly toggle: the fly key flips flight for the local player in creative worlds,
// outside photo mode.
class PlayerFlyMode : public engine::Behaviour {
public:
    engine::Ref<FirstPersonController> playerController;
    bool active = false;

    void SetActive(bool flying);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The fly toggle button shows for the local player in creative worlds only.
    void Start() override;
    void Update() override;

private:
    // The fly buttons show the sprite of the mode.
    static void ShowFlyImages(bool flying);
    bool IsLocal() const;
    void OnEnterPhotoMode() { _inPhotoModeNow = true; }
    void OnExitPhotoMode() { _inPhotoModeNow = false; }

    bool _inPhotoModeNow = false;
};
