/*
 * Generates the engine's primitive shapes in code and caches one mesh per shape. Each maker
 * describes its surface as a function from (u, v) to a position and normal; MeshBuilder::Grid
 * samples it and joins the points into triangles, Disc adds flat caps, and Build turns the result
 * into a mesh. For a grid to face outward, the direction of growing u crossed with that of growing
 * v must point against the normal.
 */
#include "engine/render/BuiltinMeshes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/App.hpp"
#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 12;

// Vertices and triangles gathered before they become a mesh. Triangles run clockwise seen from
// their front, as the engine's meshes do.
struct MeshBuilder {
    // Parallel arrays: Add extends all three together, and triangles holds indices into them.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;

    int32_t Add(const Vector3& position, const Vector3& normal, const Vector2& texture) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<int32_t>(vertices.size()) - 1;
    }
    // Two triangles over corners given clockwise from their front.
    void Quad(int32_t a, int32_t b, int32_t c, int32_t d) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }

    // A grid of rows × columns cells whose points `at(u, v)` gives, u and v in 0..1.
    template <class At>
    void Grid(int columns, int rows, At&& at) {
        // Indices start after the vertices already present, so several grids and discs can share
        // one builder.
        const auto first = static_cast<int32_t>(vertices.size());
        // One more point than cells each way. On round shapes the last column repeats the first
        // one's position with u = 1, so the texture does not run backwards across the seam. Both
        // counts must be at least 1, as they are divisors.
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) {
                const Vector2 uvPoint{static_cast<float>(c) / static_cast<float>(columns),
                                      static_cast<float>(r) / static_cast<float>(rows)};
                const auto [position, normal] = at(uvPoint.x, uvPoint.y);
                Add(position, normal, uvPoint);
            }
        const int32_t stride = columns + 1;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // With 10 columns the stride is 11, so row 1, column 2 starts at first + 13 and
                // its quad is 13, 24, 25, 14 counted from first.
                const int32_t i = first + r * stride + c;
                Quad(i, i + stride, i + stride + 1, i + 1);
            }
    }

    // Moves the arrays out, so a builder makes one mesh.
    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

struct PointAndNormal {
    Vector3 position;
    Vector3 normal;
};

// A face of the box: `normal` outward, `u` and `v` its in-plane axes.
void BoxFace(MeshBuilder& b, const Vector3& normal, const Vector3& u, const Vector3& v) {
    b.Grid(1, 1, [&](float s, float t) {
        return PointAndNormal{normal * 0.5f + u * (s - 0.5f) + v * (t - 0.5f), normal};
    });
}

