/*
 * Presents one other game with changing pictures, a description and a play button that opens its
 * link and grants coins. SetData finds the record, splits its picture names, schedules the
 * description and fixes the reward; Update then runs the picture cycle. Promotion content held by
 * Items takes precedence over the record's own pictures, text and link, and PromotionImages is the
 * common test for it. OnClickPlayNowButton uses the reward stored by SetData, then closes the
 * window and returns to the main menu.
 */
#include "windows/OtherGamesWindowItemCtrl.hpp"

#include <string>

#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "store/LocalStore.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/LocalizationController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "windows/SettingsGroupUi.hpp"

using UI = SettingsGroupUi;

namespace {

// Empty parts are kept. For "a,b" the first pass finds the comma at 1, stores "a" and moves start
// to 2; the second finds none, stores "b" and stops. An empty text would give one empty part,
// which is why SetData tests for that before calling.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Works on its own copy of the text, so the string in the record keeps its "^" marks.
std::string WithLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '^') c = '\n';
    return text;
}

// An absent list and an empty one both give null, so a caller with a non-null result may index it
// without checking the size. The pointer refers to the vector inside Items and is fetched anew at
// each use, not stored.
const std::vector<std::shared_ptr<engine::Texture>>* PromotionImages() {
    const Items* items = Items::instance;
    if (items == nullptr || !items->preloadedImages || items->preloadedImages->empty()) return nullptr;
    return &*items->preloadedImages;
}

}  // namespace

bool OtherGamesWindowItemCtrl::HasPromotionImages() {
    return PromotionImages() != nullptr;
}

void OtherGamesWindowItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    const Items* items = Items::instance;
    otherGameItemData = data && items ? items->GetOtherGameItem(data->id) : nullptr;
    // Without a record no description is scheduled and no reward is set; a press on the play
    // button then just leaves the window.
    if (!otherGameItemData) return;
    if (DescriptionText) {
        // A second SetData replaces the pending timer, so two descriptions are not left waiting at
        // once.
        engine::Timer::Cancel(description_);
        // The callback holds a Ref and not a bare `this`, so it can tell whether the item still
        // exists when the 0.05 seconds are over.
        const engine::Ref<OtherGamesWindowItemCtrl> self(this);
        description_ = engine::Timer::Register(
            0.05f,
            [self] {
                if (OtherGamesWindowItemCtrl* item = self.get()) item->ShowDescription();
            },
            nullptr, false, false, &gameObject());
    }
    thumbs = otherGameItemData->thumb.empty() ? std::vector<std::string>{}
                                              : SplitAtCommas(otherGameItemData->thumb);
    // The amount is kept in the field so that the play button grants the same number the player
    // was shown.
    _rewardCount = UI::ConfiguredReward("OTHER_GAMES_OPEN_REWARD");
    UtilsUi::ChangeText(RewardText.get(), std::to_string(_rewardCount));
}

void OtherGamesWindowItemCtrl::ShowDescription() {
    engine::Text* label = DescriptionText.get();
    if (label == nullptr || !otherGameItemData) return;
    const Items* items = Items::instance;
    // The promotion text counts only when promotion pictures exist as well, so that it does not
    // appear beside the record's own pictures. An empty promotion text falls back to the record.
    const bool remote =
        HasPromotionImages() && items && items->promoDescription && !items->promoDescription->empty();
    if (remote) {
        label->SetText(*items->promoDescription);
        return;
    }
    // The record's text in the current language, its "^" as line breaks (a translated label would drop
    // them, so the label is set directly).
    const LocalizationController* localization = LocalizationController::instance.get();
    // Without a localization controller the description is shown as it stands in the record.
    label->SetText(WithLineBreaks(localization
                                      ? localization->GetLocalizedWord(otherGameItemData->description)
                                      : otherGameItemData->description));
}

// Both picture widgets are hidden first and at most one is shown again, on every update. The
// source is chosen anew each time, so promotion pictures that arrive while the window is open take
// over from the record's thumbs, and the two never overlap.
void OtherGamesWindowItemCtrl::Update() {
    UI::SetShown(
        Thumb ? engine::Ref<engine::GameObject>(&Thumb->gameObject()) : engine::Ref<engine::GameObject>(),
        false);
    UI::SetShown(RawThumb ? engine::Ref<engine::GameObject>(&RawThumb->gameObject())
                          : engine::Ref<engine::GameObject>(),
                 false);
    const float now = engine::Time::time();
    // Visibility is settled on every update, but the picture itself changes only after
    // kPictureSeconds have passed since the last change.
    const bool due = now - _lastUpdatedTime >= kPictureSeconds;
    if (const auto* images = PromotionImages()) {
        engine::RawImage* raw = RawThumb.get();
        if (raw == nullptr) return;
        raw->gameObject().SetActive(true);
        if (due) {
            // Steps on by one and wraps at the end: with three pictures, 0 goes to 1, 1 to 2, and
            // 2 back to 0 because 2 + 1 reaches the size. An index left over from a longer list
            // also returns to 0, which keeps the access below in range when the source changes.
            _thumbIndex = _thumbIndex + 1 >= static_cast<int>(images->size()) ? 0 : _thumbIndex + 1;
            _lastUpdatedTime = now;
            raw->SetTexture((*images)[static_cast<std::size_t>(_thumbIndex)]);
        }
    } else if (!thumbs.empty()) {
        engine::UIImage* image = Thumb.get();
        if (image == nullptr) return;
        image->gameObject().SetActive(true);
        if (due) {
            // The index and the time are shared with the promotion branch, so the same wrap keeps
            // this access within `thumbs`.
            _thumbIndex = _thumbIndex + 1 >= static_cast<int>(thumbs.size()) ? 0 : _thumbIndex + 1;
            _lastUpdatedTime = now;
            UIController* ui = UIController::Current();
            image->SetSprite(ui ? ui->GetSpriteByName(thumbs[static_cast<std::size_t>(_thumbIndex)])
                                : nullptr);
        }
    }
}

