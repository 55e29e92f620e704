#include "game/network/NetAuthentication.hpp"

#include <utility>

#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/player/NetUserId.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case engine::RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case engine::RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case engine::RuntimePlatform::Console:
            return "Console";
        case engine::RuntimePlatform::Editor:
            return "Editor";
    }
    return "";
}

}  // namespace

void NetAuthentication::AddAuthentication() {
    NetAuthenticationMobile::Add();
}

std::string NetAuthenticationMobile::Query(const AuthParameters& parameters) {
    return Kestrix::Utils::MyUtils::ObjectToUrlQuery(parameters);
}

void NetAuthenticationMobile::Add() {
    const engine::Application& application = engine::App::Current().application();
    AuthParameters parameters;
    parameters.platform = PlatformName(application.platform);
    parameters.bundleId = application.identifier;
    parameters.version = application.version;
    parameters.countryCode = ZudiDuveziviz::playerCountryCode();
    engine::AuthenticationValues values;
    values.type = engine::AuthenticationType::Custom;
    values.userId = NetUserId();
    values.parameters = Query(parameters);
    engine::RoomService::Get().SetAuthValues(std::move(values));
}
