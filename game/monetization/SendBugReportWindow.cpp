/*
 * Gathers save files and the player's description into one list of reports and hands it to the
 * reporter. The caption with the device identifier's ending is built on waking and on each
 * language change, then put on the label when the window opens. The send button follows the
 * description's trimmed text. Sending starts a routine and returns to the menu without waiting for
 * it.
 */
#include "game/monetization/SendBugReportWindow.hpp"

#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/storage/Files.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/monetization/reports/z_DataReport.hpp"
#include "game/monetization/reports/z_FileReport.hpp"
#include "game/monetization/z_UserReporter.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

// The single files of the saves folder sent under their bare names.
constexpr const char* kNamedSaveFiles[] = {"notifications", "smartOffers_Items", "smartOffers_Offers",
                                           "statistics",    "pvp_profile",       "adsLimit"};

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, since substr would throw on npos. For two spaces, "hi" and a
    // newline, first is 2 and the last kept index is 3, so two characters are returned.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void SendBugReportWindow::Awake() {
    ClosesToState::Awake();
    UpdateIdUserText();
    engine::Localization::Current().languageChanged().Subscribe(
        [this](engine::Localization&) { UpdateIdUserText(); }, this);
}

void SendBugReportWindow::OnDestroy() {
    // The subscription captures this window, so it must end before the window does.
    engine::Localization::Current().languageChanged().UnsubscribeOwner(this);
    ClosesToState::OnDestroy();
}

void SendBugReportWindow::UpdateIdUserText() {
    const std::string& id = engine::App::Current().application().deviceUniqueIdentifier;
    // An identifier "a1b2c3d4" gives "c3d4"; one shorter than four characters gives an empty
    // ending instead of an underflowing offset.
    const std::string lastFour = id.size() >= 4 ? id.substr(id.size() - 4) : std::string();
    userIdText = engine::FormatText(
        engine::Localization::Current().GetText("SendBugReportWindow/UserIdCaption"), lastFour);
}

void SendBugReportWindow::OnOpen() {
    if (labelDeviceId) labelDeviceId->SetText(userIdText);
    // The field may hold text from before, so the button is set again on each opening.
    UpdateSendButton();
    ClosesToState::OnOpen();
}

void SendBugReportWindow::OnDescriptionChanged() {
    UpdateSendButton();
}

void SendBugReportWindow::UpdateSendButton() {
    if (sendButton) sendButton->SetInteractable(inputText && !Trimmed(inputText->text()).empty());
}

void SendBugReportWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiClick();
    ReturnToMenu();
}

void SendBugReportWindow::ReturnToMenu() {
    CloseWindow();
    if (BaseUIManager* manager = BaseUIManager::Instance()) OpenIfPresent(manager->MainMenuWindow);
}

void SendBugReportWindow::Button_SendBugReport() {
    Torvane::UI::Slots::PlayUiClick();
    const std::string folder = engine::App::Current().application().persistentDataPath + "/Saves";
    ReportList reports;
    for (const char* pattern : {"*.json", "*.save"})
        for (std::shared_ptr<z_FileReport>& file : z_FileReport::FolderToReports(folder, pattern))
            reports.push_back(std::move(file));
    for (const char* name : kNamedSaveFiles) {
        const std::string path = folder + "/" + name;
        // These names have no extension for the patterns above to match, so each is looked up
        // singly, and an absent one is skipped.
        if (engine::files::FileExists(path)) reports.push_back(std::make_shared<z_FileReport>(path, name));
    }
    const std::string description = inputText ? Trimmed(inputText->text()) : std::string();
    // The button's state is not relied on here: a blank description adds no report, and the files
    // are still sent.
    if (!description.empty())
        reports.push_back(std::make_shared<z_DataReport>(description, "Description.txt"));
    if (z_UserReporter* reporter = z_UserReporter::Instance())
        StartRoutine(
            reporter->Send(std::move(reports), engine::Localization::Current().currentLanguage(), {}));
    else
        engine::LogError("Report: no reporter, the bug report is not sent", this);
    // The description was copied above, so clearing the field does not touch the report.
    if (inputText) inputText->SetText("");
    ReturnToMenu();
}
