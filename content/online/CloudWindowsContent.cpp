/*
 * Lays out the two cloud sync windows and hangs them under a holder for the window manager.
 * RegisterCloudWindows files a layout function under each template name, and
 * AddCloudWindowTemplates builds objects from those same names, so the name constants tie the two
 * steps together. Both layouts go through LayOutStatus, which makes the panel and the status line;
 * the upload window then adds its button in the space it reserved at the bottom.
 */
#include "content/online/CloudWindowsContent.hpp"

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncStatusWindow.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncUploadWindow.hpp"
#include "game/ui/windowkit/ui_WindowManagerTemplateRegister.hpp"
#include "game/ui/windowkit/ui_WindowTemplates.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;
using Pelorin::Storage::ui_CloudSyncDownloadWindow;
using Pelorin::Storage::ui_CloudSyncStatusWindow;
using Pelorin::Storage::ui_CloudSyncUploadWindow;

constexpr Vector2 kUploadButtonSize{240.0f, 56.0f};
constexpr float kCloudTitleHeight = 80.0f;
constexpr int kStatusFontSize = 24;
constexpr engine::Color kStatusColor{1.0f, 1.0f, 1.0f, 1.0f};

// A panel with the status line filling it between the title and the bottom margin `bottom`.
void LayOutStatus(ui_CloudSyncStatusWindow& window, float bottom) {
    engine::SceneObject& root = window.gameObject();
    Panel(root, "");
    engine::SceneObject& status = engine::ui::CreateUiObject("Status", &RectOf(root));
    engine::ui::RectTransform& rect = RectOf(status);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors stretch with the panel, so the size delta is an inset. With bottom = 100 the
    // height shrinks by 180, and the shift of (100 - 80) / 2 = 10 upwards leaves 100 free below
    // and 80 above.
    rect.SetSizeDelta({-40.0f, -(kCloudTitleHeight + bottom)});
    rect.SetAnchoredPosition({0.0f, (bottom - kCloudTitleHeight) / 2.0f});
    window.statusText =
        engine::Ref<engine::ui::Text>(Label(status, "StatusText", "", kStatusFontSize, kStatusColor));
}

void LayOutDownloadWindow(ui_CloudSyncDownloadWindow& window) {
    LayOutStatus(window, kMargin);
}

void LayOutUploadWindow(ui_CloudSyncUploadWindow& window) {
    // Reserves the button's height of 56 plus a margin below and above it, so the status text
    // never runs under the button.
    LayOutStatus(window, kUploadButtonSize.y + 2.0f * kMargin);
    engine::SceneObject& button =
        LabelledButton(window.gameObject(), "UploadButton", kUploadButtonSize, "", nullptr);
    engine::ui::RectTransform& rect = RectOf(button);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta(kUploadButtonSize);
    rect.SetAnchoredPosition({0.0f, kMargin});
    // The caption is set on the child named "Label", so this line depends on LabelledButton giving
    // its text object that name.
    button.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>()->SetText("Upload");
    window.uploadButton = engine::Ref<engine::ui::Button>(button.GetComponent<engine::ui::Button>());
}

}  // namespace

void RegisterCloudWindows(engine::App& app) {
    ui_WindowTemplates::Register<ui_CloudSyncDownloadWindow>(
        app.templates(), kCloudSyncDownloadWindowTemplate, LayOutDownloadWindow);
    ui_WindowTemplates::Register<ui_CloudSyncUploadWindow>(app.templates(), kCloudSyncUploadWindowTemplate,
                                                           LayOutUploadWindow);
}

void AddCloudWindowTemplates(engine::SceneObject& parent) {
    engine::SceneObject& holder = engine::ui::CreateUiObject("CloudWindowTemplates");
    holder.transform().SetParent(&parent.transform(), false);
    ui_WindowTemplates::BuildUnder(holder, kCloudSyncDownloadWindowTemplate, "CloudSyncDownloadWindow");
    ui_WindowTemplates::BuildUnder(holder, kCloudSyncUploadWindowTemplate, "CloudSyncUploadWindow");
    // Attached last, when both templates are already children of the holder.
    holder.AddComponent<ui_WindowManagerTemplateRegister>();
}

}  // namespace content
