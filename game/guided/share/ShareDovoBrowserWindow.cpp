/*
 * Runs the raft browser: a tab that is on raises one shared event with its page type, and the
 * window opens the matching page and closes the others. A page reads the raft files when it opens,
 * and the list pages read them again when the filter changes. List pages send a click to the info
 * window, while the day page shows the raft in its own detail view. The window listens to tabs
 * only between OnEnable and OnDisable.
 */
#include "game/guided/share/ShareDovoBrowserWindow.hpp"

#include <algorithm>

#include "engine/core/AppStatics.hpp"
#include "game/guided/share/FileShareDovoDataProvider.hpp"
#include "game/guided/share/ShareDovoInfoWindow.hpp"
#include "game/guided/share/TemplateRows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

// One event serves all tabs, so the window needs no reference to any of them.
struct BrowserEvents {
    engine::Event<BrowserTabType> tabChanged;
};

std::vector<DovoModelRef> ModelsSince(int64_t since) {
    std::vector<DovoModelRef> models;
    // Each model is moved out of the temporary list into a shared const object, which the page,
    // its entries and the info window can all hold without copying. The order stays newest first.
    for (FileShareDovoDataProvider::StoredDovo& stored : FileShareDovoDataProvider::ReadSince(since))
        models.push_back(std::make_shared<const ShareDovoModel>(std::move(stored.model)));
    return models;
}

std::vector<DovoModelRef> ModelsOf(DovoFilter filter) {
    return ModelsSince(
        FileShareDovoDataProvider::FilterStart(filter, FileShareDovoDataProvider::NowMilliseconds()));
}

// An entry per model under the container, in order, with its click.
std::vector<engine::Ref<ShortDovoInfoUI>> ListEntries(engine::Transform& container,
                                                      const std::string& entryTemplate,
                                                      const std::vector<DovoModelRef>& models,
                                                      const std::function<void(const DovoModelRef&)>& click) {
    std::vector<engine::Ref<ShortDovoInfoUI>> entries;
    // Old entries go first, so a repeated call replaces the list instead of adding to it.
    ClearChildren(container);
    for (const DovoModelRef& model : models) {
        ShortDovoInfoUI* entry = InstantiateRow<ShortDovoInfoUI>(entryTemplate, container);
        // The same template serves each entry, so the list ends at the first one that cannot be
        // made.
        if (!entry) break;
        entry->SetModel(model);
        entry->SetClick(click);
        entries.emplace_back(*entry);
    }
    return entries;
}

void ShowInInfoWindow(const DovoModelRef& model) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->ShareDovoInfoWindow) return;
    // The model goes in before the window opens.
    ui->ShareDovoInfoWindow->Open(model);
    ui->ShareDovoInfoWindow->OpenWindow();
}

}  // namespace

void PageBrowser::OnClose() {
    gameObject().SetActive(false);
}

void RaftListPage::ChangeFilter(DovoFilter filter) {
    // Stored so that the next OnOpen lists the same period again.
    dovoFilter = filter;
    UpdateContent();
}

void RaftListPage::UpdateContent() {
    models = GetModels(dovoFilter);
    if (container) ListEntries(*container, shortDovoInfoUITemplate, models, ShowInInfoWindow);
}

std::vector<DovoModelRef> BestRaftsPage::GetModels(DovoFilter filter) {
    std::vector<DovoModelRef> found = ModelsOf(filter);
    // The sort is stable, so equal likes stay newest first: likes of 5, 9, 5 from new to old
    // become 9, the newer 5, the older 5.
    std::stable_sort(found.begin(), found.end(), [](const DovoModelRef& a, const DovoModelRef& b) {
        return a->countLikes > b->countLikes;
    });
    return found;
}

std::vector<DovoModelRef> NewRaftsPage::GetModels(DovoFilter filter) {
    // Needs no sort of its own, because ReadSince already returns the newest first.
    return ModelsOf(filter);
}

