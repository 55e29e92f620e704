/*
 * Runs a timed carousel over the rafts saved in the last 24 hours. Showing it builds an entry and
 * a dot per raft, and the frame update counts down and turns the page when the time is up. `_page`
 * indexes `_pageDatas`, which keeps a page's entry and dot together so that both switch at once. A
 * click opens the info window and gives it a close action that puts back the game state noted at
 * the click.
 */
#include "game/guided/share/DayDovoBlock.hpp"

#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/share/FileShareDovoDataProvider.hpp"
#include "game/guided/share/ShareDovoInfoWindow.hpp"
#include "game/guided/share/TemplateRows.hpp"
#include "game/ui/BaseUIManager.hpp"

void PagePaginatorCarousel::SetActive(bool on) {
    if (_image) _image->SetSpriteName(on ? _activeSprite : _disabledSprite);
}

std::vector<std::shared_ptr<const ShareDovoModel>> DayDovoBlock::GetModels() const {
    std::vector<std::shared_ptr<const ShareDovoModel>> models;
    const int64_t now = FileShareDovoDataProvider::NowMilliseconds();
    // The period slides with the clock: 86,400,000 ms back from now, not since midnight. The files
    // come newest first, so page 0 is the newest raft.
    for (FileShareDovoDataProvider::StoredDovo& stored :
         FileShareDovoDataProvider::ReadSince(now - FileShareDovoDataProvider::kDayMilliseconds))
        models.push_back(std::make_shared<const ShareDovoModel>(std::move(stored.model)));
    return models;
}

void DayDovoBlock::Show() {
    gameObject().SetActive(true);
    _active = true;
    // The page goes back to 0 before the content is built, because CreateContent turns on the page
    // that `_page` names.
    _page = 0;
    ResetTimer();
    CreateContent();
}

void DayDovoBlock::Hide() {
    _active = false;
    gameObject().SetActive(false);
    _page = 0;
    ResetTimer();
}

void DayDovoBlock::CreateContent() {
    _pageDatas.clear();
    if (_containerPage) ClearChildren(*_containerPage);
    if (_containerPaginator) ClearChildren(*_containerPaginator);
    if (!_containerPage || !_containerPaginator) return;
    for (const std::shared_ptr<const ShareDovoModel>& model : GetModels()) {
        ShortDovoInfoUI* entry = InstantiateRow<ShortDovoInfoUI>(_shortDovoInfoUITemplate, *_containerPage);
        PagePaginatorCarousel* dot =
            InstantiateRow<PagePaginatorCarousel>(_pagePaginatorCarouselTemplate, *_containerPaginator);
        if (!entry || !dot) return;
        entry->SetModel(model);
        entry->SetClick([this](const std::shared_ptr<const ShareDovoModel>& clicked) { OpenInfo(clicked); });
        _pageDatas.push_back(
            {engine::Ref<ShortDovoInfoUI>(*entry), engine::Ref<PagePaginatorCarousel>(*dot)});
    }
    // With three rafts and `_page` at 0, page 0 goes on and pages 1 and 2 go off.
    for (int32_t page = 0; page < static_cast<int32_t>(_pageDatas.size()); ++page)
        SetEnablePage(page, page == _page);
}

void DayDovoBlock::OpenInfo(const std::shared_ptr<const ShareDovoModel>& model) {
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Noted before the window opens, so the close action returns to the state from before it.
    if (game) prevGameState = game->gameState();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->ShareDovoInfoWindow) return;
    ui->ShareDovoInfoWindow->Open(model);
    ui->ShareDovoInfoWindow->CloseAction([ref = engine::Ref<DayDovoBlock>(*this)] {
        Torvane::GameManager* manager = Torvane::GameManager::Instance();
        if (ref && manager) manager->SetGameState(ref->prevGameState);
    });
    ui->ShareDovoInfoWindow->OpenWindow();
}

void DayDovoBlock::NextPage() {
    if (_pageDatas.empty()) return;
    SetEnablePage(_page, false);
    // Three pages run 0, 1, 2, 0; a single page goes off and straight on again.
    _page = _page + 1 < static_cast<int32_t>(_pageDatas.size()) ? _page + 1 : 0;
    SetEnablePage(_page, true);
}

void DayDovoBlock::SetEnablePage(int32_t page, bool on) {
    if (page < 0 || page >= static_cast<int32_t>(_pageDatas.size())) return;
    PageCarousel& data = _pageDatas[static_cast<size_t>(page)];
    if (data.paginator) data.paginator->SetActive(on);
    if (data.shortDovoInfoUI) data.shortDovoInfoUI->gameObject().SetActive(on);
}

void DayDovoBlock::Update() {
    Tick(engine::App::Current().time().deltaTime());
}

void DayDovoBlock::Tick(float deltaTime) {
    if (!_active) return;
    _timer -= deltaTime;
    if (_timer > 0.0f) return;
    // The countdown restarts in full and drops the overshoot: 0.1 s left and a 0.3 s frame still
    // give the next page its whole time. A long frame turns one page at most.
    ResetTimer();
    NextPage();
}
