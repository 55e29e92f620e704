/*
 * Checks how queued gizmo callbacks are handled with and without the editor platform. In the
 * editor they wait through a frame until OnDrawGizmos runs them and fills the drawn list;
 * elsewhere the end of the frame discards them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/utils/editor/z_GizmosHelper.hpp"
#include "tests/support/TestApp.hpp"

using engine::Vector3;
using Kind = z_GizmosHelper::Shape::Kind;

namespace {

class EditorMarkersTest : public testing_support::AppTest {
protected:
    z_GizmosHelper& helper() { return *z_GizmosHelper::Instance(); }
};

TEST_F(EditorMarkersTest, TheGizmoPassDrawsQueuedShapesOnceWithTheirColourAndSkipsFailures) {
    app().application().platform = engine::RuntimePlatform::Editor;
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    z_GizmosHelper::DrawLine(Vector3(0.0f), Vector3(1.0f));
    helper().DrawGizmos([] { throw std::runtime_error("broken shape"); });
    z_GizmosHelper::SetColor(red);
    Vector3 centre(2.0f);
    z_GizmosHelper::DrawSphere(centre, 0.5f);
    centre = Vector3(9.0f);  // arguments are taken when queued
    app().Step();
    // The four entries are the line, the throwing callback, the colour change and the sphere. Only
    // two become shapes: the colour is queued as a step of its own, and the exception does not
    // stop the entries after it.
    ASSERT_EQ(helper().callbacks.size(), 4u) << "the editor's pass empties the queue";

    helper().OnDrawGizmos();
    ASSERT_EQ(helper().drawn.size(), 2u);
    EXPECT_EQ(helper().drawn[0].kind, Kind::Line);
    EXPECT_EQ(helper().drawn[1].kind, Kind::Sphere);
    EXPECT_EQ(helper().drawn[1].color, red);
    EXPECT_EQ(helper().drawn[1].a, Vector3(2.0f));
    EXPECT_TRUE(helper().callbacks.empty());
    // A pass with an empty queue also clears the shapes left from the previous one.
    helper().OnDrawGizmos();
    EXPECT_TRUE(helper().drawn.empty()) << "a lasting shape is queued again for every pass";
}

TEST_F(EditorMarkersTest, WithoutAnEditorTheQueueEmptiesAtEachFrameEndWithoutRunning) {
    bool ran = false;
    helper().DrawGizmos([&ran] { ran = true; });
    z_GizmosHelper::DrawCube(Vector3(0.0f), Vector3(1.0f));
    app().Step();
    EXPECT_TRUE(helper().callbacks.empty());
    EXPECT_FALSE(ran);
}

}  // namespace
