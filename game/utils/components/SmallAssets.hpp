#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/utils/singletons/Singleton.hpp"

// The app-level object named for the object-pooling service; it adds nothing to its base.
class PoolServiceSingleton : public Torvane::Utils::Singleton<PoolServiceSingleton> {};

struct GameURLData {
    std::string url_PC;
    std::string url_Android;
    std::string url_IOS;
};

// A link for the share and open-link buttons.
class GameURL : public engine::Object {
public:
    GameURL() : engine::Object("GameURL") {}
    const std::string& GetURL() const { return urlData.url_Android; }

    GameURLData urlData;
};

// Inert components kept for the objects that carry them.
class IosGuiFix : public engine::Behaviour {
public:
    bool done = false;
    bool ifIpad = false;
    bool ifIphone = false;
    engine::Vector3 offset{0.0f};
    engine::Vector3 position{0.0f};
};
class z_WillBeDeleted1 : public engine::Behaviour {};
