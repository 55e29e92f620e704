#pragma once

#include <vector>

#include "engine/core/Component.hpp"

namespace engine::ui {

class Toggle;

// At most one of its toggles is on; unless switching off is allowed, exactly one once any is.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Switches every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);
    // Switches the group's other toggles off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // With switching off not allowed and no toggle on, the first one comes on; with several on,
    // all but the first go off.
    void EnsureValidState();

protected:
    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    std::vector<Toggle*> LiveToggles() const;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
