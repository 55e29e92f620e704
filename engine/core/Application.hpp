#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    // The store's address of an application's page, followed there by the application identifier;
    // empty where the game has no store page.
    std::string appDetailsURL;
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

    // The system clipboard and share sheet. A headless run has neither and keeps the last text of
    // each instead, so callers and tests see what would have been copied or shared.
    std::function<void(const std::string& text)> copyToClipboard;
    std::function<void(const std::string& text)> shareText;
    // The share sheet with a text and a PNG picture; it calls the completion once it closes,
    // whatever became of the share. A headless run keeps both and completes at once.
    std::function<void(const std::string& text, const std::vector<uint8_t>& png, std::function<void()> done)>
        shareTextAndImage;
    std::string clipboardText;
    std::string lastSharedText;
    std::vector<uint8_t> lastSharedImage;

    void CopyToClipboard(const std::string& text) {
        clipboardText = text;
        if (copyToClipboard) copyToClipboard(text);
    }
    void ShareText(const std::string& text) {
        lastSharedText = text;
        if (shareText) shareText(text);
    }
    void ShareTextAndImage(const std::string& text, std::vector<uint8_t> png, std::function<void()> done) {
        lastSharedText = text;
        lastSharedImage = std::move(png);
        if (shareTextAndImage)
            shareTextAndImage(text, lastSharedImage, std::move(done));
        else if (done)
            done();
    }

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

    // The device and its graphics, read from the system when the app starts; the graphics are the
    // null device's until a window says otherwise.
    std::string engineVersion = "1.0";
    std::string deviceType = "Desktop";
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0;  // MB
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
};

// Fills the operating system, processor and memory facts from the running system.
void ReadSystemFacts(Application& application);

}  // namespace engine
