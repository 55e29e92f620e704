/*
 * Builds the intro out of scene objects and wires them together by reference. AddCutscene first
 * fixes the eye point, since the cabin targets are placed relative to it, then builds the canvas,
 * whose eyelids are shared by the two gauge events. The quick-time events are created on inactive
 * objects and joined to the timeline by a SignalReceiver on the director's object, where a signal
 * name leads to an event's Begin. Playback starts last, when the references and reactions are in
 * place.
 */
#include "content/scenes/CutsceneScene.hpp"

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/timelines/TimelineContent.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/timeline/SignalReceiver.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/cutscene/AimQTEs.hpp"
#include "game/guided/cutscene/CameraFreeLook.hpp"
#include "game/guided/cutscene/GaugeQTEs.hpp"
#include "game/guided/cutscene/QTEActionText.hpp"
#include "game/guided/cutscene/SkipCutscene.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using namespace Torvane::UI::Cutscene;

// The player lies in the cabin; the camera looks along +z.
constexpr Vector3 kEyesPosition{0.0f, 1.2f, -30.0f};
// Offsets from the eyes in world units, added to the eye position by Target. The son, for example,
// lands at (0 + 1.2, 1.2 - 0.6, -30 + 2.5) = (1.2, 0.6, -27.5), ahead of a camera that looks along
// +z.
constexpr Vector3 kSonOffset{1.2f, -0.6f, 2.5f};
constexpr Vector3 kBeltOffset{2.4f, 0.0f, 1.6f};
constexpr Vector3 kWindowOffset{3.0f, 0.6f, 0.4f};
// Given to both gauge events as beginMidSizeDelta, in the canvas units that size MidEye.
constexpr float kEyeOpening = 300.0f;
constexpr Vector2 kQteButtonSize{220.0f, 48.0f};
constexpr Vector2 kGaugeSize{360.0f, 20.0f};
constexpr Vector2 kCrosshairSize{8.0f, 8.0f};
constexpr Color kEyelidColor{0.0f, 0.0f, 0.0f, 0.8f};
constexpr Color kDarknessColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kDarknessHeight = 4000.0f;  // past any screen's edge
constexpr Color kTrackColor{0.1f, 0.1f, 0.1f, 0.6f};
constexpr Color kFillColor{0.95f, 0.85f, 0.5f, 0.9f};
constexpr Color kTargetColor{0.55f, 0.42f, 0.3f, 1.0f};

// Both anchors are the same point, so the rect does not stretch: size is its real size, and
// position is the distance of its centre from that point of the parent. An anchor of {1, 0} with
// position {-160, 48} puts the centre 160 left of and 48 above the parent's bottom right corner.
engine::SceneObject& UiChild(engine::SceneObject& parent, const std::string& name, const Vector2& anchor,
                             const Vector2& size, const Vector2& position) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// A slider used as a progress bar; fromBottom is the height of its centre above the parent's
// bottom edge. The size is kGaugeSize, so a caller that needs another one sets it afterwards, as
// AddSkipBar does.
engine::ui::Slider& Gauge(engine::SceneObject& parent, const std::string& name, float fromBottom) {
    engine::SceneObject& object = UiChild(parent, name, {0.5f, 0.0f}, kGaugeSize, {0.0f, fromBottom});
    object.AddComponent<engine::ui::Image>().SetColor(kTrackColor);
    engine::ui::Slider& slider = object.AddComponent<engine::ui::Slider>();
    // The bar shows a value set from code, so the player must not be able to drag it.
    slider.SetInteractable(false);
    engine::SceneObject& fill = engine::ui::CreateUiObject("Fill", &RectOf(object));
    // Anchored to all four corners with no extra size, the fill has the track's own size until the
    // slider takes it over through SetFillRect.
    RectOf(fill).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(fill).SetSizeDelta({0.0f, 0.0f});
    fill.AddComponent<engine::ui::Image>().SetColor(kFillColor);
    slider.SetFillRect(&RectOf(fill));
    slider.SetValueWithoutNotify(0.0f);
    return slider;
}

