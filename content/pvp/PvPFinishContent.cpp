// The match's windows from the loading screen to the finish popup, the two character stages and
// the leaderboard window.
#include "content/pvp/PvPFinishContent.hpp"

#include <string>
#include <utility>
#include <vector>

#include "content/player/PlayerBodies.hpp"
#include "content/pvp/PvPFontSize.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "game/pvp/PreviewCustomizationPlayers.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/finish/PvPFinishMatchMomentOfGlory.hpp"
#include "game/pvp/finish/PvPFinishMatchPopup.hpp"
#include "game/pvp/finish/PvPFinishMatchTopPanel.hpp"
#include "game/pvp/finish/PvPFinishMatchWindow.hpp"
#include "game/pvp/finish/PvPLeaderboardWindow.hpp"
#include "game/pvp/party/PreviewCustomizationPlayer.hpp"
#include "game/pvp/previews/PvPFinishMatchPreviewPlayers.hpp"
#include "game/pvp/results/PvPLoadingScreen.hpp"
#include "game/pvp/results/PvPMatchResultsTable.hpp"
#include "game/pvp/results/PvPMatchResultsTableRow.hpp"
#include "game/pvp/results/PvPNewLevelPopup.hpp"
#include "game/pvp/results/PvPScorePanel.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/pvp/views/PvPProfileUI.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/nav/ScrollHelpers.hpp"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

// Builds in code the widget trees and character stages of a match, and stores references to the
// parts in the fields of the game's own components, which drive them at run time. Rows, icons and
// stages are registered as builder functions under a name, and the windows mostly keep just that
// name, so registration and windows must use the same constants. The windows themselves are built
// at once, on the game's canvas or on the PvP screen, from small placing helpers that measure from
// a parent's top left corner. Alternatives for different modes or outcomes often share one place
// and start hidden. The PvP screen's part reads the screen's profile panel, which has to be set
// before it runs.
constexpr engine::Color kMarkColor{1.0f, 0.83f, 0.35f, 1.0f};
constexpr int kSmallFontSize = 18;
constexpr float kRowHeight = 32.0f;

// A window stores one of these names and RegisterPvPFinish ties the same name to a builder, so
// changing a string here changes both sides together, while a literal typed elsewhere would drift
// apart.
constexpr const char* kNameplateRowTemplate = "PvPNameplateRow";
constexpr const char* kResultsRowTemplate = "PvPResultsRow";
constexpr const char* kLeaderboardRowTemplate = "PvPLeaderboardRow";
constexpr const char* kTrophyIconTemplate = "UI/FlyIcon/PvPTrophy";
constexpr const char* kMedalIconTemplate = "UI/FlyIcon/PvPMedal";
constexpr const char* kDoubloonIconTemplate = "UI/FlyIcon/PvPDoubloon";

// The type is deduced from the argument, so the reference has the argument's declared type. It
// takes an lvalue, which keeps a temporary from being passed by mistake.
template <class T>
engine::Ref<T> RefOf(T& object) {
    return engine::Ref<T>(object);
}

// An object of `size` whose top left corner sits `at` from its parent's top left corner.
SceneObject& Area(SceneObject& parent, const std::string& name, const Vector2& size, const Vector2& at) {
    // The parent must itself be a UI object, since its rect becomes the new object's parent.
    // Offsets grow to the right and downwards: a title at y 42 stands 2 under a score that is 40
    // high at y 0.
    SceneObject& object = engine::ui::CreateUiObject(name, &engine::ui::RectOf(parent));
    FromTopLeft(object, size, at);
    return object;
}

// Makes two objects, the placed area and a label called "Text" inside it, and returns the label.
// Code that needs to hide the area as well has to use TextArea. The empty default key is for texts
// with no fixed wording, such as scores and names.
engine::ui::Text& TextAt(SceneObject& parent, const std::string& name, const Vector2& size, const Vector2& at,
                         const std::string& key = "", TextAnchor alignment = TextAnchor::MiddleCenter,
                         int fontSize = kPvPFontSize) {
    return LocalizedLabel(Area(parent, name, size, at), "Text", key, fontSize, kInk, alignment);
}

// Returns the object and not its image, because callers switch the whole marker on and off. The
// image is no raycast target, so a marker lying over a button does not take its clicks.
SceneObject& Marker(SceneObject& parent, const std::string& name, const Vector2& size, const Vector2& at,
                    const std::string& sprite) {
    SceneObject& object = Area(parent, name, size, at);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetSpriteName(sprite);
    image.SetColor(kMarkColor);
    image.SetRaycastTarget(false);
    return object;
}

// A column of rows made at run time, over `rows` rows of the window from `row` on, shifted by `x`.
RectTransform& RowsColumn(WindowPopup& window, const std::string& name, int row, int rows, float x = 0.0f) {
    SceneObject& object = RowArea(window, name, row, rows);
    RectTransform& rect = engine::ui::RectOf(object);
    // Added to the position RowArea has already given, not set in its place, so the column keeps
    // its height in the window and moves sideways only. Shifts of -160 and 160 turn the same rows
    // into two columns 320 apart.
    rect.SetAnchoredPosition(rect.anchoredPosition() + Vector2{x, 0.0f});
    auto& column = object.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetSpacing(4.0f);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // The column sets the rows' width but leaves their height alone, so a row template must size
    // itself. At kRowHeight 32 and spacing 4, rows start 36 apart and four of them take 4 * 32 + 3
    // * 4 = 140. Without forced expansion a short list stays packed at the top instead of
    // spreading out.
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    return rect;
}

