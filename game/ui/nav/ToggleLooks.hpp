#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace Torvane::UI::Windows {

// A button drawn highlighted while it is selected: the highlight image instead of the normal one
// and a black caption instead of a white one.
class HighlightButton : public engine::Behaviour,
                        public engine::ui::ISelectHandler,
                        public engine::ui::IDeselectHandler {
public:
    engine::Ref<engine::ui::Text> textButon;
    engine::Ref<engine::ui::Image> normal;
    engine::Ref<engine::ui::Image> hightLight;

    void SetHighlight(bool value);

    void OnSelect(engine::ui::BaseEventData&) override { SetHighlight(true); }
    void OnDeselect(engine::ui::BaseEventData&) override { SetHighlight(false); }

protected:
    void OnDisable() override { SetHighlight(false); }
};

}  // namespace Torvane::UI::Windows

namespace Torvane::UI {

// The look of a toggle: the `selected` object and `selectedColor` label while on, the `normal`
// object and `normalColor` label while off.
class CustomToggleView : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> normal;
    engine::Ref<engine::SceneObject> selected;
    engine::Ref<engine::ui::Text> lable;
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Color selectedColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Follows the toggle's changes from now on; once.
    void Listen();
    virtual void OnChangeToggle(bool isOn) { UpdateView(isOn); }
    void UpdateView(bool isOn);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Toggle> listened_;
};

}  // namespace Torvane::UI

// Keeps a tab's page in step with its toggle: on shows the page and draws it over its siblings;
// off hides it and puts it back at its place `id`.
class TabrectLastSetter : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    int id = 0;

    virtual void SetPageSibling(bool isOn);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Toggle> listened_;
};

// A two-state settings switch drawn by two parts, each with an active and a passive object.
class SettingsMenuToggle : public engine::Behaviour {
public:
    struct Part {
        engine::Ref<engine::SceneObject> active;
        engine::Ref<engine::SceneObject> passive;
    };
    struct ToggleRefs {
        Part onPart;
        Part offPart;
        bool toggleValue = false;
    };

    ToggleRefs toggleRefs;
    engine::Event<> Do_On;
    engine::Event<> Do_Off;

    bool value() const { return toggleRefs.toggleValue; }
    // Stores the value and shows it; with doInvoke raises Do_On or Do_Off.
    void SetToggleValue(bool value, bool doInvoke);
    void PressOn(bool doInvoke);
    void PressOff(bool doInvoke);
    void SetActiveSkin_On(bool value) { Show(toggleRefs.onPart, value); }
    void SetActiveSkin_Off(bool value) { Show(toggleRefs.offPart, value); }

private:
    static void Show(const Part& part, bool active);
};
