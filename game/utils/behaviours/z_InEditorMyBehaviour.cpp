/*
 * Chooses the hooks to run on each update from the playing flag and the platform; outside both
 * play and the editor, none runs.
 */
#include "game/utils/behaviours/z_InEditorMyBehaviour.hpp"

#include "engine/core/App.hpp"

void z_InEditorMyBehaviour::Update() {
    const engine::Application& application = engine::App::Current().application();
    const bool inEditor = application.platform == engine::RuntimePlatform::Editor;
    if (application.isPlaying) {
        UpdateInPlaymode();
        if (inEditor) UpdateInEditorPlaymodeOn();
    } else if (inEditor) {
        UpdateInEditorPlaymodeOff();
    }
}
