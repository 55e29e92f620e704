/*
 * Keeps the list of registered toggles and switches the others off when one comes on. Toggle::Set
 * calls in here, and the group calls back into Set for the other toggles. The list holds
 * references that can become empty, so reads go through LiveToggles.
 */
#include "engine/ui/ToggleGroup.hpp"

#include <algorithm>

#include "engine/ui/Toggle.hpp"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::LiveToggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& toggle : toggles_)
        if (toggle) live.push_back(toggle.get());
    return live;
}

void ToggleGroup::Register(Toggle& toggle) {
    // A toggle can register more than once, through SetGroup and OnEnable, but is listed once.
    for (const Ref<Toggle>& existing : toggles_)
        if (existing == &toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = LiveToggles();
    std::erase_if(on, [](const Toggle* t) { return !t->isOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // LiveToggles returns a copy, so listeners that register or unregister toggles do not disturb
    // the loop.
    for (Toggle* other : LiveToggles())
        if (other != &toggle) other->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Toggle::Set would otherwise refuse to switch the last one off.
    allowSwitchOff_ = true;
    for (Toggle* toggle : LiveToggles()) toggle->Set(false, notify);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    const auto toggles = LiveToggles();
    if (toggles.empty()) return;
    if (!allowSwitchOff_ && !AnyTogglesOn()) toggles.front()->SetIsOn(true);
    if (Toggle* first = GetFirstActiveToggle()) NotifyToggleOn(*first);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

}  // namespace engine::ui
