/*
 * Lets a highlighted or selected object drive events wired in the editor: each interface callback
 * invokes the event for the same moment. The highlight variant can also switch its own object off
 * after an enter or an exit, and can fire its exit event once from Start.
 */
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/components/EditorEvent.hpp"
#include "game/utils/highlight/i_Highlightable.hpp"

// Forwards the highlight moments to editor-wired events.
class z_HighlightableTrigger : public engine::Behaviour, public i_Highlightable {
public:
    // The call from Start invokes the event directly, so it skips the disableAfterOnExit step that
    // OnHighlightExit goes through.
    bool invokeOnExitWhenStart = false;
    bool disableAfterOnEnter = false;
    bool disableAfterOnExit = false;
    EditorEvent onEnter;
    EditorEvent onStay;
    EditorEvent onExit;

    void OnHighlightEnter() override {
        onEnter.Invoke();
        // The event goes out before the object is switched off, so listeners run ahead of the
        // deactivation.
        if (disableAfterOnEnter) gameObject().SetActive(false);
    }
    void OnHighlightStay() override { onStay.Invoke(); }
    void OnHighlightExit() override {
        onExit.Invoke();
        if (disableAfterOnExit) gameObject().SetActive(false);
    }

protected:
    // Targets begin in the not-highlighted look.
    void Start() override {
        if (invokeOnExitWhenStart) onExit.Invoke();
    }
};

// Forwards the selection moments to editor-wired events.
class z_SelectableTrigger : public engine::Behaviour, public i_Selectable {
public:
    EditorEvent onEnter;
    EditorEvent onStay;
    EditorEvent onExit;

    void OnSelectEnter() override { onEnter.Invoke(); }
    void OnSelectStay() override { onStay.Invoke(); }
    void OnSelectExit() override { onExit.Invoke(); }
};
