/*
 * Lets the player choose a brush colour from a palette or mix one in the colour field. OpenWindow
 * stores the palette, OnOpen builds a button per entry and restores the selection, and the focus
 * follows at the end of the frame. Clicks, the colour field and the gamepad all work on the same
 * current index and colour. Accepting raises that colour through an event shared by the whole
 * application; closing raises nothing.
 */
#include "game/ui/windows/ColorBrushPicker.hpp"

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/ColorField.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/input/labels/InputGlyphs.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/ColorItemUI.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

constexpr int32_t kStickX = 33;
constexpr int32_t kStickY = 34;

struct SelectedEvent {
    engine::Event<engine::Color> brushColorSelected;
};

// The engine's colour equality: a squared distance below 1e-10.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Alpha counts as well. A difference of 0.001 in one channel gives 0.000001, far above the
    // limit, so only practically identical colours pass.
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(z_SoundConst::Event::UI_ui_click);
}

std::string ConfirmCaption() {
    const std::string text = engine::Localization::Current().GetText("Customization/ColorPicker/Accept");
    if (!Torvane::InputSystem::IsGamepadInUse()) return text;
    const auto glyph = Torvane::InputSystem::GlyphForAction("UISubmit");
    // Without a glyph for the action the plain caption is used, as it is without a gamepad.
    if (!glyph) return text;
    return engine::FormatText("{0} <sprite=\"controllers\" index={1} tint=1>", text,
                              std::to_string(glyph->spriteIndex));
}

}  // namespace

engine::Event<engine::Color>& ColorBrushPicker::BrushColorSelected() {
    return engine::AppStatic<SelectedEvent>::Get().brushColorSelected;
}

void ColorBrushPicker::OpenWindow(Palette colors) {
    // Stored before the window opens, because OnOpen builds the buttons from it.
    brushColors = std::move(colors);
    if (_confirmButtonText) _confirmButtonText->SetText(ConfirmCaption());
    WindowPopup::OpenWindow();
}

void ColorBrushPicker::Button_Accept() {
    ClickSound();
    // Closed before the event is raised, so listeners run after the picker has been told to close;
    // the chosen colour stays in the member.
    CloseWindow();
    BrushColorSelected().Raise(currentColor);
}

void ColorBrushPicker::Button_Close() {
    ClickSound();
    CloseWindow();
}

void ColorBrushPicker::OnOpen() {
    ColorBrushWindow::OnOpen();
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->BlackScreenWindow);
    BuildButtons();
    // Index 0 is also the starting value, so it is not taken as a choice here: a white current
    // colour gives way to the first entry's, and another colour just places the selector.
    // FocusSelected later selects the current index in either case.
    if (currentSelectedIndex != 0) {
        SelectIndex(currentSelectedIndex);
    } else if (SameColor(currentColor, engine::color::white) && brushColors && !brushColors->empty()) {
        currentColor = brushColors->front().color;
    } else {
        AssignToColorCoord(currentColor);
    }
    // Deferred, so the buttons created in this frame get the focus once the frame has run.
    StartRoutine(FocusAtEndOfFrame());
}

void ColorBrushPicker::OnClose() {
    ColorBrushWindow::OnClose();
    if (BaseUIManager* ui = BaseUIManager::Instance()) CloseIfPresent(ui->BlackScreenWindow);
}

void ColorBrushPicker::BuildButtons() {
    for (const engine::Ref<ColorItemUI>& button : allColorButtons)
        if (button) engine::Destroy(button->gameObject());
    allColorButtons.clear();
    // Reset with the list, or a palette without a custom entry would keep the previous palette's
    // index.
    customColorIndex = -1;
    const size_t count = brushColors ? brushColors->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        engine::SceneObject* object = engine::App::Current().templates().Instantiate(
            colorPickButtonTemplate, containerButtonPick ? &containerButtonPick->transform() : nullptr);
        auto* button = object ? object->GetComponent<ColorItemUI>() : nullptr;
        if (!button) continue;
        ColorSkinModel& entry = (*brushColors)[i];
        // The pointer addresses one entry but shares ownership of the whole palette, so the entry
        // stays valid for as long as the button holds it.
        button->Init(static_cast<int32_t>(i), std::shared_ptr<ColorSkinModel>(brushColors, &entry),
                     [this](ColorItemUI& clicked) { OnSelectColor(clicked); });
        if (SameColor(entry.color, engine::color::white)) button->SetSprite(_whiteColorSprite);
        if (entry.colorSelectionType == ColorSelectionType::Custom) {
            // The custom entry's button stays hidden; its colour is reached through the colour
            // field. With several custom entries the last one counts.
            customColorIndex = static_cast<int32_t>(i);
            object->SetActive(false);
        }
        allColorButtons.emplace_back(*button);
    }
    // Without an entry to hold a mixed colour the field is not offered.
    if (colorPickerRT) colorPickerRT->gameObject().SetActive(customColorIndex >= 0);
}

