#pragma once

#include "game/saveload/i_Save.hpp"

// The savable stores that are written whenever everything is saved, once each, in the order they
// registered. Held per app for its whole run; a store that is an engine object and has been
// destroyed is passed over.
class z_AutoSaveRegistry {
public:
    static void Register(i_Save& item);
    // Calls Save() on every registered store that is still there, in order.
    static void TriggerAutoSave();
    static bool IsRegistered(const i_Save& item);
};
