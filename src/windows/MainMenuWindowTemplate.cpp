// The templates of the main menu: the window ("MainMenuWindow"), its map page ("MainMenuLocationItem")
// and the content of a map node ("MainMenuMissionDetailsPanel"). Sizes are canvas units of the
// 1920 x 1080 layout.
//
// The map page is one picture (the page backdrop, "mission_map_<n>" of the interface pictures, 640 x
// 240 art pixels drawn at 3 canvas units each) with the trail between the ten nodes painted into it;
// the nodes stand on that trail at kNodePoints. At this scale every art pixel covers whole screen
// pixels at 1280x720 and 1920x1080, so the renderer copies the picture as a plain rectangle.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/animation/AnimationClip.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/animation/AnimatorController.hpp"
#include "engine/ui/animation/AnimatorControllers.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/ColorEffect.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "ui/TutorialTooltipCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "ui/widgets/NotifyButtonCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "windows/MainMenuLocationItemCtrl.hpp"
#include "windows/MainMenuMissionItemCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionDetailsPanelCtrl.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Each name is used twice, once to register a builder in RegisterTemplate and once as the text
// BuildWindow stores in the window, so sharing the constant keeps the registered name and the
// looked-up name equal.
constexpr const char* kLocationItem = "MainMenuLocationItem";
constexpr const char* kDetailsPanel = "MainMenuMissionDetailsPanel";
// Canvas units for one art pixel. The map page comes out at 640 x 3 = 1920 by 240 x 3 = 720, and
// the node points are multiplied by the same factor, so picture and nodes stay aligned when it
// changes.
constexpr float kArtScale = 3;
constexpr Vector2 kMapSize{640 * kArtScale, 240 * kArtScale};
// The nodes along the painted trail, in art pixels from the picture's top-left corner (the art
// generator paints the trail through the same points: tools/art/artgen/ui.py, MAP_NODES).
constexpr std::array<Vector2, 10> kNodePoints = {{{52, 150},
                                                  {112, 104},
                                                  {174, 156},
                                                  {236, 100},
                                                  {298, 150},
                                                  {360, 96},
                                                  {422, 152},
                                                  {484, 102},
                                                  {546, 154},
                                                  {604, 104}}};

// How many backdrop pictures a page carries. BuildLocationItem asks for "mission_map_1" up to this
// number, so raising it needs a picture of the next number.
constexpr int kBackdrops = 6;

Color Rgb(int r, int g, int b) {
    return Color::FromRGBA8(r, g, b);
}

// The menu's own palette: olive and khaki with brass, as the battlefield's player side.
const Color kBackdrop = Color::FromRGBA8(30, 35, 26);
const Color kFrame = Color::FromRGBA8(86, 78, 52);
const Color kKhaki = Color::FromRGBA8(196, 182, 132);
const Color kOlive = Color::FromRGBA8(92, 104, 60);
const Color kBrass = Color::FromRGBA8(214, 168, 62);
const Color kInk = Color::FromRGBA8(34, 30, 22);
const Color kCream = Color::FromRGBA8(244, 236, 212);
// Used both for the "NEXT" tag and as the selection colour of the node panel, so the marker and
// the node it belongs to match.
const Color kNext = Color::FromRGBA8(255, 156, 0);
// Shared by the won node's panel and by the ground pad under it; changing it here recolours both.
const Color kWon = Color::FromRGBA8(122, 170, 78);
const Color kFuture = Color::FromRGBA8(150, 146, 130);

// The one anchor serves as both corners of the anchor range, so the rectangle keeps its fixed size
// instead of stretching with the parent. `position` runs from the anchor to the pivot with y
// pointing up: anchor and pivot {0, 1} with {24, -18} put the top-left corner 24 right of and 18
// below the parent's top-left corner.
RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.Set(anchor, anchor, pivot, position, size);
    return rect;
}

// Creates a child and places it in one step. Children created later are drawn over earlier ones,
// so the order of these calls is also the stacking order.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 position,
                Vector2 size) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    Place(object, anchor, pivot, position, size);
    return object;
}

// Adds an image to an object that has none yet. With a null sprite the image stays a plain
// rectangle of `color`, which the frame, the pads and the flag rely on. `sliced` is for the panel
// and button sprites, whose borders must keep their thickness at any size.
engine::UIImage& Picture(GameObject& object, const std::shared_ptr<engine::Sprite>& sprite, Color color,
                         bool sliced = false) {
    auto& image = object.AddComponent<engine::UIImage>();
    if (sprite) image.SetSprite(sprite);
    if (sliced) image.SetType(engine::UIImage::Type::Sliced);
    image.SetColor(color);
    return image;
}

