#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/components/EditorEvent.hpp"
#include "game/utils/variables/z_Vars.hpp"

// Fires `response` whenever its float variable changes, from its start until it is destroyed.
class z_VarChangedEvent : public engine::Behaviour {
public:
    engine::Ref<z_FloatVar> floatVar;
    EditorEvent response;

protected:
    void Start() override {
        floatVar->onChanged.Subscribe([this] { response.Invoke(); }, this);
    }
    void OnDestroy() override {
        if (floatVar) floatVar->onChanged.UnsubscribeOwner(this);
    }
};
