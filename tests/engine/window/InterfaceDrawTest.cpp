/*
 * Draws interface objects in a real window and checks pixels of the finished frame. The fixture
 * sets up a camera and a canvas; a test places boxes on it, calls Frame() to render and read back
 * the screen, then samples points or counts pixels of a colour. Screen points and box areas count
 * from the bottom left, while the immediate-mode windows near the end count from the top left and
 * need their y flipped. Sprites are registered by name before an image asks for them.
 */
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/window/WindowFixture.hpp"

namespace {

using namespace window_test;
using engine::Color32;
using engine::PixelBlock;
using engine::Rect;
using namespace engine::ui;

class InterfaceDrawTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        AddCamera();
        canvas_ = &CreateUiObject("Canvas").AddComponent<Canvas>();
    }

    // An interface object covering `area` of its parent, measured from the parent's bottom left.
    engine::SceneObject& Box(const std::string& name, const Rect& area, RectTransform* parent = nullptr) {
        auto& object = CreateUiObject(name, parent ? parent : &canvas_->rectTransform());
        auto& rect = RectOf(object);
        // With both anchors and the pivot at the parent's bottom left corner, the size delta is
        // the full size and the anchored position is the plain offset of the box. Other anchors
        // would make both depend on the parent's size.
        rect.SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
        rect.SetPivot(engine::Vector2(0.0f));
        rect.SetSizeDelta(area.size());
        rect.SetAnchoredPosition(area.position());
        return object;
    }

    Image& Filled(const std::string& name, const Rect& area, const engine::Color& color,
                  RectTransform* parent = nullptr) {
        auto& image = Box(name, area, parent).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    Canvas* canvas_ = nullptr;
};

// Pixels of a rectangle of the screen that pass `test`.
int Count(const PixelBlock& screen, const Rect& area, bool (*test)(Color32)) {
    // The far edges are left out: an area of {20, 40, 120, 40} covers x 20 to 139 and y 40 to 79,
    // so areas that touch share no pixel.
    int count = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
            count += test(At(screen, x, y));
    return count;
}

// The limits leave room for smoothed glyph edges, yet white fails on green and blue, and a red
// faded far into the background fails too.
bool Red(Color32 p) {
    return p.r > 180 && p.g < 80 && p.b < 80;
}

TEST_F(InterfaceDrawTest, TextShowsGlyphPixelsOfItsColourInsideItsRectangleOnly) {
    const Rect area{20, 40, 120, 40};
    auto& text = Box("Label", area).AddComponent<Text>();
    text.SetText("HELLO");
    text.SetFontSize(24);
    text.SetColor({1, 0, 0, 1});
    const PixelBlock screen = Frame();
    EXPECT_GT(Count(screen, area, Red), 60);
    // The strips below and above the label, over the whole width of the screen, must hold no red.
    EXPECT_EQ(Count(screen, {0, 0, kWidth, area.yMin()}, Red), 0);
    EXPECT_EQ(Count(screen, {0, area.yMax(), kWidth, kHeight - area.yMax()}, Red), 0);
}

TEST_F(InterfaceDrawTest, RichTextColoursAndAlignmentPlaceTheGlyphs) {
    struct Case {
        TextAnchor alignment;
        Rect expectedSide;  // where the glyphs must fall
        Rect emptySide;
    };
    // The expected and the empty side leave a gap between them: for the left alignment x 80 to 99
    // belongs to neither, so a glyph may reach a little past the middle.
    const Case cases[] = {{TextAnchor::MiddleLeft, {0, 0, 80, kHeight}, {100, 0, 60, kHeight}},
                          {TextAnchor::MiddleRight, {80, 0, 80, kHeight}, {0, 0, 60, kHeight}}};
    auto& text = Box("Label", {0, 0, kWidth, kHeight}).AddComponent<Text>();
    // The tag has to win over the white set on the component, as white pixels don't count as red.
    text.SetText("<color=#FF0000>ab</color>");
    text.SetFontSize(20);
    text.SetColor({1, 1, 1, 1});
    for (const Case& c : cases) {
        text.SetAlignment(c.alignment);
        const PixelBlock screen = Frame();
        EXPECT_GT(Count(screen, c.expectedSide, Red), 20);
        EXPECT_EQ(Count(screen, c.emptySide, Red), 0);
    }
}