// A button placed by screen position (anchored at the bottom left), hidden until aimed at.
engine::ui::Button& QteButton(engine::SceneObject& canvas, const std::string& name, const std::string& key,
                              std::function<void()> onClick) {
    // LabelledButton has to return the object that carries the Button component, because the last
    // line dereferences the lookup without a check.
    engine::SceneObject& object = LabelledButton(canvas, name, kQteButtonSize, key, std::move(onClick));
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    object.SetActive(false);
    return *object.GetComponent<engine::ui::Button>();
}

// A thing of the cabin to aim at, hidden until its event begins.
engine::Transform& Target(engine::Transform& eyes, const std::string& name, const Vector3& offset,
                          const Vector3& size) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    // The position is worked out once in world space and the object has no parent, so it stays put
    // when the camera turns. The eyes must therefore already be at their final place when this is
    // called.
    object.transform().SetPosition(eyes.position() + offset);
    object.transform().SetLocalScale(size);
    // A layer is set by index while the constant is a mask, so the position of its lowest set bit
    // is taken: a mask of 256 would give layer 8. The mask must not be zero, as countr_zero would
    // then return 32, which is no valid bit index.
    object.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmInteractions)));
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::BuiltinMesh(engine::PrimitiveMesh::Box));
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(kTargetColor);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    object.AddComponent<engine::BoxCollider>();
    object.SetActive(false);
    return object.transform();
}

// The object is made inactive before the component is added, so the event does not wake with its
// fields unset. The caller can fill in the remaining references after this returns, as long as the
// object is still inactive.
template <class Qte>
Qte& AddQte(const std::string& name, bool skip) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    Qte& qte = object.AddComponent<Qte>();
    qte.skip = skip;
    return qte;
}

// Shared by EyeQTE and FaintQTE, which both have these fields. They point at the same opening and
// lids but get a slider each, named after their object, such as "EyeQTEGauge". The eyes argument
// must come from Eyes: the children are looked up by name and dereferenced unchecked, so renaming
// MidEye or a lid there breaks this.
template <class Qte>
void SetUpGauge(Qte& qte, engine::SceneObject& canvas, engine::SceneObject& eyes) {
    qte.canCameraRotate = false;
    qte.enableCrosshair = false;
    qte.interpolateCameraAfterEnd = false;
    qte.beginMidSizeDelta = kEyeOpening;
    engine::Transform& mid = *eyes.transform().Find("MidEye");
    qte.midEye = engine::Ref<RectTransform>(RectOf(mid));
    for (const char* lid : {"TopLid", "BottomLid"}) qte.eyes.emplace_back(RectOf(*mid.Find(lid)));
    qte.forceSlider =
        engine::Ref<engine::ui::Slider>(Gauge(canvas, qte.gameObject().name() + "Gauge", 60.0f));
    // Both gauges occupy the same spot above the canvas's bottom edge, so they start hidden and
    // must not be shown together.
    qte.forceSlider->gameObject().SetActive(false);
}

// Over the gauge: its hint, named once it first shows, since the gauge starts hidden.
void AddActionHint(engine::SceneObject& gauge, const std::string& action, const std::string& key) {
    // The hint is 28 high with its centre 20 above the gauge's top edge, which leaves a gap of 20
    // - 14 = 6 between them.
    engine::SceneObject& object = UiChild(gauge, "Hint", {0.5f, 1.0f}, {kGaugeSize.x, 28.0f}, {0.0f, 20.0f});
    engine::ui::Text& label = Label(object, "Text", "", 18, {1.0f, 1.0f, 1.0f, 1.0f});
    QTEActionText& hint = object.AddComponent<QTEActionText>();
    hint.qteActioName = action;
    hint.localizedKey = key;
    hint.text = engine::Ref<engine::ui::Text>(label);
}

