/*
 * Builds a window of sample widgets in code and registers it, with its two list row templates,
 * under their names. Build makes the frame, the window component and the first two columns, then
 * hands the content object to BuildTiles and BuildPointers for the rest. Widgets that need the
 * finished window, the badge and the popup bubble, are left as references in the window component,
 * and Start fills them in. The samples are laid out by fixed offsets from the top-left corner of
 * the content, so moving or resizing one means checking its neighbours by hand.
 */
#include "ui/widgets/WidgetGalleryWindowCtrl.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/NotifyButtonCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/RewardItemCtrl.hpp"
#include "ui/widgets/StateChangerCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "ui/widgets/ToolTipComponentCtrl.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"

namespace {

// Adds the text to the base record, so that the list can hold it as UIBehaviourOptions and
// GalleryRow can cast it back.
struct RowOptions : UIBehaviourOptions {
    std::string label;
};

// A list row that shows its record's label.
class GalleryRow : public UIBehaviour {
public:
    // Set by the "WidgetGalleryRow" template when a row is built.
    engine::Ref<engine::Text> Label;
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override {
        // The cast gives null for an empty record or one of another type, and the row then keeps
        // its text.
        const auto row = std::dynamic_pointer_cast<RowOptions>(data);
        if (engine::Text* text = Label.get(); text != nullptr && row) text->SetText(row->label);
    }
};

// A popup list row: a resource tile for the record's id.
class GalleryTileRow : public UIBehaviour {
public:
    engine::Ref<ResourceItemCtrl> Tile;
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override {
        // Only the id comes from the record; the other values are the same for each row.
        if (ResourceItemCtrl* tile = Tile.get(); tile != nullptr && data)
            tile->SetData({data->id, 10, true, false});
    }
};

// Puts a muted heading at `at`, measured from the parent's top-left corner. Anchors and pivot are
// all (0, 1), so x grows to the right and a negative y goes down: {40, -20} is 40 units in and 20
// below the top.
engine::Text& Caption(engine::GameObject& parent, const std::string& text, engine::Vector2 at) {
    engine::Text& label = engine::UIBuilders::Label(parent, "Caption", text, engine::Theme::fontSizes().small,
                                                    engine::Theme::colors().textMuted);
    label.rectTransform().Set({0, 1}, {0, 1}, {0, 1}, at, {520, 40});
    return label;
}

// Makes an empty rectangle, placed by its top-left corner as in Caption, for a sample to be built
// in or attached to. The caller adds the components.
engine::RectTransform& Cell(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size) {
    engine::GameObject& cell = engine::CreateUIObject(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(cell);
    rect.Set({0, 1}, {0, 1}, {0, 1}, at, size);
    return rect;
}

// Instantiates a template under `parent` with its top-left corner at `at`. The result is null when
// the template gives no object or the object has no T, so callers test it before setting data and
// the gallery simply lacks that sample.
template <class T>
T* Place(engine::GameObject& parent, const char* templateName, engine::Vector2 at, float scale = 1) {
    engine::GameObject* object = engine::Instantiate(templateName, &parent, true);
    if (object == nullptr) return nullptr;
    engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
    // The template's own size is handed back in, since Set takes a size along with the position.
    rect.Set({0, 1}, {0, 1}, {0, 1}, at, rect.sizeDelta());
    object->transform().SetLocalScale({scale, scale, 1});
    return object->GetComponent<T>();
}

// The third column: resource, booster and reward tiles and a tooltip.
void BuildTiles(engine::GameObject& content) {
    Caption(content, "Resource tiles", {1180, -20});
    const int resources[][2] = {{148, 250}, {257, 5}, {535, 1}};
    // Tiles stand 140 units apart, at x 1180, 1320 and 1460; only the first gets true as its last
    // value.
    for (int i = 0; i < 3; ++i)
        if (auto* tile =
                Place<ResourceItemCtrl>(content, ResourceItemCtrl::kTemplate, {1180.0f + 140 * i, -64}))
            tile->SetData({resources[i][0], resources[i][1], true, i == 0});

    // A pack to use, one used up, one still locked.
    Caption(content, "Booster tiles", {1180, -240});
    const BoosterPackItemOptions boosters[] = {{106, 3, -1, false}, {107, 0, -1, false}, {108, 2, -1, true}};
    for (int i = 0; i < 3; ++i)
        if (auto* tile = Place<BoosterPackItemCtrl>(content, BoosterPackItemCtrl::kTemplate,
                                                    {1180.0f + 166 * i, -284}))
            tile->SetData(boosters[i]);

    Caption(content, "Reward tiles", {1180, -458});
    const RewardItemOptions rewards[] = {{148, 40, 3, false}, {155, 25, 2, true}};
    for (int i = 0; i < 2; ++i)
        if (auto* tile = Place<RewardItemCtrl>(content, RewardItemCtrl::kTemplate, {1180.0f + 160 * i, -500}))
            tile->SetData(rewards[i]);

    Caption(content, "Tooltip", {1180, -672});
    engine::RectTransform& tipCell = Cell(content, "Tooltip", {1180, -716}, {460, 60});
    engine::GameObject* tip =
        engine::Instantiate(ToolTipComponentCtrl::kTemplate, &tipCell.gameObject(), true);
    // Stays null when either the template or its component is absent, and the cell is then left
    // empty.
    if (auto* tooltip = tip ? tip->GetComponent<ToolTipComponentCtrl>() : nullptr) {
        // Anchored to the middle of the cell's top edge instead of the corner used elsewhere, so
        // the tooltip is centred over its cell.
        engine::RectTransform::Ensure(*tip).SetAnchors({0.5f, 1}, {0.5f, 1});
        tooltip->SetData("Tap here^to upgrade your troops", ToolTipComponentCtrl::Direction::BOTTOM);
    }
}

// A popup bubble listing three resource tiles, and the tutorial arrow pointing at a button.
void BuildPointers(engine::GameObject& content, WidgetGalleryWindowCtrl& window) {
    Caption(content, "Popup", {40, -500});
    engine::RectTransform& popupCell = Cell(content, "Popup", {40, -540}, {520, 260});
    engine::GameObject* bubble =
        engine::Instantiate(PopupComponentCtrl::kTemplate, &popupCell.gameObject(), true);
    if (bubble != nullptr) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*bubble);
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetSizeDelta({520, 260});  // the column's width
        // Only the reference is stored here. The bubble's data includes a world position, which
        // Start works out from the cell later.
        window.popup = bubble->GetComponent<PopupComponentCtrl>();
    }

