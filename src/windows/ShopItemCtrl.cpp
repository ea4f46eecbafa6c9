/*
 * Fills and builds the shop's tiles, with one builder serving four template shapes. SetData finds
 * the record by id and keeps it in shopItemData, which the tap, the category checks and the
 * countdown read; without a record they do nothing or answer no. For a deal, RefreshTimer shows
 * the time left and, outside the deal pop-up, schedules a redraw of the enclosing shop set for the
 * moment it runs out. OnDestroy cancels that timer. A tap hands the item to IAPController and then
 * closes an open deal pop-up.
 */
#include "windows/ShopItemCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/MarkedTimer.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "windows/ShopPurchase.hpp"
#include "windows/ShopWindowCtrl.hpp"
#include "windows/WindowParts.hpp"

namespace {

// A missing item table or list counts as "not in the list", so the colour choice in SetData simply
// moves on to its next rule.
bool InMarketList(int listId, int itemId) {
    const Items* items = Items::instance;
    const auto list = items ? items->GetMarketItem(listId) : nullptr;
    if (!list) return false;
    // One local vector supplies both begin and end; two separate GetItems calls could give
    // iterators of different vectors.
    const std::vector<int> ids = list->GetItems();
    return std::find(ids.begin(), ids.end(), itemId) != ids.end();
}

// Null when there is no UI controller; the callers hand the result straight to SetSprite.
std::shared_ptr<engine::Sprite> Sprite(std::string_view name) {
    UIController* ui = UIController::Current();
    return ui ? ui->GetSpriteByName(name) : nullptr;
}

}  // namespace

// The early returns come before shopItemData is assigned, so a failed lookup leaves the tile with
// its previous record and look.
void ShopItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    const Items* items = Items::instance;
    if (items == nullptr || !data) return;
    auto record = items->GetShopItem(data->id);
    if (!record) return;
    shopItemData = record;
    UtilsUi::ChangeText(RewardText.get(), record->name);
    // Counts and prices are shown as they stand (their labels are kept out of translation).
    if (engine::Text* center = CenterText.get()) center->SetText(record->centerText);
    // The currency icon takes two lookups: the cost type gives the resource, and the resource
    // gives the sprite name.
    if (engine::UIImage* icon = ResourceIcon.get()) {
        const auto resource = items->GetResourceItem(record->cost.costType);
        icon->SetSprite(Sprite(resource ? resource->spriteName : std::string()));
    }
    if (engine::Text* price = PriceText.get()) price->SetText(std::to_string(record->cost.cost));
    if (engine::UIImage* thumb = Thumb.get()) thumb->SetSprite(Sprite(record->spriteName));
    if (BG && Glow) {
        engine::Color bg{1, 1, 1, 1}, glow{1, 1, 1, 1};
        const int reward = GetRewardType();
        // The list checks come before the reward checks, so an item in the crate list whose first
        // reward is 148 gets the crate colours, not the coin ones. An item that fits no rule stays
        // white. The comma keeps both assignments in one statement; with a semicolon in its place
        // the unbraced chain would break.
        if (IsCrateItem())
            bg = CrateColor, glow = CrateColorGlow;
        else if (IsBoosterItem())
            bg = BoosterColor, glow = BoosterColorGlow;
        else if (reward == 148)
            bg = CoinColor, glow = CoinColorGlow;
        else if (reward == 257)
            bg = FuelColor, glow = FuelColorGlow;
        else if (reward == 272)
            bg = CashColor, glow = CashColorGlow;
        BG->SetColor(bg);
        Glow->SetColor(glow);
    }
    WindowParts::SetShown(BestDealComponent, record->isBestDeal);
    // Zero counts as an offer: a discount of 0 shows the panel, and only a negative value such as
    // -1 hides it. The panel's text is fixed and does not show the figure.
    WindowParts::SetShown(OfferPanel, record->discount >= 0);
    if (CountDownTimer) CountDownTimer->gameObject().SetActive(record->isDealItem);
    if (record->isDealItem) RefreshTimer();
}

