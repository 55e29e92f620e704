#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/customization/SexPlayerType.hpp"

// One body's toggle: turned on, the screen shows that body.
class SexPlayerChangerUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    ::SexPlayerType sexPlayer = ::SexPlayerType::None;

    void ChangeSexPlayer(bool isOn);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Toggle> listened_;
};

// One gamepad control over both body toggles: submitting switches to the other body.
class SexPlayerChangerSelector : public engine::ui::Selectable, public engine::ui::ISubmitHandler {
public:
    engine::Ref<engine::SceneObject> selectedFrame;
    engine::Ref<SexPlayerChangerUI> male;
    engine::Ref<SexPlayerChangerUI> female;

    void OnSubmit(engine::ui::BaseEventData& eventData) override;
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;
};
