#pragma once

#include "engine/core/Event.hpp"
#include "game/ui/WindowPopup.hpp"

// The window in which the player changes the settings record. So far it carries the translation
// tool's switch and the change events that players and cameras follow; the other controls join
// with the window's layout.
class SettingsWindow : public WindowPopup {
public:
    // Raised with the new value whenever the translation-tool switch changes.
    static engine::Event<bool>& TranslationToolChanged();
    // Raised with the new look sensitivity.
    static engine::Event<float>& SensetivityChanged();
    // Raised with the new smooth-mouse choice; no control raises it yet.
    static engine::Event<bool>& SmoothMouseChanged();
    static engine::Event<bool>& VerticalInvertChanged();
    static engine::Event<bool>& AlwaysRunChanged();
    static engine::Event<bool>& BigHeadChanged();

    // The translation-tool switch: plays the click, writes the record, raises the event.
    void SwitchTranslationTool(bool enabled);

    // Raised with the auto-save switch and its interval in seconds whenever either changes.
    static engine::Event<bool, float>& AutoSaveChanged();
};