// A nameplate: the name as it stands (no markup) and the level.
PvPPlayerNameplate& Nameplate(SceneObject& area, float width) {
    // The name gets the width less 60 and the level the last 50, which leaves a gap of 10. At
    // width 300 the name covers 0 to 240 and the level 250 to 300; at 150 they cover 0 to 90 and
    // 100 to 150. A width of 60 or less would leave the name no room.
    PvPPlayerNameplate& plate = area.AddComponent<PvPPlayerNameplate>();
    engine::ui::Text& name =
        TextAt(area, "Name", {width - 60.0f, kRowHeight}, {0.0f, 0.0f}, "", TextAnchor::MiddleLeft);
    // With rich text on, tags typed into a player's name would be taken as formatting and vanish
    // from the plate.
    name.SetSupportRichText(false);
    plate.NameText = name;
    plate.LevelText =
        TextAt(area, "Level", {50.0f, kRowHeight}, {width - 50.0f, 0.0f}, "", TextAnchor::MiddleRight);
    plate.DefaultLevelSprite = "pvp/level_icon_1";
    return plate;
}

// The root needs its own size because the column it is put in does not set heights. The plate's
// parts are placed for a width of 300, so both numbers have to change together.
void BuildNameplateRow(SceneObject& root) {
    engine::ui::RectOf(root).SetSizeDelta({300.0f, kRowHeight});
    Nameplate(root, 300.0f);
}

// The parts fill the 300 exactly: nameplate 0 to 150, then from 152 the three scores at 28 each up
// to 236, the flag scores up to 292 and the MVP mark up to 300. Widening one column means moving
// those after it.
void BuildResultsRow(SceneObject& root) {
    engine::ui::RectOf(root).SetSizeDelta({300.0f, kRowHeight});
    PvPMatchResultsTableRow& row = root.AddComponent<PvPMatchResultsTableRow>();
    SceneObject& plate = Area(root, "Nameplate", {150.0f, kRowHeight}, {0.0f, 0.0f});
    row.Nameplate = Nameplate(plate, 150.0f);
    row.ScoreKText =
        TextAt(root, "K", {28.0f, kRowHeight}, {152.0f, 0.0f}, "", TextAnchor::MiddleCenter, kSmallFontSize);
    row.ScoreDText =
        TextAt(root, "D", {28.0f, kRowHeight}, {180.0f, 0.0f}, "", TextAnchor::MiddleCenter, kSmallFontSize);
    row.ScoreAText =
        TextAt(root, "A", {28.0f, kRowHeight}, {208.0f, 0.0f}, "", TextAnchor::MiddleCenter, kSmallFontSize);
    // Both flag scores hang under one object, so a single switch hides them in modes without
    // flags. Their offsets count from the group: R at 28 stands at 236 + 28 = 264 in the row.
    SceneObject& flags = Area(root, "ScoreCTFGroup", {56.0f, kRowHeight}, {236.0f, 0.0f});
    row.ScoreCText =
        TextAt(flags, "C", {28.0f, kRowHeight}, {0.0f, 0.0f}, "", TextAnchor::MiddleCenter, kSmallFontSize);
    row.ScoreRText =
        TextAt(flags, "R", {28.0f, kRowHeight}, {28.0f, 0.0f}, "", TextAnchor::MiddleCenter, kSmallFontSize);
    row.ScoreCTFGroup = flags;
    row.MVP = Marker(root, "MVP", {8.0f, kRowHeight}, {292.0f, 0.0f}, "pvp/mvp");
}

// The whole row is a button: its background image is the graphic the button tints, and the same
// button serves as the row's selectable. Rank, name and value take 50, 170 and 80, which add up to
// the row's 300.
void BuildLeaderboardRow(SceneObject& root) {
    engine::ui::RectOf(root).SetSizeDelta({300.0f, kRowHeight});
    engine::ui::Image& image = root.AddComponent<engine::ui::Image>();
    image.SetColor(engine::Color{0.16f, 0.42f, 0.58f, 0.6f});
    engine::ui::Button& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    PvPLeaderboardView& row = root.AddComponent<PvPLeaderboardView>();
    row._selectable = engine::Ref<engine::ui::Selectable>(button);
    row._rankText = TextAt(root, "Rank", {50.0f, kRowHeight}, {0.0f, 0.0f});
    row._userNameText =
        TextAt(root, "UserName", {170.0f, kRowHeight}, {50.0f, 0.0f}, "", TextAnchor::MiddleLeft);
    row._valueText = TextAt(root, "Value", {80.0f, kRowHeight}, {220.0f, 0.0f}, "", TextAnchor::MiddleRight);
    auto& scroll = root.AddComponent<Torvane::UI::Windows::Selection::CenteredScroll>();
    // The scroll component is given the row's own rect, so what it brings into view is the entire
    // row and not one of its texts.
    scroll.SetRect(&engine::ui::RectOf(root));
    row._centeredScroll = scroll;
}

