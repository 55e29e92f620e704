/*
 * Checks the geometry of the built-in meshes by measuring it: sizes, centring, winding and normals
 * for each shape, and grid counts for water planes. Winding and normals are compared with each
 * other, so a flipped triangle or an inverted normal shows up as a negative dot product. The last
 * test works on a hand-made triangle, where the expected normal can be computed on paper.
 */
#include <gtest/gtest.h>

#include "engine/render/BuiltinMeshes.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::PrimitiveMesh;
using engine::Vector3;

class BuiltinMeshTest : public testing_support::AppTest {};

TEST_F(BuiltinMeshTest, ShapesHaveTheirSizesOutwardNormalsAndFrontFacesTurningOutwards) {
    const struct {
        PrimitiveMesh shape;
        Vector3 size;
    } cases[] = {{PrimitiveMesh::Box, {1, 1, 1}},    {PrimitiveMesh::Plane, {10, 0, 10}},
                 {PrimitiveMesh::Quad, {1, 1, 0}},   {PrimitiveMesh::Cylinder, {1, 2, 1}},
                 {PrimitiveMesh::Sphere, {1, 1, 1}}, {PrimitiveMesh::Capsule, {1, 2, 1}},
                 {PrimitiveMesh::Cone, {1, 1, 1}}};
    for (const auto& c : cases) {
        const auto mesh = engine::BuiltinMesh(c.shape);
        SCOPED_TRACE(mesh->name());
        const Vector3 size = mesh->bounds().size();
        // Plane and Quad are flat, so their size along one axis must be 0.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], c.size[axis], 1e-3f);
        EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-4f);
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        ASSERT_FALSE(mesh->triangles().empty());
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        // Three indices in a row make one triangle, hence the step of 3 and the division by 3 in
        // the message.
        for (size_t i = 0; i < t.size(); i += 3) {
            const auto a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]),
                       d = static_cast<size_t>(t[i + 2]);
            const Vector3 face = glm::cross(v[b] - v[a], v[d] - v[a]);
            // The length of the cross product is twice the triangle's area, so a triangle this
            // thin has no direction worth comparing.
            if (glm::length(face) < 1e-8f) continue;  // the poles' slivers
            // Clockwise from the front: the face normal agrees with the vertex normals.
            EXPECT_GT(glm::dot(face, n[a] + n[b] + n[d]), 0.0f) << "triangle " << i / 3;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(glm::length(n[i]), 1.0f, 1e-4f);
            // Convex shapes around the origin: normals point away from the middle (or along flat faces).
            if (c.shape != PrimitiveMesh::Plane && c.shape != PrimitiveMesh::Quad) {
                EXPECT_GE(glm::dot(n[i], v[i]), -1e-4f) << "vertex " << i;
            }
        }
    }
}

TEST_F(BuiltinMeshTest, EachShapeIsOneSharedMeshPerApp) {
    // The returned pointers are compared, not the contents: asking twice must give the very same
    // mesh.
    EXPECT_EQ(engine::BuiltinMesh(PrimitiveMesh::Box), engine::BuiltinMesh(PrimitiveMesh::Box));
    EXPECT_NE(engine::BuiltinMesh(PrimitiveMesh::Box), engine::BuiltinMesh(PrimitiveMesh::Sphere));
}

TEST_F(BuiltinMeshTest, WaterPlanesHaveTheirCellsWithinLimits) {
    const struct {
        int asked;
        int cells;
    } cases[] = {{4, 4}, {0, 1}, {-3, 1}, {1000, 256}};
    for (const auto& c : cases) {
        const auto water = engine::MakeWaterPlaneMesh(50.0f, c.asked);
        EXPECT_EQ(water->vertexCount(), (c.cells + 1) * (c.cells + 1)) << c.asked;
        EXPECT_EQ(water->triangles().size(), static_cast<size_t>(c.cells * c.cells * 6)) << c.asked;
        EXPECT_NEAR(water->bounds().size().x, 50.0f, 1e-3f);
    }
}

TEST_F(BuiltinMeshTest, RecalculatedNormalsFollowTheWindingAndSkipBrokenTriangles) {
    engine::Mesh mesh("tri");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    const uint64_t before = mesh.contentVersion();
    // For this triangle (0,1,0) × (1,0,0) = (0,0,-1), which all three vertices receive. The
    // content version must change too, so that a holder of the old number can tell the mesh is
    // different.
    mesh.RecalculateNormals();
    EXPECT_NE(mesh.contentVersion(), before);
    for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, (Vector3{0, 0, -1}));  // towards a viewer at -Z
    // Shrinking the vertices leaves indices that point past them; they are skipped, not read.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}});
    const auto normals = engine::SmoothNormals(mesh.vertices(), mesh.triangles());
    ASSERT_EQ(normals.size(), 2u);
    // The only triangle is skipped, so nothing adds a direction to this vertex and it gets the up
    // vector instead of a zero-length normal.
    EXPECT_EQ(normals[0], (Vector3{0, 1, 0}));
}

}  // namespace
