#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

// One message row of the chat window.
class ChatPlayerMessageUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> Sender;
    engine::Ref<engine::ui::Text> Message;
};

// One log row of the chat window; the item and the victim show only for the lines that have them.
class ChatLogMessageUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> Sender;
    engine::Ref<engine::ui::Text> Message;
    engine::Ref<engine::ui::Text> Item;
    engine::Ref<engine::ui::Text> Victim;
};

// A tab of the chat window: shows its active or inactive look with its toggle; switched on it
// clicks and raises OnActiveToggle.
class ChatTabUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::SceneObject> ActiveObject;
    engine::Ref<engine::SceneObject> DeactiveObject;
    engine::Event<> OnActiveToggle;

    void OnToggleChanged(bool isOn);

protected:
    // Listens to the toggle the layout set.
    void Start() override;
};
