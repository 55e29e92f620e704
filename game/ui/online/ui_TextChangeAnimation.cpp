#include "game/ui/online/ui_TextChangeAnimation.hpp"

#include "engine/tasks/Waits.hpp"

void ui_TextChangeAnimation::Awake() {
    StartRoutine(ChangeText());
}

engine::Routine ui_TextChangeAnimation::ChangeText() {
    // Without this test an empty list would spin here forever, since the only wait is inside the
    // inner loop.
    while (!texts.empty()) {
        for (size_t i = 0; i < texts.size(); ++i) {
            if (textMesh) textMesh->SetText(texts[i]);
            co_await engine::WaitForSeconds(delay);
        }
    }
}