// The root carries the image itself and has no children. It takes no raycasts, so an icon in
// flight cannot swallow a click meant for a button under it.
void BuildIcon(SceneObject& root, const char* sprite) {
    engine::ui::RectOf(root).SetSizeDelta(Vector2{40.0f, 40.0f});
    engine::ui::Image& image = root.AddComponent<engine::ui::Image>();
    image.SetSpriteName(sprite);
    image.SetRaycastTarget(false);
}

// Lists the male body first, then the female one, each with the address of its model. With a null
// `containers` the entries keep an unset container, as on the two stages, which have stand points
// instead; a party slot passes its own transform and gets one child per body.
std::vector<SexPlayerData> Bodies(engine::Transform* containers) {
    std::vector<SexPlayerData> bodies;
    for (const auto& [sex, address] : {std::pair{::SexPlayerType::Male, kMaleBodyAddress},
                                       std::pair{::SexPlayerType::Female, kFemaleBodyAddress}}) {
        SexPlayerData body;
        body.sexPlayerType = sex;
        body.playerRef = address;
        if (containers)
            body.container = engine::Ref<engine::Transform>(
                SceneObject::Create(sex == ::SexPlayerType::Male ? "Male" : "Female", containers)
                    .transform());
        bodies.push_back(std::move(body));
    }
    return bodies;
}

// Position and yaw are local to the parent, so moving the parent carries its points along. Yaw is
// in degrees around the vertical axis.
engine::Transform& Point(engine::Transform& parent, const std::string& name, const Vector3& at, float yaw) {
    engine::Transform& point = SceneObject::Create(name, &parent).transform();
    point.SetLocalPosition(at);
    point.SetLocalEulerAngles(Vector3{0.0f, yaw, 0.0f});
    return point;
}

// A camera of the stage, over the game's cameras while its pivot is active.
engine::Transform& StageCamera(engine::Transform& pivot) {
    // The camera is a child of the pivot and its transform is returned, so a caller can aim the
    // camera while the pivot is moved separately. Hiding the pivot also stops the camera.
    SceneObject& object = SceneObject::Create("Camera", &pivot);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetDepth(4.0f);
    camera.SetNearClipPlane(0.05f);
    return object.transform();
}

// Six stand points in a row across the stage, facing back along it, and a camera stop before each.
void BuildStartStage(SceneObject& root) {
    PreviewCustomizationPlayers& stage = root.AddComponent<PreviewCustomizationPlayers>();
    stage.SexPlayers = Bodies(nullptr);
    engine::Transform& points = SceneObject::Create("Points", &root.transform()).transform();
    engine::Transform& stops = SceneObject::Create("CamPoints", &root.transform()).transform();
    for (int i = 0; i < 6; ++i) {
        // Centres the six points on the stage's origin: i = 0 gives -3.75, i = 5 gives -3.75 + 7.5
        // = 3.75. A different count needs a new start, minus half of the step times the count less
        // one.
        const float x = -3.75f + 1.5f * static_cast<float>(i);
        stage.Points.emplace_back(Point(points, "Point" + std::to_string(i), {x, 0.0f, 0.0f}, 180.0f));
        // Added in the same pass as the stand point and at the same x, so one index picks a
        // character and the stop in front of it. Both lists must keep equal length and order.
        stage.CamPoints.emplace_back(Point(stops, "CamPoint" + std::to_string(i), {x, 1.4f, 2.2f}, 180.0f));
    }
    SceneObject& pivot = SceneObject::Create("CameraContainer", &root.transform());
    stage.CameraContainer = pivot.transform();
    stage.Camera = StageCamera(pivot.transform());
    // Switched off last, once the camera hangs under it. Left on, the stage would cover the game's
    // picture as soon as it was made.
    pivot.SetActive(false);
    stage.CameraMoveSpeed = 2.0f;
    stage.CameraFlyingAngle = 8.0f;
}

