#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/highlight/i_Highlightable.hpp"
#include "game/utils/highlight/z_HighlightableManager.hpp"
#include "game/utils/variables/z_ReactiveProperty.hpp"

// Turns a primary click on the highlighted object into a selection that lasts until the next
// click; a secondary click ends it.
class z_SelectableManager : public engine::Behaviour {
public:
    engine::Ref<z_HighlightableManager> highlightableManager;
    z_ReactiveProperty<i_Selectable*> currentSelectable;

    void SelectionStep(bool primaryDown, bool secondaryDown);
    void Deselect();

protected:
    void Update() override;
};
