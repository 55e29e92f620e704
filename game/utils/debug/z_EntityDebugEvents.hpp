#pragma once

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/ImmediateGui.hpp"

// Logs one line, "<object>.<callback>" and its arguments, for every engine callback its object
// receives, the immediate-mode interface passes and the room service's connection included. The
// interface toolkit's pointer, drag, selection and navigation events are not handled: each logs a
// NotImplementedError.
class z_EntityDebugEvents : public engine::ui::GuiBehaviour,
                            public engine::RoomCallbacks,
                            public engine::RendererVisibilityCallbacks,
                            public engine::CameraRenderCallbacks,
                            public engine::ControllerColliderHitReceiver,
                            public engine::ui::IMoveHandler,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler,
                            public engine::ui::IPointerEnterHandler,
                            public engine::ui::IPointerExitHandler,
                            public engine::ui::ISubmitHandler,
                            public engine::ui::ISelectHandler,
                            public engine::ui::ICancelHandler,
                            public engine::ui::IDeselectHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IDropHandler,
                            public engine::ui::IScrollHandler,
                            public engine::ui::IBeginDragHandler,
                            public engine::ui::IEndDragHandler,
                            public engine::ui::IPointerClickHandler,
                            public engine::ui::IUpdateSelectedHandler,
                            public engine::ui::IInitializePotentialDragHandler {
public:
    void OnBecameVisible() override { Write("OnBecameVisible"); }
    void OnBecameInvisible() override { Write("OnBecameInvisible"); }
    void OnPreCull() override { Write("OnPreCull"); }
    void OnPreRender() override { Write("OnPreRender"); }
    void OnPostRender() override { Write("OnPostRender"); }
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
    void OnConnected() override { Write("OnConnectedToServer"); }

    void OnMove(engine::ui::AxisEventData&) override { NotHandled("OnMove"); }
    void OnPointerDown(engine::ui::PointerEventData&) override { NotHandled("OnPointerDown"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { NotHandled("OnPointerUp"); }
    void OnPointerEnter(engine::ui::PointerEventData&) override { NotHandled("OnPointerEnter"); }
    void OnPointerExit(engine::ui::PointerEventData&) override { NotHandled("OnPointerExit"); }
    void OnSubmit(engine::ui::BaseEventData&) override { NotHandled("OnSubmit"); }
    void OnSelect(engine::ui::BaseEventData&) override { NotHandled("OnSelect"); }
    void OnCancel(engine::ui::BaseEventData&) override { NotHandled("OnCancel"); }
    void OnDeselect(engine::ui::BaseEventData&) override { NotHandled("OnDeselect"); }
    void OnDrag(engine::ui::PointerEventData&) override { NotHandled("OnDrag"); }
    void OnDrop(engine::ui::PointerEventData&) override { NotHandled("OnDrop"); }
    void OnScroll(engine::ui::PointerEventData&) override { NotHandled("OnScroll"); }
    void OnBeginDrag(engine::ui::PointerEventData&) override { NotHandled("OnBeginDrag"); }
    void OnEndDrag(engine::ui::PointerEventData&) override { NotHandled("OnEndDrag"); }
    void OnPointerClick(engine::ui::PointerEventData&) override { NotHandled("OnPointerClick"); }
    void OnUpdateSelected(engine::ui::BaseEventData&) override { NotHandled("OnUpdateSelected"); }
    void OnInitializePotentialDrag(engine::ui::PointerEventData&) override {
        NotHandled("OnInitializePotentialDrag");
    }

protected:
    void Awake() override { Write("Awake"); }
    void Start() override { Write("Start"); }
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override { Write("OnGUI"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void OnApplicationQuit() override { Write("OnApplicationQuit"); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Write(std::string_view callback, std::string_view arguments = {}) const;
    void NotHandled(std::string_view callback) const;
};