TEST_F(InterfaceDrawTest, MaskClipsItsChildrenToItsRectangle) {
    Image& parent = Filled("Mask", {40, 30, 40, 40}, {0, 0, 0, 1});
    parent.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    // Placed from the mask's corner at (40, 30), the child covers x 10 to 110 and y 10 to 90 on
    // screen. The mask covers x 40 to 80 and y 30 to 70, so the points expected not to be red all
    // lie on the child and vanish only through clipping.
    Filled("Child", {-30, -20, 100, 80}, {1, 0, 0, 1}, &parent.rectTransform());
    const PixelBlock screen = Frame();
    const struct {
        int x, y;
        bool red;
    } cases[] = {{60, 50, true},   {41, 31, true},  {78, 68, true}, {20, 50, false},
                 {100, 50, false}, {60, 15, false}, {60, 85, false}};
    for (const auto& c : cases) EXPECT_EQ(Red(At(screen, c.x, c.y)), c.red) << c.x << "," << c.y;
}

TEST_F(InterfaceDrawTest, CanvasGroupAlphaFadesWhatIsBelowIt) {
    auto& group = Box("Group", {0, 0, kWidth, kHeight});
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Filled("White", {10, 10, 50, 50}, {1, 1, 1, 1}, &RectOf(group));
    Filled("Outside", {100, 10, 50, 50}, {1, 1, 1, 1});
    const PixelBlock screen = Frame();
    const Color32 faded = At(screen, 30, 30);
    const Color32 background = Background();
    // Half of white over half of the background: a background red of 50 gives (255 + 50) / 2 =
    // 152, with 3 either way for rounding.
    EXPECT_NEAR(faded.r, (255 + background.r) / 2, 3);
    EXPECT_NEAR(faded.b, (255 + background.b) / 2, 3);
    EXPECT_TRUE(Near(At(screen, 120, 30), {255, 255, 255, 255}));
}

TEST_F(InterfaceDrawTest, BelowAHiddenGroupOnlyAGroupIgnoringItsParentsShows) {
    auto& hidden = Box("Hidden", {0, 0, kWidth, kHeight});
    hidden.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    Filled("Faded", {10, 10, 50, 50}, {1, 0, 0, 1}, &RectOf(hidden));
    // The chain is Hidden, Between, Fresh, Shown. Between has no group of its own, so the hidden
    // alpha has to pass through a plain object to reach Fresh.
    auto& between = Box("Between", {0, 0, kWidth, kHeight}, &RectOf(hidden));
    auto& fresh = Box("Fresh", {0, 0, kWidth, kHeight}, &RectOf(between));
    CanvasGroup& freshGroup = fresh.AddComponent<CanvasGroup>();
    freshGroup.SetIgnoreParentGroups(true);
    Filled("Shown", {100, 10, 50, 50}, {1, 0, 0, 1}, &RectOf(fresh));

    PixelBlock screen = Frame();
    EXPECT_FALSE(Red(At(screen, 30, 30)));
    EXPECT_TRUE(Red(At(screen, 120, 30)));

    // Without the flag the alpha of 0 from Hidden applies again, so the same image disappears in
    // the next frame.
    freshGroup.SetIgnoreParentGroups(false);
    screen = Frame();
    EXPECT_FALSE(Red(At(screen, 30, 30)));
    EXPECT_FALSE(Red(At(screen, 120, 30)));
}

