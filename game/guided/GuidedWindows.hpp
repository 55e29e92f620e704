#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/input/InputPlayer.hpp"
#include "engine/math/Color.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/guided/ChristmasRouteListWindow.hpp"
#include "game/guided/photo/PhotoModeWindow.hpp"
#include "game/guided/photo/ScreenshotCapturedWindow.hpp"
#include "game/guided/puzzles/BarelyBlock.hpp"
#include "game/guided/puzzles/BarelyBreakGame.hpp"
#include "game/guided/puzzles/JigsawGame.hpp"
#include "game/guided/puzzles/OneLinePuzzleGame.hpp"
#include "game/guided/puzzles/PuzzleHooks.hpp"
#include "game/guided/share/ShareDovoBrowserWindow.hpp"
#include "game/guided/share/ShareDovoInfoWindow.hpp"
#include "game/guided/share/ShareDovoWindow.hpp"

#include "game/ui/WindowPopup.hpp"

// A chest puzzle, opened with what to do when it is solved and when it closes unsolved. A solved
// puzzle tints its marker over a second, then runs the success action and closes; later finishes
// before the close change nothing, so the chest opens once.
class BasePuzzleWindow : public WindowPopup {
public:
    static constexpr float kFinishSeconds = 1.0f;

    engine::Ref<engine::ui::Image> completeRect;
    engine::Color colorComplete{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color colorNormal{1.0f, 1.0f, 1.0f, 1.0f};
    std::function<void()> _correctAction;
    std::function<void()> _closeAction;

    using WindowPopup::OpenWindow;
    // Stores both actions, opens, resets the marker and deals a new puzzle.
    void OpenWindow(std::function<void()> correctSuccess, std::function<void()> close);
    // The close action runs and the window closes.
    void Button_CloseWindow();
    void OnFinishGame();
    // The success action runs and the window closes at once, without the tint.
    void Button_Solve();
    bool IsFinishing() const { return _finishing; }

protected:
    void Update() override;
    void OnClose() override;
    // Deals the kind's new puzzle.
    virtual void GeneratePuzzle() {}
    // The kind's gamepad actions in a frame the window takes gamepad input, before the cancel.
    virtual void UpdateGamepad(engine::InputPlayer& /*player*/) {}
    // The game's sounds through the sound service and its finish through `OnFinishGame`.
    Torvane::UI::Windows::Puzzle::PuzzleHooks Hooks();

private:
    void ResetMarker();
    void Succeed();

    bool _finishing = false;
    engine::Tween _markerTint;
};
// The sliding grid: one tile from `barelyBlockTemplate` per number under `gameFieldContainer`,
// placed by the grid's cells over `rect`.
class BarelyBreakPuzzleWindow : public BasePuzzleWindow {
public:
    BarelyBreakPuzzleWindow() { puzzle.hooks = Hooks(); }
    Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBreakGame puzzle;
    engine::Ref<engine::ui::RectTransform> rect;
    std::string barelyBlockTemplate;
    engine::Ref<engine::ui::RectTransform> gameFieldContainer;

    void ClickAction(Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBlock& block);
    void SelectFirstBlock();
    Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBlock* BlockOf(int32_t number) const;

protected:
    void GeneratePuzzle() override;

private:
    void Place(Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBlock& block,
               Torvane::UI::Windows::Puzzle::BarelyBreak::Cell cell) const;

    std::vector<engine::Ref<Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBlock>> _blocks;
};

// The ring picture: one image per ring under `container`, whose pivot is the rings' centre; a
// click on the container turns the ring it falls in.
class JigsawPuzzleWindow : public BasePuzzleWindow, public engine::ui::IPointerClickHandler {
public:
    JigsawPuzzleWindow() { puzzle.hooks = Hooks(); }
    Torvane::UI::Windows::Puzzle::Jigsaw::JigsawGame puzzle;
    engine::Ref<engine::ui::RectTransform> container;
    // Each ring's image, innermost first, turned and tinted as its ring.
    std::vector<engine::Ref<engine::ui::Image>> ringImages;
    engine::Color selectedColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color unselectColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The picture shown, one part per ring.
    int32_t currentPicture = 0;

    // A click on the window; only clicks on the rings turn one.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void Update() override;
    void GeneratePuzzle() override;
    // The horizontal axis moves the selection, confirm turns the selected ring.
    void UpdateGamepad(engine::InputPlayer& player) override;

private:
    void DrawRings();
};

// The one-line drawings: per level its object, one button image per point and one highlight per
// line, drawn from the level's state each frame.
class OneLinePuzzleWindow : public BasePuzzleWindow {
public:
    struct LevelView {
        engine::Ref<engine::SceneObject> root;
        std::vector<engine::Ref<engine::ui::Image>> points;
        std::vector<engine::Ref<engine::SceneObject>> highlights;
    };

    OneLinePuzzleWindow() { puzzle.hooks = Hooks(); }
    Torvane::UI::Windows::Puzzle::OneLine::OneLinePuzzleGame puzzle;
    // One per level of `puzzle`, in the same order.
    std::vector<LevelView> levelViews;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color successColor{0.2f, 0.8f, 0.3f, 1.0f};
    engine::Color errorColor{0.9f, 0.2f, 0.2f, 1.0f};

    // A press on point `index` of the level played.
    void ClickPoint(size_t index);

protected:
    void Update() override;
    void GeneratePuzzle() override;

private:
    void DrawLevel();
};