// Only the first entry of the rewards decides the type. The -1 for an item without rewards matches
// none of the ids SetData compares with.
int ShopItemCtrl::GetRewardType() const {
    if (!shopItemData || shopItemData->rewards.Empty()) return -1;
    return shopItemData->rewards.begin()->first;
}

bool ShopItemCtrl::IsCrateItem() const {
    return shopItemData && InMarketList(287, shopItemData->itemId);
}

bool ShopItemCtrl::IsBoosterItem() const {
    return shopItemData && InMarketList(664, shopItemData->itemId);
}

// Sets the countdown from the deal's mark, then plans the redraw. SetData calls it for deal items
// only, after the record is stored.
void ShopItemCtrl::RefreshTimer() {
    CountDownTimerCtrl* countdown = CountDownTimer.get();
    if (countdown == nullptr || !shopItemData) return;
    const std::string key = "timer_" + shopItemData->id;
    MarkedTimer marks;
    // The mark has to be registered before its elapsed time is read. The key comes from the
    // record's id, so tiles showing the same deal use the same key.
    marks.Register(key);
    // Cuts toward zero: 82799.5 seconds left become 82799, and -0.5 becomes 0.
    const int remaining = static_cast<int>(std::trunc(shopItemData->offerTime - marks.GetElapsedTime(key)));
    // The countdown gets the value unclamped, so it can be negative for a deal that is past; the
    // limit to 0 applies only to the timer below.
    countdown->SetTime(remaining, 86400);
    // A deal pop-up shows the deal on its own and has no set to redraw.
    for (const engine::GameObject* o = &gameObject(); o != nullptr; o = o->parent())
        if (o->name() == UIController::DealPopupWindow) return;
    // Drops the redraw planned by an earlier call, so that refreshing the tile again does not
    // leave two of them pending.
    engine::Timer::Cancel(temp);
    // The callback can outlive the tile, so it holds a Ref and tests it instead of capturing this.
    const engine::Ref<ShopItemCtrl> self(this);
    // Real time: the deal's mark is on the wall clock, and the shop pauses a battle's game time.
    temp = engine::Timer::Register(
        static_cast<float>(std::max(remaining, 0)),
        [self] {
            // A tile that is gone or hidden when the time runs out asks for no redraw.
            ShopItemCtrl* tile = self.get();
            if (tile == nullptr || !tile->gameObject().activeInHierarchy()) return;
            if (auto* set = tile->gameObject().GetComponentInParent<ShopSetItemCtrl>()) set->Refresh();
        },
        nullptr, false, true);
}

void ShopItemCtrl::OnClickThis() {
    if (!shopItemData) return;
    // The purchase is started first; the pop-up is then closed without waiting for a result.
    IAPController::Buy(shopItemData->itemId);
    if (WindowController* host = WindowController::instance.get()) {
        // The pop-up is looked up by name in the window controller, not among the tile's parents,
        // so a tap on a tile in the shop closes an open one too. IsActive runs before isClosing is
        // read, so the pointer is used only once it has passed that test.
        ClosableWindowCtrl* deal = host->LatestWindow(UIController::DealPopupWindow);
        if (ClosableWindowCtrl::IsActive(deal) && !deal->isClosing) deal->Close();
    }
}

void ShopItemCtrl::OnDestroy() {
    // Ends the pending redraw together with the tile.
    engine::Timer::Cancel(temp);
    UIBehaviour::OnDestroy();
}

namespace {
// One row per tile shape. RegisterTemplates and TileSize both read the table, so a new row gives a
// template and its size together.
struct Look {
    const char* name;
    engine::Vector2 size;
};
const Look looks[] = {{"ShopItem", {300, 380}},
                      {"ShopItemCrate", {300, 380}},
                      {"ShopItemDeal", {620, 380}},
                      {"ShopItemWide", {620, 300}}};
}  // namespace

engine::Vector2 ShopItemCtrl::TileSize(std::string_view templateName) {
    // Compares the text of the names. An unknown name gets the size of the first row, 300 by 380,
    // so the order of the table matters.
    for (const Look& look : looks)
        if (templateName == look.name) return look.size;
    return looks[0].size;
}

