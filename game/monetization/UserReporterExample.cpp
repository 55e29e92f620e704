/*
 * Sends one typed message through the reporter, keeping the button disabled until the result comes
 * back.
 */
#include "game/monetization/UserReporterExample.hpp"

#include <memory>

#include "engine/core/Log.hpp"
#include "game/monetization/reports/z_DataReport.hpp"
#include "game/monetization/z_UserReporter.hpp"

void UserReporterExample::OnEnable() {
    if (sendButton) sendButton->SetInteractable(true);
}

void UserReporterExample::Button_Send() {
    z_UserReporter* reporter = z_UserReporter::Instance();
    // Leaves before the button is disabled, since no callback would enable it again.
    if (!reporter) {
        engine::LogError("Report: no reporter, the message is not sent", this);
        return;
    }
    if (sendButton) sendButton->SetInteractable(false);
    // The result may arrive after this object is gone, so the callback tests the reference first.
    const engine::Ref<UserReporterExample> self(*this);
    ReportList reports{std::make_shared<z_DataReport>(text ? text->text() : std::string(), "message.txt")};
    StartRoutine(reporter->Send(std::move(reports), "APP Language", [self](bool sent) {
        if (!self) return;
        // A failed send keeps the text for another try.
        if (sent && self->text) self->text->SetText("");
        if (self->sendButton) self->sendButton->SetInteractable(true);
    }));
}