void OtherGamesWindowItemCtrl::OnDestroy() {
    // Drops a description that is still waiting when the item goes away.
    engine::Timer::Cancel(description_);
}

void OtherGamesWindowItemCtrl::OnClickPlayNowButton() {
    ClosableWindowCtrl* window = gameObject().GetComponentInParent<ClosableWindowCtrl>();
    // While the window is closing, further taps are ignored; otherwise they would open the link
    // and grant the coins again.
    if (window != nullptr && window->isClosing) return;
    if (otherGameItemData) {
        const Items* items = Items::instance;
        // The promotion link needs promotion pictures too, matching the choice of text in
        // ShowDescription; in other cases the record's own link is opened.
        const bool remote = HasPromotionImages() && items && items->promoAppLinkAndroid &&
                            !items->promoAppLinkAndroid->empty();
        UI::OpenURL(remote ? *items->promoAppLinkAndroid : otherGameItemData->googlePlayLink);
        UI::Track("play_now_" + otherGameItemData->name);
        UI::GrantCoins(_rewardCount);
        // Marks this game as clicked under its own key; itemId 7, for example, gives
        // "other_games_clicked_7".
        if (LocalStore* store = LocalStore::instance)
            store->SetData("other_games_clicked_" + std::to_string(otherGameItemData->itemId), 1);
        // Comes after the grant so that the menu is refreshed with the coins already added.
        UI::RefreshMainMenu();
    }
    // Leaving does not depend on the record: even without one, the tap closes the window and shows
    // the main menu.
    if (window != nullptr) window->Close();
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
}

void OtherGamesWindowItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        // The picture on the left, the text and the button on the right.
        engine::GameObject& frame = engine::CreateUIObject("PictureFrame", &root);
        UI::Place(frame, {0, 0.5f}, {320, 20}, {600, 380});
        auto& face = frame.AddComponent<engine::UIImage>();
        face.SetSprite(engine::Theme::panelSprite());
        face.SetType(engine::UIImage::Type::Sliced);
        face.SetColor(c.header);
        engine::GameObject& thumbObject = engine::CreateUIObject("Thumb", &frame, false);
        // Thumb and RawThumb fill the same rectangle, and Update decides which of them is visible.
        // At 568 by 348 inside the 600 by 380 frame, they leave a border of 16 on each side.
        UI::Place(thumbObject, {0.5f, 0.5f}, {0, 0}, {568, 348});
        auto& thumb = thumbObject.AddComponent<engine::UIImage>();
        thumb.SetPreserveAspect(true);
        engine::GameObject& rawObject = engine::CreateUIObject("RawThumb", &frame, false);
        UI::Place(rawObject, {0.5f, 0.5f}, {0, 0}, {568, 348});
        auto& raw = rawObject.AddComponent<engine::RawImage>();

        engine::Text& description =
            UI::Label(root, "DescriptionText", "", {1, 1}, {-330, -200}, {600, 300},
                      engine::Theme::fontSizes().body, c.text, engine::TextAnchor::UpperLeft);
        // Set directly in the language of the moment (see ShowDescription).
        WidgetTemplates::KeepUntranslated(description);
        engine::GameObject& reward = engine::CreateUIObject("Reward", &root);
        UI::Place(reward, {1, 0}, {-330, 230}, {400, 90});
        engine::GameObject& coin = engine::CreateUIObject("CoinIcon", &reward);
        UI::Place(coin, {0.5f, 0.5f}, {-70, 0}, {72, 72});
        auto& coinImage = coin.AddComponent<engine::UIImage>();
        coinImage.SetPreserveAspect(true);
        if (UIController* ui = UIController::Current()) coinImage.SetSprite(ui->GetSpriteByName("coin_icon"));
        // The "0" is a placeholder until SetData writes the configured reward.
        engine::Text& rewardText =
            UI::Label(reward, "RewardText", "0", {0.5f, 0.5f}, {60, 0}, {180, 90},
                      engine::Theme::fontSizes().title, c.text, engine::TextAnchor::MiddleLeft, true);
        engine::ButtonParts play = UI::Button(root, "PlayNowButton", "PLAY NOW", {1, 0}, {-330, 90},
                                              {360, 100}, engine::ButtonStyle::Success);

        auto& item = root.AddComponent<OtherGamesWindowItemCtrl>();
        item.DescriptionText = &description;
        item.RewardText = &rewardText;
        item.Thumb = &thumb;
        item.RawThumb = &raw;
        UI::OnTap(play, UI::Call(item, &OtherGamesWindowItemCtrl::OnClickPlayNowButton));
    });
}