void ShopItemCtrl::RegisterTemplates() {
    for (const Look& look : looks) {
        // Captured by value, so each stored builder keeps its own name and size after the loop has
        // ended.
        const Look copy = look;
        engine::Templates::Register(copy.name, [copy](engine::GameObject& root) {
            engine::Theme::Init();
            const engine::ThemeColors& c = engine::Theme::colors();
            const float w = copy.size.x;
            // Splits the table's widths: 300 is narrow, 620 is wide. A wide tile has its picture
            // at the left and the count to the right of the centre; a narrow one centres both,
            // with the count 80 below the middle.
            const bool wide = w > 400;
            engine::RectTransform::Ensure(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                    copy.size);
            auto& tile = root.AddComponent<ShopItemCtrl>();
            engine::GameObject& glow = engine::CreateUIObject("Glow", &root);
            engine::RectTransform::Ensure(glow).StretchToParent({-6, -6}, {-6, -6});
            auto& glowImage = glow.AddComponent<engine::UIImage>();
            glowImage.SetSprite(engine::Theme::panelSprite());
            glowImage.SetType(engine::UIImage::Type::Sliced);
            glowImage.raycastTarget = false;
            engine::GameObject& bg = engine::CreateUIObject("BG", &root);
            engine::RectTransform::Ensure(bg).StretchToParent();
            auto& bgImage = bg.AddComponent<engine::UIImage>();
            bgImage.SetSprite(engine::Theme::panelSprite());
            bgImage.SetType(engine::UIImage::Type::Sliced);
            // The button sits on BG, so the graphics placed over it turn raycastTarget off;
            // otherwise they could take the tap themselves.
            auto& button = bg.AddComponent<engine::Button>();
            button.SetTargetGraphic(&bgImage);
            const engine::Ref<ShopItemCtrl> self(&tile);
            button.onClick().AddPersistentListener([self] {
                if (ShopItemCtrl* t = self.get()) t->OnClickThis();
            });
            engine::Text& name =
                WindowParts::BandLabel(root, "RewardText", "", 30, c.textOnDark, 12, 50, true);
            engine::GameObject& thumb = engine::CreateUIObject("Thumb", &root);
            // On a wide tile the picture hangs on the left edge: centred at 130 and 200 wide, it
            // covers 30 to 230. On a narrow one it is 180 wide around the middle.
            engine::RectTransform::Ensure(thumb).Set({wide ? 0.0f : 0.5f, 0.5f}, {wide ? 0.0f : 0.5f, 0.5f},
                                                     {0.5f, 0.5f}, {wide ? 130.0f : 0.0f, 10},
                                                     {wide ? 200.0f : 180.0f, wide ? 160.0f : 160.0f});
            auto& thumbImage = thumb.AddComponent<engine::UIImage>();
            thumbImage.SetPreserveAspect(true);
            thumbImage.raycastTarget = false;
            engine::Text& center = engine::UIBuilders::Label(root, "CenterText", "", 40, c.textOnDark);
            center.rectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {wide ? 80.0f : 0.0f, wide ? 10.0f : -80.0f}, {w - 40, 56});
            center.SetAlignment(engine::TextAnchor::MiddleCenter);
            center.SetFontStyle(engine::FontStyle::Bold);
            center.raycastTarget = false;
            WidgetTemplates::KeepUntranslated(center);
            // The price row: the currency's icon and the price.
            engine::GameObject& row = engine::CreateUIObject("PriceRow", &root);
            engine::RectTransform::Ensure(row).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {w - 40, 56});
            auto& rowImage = row.AddComponent<engine::UIImage>();
            rowImage.SetSprite(engine::Theme::panelSprite());
            rowImage.SetType(engine::UIImage::Type::Sliced);
            rowImage.SetColor({0, 0, 0, 0.45f});
            rowImage.raycastTarget = false;
            engine::GameObject& icon = engine::CreateUIObject("ResourceIcon", &row);
            engine::RectTransform::Ensure(icon).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, 0},
                                                    {44, 44});
            auto& iconImage = icon.AddComponent<engine::UIImage>();
            iconImage.SetPreserveAspect(true);
            iconImage.raycastTarget = false;
            engine::Text& price = engine::UIBuilders::Label(row, "PriceText", "", 32, c.textOnDark);
            // The pivot is on the label's left edge, so the price starts at -30 whatever its
            // length. The icon, 44 wide around -60, ends at -38, which leaves a gap of 8.
            price.rectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-30, 0}, {160, 50});
            price.SetAlignment(engine::TextAnchor::MiddleLeft);
            price.SetFontStyle(engine::FontStyle::Bold);
            price.raycastTarget = false;
            WidgetTemplates::KeepUntranslated(price);
            // Badges.
            engine::GameObject& best = engine::CreateUIObject("BestDealComponent", &root);
            // The pivot is the centre, so the badge straddles the top edge: 44 high and centred 4
            // below it, it stands out by 18. On a 300 wide tile it ends at 135, and the offer
            // panel on the other side starts at 200.
            engine::RectTransform::Ensure(best).Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {60, -4}, {150, 44});
            auto& bestImage = best.AddComponent<engine::UIImage>();
            bestImage.SetSprite(engine::Theme::panelSprite());
            bestImage.SetType(engine::UIImage::Type::Sliced);
            bestImage.SetColor(c.danger);
            bestImage.raycastTarget = false;
            engine::Text& bestText = engine::UIBuilders::Label(best, "Text", "Best Deal", 22, c.textOnDark);
            bestText.rectTransform().StretchToParent();
            bestText.SetAlignment(engine::TextAnchor::MiddleCenter);
            bestText.raycastTarget = false;
            engine::GameObject& offer = engine::CreateUIObject("OfferPanel", &root);
            engine::RectTransform::Ensure(offer).Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -4}, {100, 44});
            auto& offerImage = offer.AddComponent<engine::UIImage>();
            offerImage.SetSprite(engine::Theme::panelSprite());
            offerImage.SetType(engine::UIImage::Type::Sliced);
            offerImage.SetColor(c.success);
            offerImage.raycastTarget = false;
            engine::Text& offerText = engine::UIBuilders::Label(offer, "Text", "Offer", 22, c.textOnDark);
            offerText.rectTransform().StretchToParent();
            offerText.SetAlignment(engine::TextAnchor::MiddleCenter);
            offerText.raycastTarget = false;
            // The deal's countdown, above the price.
            engine::GameObject& timer = engine::CreateUIObject("CountDownTimer", &root);
            // The price row ends at 14 + 56 = 70 above the bottom edge, so a start at 76 leaves 6
            // between them.
            engine::RectTransform::Ensure(timer).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 76}, {w - 40, 40});
            engine::Text& timerText = engine::UIBuilders::Label(timer, "Text", "", 26, c.textOnDark);
            timerText.rectTransform().StretchToParent();
            timerText.SetAlignment(engine::TextAnchor::MiddleCenter);
            timerText.raycastTarget = false;
            WidgetTemplates::KeepUntranslated(timerText);
            auto& countdown = timer.AddComponent<CountDownTimerCtrl>();
            countdown.TimerText = &timerText;
            // Hidden until SetData meets a deal item.
            timer.SetActive(false);

            // SetData skips an unset graphic such as Thumb or PriceText without any error, so a
            // part that is built but not linked here just stays blank.
            tile.BG = &bgImage;
            tile.Glow = &glowImage;
            tile.RewardText = &name;
            tile.CenterText = &center;
            tile.Thumb = &thumbImage;
            tile.ResourceIcon = &iconImage;
            tile.PriceText = &price;
            tile.BestDealComponent = &best;
            tile.OfferPanel = &offer;
            tile.CountDownTimer = &countdown;
            // Both badges start hidden, so a tile whose record is not found shows neither.
            best.SetActive(false);
            offer.SetActive(false);
        });
    }
}