// The label fills its parent, so a caption has no size or position of its own: to move or resize a
// text, change the box it is put in. `align` then places the text inside that box.
engine::Text& Caption(GameObject& parent, const std::string& name, const std::string& text, float size,
                      Color color, bool bold, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Text& label = engine::UIBuilders::Label(parent, name, text, size, color);
    label.rectTransform().StretchToParent();
    label.SetAlignment(align);
    if (bold) label.SetFontStyle(engine::FontStyle::Bold);
    return label;
}

// A picture of the interface pictures (point filtered: pixel art stays crisp), or null.
std::shared_ptr<engine::Sprite> Art(const std::string& name) {
    UIController* ui = UIController::Current();
    std::shared_ptr<engine::Sprite> sprite = ui ? ui->GetSpriteByName(name) : nullptr;
    // The filter is set on the texture, not on the sprite, so it also applies to any other sprite
    // that shares the texture.
    if (sprite && sprite->texture) sprite->texture->SetFilterMode(engine::FilterMode::Point);
    return sprite;
}

// A themed button whose tap runs `action` through the game's button behaviour (tap sound, tutorial
// filter).
template <class Target>
engine::ButtonParts MenuButton(GameObject& parent, const std::string& name, const std::string& label,
                               Vector2 size, engine::ButtonStyle style, const engine::Ref<Target>& target,
                               void (Target::*action)()) {
    engine::ButtonParts parts = engine::UIBuilders::MakeButton(parent, label, size, style);
    parts.root->SetName(name);
    // The columns leave their children's sizes alone, so the size set here is the one a column
    // button keeps. Buttons outside a column are given their anchor and position by a Place call
    // afterwards.
    RectTransform::Ensure(*parts.root).SetSizeDelta(size);
    // The listener keeps a Ref and looks the target up at the moment of the tap, so a tap that
    // arrives after the target is gone does nothing instead of calling into a dead object.
    parts.button->onClick().AddPersistentListener([target, action] {
        if (Target* t = target.get()) (t->*action)();
    });
    parts.root->AddComponent<DefaultButtonCtrl>().AnimatorController = "ButtonStates";
    return parts;
}

// A badge in the button's top-right corner, shown by its NotifyButtonCtrl.
NotifyButtonCtrl& Notify(engine::ButtonParts& parts) {
    GameObject& badge = engine::CreateUIObject("Badge", parts.root);
    // The badge's centre lies 10 left of and 8 below the corner. With a radius of 25 it therefore
    // sticks out 15 to the right and 17 above the button.
    Place(badge, {1, 1}, {0.5f, 0.5f}, {-10, -8}, {50, 50});
    Picture(badge, engine::Theme::circleSprite(), engine::Theme::colors().danger);
    engine::Text& count = Caption(badge, "Count", "", engine::Theme::fontSizes().small, kCream, true);
    // The controller sits on the button's root, not on the badge, so it keeps existing while the
    // badge is hidden, and a caller that holds it can reach the whole button.
    auto& notify = parts.root->AddComponent<NotifyButtonCtrl>();
    notify.NotificationComponent = &badge;
    notify.NotificationText = &count;
    return notify;
}

// "MainMenu": "show" (which also closes the location details), "hide" (its end event "CloseEvent" in
// the next frame) and "show_extra", which opens the location details. Nothing fades: the menu's
// opaque backdrop must never let the battlefield show through.
void RegisterAnimator() {
    // The registry is keyed by name and the controller is shared, so building the window a second
    // time must find the first one and leave it in place.
    if (engine::AnimatorControllers::Get("MainMenu")) return;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "MainMenu";
    // The clips do not animate anything over time. Each is a switch 0.01 s long that sets a state
    // or fires an event.
    auto clip = [](const char* name, float length) {
        auto made = std::make_shared<engine::AnimationClip>();
        made->name = name;
        made->length = length;
        return made;
    };
    // The curve holds 0 for the Active property, which turns the object off. "LocationDetails" is
    // the name BuildWindow gives the panel it creates directly under the animator's object, so the
    // panel and both clips must be renamed together.
    auto show = clip("Show", 0.01f);
    show->curves.push_back(
        {"LocationDetails", engine::AnimProperty::Active, engine::AnimationCurve::Constant(0, 0)});
    // The event time equals the clip's length, so "CloseEvent" is raised at the very end of the
    // clip. Shortening the clip without moving the event would leave the event past the end.
    auto hide = clip("Hide", 0.01f);
    hide->events.push_back({0.01f, "CloseEvent"});
    auto extra = clip("ShowExtra", 0.01f);
    extra->curves.push_back(
        {"LocationDetails", engine::AnimProperty::Active, engine::AnimationCurve::Constant(0, 1)});
    // Idle has no clip, so before the first trigger nothing is switched and the location details
    // stay as BuildWindow left them, inactive.
    c->states.push_back({"Idle", nullptr, 1});
    c->states.push_back({"Show", show, 1});
    c->states.push_back({"Hide", hide, 1});
    c->states.push_back({"ShowExtra", extra, 1});
    c->defaultState = "Idle";
    // "*" stands for any state, so each trigger works wherever the animator is: "show" leads back
    // from ShowExtra, and "hide" works with the location details open, without a transition for
    // each pair of states.
    c->transitions.push_back({"*", "Show", "show", -1});
    c->transitions.push_back({"*", "Hide", "hide", -1});
    c->transitions.push_back({"*", "ShowExtra", "show_extra", -1});
    engine::AnimatorControllers::Register("MainMenu", c);
}

