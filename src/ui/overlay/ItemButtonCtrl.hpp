#pragma once
// One unit's button in the battle overlay's bottom bar (the gas mask has one too): its thumbnail and
// price, whether it can be bought now, the preparation fill after each drop, the maximum-count mark,
// and its tap, handed to the overlay (which drops the unit at the truck or arms it for dragging).
//
// States: inactive (initial, unaffordable, at its maximum count, or preparing), active, and active
// and armed (drag-and-drop units only, drawn pressed). Inactive buttons are half transparent with
// their body 8 units lower; a tap on one does nothing, except on a unit whose maximum count is on the
// field: that tap goes to the battle, which answers "Reached maximum!" and places nothing. The preparation
// fill runs on game time, so a paused battle stops it. Every template part except `Group` may be absent.

#include <memory>

#include "data/SceneItemData.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class ItemButtonCtrl : public engine::Component {
public:
    // Template parts.
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::UIImage> BGColorPanel;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::UIImage> PriceIcon;  // the cost's resource icon beside the price
    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::GameObject> MaxLabel;
    engine::Ref<engine::UIImage> ProgressFiller;
    engine::Ref<engine::GameObject> DragNDropPanel;

    int itemId = -1;
    bool isActive = false;
    engine::Color activeColor{1, 1, 1, 1};
    engine::Color inactiveColor{1, 1, 1, 1};
    engine::Color fillingColor{1, 1, 1, 1};
    std::shared_ptr<Data::SceneItemData> _itemData;

    // Raised each time the button is drawn armed (so again on every refresh while it stays armed).
    engine::Event<> OnStartDrag;

    bool _progressStarted = false;
    float _progressStartTime = 0;
    float _progressDuration = 0;

    // What a refresh decides from the battle's answers.
    struct State {
        bool active = false;
        // Whether PressForDragAndDrop is called, and with what (only for an active drag-and-drop unit).
        bool callPress = false;
        bool pressed = false;
        bool maxLabel = false;
        bool operator==(const State&) const = default;
    };
    static State Decide(bool affordable, bool preparing, bool maxed, bool dragAndDrop, bool armed);

    // Fills the button from `itemId`'s record (nothing without one) and draws it inactive.
    void Init();
    void SetData(int id);
    // Re-evaluates the state against the battle (wallets, maximum count, the armed unit).
    void RefreshState();
    void ChangeState(bool active);
    void PressForDragAndDrop(bool isTrue);
    void StartProgressForPrepare();
    void StopProgressForPrepare() { _progressStarted = false; }
    // The tap: ignored while preparing, and while inactive unless the unit's maximum count is on the
    // field; else the overlay's OnClickItemButton, then the record's analytics event (sent whether or
    // not the drop succeeded).
    void OnClickThis();

    void Update() override;

    // The "ItemButton" template: a card with the thumbnail, the price and its icon, the fill, the
    // maximum mark and the drag-and-drop badge.
    static void RegisterTemplate();
    static constexpr const char* TemplateName = "ItemButton";

private:
    void ApplyBackground();
};
