// The missions window's templates: the window, a row of missions (or a pack teaser), a mission, a
// location card; and the boss cards and the challenges window it shares them with.

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/BossItemCtrl.hpp"
#include "windows/ChallengesWindowCtrl.hpp"
#include "windows/MissionsWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

namespace {

using UI = SettingsGroupUi;
using engine::Vector2;

// A mission column is 136 wide, and a row's width is built from it, so a change here resizes the
// rows too.
constexpr float kItemWidth = 136;
constexpr float kItemHeight = 300;
// Ten columns of 136 plus 48 for the row's left and right padding of 24 each: 10 * 136 + 48 = 1408
// wide. The padding is set again by hand in the row template, so change both together or ten
// missions no longer fit exactly.
constexpr Vector2 kRowSize{10 * kItemWidth + 48, 380};
constexpr Vector2 kLocationSize{380, 400};
constexpr float kListHeight = 450;

constexpr engine::Color kTrail{0.96f, 0.93f, 0.84f, 1};
constexpr engine::Color kInk{0.16f, 0.14f, 0.10f, 1};

// Adds the image and tints it. A null sprite is allowed and leaves a plain rectangle of the
// colour, which the trail lines use; pictures filled in later also start that way, in white.
engine::UIImage& Fill(engine::GameObject& object, const std::shared_ptr<engine::Sprite>& sprite,
                      engine::Color color, bool sliced = false) {
    auto& image = object.AddComponent<engine::UIImage>();
    if (sprite) image.SetSprite(sprite);
    if (sliced) image.SetType(engine::UIImage::Type::Sliced);
    image.SetColor(color);
    return image;
}

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                        Vector2 size) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    UI::Place(object, anchor, position, size);
    return object;
}

// Builds a resource tile from its own template, keeps that template's size and shrinks it by
// scale, so icon and text shrink together. The result is null when the template gives no object or
// the object has no ResourceItemCtrl, so the fields filled from it can be empty.
ResourceItemCtrl* Tile(engine::GameObject& parent, Vector2 anchor, Vector2 position, float scale) {
    engine::GameObject* object = engine::Instantiate(ResourceItemCtrl::kTemplate, &parent, true);
    if (object == nullptr) return nullptr;
    UI::Place(*object, anchor, position, engine::RectTransform::Ensure(*object).sizeDelta())
        .SetLocalScale({scale, scale, 1});
    return object->GetComponent<ResourceItemCtrl>();
}

// A press on the whole object calls `action`.
void Tappable(engine::GameObject& object, engine::Graphic* target, std::function<void()> action) {
    // The button sits on the object itself, while the target graphic may be any image of it; the
    // templates here pass the root's own image.
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(target);
    button.onClick().AddPersistentListener(std::move(action));
}

// The picture of a set: the map of its location.
std::string SetPicture(int set) {
    // The first bound that holds wins, so the tests must stay in rising order. Set 12 fails 6 and
    // 9 and stops at 14, giving mission_map_3; every set from 25 up falls through to the last
    // picture.
    if (set <= 6) return "mission_map_1";
    if (set <= 9) return "mission_map_2";
    if (set <= 14) return "mission_map_3";
    if (set <= 19) return "mission_map_4";
    if (set <= 24) return "mission_map_5";
    return "mission_map_6";
}

// Builds a divider as tall as a mission row, so that it lines up with the rows beside it in the
// list.
engine::GameObject& Separator(engine::GameObject& parent, const std::string& name, const std::string& text,
                              engine::Color color) {
    engine::GameObject& panel = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Ensure(panel).SetSizeDelta({220, kRowSize.y});
    Fill(panel, engine::Theme::panelSprite(), color, true);
    UI::Label(panel, "Text", text, {0.5f, 0.5f}, {0, 0}, {200, 300}, engine::Theme::fontSizes().body,
              {1, 1, 1, 1}, engine::TextAnchor::MiddleCenter, true);
    // Starts hidden, because a divider belongs in the list only while the location behind it is
    // open.
    panel.SetActive(false);
    return panel;
}

}  // namespace

