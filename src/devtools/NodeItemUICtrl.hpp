#pragma once
// A node of the wave-graph editor's canvas: one release of enemy units, dragged with the pointer. It
// shows the unit's thumbnail, a count badge from 2 units on, and icons for its wait-for condition and
// its reinforcement or repeat mark (never both). Its frame is green while selected, red otherwise.

#include <memory>

#include "devtools/UIDraggable.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

struct NodeItemUIOptions : UIBehaviourOptions {
    int itemId = 0;
};

class NodeItemUICtrl : public UIDraggable, public engine::IPointerClickHandler {
public:
    // The node last selected, or none.
    static inline engine::Ref<NodeItemUICtrl> current;

    int itemId = 0;
    int count = 1;
    int logicIndex = 0;
    int aiSettingIndex = 0;
    bool isRunFromAU = false;
    int waitForIndex = 0;
    bool isReinforcementItem = false;
    bool isRepeatItem = false;
    int trench = 1;

    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::GameObject> IconForWait;
    engine::Ref<engine::GameObject> IconForReinforcement;
    engine::Ref<engine::GameObject> IconForRepeat;
    engine::Ref<engine::GameObject> CountPanel;
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::UIImage> Image;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void OnDestroy() override;
    void SetItemId(int id);
    void SetAsReinforcement(bool isTrue);
    void SetAsRepeat(bool isTrue);
    void SetCount(int value);
    void SetWaitFor(int value);
    void SetLogic(int value) { logicIndex = value; }
    void SetAISetting(int value) { aiSettingIndex = value; }
    void SetRunFromAU(bool value) { isRunFromAU = value; }
    void SetTrench(int value) { trench = value; }

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnClickThis();
    void SetSelected(bool selected);
    bool selected() const { return selected_; }

    static void RegisterTemplate();

private:
    bool selected_ = false;
};

// An item of the editor's unit picker: the unit's thumbnail on a background that is green while it is
// the selected node's unit.
struct InspectorItemButtonOptions : UIBehaviourOptions {
    bool selected = false;
};

class InspectorItemButtonCtrl : public UIBehaviour {
public:
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::UIImage> BG;
    engine::Ref<engine::GameObject> Container;
    int itemId = 0;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void OnClickThis();

    static void RegisterTemplate();

private:
    std::shared_ptr<InspectorItemButtonOptions> _options;
};
