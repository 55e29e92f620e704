#include "engine/ui/Canvas.hpp"

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ComponentQuery.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace engine::ui {

// The app's enabled canvases, updated once per frame before rendering.
class CanvasUpdates {
public:
    CanvasUpdates() {
        App::Current().renderStage(RenderStage::Canvases).Subscribe([this] { Update(); }, this);
    }
    CanvasUpdates(const CanvasUpdates&) = delete;
    CanvasUpdates& operator=(const CanvasUpdates&) = delete;

    void Update() {
        for (Canvas* canvas : canvases.Snapshot())
            if (canvas->isRootCanvas()) canvas->FitToScreen();
        RebuildMarkedLayouts();
    }

    EnabledList<Canvas> canvases;
};

namespace {
CanvasUpdates& Updates() {
    return AppStatic<CanvasUpdates>::Get();
}

Canvas* EnabledCanvasAbove(const Transform* from) {
    for (const Transform* t = from; t; t = t->parent())
        if (const auto canvases = EnabledComponents<Canvas>(t->gameObject()); !canvases.empty())
            return canvases.front();
    return nullptr;
}
}  // namespace

Canvas* CanvasOf(const SceneObject& object) {
    return EnabledCanvasAbove(&object.transform());
}

bool Canvas::isRootCanvas() const {
    return EnabledCanvasAbove(transform().parent()) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = EnabledCanvasAbove(root->transform().parent())) root = above;
    return *root;
}

int Canvas::renderOrder() const {
    if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
    return EnabledCanvasAbove(transform().parent())->renderOrder();
}

float Canvas::scaleFactor() const {
    if (isRootCanvas()) return scaleFactor_;
    return EnabledCanvasAbove(transform().parent())->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        LogError("A canvas scale factor must be above 0", this);
        return;
    }
    scaleFactor_ = factor;
}

void Canvas::FitToScreen() {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        SetScaleFactor(scaler->FactorFor(screen));
    RectTransform& rect = rectTransform();
    rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeDelta(screen / scaleFactor_);
    // A pose set again as it is would still be told to everything below the canvas.
    Transform& pose = transform();
    const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    if (pose.position() != centre || pose.rotation() != kIdentityRotation)
        pose.SetPositionAndRotation(centre, kIdentityRotation);
    const Vector3 scale(scaleFactor_, scaleFactor_, 1.0f);
    if (pose.localScale() != scale) pose.SetLocalScale(scale);
}

void Canvas::ForceUpdateCanvases() {
    Updates().Update();
}

std::vector<Canvas*> Canvas::AllCanvases() {
    return Updates().canvases.Snapshot();
}

void Canvas::OnEnable() {
    rectTransform();
    Updates().canvases.Add(*this);
    if (isRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() {
    Updates().canvases.Remove(*this);
}

}  // namespace engine::ui
