/*
 * Keeps a sliding window of the latest typed characters, no longer than the code, and raises the
 * event when the two are equal. Start can raise it too, depending on the platform.
 */
#include "game/utils/behaviours/z_CheatCodeActivator.hpp"

#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"

void z_CheatCodeActivator::Start() {
    const bool inEditor = engine::App::Current().application().platform == engine::RuntimePlatform::Editor;
    if ((inEditor && activateOnStartInEditor) || (!inEditor && activateOnStart)) Activate();
}

void z_CheatCodeActivator::Update() {
    if (!engine::Input::anyKeyDown()) return;
    lastEnteredCode += engine::Input::inputString();
    // With the code "quidro", typing "xquidro" gives seven characters, so one is dropped from the
    // front and the rest matches.
    if (lastEnteredCode.size() > cheatCode.size())
        lastEnteredCode.erase(0, lastEnteredCode.size() - cheatCode.size());
    if (lastEnteredCode == cheatCode) Activate();
}
