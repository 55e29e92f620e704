#include "game/utils/editor/z_GizmosHelper.hpp"

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"

void z_GizmosHelper::OnDrawGizmos() {
    drawn.clear();
    const std::vector<std::function<void()>> queued = std::move(callbacks);
    callbacks.clear();
    for (const std::function<void()>& action : queued) {
        try {
            action();
        } catch (...) {
            // a broken shape must not stop the others
        }
    }
}

engine::Routine z_GizmosHelper::EmptyAtFrameEnds() {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        if (engine::App::Current().application().platform != engine::RuntimePlatform::Editor)
            callbacks.clear();
    }
}

void z_GizmosHelper::Queue(Shape::Kind kind, const engine::Vector3& a, const engine::Vector3& b) {
    if (z_GizmosHelper* helper = Instance())
        helper->DrawGizmos([helper, kind, a, b] {
            helper->drawn.push_back(Shape{kind, helper->color_, a, b});
        });
}

void z_GizmosHelper::SetColor(const engine::Color& color) {
    if (z_GizmosHelper* helper = Instance()) helper->DrawGizmos([helper, color] { helper->color_ = color; });
}

void z_GizmosHelper::DrawCube(const engine::Vector3& position, const engine::Vector3& size) {
    Queue(Shape::Kind::Cube, position, size);
}

void z_GizmosHelper::DrawSphere(const engine::Vector3& position, float radius) {
    Queue(Shape::Kind::Sphere, position, engine::Vector3(radius));
}

void z_GizmosHelper::DrawRay(const engine::Vector3& position, const engine::Vector3& direction) {
    Queue(Shape::Kind::Ray, position, direction);
}

void z_GizmosHelper::DrawLine(const engine::Vector3& start, const engine::Vector3& end) {
    Queue(Shape::Kind::Line, start, end);
}

void z_GizmosHelper::DrawWireCube(const engine::Vector3& position, const engine::Vector3& size) {
    Queue(Shape::Kind::WireCube, position, size);
}