// Three stand points, the best in the middle, a backdrop and the camera's pivot.
void BuildGloryStage(SceneObject& root) {
    PvPFinishMatchPreviewPlayers& stage = root.AddComponent<PvPFinishMatchPreviewPlayers>();
    stage.SexPlayers = Bodies(nullptr);
    SceneObject& content = SceneObject::Create("Content", &root.transform());
    stage.Content = content;
    // The order of the list is the order of the places: index 0 stands in the middle, raised by
    // 0.2, index 1 at x -1.2 and index 2 at x 1.2, both 0.3 off in depth. The moment of glory
    // window fills its nameplates in the same order.
    for (const auto& [name, at] :
         {std::pair{"First", Vector3{0.0f, 0.2f, 0.0f}}, std::pair{"Second", Vector3{-1.2f, 0.0f, 0.3f}},
          std::pair{"Third", Vector3{1.2f, 0.0f, 0.3f}}})
        stage.Points.emplace_back(Point(content.transform(), name, at, 180.0f));
    // The backdrop and the camera's pivot hang beside Content, not under it, so hiding Content
    // takes away the stand points without the backdrop or the picture.
    stage.CanvasBG = SceneObject::Create("CanvasBG", &root.transform());
    SceneObject& pivot = SceneObject::Create("CameraContainer", &root.transform());
    // The pivot starts 5 to the side of the middle place and 3 in front of it in depth. It is not
    // switched off here, so the camera draws from the moment the stage exists.
    pivot.transform().SetLocalPosition({-5.0f, 1.3f, 3.0f});
    stage.CameraContainer = pivot.transform();
    StageCamera(pivot.transform()).SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

// A text in its own area; answers the area, which shows and hides the text.
SceneObject& TextArea(SceneObject& parent, const std::string& name, const Vector2& size, const Vector2& at,
                      const std::string& key, int fontSize = kPvPFontSize) {
    SceneObject& area = Area(parent, name, size, at);
    LocalizedLabel(area, "Text", key, fontSize, kInk);
    return area;
}

// The score strip: own score, clock, enemy score, their titles and the target line, `top` under the
// parent's top edge.
void FillScorePanel(PvPScorePanel& panel, float top) {
    // Serves both the panel shown during play and the two in the finish banner, which differ in
    // `top`. Anchors and pivot sit at the middle of the upper edge, where y grows upwards, hence
    // the minus sign on `top` below.
    RectTransform& rect = engine::ui::RectOf(panel.gameObject());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The height holds three bands: scores from 0 to 40, titles from 42 to 66 and the target line
    // from 70 to 102.
    rect.SetSizeDelta({600.0f, 104.0f});
    rect.SetAnchoredPosition({0.0f, -top});
    SceneObject& root = panel.gameObject();
    panel.MyScoreText = TextAt(root, "MyScore", {120.0f, 40.0f}, {60.0f, 0.0f});
    panel.TimerText = TextAt(root, "Timer", {120.0f, 40.0f}, {240.0f, 0.0f});
    panel.EnemyScoreText = TextAt(root, "EnemyScore", {120.0f, 40.0f}, {420.0f, 0.0f});
    // The deathmatch title stands where the own team's title does, x 20 to 220, centred under the
    // own score at 60 to 180. The two must not show together, so this one starts visible and the
    // team titles start hidden.
    panel.DMTitles.emplace_back(
        TextArea(root, "DMTitle", {200.0f, 24.0f}, {20.0f, 42.0f}, "PvP/UI/YourKills", kSmallFontSize));
    for (const auto& [name, key, x] : {std::tuple{"TDMTitleOwn", "PvP/UI/YourTeam", 20.0f},
                                       std::tuple{"TDMTitleEnemy", "PvP/UI/EnemyTeam", 380.0f}}) {
        SceneObject& title = TextArea(root, name, {200.0f, 24.0f}, {x, 42.0f}, key, kSmallFontSize);
        title.SetActive(false);
        panel.TDMTitles.emplace_back(title);
    }
    // The flags stand between the team titles, which end at 220 and begin again at 380. At 230 and
    // 346, each 24 wide, they keep 230 free on either side of the strip.
    panel.MyFlag = Marker(root, "MyFlag", {24.0f, 24.0f}, {230.0f, 42.0f}, "pvp/flag_blue");
    panel.EnemyFlag = Marker(root, "EnemyFlag", {24.0f, 24.0f}, {346.0f, 42.0f}, "pvp/flag_red");
    panel.MyFlag->SetActive(false);
    panel.EnemyFlag->SetActive(false);
    // Background and text are one object and its child, so hiding the strip hides both. It starts
    // hidden, as not every panel has a target to show.
    SceneObject& target = Area(root, "TargetBG", {600.0f, 32.0f}, {0.0f, 70.0f});
    target.AddComponent<engine::ui::Image>().SetColor(engine::Color{0.05f, 0.12f, 0.2f, 0.7f});
    panel.TargetText = LocalizedLabel(target, "TargetText", "", kPvPFontSize, kMarkColor);
    panel.TargetBG = target;
    target.SetActive(false);
}

void AddLoadingScreen(BaseUIManager& ui, RectTransform& canvas) {
    PvPLoadingScreen& screen = AddWindowObject<PvPLoadingScreen>(canvas, "PvPLoadingScreen");
    Panel(screen, "PvP/UI/LoadingTitle");
    screen.ModeText = LocalizedLabel(RowArea(screen, "Mode", 0), "Text", "", kPvPFontSize, kInk);
    screen.LeftNameplateTemplate = kNameplateRowTemplate;
    screen.RightNameplateTemplate = kNameplateRowTemplate;
    // Rows 300 wide shifted 160 each way cover 620 with a gap of 20 in the middle, which is the
    // width held below. The centre column lies over the same three rows, so fill either the two
    // sides or the centre.
    screen.LeftPlayersContainer = RowsColumn(screen, "LeftPlayers", 1, 3, -160.0f).transform();
    screen.RightPlayersContainer = RowsColumn(screen, "RightPlayers", 1, 3, 160.0f).transform();
    screen.CenterPlayersContainer = RowsColumn(screen, "CenterPlayers", 1, 3).transform();
    // The height is 90 for the header plus 72 for each row, here the mode line and three rows of
    // players: 90 + 288 = 378. Adding a row to the window means raising the 4.
    HoldContent(screen, 620.0f, 90.0f + 4.0f * 72.0f);
    ui.PvPLoadingScreen = RefOf(screen);
}

void AddResultsTable(BaseUIManager& ui, RectTransform& canvas) {
    PvPMatchResultsTable& table = AddWindowObject<PvPMatchResultsTable>(canvas, "PvPMatchResultsTable");
    Panel(table, "PvP/UI/ResultsTitle");
    // The window must already have its CanvasGroup here, because the result is dereferenced at
    // once.
    table.Frame = RefOf(*table.GetComponent<engine::ui::CanvasGroup>());
    // The loop goes over pointers to the table's own lists, so each header lands in the field for
    // its mode. All three share row 0 and start hidden; showing two would print them over each
    // other.
    for (const auto& [group, name, key] :
         {std::tuple{&table.DMGroup, "DMHeader", "PvP/UI/ResultsHeader"},
          std::tuple{&table.TDMGroup, "TDMHeader", "PvP/UI/ResultsHeaderTeams"},
          std::tuple{&table.CTFGroup, "CTFHeader", "PvP/UI/ResultsHeaderFlags"}}) {
        SceneObject& header = RowArea(table, name, 0);
        LocalizedLabel(header, "Text", key, kSmallFontSize, kInk);
        header.SetActive(false);
        group->emplace_back(header);
    }
    // The single column and the pair of team columns occupy the same rows 1 to 4, so one layout
    // has to be empty while the other is filled.
    table.RowsDM = RefOf(RowsColumn(table, "RowsDM", 1, 4));
    table.LeftRowsTDM = RefOf(RowsColumn(table, "LeftRowsTDM", 1, 4, -160.0f));
    table.RightRowsTDM = RefOf(RowsColumn(table, "RightRowsTDM", 1, 4, 160.0f));
    table.RowTemplate = kResultsRowTemplate;
    // The buttons capture this Ref and test it on the click. A captured plain reference would
    // dangle if the table were destroyed before its handler.
    const engine::Ref<PvPMatchResultsTable> ref(table);
    table.CloseButtons.emplace_back(TextButton(table, "CloseButton", 5, "PvP/UI/Close", [ref] {
                                        if (ref) ref->CloseWindow();
                                    }).gameObject());
    table.EndGameButton = TextButton(table, "EndGameButton", 6, "PvP/UI/EndGame", [ref] {
                              if (ref) ref->Button_EndGame();
                          }).gameObject();
    // Rows 0 to 6 are in use: the header, four of players and two buttons, so 90 + 504 = 594.
    HoldContent(table, 620.0f, 90.0f + 7.0f * 72.0f);
    ui.PvPMatchResultsTable = ref;
}

void AddFinishBanner(BaseUIManager& ui, RectTransform& canvas) {
    PvPFinishMatchWindow& banner = AddWindowObject<PvPFinishMatchWindow>(canvas, "PvPFinishMatchWindow");
    Panel(banner, "PvP/UI/MatchOver");
    // The three outcomes share row 0 and start hidden, leaving the banner without a title until
    // one is switched on. The pointer in each tuple sends the area to its own field.
    for (const auto& [title, name, key] :
         {std::tuple{&banner.TitleVictory, "TitleVictory", "PvP/Battle/FinishStatus/Victory"},
          std::tuple{&banner.TitleDefeat, "TitleDefeat", "PvP/Battle/FinishStatus/Defeat"},
          std::tuple{&banner.TitleDraw, "TitleDraw", "PvP/Battle/FinishStatus/Draw"}}) {
        SceneObject& area = RowArea(banner, name, 0);
        LocalizedLabel(area, "Text", key, 32, kMarkColor);
        area.SetActive(false);
        *title = area;
    }
    // The last 120 are for the score strip, which starts at 90 + 72 = 162 and is 104 high, so it
    // ends at 266 of 282.
    HoldContent(banner, 620.0f, 90.0f + 72.0f + 120.0f);
    for (const auto& [panel, name] : {std::pair{&banner.PvPScorePanelDM, "PvPScorePanelDM"},
                                      std::pair{&banner.PvPScorePanelTDM, "PvPScorePanelTDM"}}) {
        // Parented to the banner, so the strips come and go with it. Both get the same content in
        // the same place and start hidden; the caller picks one for the mode.
        PvPScorePanel& score = AddWindowObject<PvPScorePanel>(engine::ui::RectOf(banner), name);
        FillScorePanel(score, 90.0f + 72.0f);
        score.gameObject().SetActive(false);
        *panel = RefOf(score);
    }
    ui.PvPFinishMatchWindow = RefOf(banner);
}

// The strip is 760 wide with gaps of 8: the medal at 0 to 40, the mode at 48 to 268, the status at
// 276 to 476 and the timer at 484 to 760. The four medals lie on one spot and start hidden, so
// just one should be switched on.
void AddTopPanel(BaseUIManager& ui, RectTransform& canvas) {
    PvPFinishMatchTopPanel& panel = AddWindowObject<PvPFinishMatchTopPanel>(canvas, "PvPFinishMatchTopPanel");
    RectTransform& rect = engine::ui::RectOf(panel.gameObject());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({760.0f, 48.0f});
    rect.SetAnchoredPosition({0.0f, -8.0f});
    SceneObject& root = panel.gameObject();
    for (const auto& [medal, name, sprite] :
         {std::tuple{&panel.DMModeMedal, "DMModeMedal", "pvp/medal_dm"},
          std::tuple{&panel.TDMModeMedal, "TDMModeMedal", "pvp/medal_tdm"},
          std::tuple{&panel.CTFModeMedal, "CTFModeMedal", "pvp/medal_ctf"},
          std::tuple{&panel.FreeModeMedal, "FreeModeMedal", "pvp/medal_free"}}) {
        SceneObject& marker = Marker(root, name, {40.0f, 40.0f}, {0.0f, 4.0f}, sprite);
        marker.SetActive(false);
        *medal = marker;
    }
    panel.ModeText = TextAt(root, "Mode", {220.0f, 48.0f}, {48.0f, 0.0f}, "", TextAnchor::MiddleLeft);
    panel.StatusText = TextAt(root, "Status", {200.0f, 48.0f}, {276.0f, 0.0f});
    panel.TimerText = TextAt(root, "Timer", {276.0f, 48.0f}, {484.0f, 0.0f}, "", TextAnchor::MiddleRight);
    ui.PvPFinishMatchTopPanel = RefOf(panel);
}

void AddMomentOfGlory(BaseUIManager& ui, RectTransform& canvas) {
    PvPFinishMatchMomentOfGlory& glory =
        AddWindowObject<PvPFinishMatchMomentOfGlory>(canvas, "PvPFinishMatchMomentOfGlory");
    Panel(glory, "PvP/UI/MomentOfGlory");
    glory.PreviewPlayersTemplate = kPvPGloryStageTemplate;
    // One pass adds to the three lists, so index `place` means the same player in each, 0 being
    // the best. The plate, score and mark end at 200, 284 and 300, and y 12 centres the 32 high
    // parts in a 56 high row.
    for (int place = 0; place < 3; ++place) {
        SceneObject& row = RowArea(glory, "Place" + std::to_string(place), place);
        SceneObject& plate = Area(row, "Nameplate", {200.0f, kRowHeight}, {0.0f, 12.0f});
        glory.Nameplates.emplace_back(Nameplate(plate, 200.0f));
        glory.ScoreTexts.emplace_back(TextAt(row, "Score", {80.0f, kRowHeight}, {204.0f, 12.0f}, "",
                                             TextAnchor::MiddleRight, kSmallFontSize));
        SceneObject& mvp = Marker(row, "MVP", {12.0f, kRowHeight}, {288.0f, 12.0f}, "pvp/mvp");
        mvp.SetActive(false);
        glory.MVPs.emplace_back(mvp);
    }
    ui.PvPFinishMatchMomentOfGlory = RefOf(glory);
}

// The line-up's nameplate, at the bottom, faded in by the stage's camera flight.
void AddLineUpNameplate(BaseUIManager& ui, RectTransform& canvas) {
    WindowPopup& window = AddWindowObject<WindowPopup>(canvas, "PvPPreviewCustomizationPlayersNameplate");
    SceneObject& plate = engine::ui::CreateUiObject("Nameplate", &engine::ui::RectOf(window.gameObject()));
    RectTransform& rect = engine::ui::RectOf(plate);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({300.0f, kRowHeight});
    rect.SetAnchoredPosition({0.0f, 120.0f});
    // The group's alpha covers the name and the level together, so one value fades the whole
    // plate. Starting at 0 keeps it unseen until the flight raises it.
    plate.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
    Nameplate(plate, 300.0f);
    ui.PvPPreviewCustomizationPlayersNameplate = RefOf(window);
}

// The icon flies to the rect of the counter's label, and the same label is the text to count up,
// so the end of the flight and the number cannot be set to different counters.
FlyItemUIData Flight(const char* icon, RectTransform& source, engine::ui::Text& counter) {
    FlyItemUIData flight;
    flight.IconTemplate = icon;
    flight.SourceRect = RefOf(source);
    flight.TargetRect = RefOf(engine::ui::RectOf(counter));
    flight.TargetText = RefOf(counter);
    return flight;
}

PvPNewLevelPopup& AddNewLevelPopup(PvPManagerUI& screen, engine::ui::Text& doubloons) {
    PvPNewLevelPopup& popup =
        AddWindowObject<PvPNewLevelPopup>(engine::ui::RectOf(screen.gameObject()), "PvPNewLevelPopup");
    Panel(popup, "PvP/UI/NewLevelTitle");
    SceneObject& level = RowArea(popup, "Level", 0);
    popup.LevelImage = level.AddComponent<engine::ui::Image>();
    popup.LevelText = LocalizedLabel(level, "Text", "", 28, kMarkColor);
    SceneObject& reward = RowArea(popup, "PvPDoubloons", 1);
    popup.PvPDoubloons = reward;
    popup.PvPDoubloonsText =
        TextAt(reward, "Amount", {200.0f, 56.0f}, {0.0f, 0.0f}, "", TextAnchor::MiddleRight);
    // Both stacks start at x 220 and overlap, the small one 40 wide and the big one 56, so they
    // are alternatives for one spot next to the amount.
    popup.PvPDoubloonsSmallStack =
        Marker(reward, "SmallStack", {40.0f, 40.0f}, {220.0f, 8.0f}, "pvp/doubloons_small");
    popup.PvPDoubloonsBigStack =
        Marker(reward, "BigStack", {56.0f, 48.0f}, {220.0f, 4.0f}, "pvp/doubloons_big");
    // The target is a counter on the screen, outside this popup, so the counter must be made first
    // and is passed in.
    popup.FlyItemDoubloon = Flight(kDoubloonIconTemplate, engine::ui::RectOf(reward), doubloons);
    const engine::Ref<PvPNewLevelPopup> ref(popup);
    popup.CloseButton = TextButton(popup, "CloseButton", 2, "PvP/UI/Take", [ref] {
                            if (ref) ref->Button_Close();
                        }).gameObject();
    return popup;
}

void AddFinishPopup(PvPManagerUI& screen, SceneObject& counters) {
    // Counters are 56 wide and 61 apart, so five of them run from 0 to 244 + 56 = 300 with gaps of
    // 5.
    const auto counter = [&](const char* name, float x) -> engine::ui::Text& {
        return TextAt(counters, name, {56.0f, 56.0f}, {x, 0.0f});
    };
    engine::ui::Text& trophies = counter("Trophies", 0.0f);
    engine::ui::Text& kills = counter("Kills", 61.0f);
    engine::ui::Text& wins = counter("Wins", 122.0f);
    engine::ui::Text& mvps = counter("MVP", 183.0f);
    engine::ui::Text& doubloons = counter("Doubloons", 244.0f);
    for (engine::ui::Text* text : {&trophies, &kills, &wins, &mvps, &doubloons}) text->SetText("0");

    PvPFinishMatchPopup& popup =
        AddWindowObject<PvPFinishMatchPopup>(engine::ui::RectOf(screen.gameObject()), "PvPFinishMatchPopup");
    Panel(popup, "PvP/UI/FinishPopupTitle");
    popup.TitleText = LocalizedLabel(RowArea(popup, "Status", 0), "Text", "", 28, kMarkColor);
    SceneObject& trophyRow = RowArea(popup, "Trophies", 1);
    popup.TrophiesText = LocalizedLabel(trophyRow, "Text", "", kPvPFontSize, kInk);
    SceneObject& levels = RowArea(popup, "Levels", 2);
    popup.CurrentLevelText = TextAt(levels, "CurrentLevel", {60.0f, 56.0f}, {0.0f, 0.0f});
    popup.NextLevelText = TextAt(levels, "NextLevel", {60.0f, 56.0f}, {240.0f, 0.0f});
    // The experience path lies between the two levels, from 65 to 235. The maximum level text
    // below takes exactly the same place and starts hidden, so swapping the two keeps the row's
    // layout.
    SceneObject& path = Area(levels, "PathLevelXP", {170.0f, 56.0f}, {65.0f, 0.0f});
    popup.CurrentXPText =
        TextAt(path, "CurrentXP", {80.0f, 56.0f}, {0.0f, 0.0f}, "", TextAnchor::MiddleRight);
    popup.MaxXPText = TextAt(path, "MaxXP", {80.0f, 56.0f}, {90.0f, 0.0f}, "", TextAnchor::MiddleLeft);
    popup.PathLevelXP = path;
    SceneObject& top = TextArea(levels, "MaxLevelText", {170.0f, 56.0f}, {65.0f, 0.0f}, "PvP/UI/MaxLevel");
    top.SetActive(false);
    popup.MaxLevelText = top;
    SceneObject& bar = RowArea(popup, "LevelBar", 3);
    engine::ui::Slider& slider = bar.AddComponent<engine::ui::Slider>();
    // The bar only shows progress; left interactive, it could be dragged or take focus away from
    // the close button.
    slider.SetInteractable(false);
    SceneObject& fill = engine::ui::CreateUiObject("Fill", &engine::ui::RectOf(bar));
    fill.AddComponent<engine::ui::Image>().SetColor(kMarkColor);
    slider.SetFillRect(&engine::ui::RectOf(fill));
    popup.LevelBarSlider = slider;
    SceneObject& medals = RowArea(popup, "Medals", 4);
    popup.KillsText = TextAt(medals, "KillsText", {60.0f, 56.0f}, {0.0f, 0.0f});
    // The kills number ends at 60, then six medals of 36 follow at steps of 39: 64, 103, 142 and
    // so on to 259, ending at 295. A seventh would run past the 300 of the row.
    float x = 64.0f;
    for (const auto& [medal, name, sprite] :
         {std::tuple{&popup.KillsMedal, "KillsMedal", "pvp/medal_kills"},
          std::tuple{&popup.DMMedal, "DMMedal", "pvp/medal_dm"},
          std::tuple{&popup.TDMMedal, "TDMMedal", "pvp/medal_tdm"},
          std::tuple{&popup.CTFMedal, "CTFMedal", "pvp/medal_ctf"},
          std::tuple{&popup.FreeModeMedal, "FreeModeMedal", "pvp/medal_free"},
          std::tuple{&popup.MVPMedal, "MVPMedal", "pvp/mvp"}}) {
        *medal = Marker(medals, name, {36.0f, 36.0f}, {x, 10.0f}, sprite);
        x += 39.0f;
    }
    popup.FlyItemTrophies = Flight(kTrophyIconTemplate, engine::ui::RectOf(trophyRow), trophies);
    RectTransform& medalRow = engine::ui::RectOf(medals);
    popup.FlyItemKillsMedal = Flight(kMedalIconTemplate, medalRow, kills);
    // The four mode medals share the wins counter, so whichever mode was won, its flight ends at
    // the same number. Kills and MVP have counters of their own.
    for (FlyItemUIData* win :
         {&popup.FlyItemDM, &popup.FlyItemTDM, &popup.FlyItemCTF, &popup.FlyItemFreeMode})
        *win = Flight(kMedalIconTemplate, medalRow, wins);
    popup.FlyItemMVP = Flight(kMedalIconTemplate, medalRow, mvps);
    const engine::Ref<PvPFinishMatchPopup> ref(popup);
    popup.CloseButton = TextButton(popup, "CloseButton", 5, "PvP/UI/Close", [ref] {
        if (ref) ref->Button_Close();
    });
    // Focus starts on Close, so the popup can be dismissed without a pointer. It reads the button
    // assigned just above and must stay after it.
    popup._defaultSelectable = engine::Ref<engine::ui::Selectable>(*popup.CloseButton);
    // Takes the value the screen holds at this moment. BuildPvPScreen therefore makes the profile
    // panel before it adds these windows; in the other order the popup would keep an unset panel.
    popup.ProfileUI = screen.MyProfileUI;
    popup.NewLevelPopup = RefOf(AddNewLevelPopup(screen, doubloons));
    screen.FinishMatchPopup = ref;
}

void AddLeaderboardWindow(PvPManagerUI& screen) {
    PvPLeaderboardWindow& window = AddWindowObject<PvPLeaderboardWindow>(
        engine::ui::RectOf(screen.gameObject()), "PvPLeaderboardWindow");
    // The label is kept so that the window can change its wording; the kills title is just what it
    // starts with.
    window._title = Panel(window, "Pvp/Leaderboard/Title/Kills");
    RectTransform& rows = RowsColumn(window, "Rows", 0, 5);
    window._container = RefOf(rows);
    // The scroll component sits on the same object as the rows, which is also the container new
    // rows are put in. Rows 0 to 4 hold the list and Close takes row 5.
    window._scrollRect = rows.gameObject().AddComponent<engine::ui::ScrollRect>();
    window._leaderboardViewTemplate = kLeaderboardRowTemplate;
    const engine::Ref<PvPLeaderboardWindow> ref(window);
    engine::ui::Button& close = TextButton(window, "CloseButton", 5, "PvP/UI/Close", [ref] {
        if (ref) ref->CloseWindow();
    });
    window._closeButtonSelectable = engine::Ref<engine::ui::Selectable>(close);
    screen.LeaderboardWindow = ref;
}

}  // namespace