// The builder makes the parts first and adds the behaviour last, so that its references point at
// finished children.
void CampaignItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        // Fonts, colours and sprites are read from the theme below, so it is initialised first.
        // Each builder in this file does this itself and so does not depend on another having run.
        engine::Theme::Init();
        const engine::ThemeFonts& fonts = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).SetSizeDelta({kItemWidth, kItemHeight});
        // A clear face so the whole column takes the tap.
        engine::UIImage& face = Fill(root, nullptr, {0, 0, 0, 0});
        // Height of the badge's centre above the column's bottom: 300 - 110 = 190. The lines and
        // the arrow are placed from it, so moving the badge moves them along.
        const float badgeY = kItemHeight - 110;
        // Half of the trail: 68 wide, centred at x = 34, so it runs from 0 to 68, and the right
        // half runs on from 68 to 136. They meet behind the badge, and being two objects they can
        // be shown separately at the ends of a trail.
        engine::GameObject& left =
            Box(root, "HorizontalLineLeft", {0, 0}, {kItemWidth / 4, badgeY}, {kItemWidth / 2, 10});
        Fill(left, nullptr, kTrail);
        engine::GameObject& right =
            Box(root, "HorizontalLineRight", {1, 0}, {-kItemWidth / 4, badgeY}, {kItemWidth / 2, 10});
        Fill(right, nullptr, kTrail);
        engine::GameObject& line = Box(root, "VerticalLineImage", {0.5f, 0}, {0, badgeY / 2}, {10, badgeY});
        engine::UIImage& lineImage = Fill(line, nullptr, kTrail);
        engine::GameObject& badge = Box(root, "TopPanelImage", {0.5f, 0}, {0, badgeY}, {84, 84});
        // White, so that the colour given later for brightness or selection shows unchanged.
        engine::UIImage& badgeImage = Fill(badge, engine::Theme::circleSprite(), {1, 1, 1, 1});
        engine::GameObject& ring = Box(badge, "Ring", {0.5f, 0.5f}, {0, 0}, {70, 70});
        // A dark disc of 70 on the badge of 84 leaves a rim of 7 all round. Only the badge image
        // is handed to the item, so a selection colour shows in the rim while the disc keeps its
        // own.
        Fill(ring, engine::Theme::circleSprite(), {0.30f, 0.26f, 0.18f, 1}).raycastTarget = false;
        engine::Text& number = UI::Label(badge, "MissionText", "", {0.5f, 0.5f}, {0, 0}, {80, 60}, fonts.body,
                                         {1, 1, 1, 1}, engine::TextAnchor::MiddleCenter, true);
        // Its centre is at 190 + 92 = 282 and it is 56 tall, so it reaches 310, 10 above the
        // column. The row has room for that: with 30 of bottom padding the tip is at 340 of 380.
        engine::GameObject& arrow = Box(root, "IndicatorArrow", {0.5f, 0}, {0, badgeY + 92}, {80, 56});
        UI::Label(arrow, "Text", "\u25BC", {0.5f, 0.5f}, {0, 0}, {80, 56}, 48,
                  CampaignItemCtrl::kSelectedColor, engine::TextAnchor::MiddleCenter, true);
        arrow.SetActive(false);

        auto& item = root.AddComponent<CampaignItemCtrl>();
        item.IndicatorArrow = &arrow;
        item.TopPanelImage = &badgeImage;
        item.VerticalLineImage = &lineImage;
        item.HorizontalLineLeft = &left;
        item.HorizontalLineRight = &right;
        item.MissionText = &number;
        // The handler is bound to the item just built, so each column reports its own mission.
        Tappable(root, &face, UI::Call(item, &CampaignItemCtrl::OnClickThis));
    });
}

void CampaignSetItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).SetSizeDelta(kRowSize);
        // Holds no picture yet; the row's picture depends on its set, which is known only when the
        // data arrives.
        engine::UIImage& bg = Fill(root, nullptr, {1, 1, 1, 1});
        // Presses beside the missions pass through the picture to what lies behind it.
        bg.raycastTarget = false;
        // The missions (or the pack tile) along the row's bottom, over its picture.
        engine::GameObject& listObject = engine::CreateUIObject("DataList", &root);
        // Stretched over the row, so the paddings below are measured from the row's edges.
        engine::RectTransform::Ensure(listObject).StretchToParent();
        auto& layout = listObject.AddComponent<engine::HorizontalLayoutGroup>();
        layout.padding.left = 24;
        layout.padding.right = 24;
        layout.padding.bottom = 30;
        // Columns of 300 stand on the bottom padding, from 30 to 330 of the row's 380. Centring
        // also puts the single tile of a teaser row in the middle.
        layout.childAlignment = engine::TextAnchor::LowerCenter;
        auto& list = listObject.AddComponent<DataListComponentCtrl>();

        auto& set = root.AddComponent<CampaignSetItemCtrl>();
        set.HorizontalLayout = &layout;
        set.DataList = &list;
        set.BG = &bg;
        // The index in the vector is the set number, so one entry is added for each of sets 0 to
        // 31, even where sets share a picture. Without a UIController the vector stays empty and
        // the rows show no picture. A new set needs a higher bound here and a range in SetPicture.
        if (UIController* ui = UIController::Current())
            for (int s = 0; s < 32; ++s)
                set.bgThumbnails.push_back(ui->GetSpriteByName(SetPicture(s)));
    });
}

void LocationItemCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& fonts = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).SetSizeDelta(kLocationSize);
        engine::UIImage& card = Fill(root, engine::Theme::panelSprite(), {0.93f, 0.90f, 0.82f, 1}, true);
        engine::GameObject& thumbObject = Box(root, "Thumb", {0.5f, 1}, {0, -126}, {352, 198});
        engine::UIImage& thumb = Fill(thumbObject, nullptr, {1, 1, 1, 1});
        thumb.raycastTarget = false;
        engine::Text& name = UI::Label(root, "NameText", "", {0.5f, 0}, {0, 118}, {360, 56}, fonts.body, kInk,
                                       engine::TextAnchor::MiddleCenter, true);
        // This label is never switched. The OPEN panel has the same centre and is added after it,
        // so showing that panel covers the word LOCKED; keep the two in this order and place.
        UI::Label(root, "LockedText", "LOCKED", {0.5f, 0}, {0, 50}, {300, 60}, fonts.small, c.textMuted,
                  engine::TextAnchor::MiddleCenter, true);
        engine::GameObject& open = Box(root, "NamePanelButtonBG", {0.5f, 0}, {0, 50}, {300, 64});
        Fill(open, engine::Theme::buttonSprite(), c.success, true);
        UI::Label(open, "Text", "OPEN", {0.5f, 0.5f}, {0, 0}, {300, 64}, fonts.small, {1, 1, 1, 1},
                  engine::TextAnchor::MiddleCenter, true);
        // A card reads LOCKED until its data says that the location is open.
        open.SetActive(false);

        auto& item = root.AddComponent<LocationItemCtrl>();
        item.NameText = &name;
        item.Thumb = &thumb;
        item.NamePanelButtonBG = &open;
        Tappable(root, &card, UI::Call(item, &LocationItemCtrl::OnClickThis));
    });
}

