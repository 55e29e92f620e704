#pragma once

#include "engine/core/Component.hpp"
#include "game/utils/savable/z_SavableVarManager.hpp"

// Writes every savable-variables file when its object is enabled or disabled, as its flags ask.
class ui_SaveSavableVarWhen : public engine::Behaviour {
public:
    bool whenEnabled = false;
    bool whenDisabled = false;

protected:
    void OnEnable() override { SaveIf(whenEnabled); }
    void OnDisable() override { SaveIf(whenDisabled); }

private:
    static void SaveIf(bool wanted) {
        if (!wanted) return;
        if (z_SavableVarManager* manager = z_SavableVarManager::Instance()) manager->Save();
    }
};
