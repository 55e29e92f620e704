#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/GameState.hpp"
#include "game/guided/share/DovoInfoViews.hpp"

// A dot of the carousel's paginator.
class PagePaginatorCarousel : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> _image;
    std::string _activeSprite;
    std::string _disabledSprite;

    void SetActive(bool on);
};

struct PageCarousel {
    engine::Ref<ShortDovoInfoUI> shortDovoInfoUI;
    engine::Ref<PagePaginatorCarousel> paginator;
};

// The carousel of the day's rafts: one page shows at a time and the next follows every
// `_changeDovoTimer` seconds, round again after the last.
class DayDovoBlock : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _containerPage;
    std::string _shortDovoInfoUITemplate;
    engine::Ref<engine::Transform> _containerPaginator;
    std::string _pagePaginatorCarouselTemplate;
    float _changeDovoTimer = 15.0f;
    std::vector<PageCarousel> _pageDatas;
    Torvane::GameState prevGameState = Torvane::GameState::None;
    bool _active = false;
    float _timer = 0.0f;
    int32_t _page = 0;

    void Show();
    void Hide();
    void ResetTimer() { _timer = _changeDovoTimer; }
    void NextPage();
    void SetEnablePage(int32_t page, bool on);
    void CreateContent();
    std::vector<std::shared_ptr<const ShareDovoModel>> GetModels() const;
    void Tick(float deltaTime);

protected:
    void Update() override;

private:
    void OpenInfo(const std::shared_ptr<const ShareDovoModel>& model);
};