TEST_F(InterfaceDrawTest, CanvasesDrawInSortOrderAndImagesShowTheirSprites) {
    // Two pixels, green on the left and blue on the right. Stretched over the screen, they show
    // which canvas is in front and whether the sprite lands the right way round.
    auto texture = std::make_shared<engine::Texture2D>(2, 1);
    texture->SetPixel(0, 0, {0, 1, 0, 1});
    texture->SetPixel(1, 0, {0, 0, 1, 1});
    engine::NamedImages::RegisterSprite("Halves",
                                        engine::Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}));
    // This canvas was created first, so drawing in order of creation would put the lower one on
    // top; only the sorting order keeps the red image in front.
    canvas_->SetSortingOrder(5);
    Filled("Over", {0, 0, 80, 120}, {1, 0, 0, 1});
    auto& lower = CreateUiObject("Lower canvas").AddComponent<Canvas>();
    Image& picture = Box("Picture", {0, 0, kWidth, kHeight}, &lower.rectTransform()).AddComponent<Image>();
    picture.SetSpriteName("Halves");
    const PixelBlock screen = Frame();
    EXPECT_TRUE(Red(At(screen, 40, 60)));  // the higher order covers the lower canvas
    const Color32 right = At(screen, 150, 60);
    EXPECT_LT(right.r, 20);
    EXPECT_LT(right.g, 20);
    EXPECT_GT(right.b, 230);
}

TEST_F(InterfaceDrawTest, AWindowNoCameraDrawsIntoSaysSo) {
    // Counts neutral pixels brighter than 100, the colour of the message's glyphs. The first check
    // shows that an ordinary frame has none, so those in the second come from the message.
    const auto lit = [](const PixelBlock& screen) {
        int count = 0;
        for (const Color32 p : screen.pixels) count += p.r > 100 && p.r == p.g && p.g == p.b;
        return count;
    };
    EXPECT_EQ(lit(Frame()), 0);  // the fixture's camera draws
    // With no camera enabled, nothing draws the scene into the window, and the notice takes its
    // place.
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetEnabled(false);
    EXPECT_GT(lit(Frame()), 50);
}

TEST_F(InterfaceDrawTest, SlicedImagesKeepTheirSpriteBordersWhileTheMiddleStretches) {
    // Nine 3 × 3 blocks: red corners, green edges, a blue middle; the border is one block.
    auto texture = std::make_shared<engine::Texture2D>(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // Counts in how many directions the pixel lies outside the middle block: (0, 0) gives
            // 2 and is red, (4, 0) gives 1 and is green, (4, 4) gives 0 and is blue.
            const int edges = (x / 3 != 1) + (y / 3 != 1);
            texture->SetPixel(x, y,
                              edges == 2   ? engine::Color{1, 0, 0, 1}
                              : edges == 1 ? engine::Color{0, 1, 0, 1}
                                           : engine::Color{0, 0, 1, 1});
        }
    auto sprite = engine::Sprite::Create(texture, {0, 0, 9, 9}, {0.5f, 0.5f});
    sprite->SetBorder({3, 3, 3, 3});
    engine::NamedImages::RegisterSprite("Frame", sprite);
    Image& image = Filled("Frame", {0, 0, 90, 90}, {1, 1, 1, 1});
    image.SetSpriteName("Frame");
    // Names the first channel above 200, or '?' for a blend, which matches no expected letter.
    const auto channel = [](Color32 p) { return p.r > 200 ? 'r' : p.g > 200 ? 'g' : p.b > 200 ? 'b' : '?'; };
    // The point (20, 20) tells the two types apart. Sliced keeps the border at 3 pixels, so the
    // blue middle has begun by then; Simple scales the 9 pixels to 90, so the red corner reaches
    // to 30.
    const struct {
        ImageType type;
        int x, y;
        char expected;
    } cases[] = {
        {ImageType::Sliced, 1, 1, 'r'},   {ImageType::Sliced, 88, 88, 'r'}, {ImageType::Sliced, 1, 45, 'g'},
        {ImageType::Sliced, 45, 88, 'g'}, {ImageType::Sliced, 45, 45, 'b'}, {ImageType::Sliced, 20, 20, 'b'},
        {ImageType::Simple, 1, 1, 'r'},   {ImageType::Simple, 20, 20, 'r'}, {ImageType::Simple, 45, 45, 'b'}};
    for (const auto& c : cases) {
        image.SetType(c.type);
        const PixelBlock screen = Frame();
        EXPECT_EQ(channel(At(screen, c.x, c.y)), c.expected)
            << (c.type == ImageType::Sliced ? "sliced" : "simple") << " at " << c.x << "," << c.y;
    }
}

