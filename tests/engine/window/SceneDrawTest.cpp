/*
 * Builds small scenes, draws them in a real window and judges the result by the pixels read back.
 * The usual path adds a camera, then light and objects, calls Frame, and samples the returned
 * block with At and Near against colours taken from the material, the camera or the render
 * settings. Helpers supply meshes with chosen normals or vertex colours and turn world positions
 * into pixels. Parameterised suites run one body over viewports, culling masks and renderer kinds.
 * Render settings are reached through a shared current object, so a change there counts from the
 * next frame drawn.
 */
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/effects/LineRenderer.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/engine/window/WindowFixture.hpp"

namespace {

using namespace window_test;
using engine::Color32;
using engine::PixelBlock;
using engine::PrimitiveMesh;
using engine::Vector3;

// The screen rectangle a world box covers for the camera, in whole pixels.
struct PixelBox {
    // The lower corner is rounded down and the upper one up, so a box from 10.3 to 20.6 is kept as
    // 10 and 21. Rows count from the bottom of the window, as they do for At.
    int x0, y0, x1, y1;
};

// Projects all eight corners, because under perspective the nearer face can reach further out on
// screen than the far one. The box has to lie in front of the camera for its corners to have
// usable screen points.
PixelBox Project(const engine::Camera& camera, const engine::Bounds& box) {
    // The minimums start at the window's far edges and the maximums at zero, so a corner on screen
    // narrows both. Corners past the left or bottom edge still count: an x of -3 makes x0 -3.
    PixelBox r{kWidth, kHeight, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the side on each axis: i = 5 is binary 101 and gives (1,
        // -1, 1).
        const Vector3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        const Vector3 p = camera.WorldToScreenPoint(box.center + box.extents * sign);
        r.x0 = std::min(r.x0, static_cast<int>(std::floor(p.x)));
        r.y0 = std::min(r.y0, static_cast<int>(std::floor(p.y)));
        r.x1 = std::max(r.x1, static_cast<int>(std::ceil(p.x)));
        r.y1 = std::max(r.y1, static_cast<int>(std::ceil(p.y)));
    }
    return r;
}

// Looks at the whole screen and counts the pixels outside the box that pass the test, so a result
// of zero means nothing of that colour strayed.
int CountOutside(const PixelBlock& screen, const PixelBox& box, const std::function<bool(Color32)>& test) {
    int count = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            // The box is widened by one pixel on each side to allow for rounding at the edges of
            // drawn triangles: columns 10 to 21 excuse 9 to 22.
            const bool inside = x >= box.x0 - 1 && x <= box.x1 + 1 && y >= box.y0 - 1 && y <= box.y1 + 1;
            if (!inside && test(At(screen, x, y))) ++count;
        }
    return count;
}

class SceneDrawTest : public WindowTest {};

TEST_F(SceneDrawTest, TheWindowNamesItsGraphicsDeviceForDeviceReports) {
    // This name is not empty, so the emptiness check below would let it pass.
    EXPECT_NE(app().application().graphicsDeviceName, "Null Device");
    EXPECT_FALSE(app().application().graphicsDeviceName.empty());
    EXPECT_FALSE(app().application().graphicsDeviceVersion.empty());
}

TEST_F(SceneDrawTest, SolidColourCameraFillsTheWindow) {
    AddCamera();
    const PixelBlock screen = Frame();
    // The size is asserted first because an empty block would send the loop below round zero times
    // and pass.
    ASSERT_EQ(screen.width, kWidth);
    ASSERT_EQ(screen.height, kHeight);
    for (const Color32 p : screen.pixels)
        ASSERT_TRUE(Near(p, Background())) << int(p.r) << "," << int(p.g) << "," << int(p.b);
}

TEST_F(SceneDrawTest, LitBoxShowsLitPixelsInsideItsProjectedRectangleAndBackgroundOutside) {
    engine::Camera& camera = AddCamera();
    AddSun();
    // The box stands off both axes, so a frame mirrored sideways or upside down would leave box
    // pixels outside the projected rectangle.
    auto& box = AddMesh(PrimitiveMesh::Box, {0.3f, -0.2f, 4.0f}, Coloured({1.0f, 0.8f, 0.2f, 1.0f}));
    box.transform().SetRotation(
        engine::Euler(0.0f, 180.0f, 0.0f));  // any turn of a box faces the light alike
    const PixelBlock screen = Frame();
    const PixelBox r = Project(camera, box.bounds());
    // A collapsed rectangle would make the centre sample below say nothing about the box.
    ASSERT_GT(r.x1 - r.x0, 10);
    const Color32 centre = At(screen, (r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    // Lit: the light's full colour plus ambient, well above the ambient-only shade.
    EXPECT_GT(centre.r, 200);
    // Without shading, the material's 0.8 and 0.2 would come out as 204 and 51, so the limits of
    // 150 and 100 leave room for the light yet still tell the channels apart.
    EXPECT_GT(centre.g, 150);
    EXPECT_LT(centre.b, 100);
    EXPECT_EQ(CountOutside(screen, r, [](Color32 p) { return !Near(p, Background()); }), 0);
}

TEST_F(SceneDrawTest, AmbientOnlyLightsABoxWithoutSunDimly) {
    AddCamera();
    // White leaves the light's colour unchanged when multiplied by it, so the pixel can be
    // compared with the ambient setting itself.
    auto& box = AddMesh(PrimitiveMesh::Box, {0.0f, 0.0f, 4.0f}, Coloured({1.0f, 1.0f, 1.0f, 1.0f}));
    (void)box;
    const Color32 centre = At(Frame(), kWidth / 2, kHeight / 2);
    const Color32 ambient = engine::ToColor32(engine::RenderSettings::current().ambientSkyColor);
    EXPECT_TRUE(Near(centre, ambient, 3)) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
}

// A square facing the camera with one normal turned partly away from the light; `uneven` adds a
// triangle of no area whose corners have another normal, so the mesh's triangles no longer share
// one normal each.
std::shared_ptr<engine::Mesh> TurnedSquare(bool uneven) {
    // Negative z points back at the camera, which looks along positive z. With x 0.6 and z -0.8
    // the normal leans about 37 degrees to the side.
    const Vector3 normal = glm::normalize(Vector3{0.6f, 0.0f, -0.8f});
    std::vector<Vector3> vertices{
        {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}};
    std::vector<Vector3> normals(4, normal);
    // The corners run clockwise as the camera sees them, and both triangles share the diagonal
    // from 0 to 2.
    std::vector<int32_t> triangles{0, 1, 2, 0, 2, 3};
    // The added triangle has all three corners at corner 0, so it covers no pixel and only changes
    // what the mesh's normals look like as a whole. Vertices and normals both grow from four to
    // seven, and the indices 4 to 6 rely on the square coming first.
    if (uneven) {
        vertices.insert(vertices.end(), 3, vertices[0]);
        normals.insert(normals.end(), {Vector3{0, 0, -1}, Vector3{0, 1, 0}, Vector3{1, 0, 0}});
        triangles.insert(triangles.end(), {4, 5, 6});
    }
    auto mesh = std::make_shared<engine::Mesh>(uneven ? "uneven" : "even");
    // Vertices go in before the normals and triangles that refer to them.
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

TEST_F(SceneDrawTest, SquaresLitAtTheirCornersMatchSquaresLitPixelByPixel) {
    engine::Camera& camera = AddCamera();
    AddSun();
    const auto material = Coloured({0.9f, 0.5f, 0.3f, 1.0f});
    // The two squares mirror each other about the view's centre at one depth, with one material
    // and the same corner normals. Only the second gets the extra triangle, so a difference in
    // colour points to how the light was worked out.
    const float xs[2] = {-0.8f, 0.8f};
    for (int i = 0; i < 2; ++i) {
        auto& object = engine::SceneObject::Create("square");
        object.transform().SetPosition({xs[i], 0.0f, 4.0f});
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(TurnedSquare(i == 1));
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    }
    const PixelBlock screen = Frame();
    Color32 centres[2];
    for (int i = 0; i < 2; ++i) {
        const Vector3 p = camera.WorldToScreenPoint({xs[i], 0.0f, 4.0f});
        // The cast drops the fraction and so names the pixel that holds the point: 42.7 falls in
        // column 42.
        centres[i] = At(screen, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Two squares that both failed to draw would match each other as background, so the first is
    // checked to be there.
    EXPECT_FALSE(Near(centres[0], Background()));
    EXPECT_TRUE(Near(centres[0], centres[1], 1))
        << int(centres[0].r) << "," << int(centres[0].g) << "," << int(centres[0].b) << " against "
        << int(centres[1].r) << "," << int(centres[1].g) << "," << int(centres[1].b);
}

// An unlit square facing the camera, its left corners `left` and its right corners `right`.
std::shared_ptr<engine::Mesh> ColouredSquare(const engine::Color& left, const engine::Color& right) {
    // No normals are set, so the mesh suits materials that take no light, such as the one it is
    // drawn with below.
    auto mesh = std::make_shared<engine::Mesh>("coloured");
    mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
    // Corners 0 and 1 are on the left, 2 and 3 on the right. With two different colours each
    // triangle therefore mixes them: the first holds left, left, right and the second left, right,
    // right.
    mesh->SetColors({left, left, right, right});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Colour at a quarter and three quarters across a horizontal span of the screen, at its height.
std::array<Color32, 2> QuarterPoints(const PixelBlock& screen, const engine::Camera& camera,
                                     const Vector3& from, const Vector3& to) {
    // The points are divided in the world and then projected. That matches quarters on the screen
    // only while both ends are equally far from the camera, as they are in the calls below.
    const Vector3 a = camera.WorldToScreenPoint(from + (to - from) * 0.25f);
    const Vector3 b = camera.WorldToScreenPoint(from + (to - from) * 0.75f);
    return {At(screen, static_cast<int>(a.x), static_cast<int>(a.y)),
            At(screen, static_cast<int>(b.x), static_cast<int>(b.y))};
}

// Triangles of one colour each take it whole; colours that differ across a triangle still blend.
TEST_F(SceneDrawTest, VertexColoursShowWholeOnPlainTrianglesAndBlendAcrossMixedOnes) {
    engine::Camera& camera = AddCamera();
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // The squares are one unit high, so they span 0.1 to 1.1 and -1.1 to -0.1. That leaves the
    // strip from -0.1 to 0.1 for the line, which is 0.2 wide, and the three shapes do not cover
    // each other.
    const float ys[2] = {0.6f, -0.6f};
    const engine::Color rights[2] = {red, blue};
    for (int i = 0; i < 2; ++i) {
        auto& object = engine::SceneObject::Create("square");
        object.transform().SetPosition({0.0f, ys[i], 4.0f});
        // The upper square is red on both sides and the lower one runs from red to blue.
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(ColouredSquare(red, rights[i]));
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
            std::make_shared<engine::Material>("Unlit/Color"));
    }
    auto& line = engine::SceneObject::Create("line").AddComponent<engine::LineRenderer>();
    line.SetPositions({{-1.0f, 0.0f, 4.0f}, {1.0f, 0.0f, 4.0f}});
    line.SetStartWidth(0.2f);
    line.SetEndWidth(0.2f);
    line.SetStartColor(red);
    line.SetEndColor(blue);
    const PixelBlock screen = Frame();

    // The upper square has a single colour, so both samples must be pure red within one step; any
    // blending with another colour would show here.
    for (const Color32 p : QuarterPoints(screen, camera, {-0.5f, ys[0], 4.0f}, {0.5f, ys[0], 4.0f}))
        EXPECT_TRUE(Near(p, Color32{255, 0, 0, 255}, 1)) << int(p.r) << "," << int(p.g) << "," << int(p.b);
    for (const Vector3 y : {Vector3{0.0f, ys[1], 4.0f}, Vector3{0.0f, 0.0f, 4.0f}}) {
        // The line is two units long and the square one, so half the span is 1 or 0.5. The exact
        // comparison holds because y.y is the literal zero given above.
        const float half = y.y == 0.0f ? 1.0f : 0.5f;
        const auto [left, right] =
            QuarterPoints(screen, camera, y - Vector3{half, 0, 0}, y + Vector3{half, 0, 0});
        // An even blend from red to blue gives about 191 red and 64 blue at the first quarter, and
        // the reverse at the third. A lead of 60 shows the direction, and the floor of 20 for the
        // weaker colour shows that the two mix rather than switch.
        EXPECT_GT(left.r, left.b + 60) << "y " << y.y;
        EXPECT_GT(right.b, right.r + 60) << "y " << y.y;
        EXPECT_GT(left.b, 20) << "y " << y.y;
        EXPECT_GT(right.r, 20) << "y " << y.y;
    }
}

TEST_F(SceneDrawTest, SkyboxCamerasShowSkyAboveTheHorizonAndGroundBelow) {
    AddCamera().SetClearFlags(engine::CameraClearFlags::Skybox);
    const engine::RenderSettings& settings = engine::RenderSettings::current();
    const PixelBlock screen = Frame();
    // Row 0 is the bottom of the window, so the highest row is the one compared with the sky
    // colour and the middle row, at the horizon, with the equator colour.
    const struct {
        int y;
        engine::Color expected;
    } cases[] = {{kHeight - 1, settings.ambientSkyColor},
                 {kHeight / 2, settings.ambientEquatorColor},
                 {0, settings.ambientGroundColor}};
    for (const auto& c : cases) {
        const Color32 p = At(screen, kWidth / 2, c.y);
        EXPECT_TRUE(Near(p, engine::ToColor32(c.expected), 6))
            << "row " << c.y << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
}

// The sky paints what the meshes leave, whether the camera has the whole window or a part of it:
// nothing of an earlier frame stays, and the rest of the window starts black.
struct SkyboxViewportCase {
    // Given as fractions of the window in the order x, y, width, height: {0.5, 0, 0.5, 1} is the
    // right half over the full height.
    engine::Rect rect;
    bool leftEdgeIsSky;  // else black
};

class SkyboxViewportTest : public WindowTest, public testing::WithParamInterface<SkyboxViewportCase> {};

TEST_P(SkyboxViewportTest, FramesKeepNothingOfTheFrameBeforeAndTheRestOfTheWindowIsBlack) {
    engine::Camera& camera = AddCamera();
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    camera.SetRect(GetParam().rect);
    AddSun();
    auto& box = AddMesh(PrimitiveMesh::Box, {0.5f, 0.0f, 3.0f}, Coloured({1.0f, 0.0f, 0.0f, 1.0f}));
    // This column lies in both viewports, and in the right half it is the viewport's own middle.
    // The multiplication has to come first, since 3 / 4 alone is zero in whole numbers.
    const int boxX = kWidth * 3 / 4;
    // The first frame must really show the red box here; otherwise the second frame would have
    // nothing to leave behind and the check on it would prove little.
    const Color32 lit = At(Frame(), boxX, kHeight / 2);
    EXPECT_GT(lit.r, 150);
    EXPECT_LT(lit.g, 60);

    // Only the box goes away between the frames. The pixel it covered must now be painted by the
    // sky, and red here would mean the earlier picture was kept.
    box.gameObject().SetActive(false);
    const PixelBlock screen = Frame();
    const Color32 equator = engine::ToColor32(engine::RenderSettings::current().ambientEquatorColor);
    const Color32 uncovered = At(screen, boxX, kHeight / 2);
    EXPECT_TRUE(Near(uncovered, equator, 6)) << int(uncovered.r) << "," << int(uncovered.g);
    // Column 0 belongs to the full viewport but lies outside the right half, where no camera
    // paints and black is expected.
    const Color32 edge = At(screen, 0, kHeight / 2);
    EXPECT_TRUE(Near(edge, GetParam().leftEdgeIsSky ? equator : Color32{0, 0, 0, 255}, 6))
        << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
}

INSTANTIATE_TEST_SUITE_P(Viewports, SkyboxViewportTest,
                         testing::Values(SkyboxViewportCase{{0.0f, 0.0f, 1.0f, 1.0f}, true},
                                         SkyboxViewportCase{{0.5f, 0.0f, 0.5f, 1.0f}, false}));

TEST_F(SceneDrawTest, FogFadesDistantObjectsToTheFogColour) {
    AddCamera();
    AddSun();
    // The box stands close to the end of the linear fog range set below. A surface at distance 9
    // in fog from 0 to 10 keeps (10 - 9) / 10 = 0.1 of its own colour.
    AddMesh(PrimitiveMesh::Box, {0.0f, 0.0f, 9.5f}, Coloured({0.0f, 0.0f, 1.0f, 1.0f}));
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings.fogColor = {1.0f, 0.0f, 0.0f, 1.0f};
    // By the usual formulas at distance 9, exponential fog of density 1 leaves exp(-9), about
    // 0.0001 of the object, while squared fog of density 0.01 leaves exp(-0.0081), about 0.99. The
    // first case shows that the switch wins over a mode that would otherwise hide the box.
    const struct {
        bool fog;
        engine::FogMode mode;
        float density;
        bool foggy;  // mostly the fog's red rather than the box's blue
    } cases[] = {{false, engine::FogMode::Linear, 0.0f, false},
                 {true, engine::FogMode::Linear, 0.0f, true},
                 {true, engine::FogMode::Exponential, 1.0f, true},
                 {true, engine::FogMode::ExponentialSquared, 0.01f, false}};
    settings.fogStartDistance = 0.0f;
    settings.fogEndDistance = 10.0f;
    for (const auto& c : cases) {
        settings.fog = c.fog;
        settings.fogMode = c.mode;
        settings.fogDensity = c.density;
        const Color32 p = At(Frame(), kWidth / 2, kHeight / 2);
        // The fog is pure red and the box pure blue, so comparing the two channels tells which
        // dominates without fixing an exact shade.
        EXPECT_EQ(p.r > p.b, c.foggy) << static_cast<int>(c.mode) << ": " << int(p.r) << "," << int(p.b);
    }
}

TEST_F(SceneDrawTest, SecondCameraWithHigherDepthDrawsOverTheFirstOnlyInItsViewport) {
    const engine::Color second{0.9f, 0.1f, 0.1f, 1.0f};
    // Made first, so only its depth puts it on top.
    AddCamera(second, 1.0f).SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    // Covers the whole window from a lower depth. If creation order decided instead, this camera
    // would paint over the small one.
    AddCamera(kBackground, 0.0f);
    const PixelBlock screen = Frame();
    // The small viewport is the upper right quarter. Besides the middle of each quarter, the table
    // samples the second pixel inside and the second outside its lower left corner, so an edge
    // that is off by a few pixels is noticed.
    const struct {
        int x, y;
        Color32 expected;
    } cases[] = {{kWidth * 3 / 4, kHeight * 3 / 4, engine::ToColor32(second)},
                 {kWidth / 2 + 1, kHeight / 2 + 1, engine::ToColor32(second)},
                 {kWidth / 4, kHeight / 4, Background()},
                 {kWidth * 3 / 4, kHeight / 4, Background()},
                 {kWidth / 4, kHeight * 3 / 4, Background()},
                 {kWidth / 2 - 2, kHeight / 2 - 2, Background()}};
    for (const auto& c : cases)
        EXPECT_TRUE(Near(At(screen, c.x, c.y), c.expected)) << "at " << c.x << "," << c.y;
}

struct CullingCase {
    int layer;
    // Bit n stands for layer n: 1 << 8 lets through layer 8 only, ~(1 << 8) everything else, -1
    // every layer and 0 none.
    int32_t mask;
    bool drawn;
};

class CullingTest : public WindowTest, public testing::WithParamInterface<CullingCase> {};

TEST_P(CullingTest, OnlyLayersInTheCullingMaskAreDrawn) {
    engine::Camera& camera = AddCamera();
    camera.SetCullingMask(GetParam().mask);
    AddSun();
    auto& box = AddMesh(PrimitiveMesh::Box, {0.0f, 0.0f, 4.0f}, Coloured({1.0f, 1.0f, 1.0f, 1.0f}));
    box.gameObject().SetLayer(GetParam().layer);
    // The box stands at the centre of the view, so finding the background there means it was left
    // out.
    const bool background = Near(At(Frame(), kWidth / 2, kHeight / 2), Background());
    EXPECT_EQ(!background, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Layers, CullingTest,
                         testing::Values(CullingCase{0, -1, true}, CullingCase{8, -1, true},
                                         CullingCase{8, ~(1 << 8), false}, CullingCase{8, 1 << 8, true},
                                         CullingCase{0, 0, false}));

TEST_F(SceneDrawTest, ObjectsWithoutMeshOrBehindTheFarPlaneStayUndrawn) {
    engine::Camera& camera = AddCamera();
    // The sphere at 30 is well past this plane, while the renderer without a mesh stands at 4,
    // inside the view. Each is therefore left out for its own reason.
    camera.SetFarClipPlane(10.0f);
    AddSun();
    auto& noMesh = engine::SceneObject::Create("no mesh");
    noMesh.transform().SetPosition({0.0f, 0.0f, 4.0f});
    noMesh.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Coloured({1, 1, 1, 1}));
    AddMesh(PrimitiveMesh::Sphere, {0.0f, 0.0f, 30.0f}, Coloured({1, 1, 1, 1}));
    const PixelBlock screen = Frame();
    for (const Color32 p : screen.pixels) ASSERT_TRUE(Near(p, Background()));
}

TEST_F(SceneDrawTest, IdenticalMeshesWithOneMaterialDrawInOneCallPerMeshMaterialPair) {
    AddCamera();
    AddSun();
    const auto wood = Coloured({0.6f, 0.4f, 0.2f, 1.0f});
    const auto metal = Coloured({0.7f, 0.7f, 0.7f, 1.0f});
    // Boxes come in two materials and wood on two meshes, so neither the mesh nor the material
    // alone is enough to group by. The 52 objects form three distinct pairs.
    const struct {
        PrimitiveMesh mesh;
        std::shared_ptr<engine::Material> material;
        int count;
    } groups[] = {
        {PrimitiveMesh::Box, wood, 40}, {PrimitiveMesh::Box, metal, 7}, {PrimitiveMesh::Cylinder, wood, 5}};
    // Each group fills rows of eight: index 39 lands at x 3, y 1. The groups start from the same
    // corner and overlap, which does not matter because calls are counted here, not pixels.
    for (const auto& g : groups)
        for (int i = 0; i < g.count; ++i)
            AddMesh(g.mesh, {static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) - 3.0f, 12.0f},
                    g.material);
    Frame();
    EXPECT_EQ(frontEnd().device().drawCallsLastFrame(), 3);
}

// Each kind of scene renderer other than meshes puts its colour on screen near the view's centre.
struct RendererCase {
    const char* name;
    // Kept as a function because the parameter values are made while tests are being registered,
    // before the fixture has an application to create objects in.
    std::function<void()> build;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const RendererCase& c, std::ostream* os) {
    *os << c.name;
}

class RendererKindsTest : public WindowTest, public testing::WithParamInterface<RendererCase> {};

TEST_P(RendererKindsTest, DrawsItsPixels) {
    AddCamera();
    GetParam().build();
    app().Step(3);  // particles need time to be born
    const PixelBlock screen = Frame();
    int red = 0;
    // Each comparison adds 0 or 1, so this counts the strongly red pixels wherever they are, which
    // also suits particles whose exact places are not fixed.
    for (const Color32 p : screen.pixels) red += p.r > 200 && p.g < 60 && p.b < 60;
    EXPECT_GT(red, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RendererKindsTest,
    testing::Values(RendererCase{"line",
                                 [] {
                                     auto& o = engine::SceneObject::Create("line");
                                     auto& line = o.AddComponent<engine::LineRenderer>();
                                     line.SetPositions({{-1.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}});
                                     line.SetStartWidth(0.3f);
                                     line.SetEndWidth(0.3f);
                                     line.SetStartColor({1, 0, 0, 1});
                                     line.SetEndColor({1, 0, 0, 1});
                                 }},
                    RendererCase{"white line in a red material",
                                 [] {
                                     auto& o = engine::SceneObject::Create("rope");
                                     auto& line = o.AddComponent<engine::LineRenderer>();
                                     line.SetPositions({{-1.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}});
                                     line.SetStartWidth(0.3f);
                                     line.SetEndWidth(0.3f);
                                     // The line's own colours are left alone in this case, so the
                                     // red has to come from the material.
                                     auto material = std::make_shared<engine::Material>("Standard");
                                     material->SetColor({1, 0, 0, 1});
                                     line.SetSharedMaterial(material);
                                 }},
                    RendererCase{"sprite",
                                 [] {
                                     // The whole texture is red, so it does not matter which texel
                                     // a pixel of the sprite takes.
                                     auto texture = std::make_shared<engine::Texture2D>(4, 4);
                                     texture->Fill({255, 0, 0, 255});
                                     auto& o = engine::SceneObject::Create("sprite");
                                     o.transform().SetPosition({0.0f, 0.0f, 5.0f});
                                     o.AddComponent<engine::SpriteRenderer>().SetSprite(
                                         engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f));
                                 }},
                    RendererCase{"particles", [] {
                                     auto& o = engine::SceneObject::Create("particles");
                                     o.transform().SetPosition({0.0f, 0.0f, 5.0f});
                                     // At speed 0 the particles stay where they are born, in view,
                                     // and a hundred a second gives some to see within the short
                                     // run before the picture is taken.
                                     auto& system = o.AddComponent<engine::ParticleSystem>();
                                     system.main().startColor = engine::MinMaxGradient({1, 0, 0, 1});
                                     system.main().startSpeed = engine::MinMaxCurve(0.0f);
                                     system.main().startSize = engine::MinMaxCurve(0.5f);
                                     system.emission().rateOverTime = engine::MinMaxCurve(100.0f);
                                 }}));

TEST_F(SceneDrawTest, ChangedTexturesAndMeshesAreDrawnAsTheyAreNow) {
    AddCamera();
    // With a single texel every lookup gives the same colour, so the square can do without texture
    // coordinates.
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    auto material = Coloured({1, 1, 1, 1}, "Unlit/Texture");
    material->SetMainTexture(texture);
    auto mesh = std::make_shared<engine::Mesh>("square");
    // Rewrites the same mesh object in place. The filter keeps pointing at it, so the change must
    // be noticed through the mesh itself and not through a new assignment.
    const auto square = [&](float half) {
        mesh->SetVertices({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    };
    square(2.0f);
    auto& object = engine::SceneObject::Create("square");
    object.transform().SetPosition({0, 0, 5});
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    // This pixel is inside the square while it is four units wide and outside once it is one unit
    // wide, so it shows whether the new vertices are in use.
    const int nearEdge = kWidth / 2 + 25;
    // Both the texture and the mesh are drawn once before they change, so anything kept from this
    // frame would show up in the next.
    PixelBlock screen = Frame();
    EXPECT_TRUE(Near(At(screen, kWidth / 2, kHeight / 2), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(screen, nearEdge, kHeight / 2), {255, 0, 0, 255}));

    texture->SetPixel(0, 0, {0, 1, 0, 1});
    texture->Apply();
    square(0.5f);
    screen = Frame();
    EXPECT_TRUE(Near(At(screen, kWidth / 2, kHeight / 2), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(screen, nearEdge, kHeight / 2), Background()));
}

TEST_F(SceneDrawTest, AMeshWhoseTrianglesPointPastItsVerticesIsLeftOutWithOneError) {
    AddCamera();
    auto mesh = std::make_shared<engine::Mesh>("broken");
    // The indices are set while they still fit the three vertices, and only then does the vertex
    // list shrink. The mismatch therefore exists in a finished mesh and has to be caught when it
    // is drawn.
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}});  // the triangle now points past them
    auto& object = engine::SceneObject::Create("broken");
    object.transform().SetPosition({0, 0, 5});
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Coloured({1, 1, 1, 1}));
    // Two frames are drawn so that the count below can tell one report per mesh from one per
    // frame.
    Frame();
    const PixelBlock screen = Frame();
    for (const Color32 p : screen.pixels) ASSERT_TRUE(Near(p, Background()));
    const auto& entries = log().captured();
    // A renderer that reported the mesh each time it met it would leave two entries here.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) {
                                return e.level == engine::LogLevel::Error &&
                                       e.message.find("'broken' is not drawn") != std::string::npos;
                            }),
              1);
}

TEST_F(SceneDrawTest, CameraCaptureEqualsTheWindowsPixelsForTheSameFrame) {
    engine::Camera& camera = AddCamera();
    AddSun();
    AddMesh(PrimitiveMesh::Capsule, {0.5f, 0.0f, 5.0f}, Coloured({0.2f, 0.9f, 0.3f, 1.0f}));
    AddMesh(PrimitiveMesh::Box, {-1.0f, 0.5f, 6.0f}, Coloured({0.9f, 0.2f, 0.3f, 1.0f}));
    const PixelBlock screen = Frame();
    // The target has the window's size, so equal indices in the two pixel lists mean the same
    // place.
    auto target = std::make_shared<engine::RenderTexture>(kWidth, kHeight, 24);
    camera.SetTargetTexture(target);
    // No step of the application comes between the two pictures, so objects and camera stand
    // exactly as they did in the window's frame.
    camera.Render();
    // Taking the target away lets the camera draw on the window again.
    camera.SetTargetTexture(nullptr);
    int different = 0;
    for (size_t i = 0; i < screen.pixels.size(); ++i)
        different += !Near(screen.pixels[i], target->GetPixels32()[i], 1);
    EXPECT_EQ(different, 0);
    // And the capture read back through a picture is the same again.
    engine::Texture2D picture(kWidth, kHeight, engine::TextureFormat::RGBA32, false);
    // ReadPixels takes its source from the active render texture, a setting shared by all users,
    // so the earlier one is remembered and put back.
    const auto active = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(target);
    picture.ReadPixels({0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)}, 0, 0);
    engine::RenderTexture::SetActive(active);
    // Copying pixels back involves no new drawing, so here the match must be exact, unlike the
    // comparison with the window.
    EXPECT_EQ(picture.GetPixels32(), target->GetPixels32());
}