void ColorBrushPicker::SelectIndex(int32_t index) {
    // An index kept from a longer palette is ignored, leaving colour and selection as they were.
    if (index < 0 || index >= static_cast<int32_t>(allColorButtons.size()) || !allColorButtons[index]) return;
    OnSelectColor(*allColorButtons[index]);
}

void ColorBrushPicker::OnSelectColor(ColorItemUI& button) {
    currentSelectedIndex = button.index();
    ColorSkinModel& entry = button.colorModel();
    currentColor = entry.color;
    AssignToColorCoord(currentColor);
    // Clearing every other entry keeps the selection single. The states live in the palette
    // entries, so they outlast the buttons.
    for (const engine::Ref<ColorItemUI>& other : allColorButtons) {
        if (!other || other.get() == &button) continue;
        other->colorModel().selectionState = SelectionState::None;
        other->ShowPreSelection(false);
        other->UpdateView();
    }
    entry.selectionState = SelectionState::Selected;
    button.UpdateView();
}

void ColorBrushPicker::AssignToColorCoord(const engine::Color& color) {
    if (!colorSelectorRT || !colorPickerRT) return;
    const engine::Vector2 size = colorPickerRT->rect().size();
    const engine::Vector2 at = engine::ui::ColorField::PositionOf(color);
    // Turns a position measured from the corner into an offset from the centre: at 0.75 of a width
    // of 200 the selector lands at 150 - 100 = 50.
    colorSelectorRT->SetAnchoredPosition({at.x * size.x - size.x / 2.0f, at.y * size.y - size.y / 2.0f});
}

void ColorBrushPicker::OnColorPickerChangeColor(engine::Color color) {
    if (customColorIndex < 0 || customColorIndex >= static_cast<int32_t>(allColorButtons.size())) {
        // With no custom entry the colour is still kept for accepting, but no button shows it.
        currentColor = color;
        return;
    }
    ColorItemUI* custom = allColorButtons[customColorIndex].get();
    if (currentSelectedIndex != customColorIndex) {
        if (currentSelectedIndex >= 0 &&
            currentSelectedIndex < static_cast<int32_t>(allColorButtons.size()) &&
            allColorButtons[currentSelectedIndex])
            allColorButtons[currentSelectedIndex]->ShowPreSelection(false);
        // Selecting the custom entry loads its old colour into currentColor, so the new colour has
        // to be assigned afterwards. Further changes while it is selected skip this step.
        if (custom) OnSelectColor(*custom);
    }
    currentColor = color;
    if (!custom) return;
    // The entry belongs to the shared palette, so the mixed colour is written there and remains
    // after the picker closes.
    custom->colorModel().color = color;
    custom->UpdateView();
}

void ColorBrushPicker::FocusSelected() {
    if (allColorButtons.empty()) return;
    // Selecting first updates the colour and clears the other buttons' pre-selection; this
    // button's own is switched on at the end.
    SelectIndex(currentSelectedIndex);
    if (currentSelectedIndex < 0 || currentSelectedIndex >= static_cast<int32_t>(allColorButtons.size()))
        return;
    ColorItemUI* button = allColorButtons[currentSelectedIndex].get();
    if (!button) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&button->gameObject());
    button->ShowPreSelection(true);
}

engine::Routine ColorBrushPicker::FocusAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    FocusSelected();
}

void ColorBrushPicker::Update() {
    if (!CanControlGamepad()) return;
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!input || !input->IsGamepadInput() || !input->Player()) return;
    const engine::InputPlayer& player = *input->Player();
    const bool stickMoved = player.GetAxis(kStickX) != 0.0f || player.GetAxis(kStickY) != 0.0f;
    // Any stick movement on the last button wraps to the first: of 8 buttons, index 7 goes to 0.
    // FocusSelected then also makes the first entry's colour current.
    if (stickMoved && currentSelectedIndex == static_cast<int32_t>(allColorButtons.size()) - 1) {
        currentSelectedIndex = 0;
        FocusSelected();
    }
}
