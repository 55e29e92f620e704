// The PvP screen's template: status, the party's invite buttons, search and cancel, the mode
// buttons and the reconnect popup; and the doubloon exchange popup of the scene's canvas.
#include <tuple>
#include <utility>

#include "content/pvp/PvPContent.hpp"
#include "content/pvp/PvPFinishContent.hpp"
#include "content/pvp/WindowCall.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/pvp/party/PreviewCustomizationPlayer.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/pvp/popups/PvPDoubloonNotEnoughPopup.hpp"
#include "game/pvp/popups/PvPReconnectPopup.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/pvp/views/PvPProfileUI.hpp"

namespace content {
namespace {

// Builds the PvP screen by adding widgets to numbered rows of one window and tying the buttons to
// the methods of its PvPManagerUI, which also receives references to the parts it updates. The
// party's column and the modes' column reuse the same row numbers, the modes being moved to the
// left after they are placed. Order counts towards the end: the profile panel must exist before
// the finish windows are added, as these copy its reference. The profile's stages and the doubloon
// popup are set up by separate functions.
constexpr engine::Color kStatusColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kStatusFontSize = 22;
// How far left of the party's column the modes stand: a button's width and a gap.
constexpr float kModeColumnOffset = 340.0f;
// Used for the total width only and does not size the buttons. It must match the width that
// kModeColumnOffset is based on: 340 is 300 plus a gap of 40.
constexpr float kButtonWidth = 300.0f;

// The handler is a pointer to a method of the screen, so one function makes both invite buttons.
// The side component sits on the button's own object and points back to the button and the
// manager.
engine::Ref<PvPPartyInviteButton> InviteButton(PvPManagerUI& screen, const char* name, int row,
                                               const char* key, void (PvPManagerUI::*handler)()) {
    engine::ui::Button& button = TextButton(screen, name, row, key, Call(screen, handler));
    PvPPartyInviteButton& side = button.gameObject().AddComponent<PvPPartyInviteButton>();
    side.MainButton = button;
    side.manager = screen;
    return side;
}

void AddReconnectPopup(PvPManagerUI& screen) {
    PvPReconnectPopup& popup =
        AddWindowObject<PvPReconnectPopup>(engine::ui::RectOf(screen.gameObject()), "PvPReconnectPopup");
    Panel(popup, "PvP/UI/ReconnectPopupTitle");
    popup.Text = LocalizedLabel(RowArea(popup, "Text", 0), "Label", "", kStatusFontSize, kStatusColor);
    TextButton(popup, "Reconnect", 1, "PvP/UI/Reconnect", Call(popup, &PvPReconnectPopup::Button_Reconnect));
    const engine::Ref<PvPReconnectPopup> ref(popup);
    // Captures a Ref that is tested on the click, as a plain reference would dangle if the popup
    // were destroyed first.
    TextButton(popup, "Close", 2, "PvP/UI/Close", [ref] {
        if (ref) ref->CloseWindow();
    });
    popup.manager = screen;
    screen.ReconnectPopup = popup;
}

// The local player's nameplate and level under the screen's buttons.
void AddProfilePanel(PvPManagerUI& screen, int row) {
    engine::SceneObject& area = RowArea(screen, "MyProfileUI", row);
    PvPPlayerNameplate& plate = area.AddComponent<PvPPlayerNameplate>();
    // Name and level are both labels of the same row, kept apart by alignment alone: the name from
    // the left edge, the level from the right.
    plate.NameText =
        LocalizedLabel(area, "Name", "", kStatusFontSize, kStatusColor, engine::ui::TextAnchor::MiddleLeft);
    plate.LevelText =
        LocalizedLabel(area, "Level", "", kStatusFontSize, kStatusColor, engine::ui::TextAnchor::MiddleRight);
    plate.DefaultLevelSprite = "pvp/level_icon_1";
    plate.LevelImage = PvPLevelIcon(area);
    PvPProfileUI& panel = area.AddComponent<PvPProfileUI>();
    panel.Nameplate = plate;
    panel.InitForLocalPlayer = true;
    // AddPvPScreenFinishWindows hands this reference on to the finish popup, so it has to be set
    // before that call.
    screen.MyProfileUI = panel;
}

}  // namespace

void BuildPvPScreen(engine::SceneObject& root) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(root);
    // Anchors in opposite corners with a zero size delta stretch the screen over its whole parent,
    // whatever the parent's size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(engine::Vector2(0.0f));
    AddWindowLook(root, kWindowAnimator);
    PvPManagerUI& screen = root.AddComponent<PvPManagerUI>();
    Panel(screen, "PvP/UI/Title");
    screen.StatusText =
        LocalizedLabel(RowArea(screen, "Status", 0), "Label", "", kStatusFontSize, kStatusColor);
    screen.PartyInviteButtonLeft = InviteButton(screen, "PartyInviteButtonLeft", 1, "PvP/UI/InviteLeft",
                                                &PvPManagerUI::Button_InviteLeft);
    screen.PartyInviteButtonRight = InviteButton(screen, "PartyInviteButtonRight", 2, "PvP/UI/InviteRight",
                                                 &PvPManagerUI::Button_InviteRight);
    screen.SearchButton = TextButton(screen, "SearchButton", 3, "PvP/UI/SearchGame",
                                     Call(screen, &PvPManagerUI::Button_SearchGame));
    screen.CancelSearchButton = TextButton(screen, "CancelSearchButton", 4, "PvP/UI/CancelSearchGame",
                                           Call(screen, &PvPManagerUI::Button_CancelSearchGame));
    // The modes and Close stand in a column left of the party's, so the screen fits 720 lines.
    const auto inModeColumn = [](engine::ui::Button& button) {
        // Shifts the button from where TextButton put it, so it keeps its row's height and leaves
        // the party's column. The Ref returned goes straight into the list of mode buttons; for
        // Close it is not needed.
        engine::ui::RectTransform& rect = engine::ui::RectOf(button.gameObject());
        rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vector2{-kModeColumnOffset, 0.0f});
        return engine::Ref<engine::ui::Button>(button);
    };
    // Starts at 1, beside the first invite button. The four modes take rows 1 to 4 and leave `row`
    // at 5, where Close goes, so a further mode pushes Close down by itself.
    int row = 1;
    const engine::Ref<PvPManagerUI> ref(screen);
    for (const auto& [name, key, mode] :
         {std::tuple{"DMButton", "PvP/Mode/Deathmatch", PvPMode::DM},
          std::tuple{"TDMButton", "PvP/Mode/TeamDeathmatch", PvPMode::TDM},
          std::tuple{"CTFButton", "PvP/Mode/CaptureTheFlag", PvPMode::CTF},
          std::tuple{"FreeModeButton", "PvP/Mode/FreeMode", PvPMode::FreeMode}})
        screen.ModeButtons.emplace_back(inModeColumn(TextButton(screen, name, row++, key, [ref, mode] {
            // `mode` is captured by value, so each button keeps its own mode after the loop has
            // moved on.
            if (ref) ref->Button_ChangePvPMode(mode);
        })));
    inModeColumn(
        TextButton(screen, "CloseButton", row, "PvP/UI/Close", Call(screen, &PvPManagerUI::Button_Close)));
    // The width is measured about the party's column, which stays in the middle. The modes reach
    // 340 + 150 = 490 to its left, so 2 * 340 + 300 = 980 is needed to cover them evenly on both
    // sides.
    HoldContent(screen, 2.0f * kModeColumnOffset + kButtonWidth, 0.0f);  // both columns
    // Row 5 is also the row of Close, but in the other column, so the two do not meet.
    AddProfilePanel(screen, 5);
    AddReconnectPopup(screen);
    AddPvPScreenFinishWindows(screen, 7);
    // Pointers to members let one loop fill three fields of the screen. The slots are plain scene
    // objects under the root, and each gets its own pair of body containers.
    for (const auto& [name, slot] : {std::pair{"LeaderPreviewSlot", &PvPManagerUI::LeaderPreviewSlot},
                                     std::pair{"LeftPreviewSlot", &PvPManagerUI::LeftPreviewSlot},
                                     std::pair{"RightPreviewSlot", &PvPManagerUI::RightPreviewSlot}}) {
        auto& preview =
            engine::SceneObject::Create(name, &root.transform()).AddComponent<PreviewCustomizationPlayer>();
        AddPvPSlotBodies(preview);
        screen.*slot = preview;
    }
    AddPvPScreenControls(screen, 1, 2, 6);
}

