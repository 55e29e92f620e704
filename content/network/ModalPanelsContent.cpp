// The lobby controller's modal panels: the connection panel and the black screen.
#include "content/network/NetworkContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/network/LobbyController.hpp"
#include "game/ui/BlackScreenWindow.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanelColor{0.05f, 0.12f, 0.2f, 0.95f};
constexpr int kFontSize = 24;

void FillParent(engine::SceneObject& object) {
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(engine::Vector2(0.0f));
    rect.SetAnchoredPosition(engine::Vector2(0.0f));
}

// A shade over the whole screen that takes every tap, with the connecting text in the middle.
void BuildConnectionPanel(engine::SceneObject& root) {
    FillParent(root);
    root.AddComponent<engine::ui::Image>().SetColor(kShade);
    engine::SceneObject& panel = engine::ui::CreateUiObject("Panel", &RectOf(root));
    RectOf(panel).SetSizeDelta({420.0f, 96.0f});
    panel.AddComponent<engine::ui::Image>().SetColor(kPanelColor);
    LocalizedLabel(panel, "Text", "ModalPanelConnection/Text", kFontSize, kInk);
}

// A black window over the whole screen, hidden until it opens.
void BuildBlackScreen(engine::SceneObject& root) {
    FillParent(root);
    AddWindowLook(root, kWindowAnimator);
    root.AddComponent<BlackScreenWindow>();
    root.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 1.0f});
}

}  // namespace

void RegisterModalPanelTemplates(engine::App& app) {
    app.templates().Register(kModalPanelConnection, BuildConnectionPanel);
    app.templates().Register(kModalPanelBlackScreen, BuildBlackScreen);
}

void SetModalPanels(LobbyController& lobby) {
    lobby.ModalPanelConnectionTemplate = kModalPanelConnection;
    lobby.ModalPanelBlackScreenTemplate = kModalPanelBlackScreen;
}

}  // namespace content
