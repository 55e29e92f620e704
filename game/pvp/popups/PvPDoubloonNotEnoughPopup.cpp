#include "game/pvp/popups/PvPDoubloonNotEnoughPopup.hpp"

#include <string>

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"

void PvPDoubloonNotEnoughPopup::Init(int32_t needPvPDoubloons, std::function<void()> inOnBoughtSucceed) {
    needPearl_ = needPvPDoubloons * ExchangePearlPvpDoublones;
    onBoughtSucceed_ = std::move(inOnBoughtSucceed);
    const std::string amount = std::to_string(needPvPDoubloons);
    const engine::Localization& texts = engine::Localization::Current();
    if (NeedDoubloonsText)
        NeedDoubloonsText->SetText(
            engine::FormatText(texts.GetText("PvP/UI/NotEnoughPvPDoubloonDesc"), amount));
    if (NeedDoubloonsButtonText)
        NeedDoubloonsButtonText->SetText(
            engine::FormatText(texts.GetText("PvP/UI/NotEnoughPvPDoubloonButton"), amount));
    OpenWindow();
}
