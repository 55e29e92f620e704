/*
 * Builds a small hidden form with a text field and a send button, and connects both to the
 * UserReporterExample component, whose Button_Send runs on a click.
 */
#include "content/monetization/UserReporterExampleContent.hpp"

#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "game/monetization/UserReporterExample.hpp"

namespace content {

void AddUserReporterExample(engine::ui::RectTransform& canvas) {
    engine::SceneObject& form = engine::ui::CreateUiObject("UserReporterExample", &canvas);
    FromTopLeft(form, {600.0f, 240.0f}, {340.0f, 240.0f});
    form.AddComponent<engine::ui::Image>().SetColor({0.04f, 0.1f, 0.16f, 0.95f});
    // Hidden before the component and controls are added, so the form does not show up while it is
    // being built.
    form.SetActive(false);
    auto& example = form.AddComponent<UserReporterExample>();
    engine::SceneObject& field = engine::ui::CreateUiObject("Text", &engine::ui::RectOf(form));
    FromTopLeft(field, {560.0f, 80.0f}, {20.0f, 20.0f});
    engine::ui::Image& image = field.AddComponent<engine::ui::Image>();
    image.SetColor({1.0f, 1.0f, 1.0f, 0.9f});
    engine::ui::InputField& input = field.AddComponent<engine::ui::InputField>();
    // The field draws its background with the image on its own object and its text with a separate
    // child label, so it needs to be given both.
    input.SetTargetGraphic(&image);
    input.SetTextComponent(
        &Label(field, "Text", "", 24, {0.0f, 0.0f, 0.0f, 1.0f}, engine::ui::TextAnchor::MiddleLeft));
    example.text = engine::Ref<engine::ui::InputField>(input);
    const engine::Ref<UserReporterExample> ref(example);
    engine::SceneObject& send = LabelledButton(form, "SendButton", {240.0f, 64.0f}, "BugReport/Send", [ref] {
        if (ref) ref->Button_Send();
    });
    // Placed from the form's top left corner: (600 - 240) / 2 = 180 centres the button.
    FromTopLeft(send, {240.0f, 64.0f}, {180.0f, 140.0f});
    example.sendButton = engine::Ref<engine::ui::Button>(*send.GetComponent<engine::ui::Button>());
}

}  // namespace content