TEST_F(InterfaceDrawTest, PreservedAspectFitsTheSpriteInsideItsRectangle) {
    auto texture = std::make_shared<engine::Texture2D>(2, 1);
    texture->Fill({255, 0, 0, 255});
    engine::NamedImages::RegisterSprite("Wide", engine::Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}));
    // The rectangle is 80 by 120 and the sprite 2 by 1. Keeping the aspect takes the smaller
    // scale, 80 / 2 = 40 rather than 120 / 1 = 120, so the sprite becomes 80 by 40.
    Image& image = Filled("Wide", {20, 0, 80, 120}, {1, 1, 1, 1});
    image.SetSpriteName("Wide");
    EXPECT_TRUE(Red(At(Frame(), 60, 100)));  // stretched over the whole rectangle
    image.SetPreserveAspect(true);
    const PixelBlock screen = Frame();
    // 80 wide and 40 tall, placed by the pivot at the bottom left.
    EXPECT_TRUE(Red(At(screen, 60, 10)));
    // Close to the upper left corner of the fitted sprite, whose edges are at x 20 and y 40; the
    // next check sits just above that edge.
    EXPECT_TRUE(Red(At(screen, 22, 38)));
    EXPECT_TRUE(Near(At(screen, 60, 45), Background()));
    EXPECT_TRUE(Near(At(screen, 60, 100), Background()));
}

// One fill setting and the points it must show or hide, measured from the image's bottom left.
// What origin means depends on the method: in the table 0 is the left for Horizontal, 1 the top
// for Vertical, and 0 and 2 the bottom and the top for Radial360.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<engine::Vector2> shown;  // points as fractions of the image
    std::vector<engine::Vector2> hidden;
};

// GoogleTest finds this by argument lookup and prints the name of a failing case; without it the
// output would be the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillTest : public InterfaceDrawTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FilledImagesShowThePartTheirFillGives) {
    const Rect area{20, 10, 100, 100};
    Image& image = Filled("Fill", area, {1, 0, 0, 1});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(GetParam().method);
    image.SetFillOrigin(GetParam().origin);
    image.SetFillClockwise(GetParam().clockwise);
    image.SetFillAmount(GetParam().amount);
    const PixelBlock screen = Frame();
    // Turns a fraction into a screen pixel: (0.2, 0.5) becomes x 20 + 20 = 40 and y 10 + 50 = 60.
    const auto at = [&](engine::Vector2 f) {
        return At(screen, static_cast<int>(area.x + f.x * area.width),
                  static_cast<int>(area.y + f.y * area.height));
    };
    for (const auto& f : GetParam().shown) EXPECT_TRUE(Red(at(f))) << f.x << "," << f.y;
    for (const auto& f : GetParam().hidden) EXPECT_TRUE(Near(at(f), Background())) << f.x << "," << f.y;
}

// Points sit well away from the edge of the fill, so smoothing there can't change a result.
// Clockwise from the bottom leads to the left, so a quarter fills the lower left; from the top,
// three quarters leave only the upper left empty. The corner sweep turns about the bottom left,
// starting at the left edge, so its half lies above the diagonal. The edge sweep turns about the
// middle of the bottom edge, and its half is the left side.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    testing::Values(
        FillCase{"horizontal half from the left",
                 FillMethod::Horizontal,
                 0,
                 true,
                 0.5f,
                 {{0.2f, 0.5f}},
                 {{0.8f, 0.5f}}},
        FillCase{"vertical third from the top",
                 FillMethod::Vertical,
                 1,
                 true,
                 0.33f,
                 {{0.5f, 0.9f}},
                 {{0.5f, 0.5f}}},
        FillCase{"radial quarter clockwise from the bottom",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.25f,
                 {{0.2f, 0.2f}},
                 {{0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}},
        FillCase{"radial quarter anticlockwise from the bottom",
                 FillMethod::Radial360,
                 0,
                 false,
                 0.25f,
                 {{0.8f, 0.2f}},
                 {{0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}},
        FillCase{"radial three quarters from the top",
                 FillMethod::Radial360,
                 2,
                 true,
                 0.75f,
                 {{0.8f, 0.8f}, {0.8f, 0.2f}, {0.2f, 0.2f}},
                 {{0.2f, 0.8f}}},
        FillCase{"whole circle",
                 FillMethod::Radial360,
                 0,
                 true,
                 1.0f,
                 {{0.05f, 0.05f}, {0.95f, 0.95f}, {0.05f, 0.95f}},
                 {}},
        FillCase{
            "half of a corner sweep", FillMethod::Radial90, 0, true, 0.5f, {{0.1f, 0.9f}}, {{0.9f, 0.1f}}},
        FillCase{
            "half of an edge sweep", FillMethod::Radial180, 0, true, 0.5f, {{0.2f, 0.5f}}, {{0.8f, 0.5f}}},
        FillCase{"nothing", FillMethod::Radial360, 0, true, 0.0f, {}, {{0.5f, 0.5f}, {0.2f, 0.2f}}}));

