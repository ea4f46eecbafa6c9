/*
 * Builds the widgets that a group of windows has in common and wraps the services they share. The
 * builders create an object, position it through Place and then add its components. Button
 * attaches a DefaultButtonCtrl that OnTap later looks up, so a button is made first and its action
 * bound second, as TabButtons does. The helpers for rewards, the main menu and analytics look up
 * their controller at the time of the call and do nothing, or answer 0, when there is none.
 */
#include "windows/SettingsGroupUi.hpp"

#include <exception>

#include "battle/SceneController.hpp"
#include "common/AppServices.hpp"
#include "common/UtilsBase.hpp"
#include "data/IntMap.hpp"
#include "data/ItemData.hpp"
#include "data/Items.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/UrlOpener.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "services/AnalyticsController.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "windows/FeedbackWindowCtrl.hpp"
#include "windows/LanguageSelectionWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/OtherGamesWindowCtrl.hpp"
#include "windows/ProfileWindowCtrl.hpp"
#include "windows/RateAppWindowCtrl.hpp"
#include "windows/SettingsWindowCtrl.hpp"
#include "windows/ShareAppWindowCtrl.hpp"
#include "windows/SocialMediaWindowCtrl.hpp"

engine::RectTransform& SettingsGroupUi::Place(engine::GameObject& object, engine::Vector2 anchor,
                                              engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    // With both anchors on one point the size is absolute and the position runs from that point to
    // the object's centre. Anchor {0.5, 1}, position {0, -45} and size {800, 80} give a box from 5
    // to 85 units below the parent's top edge.
    rect.Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

engine::ButtonParts SettingsGroupUi::Button(engine::GameObject& parent, const std::string& name,
                                            const std::string& label, engine::Vector2 anchor,
                                            engine::Vector2 position, engine::Vector2 size,
                                            engine::ButtonStyle style) {
    engine::ButtonParts parts = engine::UIBuilders::MakeButton(parent, label, size, style);
    parts.root->SetName(name);
    Place(*parts.root, anchor, position, size);
    // OnTap looks for this component; without it an action would go to the plain button's click
    // event instead.
    parts.root->AddComponent<DefaultButtonCtrl>();
    return parts;
}

void SettingsGroupUi::TabButtons(engine::GameObject& bar, TabComponentCtrl& tabs,
                                 std::initializer_list<const char*> names, float step, engine::Vector2 size) {
    const engine::ThemeColors& c = engine::Theme::colors();
    // Index of the row's centre, which may lie between two tabs. Three tabs give 1 and offsets of
    // -step, 0 and +step; two give 0.5 and offsets of half a step to either side. The size is cast
    // before the subtraction, so an empty list yields -0.5 rather than a wrapped unsigned number,
    // and the loop does not run.
    const float middle = (static_cast<float>(names.size()) - 1) / 2;
    float i = 0;
    for (const char* name : names) {
        // The name doubles as the visible label, while the object gets it with a prefix: "News"
        // would become "TabNews".
        engine::ButtonParts button = Button(bar, std::string("Tab") + name, name, {0.5f, 0.5f},
                                            {(i - middle) * step, 0}, size, engine::ButtonStyle::Secondary);
        auto& tab = button.root->AddComponent<TabItemButtonCtrl>();
        tab.BG = button.background;
        tab.normalColor = c.secondary;
        tab.selectColor = c.accent;
        tabs.tabs.push_back(&tab);
        // The listener keeps a handle instead of a pointer, so a tap arriving after the tab
        // component is gone does nothing.
        const engine::Ref<TabItemButtonCtrl> tabRef(&tab);
        OnTap(button, [tabRef] {
            if (TabItemButtonCtrl* t = tabRef.get()) t->OnClickThis();
        });
        ++i;
    }
}

void SettingsGroupUi::OnTap(const engine::ButtonParts& button, std::function<void()> action) {
    // Parts without a root are accepted and ignored, so nothing is bound for them.
    if (button.root == nullptr) return;
    DefaultButtonCtrl* ctrl = button.root->GetComponent<DefaultButtonCtrl>();
    // The action goes to one event or the other, not both, or a tap could run it twice. The plain
    // click event is the fallback for a button that lacks DefaultButtonCtrl or whose event object
    // is unset.
    if (ctrl != nullptr && ctrl->buttonClickedEvents) {
        ctrl->buttonClickedEvents->AddPersistentListener(std::move(action));
    } else if (button.button != nullptr) {
        button.button->onClick().AddPersistentListener(std::move(action));
    }
}

engine::Text& SettingsGroupUi::Label(engine::GameObject& parent, const std::string& name,
                                     const std::string& text, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size, float fontSize,
                                     engine::Color color, engine::TextAnchor alignment, bool bold) {
    engine::Text& label = engine::UIBuilders::Label(parent, name, text, fontSize, color);
    Place(label.gameObject(), anchor, position, size);
    label.SetAlignment(alignment);
    if (bold) label.SetFontStyle(engine::FontStyle::Bold);
    return label;
}

// Works from the outside in: the frame image, then the hint and text labels inside it, and last
// the InputField, which is handed all three.
engine::InputField& SettingsGroupUi::TextField(engine::GameObject& parent, const std::string& name,
                                               const std::string& placeholder, engine::Vector2 anchor,
                                               engine::Vector2 position, engine::Vector2 size,
                                               int characterLimit, bool multiLine) {
    // Has to come before the colours, sprite and font sizes below are read from the theme.
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    engine::GameObject& field = engine::CreateUIObject(name, &parent);
    Place(field, anchor, position, size);
    engine::UIImage& background = field.AddComponent<engine::UIImage>();
    background.SetSprite(engine::Theme::buttonSprite());
    background.SetType(engine::UIImage::Type::Sliced);
    const engine::TextAnchor alignment =
        multiLine ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft;
    engine::Text& hint = engine::UIBuilders::Label(field, "Placeholder", placeholder,
                                                   engine::Theme::fontSizes().body, c.textMuted);
    hint.rectTransform().StretchToParent({20, 10}, {20, 10});
    hint.SetAlignment(alignment);
    engine::Text& text =
        engine::UIBuilders::Label(field, "Text", "", engine::Theme::fontSizes().body, c.text);
    // The same insets and alignment as the hint, so typed text starts where the hint stood.
    text.rectTransform().StretchToParent({20, 10}, {20, 10});
    text.SetAlignment(alignment);
    // A long single line runs on sideways instead of wrapping onto a second line.
    if (!multiLine) text.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    // The typed text is the player's own: no translation ever replaces it.
    WidgetTemplates::KeepUntranslated(text);
    auto& input = field.AddComponent<engine::InputField>();
    input.SetTextComponent(&text);
    input.SetPlaceholder(&hint);
    input.SetTargetGraphic(&background);
    input.characterLimit = characterLimit;
    input.lineType =
        multiLine ? engine::InputField::LineType::MultiLineNewline : engine::InputField::LineType::SingleLine;
    return input;
}

engine::GameObject& SettingsGroupUi::Column(engine::GameObject& parent, const std::string& name,
                                            engine::Vector2 anchor, engine::Vector2 position,
                                            engine::Vector2 size, float spacing) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    Place(object, anchor, position, size);
    auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = spacing;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    // Spare height stays below the last child instead of being shared out. Four children 100 high
    // with a spacing of 16 take 448 units, so a column 480 high keeps 32 free at the bottom.
    column.childForceExpandHeight = false;
    return object;
}

