/*
 * Builds the skin colour swatches from the view's palette and handles their clicks. GenerateColors
 * marks the chosen entry first, then creates the swatches and links the name field to the first of
 * them. A click on a defined colour applies it at once; a click on the custom one opens the colour
 * picker, whose callbacks preview, accept or cancel. Swatches and panel share the palette's
 * entries, so a state written through a swatch is the palette's own state.
 */
#include "game/customization/screen/SkinColorPanelUI.hpp"

#include "engine/core/App.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Selectable.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "game/customization/colorpicker/ColorMatch.hpp"
#include "game/customization/colorpicker/ColorPickerWindow.hpp"
#include "game/customization/screen/PlayerNameChangeUI.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/ui/nav/ScrollHelpers.hpp"

using Scripts::ColorPicker::SameColor;

namespace {

void Focus(SkinColorPlayerChangerUI& swatch) {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&swatch.gameObject());
}

void SetSkinColor(const engine::Color& color) {
    if (CustomizationManager* manager = CustomizationManager::Instance()) manager->SetColorSkinPlayer(color);
}

}  // namespace

void SkinColorPanelUI::GenerateColors(HumanCategoryViewSkinColor& view) {
    for (const auto& swatch : _allColorSelectors)
        if (swatch) engine::Destroy(swatch->gameObject());
    _allColorSelectors.clear();
    // Without a container the swatches go straight under the panel, and then all of the panel's
    // own children are cleared below.
    engine::Transform* parent = _container ? &_container->transform() : &transform();
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    palette_ = view.palette;
    if (!palette_) return;
    // Done before any swatch exists, so each is initialised from an entry that already has its
    // final state and colour.
    UpdateModelsColorSet(view.selectedSkinColor, *palette_);
    const engine::Ref<SkinColorPanelUI> self(*this);
    for (ColorSkinModel& entry : palette_->data) {
        const std::string& name = entry.colorSelectionType == ColorSelectionType::Custom
                                      ? customColorTemplate
                                      : defineColorTemplate;
        engine::SceneObject* object = engine::App::Current().templates().Instantiate(name, parent);
        SkinColorPlayerChangerUI* swatch =
            object ? object->GetComponent<SkinColorPlayerChangerUI>() : nullptr;
        if (!swatch) continue;
        // Points at one entry while sharing ownership of the whole palette, so the entry outlives
        // a later change of the panel's palette as long as the swatch holds it.
        swatch->Init(std::shared_ptr<ColorSkinModel>(palette_, &entry),
                     [self](SkinColorPlayerChangerUI& clicked) {
                         if (self) self->ClickAction(clicked);
                     });
        _allColorSelectors.emplace_back(*swatch);
    }
    SetNavigationPlayerNameInput();
}

// Leaves at most one entry in Selected: the first defined colour that matches, else the first
// custom entry. With red, blue and a custom entry, blue selects blue, while green matches nothing
// and selects custom. Custom entries take the colour in both cases, so the picker later opens on
// it.
void SkinColorPanelUI::UpdateModelsColorSet(const engine::Color& color, ColorSkinSet& palette) {
    ColorSkinModel* chosen = nullptr;
    for (ColorSkinModel& entry : palette.data)
        if (entry.colorSelectionType == ColorSelectionType::Define && SameColor(entry.color, color)) {
            chosen = &entry;
            break;
        }
    if (!chosen)
        for (ColorSkinModel& entry : palette.data)
            if (entry.colorSelectionType == ColorSelectionType::Custom) {
                chosen = &entry;
                break;
            }
    for (ColorSkinModel& entry : palette.data) {
        entry.selectionState = &entry == chosen ? SelectionState::Selected : SelectionState::None;
        if (entry.colorSelectionType == ColorSelectionType::Custom) entry.color = color;
    }
}

void SkinColorPanelUI::SetNavigationPlayerNameInput() {
    if (!_playerNameInput || _allColorSelectors.empty() || !_allColorSelectors.front()) return;
    engine::ui::Selectable* name = _playerNameInput->GetComponent<engine::ui::Selectable>();
    engine::ui::Selectable* first = _allColorSelectors.front()->_button.get();
    if (!name || !first) return;
    // The navigation is changed as a copy and set back, which keeps the name field's other
    // directions.
    engine::ui::Navigation navigation = name->navigation();
    navigation.selectOnDown = first;
    name->SetNavigation(navigation);
}

