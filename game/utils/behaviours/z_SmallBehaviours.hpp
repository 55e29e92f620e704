#pragma once

#include "engine/core/Component.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/Graphic.hpp"

// Renders the reflection probe on its object at its first frame and, when set, on every enable.
class z_BakeReflectionProbe : public engine::Behaviour {
public:
    bool onStart = true;
    bool onEnable = false;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Bake();
};

// Keeps its object's world Euler angles within limits, an angle above 180 taken as negative.
class z_ClampAngles : public engine::Behaviour {
public:
    engine::Vector3 minAngles{-180.0f, -180.0f, -180.0f};
    engine::Vector3 maxAngles{180.0f, 180.0f, 180.0f};

protected:
    void Update() override;
};

// Locks the cursor (and hides it) or frees it; a key switches.
class z_CursorHelper : public engine::Behaviour {
public:
    void SetLock(bool value);

    bool locked = true;
    engine::KeyCode toggleKey = engine::KeyCode::F7;

protected:
    void Awake() override { SetLock(locked); }
    void Update() override;
};

// Detached to the scene's root before its former parent is destroyed by z_DestroyWithDelay.
class z_NotifyMeBeforeYouDestroy : public engine::Behaviour {
public:
    void Notify();
};

// Destroys its object `delay` seconds after each enable, leaving notified descendants at the root.
class z_DestroyWithDelay : public engine::Behaviour {
public:
    void DestroyMe();

    float delay = 1.0f;

protected:
    void OnEnable() override;
};

// Moves its object to the scene's root and keeps it across scene loads.
class z_DoNotDestroyOnLoad : public engine::Behaviour {
protected:
    void Awake() override;
};

// Deactivates its object on every enable outside a development build.
class z_ShowOnlyInDebugBuild : public engine::Behaviour {
protected:
    void OnEnable() override;
};

// A graphic element of the interface that draws nothing, such as an invisible pointer target.
class z_NonDrawingGraphic : public engine::ui::Graphic {};
