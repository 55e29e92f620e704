#pragma once

#include <string>

#include "game/monetization/reports/z_BaseReport.hpp"

// The app's facts, read from the engine when built.
class z_AppInfoReport : public z_BaseReport {
public:
    explicit z_AppInfoReport(std::string appLanguageCode);

    std::string identifier;
    std::string version;
    std::string engineVersion;
    bool isEditor = false;
    std::string appLanguageCode;

protected:
    engine::Json ToJson() const override;
};

// The device's facts, read from the engine when built.
class z_DeviceInfoReport : public z_BaseReport {
public:
    z_DeviceInfoReport();

    std::string deviceId;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    std::string operatingSystem;
    int processorCount = 0;
    std::string processorType;
    int systemMemorySize = 0;
    int targetFrameRate = 0;
    std::string resolution;
    std::string systemLanguage;

protected:
    engine::Json ToJson() const override;
};