engine::GameObject& SettingsGroupUi::Row(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 anchor, engine::Vector2 position,
                                         engine::Vector2 size, float spacing) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    Place(object, anchor, position, size);
    auto& row = object.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    // Without forced expansion, spare width is left outside the centred group and does not widen
    // the gaps between children.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    return object;
}

void SettingsGroupUi::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// A caller cannot tell a configured 0 from a missing catalogue, item or value, since all of them
// answer 0.
int SettingsGroupUi::ConfiguredReward(std::string_view name) {
    const Items* items = Items::instance;
    if (items == nullptr) return 0;
    const std::shared_ptr<Data::ItemData> item = items->GetItemByName("GAME_CONFIGS", name);
    if (!item) return 0;
    // A value that cannot be read costs a logged warning with the item's name and an answer of 0;
    // the exception does not reach the window that asked.
    try {
        return UtilsBase::GetInt(item->data, {"data", "C", "v"}, 0);
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("reward ") + std::string(name) + ": " + error.what());
        return 0;
    }
}

void SettingsGroupUi::GrantCoins(int count) {
    SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    Data::IntMap reward;
    reward.Set(static_cast<int>(Data::ResourceItemIDs::COIN), count);
    // The coins must be added before the check, which works on the rewards collected so far. The
    // count is passed on as given, so a 0 from ConfiguredReward goes through too.
    scene->AddToEarnedRewards(reward);
    scene->CheckAndUpdateEarnedRewards(true);
}

void SettingsGroupUi::RefreshMainMenu() {
    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get()) menu->Refresh();
}

void SettingsGroupUi::Track(std::string_view eventName) {
    if (AnalyticsController* analytics = AnalyticsController::instance.get()) analytics->Track(eventName);
}

bool SettingsGroupUi::OpenURL(std::string_view url) {
    // The opener's answer is handed back, so a caller can tell a refused link from an opened one.
    return AppServices::UrlOpener().OpenURL(url);
}

// A window added to the group needs a call here before it can be opened by template. List items
// have no call of their own: SettingsWindowCtrl, for one, registers LanguageItemButtonCtrl itself.
void SettingsGroupUi::RegisterTemplates() {
    SettingsWindowCtrl::RegisterTemplate();
    LanguageSelectionWindowCtrl::RegisterTemplate();
    ProfileWindowCtrl::RegisterTemplate();
    FeedbackWindowCtrl::RegisterTemplate();
    RateAppWindowCtrl::RegisterTemplate();
    ShareAppWindowCtrl::RegisterTemplate();
    SocialMediaWindowCtrl::RegisterTemplate();
    OtherGamesWindowCtrl::RegisterTemplate();
}
