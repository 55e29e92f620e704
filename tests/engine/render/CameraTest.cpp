/*
 * Checks the camera component inside a running app: which camera is reported as main, how points
 * convert between world, viewport and screen, how bad lens settings are held in range, and in what
 * order cameras render. A helper puts a camera on a new scene object, and the lookups and frames
 * then work on whichever app is current. The conversion tests compare a route with its inverse or
 * with the raw matrices, so they need no table of expected points. The render tests step the app
 * and then read either a shared list of callbacks or the pixels of a small target texture.
 */
#include "engine/render/Camera.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Camera;
using engine::SceneObject;
using engine::Vector3;

// The tag goes on before the component, so the camera is already tagged when it is attached. The
// returned reference points at a component of the new scene object and must not be used once that
// object is destroyed.
Camera& MakeCamera(const std::string& name, const std::string& tag = engine::kUntagged) {
    SceneObject& object = SceneObject::Create(name);
    object.SetTag(tag);
    return object.AddComponent<Camera>();
}

class CameraTest : public testing_support::AppTest {};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("untagged");
    Camera& first = MakeCamera("first", engine::kMainCameraTag);
    Camera& second = MakeCamera("second", engine::kMainCameraTag);
    EXPECT_EQ(Camera::main(), &first);

    // Disabling the component and deactivating its object both take a camera out of the running,
    // so each camera here is removed in a different way.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    // Re-enabling keeps creation order, not enable order.
    second.gameObject().SetActive(true);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    // From here on the reference first is dead, so the checks below use second alone.
    engine::DestroyImmediate(first.gameObject());
    EXPECT_EQ(Camera::main(), &second);
    // Three cameras were made and one destroyed. The untagged one counts here although it can't be
    // the main camera.
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST_F(CameraTest, EachAppHasItsOwnMainCamera) {
    Camera& mine = MakeCamera("mine", engine::kMainCameraTag);
    testing_support::TempFolder otherFolder;
    // Constructing an app also makes it current, which is why main finds nothing on the next line
    // although mine still exists. It is declared after otherFolder and so is destroyed before it.
    engine::App other(testing_support::TestAppOptions(otherFolder.path()));
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& theirs = MakeCamera("theirs", engine::kMainCameraTag);
    EXPECT_EQ(Camera::main(), &theirs);
    // Main follows the current app, so switching back must find mine again while the other app and
    // its camera are still alive.
    app().MakeCurrent();
    EXPECT_EQ(Camera::main(), &mine);
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
    // The expected centre of 400, 300 below is half of this width and height.
    engine::Screen::SetVirtualDisplay({800, 600, 60});
    Camera& camera = MakeCamera("camera");
    camera.transform().SetPosition({1.0f, 2.0f, 3.0f});
    camera.transform().SetRotation(engine::Euler(10.0f, 30.0f, 0.0f));

    // A point straight ahead must land in the middle of the screen whatever the camera's position
    // and rotation, and its z must be the distance along the forward axis, here 5 world units.
    const Vector3 ahead = camera.transform().position() + camera.transform().forward() * 5.0f;
    const Vector3 centre = camera.WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 400.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 5.0f, 1e-4f);

    // The z of a screen point is the depth at which it is placed in the world, so the round trip
    // has to give back 7.5 as well as the two pixel coordinates.
    const Vector3 screen{123.0f, 456.0f, 7.5f};
    const Vector3 world = camera.ScreenToWorldPoint(screen);
    const Vector3 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    EXPECT_NEAR(back.z, screen.z, 1e-4f);

    // The top edge of the viewport lies half the field of view above the forward axis.
    const Vector3 top = camera.ViewportToWorldPoint({0.5f, 1.0f, 1.0f});
    // At depth 1 this point sits about 0.577 above the axis, the tangent of 30 degrees, which
    // corresponds to a vertical field of view of 60 degrees on a camera whose lens was left as
    // created.
    EXPECT_NEAR(engine::Angle(top - camera.transform().position(), camera.transform().forward()), 30.0f,
                1e-3f);

    // Rays start on the near plane and pass through the point.
    const engine::Ray ray = camera.ScreenPointToRay(screen);
    // The origin is checked by its depth, not by its distance from the camera, because an
    // off-centre point on the near plane is farther away than the plane itself.
    EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClipPlane(), 1e-4f);
    // World lies under the same pixel at depth 7.5. Walking the ray by the plain distance reaches
    // it only if the direction has unit length and points the right way.
    const Vector3 along = ray.GetPoint(engine::Distance(ray.origin, world));
    EXPECT_NEAR(engine::Distance(along, world), 0.0f, 1e-3f);
}

