#include "game/monetization/reports/z_InfoReports.hpp"

#include <utility>

#include "engine/core/App.hpp"
#include "engine/render/Screen.hpp"

namespace {

// "1920 x 1080 @ 60Hz"
std::string ResolutionText(const engine::Resolution& resolution) {
    return std::to_string(resolution.width) + " x " + std::to_string(resolution.height) + " @ " +
           std::to_string(resolution.refreshRate) + "Hz";
}

}  // namespace

z_AppInfoReport::z_AppInfoReport(std::string languageCode) : appLanguageCode(std::move(languageCode)) {
    const engine::Application& app = engine::App::Current().application();
    identifier = app.identifier;
    version = app.version;
    engineVersion = app.engineVersion;
    isEditor = app.platform == engine::RuntimePlatform::Editor;
}

engine::Json z_AppInfoReport::ToJson() const {
    return engine::Json{{"identifier", identifier},
                        {"version", version},
                        {"engineVersion", engineVersion},
                        {"isEditor", isEditor},
                        {"appLanguageCode", appLanguageCode}};
}

z_DeviceInfoReport::z_DeviceInfoReport() {
    const engine::Application& app = engine::App::Current().application();
    deviceId = app.deviceUniqueIdentifier;
    deviceModel = app.deviceModel;
    deviceName = app.deviceName;
    deviceType = app.deviceType;
    graphicsDeviceName = app.graphicsDeviceName;
    graphicsDeviceVendor = app.graphicsDeviceVendor;
    graphicsDeviceVersion = app.graphicsDeviceVersion;
    operatingSystem = app.operatingSystem;
    processorCount = app.processorCount;
    processorType = app.processorType;
    systemMemorySize = app.systemMemorySize;
    targetFrameRate = app.targetFrameRate;
    resolution = ResolutionText(engine::Screen::currentResolution());
    systemLanguage = app.systemLanguage;
}

engine::Json z_DeviceInfoReport::ToJson() const {
    return engine::Json{{"deviceId", deviceId},
                        {"deviceModel", deviceModel},
                        {"deviceName", deviceName},
                        {"deviceType", deviceType},
                        {"graphicsDeviceName", graphicsDeviceName},
                        {"graphicsDeviceVendor", graphicsDeviceVendor},
                        {"graphicsDeviceVersion", graphicsDeviceVersion},
                        {"operatingSystem", operatingSystem},
                        {"processorCount", processorCount},
                        {"processorType", processorType},
                        {"systemMemorySize", systemMemorySize},
                        {"targetFrameRate", targetFrameRate},
                        {"resolution", resolution},
                        {"systemLanguage", systemLanguage}};
}
