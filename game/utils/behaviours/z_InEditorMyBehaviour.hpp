#pragma once

#include "engine/core/Component.hpp"
#include "game/utils/components/EditorEvent.hpp"

// Update hooks by application state: UpdateInPlaymode while playing (in the editor also
// UpdateInEditorPlaymodeOn), UpdateInEditorPlaymodeOff in the editor outside play.
class z_InEditorMyBehaviour : public engine::Behaviour {
public:
    virtual void UpdateInEditorPlaymodeOff() {}
    virtual void UpdateInEditorPlaymodeOn() {}
    virtual void UpdateInPlaymode() {}

protected:
    void Update() override;
};

// Raises its events from the editor-time hooks.
class z_InEditorEventsMyBehaviour : public z_InEditorMyBehaviour {
public:
    void UpdateInEditorPlaymodeOff() override { onUpdateInEditor.Invoke(); }
    void UpdateInEditorPlaymodeOn() override { onUpdateUpdateInEditorPlaymode.Invoke(); }

    EditorEvent onUpdateInEditor;
    EditorEvent onUpdateUpdateInEditorPlaymode;
};
