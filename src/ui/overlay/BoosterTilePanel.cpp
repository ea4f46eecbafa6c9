// The battle overlay's booster panel: one booster tile (BoosterPackItemCtrl) per pack of the booster
// market list, in a column along the right edge; a tap on a tile uses the pack in the battle. Also the
// booster buttons placed in the overlay's template (BoosterPackItemButtonCtrl).
#include <string>

#include "battle/SceneController.hpp"
#include "common/DataTypes.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "store/LocalStore.hpp"
#include "ui/overlay/BoosterPackItemButtonCtrl.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"

namespace {

constexpr float kTileSize = 150;
constexpr float kTileGap = 16;

}  // namespace

BoosterPackItemCtrl* GameOverlayWindowCtrl::GetBoosterItem(int boosterId) const {
    const auto found = _boosterPackInstances.find(boosterId);
    return found == _boosterPackInstances.end() ? nullptr : found->second.get();
}

void GameOverlayWindowCtrl::LoadBoosterPackButtons() {
    engine::GameObject* panel = BoosterPacksPanel.get();
    if (panel == nullptr) return;
    panel->SetActive(false);
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr || !scene->warStarted || scene->currentMission <= 3) return;
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    const auto list = items ? items->GetMarketItem(Data::MarketListIDs::BOOSTERS) : nullptr;
    if (!list || store == nullptr) return;
    const int wins = store->GetWins(Data::LocationType::LOCATION_1);
    bool any = false;
    float y = 0;
    for (const auto& entry : list->items) {
        const int id = entry.first;
        const int count = store->GetBoosterCount(id);
        if (count == -1) continue;
        BoosterPackItemCtrl* tile = GetBoosterItem(id);
        if (tile == nullptr) {
            engine::GameObject* made = engine::Instantiate(BoosterPackItemCtrl::kTemplate, panel, true);
            tile = made ? made->GetComponent<BoosterPackItemCtrl>() : nullptr;
            if (tile == nullptr) continue;
            _boosterPackInstances[id] = tile;  // the tile's own button taps it
        }
        engine::RectTransform::Ensure(tile->gameObject())
            .Set({1, 1}, {1, 1}, {1, 1}, {0, y}, {kTileSize, kTileSize});
        y -= kTileSize + kTileGap;
        const auto pack = items->GetBoosterPackItem(id);
        BoosterPackItemOptions options;
        options.itemId = id;
        options.count = count;
        options.isLocked = pack && wins + 1 < pack->unlockMission;
        tile->SetData(options);
        any = true;
    }
    panel->SetActive(any);
}

void GameOverlayWindowCtrl::InitBoosterPackButtons() {
    for (const auto& button : BoosterPackItemButtons)
        if (BoosterPackItemButtonCtrl* b = button.get()) b->Init();
}

void GameOverlayWindowCtrl::RefreshBoosterPackItemButtonsCount() {
    for (const auto& button : BoosterPackItemButtons)
        if (BoosterPackItemButtonCtrl* b = button.get()) b->RefreshText();
}

engine::GameObject& GameOverlayWindowCtrl::BuildBoosterPacksPanel(engine::GameObject& root) {
    engine::GameObject& panel = engine::CreateUIObject("BoosterPacksPanel", &root);
    // Below the pause control, clear of the unit buttons along the bottom.
    engine::RectTransform::Ensure(panel).Set({1, 1}, {1, 1}, {1, 1}, {-24, -140}, {kTileSize, 700});
    panel.SetActive(false);
    return panel;
}