// ---- A node's content ----

void BuildDetailsPanel(GameObject& root) {
    // The panel has the same 120 x 120 size as the node box made in BuildLocationItem and sits at
    // its centre, so the tap area and the node coincide.
    Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto& panel = root.AddComponent<MissionDetailsPanelCtrl>();
    // The panel only receives the three colours here. It applies them through the ColorEffect on
    // the disc, which is handed over at the end of this function.
    panel.SelectioColor = kNext;
    panel.FinishedColor = kWon;
    panel.IdleColor = kFuture;

    // The wave marker: a brass ring behind the next mission, with its label under it.
    GameObject& wave = Box(root, "WavePanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {156, 156});
    // Being created before the face, the marker lies under it. Its 156 against the face's 112
    // leaves a visible ring of 22 on every side.
    Picture(wave, engine::Theme::circleSprite(), Color{1, 0.82f, 0.35f, 0.55f});
    // The tag is a child of the marker, so switching WavePanel off also removes the "NEXT" label.
    // It hangs 2 below the marker's lower edge.
    GameObject& tag = Box(wave, "NextTag", {0.5f, 0}, {0.5f, 1}, {0, -2}, {150, 44});
    Picture(tag, engine::Theme::panelSprite(), kNext, true);
    Caption(tag, "Text", "NEXT", engine::Theme::fontSizes().small, kInk, true);

    GameObject& face = Box(root, "Face", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {112, 112});
    // The group covers the face alone. Whatever the panel does through BGCanvasGroup leaves the
    // marker, the flag and the popup untouched, because they are siblings of the face.
    auto& group = face.AddComponent<engine::CanvasGroup>();
    // The rim is 112 wide and the disc over it 96, which leaves a dark outline of 8 around the
    // coloured part.
    GameObject& rim = Box(face, "Rim", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {112, 112});
    Picture(rim, engine::Theme::circleSprite(), kInk);
    GameObject& disc = Box(face, "Disc", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    Picture(disc, engine::Theme::circleSprite(), Color{1, 1, 1, 1});
    // The disc's own picture is white and the effect supplies its colour. It sits on the disc
    // only, so the rim and the number stay dark in every state.
    auto& tint = disc.AddComponent<engine::ColorEffect>();
    engine::Text& number = Caption(face, "MissionText", "", 44, kInk, true);

    // The flag of a won mission, planted on the node's shoulder.
    GameObject& flag = Box(root, "Flag", {0.5f, 0.5f}, {0, 0}, {26, 30}, {56, 70});
    GameObject& pole = Box(flag, "Pole", {0, 0}, {0, 0}, {0, 0}, {6, 70});
    Picture(pole, nullptr, kInk);
    // Hung from the top of the flag box and shifted right by 6, the width of the pole, so that the
    // cloth starts exactly at the pole's edge.
    GameObject& cloth = Box(flag, "Cloth", {0, 1}, {0, 1}, {6, -2}, {46, 30});
    Picture(cloth, nullptr, kBrass);

    // The popup: above the node, replay (won missions) or finish (development builds).
    GameObject& options = Box(root, "OptionsPanel", {0.5f, 1}, {0.5f, 0}, {0, 12}, {300, 128});
    Picture(options, engine::Theme::panelSprite(), kKhaki, true);
    // Both popup buttons and the node's own tap go through this Ref, so none of them keeps a raw
    // pointer to the panel.
    const engine::Ref<MissionDetailsPanelCtrl> self(&panel);
    // Replay and finish have the same size and the same place, so only one of them can be seen at
    // a time. The panel gets the finish button as FinishButton below to tell the two cases apart.
    engine::ButtonParts replay =
        MenuButton(options, "ReplayButton", "REPLAY", {260, 96}, engine::ButtonStyle::Primary, self,
                   &MissionDetailsPanelCtrl::OnClickReplayButton);
    Place(*replay.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 96});
    engine::ButtonParts finish =
        MenuButton(options, "FinishButton", "FINISH", {260, 96}, engine::ButtonStyle::Danger, self,
                   &MissionDetailsPanelCtrl::OnClickFinishButton);
    Place(*finish.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 96});
    // The popup starts closed; a node shows it only once the panel opens it.
    options.SetActive(false);

    // The whole node takes the tap.
    root.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0});
    // The clear image on the root gives this button its full 120 x 120 surface without drawing
    // anything visible. Without it, only the parts that have pictures would offer something to
    // hit.
    root.AddComponent<engine::Button>().onClick().AddPersistentListener([self] {
        if (MissionDetailsPanelCtrl* p = self.get()) p->OnClickThis();
    });
    root.AddComponent<DefaultButtonCtrl>().AnimatorController = "ButtonStates";

    // The panel finds its parts through these references and not by name, so a part added above
    // has to be wired here as well before the panel can use it.
    panel.MissionText = &number;
    panel.WavePanel = &wave;
    panel.Flag = &flag;
    panel.ColorEffect = &tint;
    panel.BGCanvasGroup = &group;
    panel.OptionsPanel = &options;
    panel.FinishButton = finish.root;
}