TEST_F(SceneDrawTest, ACameraWithATargetDrawsIntoItAndNeverOnTheWindow) {
    AddCamera();
    const engine::Color red{1, 0, 0, 1};
    // The second target has no size: the frame must still come out and leave the window to the
    // first camera.
    const struct { int width, height; } targets[] = {{64, 32}, {0, 0}};
    for (const auto& t : targets) {
        // With depth 5 this camera comes after the first one, so if it drew on the window its red
        // would cover the sampled pixel.
        engine::Camera& capture = AddCamera(red, 5.0f);
        auto target = std::make_shared<engine::RenderTexture>(t.width, t.height, 24);
        capture.SetTargetTexture(target);
        const PixelBlock screen = Frame();
        EXPECT_TRUE(Near(At(screen, kWidth / 2, kHeight / 2), Background())) << t.width;
        for (const Color32 p : target->GetPixels32()) ASSERT_TRUE(Near(p, engine::ToColor32(red)));
        // Switched off so that the next round has only its own capture camera at work.
        capture.SetEnabled(false);
    }
}

TEST_F(SceneDrawTest, ReadPixelsWithoutActiveTextureReadsTheWindow) {
    AddCamera();
    AddSun();
    AddMesh(PrimitiveMesh::Box, {0.0f, 0.0f, 4.0f}, Coloured({1, 1, 1, 1}));
    const PixelBlock screen = Frame();
    engine::Texture2D picture(kWidth, kHeight, engine::TextureFormat::RGBA32, false);
    // No render texture is made active in this test, so the pixels come from the window, still
    // showing the frame that Frame returned.
    picture.ReadPixels({0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)}, 0, 0);
    EXPECT_EQ(picture.GetPixels32(), screen.pixels);
    EXPECT_FALSE(log().Contains("needs an active render texture"));
}

}  // namespace