// The filter is ignored: this page covers the last 24 hours whatever is passed.
std::vector<DovoModelRef> DovoDayPage::GetModels(DovoFilter) {
    return ModelsSince(FileShareDovoDataProvider::NowMilliseconds() -
                       FileShareDovoDataProvider::kDayMilliseconds);
}

void DovoDayPage::OnOpen() {
    // Cleared before the early return below, so a day without rafts leaves no old entries behind.
    if (container) ClearChildren(*container);
    models = GetModels(dovoFilter);
    if (carousel) carousel->Show();
    if (models.empty() || !container) return;
    // The front model is the newest, so the detail view is filled before any click.
    if (fullDovoInfoUI) fullDovoInfoUI->SetModel(models.front());
    ListEntries(*container, shortDovoInfoUITemplate, models,
                [info = fullDovoInfoUI](const DovoModelRef& model) {
                    if (info) info->SetModel(model);
                });
}

void DovoDayPage::OnClose() {
    // Stops the carousel's countdown and returns it to page 0 before the page itself goes
    // inactive.
    if (carousel) carousel->Hide();
    PageBrowser::OnClose();
}

engine::Event<BrowserTabType>& BrowserTab::TabChanged() {
    return engine::AppStatic<BrowserEvents>::Get().tabChanged;
}

void BrowserTab::OnEnable() {
    // Brings the page in line with the toggle without the click sound or a change of sibling
    // order, which belong to SetPageSibling.
    if (rectTransform && toggle) rectTransform->SetActive(toggle->isOn());
    UpdateTabView();
}

void BrowserTab::SetPageSibling() {
    Torvane::UI::Slots::PlayUiClick();
    // A tab without a toggle counts as off.
    const bool on = toggle && toggle->isOn();
    if (rectTransform) {
        rectTransform->SetActive(on);
        if (on)
            rectTransform->transform().SetAsLastSibling();
        else
            rectTransform->transform().SetSiblingIndex(id);
    }
    UpdateTabView();
}

void BrowserTab::UpdateTabView() {
    const bool on = toggle && toggle->isOn();
    // Raised only by a tab that is on, so when one tab goes off and another on, the window gets
    // the event from the second alone.
    if (on) TabChanged().Raise(browserTabType);
    for (const engine::Ref<engine::SceneObject>& item : itemsOnSelectedDisable)
        if (item) item->SetActive(!on);
}

void FilterPageTab::OnChangeToggle(bool on) {
    // Switching off only updates the objects below. The switch that goes on sets the filter, so a
    // change of period does not list the page twice.
    if (on) {
        Torvane::UI::Slots::PlayUiClick();
        if (_pageBrowser) _pageBrowser->ChangeFilter(_filter);
    }
    for (const engine::Ref<engine::SceneObject>& object : selectedObjects)
        if (object) object->SetActive(on);
}

void ShareDovoBrowserWindow::OnEnable() {
    WindowPopup::OnEnable();
    BrowserTab::TabChanged().Subscribe(this, &ShareDovoBrowserWindow::ShowPage);
}

void ShareDovoBrowserWindow::OnDisable() {
    // Unsubscribed by owner, the counterpart of OnEnable, so a disabled window does not open pages
    // when a tab changes.
    BrowserTab::TabChanged().UnsubscribeOwner(this);
    WindowPopup::OnDisable();
}

void ShareDovoBrowserWindow::OnOpen() {
    WindowPopup::OnOpen();
    // Each opening starts on the day page, whichever page was shown last.
    ShowPage(BrowserTabType::DayDovo);
}

void ShareDovoBrowserWindow::ShowPage(BrowserTabType tab) {
    for (const BrowserPageData& data : _pages) {
        if (!data.page) continue;
        if (data.tabType == tab) {
            // The object is active before OnOpen runs, so the page builds its content while
            // active.
            data.page->gameObject().SetActive(true);
            data.page->OnOpen();
        } else {
            // Called for each other page on every switch, even one already closed, so OnClose must
            // bear repeated calls.
            data.page->OnClose();
        }
    }
}

void ShareDovoBrowserWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiClick();
    CloseWindow();
}