// Registers the item templates along with the window, because its lists create their items by
// template name.
void MissionsWindowCtrl::RegisterTemplates() {
    CampaignItemCtrl::RegisterTemplate();
    CampaignSetItemCtrl::RegisterTemplate();
    LocationItemCtrl::RegisterTemplate();
    BossItemCtrl::RegisterTemplates();
    ChallengesWindowCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::MissionsWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& fonts = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "MISSIONS", {1760, 900});
        // Below the shared bar.
        frame.panel->SetAnchoredPosition({0, -40});
        engine::GameObject& content = frame.content->gameObject();
        auto& window = root.AddComponent<MissionsWindowCtrl>();
        window.WindowAnimator = frame.animator;

        // The top: locations, the type tabs, the remove-ads offer.
        engine::GameObject& top = engine::CreateUIObject("TopContainer", &content);
        engine::RectTransform::Ensure(top).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80});
        engine::ButtonParts locations = UI::Button(top, "LocationsButton", "LOCATIONS", {0, 0.5f}, {140, 0},
                                                   {270, 72}, engine::ButtonStyle::Secondary);
        engine::GameObject& tabsObject = Box(top, "TabComponent", {0.5f, 0.5f}, {0, 0}, {960, 80});
        // Kept inactive until the buttons and the starting index are set, so that the tab
        // component does not start half built.
        tabsObject.SetActive(false);
        auto& tabs = tabsObject.AddComponent<MissionTypeTabComponentCtrl>();
        // The order of the labels is the order of the mission types, since a tab's index is used
        // as the type.
        UI::TabButtons(tabsObject, tabs, {"CAMPAIGN", "BOSSES", "CHALLENGES"}, 310, {296, 72});
        // Matches none of the tabs 0 to 2, so no tab counts as selected beforehand.
        tabs.selectedTabIndex = -1;
        tabsObject.SetActive(true);
        // A child of the content, not of the top bar, so hiding the bar leaves it alone. Its y of
        // -40 is the middle of the 80 high bar.
        engine::ButtonParts noAds = UI::Button(content, "NoAdsButton", "NO ADS", {1, 1}, {-110, -40},
                                               {220, 72}, engine::ButtonStyle::Success);

        // The list: rows of missions (or locations, or bosses) scrolled sideways.
        engine::GameObject& view = engine::CreateUIObject("ScrollView", &content);
        // Starts 90 below the top: the bar's 80 and a gap of 10.
        engine::RectTransform::Ensure(view).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {0, kListHeight});
        Fill(view, nullptr, {0.10f, 0.12f, 0.10f, 0.85f});
        view.AddComponent<engine::RectMask>();
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.vertical = false;
        // The list stops at its ends, so an item near the start or end cannot be scrolled to the
        // usual focus distance.
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
        scroll.scrollSensitivity = 60;
        engine::GameObject& listObject = engine::CreateUIObject("DataList", &view);
        engine::RectTransform& listRect = engine::RectTransform::Ensure(listObject);
        // Anchored and pivoted at the left, so the list grows to the right only and x = 0 shows
        // its start. FocusX relies on this: with the list at 0 and an item at 2000, it gives 0 -
        // 2000 + 384 = -1616. The width of 1704 is only a start value, which the fitter below
        // replaces.
        listRect.Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1704, kListHeight});
        auto& row = listObject.AddComponent<engine::HorizontalLayoutGroup>();
        row.childAlignment = engine::TextAnchor::MiddleLeft;
        // Leaves 450 - 60 = 390 for rows of 380 and lifts them by 30 from the middle of the view.
        row.padding.bottom = 60;
        // Makes the list as wide as its rows, and the scroll range follows from that width: seven
        // rows of 1408 need 9856. With a fixed width the later rows could not be reached.
        listObject.AddComponent<engine::ContentSizeFitter>().horizontalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        scroll.SetContent(&listRect);
        scroll.SetViewport(&engine::RectTransform::Ensure(view));
        auto& list = listObject.AddComponent<DataListComponentCtrl>();
        // The dividers are children of the list object, so the same layout places them, but they
        // are not items of the data list. Their place among the rows has to be set separately.
        engine::GameObject& coldWar =
            Separator(listObject, "ColdWarBeginsPanel", "FROZEN FRONT BEGINS", {0.36f, 0.52f, 0.70f, 1});
        engine::GameObject& intense =
            Separator(listObject, "IntenseWorldWarPanel", "IRON STORM BEGINS", {0.55f, 0.24f, 0.18f, 1});
        // Belongs to the view and not to the list, so it stays centred and is neither scrolled nor
        // laid out as a row.
        engine::Text& soon = UI::Label(view, "ComingSoonLabel", "COMING SOON", {0.5f, 0.5f}, {0, 0},
                                       {900, 120}, 64, {1, 1, 1, 1}, engine::TextAnchor::MiddleCenter, true);
        soon.gameObject().SetActive(false);

        // The bottom: the selected mission, its rewards, its cost and the play button.
        engine::GameObject& bottom = engine::CreateUIObject("BottomContainer", &content);
        engine::RectTransform::Ensure(bottom).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 196});
        Fill(bottom, engine::Theme::panelSprite(), c.rowOdd, true);
        engine::Text& missionText = UI::Label(bottom, "MissionText", "", {0, 0.5f}, {190, 0}, {340, 80},
                                              fonts.title, kInk, engine::TextAnchor::MiddleCenter, true);
        UI::Label(bottom, "RewardsLabel", "REWARDS", {0, 0.5f}, {470, 0}, {180, 60}, fonts.small,
                  c.textMuted);
        engine::GameObject& rewards = UI::Row(bottom, "RewardsPanel", {0, 0.5f}, {870, 0}, {640, 150}, 8);
        // Shrinks the whole panel, so its 640 by 150 takes up 512 by 120 on screen.
        engine::RectTransform::Ensure(rewards).SetLocalScale({0.8f, 0.8f, 1});
        engine::ButtonParts finish = UI::Button(bottom, "FinishButton", "FINISH", {1, 0.5f}, {-560, 0},
                                                {220, 96}, engine::ButtonStyle::Secondary);
        engine::ButtonParts play = UI::Button(bottom, "PlayButtonNew", "PLAY", {1, 0.5f}, {-230, 0},
                                              {380, 132}, engine::ButtonStyle::Success);
        // Moves the word to the left of centre to make room for the fuel cost at the button's
        // right end.
        play.label->rectTransform().SetAnchoredPosition({-50, 0});
        // A child of the button, so it moves and hides with it.
        ResourceItemCtrl* cost = Tile(*play.root, {1, 0.5f}, {-70, 0}, 0.6f);

        // A locked location's offer, over the rewards.
        engine::GameObject& unlock = Box(bottom, "UnlockOptionPanel", {0, 0.5f}, {800, 0}, {900, 170});
        Fill(unlock, engine::Theme::panelSprite(), {0.25f, 0.24f, 0.28f, 1}, true);
        engine::Text& unlockText =
            UI::Label(unlock, "UnlockText", "", {0, 0.5f}, {200, 0}, {380, 80}, fonts.body, {1, 1, 1, 1},
                      engine::TextAnchor::MiddleCenter, true);
        ResourceItemCtrl* unlockCost = Tile(unlock, {0.5f, 0.5f}, {40, 0}, 0.7f);
        engine::ButtonParts unlockNow = UI::Button(unlock, "UnlockNowButton", "UNLOCK NOW", {1, 0.5f},
                                                   {-170, 0}, {300, 96}, engine::ButtonStyle::Primary);
        unlock.SetActive(false);

        window.DataList = &list;
        window.ScrollView = &scroll;
        window.TopContainer = &top;
        window.TabComponent = &tabs;
        window.ComingSoonLabel = &soon.gameObject();
        window.DataListLayoutComponent = &row;
        window.ColdWarBeginsPanel = &coldWar;
        window.IntenseWorldWarPanel = &intense;
        window.MissionText = &missionText;
        window.BottomContainer = &bottom;
        window.RewardsPanel = &rewards;
        window.PlayButtonResourceItem = cost;
        window.FinishButton = finish.root;
        // Only the new button exists in this template. PlayButton keeps its empty default, so code
        // that uses it must test it first.
        window.PlayButtonNew = play.button;
        window.NoAdsButton = noAds.root;
        window.UnlockOptionPanel = &unlock;
        window.UnlockText = &unlockText;
        window.UnlockCostResourceItem = unlockCost;

        UI::OnTap(locations, UI::Call(window, &MissionsWindowCtrl::OnClickLocationsButton));
        UI::OnTap(noAds, UI::Call(window, &MissionsWindowCtrl::OnClickRemoveAdsButton));
        UI::OnTap(finish, UI::Call(window, &MissionsWindowCtrl::OnClickFinishButton));
        UI::OnTap(play, UI::Call(window, &MissionsWindowCtrl::OnClickPlayButtonNew));
        UI::OnTap(unlockNow, UI::Call(window, &MissionsWindowCtrl::OnClickUnlockNowButton));
        // The cast gives the window the same type as the member pointer beside it. Close is
        // virtual, so the press still runs MissionsWindowCtrl's own override.
        WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                          &ClosableWindowCtrl::Close);
    });
}