// Stores builders and creates no objects yet. It has to run before a window asks for a row, an
// icon or a stage by name.
void RegisterPvPFinish(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    templates.Register(kPvPStartStageTemplate, BuildStartStage);
    templates.Register(kPvPGloryStageTemplate, BuildGloryStage);
    templates.Register(kNameplateRowTemplate, BuildNameplateRow);
    templates.Register(kResultsRowTemplate, BuildResultsRow);
    templates.Register(kLeaderboardRowTemplate, BuildLeaderboardRow);
    // One builder serves three icons. The lambda copies the sprite pointer, which stays valid
    // after the loop because it points to a string literal.
    for (const auto& [name, sprite] :
         {std::pair{kTrophyIconTemplate, "pvp/trophy"}, std::pair{kMedalIconTemplate, "pvp/medal"},
          std::pair{kDoubloonIconTemplate, "pvp/doubloon"}})
        templates.Register(name, [sprite](SceneObject& root) { BuildIcon(root, sprite); });
}

void AddPvPMatchWindows(BaseUIManager& ui, RectTransform& canvas) {
    // The score panel is made elsewhere and may be absent, in which case its content is skipped
    // and the other windows are still added.
    if (ui.PvPScorePanel) FillScorePanel(*ui.PvPScorePanel, 8.0f);
    AddLoadingScreen(ui, canvas);
    AddResultsTable(ui, canvas);
    AddFinishBanner(ui, canvas);
    AddTopPanel(ui, canvas);
    AddMomentOfGlory(ui, canvas);
    AddLineUpNameplate(ui, canvas);
}

void AddPvPScreenFinishWindows(PvPManagerUI& screen, int row) {
    // The counters belong to the screen and not to the popup, and are made first because the
    // popup's flights hold references to their labels.
    SceneObject& counters = RowArea(screen, "Rewards", row);
    AddFinishPopup(screen, counters);
    AddLeaderboardWindow(screen);
}

void AddPvPSlotBodies(PreviewCustomizationPlayer& slot) {
    // Passing the slot's transform creates a "Male" and a "Female" child under it, so calling this
    // twice on one slot would leave a second pair of children behind.
    slot.SexPlayers = Bodies(&slot.transform());
}

}  // namespace content
