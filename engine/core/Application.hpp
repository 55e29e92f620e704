#pragma once

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, Console, Editor };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the running application and device; tests set them freely.
struct Application {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string identifier = "com.driftwood.game";
    std::string version = "0.1.0";
    std::string productName = "Driftwood";
    std::string deviceName = "headless";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string deviceModel = "PC";
    std::string systemLanguage = "English";
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    int targetFrameRate = -1;
    bool runInBackground = true;
    bool isQuitting = false;
    bool isFocused = true;
    bool isPaused = false;
    // A running game; tests clear it for the editor outside play.
    bool isPlaying = true;
#ifdef NDEBUG
    bool isDevelopmentBuild = false;
#else
    bool isDevelopmentBuild = true;
#endif
    // Shows a web link in the system browser; none on a headless run.
    std::function<void(const std::string& url)> openURL;

    // Shows a file selected in the system file browser; none on a headless run.
    std::function<void(const std::string& path)> showFile;

    // False when the device has no browser.
    bool OpenURL(const std::string& url) const {
        if (!openURL) return false;
        openURL(url);
        return true;
    }
    // False when the device has no file browser.
    bool ShowFile(const std::string& path) const {
        if (!showFile) return false;
        showFile(path);
        return true;
    }

    bool isMobilePlatform() const {
        return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
    }
};

}  // namespace engine
