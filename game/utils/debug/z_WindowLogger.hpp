#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Rect.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// A movable in-game window listing the messages posted to it, each in its level's colour, with a
// clear button and a switch that hides a message equal to the one before it. A key shows and
// hides it. It lists only what is posted through D and HandleLog, without limit.
class z_WindowLogger : public z_Singleton<z_WindowLogger> {
public:
    struct Log {
        std::string message;
        engine::LogLevel type = engine::LogLevel::Info;
    };

    static constexpr int margin = 10;
    static constexpr int kWindowId = 123456;
    static engine::Color ColorOf(engine::LogLevel type);

    void D(std::string_view message) { HandleLog(message, engine::LogLevel::Info); }
    void HandleLog(std::string_view message, engine::LogLevel type) {
        logs.push_back(Log{std::string(message), type});
    }

    engine::ui::GuiContent clearLabel{"Clear", "Clear the contents of the console."};
    bool collapse = false;
    engine::ui::GuiContent collapseLabel{"Collapse", "Hide repeated messages."};
    int height = 200;
    std::vector<Log> logs;
    engine::Vector2 scrollPosition{0.0f, 0.0f};
    bool show = false;
    engine::Rect titleBarRect{0.0f, 0.0f, 10000.0f, 20.0f};
    engine::KeyCode toggleKey = engine::KeyCode::BackQuote;
    int width = 400;
    engine::Rect windowRect;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend class z_WindowLoggerGui;
    void OnGUI();
    void DrawWindow();
};

// Runs the logger's interface passes; added by the logger to its own object.
class z_WindowLoggerGui : public engine::ui::GuiBehaviour {
protected:
    void OnGUI() override;
};
