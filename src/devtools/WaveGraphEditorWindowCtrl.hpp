#pragma once
// The wave-graph editor of a development battle: the enemy wave graph of the current mission laid out
// on a panning canvas, one node per release of enemy units (across: when; up: how offensive), with an
// inspector for the selected node, a JSON text panel to copy the graph out and paste one back, and
// actions to save it in the preference store ("wavegraph_<mission>"), to play it at once through the
// wave-graph player, and (development builds) to write it to the mission's wave file so the game plays
// it from then on.
//
// The window lives in the scene beside the other windows but outside the window host:
// UIController::ShowWaveGraphEditorWindow(true) activates it and calls SetOptions; Close hides it.
//
// Canvas mapping (a node's anchored position on the canvas):
//   document -> canvas: x = time stamp * 10, y = offensiveness * 500;
//   canvas -> document: time stamp = trunc(clamp(x / 10, -1000, 1000)), offensiveness = clamp(y / 500, 0, 1).
// A node at time stamp 0 or before is an opening node, placed in its trench when play starts.
//
// Text that is not a wave-graph document (Apply, or a damaged saved graph) changes nothing on the
// canvas: it is read and checked first, and one line says why it was refused.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/WaveGraphPlayerController.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class NodeItemUICtrl;
class InspectorItemButtonCtrl;
class PinchZoomAndPan;
class DataListComponentCtrl;
namespace engine {
class Dropdown;
class GameObject;
class InputField;
class Toggle;
}  // namespace engine

struct WaveGraphEditorWindowOptions : ClosableWindowOptions {};

class WaveGraphEditorWindowCtrl : public ClosableWindowCtrl {
public:
    using Node = WaveGraphPlayerController::Node;

    static engine::Ref<WaveGraphEditorWindowCtrl> instance;
    static constexpr const char* kTemplateName = "WaveGraphEditorWindow";

    // ---- The model (plain functions) ----------------------------------------------------------------
    static engine::Vector2 CanvasPosition(const Node& node);
    static int TimeStampAt(float x);
    static float OffensivenessAt(float y);
    // The count field's text: not a number gives 1, above 25 gives 25, below 2 gives 1.
    static int ParseCount(std::string_view text);
    // The trench field's text: not a number gives 0.
    static int ParseTrench(std::string_view text);
    // The nodes by time stamp, ascending; equal stamps keep their order.
    static std::vector<Node> SortedByTime(std::vector<Node> nodes);
    // The preference holding the saved graph of a mission.
    static std::string PreferenceKey(int mission);
    // Writes `text` as the wave file of campaign mission `mission` under the streaming-assets folder
    // `assets` (its "_wave_config/<mission>.txt"); false, with nothing written, for a mission outside
    // the numbered files or when the write fails.
    static bool WriteWaveFile(const std::string& assets, int mission, std::string_view text);

    // ---- Scene references ----------------------------------------------------------------------------
    engine::Ref<PinchZoomAndPan> Canvas;
    engine::Ref<engine::GameObject> Inspector;
    engine::Ref<DataListComponentCtrl> DataList;
    engine::Ref<engine::GameObject> LogicPanel;
    engine::Ref<engine::Dropdown> LogicDropDown;
    engine::Ref<engine::GameObject> AISettingPanel;
    engine::Ref<engine::Dropdown> AISettingDropDown;
    engine::Ref<engine::InputField> CountInputField;
    engine::Ref<engine::GameObject> TrenchPanel;
    engine::Ref<engine::InputField> TrenchInputField;
    engine::Ref<engine::GameObject> RunFromAUTogglePanel;
    engine::Ref<engine::Toggle> RunFromAUToggle;
    engine::Ref<engine::GameObject> WaitForPanel;
    engine::Ref<engine::Dropdown> WaitForDropDown;
    engine::Ref<engine::GameObject> DataTextPanel;
    engine::Ref<engine::InputField> DataText;
    engine::Ref<engine::InputField> InputField;

    std::vector<engine::Ref<NodeItemUICtrl>> _nodeItems;
    bool _isInit = false;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void Close() override;

    // ---- Canvas --------------------------------------------------------------------------------------
    void OnClickEvent();
    void OnDoubleClickEvent();
    // A new node of unit 56, count 1, trench 1 at canvas point `position` (not selected).
    NodeItemUICtrl* _CreateNodeItem(engine::Vector2 position);
    void RemoveAllNodes();

    // ---- Inspector -----------------------------------------------------------------------------------
    void OnSelectNodeItem();
    void ShowInspector(bool shown);
    void OnSelectInspectorItemButton(int itemId);
    void OnValueChangedLogicDropDown(int index);
    void OnValueChangedAISettingDropDown(int index);
    void OnValueChangedRunFromAUToggle(bool isOn);
    void OnValueChangedWaitForDropDown(int index);
    void OnChangeCountInputField(const std::string& text);
    void OnChangeTrenchInputField(const std::string& text);
    void OnClickReinforcementButton();
    void OnClickRepeatButton();
    void OnClickRemoveButton();

    // ---- Window actions ------------------------------------------------------------------------------
    void LoadMission();
    void OnClickSaveButton();
    void Save();
    void OnClickCopyDataButton();
    void OnClickApplyButton();
    void OnClickClearDataButton();
    void OnClickDataTextPanelCloseButton();
    void OnClickPlayButton();
    // Development builds: the graph becomes the mission's wave file.
    void OnClickWriteWaveFileButton();

    // The canvas's nodes as document nodes, in canvas order (each time stamp logged).
    std::vector<Node> _GenerateNodeData() const;
    // {"nodes": [...]}, sorted by time stamp.
    JsonValue _GetData() const;
    // Replaces the canvas with the document's nodes; false (the canvas untouched) when it is not one.
    bool _SetData(const JsonValue& document);
    bool _SetData(std::string_view text);

    static void RegisterTemplate();

private:
    void _RenderUnits();
    void _RefreshPanels();
    int CurrentMission() const;
};
