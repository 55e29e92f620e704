#pragma once

#include <cstdint>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class PhotoModeWindow;

// A photo-mode choice that changed; `None` is never raised.
enum class PhotoModeProperty : int32_t {
    None = 0,
    Weather = 1,
    HumanPose = 2,
    DayCycle = 3,
    Camera = 4,
    LookAtCamera = 5
};

// Photo mode's switch: it keeps only whether it is on and raises its events; the game manager, the
// weather, the player, the interface and the screenshots react to them. Entered from `InGame` only.
class PhotoMode : public Kestrix::Utils::SimpleSingleton<PhotoMode> {
public:
    static engine::Event<>& EnterMode();
    static engine::Event<>& ExitMode();
    static engine::Event<PhotoModeProperty>& PropertiesChanged();
    // Whether the player's layer and the logo belong in the picture.
    static engine::Event<bool>& ButtonScreenshotPressed();

    engine::Ref<PhotoModeWindow> _photoModeWindow;

    bool IsActive() const { return _active; }
    bool IncludePlayerLayerPhoto() const { return _includePlayerLayerPhoto; }

    // Off, and the game is in `InGame`.
    bool CanEnterPhotoMode() const;
    // Prepares and activates; the caller checks `CanEnterPhotoMode`.
    void EnterPhotoMode();
    // Every tool, the pose button where the local player may pose, the player in the picture.
    void PreparePhotoMode();
    // Framing only: no tools, no player body and no logo in the picture.
    void OnlyPhotoView();
    // On and `EnterMode` raised; nothing while already on, so the weather saved on entry stays the
    // real one.
    void ActivatePhotoMode();
    void Button_ClosePhotoMode();

    void Button_NextPlayerPose();
    void Button_NextWeather();
    void Button_NextDayCycle();
    void Button_ChangeCamera();
    // In the picture-only view the picture also ends photo mode.
    void Button_TakeScreenshot();

protected:
    void Update() override;

private:
    void RaiseWithClick(PhotoModeProperty property);

    bool _active = false;
    bool _includePlayerLayerPhoto = true;
};