    Caption(content, "Tutorial arrow", {700, -620});
    engine::ButtonParts target = engine::UIBuilders::MakeButton(content, "Upgrade", {240, 88});
    // The pivot is the centre here, unlike the other samples: a 240 x 88 button at (1000, -730)
    // covers x 880 to 1120 and y -774 to -686.
    engine::RectTransform::Ensure(*target.root).Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {1000, -730}, {240, 88});
    // Made after the button, which has to exist to be its target, and under the same parent.
    engine::GameObject* arrow = engine::Instantiate(TutorialArrowCtrl::kTemplate, &content, true);
    if (auto* ctrl = arrow ? arrow->GetComponent<TutorialArrowCtrl>() : nullptr) {
        ctrl->SetTarget(target.root);
        // At 90 the arrow stands left of the button, in the space between x 700, where the caption
        // starts, and the button's edge at 880.
        ctrl->SetAngle(90);
    }
}

// The builder registered for kTemplate; it runs on the root object of a new window. The theme is
// initialised first because the colours and font sizes below are read from it.
void Build(engine::GameObject& root) {
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    const float body = engine::Theme::fontSizes().body;
    engine::RectTransform::Ensure(root).StretchToParent();
    engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "Widget Gallery", {1720, 940});
    engine::GameObject& content = frame.content->gameObject();
    // Added before the samples, since the notify button and the popup bubble are stored in it as
    // they are built.
    auto& window = root.AddComponent<WidgetGalleryWindowCtrl>();
    window.WindowAnimator = frame.animator;
    // The click handler keeps a Ref and tests it on each click, rather than relying on the window
    // still being there. The isClosing test stops further clicks from calling Close again while
    // the window closes.
    const engine::Ref<WidgetGalleryWindowCtrl> self(&window);
    frame.closeButton->onClick().AddPersistentListener([self] {
        if (WidgetGalleryWindowCtrl* w = self.get(); w && !w->isClosing) w->Close();
    });

    // Countdowns: the clock and the label forms.
    Caption(content, "Countdown", {40, -20});
    // Two timers with the same time, 56 units apart; only the second uses the label format.
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform& cell =
            Cell(content, "Countdown" + std::to_string(i), {40, -64.0f - 56.0f * i}, {520, 48});
        auto& timer = cell.gameObject().AddComponent<CountDownTimerCtrl>();
        timer.TimerText = &engine::UIBuilders::Label(cell.gameObject(), "Time", "", body, c.text);
        timer.TimerText->rectTransform().StretchToParent();
        timer.labelFormat = i == 1;
        timer.showSeconds = true;
        // 3725 s is 1 h, 2 min and 5 s, so hours, minutes and seconds all differ and none is zero.
        // The label and both format flags are set before the time is given.
        timer.SetTime(3725);
    }

    // A progress bar with its percentage.
    Caption(content, "Progress", {40, -190});
    engine::RectTransform& barCell = Cell(content, "Progress", {40, -234}, {520, 48});
    engine::ProgressBarParts parts = engine::UIBuilders::ProgressBar(barCell.gameObject(), {520, 48}, 1);
    auto& bar = barCell.gameObject().AddComponent<ProgressPanelCtrl>();
    // The filler grows from the left edge of the bar's inner area (4 units in on each side).
    parts.fill->rectTransform().Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    bar.Filler = parts.fill;
    // The cell's 520 less 4 on each side. It has to change together with the bar's width.
    bar.fillerFullWidth = 512;
    bar.PercentageLabel = parts.label;
    bar.SetProgress(0.42f);

    // Tabs over three contents.
    Caption(content, "Tabs", {40, -310});
    engine::RectTransform& tabsCell = Cell(content, "Tabs", {40, -354}, {520, 200});
    // Inactive until the buttons, pages and starting index are in place, so that the tab component
    // does not become active with half-filled lists.
    tabsCell.gameObject().SetActive(false);
    auto& tabs = tabsCell.gameObject().AddComponent<TabComponentCtrl>();
    for (int i = 0; i < 3; ++i) {
        engine::ButtonParts button = engine::UIBuilders::MakeButton(
            tabsCell.gameObject(), "Tab " + std::to_string(i + 1), {160, 64}, engine::ButtonStyle::Secondary);
        // Buttons 160 wide at steps of 176 leave gaps of 16; the third ends at 352 + 160 = 512,
        // inside the 520 of the cell.
        engine::RectTransform::Ensure(*button.root).Set({0, 1}, {0, 1}, {0, 1}, {i * 176.0f, 0}, {160, 64});
        auto& tab = button.root->AddComponent<TabItemButtonCtrl>();
        tab.BG = button.background;
        // `tabs` and `tabContents` each get one entry per pass, so the same index in both belongs
        // to the same tab. Adding to one alone would shift the pairs.
        tabs.tabs.push_back(&tab);
        // Held by Ref and tested on click, as with the close button.
        const engine::Ref<TabItemButtonCtrl> tabRef(&tab);
        button.button->onClick().AddPersistentListener([tabRef] {
            if (TabItemButtonCtrl* t = tabRef.get()) t->OnClickThis();
        });
        engine::RectTransform& page =
            Cell(tabsCell.gameObject(), "Page" + std::to_string(i), {0, -80}, {520, 48});
        engine::UIBuilders::Label(page.gameObject(), "Text", "Content of tab " + std::to_string(i + 1), body,
                                  c.text)
            .rectTransform()
            .StretchToParent();
        tabs.tabContents.push_back(&page.gameObject());
    }
    tabs.selectedTabIndex = 1;
    tabsCell.gameObject().SetActive(true);

    // A keyed list of three rows.
    Caption(content, "List", {620, -20});
    engine::RectTransform& listCell = Cell(content, "List", {620, -64}, {520, 240});
    auto& layout = listCell.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // Three rows of 72 with two gaps of 8 take 232 of the cell's 240 units; a fourth row would not
    // fit.
    layout.spacing = 8;
    layout.childControlWidth = true;
    layout.childForceExpandWidth = true;
    auto& list = listCell.gameObject().AddComponent<DataListComponentCtrl>();
    auto records = std::make_shared<DataListComponentOptions>();
    // Has to match the name in RegisterTemplate, where this row's size and label are set up.
    records->prefab = "WidgetGalleryRow";
    for (int i = 1; i <= 3; ++i) {
        auto row = std::make_shared<RowOptions>();
        // Ids run from 1 to 3, so no two records of this keyed list share one.
        row->id = i;
        row->label = "Row " + std::to_string(i);
        records->list.push_back(std::move(row));
    }
    list.SetData(records);

    // The two-state look, off, and a button with its badge.
    Caption(content, "State changer", {620, -330});
    engine::RectTransform& stateCell = Cell(content, "StateChanger", {620, -374}, {520, 48});
    engine::Text& stateText =
        engine::UIBuilders::Label(stateCell.gameObject(), "Text", "Sound: off", body, c.text);
    stateText.rectTransform().StretchToParent();
    auto& changer = stateText.gameObject().AddComponent<StateChangerCtrl>();
    // Set before ChangeState(false), so that the disabled colour is already known when the widget
    // is switched off.
    changer.DisabledTextColor = c.textMuted;
    changer.ChangeState(false);

    Caption(content, "Notify button", {620, -450});
    engine::ButtonParts notifyButton = engine::UIBuilders::MakeButton(content, "Quests", {280, 96});
    engine::RectTransform::Ensure(*notifyButton.root).Set({0, 1}, {0, 1}, {0, 1}, {620, -494}, {280, 96});
    engine::GameObject& badge = engine::CreateUIObject("Badge", notifyButton.root);
    // Its centre lies on the button's top-right corner, so the 48-unit badge sticks out by 24
    // upwards and to the right.
    engine::RectTransform::Ensure(badge).Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {48, 48});
    badge.AddComponent<engine::UIImage>().SetColor(c.danger);
    engine::Text& count =
        engine::UIBuilders::Label(badge, "Count", "", engine::Theme::fontSizes().small, c.text);
    count.rectTransform().StretchToParent();
    count.SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& notify = notifyButton.root->AddComponent<NotifyButtonCtrl>();
    notify.NotificationComponent = &badge;
    notify.NotificationText = &count;
    // Kept for Start, which puts the number on the badge.
    window.notifyButton = &notify;

    BuildTiles(content);
    BuildPointers(content, window);
}

}  // namespace

