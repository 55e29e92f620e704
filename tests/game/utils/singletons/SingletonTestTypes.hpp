/*
 * Supplies small concrete classes for tests of the singleton bases, each passing itself as the
 * template argument. Those that override Initialize record how often it ran and what Instance()
 * gave while it was running, so a test can compare that pointer with the object it finally holds.
 */
#pragma once

#include "game/utils/singletons/LocalSingleton.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/utils/singletons/Singleton.hpp"
#include "game/utils/singletons/z_InitializedSingleton.hpp"
#include "game/utils/singletons/z_SimpleSingleton.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// One deriving class per base; each counts its Initialize runs where the base has one.
namespace singleton_test {

class SceneManagerA : public Kestrix::Utils::SimpleSingleton<SceneManagerA> {
public:
    int initializeCount = 0;
    // Null means Initialize has not run, or that Instance() gave null while it ran;
    // initializeCount tells the two apart.
    SceneManagerA* instanceSeenByInitialize = nullptr;

protected:
    void Initialize() override {
        ++initializeCount;
        instanceSeenByInitialize = Instance();
    }
};

class AppObjectB : public Torvane::Utils::Singleton<AppObjectB> {};

class PlayerC : public Kestrix::Utils::LocalSingleton<PlayerC> {};

class z_ServiceD : public z_Singleton<z_ServiceD> {};

class z_TemplatedServiceE : public z_Singleton<z_TemplatedServiceE> {
public:
    // Static and constexpr, so it can be read from the type before an object exists.
    static constexpr z_TemplateAttribute templateAttribute{"Services/Templated"};
    int value = 0;
};

class z_TestVarManager : public z_SimpleSingleton<z_TestVarManager> {
public:
    int initializeCount = 0;
    z_TestVarManager* instanceSeenByInitialize = nullptr;

protected:
    void Initialize() override {
        ++initializeCount;
        instanceSeenByInitialize = Instance();
    }
};

}  // namespace singleton_test
