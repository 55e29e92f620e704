#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Toggle.hpp"

// Binds a toggle to a flag of a seasonal store: shown without notifying, old listeners gone, one
// writer added.
template <class Store>
void BindEventSwitch(const engine::Ref<engine::ui::Toggle>& toggle) {
    Store* store = Store::Instance();
    if (!toggle || !store) return;
    toggle->SetIsOnWithoutNotify(store->model().active);
    toggle->onValueChanged().Clear();
    toggle->onValueChanged().Subscribe([](bool value) {
        if (Store* live = Store::Instance()) live->model().active = value;
    });
}