void SetUpPvPProfile(PvPProfileController& profile) {
    // Experience per stage and its rewards (docs/ARCHITECTURE.md, "The PvP lobby and profile").
    struct Stage {
        int32_t xp;
        int32_t pearls;
        int32_t doubloons;
    };
    // Stages are appended in order, so a second call on the same profile would double the list,
    // while the icons below are replaced.
    for (const Stage& stage : {Stage{100, 10, 20}, Stage{250, 15, 30}, Stage{450, 20, 40}, Stage{700, 25, 50},
                               Stage{1000, 50, 100}}) {
        PvPProgressionStage made;
        made.XP = stage.xp;
        made.RewardPearl = stage.pearls;
        made.RewardPvPDoubloon = stage.doubloons;
        profile.Stages.push_back(made);
    }
    // Icons are keyed by level, and levels 2 and 4 have no entry of their own.
    profile.Icons = {{1, "pvp/level_icon_1"}, {3, "pvp/level_icon_3"}, {5, "pvp/level_icon_5"}};
}

void AddPvPDoubloonPopup(engine::ui::RectTransform& canvas) {
    PvPDoubloonNotEnoughPopup& popup =
        AddWindowObject<PvPDoubloonNotEnoughPopup>(canvas, "PvPDoubloonNotEnoughPopup");
    Panel(popup, "PvP/UI/NotEnoughPvPDoubloonTitle");
    popup.NeedDoubloonsText =
        LocalizedLabel(RowArea(popup, "Text", 0), "Label", "", kStatusFontSize, kStatusColor);
    // The button is made without a wording of its own. Its label is looked up among its children
    // and handed to the popup, which can then write the text itself.
    engine::ui::Button& accept =
        TextButton(popup, "Accept", 1, "", Call(popup, &PvPDoubloonNotEnoughPopup::Button_Accept));
    popup.NeedDoubloonsButtonText = accept.GetComponentInChildren<engine::ui::Text>();
    const engine::Ref<PvPDoubloonNotEnoughPopup> ref(popup);
    TextButton(popup, "Close", 2, "PvP/UI/Close", [ref] {
        if (ref) ref->CloseWindow();
    });
}

}  // namespace content