// ---- The map page ----

// A location's pack offer over the map, in place of the nodes: its picture, name, price and a button
// to the purchase window.
GameObject& PackOffer(GameObject& parent, const std::string& name, int shopItemId) {
    GameObject& card = Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 520});
    Picture(card, engine::Theme::panelSprite(), kKhaki, true);
    // The item is looked up once, while the card is built. If the item table or the record is
    // missing, the card still gets a fallback title and an empty description, and it does not
    // change if the table is loaded later.
    const Items* items = Items::instance;
    const auto item = items ? items->GetShopItem(shopItemId) : nullptr;
    // The picture is 384 x 192. From the card's top edge it takes 32 to 224, the name 240 to 300
    // and the description 300 to 348; the button at the bottom begins at 392 of 520, so a taller
    // description has 44 units to grow into.
    GameObject& picture = Box(card, "Picture", {0.5f, 1}, {0.5f, 1}, {0, -32}, {256 * 1.5f, 128 * 1.5f});
    Picture(picture, Art(item ? item->spriteName : ""), Color{1, 1, 1, 1}).SetPreserveAspect(true);
    GameObject& title = Box(card, "Name", {0.5f, 1}, {0.5f, 1}, {0, -240}, {700, 60});
    Caption(title, "Text", item ? item->name : "Location Pack", engine::Theme::fontSizes().title, kInk, true);
    GameObject& about = Box(card, "Description", {0.5f, 1}, {0.5f, 1}, {0, -300}, {700, 48});
    Caption(about, "Text", item ? item->description : "", engine::Theme::fontSizes().body, kInk, false);
    engine::ButtonParts buy =
        engine::UIBuilders::MakeButton(card, "UNLOCK", {320, 96}, engine::ButtonStyle::Success);
    buy.root->SetName("UnlockButton");
    Place(*buy.root, {0.5f, 0}, {0.5f, 0}, {0, 32}, {320, 96});
    // The id is copied into the listener and the UIController is looked up at the tap, so the
    // button depends on neither the card's builder nor the controller that existed at build time.
    buy.button->onClick().AddPersistentListener([shopItemId] {
        if (UIController* ui = UIController::Current()) ui->ShowPurchaseItemWindow(shopItemId);
    });
    // This button does not go through MenuButton, because its action is not a method of a window,
    // so it must add the common button behaviour itself.
    buy.root->AddComponent<DefaultButtonCtrl>().AnimatorController = "ButtonStates";
    return card;
}

// Builds one reusable page with all backdrops, all ten nodes and both pack offers in it. Nothing
// here belongs to a certain location: the page controller receives the lists and chooses what to
// show.
void BuildLocationItem(GameObject& root) {
    RectTransform::Ensure(root).StretchToParent();
    auto& page = root.AddComponent<MainMenuLocationItemCtrl>();
    // The index counts from 0 and the names from 1: BGs[0] is "BG_1" with "mission_map_1". The
    // backdrops all cover the same area, so the last active one hides those before it. If a
    // picture is not found, its backdrop becomes a plain white rectangle.
    for (int n = 0; n < kBackdrops; ++n) {
        GameObject& bg = engine::CreateUIObject("BG_" + std::to_string(n + 1), &root);
        RectTransform::Ensure(bg).StretchToParent();
        Picture(bg, Art("mission_map_" + std::to_string(n + 1)), Color{1, 1, 1, 1});
        page.BGs.push_back(&bg);
    }
    // The nodes share one parent, created after the backdrops so that they stand on top of them.
    // Through it the page can hide all the nodes at once when a pack offer takes their place.
    GameObject& missions = engine::CreateUIObject("MissionsPanel", &root);
    RectTransform::Ensure(missions).StretchToParent();
    for (std::size_t i = 0; i < kNodePoints.size(); ++i) {
        // Art points count y down from the top, the canvas counts it up from the bottom, hence the
        // 240 - y. The first node, {52, 150}, lands at x = 156 and y = (240 - 150) x 3 = 270; the
        // last, {604, 104}, at 1812 and 408.
        const Vector2 at{kNodePoints[i].x * kArtScale, (240 - kNodePoints[i].y) * kArtScale};
        // The pivot is the centre of the box, so the middle of the node, not its corner, falls on
        // the trail point.
        GameObject& node =
            Box(missions, "Mission_" + std::to_string(i + 1), {0, 0}, {0.5f, 0.5f}, at, {120, 120});
        auto& item = node.AddComponent<MainMenuMissionItemCtrl>();
        // The node's ground: a dark pad under a mission still to win, a lighter one under a won one.
        GameObject& ground = Box(node, "Ground", {0.5f, 0}, {0.5f, 0.5f}, {0, 4}, {96, 12});
        item.BG = &Picture(ground, nullptr, Rgb(44, 36, 26));
        // The same colour the pad was painted with above, so a node looks like one still to win
        // until its controller says otherwise.
        item.IdleColor = Rgb(44, 36, 26);
        item.FinishedColor = kWon;
        // The position in this list is the node's place on the trail, and so its mission within
        // the page: on the second page, Missions[0] is mission 11. Reordering the points would
        // move the missions with them.
        page.Missions.push_back(&item);
    }
    page.MissionsPanel = &missions;
    // The offers are created after the nodes and would cover them, which is why both are switched
    // off below until the page asks for one.
    page.ColdwarPackItem = &PackOffer(root, "ColdwarPackItem", 547);
    page.IntensePackItem = &PackOffer(root, "IntensePackItem", 548);
    page.ColdwarPackItem->SetActive(false);
    page.IntensePackItem->SetActive(false);
}