TEST_F(CameraTest, MatricesAgreeWithThePointConversions) {
    Camera& camera = MakeCamera("camera");
    camera.transform().SetPosition({-2.0f, 0.5f, 4.0f});
    camera.transform().SetRotation(engine::Euler(-15.0f, 120.0f, 5.0f));
    camera.SetFieldOfView(45.0f);
    camera.SetNearClipPlane(0.1f);
    camera.SetFarClipPlane(200.0f);

    const Vector3 world{3.0f, 1.0f, -1.0f};
    // Vectors stand on the right, so the view matrix applies first and the projection second.
    // Swapping the two would give a different clip position.
    const engine::Vector4 clip =
        camera.projectionMatrix() * camera.worldToCameraMatrix() * engine::Vector4(world, 1.0f);
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    // Dividing by w gives a range of -1 to 1 across the view, and this maps it to 0 to 1: -1
    // becomes 0, 0 becomes 0.5 and 1 becomes 1.
    EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f, viewport.y, 1e-4f);
    // The w of the clip position carries the depth in front of the camera, the same number the
    // viewport point has as z.
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f);
    // The two camera matrices must undo each other, so the point returns to where it began.
    const engine::Vector4 fromCamera =
        camera.cameraToWorldMatrix() * camera.worldToCameraMatrix() * engine::Vector4(world, 1.0f);
    EXPECT_NEAR(engine::Distance(Vector3(fromCamera), world), 0.0f, 1e-4f);
}

TEST_F(CameraTest, SettersKeepTheProjectionUsable) {
    Camera& camera = MakeCamera("camera");
    camera.SetFieldOfView(400.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    // Both planes get values no projection can use. Equal planes would divide by zero, so the test
    // asks for finite matrix entries and leaves the exact clamped distances open.
    camera.SetNearClipPlane(-1.0f);
    camera.SetFarClipPlane(-5.0f);
    const engine::Matrix4x4 projection = camera.projectionMatrix();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(projection[column][row]));

    // The rectangle is cut to the unit square. Its x span of 0.5 to 2.5 becomes 0.5 to 1, a width
    // of 0.5, while its y span of -1 to -0.5 lies wholly below 0 and keeps no height.
    camera.SetRect({0.5f, -1.0f, 2.0f, 0.5f});
    EXPECT_EQ(camera.rect(), (engine::Rect{0.5f, 0.0f, 0.5f, 0.0f}));
    // With no height left the ratio can't be computed, so the aspect falls back to 1.
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
}

// Writes each render callback it hears into a shared list.
class RenderListener : public engine::Behaviour, public engine::CameraRenderCallbacks {
public:
    // The list is held by reference and must outlive the callbacks that write to it. Sharing one
    // list between listeners is what makes the order across cameras visible.
    explicit RenderListener(std::vector<std::string>& heard) : heard_(heard) {}
    void OnPreCull() override { Hear("cull"); }
    void OnPreRender() override { Hear("pre"); }
    void OnPostRender() override { Hear("post"); }

private:
    void Hear(const char* what) { heard_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& heard_;
};

// The front camera is created first but has the higher depth, so creation order and depth order
// differ and the expected list can only come from depth.
TEST_F(CameraTest, EveryEnabledCameraRendersEachFrameInDepthOrder) {
    std::vector<std::string> heard;
    Camera& front = MakeCamera("front");
    front.SetDepth(5.0f);
    front.gameObject().AddComponent<RenderListener>(heard);
    Camera& back = MakeCamera("back");
    back.SetDepth(-1.0f);
    back.gameObject().AddComponent<RenderListener>(heard);
    Camera& off = MakeCamera("off");
    off.gameObject().AddComponent<RenderListener>(heard);
    off.SetEnabled(false);

    app().Step();
    // One camera finishes its three callbacks before the next begins, and the disabled camera adds
    // nothing although its listener is enabled.
    EXPECT_EQ(heard, (std::vector<std::string>{"back:cull", "back:pre", "back:post", "front:cull",
                                               "front:pre", "front:post"}));
    heard.clear();
    // This silences the listener while its camera stays enabled, so callbacks depend on both being
    // enabled.
    front.gameObject().GetComponent<RenderListener>()->SetEnabled(false);
    app().Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"back:cull", "back:pre", "back:post"}));
}

TEST_F(CameraTest, RenderClearsTheTargetWithTheBackgroundColour) {
    Camera& camera = MakeCamera("camera");
    auto target = std::make_shared<engine::RenderTexture>(4, 2, 16);
    camera.SetTargetTexture(target);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::color::red);
    // Size and aspect now come from the 4 by 2 target, not from the screen: 4 / 2 gives 2.
    EXPECT_EQ(camera.pixelWidth(), 4);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);

    app().Step();
    // The pixel at 3, 1 is the corner opposite the origin, so a clear that covered part of the
    // target would show here.
    EXPECT_EQ(target->GetPixel32(3, 1), (engine::Color32{255, 0, 0, 255}));

    // Clearing depth alone must leave colours as they were, so the red of the first frame survives
    // although the background is now blue.
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    camera.SetBackgroundColor(engine::color::blue);
    app().Step();
    EXPECT_EQ(target->GetPixel32(0, 0), (engine::Color32{255, 0, 0, 255}));
}

}  // namespace