// Finishes the two samples that Build left as references. Each is tested on its own, so a popup
// template that gave nothing does not keep the badge from showing.
void WidgetGalleryWindowCtrl::Start() {
    // After the badge's own creation, which hides it.
    if (NotifyButtonCtrl* notify = notifyButton.get()) notify->ShowNotificationComponent(true, "3");
    // Once the window stands where it is shown: the bubble hangs from the top of its cell.
    if (PopupComponentCtrl* bubble = popup.get()) {
        auto options = std::make_shared<PopupComponentOptions>();
        options->title = "Skin colours";
        options->direction = BubbleDirection::BOTTOM;
        // The fallback when the parent has no RectTransform; otherwise the cell's corners replace
        // it below.
        options->position = bubble->gameObject().parent()->transform().position();
        if (const auto* cell = engine::RectTransform::Of(*bubble->gameObject().parent())) {
            engine::Vector3 corners[4];
            cell->GetWorldCorners(corners);
            options->position = (corners[1] + corners[2]) * 0.5f;  // the middle of its top edge
        }
        options->listOptions = std::make_shared<DataListComponentOptions>();
        options->listOptions->prefab = kTileRowTemplate;
        // Plain base records are enough here, because GalleryTileRow reads nothing but the id.
        for (const int id : {148, 272, 257}) {
            auto row = std::make_shared<UIBehaviourOptions>();
            row->id = id;
            options->listOptions->list.push_back(row);
        }
        // Called once title, direction, position and list are all filled in. The test after it
        // clears the shared instance only if it is this bubble, so a reference to another popup is
        // kept.
        bubble->SetData(options);
        // The gallery's bubble is not the game's popup.
        if (PopupComponentCtrl::instance.get() == bubble) PopupComponentCtrl::instance.reset();
    }
}

