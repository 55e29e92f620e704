#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Dropdown.hpp"

struct z_GameSettingsData;

// Base of the settings dropdowns: fills the localized option texts once, renames them on every
// language change and routes a choice to SetValue.
class SettingsDropdownUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Dropdown> dropdown;
    // One text per option, in option order.
    std::vector<std::string> translation;
    bool initialized = false;

    virtual void FillingTranslationList() {}
    // The player's choice.
    virtual void SetValue(int /*index*/) {}
    virtual void OnAfterInitialize() {}
    // Initializes when not yet initialized.
    virtual void OnSettingsWindowOpened();
    virtual void OnResetOption() {}
    virtual bool IsShowOption() { return true; }

    // Options from `translation`, the choice routed to SetValue; once.
    void Initialize();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the option without notifying; an index outside the options changes nothing.
    void Show(int index);
    // The localized texts of the keys.
    static std::vector<std::string> Localized(const std::vector<std::string>& keys);
    // The settings record; null, with a warning, without a settings store.
    static z_GameSettingsData* Record();
    static void Click();
    // The attention popup for heavy options; its accept only clicks.
    static void OpenAttention();

private:
    void OnChangeLanguage(engine::Localization& localization);
    bool subscribed_ = false;
};
