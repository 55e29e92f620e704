/*
 * Runs the palette window for one item of a category view. Open stores the view and index, notes
 * what closing has to restore, builds a swatch per palette entry and starts a routine that picks
 * the swatch matching the item's colour. Swatch clicks, accepting and closing all end in Choose,
 * which keeps the record, the palette entries' states and the shown category in step. The entries
 * belong to the view's shared palette, so their states outlive the swatches.
 */
#include "game/customization/screen/ColorMultiPickerWindow.hpp"

#include <memory>

#include "engine/core/App.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/customization/colorpicker/ColorMatch.hpp"

using Scripts::ColorPicker::SameColor;

// The item is looked up again on each use instead of being held, so a vanished view or an index
// outside its skins gives null, which the callers check.
SkinModel* ColorMultiPickerWindow::Record() const {
    HumanCategoryView* view = View();
    if (!view || _skinModelIndex < 0 || static_cast<size_t>(_skinModelIndex) >= view->skins.size())
        return nullptr;
    return view->skins[static_cast<size_t>(_skinModelIndex)].get();
}

ColorItemUI* ColorMultiPickerWindow::Swatch(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _allColorButtons.size()) return nullptr;
    return _allColorButtons[static_cast<size_t>(index)].get();
}

void ColorMultiPickerWindow::Open(HumanCategoryView& view, int32_t index) {
    _subCategoryView = engine::Ref<HumanCategoryView>(view);
    _skinModelIndex = index;
    // Without an entry chosen now, closing restores the item's own colour.
    if (const SkinModel* record = Record()) prevColorSelected = record->selectedColor;
    // Must be reset before the swatches are built: building them overwrites this index and the
    // previous colour when an entry is in Selected.
    prevIndexColorSelected = -1;
    OpenWindow();
    GenerateColorButtons();
    StartRoutine(SelectColorStart());
}

void ColorMultiPickerWindow::GenerateColorButtons() {
    for (const auto& swatch : _allColorButtons)
        if (swatch) engine::Destroy(swatch->gameObject());
    _allColorButtons.clear();
    customColorIndex = -1;
    if (containerButtonPick) {
        // Whatever else sits under the container goes too, not just the swatches tracked in the
        // list.
        const std::vector<engine::Transform*> children = containerButtonPick->transform().children();
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
    const SkinModel* record = Record();
    HumanCategoryView* view = View();
    // An item that may not change colour gets no swatches, and SelectColorStart then ends at once.
    if (!record || !record->canChangeColor || !view || !view->colors) return;
    const std::shared_ptr<ColorSkinSet> palette = view->colors;
    for (size_t i = 0; i < palette->data.size(); ++i) {
        engine::SceneObject* object = engine::App::Current().templates().Instantiate(
            colorPickButtonTemplate, containerButtonPick ? &containerButtonPick->transform() : nullptr);
        ColorItemUI* swatch = object ? object->GetComponent<ColorItemUI>() : nullptr;
        if (!swatch) continue;
        ColorSkinModel& entry = palette->data[i];
        // The pointer addresses one entry but shares ownership of the whole palette, so the entry
        // stays valid while a swatch holds it, and edits through the swatch change the palette
        // itself.
        swatch->Init(static_cast<int32_t>(i), std::shared_ptr<ColorSkinModel>(palette, &entry),
                     [this](ColorItemUI& clicked) { OnSelectColor(clicked); });
        if (entry.colorSelectionType == ColorSelectionType::Custom)
            customColorIndex = static_cast<int32_t>(i);
        if (entry.selectionState == SelectionState::Selected) {
            prevIndexColorSelected = static_cast<int32_t>(i);
            prevColorSelected = entry.color;
        }
        _allColorButtons.emplace_back(*swatch);
    }
}

engine::Routine ColorMultiPickerWindow::SelectColorStart() {
    if (_allColorButtons.empty()) co_return;
    co_await engine::WaitForEndOfFrame();
    // Looked up after the wait, since the view or the swatches may have changed during the frame.
    const SkinModel* record = Record();
    ColorItemUI* swatch = Swatch(GetSelectedColorIndex(record ? record->selectedColor : engine::Color{}));
    if (!swatch) co_return;
    OnSelectColor(*swatch);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&swatch->gameObject());
}

// The first match wins among equal colours. With no match the result is 0, so the first swatch is
// taken.
int32_t ColorMultiPickerWindow::GetSelectedColorIndex(const engine::Color& color) const {
    for (size_t i = 0; i < _allColorButtons.size(); ++i)
        if (_allColorButtons[i] && SameColor(_allColorButtons[i]->colorModel().color, color))
            return static_cast<int32_t>(i);
    return 0;
}

// An index of -1 is valid: it excludes no swatch, so all go to None and none is selected, while
// the record and the category still take the colour.
void ColorMultiPickerWindow::Choose(int32_t index, const engine::Color& color) {
    SetNoneStateAll(index);
    if (SkinModel* record = Record()) record->selectedColor = color;
    if (ColorItemUI* swatch = Swatch(index)) {
        swatch->colorModel().selectionState = SelectionState::Selected;
        swatch->UpdateView();
    }
    if (HumanCategoryView* view = View()) view->SelectColor(color);
}

void ColorMultiPickerWindow::OnSelectColor(ColorItemUI& swatch) {
    curIndexColorSelected = swatch.index();
    curColorSelected = swatch.colorModel().color;
    AssignToColorCoord(curColorSelected);
    Choose(curIndexColorSelected, curColorSelected);
}

void ColorMultiPickerWindow::SetNoneStateAll(int32_t exclude) {
    for (const auto& swatch : _allColorButtons) {
        if (!swatch || swatch->index() == exclude) continue;
        swatch->ShowPreSelection(false);
        swatch->colorModel().selectionState = SelectionState::None;
        swatch->UpdateView();
    }
}

void ColorMultiPickerWindow::OnColorPickerChangeColor(const engine::Color& color) {
    ColorItemUI* custom = Swatch(customColorIndex);
    // The first change away from another swatch moves the choice to the custom one. With swatch 2
    // current and custom at 5, swatch 2 loses its pre-selection and 5 becomes current, so later
    // changes skip this branch.
    if (curIndexColorSelected != customColorIndex && custom) {
        if (ColorItemUI* current = Swatch(curIndexColorSelected)) current->ShowPreSelection(false);
        OnSelectColor(*custom);
    }
    // Has to follow OnSelectColor, which sets the current colour to the custom entry's stored one.
    // The record does not take the new colour here; Button_Accept writes it through Choose.
    curColorSelected = color;
    if (HumanCategoryView* view = View()) view->SelectColor(color);
    if (!custom) return;
    custom->colorModel().color = color;
    custom->UpdateView();
}

void ColorMultiPickerWindow::Button_Close() {
    BaseColorPickerWindow::Button_Close();
    Choose(prevIndexColorSelected, prevColorSelected);
}

void ColorMultiPickerWindow::Button_Accept() {
    BaseColorPickerWindow::Button_Accept();
    Choose(curIndexColorSelected, curColorSelected);
}