// Works on the swatches that exist now, so it has to follow GenerateColors, and again after each
// rebuild.
void SkinColorPanelUI::AddCenteredScroll(engine::ui::ScrollRect& scroll) {
    if (!gameObject().activeInHierarchy() || _allColorSelectors.empty()) return;
    for (const auto& swatch : _allColorSelectors) {
        if (!swatch) continue;
        auto& centred = swatch->gameObject().AddComponent<Torvane::UI::Windows::Selection::CenteredScroll>();
        centred.SetContent(&scroll);
        centred.SetRect(&engine::ui::RectOf(swatch->gameObject()));
    }
}

// Clears every entry to None and notes which one was selected, then either selects the defined
// colour or leaves the choice to the picker. If swatch 2 was selected and custom is clicked,
// previous is 2, and cancelling returns to it.
void SkinColorPanelUI::ClickAction(SkinColorPlayerChangerUI& clicked) {
    const bool clickedCustom = clicked.Model().colorSelectionType == ColorSelectionType::Custom;
    int32_t previous = -1;
    for (size_t index = 0; index < _allColorSelectors.size(); ++index) {
        SkinColorPlayerChangerUI* swatch = _allColorSelectors[index].get();
        if (!swatch) continue;
        ColorSkinModel& entry = swatch->Model();
        // The custom entry follows the defined colour just clicked, so the picker will start from
        // the colour being worn.
        if (!clickedCustom && entry.colorSelectionType == ColorSelectionType::Custom) {
            entry.color = clicked.Model().color;
            swatch->UpdateView();
        }
        // Must be read before the next line clears the state, or cancelling would have nothing to
        // return to.
        if (entry.selectionState == SelectionState::Selected) previous = static_cast<int32_t>(index);
        entry.selectionState = SelectionState::None;
        swatch->UpdateView();
    }
    customization_screen::PlayUiClick();
    if (!clickedCustom) {
        clicked.Model().selectionState = SelectionState::Selected;
        clicked.UpdateView();
        SetSkinColor(clicked.Model().color);
        return;
    }
    const CustomizationManager* manager = CustomizationManager::Instance();
    customization_screen::SetGameState(Torvane::GameState::CustomizationColorPicker);
    if (!manager || !manager->ColorPickerOnlyWindow) return;
    const engine::Ref<SkinColorPanelUI> self(*this);
    // The swatch may be destroyed by a rebuild while the picker is open, so the callbacks test
    // this reference before using it.
    const engine::Ref<SkinColorPlayerChangerUI> target(clicked);
    manager->ColorPickerOnlyWindow->SetTitle("");
    manager->ColorPickerOnlyWindow->Open(
        clicked.Model().color,
        [target](const engine::Color& color) {
            // A preview changes only the model and the swatch's image. The entry keeps its old
            // colour, which is what cancelling relies on.
            SetSkinColor(color);
            if (target) target->SetImageColor(color);
        },
        [target](const engine::Color& color) {
            if (!target) return;
            // Accepting is the point where the colour enters the entry, and where custom becomes
            // the selected one.
            target->Model().color = color;
            target->Model().selectionState = SelectionState::Selected;
            target->UpdateView();
            SetSkinColor(color);
            Focus(*target);
        },
        [self, target, previous] {
            if (!self) return;
            for (size_t index = 0; index < self->_allColorSelectors.size(); ++index) {
                SkinColorPlayerChangerUI* swatch = self->_allColorSelectors[index].get();
                if (!swatch) continue;
                // No index equals -1, so if nothing was selected before the click, every entry
                // stays at None.
                const bool restored = static_cast<int32_t>(index) == previous;
                swatch->Model().selectionState = restored ? SelectionState::Selected : SelectionState::None;
                // Also right when custom itself was selected before: its entry still holds the
                // colour from before the preview, and the model goes back to it.
                if (restored) SetSkinColor(swatch->Model().color);
                swatch->UpdateView();
            }
            if (!target) return;
            Focus(*target);
            target->UpdateView();
        });
}