// Each face has four vertices of its own, 24 in all, because corners shared between faces could
// not carry a separate normal for each.
std::shared_ptr<Mesh> MakeBox() {
    MeshBuilder b;
    // u × v points against the normal, so the grid's quads turn clockwise seen from outside.
    BoxFace(b, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    BoxFace(b, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    BoxFace(b, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    BoxFace(b, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    BoxFace(b, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    BoxFace(b, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
    return b.Build("Cube");
}

// A square in the xz plane, centred on the origin and facing up; size 10 with 10 cells gives 121
// vertices one unit apart.
std::shared_ptr<Mesh> MakeFlat(const char* name, float size, int cells) {
    MeshBuilder b;
    b.Grid(cells, cells, [&](float s, float t) {
        return PointAndNormal{{(s - 0.5f) * size, 0.0f, (t - 0.5f) * size}, {0.0f, 1.0f, 0.0f}};
    });
    return b.Build(name);
}

std::shared_ptr<Mesh> MakeQuad() {
    MeshBuilder b;
    b.Grid(1, 1, [](float s, float t) { return PointAndNormal{{s - 0.5f, t - 0.5f, 0.0f}, {0, 0, -1}}; });
    return b.Build("Quad");
}

// Unit direction in the xz plane, turning from +x at s = 0 to +z at s = 0.25.
Vector3 Around(float s) {
    const float angle = s * 2.0f * kPi;
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

// A closed disc at height y facing up (+1) or down (-1).
void Disc(MeshBuilder& b, float y, float facing, float radius) {
    const int32_t centre = b.Add({0.0f, y, 0.0f}, {0.0f, facing, 0.0f}, {0.5f, 0.5f});
    const auto first = static_cast<int32_t>(b.vertices.size());
    for (int i = 0; i <= kRoundSegments; ++i) {
        const Vector3 d = Around(static_cast<float>(i) / kRoundSegments);
        b.Add(d * radius + Vector3{0.0f, y, 0.0f}, {0.0f, facing, 0.0f},
              {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
    }
    for (int32_t i = 0; i < kRoundSegments; ++i) {
        // Around turns from +x towards +z, so a disc facing up takes its ring points in reverse to
        // wind clockwise from its front.
        if (facing > 0.0f) {
            b.triangles.insert(b.triangles.end(), {centre, first + i + 1, first + i});
        } else {
            b.triangles.insert(b.triangles.end(), {centre, first + i, first + i + 1});
        }
    }
}

std::shared_ptr<Mesh> MakeCylinder() {
    MeshBuilder b;
    b.Grid(kRoundSegments, 1, [](float s, float t) {
        const Vector3 d = Around(s);
        return PointAndNormal{d * 0.5f + Vector3{0.0f, t * 2.0f - 1.0f, 0.0f}, d};
    });
    // The caps have vertices of their own, with vertical normals, which keeps the rim a sharp
    // edge.
    Disc(b, 1.0f, 1.0f, 0.5f);
    Disc(b, -1.0f, -1.0f, 0.5f);
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MakeCone() {
    MeshBuilder b;
    b.Grid(kRoundSegments, 1, [](float s, float t) {
        const Vector3 d = Around(s);
        // The radius shrinks by 0.5 over a height of 1, so the side runs along (-0.5, 1) in
        // outward and up parts; (1, 0.5) is perpendicular to it. At t = 1 the points all meet in
        // the tip, but each keeps the normal of its own direction.
        return PointAndNormal{d * (0.5f * (1.0f - t)) + Vector3{0.0f, t - 0.5f, 0.0f},
                              glm::normalize(d + Vector3{0.0f, 0.5f, 0.0f})};
    });
    Disc(b, -0.5f, -1.0f, 0.5f);
    return b.Build("Cone");
}

// A sphere of radius 0.5; with a stretch its halves move apart by that much each, joined by a
// straight band.
std::shared_ptr<Mesh> MakeRound(const char* name, float stretch) {
    const bool band = stretch > 0.0f;
    const int rows = kSphereRings + (band ? 1 : 0);
    MeshBuilder b;
    b.Grid(kRoundSegments, rows, [&](float s, float t) {
        // Recovers the row number from v; rounding absorbs the error of the division in Grid.
        const int row = static_cast<int>(std::lround(t * static_cast<float>(rows)));
        const bool upper = band && row > kSphereRings / 2;
        // The band repeats the equator. With 13 rows, rows 6 and 7 both give ring 6, lowered and
        // raised by the stretch, and later rows shift down by one to end at ring 12.
        const int ring = upper ? row - 1 : row;
        // Runs from the bottom pole to the top, so v grows upwards as the winding needs.
        const float polar = kPi - static_cast<float>(ring) * kPi / static_cast<float>(kSphereRings);
        const Vector3 n = Around(s) * std::sin(polar) + Vector3{0.0f, std::cos(polar), 0.0f};
        const float lift = band ? (upper ? stretch : -stretch) : 0.0f;
        return PointAndNormal{n * 0.5f + Vector3{0.0f, lift, 0.0f}, n};
    });
    return b.Build(name);
}

struct BuiltinMeshes {
    std::map<PrimitiveMesh, std::shared_ptr<Mesh>> made;
};

}  // namespace

std::shared_ptr<Mesh> BuiltinMesh(PrimitiveMesh shape) {
    // The first request inserts a null entry, filled through this reference; later requests return
    // the same mesh, so a change made to it shows for every holder.
    std::shared_ptr<Mesh>& mesh = AppStatic<BuiltinMeshes>::Get().made[shape];
    if (mesh) return mesh;
    switch (shape) {
        case PrimitiveMesh::Box:
            mesh = MakeBox();
            break;
        case PrimitiveMesh::Plane:
            mesh = MakeFlat("Plane", 10.0f, 10);
            break;
        case PrimitiveMesh::Quad:
            mesh = MakeQuad();
            break;
        case PrimitiveMesh::Cylinder:
            mesh = MakeCylinder();
            break;
        case PrimitiveMesh::Sphere:
            mesh = MakeRound("Sphere", 0.0f);
            break;
        case PrimitiveMesh::Capsule:
            // Radius 0.5 and a stretch of 0.5 reach from y = -1 to 1, the same height as the
            // cylinder.
            mesh = MakeRound("Capsule", 0.5f);
            break;
        case PrimitiveMesh::Cone:
            mesh = MakeCone();
            break;
    }
    return mesh;
}

std::shared_ptr<Mesh> MakeWaterPlaneMesh(float size, int32_t cells) {
    // Built anew on each call, not cached. The lower bound keeps Grid from dividing by zero, and
    // the upper one limits the mesh to 257 × 257 vertices.
    return MakeFlat("Water Plane", size, std::clamp(cells, 1, 256));
}

}  // namespace engine
