/*
 * Flips one flag per key press and sets the two objects active in opposition, so exactly one is
 * switched on.
 */
#include "game/guided/devtools/Tamsk_ObjectSwitcher.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"

void Tamsk_ObjectSwitcher::Update() {
    if (!engine::Input::GetKeyDown(keyToSwitch) || !object_A || !object_B) return;
    toggle = !toggle;
    object_A->SetActive(toggle);
    object_B->SetActive(!toggle);
}
