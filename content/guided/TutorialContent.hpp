#pragma once

namespace engine {
class App;
}
class TutorialManager;

namespace content {

// The restore panel's row template.
void RegisterTutorialTemplates(engine::App& app);
// The tutorial's windows under the interface (the numbered step windows, the floor-torch help and
// the choose-mode window), the quest panel's text, the restore panel's list and the quest texts'
// counted items, wired to the manager.
void AddTutorialContent(TutorialManager& tutorial);

}  // namespace content