// ---- The window ----

// A column of buttons down one side; hidden buttons leave no gap.
GameObject& Column(GameObject& parent, const std::string& name, float x, bool right) {
    // Anchor and pivot lie on the same side, so `x` is the margin to that screen edge: positive
    // for the left column, negative for the right one.
    GameObject& column =
        Box(parent, name, {right ? 1.0f : 0.0f, 1}, {right ? 1.0f : 0.0f, 1}, {x, -150}, {250, 760});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 14;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // The layout only positions the buttons. If it controlled or expanded their sizes, the size
    // given to MenuButton would be lost.
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    return column;
}

// Builds the whole window and connects it: the fields of the window controller are filled as the
// parts are created, and every tap leads back to one of its methods. Texts that depend on the
// player are left empty here and filled when the window refreshes.
void BuildWindow(GameObject& root) {
    // The theme comes first because the sprites, colours and font sizes below are taken from it,
    // and the controller must be registered before SetController asks for it by name.
    engine::Theme::Init();
    RegisterAnimator();
    const engine::ThemeFonts& fonts = engine::Theme::fontSizes();
    RectTransform::Ensure(root).StretchToParent();
    // Opaque: the battlefield stays hidden while the menu shows.
    // A plain fill, no texture: the cheapest full-screen draw.
    Picture(root, nullptr, kBackdrop);
    root.AddComponent<engine::CanvasGroup>();
    auto& animator = root.AddComponent<engine::Animator>();
    // Unscaled time keeps the clips running while game time is stopped. Otherwise "hide" would
    // never reach its "CloseEvent" in a paused game.
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.SetController("MainMenu");
    auto& window = root.AddComponent<MainMenuWindowCtrl>();
    window.WindowAnimator = &animator;
    // Only the names are stored. The map page and the node panels are copied from their own
    // templates later and are not part of this tree.
    window.MissionDetailsPanel = kDetailsPanel;
    window.MainMenuLocationItem = kLocationItem;
    const engine::Ref<MainMenuWindowCtrl> self(&window);
    using M = MainMenuWindowCtrl;
    using S = engine::ButtonStyle;

    // The profile: avatar, name and rank; a tap opens the profile window.
    engine::ButtonParts profile =
        MenuButton(root, "ProfilePanel", "", {580, 116}, S::Secondary, self, &M::OnClickProfilePanel);
    // The button's label is empty because the avatar, name and rank are children of its own. Being
    // children, they move with it and lie inside its tap area.
    Place(*profile.root, {0, 1}, {0, 1}, {24, -18}, {580, 116});
    profile.background->SetColor(kKhaki);
    GameObject& avatarFrame = Box(*profile.root, "AvatarFrame", {0, 0.5f}, {0, 0.5f}, {12, 0}, {96, 96});
    Picture(avatarFrame, engine::Theme::panelSprite(), kOlive, true);
    GameObject& avatar = Box(avatarFrame, "Avatar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {88, 88});
    engine::UIImage& avatarImage = Picture(avatar, nullptr, Color{1, 1, 1, 1});
    avatarImage.SetPreserveAspect(true);
    // The name starts at 124, which is the avatar's margin of 12, its width of 96 and a gap of 16,
    // and ends at 564 of the panel's 580.
    GameObject& nickname = Box(*profile.root, "Nickname", {0, 1}, {0, 1}, {124, -10}, {440, 54});
    engine::Text& nicknameText =
        Caption(nickname, "Text", "", 40, kInk, true, engine::TextAnchor::MiddleLeft);
    GameObject& rankLabel = Box(*profile.root, "RankLabel", {0, 0}, {0, 0}, {124, 10}, {120, 44});
    engine::Text& rankLabelText =
        Caption(rankLabel, "Text", "RANK", fonts.small, kInk, false, engine::TextAnchor::MiddleLeft);
    GameObject& rankBadge = Box(*profile.root, "RankBadge", {0, 0}, {0, 0}, {230, 8}, {84, 48});
    Picture(rankBadge, engine::Theme::panelSprite(), kOlive, true);
    engine::Text& rankText = Caption(rankBadge, "RankText", "", fonts.body, kCream, true);
    window.NicknameText = &nicknameText;
    window.RankLabel = &rankLabelText;
    window.RankText = &rankText;
    window.AvatarImage = &avatarImage;

    // Short enough to end above the location's title banner, which overlaps the map frame's top.
    engine::ButtonParts settings = MenuButton(root, "SettingsButton", "Settings", {220, 76}, S::Secondary,
                                              self, &M::OnClickSettingsButton);
    // The button reaches down to 24 + 76 = 100 from the top of the screen. The banner's upper edge
    // is at 136 + 6 - 36 = 106, which leaves 6 units between them; a taller button would run into
    // it.
    Place(*settings.root, {0, 1}, {0, 1}, {624, -24}, {220, 76});

    // The map: a framed scroll view over the page.
    GameObject& frame = Box(root, "MapFrame", {0.5f, 1}, {0.5f, 1}, {0, -136}, {1384, 744});
    // Plain fills, no textures: the frame's face lies under the map, and drawing it textured would
    // cost a whole textured map's worth of pixels again every frame.
    Picture(frame, nullptr, kFrame);
    // The viewport is 24 smaller than the frame in both directions, which leaves a border of 12
    // all round.
    GameObject& viewport = Box(frame, "MapViewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1360, 720});
    viewport.AddComponent<engine::RectMask>();
    // Anchored and pivoted at its left edge, the map starts with the first missions in view. It is
    // 1920 wide in a viewport of 1360, so it can scroll by 560.
    GameObject& content = Box(viewport, "MapContent", {0, 0.5f}, {0, 0.5f}, {0, 0}, kMapSize);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&RectTransform::Ensure(content));
    scroll.SetViewport(&RectTransform::Ensure(viewport));
    // The map is exactly as high as the viewport, 720, so there is nothing to scroll vertically.
    scroll.vertical = false;
    // Clamped stops the map at its edges; an elastic drag would uncover the frame's fill behind
    // it.
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.scrollSensitivity = 60;
    window.MapContent = &content;

    // The page's name on a banner across the top of the map, and the page arrows at its sides.
    GameObject& banner = Box(frame, "NameBanner", {0.5f, 1}, {0.5f, 0.5f}, {0, -6}, {560, 72});
    // The banner and the arrows are children of the frame and not of the scrolled content, so they
    // stay in place while the map moves and the mask does not cut them. Created after the
    // viewport, they lie above the map.
    Picture(banner, engine::Theme::panelSprite(), kBrass, true);
    window.LocationNameText = &Caption(banner, "LocationNameText", "", fonts.title, kInk, true);
    engine::ButtonParts previous =
        MenuButton(frame, "PreviousButton", "<", {88, 120}, S::Secondary, self, &M::OnClickPreviousButton);
    Place(*previous.root, {0, 0.5f}, {0, 0.5f}, {20, 0}, {88, 120});
    engine::ButtonParts next =
        MenuButton(frame, "NextButton", ">", {88, 120}, S::Secondary, self, &M::OnClickNextButton);
    Place(*next.root, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {88, 120});

    // The doors to the other windows, down both sides.
    GameObject& left = Column(root, "LeftButtons", 24, false);
    const Vector2 side{240, 92};
    engine::ButtonParts troops =
        MenuButton(left, "TroopsButton", "Troops", side, S::Primary, self, &M::OnClickTroopsButton);
    // Buttons with a badge are kept by their NotifyButtonCtrl, the plain ones by their root
    // object. That is why some fields take the result of Notify and others `.root`.
    window.TroopsButton = &Notify(troops);
    engine::ButtonParts truck =
        MenuButton(left, "TruckButton", "Truck", side, S::Primary, self, &M::OnClickTruckButton);
    window.TruckButton = &Notify(truck);
    window.ShopButton =
        MenuButton(left, "ShopButton", "Shop", side, S::Primary, self, &M::OnClickShopButton).root;
    engine::ButtonParts daily = MenuButton(left, "DailyRewardsButton", "Daily Rewards", side, S::Primary,
                                           self, &M::OnClickDailyRewardsButton);
    window.DailyRewardsButton = &Notify(daily);
    // A child of the button, so it goes along when the tutorial lifts the button above the
    // overlay. It stands 12 to the right of the button and points back at it.
    GameObject& arrow =
        Box(*daily.root, "DailyRewardsTutorialArrow", {1, 0.5f}, {0, 0.5f}, {12, 0}, {90, 60});
    Caption(arrow, "Text", "\u25C0", 64, kBrass, true);
    window.DailyRewardsTutorialArrow = &arrow;
    engine::ButtonParts quests =
        MenuButton(left, "QuestButton", "Quests", side, S::Primary, self, &M::OnClickQuestButton);
    window.QuestButton = &Notify(quests);
    engine::ButtonParts fuelAd = MenuButton(left, "FuelRewardAdButton", "Free Fuel", side, S::Success, self,
                                            &M::OnClickFuelRewardAdButton);
    window.FuelRewardAdButton = &Notify(fuelAd);

    GameObject& right = Column(root, "RightButtons", -24, true);
    engine::ButtonParts challenges = MenuButton(right, "ChallengesButton", "Challenges", side, S::Primary,
                                                self, &M::OnClickChallengesWindow);
    window.ChallengesButton = challenges.root;
    GameObject& lock = Box(*challenges.root, "Lock", {0, 0}, {0, 0}, {0, 0}, side);
    // Replaces the fixed size from Box, so the cover follows the button if its size changes. At an
    // opacity of 0.55 the button's label still shows through, and "Locked" is set at the bottom to
    // stay clear of it.
    RectTransform::Ensure(lock).StretchToParent();
    Picture(lock, engine::Theme::buttonSprite(), Color{0.1f, 0.1f, 0.1f, 0.55f}, true);
    Caption(lock, "Text", "Locked", fonts.small, kCream, true, engine::TextAnchor::LowerCenter);
    window.ChallengesButtonLock = &lock;
    window.LocationButton =
        MenuButton(right, "LocationButton", "Locations", side, S::Primary, self, &M::OnClickLocationButton)
            .root;
    window.NoAdsButton =
        MenuButton(right, "NoAdsButton", "No Ads", side, S::Secondary, self, &M::OnClickRemoveAdsButton).root;
    window.RateButton =
        MenuButton(right, "RateButton", "Rate Us", side, S::Secondary, self, &M::OnClickRateButton).root;
    window.ShareButton =
        MenuButton(right, "ShareButton", "Share", side, S::Secondary, self, &M::OnClickShareButton).root;
    window.SocialMediaButton = MenuButton(right, "SocialMediaButton", "Follow Us", side, S::Secondary, self,
                                          &M::OnClickSocialMediaButton)
                                   .root;
    window.OtherGamesButton = MenuButton(right, "OtherGamesButton", "More Games", side, S::Secondary, self,
                                         &M::OnClickOtherGamesButton)
                                  .root;
    window.LeaderboardButton = MenuButton(right, "LeaderboardButton", "Leaderboard", side, S::Secondary, self,
                                          &M::OnClickLeaderboardButton)
                                   .root;
    window.GPGLoginButton =
        MenuButton(right, "GPGLoginButton", "Sign In", side, S::Secondary, self, &M::OnClickGPGLoginButton)
            .root;
    window.PVPButton =
        MenuButton(right, "PVPButton", "Versus", side, S::Danger, self, &M::OnClickPVPWindow).root;
    // Like the other gated buttons it is built unconditionally; whether it shows is up to the
    // window, and while hidden it takes no room in the column.
    window.MultiplayerButton = MenuButton(right, "MultiplayerButton", "Multiplayer", side, S::Danger, self,
                                          &M::OnClickMultiplayerButton)
                                   .root;

    // The battle button, with the mission it starts.
    engine::ButtonParts battle =
        MenuButton(root, "MissionsButton", "", {560, 150}, S::Success, self, &M::OnClickMissionsButton);
    // The button ends 34 + 150 = 184 above the bottom of the screen. The map frame ends at 1080 -
    // 136 - 744 = 200, so 16 units lie between them.
    Place(*battle.root, {0.5f, 0}, {0.5f, 0}, {0, 34}, {560, 150});
    GameObject& battleTitle = Box(*battle.root, "Title", {0.5f, 1}, {0.5f, 1}, {0, -10}, {540, 84});
    Caption(battleTitle, "Text", "BATTLE", 60, kCream, true);
    GameObject& battleMission = Box(*battle.root, "Mission", {0.5f, 0}, {0.5f, 0}, {0, 14}, {540, 48});
    // Only the caption is given to the window. "BATTLE" is fixed, while this line changes with the
    // page of the map.
    window.MissionsButtonText = &Caption(battleMission, "Text", "", fonts.body, kCream, true);
    window.MissionsButton = battle.root;

    // One-time hints on the first doors a new player meets.
    using Tip = ToolTipComponentCtrl::Direction;
    // Each hint opens toward free space: upward from the battle button at the bottom edge, to the
    // right from the column at the left edge.
    TutorialTooltipCtrl::Attach(*battle.root, "mission_play_button", "Play the next mission!", Tip::TOP);
    TutorialTooltipCtrl::Attach(*troops.root, "units_button", "Upgrade your troops", Tip::RIGHT);
    TutorialTooltipCtrl::Attach(*truck.root, "truck_button", "Upgrade your truck", Tip::RIGHT);

    // The location details ("show_extra"): the location tabs under the map, and the way back.
    GameObject& details = Box(root, "LocationDetails", {0.5f, 0}, {0.5f, 0}, {0, 20}, {1384, 176});
    // As wide as the map frame and ending 196 above the bottom, just under the frame's 200.
    // Created after the battle button, it covers that button completely while it is open.
    Picture(details, engine::Theme::panelSprite(), kKhaki, true);
    GameObject& detailsName = Box(details, "Name", {0, 1}, {0, 1}, {24, -8}, {600, 56});
    window.LocationDetailsLocationNameText =
        &Caption(detailsName, "LocationDetailsLocationNameText", "", fonts.title, kInk, true,
                 engine::TextAnchor::MiddleLeft);
    auto& tabs = details.AddComponent<TabComponentCtrl>();
    // No tab is selected at the start. It has to be -1, since 0 already means the first tab.
    tabs.selectedTabIndex = -1;
    // Location item ids with the titles used when the item table or the record is not available.
    // The position in this list becomes the tabIndex.
    const std::array<std::pair<int, const char*>, 3> tabLocations = {
        {{445, "Western Front"}, {448, "Frozen Front"}, {449, "Iron Storm"}}};
    for (int i = 0; i < 3; ++i) {
        std::string title = tabLocations[static_cast<std::size_t>(i)].second;
        // The first nine characters of the record's name are dropped. The length check keeps the
        // fallback for names of nine characters or fewer, which would otherwise give an empty tab,
        // or make substr throw if shorter than nine.
        if (const Items* items = Items::instance)
            if (const auto record = items->GetLocationItem(tabLocations[static_cast<std::size_t>(i)].first);
                record && record->name.size() > 9)
                title = record->name.substr(9);
        engine::ButtonParts tab = engine::UIBuilders::MakeButton(details, title, {300, 88}, S::Primary);
        tab.root->SetName("LocationTab_" + std::to_string(i));
        // Each step is the width of 300 plus a gap of 16, so the tabs begin at 24, 340 and 656.
        // The last ends at 956, and the "Missions" button starts at 1384 - 260 - 164 = 960: a
        // fourth tab would not fit.
        Place(*tab.root, {0, 0}, {0, 0}, {24 + 316.0f * static_cast<float>(i), 16}, {300, 88});
        auto& item = tab.root->AddComponent<TabItemButtonCtrl>();
        item.tabIndex = i;
        item.BG = tab.background;
        item.normalColor = Color{1, 1, 1, 1};
        item.selectColor = kBrass;
        const engine::Ref<TabItemButtonCtrl> tabRef(&item);
        // A tap goes to the tab item, not to the window. The window learns of a new selection
        // through onSelectTab below, so selecting a tab has a single path.
        tab.button->onClick().AddPersistentListener([tabRef] {
            if (TabItemButtonCtrl* t = tabRef.get()) t->OnClickThis();
        });
        tab.root->AddComponent<DefaultButtonCtrl>().AnimatorController = "ButtonStates";
    }
    tabs.onSelectTab.Add([self] {
        if (MainMenuWindowCtrl* menu = self.get()) menu->OnSelectLocationsTabComponent();
    });
    window.LocationsTabComponent = &tabs;
    engine::ButtonParts back = MenuButton(details, "BackButtonExtra", "Back", {220, 88}, S::Secondary, self,
                                          &M::OnClickBackButtonExtra);
    Place(*back.root, {1, 0}, {1, 0}, {-24, 16}, {220, 88});
    // Every location's missions, in the missions window.
    engine::ButtonParts all = MenuButton(details, "LocationsButton", "Missions", {164, 88}, S::Primary, self,
                                         &M::OnClickLocationsButton);
    Place(*all.root, {1, 0}, {1, 0}, {-260, 16}, {164, 88});
    // Closed at the start, the same state the "Show" clip sets; "show_extra" is what opens it.
    details.SetActive(false);
}

}  // namespace

// The window refers to the page and the node panel only by name, so the three are registered
// together; a window whose names are not registered would have no map to copy.
void MainMenuWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(kDetailsPanel, BuildDetailsPanel);
    engine::Templates::Register(kLocationItem, BuildLocationItem);
    engine::Templates::Register(UIController::MainMenuWindow, BuildWindow);
}