// The eyes: an opening (`MidEye`, its height how far they are open) with a soft lid at each of its
// edges, and darkness past the lids. The gauges size the opening and the lids.
engine::SceneObject& Eyes(engine::SceneObject& canvas) {
    engine::SceneObject& eyes = engine::ui::CreateUiObject("Eyes", &RectOf(canvas));
    RectOf(eyes).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(eyes).SetSizeDelta({0.0f, 0.0f});
    engine::SceneObject& mid = UiChild(eyes, "MidEye", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Replaces the point anchors from UiChild with a stretch across the full width. The height
    // still comes from the size delta, which is zero, so the eyes start closed.
    RectOf(mid).SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    for (const auto& [name, edge] : {std::pair{"TopLid", 1.0f}, std::pair{"BottomLid", 0.0f}}) {
        // Anchored on the opening's edge and growing away from it.
        const float outward = 1.0f - edge;
        engine::SceneObject& lid = engine::ui::CreateUiObject(name, &RectOf(mid));
        RectTransform& rect = RectOf(lid);
        rect.SetAnchors({0.0f, edge}, {1.0f, edge});
        // The pivot lies on the side that touches the opening. The top lid has edge 1 and pivot 0,
        // so added height goes upwards; the bottom lid has edge 0 and pivot 1, so it goes
        // downwards.
        rect.SetPivot({0.5f, outward});
        rect.SetSizeDelta({0.0f, 0.0f});
        lid.AddComponent<engine::ui::Image>().SetColor(kEyelidColor);
        // A child of the lid, placed by the same edge and pivot rule, so it begins where the lid
        // ends and moves outwards by itself when a gauge makes the lid taller.
        engine::SceneObject& dark = engine::ui::CreateUiObject("Dark", &rect);
        RectTransform& beyond = RectOf(dark);
        beyond.SetAnchors({0.0f, edge}, {1.0f, edge});
        beyond.SetPivot({0.5f, outward});
        beyond.SetSizeDelta({0.0f, kDarknessHeight});
        dark.AddComponent<engine::ui::Image>().SetColor(kDarknessColor);
    }
    return eyes;
}

void AddSkipBar(engine::SceneObject& canvas) {
    // With a width of 280 and its centre 160 from the right, the bar keeps 160 - 140 = 20 units
    // clear of the canvas's right edge.
    engine::SceneObject& object =
        UiChild(canvas, "SkipCutscene", {1.0f, 0.0f}, {280.0f, 64.0f}, {-160.0f, 48.0f});
    SkipCutscene& skip = object.AddComponent<SkipCutscene>();
    skip.skipSlider = engine::Ref<engine::ui::Slider>(Gauge(object, "SkipSlider", 12.0f));
    // The standard gauge is 360 wide and would stick out of this 280-wide box, so it is narrowed
    // here.
    RectOf(skip.skipSlider->gameObject()).SetSizeDelta({260.0f, 12.0f});
    engine::SceneObject& label = UiChild(object, "SkipText", {0.5f, 1.0f}, {280.0f, 28.0f}, {0.0f, -14.0f});
    skip.skipDescription =
        engine::Ref<engine::ui::Text>(Label(label, "Text", "", 18, {1.0f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace

void AddCutscene() {
    // Passed to the five events as their skip flag.
    const bool nobodyToAct = engine::RenderDevice::current() == nullptr;

    engine::SceneObject& object = engine::SceneObject::Create("IntroCutsceneManager");
    IntroCutsceneManager& manager = object.AddComponent<IntroCutsceneManager>();
    engine::PlayableDirector& director = object.AddComponent<engine::PlayableDirector>();
    director.SetPlayableAsset(engine::Timelines::Find(kNewGameCutsceneTimeline));
    manager.cutsceneTimeline = director;

    engine::Camera* camera = engine::FindObjectOfType<engine::Camera>();
    engine::SceneObject& look = engine::SceneObject::Create("CutsceneEyes");
    look.transform().SetPosition(kEyesPosition);
    if (camera) {
        // Keeping the local rather than the world placement and then zeroing it puts the camera
        // exactly at the eye point, facing the parent's +z, wherever it stood before.
        camera->transform().SetParent(&look.transform(), false);
        camera->transform().SetLocalPosition(Vector3(0.0f));
        camera->transform().SetLocalEulerAngles(Vector3(0.0f));
    }
    // Without a camera the free look sits on the eye object itself, so there is still a transform
    // to place the targets from. In both cases its world position is kEyesPosition.
    engine::SceneObject& freeLookObject = camera ? camera->gameObject() : look;
    CameraFreeLook& freeLook = freeLookObject.AddComponent<CameraFreeLook>();
    freeLook.Camera = engine::Ref<engine::Camera>(camera);
    freeLook.SetEnabled(false);
    manager.cameraFreeLook = freeLook;
    engine::Transform& eyesAt = freeLookObject.transform();

    // Buttons need an event system for their clicks, but one that already exists is kept instead
    // of adding a second.
    if (!engine::ui::EventSystem::current())
        engine::SceneObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::SceneObject& canvas = engine::ui::CreateUiObject("CutsceneCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& eyes = Eyes(canvas);
    engine::SceneObject& crosshair = UiChild(canvas, "Crosshair", {0.5f, 0.5f}, kCrosshairSize, {0.0f, 0.0f});
    crosshair.AddComponent<engine::ui::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    manager.crosshair = engine::Ref<engine::SceneObject>(crosshair);
    // A 400 by 400 area centred in the right half of the screen; it starts hidden and the manager
    // holds the reference to it.
    engine::SceneObject& lookPad =
        UiChild(canvas, "LookMobile", {0.75f, 0.5f}, {400.0f, 400.0f}, {0.0f, 0.0f});
    lookPad.SetActive(false);
    manager.lookMobile = engine::Ref<engine::SceneObject>(lookPad);

    EyeQTE& eye = AddQte<EyeQTE>("EyeQTE", nobodyToAct);
    SetUpGauge(eye, canvas, eyes);
    // Has to follow SetUpGauge, which creates the slider that the hint hangs on.
    AddActionHint(eye.forceSlider->gameObject(), "Jump", "Cutscene/EyeHint");
    FaintQTE& faint = AddQte<FaintQTE>("FaintQTE", nobodyToAct);
    SetUpGauge(faint, canvas, eyes);
    faint.jumpTimelineBefore = true;
    faint.jumpingTimeBefore = static_cast<float>(kFaintAwakeTime);

    // The events receive the mask itself, while Target turns the same constant into a layer index,
    // so the targets lie on the layer that the events are given.
    const int32_t interactions = z_Layers::lmInteractions;
    WakeSonQTE& son = AddQte<WakeSonQTE>("WakeSonQTE", nobodyToAct);
    son.son = Target(eyesAt, "Son", kSonOffset, {0.6f, 0.4f, 1.2f});
    son.interactionLayerSon = interactions;
    // The callback keeps a Ref and tests it, so a click does nothing once the event is gone. The
    // belt and window buttons follow the same pattern.
    son.wakeSonButton =
        QteButton(canvas, "WakeSonButton", "Cutscene/WakeSon", [qte = engine::Ref<WakeSonQTE>(son)] {
            if (qte) qte->Button_WakeSon();
        });
    BeltQTE& belt = AddQte<BeltQTE>("BeltQTE", nobodyToAct);
    belt.beltPoint = Target(eyesAt, "Belt", kBeltOffset, {0.4f, 0.2f, 0.4f});
    belt.interactionLayer = interactions;
    belt.takeBeltButton =
        QteButton(canvas, "TakeBeltButton", "Cutscene/TakeBelt", [qte = engine::Ref<BeltQTE>(belt)] {
            if (qte) qte->Button_TakeBelt();
        });
    OpenWindowQTE& window = AddQte<OpenWindowQTE>("OpenWindowQTE", nobodyToAct);
    window.windowPoint = Target(eyesAt, "Window", kWindowOffset, {0.1f, 0.8f, 0.8f});
    window.interactionLayer = interactions;
    window.openWindowButton = QteButton(canvas, "OpenWindowButton", "Cutscene/OpenWindow",
                                        [qte = engine::Ref<OpenWindowQTE>(window)] {
                                            if (qte) qte->Button_OpenWindow();
                                        });
    AddSkipBar(canvas);

    engine::SignalReceiver& signals = object.AddComponent<engine::SignalReceiver>();
    // The receiver is captured by reference because this helper is used within the function alone.
    // The reaction outlives it and so holds its own Ref to the event.
    const auto begin = [&signals](const char* signal, BaseQTE& qte) {
        signals.AddReaction(signal, [ref = engine::Ref<BaseQTE>(qte)] {
            if (ref) ref->Begin();
        });
    };
    begin(kBeginEyeSignal, eye);
    begin(kBeginWakeSonSignal, son);
    begin(kBeginBeltSignal, belt);
    begin(kBeginOpenWindowSignal, window);
    begin(kBeginFaintSignal, faint);
    signals.AddReaction(kCutsceneEndSignal, [ref = engine::Ref<IntroCutsceneManager>(manager)] {
        if (ref) ref->OnEndCutscene();
    });
    // Must stay last: a signal at the very start of the timeline would otherwise find no reaction
    // to run.
    director.Play();
}

}  // namespace content
