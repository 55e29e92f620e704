/*
 * Checks the ways a service is obtained by its type: singly through GetStaticValue and
 * CreateService, in bulk through AutoLoadStaticSingletons, and from a behaviour whose own field is
 * empty. The helper services differ in whether they keep a cache or hide their instance, and
 * StartupLocator supplies the list of fields for the bulk load. The log is part of what is
 * checked, so captured lines are cleared before each load that is measured.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/utils/assets/z_Registry.hpp"
#include "game/utils/assets/z_ServiceLocator.hpp"
#include "game/utils/components/z_BaseBehaviour.hpp"
#include "game/utils/time/z_GameTime.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class PlainComponent : public engine::Behaviour {};

class CachedService : public z_Singleton<CachedService> {
public:
    static engine::Ref<CachedService>& ServiceCache() { return engine::AppStatic<Cache>::Get().service; }

private:
    struct Cache {
        engine::Ref<CachedService> service;
    };
};

// Its accessor returns null and is private, open to the locator through the friend declaration.
// The test expects that null back and no instance created on the way.
class HiddenService : public z_Singleton<HiddenService> {
    friend class ::z_ServiceLocator;
    static HiddenService* HiddenInstance() { return nullptr; }
};

class StartupLocator : public z_ServiceLocator {
public:
    static engine::Ref<z_GameTime>& clock() { return engine::AppStatic<Fields>::Get().clock; }
    static engine::Ref<z_Registry>& registry() { return engine::AppStatic<Fields>::Get().registry; }

protected:
    std::vector<z_ServiceField> StaticServiceFields() const override {
        // The first entry shares the clock's reference. If it were loaded, the clock would already
        // be filled and be reported as skipped; the expected log has the clock loaded and no line
        // for _hidden.
        return {ServiceField("_hidden", &clock), ServiceField("clock", &clock),
                ServiceField("registry", &registry)};
    }

private:
    struct Fields {
        engine::Ref<z_GameTime> clock;
        engine::Ref<z_Registry> registry;
    };
};

class ServiceLocatorTest : public testing_support::AppTest {};

TEST_F(ServiceLocatorTest, GetStaticValueReadsTheServiceAccessorOfServiceTypesOnly) {
    EXPECT_EQ(z_ServiceLocator::GetStaticValue<PlainComponent>(), nullptr);
    EXPECT_EQ(z_ServiceLocator::GetStaticValue<HiddenService>(), nullptr);
    EXPECT_FALSE(HiddenService::HasInstance());
    engine::Object* clock = z_ServiceLocator::GetStaticValue<z_GameTime>();
    EXPECT_EQ(clock, z_GameTime::Instance());
}

TEST_F(ServiceLocatorTest, CreateServiceFillsTheCacheOnlyOfServicesThatKeepOne) {
    CachedService* service = z_ServiceLocator::CreateService<CachedService>();
    EXPECT_EQ(CachedService::ServiceCache().get(), service);
    EXPECT_EQ(z_ServiceLocator::CreateService<z_Registry>(), z_Registry::Instance());
}

TEST_F(ServiceLocatorTest, AutoLoadFillsEachEmptyFieldOnceAndSkipsTheRest) {
    auto& locator = engine::SceneObject::Create("Locator").AddComponent<StartupLocator>();
    StartupLocator::registry() = z_Registry::Instance();
    // Obtained before the capture is cleared, so anything logged while the services are made stays
    // out of the compared lines.
    z_GameTime* clock = z_GameTime::Instance();
    log().ClearCapture();

    locator.AutoLoadStaticSingletons();

    EXPECT_EQ(StartupLocator::clock().get(), clock);
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log().captured()) lines.push_back(entry.message);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"#start# load static clock", "#start# Skip registry. Already loaded",
                                        "#start# AutoLoadStaticSingletons - done"}));
    log().ClearCapture();
    // A second call on the same locator does nothing at all: not even the skip and done lines
    // appear.
    locator.AutoLoadStaticSingletons();
    EXPECT_TRUE(log().captured().empty());
}

class ServiceUser : public z_BaseBehaviour {
public:
    using z_BaseBehaviour::_z_GameTime;
};

TEST_F(ServiceLocatorTest, TheBaseBehaviourAsksTheLocatorWhenItsFieldIsEmpty) {
    z_GameTime* clock = ServiceUser::gameTime();
    EXPECT_EQ(clock, z_GameTime::Instance());
    // Asking the locator leaves the field empty; the answer is not stored there.
    EXPECT_FALSE(ServiceUser::_z_GameTime());

    auto& other = engine::SceneObject::Create("Other clock").AddComponent<z_GameTime>();
    // A filled field wins over the singleton, even though z_GameTime::Instance() was used just
    // before.
    ServiceUser::_z_GameTime() = &other;
    EXPECT_EQ(ServiceUser::gameTime(), &other);
}

}  // namespace
