#pragma once

#include <functional>
#include <string>

#include "engine/core/App.hpp"

namespace engine {

// The running app's system clipboard and share sheet. A headless run has neither and keeps the
// last text of each instead, so callers and tests see what would have been copied or shared.
struct SystemSheets {
    std::function<void(const std::string& text)> copyToClipboard;
    std::function<void(const std::string& text)> shareText;
    std::string clipboardText;
    std::string lastSharedText;

    static SystemSheets& Current() { return AppStatic<SystemSheets>::Get(); }

    void CopyToClipboard(const std::string& text) {
        clipboardText = text;
        if (copyToClipboard) copyToClipboard(text);
    }
    void ShareText(const std::string& text) {
        lastSharedText = text;
        if (shareText) shareText(text);
    }
};

}  // namespace engine