// Ties the three template names to their builders. The row templates are registered along with the
// window's because its lists refer to them by name: Build uses "WidgetGalleryRow" and Start uses
// kTileRowTemplate.
void WidgetGalleryWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(kTileRowTemplate, [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).SetSizeDelta({120, 150});
        auto& row = root.AddComponent<GalleryTileRow>();
        // The tile is instantiated when a row is built, not at registration, so its own template
        // may be registered later than this one. Without a tile the reference stays empty and the
        // row's SetData does nothing.
        if (engine::GameObject* tile = engine::Instantiate(ResourceItemCtrl::kTemplate, &root, true))
            row.Tile = tile->GetComponent<ResourceItemCtrl>();
    });
    engine::Templates::Register("WidgetGalleryRow", [](engine::GameObject& root) {
        // The row height of 72 is what the list cell in Build is sized for.
        engine::RectTransform::Ensure(root).SetSizeDelta({520, 72});
        // Built with an empty text; GalleryRow::SetData puts in the record's label.
        engine::ListRowParts row = engine::UIBuilders::ListRow(root, "");
        engine::RectTransform::Ensure(*row.root).StretchToParent();
        auto& item = root.AddComponent<GalleryRow>();
        item.Label = row.label;
    });
    engine::Templates::Register(kTemplate, Build);
}
