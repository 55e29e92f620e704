#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/InputMapper.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/core/input/remap/RemapInputItem.hpp"
#include "game/core/input/remap/RemapTypes.hpp"

namespace Torvane::InputSystem {

// The inputs page: the player's assignable actions for the device in use, up to two bindings each;
// a click on a binding listens for a new key or button, and the defaults can come back. Every
// change is saved through the binding store.
class InputSettingsUI : public engine::Behaviour {
public:
    enum class ControllerType { Keyboard, Gamepad };

    static constexpr float kListenTimeout = 5.0f;
    static constexpr float kListenDelay = 0.1f;

    // The listing order by action id; the first place of an id counts, and an id not listed comes
    // before all others.
    std::vector<int32_t> orderActions{0,  1,  4,  27, 7,  93, 95, 8,  5,  6,  26, 25, 12, 13, 14,
                                      15, 16, 17, 18, 19, 20, 21, 28, 93, 11, 29, 85, 94, 10, 105};
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    engine::Ref<engine::ui::RectTransform> inputContainer;
    // Registered object templates of a title row and an action row.
    std::string categoryTitleTemplate;
    std::string rowTemplate;
    engine::Ref<engine::SceneObject> statusUI;
    TargetMapping _replaceTargetMapping;
    std::vector<engine::Ref<RemapInputItem>> uiActions;
    ControllerConfig currentControllerConfig;
    engine::InputMapper inputMapper_keyboard;
    engine::InputMapper inputMapper_mouse;
    engine::InputMapper inputMapper_gamepad;

    ControllerType CurrentControllerType() const;
    void UpdateControllerConfig();
    void InitUI();
    void RedrawUI();
    void ClearAllActions();
    void ResetToDefaults();
    // The list follows the device in use whatever the argument.
    void SelectControllerType(ControllerType type);
    void OnInputFieldClicked(int indexAction, int actionElementMapToReplaceId, bool isPrimary);

    // The place of an action id in orderActions; -1 when it is not listed.
    int PlaceOf(int32_t actionId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { InitUI(); }

private:
    void OnChangeLanguage(engine::Localization& localization);
    void OnInputMapped(const engine::InputMappedEvent& mapped);
    void OnStopped();
    void StopListeners();
    void Save();
    engine::Routine Listen(int indexAction, int actionElementMapToReplaceId, bool isPrimary);
    engine::Routine EndListening();
    std::vector<RemapAction> CollectActions() const;
    void AddRow(const engine::InputAction& action, engine::AxisRange range, const std::string& key,
                int32_t categoryId, const std::string& hardwareId);

    bool listening_ = false;
};

}  // namespace Torvane::InputSystem
