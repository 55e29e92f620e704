#pragma once

#include "engine/core/Event.hpp"
#include "game/ui/WindowPopup.hpp"

// The window in which the player changes the settings record. So far it carries the translation
// tool's switch and its change event; the other controls join with the window's layout.
class SettingsWindow : public WindowPopup {
public:
    // Raised with the new value whenever the translation-tool switch changes.
    static engine::Event<bool>& TranslationToolChanged();

    // The translation-tool switch: plays the click, writes the record, raises the event.
    void SwitchTranslationTool(bool enabled);

    // Raised with the auto-save switch and its interval in seconds whenever either changes.
    static engine::Event<bool, float>& AutoSaveChanged();
};