class DeveloperWindow : public GuiBehaviour {
protected:
    void OnGUI() override {
        Gui::Window(
            1, {10, 10, 100, 80},
            [](int) {
                Gui::Button({"Go", ""});
            },
            "Tools");
    }
};

class ScrollingWindow : public GuiBehaviour {
protected:
    void OnGUI() override {
        Gui::Window(
            2, {10, 10, 100, 100},
            [](int) {
                Gui::BeginScrollView({0.0f, 0.0f}, 30.0f);
                // The buttons have to run past the end of the scroll view, or the test would have
                // nothing to see cut off.
                for (int i = 0; i < 10; ++i) Gui::Button({"", ""});
                Gui::EndScrollView();
            },
            "");
    }
};

TEST_F(InterfaceDrawTest, DeveloperWindowControlsStayInsideTheirScrollArea) {
    engine::SceneObject::Create("tools").AddComponent<ScrollingWindow>();
    Frame();
    // The frame before gives the window one full pass; the pixels and the drawn controls checked
    // are those of this one.
    const PixelBlock screen = Frame();
    const GuiControl* view = nullptr;
    // Keeps a pointer into the list of drawn controls, so no further frame may be drawn until the
    // last use of view.
    for (const GuiControl& c : Gui::drawn())
        if (c.kind == GuiControl::Kind::ScrollView) view = &c;
    ASSERT_NE(view, nullptr);
    const auto buttonGrey = [](Color32 p) { return p.r > 60 && p.r < 100; };
    int inside = 0;
    int below = 0;
    for (int top = 10; top < 110; ++top) {
        // Flips a row counted from the top into one counted from the bottom: row 10 becomes
        // kHeight - 11. Rows of the window that fall below the screen turn negative and are
        // skipped.
        const int y = kHeight - 1 - top;
        if (y < 0) continue;
        // Two columns at either side of the window, which spans x 10 to 110, are left out so that
        // its edges aren't taken for buttons.
        for (int x = 12; x < 108; ++x) {
            if (!buttonGrey(At(screen, x, y))) continue;
            (top < view->rect.yMax() ? inside : below)++;
        }
    }
    // Makes the next check mean something: with no buttons drawn, none would lie below the view
    // either.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(below, 0);
}

TEST_F(InterfaceDrawTest, DeveloperWindowsDrawTheirPanelsAndTexts) {
    engine::SceneObject::Create("tools").AddComponent<DeveloperWindow>();
    Frame();
    const PixelBlock screen = Frame();
    // The window's panel is near black; top-left rectangles count from the top of the screen.
    const Color32 panel = At(screen, 14, kHeight - 85);
    EXPECT_LT(panel.b, Background().b / 2);
    int bright = 0;
    for (int y = kHeight - 90; y < kHeight - 10; ++y)
        for (int x = 10; x < 110; ++x) bright += At(screen, x, y).r > 200;
    EXPECT_GT(bright, 10);  // white glyphs of the title and the button
    // Right of the window, which ends at x 110, the scene's background must still show.
    EXPECT_TRUE(Near(At(screen, 140, 60), Background()));
}

}  // namespace
