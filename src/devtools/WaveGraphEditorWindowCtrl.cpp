/*
 * Edits a mission's enemy waves as nodes on a pannable canvas, where a node's x is its release
 * time and its y its offensiveness. The nodes are the working copy: saving, copying, playing and
 * writing the wave file read them back into a JSON document, and loading or applying a document
 * rebuilds them. The inspector edits the node held in NodeItemUICtrl::current, a selection shared
 * with the canvas and the removal code. Opening clears the canvas and stops the graph player
 * before the mission's saved graph is loaded. The layout is built in code at the end.
 */
#include "devtools/WaveGraphEditorWindowCtrl.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "battle/SceneController.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "devtools/NodeItemUICtrl.hpp"
#include "devtools/PinchZoomAndPan.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/Clipboard.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Timer.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/GridLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Dropdown.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"

engine::Ref<WaveGraphEditorWindowCtrl> WaveGraphEditorWindowCtrl::instance;

namespace {

using Debug = engine::Debug;
using Node = WaveGraphPlayerController::Node;

// Item id a node starts with until the inspector or a loaded graph gives it another.
constexpr int kNewNodeUnit = 56;
// The numbered wave files of the campaign (as many as the catalogue reads).
constexpr int kWaveFileCount = 125;

// Reads the whole text as one decimal integer, allowing spaces around it. An empty text, a leading
// plus sign and a number too large for int all give no value.
std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops without an error at the first character that is no digit, so "12a" is
    // caught only by the comparison of ptr with end.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool IsDragAndDrop(int itemId) {
    const Items* items = Items::instance;
    const auto record = items ? items->GetSceneItemById(itemId) : nullptr;
    return record && record->dragAndDrop;
}

}  // namespace

// ---- The model ----------------------------------------------------------------------------------------

engine::Vector2 WaveGraphEditorWindowCtrl::CanvasPosition(const Node& node) {
    // 30 s at offensiveness 0.5 lies at (300, 250). TimeStampAt and OffensivenessAt undo this, so
    // the factors 10 and 500 must change in all three, and in the grid drawn by RegisterTemplate.
    return {static_cast<float>(node.timeStamp) * 10.0f, node.offensiveness * 500.0f};
}

// Canvas x to whole seconds, cutting the fraction toward zero: 427 gives 42, and both 9 and -9
// give 0. A node saved at 427 therefore comes back at 420. The clamp to 1000 s either way comes
// before the cast, because converting a double that int cannot hold is undefined.
int WaveGraphEditorWindowCtrl::TimeStampAt(float x) {
    const double seconds = std::clamp(static_cast<double>(x) * 10.0 / 100.0, -1000.0, 1000.0);
    return static_cast<int>(std::trunc(seconds));
}

// A node above or below the band is taken at its edge: y 600 gives 1, y -40 gives 0, y 250 gives
// 0.5.
float WaveGraphEditorWindowCtrl::OffensivenessAt(float y) {
    return std::clamp(y / 500.0f, 0.0f, 1.0f);
}

// Holds a node's count between 1 and 25 whatever is typed: "40" gives 25, "0" and "-3" give 1, and
// text that is no number, such as a field just emptied, gives 1 as well.
int WaveGraphEditorWindowCtrl::ParseCount(std::string_view text) {
    const std::optional<int> value = ParseInt(text);
    if (!value) return 1;
    if (*value > 25) return 25;
    if (*value < 2) return 1;
    return *value;
}

// Unlike the count, the trench has no range here: any int passes, negative ones included, and
// unreadable text gives 0, not the 1 a new node starts with.
int WaveGraphEditorWindowCtrl::ParseTrench(std::string_view text) {
    return ParseInt(text).value_or(0);
}

std::vector<Node> WaveGraphEditorWindowCtrl::SortedByTime(std::vector<Node> nodes) {
    // Stable, so nodes released in the same second keep the order they have in the list, and the
    // same canvas gives the same order each time. The argument is a copy; the caller's list is not
    // reordered.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node& a, const Node& b) { return a.timeStamp < b.timeStamp; });
    return nodes;
}

std::string WaveGraphEditorWindowCtrl::PreferenceKey(int mission) {
    return "wavegraph_" + std::to_string(mission);
}

bool WaveGraphEditorWindowCtrl::WriteWaveFile(const std::string& assets, int mission, std::string_view text) {
    // Only a mission number picks the file, so nothing typed can lead the write elsewhere.
    if (mission < 1 || mission > kWaveFileCount) {
        Debug::LogError("WaveGraphEditor: mission " + std::to_string(mission) + " has no wave file");
        return false;
    }
    const std::string folder = engine::Files::Combine(assets, "_wave_config");
    std::error_code error;
    // With the error code passed in, a path that cannot be examined counts as no folder instead of
    // throwing. The folder is not created here, so a wrong assets path ends in a logged error and
    // not in a new directory.
    if (!std::filesystem::is_directory(folder, error)) {
        Debug::LogError("WaveGraphEditor: no wave folder at '" + folder + "'");
        return false;
    }
    const std::string path = folder + "/" + std::to_string(mission) + ".txt";
    if (!engine::Files::WriteAllText(path, text)) return false;
    Debug::Log("WaveGraphEditor: the graph of mission " + std::to_string(mission) + " is written to " + path);
    return true;
}

// ---- Lifecycle ------------------------------------------------------------------------------------------

void WaveGraphEditorWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void WaveGraphEditorWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
    ClosableWindowCtrl::OnDestroy();
}

int WaveGraphEditorWindowCtrl::CurrentMission() const {
    const SceneController* scene = SceneController::Current();
    // Without a battle scene the mission is 0: the graph is then kept under "wavegraph_0", and
    // WriteWaveFile refuses it, as its files start at 1.
    return scene ? scene->currentMission : 0;
}

// Opens the window, also when it has been open before. The canvas is emptied at once and filled by
// the timer below, so nodes of the previous opening do not mix with the saved graph.
void WaveGraphEditorWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> options) {
    instance = this;
    RemoveAllNodes();
    ClosableWindowCtrl::SetOptions(options);
    // Only the first opening subscribes; the canvas keeps its handlers between openings, and
    // adding them again would create two nodes for one double click.
    if (!_isInit) {
        if (PinchZoomAndPan* canvas = Canvas.get()) {
            const engine::Ref<WaveGraphEditorWindowCtrl> self(this);
            canvas->OnClickEvents.Add([self] {
                if (auto* w = self.get()) w->OnClickEvent();
            });
            canvas->OnDoubleClickEvents.Add([self] {
                if (auto* w = self.get()) w->OnDoubleClickEvent();
            });
        }
    }
    if (WaveGraphPlayerController* player = WaveGraphPlayerController::instance.get()) player->Stop();
    ShowInspector(false);
    Show(DataTextPanel, false);
    // The saved graph comes a moment later, once the window has laid itself out (real time: the editor
    // works while the battle is paused).
    const engine::Ref<WaveGraphEditorWindowCtrl> self(this);
    engine::Timer::Register(
        0.1f,
        [self] {
            if (auto* w = self.get()) w->LoadMission();
        },
        nullptr, false, true, &gameObject());
    _isInit = true;
}

void WaveGraphEditorWindowCtrl::Close() {
    // Nothing is saved here, so changes since the last Save or Play are gone once SetOptions
    // empties the canvas for the next opening.
    if (UIController* ui = UIController::Current()) {
        ui->ShowWaveGraphEditorWindow(false);
    } else {
        gameObject().SetActive(false);
    }
}

// ---- Canvas -----------------------------------------------------------------------------------------------

void WaveGraphEditorWindowCtrl::OnClickEvent() {
    // PinchZoomAndPan raises a click on each release without a drag, so both taps of a double
    // click pass through here too and the old selection is dropped.
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetSelected(false);
}

void WaveGraphEditorWindowCtrl::OnDoubleClickEvent() {
    // The pointer is converted to the paper's own coordinates, which takes pan and zoom out, so
    // the new node appears where the user tapped. A local point of (420, 250) stands for 42 s and
    // offensiveness 0.5. If the point cannot be converted, the node goes to the origin instead.
    engine::Vector2 local{0, 0};
    bool placed = false;
    if (PinchZoomAndPan* canvas = Canvas.get(); canvas && canvas->GetRectTransform()) {
        const engine::Vector2 pointer = engine::Input::mousePosition();
        placed = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas->GetRectTransform(),
                                                                                  pointer, nullptr, local);
    }
    NodeItemUICtrl* node = _CreateNodeItem(local);
    if (node && !placed && node->rectTransform) node->rectTransform->SetAnchoredPosition({0, 0});
}

NodeItemUICtrl* WaveGraphEditorWindowCtrl::_CreateNodeItem(engine::Vector2 position) {
    // The node starts with the default unit, a count of 1 and trench 1; _SetData then overwrites
    // these from the document. The result is null when the canvas, the node object or its
    // component is missing, which both callers check.
    PinchZoomAndPan* canvas = Canvas.get();
    if (canvas == nullptr) return nullptr;
    engine::GameObject* object = engine::Instantiate("WaveGraphNodeItem", &canvas->gameObject(), true);
    NodeItemUICtrl* node = object ? object->GetComponent<NodeItemUICtrl>() : nullptr;
    if (node == nullptr) return nullptr;
    auto options = std::make_shared<NodeItemUIOptions>();
    options->itemId = kNewNodeUnit;
    node->SetData(options);
    node->SetCount(1);
    node->SetTrench(1);
    if (node->rectTransform) node->rectTransform->SetAnchoredPosition(position);
    // Init takes the current anchored position as the start of later moves, so it must follow
    // SetAnchoredPosition.
    node->Init();
    // Saving, clearing and removing work from this list; a node left out of it would stay on the
    // canvas but not reach the document.
    _nodeItems.emplace_back(node);
    return node;
}

void WaveGraphEditorWindowCtrl::RemoveAllNodes() {
    if (NodeItemUICtrl* selected = NodeItemUICtrl::current.get()) selected->SetSelected(false);
    for (const auto& item : _nodeItems)
        if (NodeItemUICtrl* node = item.get()) engine::Destroy(&node->gameObject());
    _nodeItems.clear();
}

// ---- Inspector --------------------------------------------------------------------------------------------

void WaveGraphEditorWindowCtrl::ShowInspector(bool shown) {
    Show(Inspector, shown);
}

void WaveGraphEditorWindowCtrl::OnSelectNodeItem() {
    _RenderUnits();
    _RefreshPanels();
}

// Rebuilds the whole picker, because the green mark is part of each item's options: only the item
// whose id equals the selected node's unit gets it, and without a selection none does.
void WaveGraphEditorWindowCtrl::_RenderUnits() {
    DataListComponentCtrl* list = DataList.get();
    const NodeItemUICtrl* node = NodeItemUICtrl::current.get();
    const Items* items = Items::instance;
    if (list == nullptr || items == nullptr) return;
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = "WaveGraphInspectorItem";
    for (int id : items->GetAllUnitsList()) {
        auto item = std::make_shared<InspectorItemButtonOptions>();
        item->id = id;
        item->selected = node && node->itemId == id;
        options->list.push_back(item);
    }
    list->Clear();
    list->SetData(options);
}

// Fits the inspector to the selected node. An unmarked drag-and-drop unit gets the logic and
// wait-for rows, another unmarked unit the run-from-air and wait-for rows, and a reinforcement or
// repeat node none of the three; the count field is filled for all of them.
void WaveGraphEditorWindowCtrl::_RefreshPanels() {
    const NodeItemUICtrl* node = NodeItemUICtrl::current.get();
    if (node == nullptr) return;
    const bool marked = node->isReinforcementItem || node->isRepeatItem;
    const bool dragAndDrop = IsDragAndDrop(node->itemId);

    Show(LogicPanel, dragAndDrop && !marked);
    if (engine::Dropdown* logic = LogicDropDown.get(); logic && dragAndDrop) {
        // The node stores the position in this list, and that number goes into the document, so
        // reordering the names would change what saved graphs mean. The same holds for the
        // wait-for list below.
        logic->ClearOptions();
        logic->AddOptions(std::vector<std::string>{"NULL", "FIRST_TRENCH", "LAST_TRENCH", "NEAREST_UNIT",
                                                   "NEAREST_TRENCH_HAVING_UNITS",
                                                   "TRENCH_CONTAINS_MORE_UNITS"});
        // The WithoutNotify setters keep the change handlers quiet: showing a node must not write
        // the controls' values back into it.
        logic->SetValueWithoutNotify(node->logicIndex);
    }
    // Hidden for every node, yet the node's AI setting is still read from the document and written
    // back with it.
    Show(AISettingPanel, false);
    Show(RunFromAUTogglePanel, !dragAndDrop && !marked);
    if (engine::Toggle* toggle = RunFromAUToggle.get()) toggle->SetIsOnWithoutNotify(node->isRunFromAU);
    Show(WaitForPanel, !marked);
    if (engine::Dropdown* waitFor = WaitForDropDown.get()) {
        waitFor->ClearOptions();
        waitFor->AddOptions(std::vector<std::string>{"NULL", "SNIPER", "MARK_V", "GERMAN_TIGER"});
        waitFor->SetValueWithoutNotify(node->waitForIndex);
    }
    if (engine::InputField* count = CountInputField.get())
        count->SetTextWithoutNotify(std::to_string(node->count));
    if (engine::InputField* trench = TrenchInputField.get())
        trench->SetTextWithoutNotify(std::to_string(node->trench));
    // Offered for an opening node: one at the start or before it (half a second in is not).
    const float x = node->rectTransform ? node->rectTransform->anchoredPosition().x : 0;
    Show(TrenchPanel, x <= 0);
}

void WaveGraphEditorWindowCtrl::OnSelectInspectorItemButton(int itemId) {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetItemId(itemId);
    _RenderUnits();
    _RefreshPanels();
}

void WaveGraphEditorWindowCtrl::OnValueChangedLogicDropDown(int index) {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetLogic(index);
}

void WaveGraphEditorWindowCtrl::OnValueChangedAISettingDropDown(int index) {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetAISetting(index);
}

void WaveGraphEditorWindowCtrl::OnValueChangedRunFromAUToggle(bool isOn) {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetRunFromAU(isOn);
}

void WaveGraphEditorWindowCtrl::OnValueChangedWaitForDropDown(int index) {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetWaitFor(index);
}

// Runs when the text changes. The node gets the corrected count while the field keeps what was
// typed: after "40" the node is given 25, and the field reads 40 until the next refresh.
void WaveGraphEditorWindowCtrl::OnChangeCountInputField(const std::string& text) {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetCount(ParseCount(text));
}

void WaveGraphEditorWindowCtrl::OnChangeTrenchInputField(const std::string& text) {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetTrench(ParseTrench(text));
}

void WaveGraphEditorWindowCtrl::OnClickReinforcementButton() {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetAsReinforcement(true);
}

void WaveGraphEditorWindowCtrl::OnClickRepeatButton() {
    if (NodeItemUICtrl* node = NodeItemUICtrl::current.get()) node->SetAsRepeat(true);
}

void WaveGraphEditorWindowCtrl::OnClickRemoveButton() {
    NodeItemUICtrl* node = NodeItemUICtrl::current.get();
    if (node == nullptr) return;
    // Only a node in the list is removed. It leaves the list before it is destroyed, so a save
    // that follows cannot include it, and the pointer stays usable up to Destroy.
    const auto it =
        std::find_if(_nodeItems.begin(), _nodeItems.end(),
                     [node](const engine::Ref<NodeItemUICtrl>& item) { return item.get() == node; });
    if (it == _nodeItems.end()) return;
    _nodeItems.erase(it);
    // Deselected first: the inspector hides while the node still exists.
    node->SetSelected(false);
    engine::Destroy(&node->gameObject());
}

// ---- The document -----------------------------------------------------------------------------------------

std::vector<Node> WaveGraphEditorWindowCtrl::_GenerateNodeData() const {
    // Time and offensiveness are not stored in a node on the canvas; its place there is their only
    // source, read here. A node at (427, 600) becomes 42 s and 1.0. Entries whose node is gone are
    // skipped.
    std::vector<Node> nodes;
    for (const auto& item : _nodeItems) {
        const NodeItemUICtrl* ui = item.get();
        if (ui == nullptr) continue;
        Node node;
        node.itemId = ui->itemId;
        node.count = ui->count;
        node.logicIndex = ui->logicIndex;
        node.aiSettingIndex = ui->aiSettingIndex;
        node.isRunFromAU = ui->isRunFromAU;
        node.waitForIndex = ui->waitForIndex;
        node.isReinforcementItem = ui->isReinforcementItem;
        node.isRepeatItem = ui->isRepeatItem;
        node.trench = ui->trench;
        const engine::Vector2 at =
            ui->rectTransform ? ui->rectTransform->anchoredPosition() : engine::Vector2{};
        node.timeStamp = TimeStampAt(at.x);
        node.offensiveness = OffensivenessAt(at.y);
        Debug::Log("WaveGraphEditor: node of item " + std::to_string(node.itemId) + " at " +
                   std::to_string(node.timeStamp) + " s");
        nodes.push_back(node);
    }
    return nodes;
}

JsonValue WaveGraphEditorWindowCtrl::_GetData() const {
    // Nodes lie in the list in the order they were made, so they are sorted here: one added last
    // at 5 s is written before an older one at 30 s.
    return WaveGraphPlayerController::WriteDocument(SortedByTime(_GenerateNodeData()));
}

bool WaveGraphEditorWindowCtrl::_SetData(const JsonValue& document) {
    std::string error;
    // Read completely before anything is removed: a document with an error leaves the present
    // nodes untouched.
    const std::optional<std::vector<Node>> nodes = WaveGraphPlayerController::ReadNodes(document, error);
    if (!nodes) {
        Debug::LogError("WaveGraphEditor: not a wave graph, the canvas is kept: " + error);
        return false;
    }
    RemoveAllNodes();
    for (const Node& node : *nodes) {
        // Created with the default values first, then overwritten field by field. A node that
        // cannot be created is skipped and the rest still load, so true means the document was
        // read, not that every node is on the canvas.
        NodeItemUICtrl* item = _CreateNodeItem(CanvasPosition(node));
        if (item == nullptr) continue;
        item->SetItemId(node.itemId);
        item->SetLogic(node.logicIndex);
        item->SetCount(node.count);
        item->SetAISetting(node.aiSettingIndex);
        item->SetRunFromAU(node.isRunFromAU);
        item->SetWaitFor(node.waitForIndex);
        if (node.isReinforcementItem) item->SetAsReinforcement(true);
        if (node.isRepeatItem) item->SetAsRepeat(true);
        item->SetTrench(node.trench);
    }
    return true;
}

bool WaveGraphEditorWindowCtrl::_SetData(std::string_view text) {
    std::string error;
    if (!WaveGraphPlayerController::ReadDocument(text, error)) {
        Debug::LogError("WaveGraphEditor: not a wave graph, the canvas is kept: " + error);
        return false;
    }
    return _SetData(JsonValue::Parse(text));
}

// ---- Window actions ---------------------------------------------------------------------------------------

void WaveGraphEditorWindowCtrl::LoadMission() {
    const LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    const std::string text = store->GetDataString(PreferenceKey(CurrentMission()), "");
    if (!text.empty()) _SetData(std::string_view(text));
}

void WaveGraphEditorWindowCtrl::OnClickSaveButton() {
    Save();
}

void WaveGraphEditorWindowCtrl::Save() {
    // Stored under the mission current at this moment, the key LoadMission looks up at the next
    // opening. Without a store this does nothing.
    if (LocalStore* store = LocalStore::instance)
        store->SetData(PreferenceKey(CurrentMission()), _GetData().ToString());
}

void WaveGraphEditorWindowCtrl::OnClickCopyDataButton() {
    const std::string text = _GetData().ToString();
    Show(DataTextPanel, true);
    // Both fields get the text: the upper one shows it, and the lower one is the one Apply reads,
    // so a copied graph can be edited there and applied straight away.
    if (engine::InputField* shown = DataText.get()) shown->SetText(text);
    if (engine::InputField* field = InputField.get()) field->SetText(text);
    // Copied out as well: the fields' own clipboard (Ctrl+V in any field) and the system's.
    engine::InputField::clipboard() = text;
    AppServices::Clipboard().SetText(text);
}

void WaveGraphEditorWindowCtrl::OnClickApplyButton() {
    const engine::InputField* field = InputField.get();
    if (field == nullptr || field->text().empty()) return;
    // Changes the canvas alone; the stored graph follows at the next Save or Play. Text that is no
    // graph leaves the nodes as they are.
    _SetData(std::string_view(field->text()));
}

void WaveGraphEditorWindowCtrl::OnClickClearDataButton() {
    // The stored graph is not touched, so reopening the window before a save brings it back.
    RemoveAllNodes();
}

void WaveGraphEditorWindowCtrl::OnClickDataTextPanelCloseButton() {
    Show(DataTextPanel, false);
}

void WaveGraphEditorWindowCtrl::OnClickPlayButton() {
    // Saved before the window closes, because the next opening empties the canvas and loads the
    // stored graph.
    Save();
    const JsonValue document = _GetData();
    if (LocalStore* store = LocalStore::instance) store->SetCurrentCampaignDefeatCount(0);
    if (WaveGraphPlayerController* player = WaveGraphPlayerController::instance.get()) {
        player->Play(document);
    } else {
        Debug::LogError("WaveGraphEditor: no wave-graph player to play the graph");
    }
    Close();
}

void WaveGraphEditorWindowCtrl::OnClickWriteWaveFileButton() {
    // The button is hidden outside development as well; this check also covers a call that comes
    // another way. What is written is the canvas as it stands, saved or not.
    if (Config::env != Data::ENVIRONMENT::DEVELOPMENT) return;
    WriteWaveFile(engine::Files::StreamingAssetsPath(), CurrentMission(), _GetData().ToString());
}

// ---- The window's layout ----------------------------------------------------------------------------------

namespace {

constexpr engine::Color kBackdrop{0.07f, 0.08f, 0.10f, 0.92f};
constexpr engine::Color kGraphPaper{0.14f, 0.16f, 0.19f, 1};
constexpr engine::Color kGridLine{0.24f, 0.27f, 0.31f, 1};
constexpr engine::Color kAxisLine{0.45f, 0.50f, 0.56f, 1};
constexpr engine::Color kLabel{0.85f, 0.88f, 0.92f, 1};
// The canvas: 10 units a second across, 500 units from offensiveness 0 to 1.
constexpr float kCanvasWidth = 20000;
// The offensiveness band takes 500 units and leaves 60 above it. The width covers 2000 s, twice
// the 1000 s that TimeStampAt admits.
constexpr float kCanvasHeight = 560;

// Lines and plain decoration keep raycast false, so presses on them reach the paper or control
// beneath and panning works over the grid.
engine::UIImage& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                     engine::Vector2 position, engine::Vector2 size, engine::Color color,
                     bool raycast = false) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    SettingsGroupUi::Place(object, anchor, position, size);
    auto& image = object.AddComponent<engine::UIImage>();
    image.SetColor(color);
    image.raycastTarget = raycast;
    return image;
}

engine::Text& SmallLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                         engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
    engine::Text& label =
        SettingsGroupUi::Label(parent, name, text, anchor, position, size, 24, kLabel, align);
    label.raycastTarget = false;
    return label;
}

// Builds the control without options; _RefreshPanels fills the logic and wait-for lists when it
// shows a node that needs them. The caption is not a pointer target, so a press on it reaches the
// dropdown's background.
engine::Dropdown& DropDown(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    SettingsGroupUi::Place(object, {0, 1}, position, {260, 52});
    auto& background = object.AddComponent<engine::UIImage>();
    background.SetSprite(engine::Theme::buttonSprite());
    background.SetType(engine::UIImage::Type::Sliced);
    engine::Text& caption = engine::UIBuilders::Label(object, "Label", "", 22, engine::Theme::colors().text);
    caption.rectTransform().StretchToParent({12, 4}, {12, 4});
    caption.SetAlignment(engine::TextAnchor::MiddleLeft);
    caption.raycastTarget = false;
    auto& dropdown = object.AddComponent<engine::Dropdown>();
    dropdown.SetTargetGraphic(&background);
    dropdown.SetCaptionText(&caption);
    dropdown.style.fontSize = 22;
    dropdown.style.itemHeight = 44;
    return dropdown;
}

// A labelled row of the inspector: its object (the panel shown and hidden) at `top` below the
// inspector's top edge.
engine::GameObject& Row(engine::GameObject& parent, const std::string& name, const std::string& label,
                        float top) {
    engine::GameObject& row = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Ensure(row).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, 56});
    SmallLabel(row, "Label", label, {0, 0.5f}, {100, 0}, {180, 52});
    return row;
}

template <class F>
void Tap(const engine::ButtonParts& button, WaveGraphEditorWindowCtrl& window, F action) {
    // The callback keeps a Ref and not the reference it was given, so a tap after the window is
    // gone does nothing.
    const engine::Ref<WaveGraphEditorWindowCtrl> self(&window);
    SettingsGroupUi::OnTap(button, [self, action] {
        if (WaveGraphEditorWindowCtrl* w = self.get()) (w->*action)();
    });
}

}  // namespace

void WaveGraphEditorWindowCtrl::RegisterTemplate() {
    NodeItemUICtrl::RegisterTemplate();
    InspectorItemButtonCtrl::RegisterTemplate();
    engine::Templates::Register(kTemplateName, [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).StretchToParent();
        auto& window = root.AddComponent<WaveGraphEditorWindowCtrl>();
        auto& backdrop = root.AddComponent<engine::UIImage>();
        backdrop.SetColor(kBackdrop);
        SettingsGroupUi::Label(root, "Title", "Wave Graph Editor", {0.5f, 1}, {0, -44}, {900, 64}, 40, kLabel,
                               engine::TextAnchor::MiddleCenter, true);
        SmallLabel(root, "Hint",
                   "Double-click: new node. Drag a node to move it, the paper to pan, the wheel to zoom.",
                   {0.5f, 1}, {-240, -96}, {1380, 36});

        // The graph: a masked view over the panning paper.
        engine::UIImage& view = Box(root, "View", {0, 0}, {720, 560}, {1400, 760}, kGraphPaper, true);
        view.gameObject().AddComponent<engine::RectMask>();
        engine::GameObject& paper = engine::CreateUIObject("Canvas", &view.gameObject());
        // Anchored and pivoted at the lower left, so second 0 at offensiveness 0 is the point that
        // stays still when zooming. The offset of (80, 100) leaves room for the labels left of and
        // below the paper.
        engine::RectTransform::Ensure(paper).Set({0, 0}, {0, 0}, {0, 0}, {80, 100},
                                                 {kCanvasWidth, kCanvasHeight});
        auto& paperImage = paper.AddComponent<engine::UIImage>();
        paperImage.SetColor({0, 0, 0, 0});
        // One line per 10 s, 100 units apart; full minutes are thicker and lighter, and each 30 s
        // carries a label. Second 60 stands at x 600, 4 wide. The grid ends at 1000 s, the limit
        // of TimeStampAt.
        for (int second = 0; second <= 1000; second += 10) {
            const float x = second * 10.0f;
            Box(paper, "Grid", {0, 0}, {x, kCanvasHeight / 2},
                {second % 60 == 0 ? 4.0f : 2.0f, kCanvasHeight}, second % 60 == 0 ? kAxisLine : kGridLine);
            if (second % 30 == 0)
                SmallLabel(paper, "Second", std::to_string(second) + " s", {0, 0}, {x + 40, -28}, {80, 30});
        }
        for (float level : {0.0f, 0.5f, 1.0f}) {
            Box(paper, "Level", {0, 0}, {kCanvasWidth / 2, level * 500}, {kCanvasWidth, 2}, kAxisLine);
            char text[8];
            std::snprintf(text, sizeof text, "%.1f", level);
            SmallLabel(paper, "Offensiveness", text, {0, 0}, {-40, level * 500}, {70, 30},
                       engine::TextAnchor::MiddleRight);
        }
        // Pan and zoom act on the paper itself, so its children, grid lines and nodes alike, move
        // and scale together.
        window.Canvas = &paper.AddComponent<PinchZoomAndPan>();

        // The inspector of the selected node.
        engine::UIImage& inspector =
            Box(root, "Inspector", {1, 0}, {-250, 560}, {460, 760}, {0.18f, 0.2f, 0.24f, 1}, true);
        engine::GameObject& panel = inspector.gameObject();
        SmallLabel(panel, "Units", "Unit", {0, 1}, {100, -30}, {180, 40});
        engine::UIImage& pickerView =
            Box(panel, "UnitPicker", {0.5f, 1}, {0, -200}, {430, 290}, {0.1f, 0.11f, 0.13f, 1}, true);
        pickerView.gameObject().AddComponent<engine::RectMask>();
        engine::GameObject& pickerContent = engine::CreateUIObject("Content", &pickerView.gameObject());
        engine::RectTransform::Ensure(pickerContent).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900});
        auto& grid = pickerContent.AddComponent<engine::GridLayoutGroup>();
        // Five columns of 84 with four gaps of 2 take 428 units, just inside the picker's 430; a
        // wider cell or a sixth column would be clipped by the mask.
        grid.cellSize = {84, 84};
        grid.spacing = {2, 2};
        grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 5;
        auto& scroll = pickerView.gameObject().AddComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        scroll.SetContent(&engine::RectTransform::Ensure(pickerContent));
        window.DataList = &pickerContent.AddComponent<DataListComponentCtrl>();

        engine::GameObject& logic = Row(panel, "LogicPanel", "Logic", 360);
        window.LogicPanel = &logic;
        window.LogicDropDown = &DropDown(logic, "LogicDropDown", {320, -28});
        // Shares its place with the logic row, so the two must not be shown together.
        engine::GameObject& ai = Row(panel, "AISettingPanel", "AI", 360);
        window.AISettingPanel = &ai;
        window.AISettingDropDown = &DropDown(ai, "AISettingDropDown", {320, -28});
        ai.SetActive(false);
        engine::GameObject& run = Row(panel, "RunFromAUTogglePanel", "Runs from air", 420);
        window.RunFromAUTogglePanel = &run;
        {
            engine::UIImage& box =
                Box(run, "RunFromAUToggle", {0, 0.5f}, {230, 0}, {44, 44}, {1, 1, 1, 1}, true);
            engine::UIImage& check = Box(box.gameObject(), "Check", {0.5f, 0.5f}, {0, 0}, {28, 28},
                                         engine::Theme::colors().success);
            auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
            toggle.SetTargetGraphic(&box);
            toggle.SetGraphic(&check);
            window.RunFromAUToggle = &toggle;
        }
        engine::GameObject& waitFor = Row(panel, "WaitForPanel", "Waits for", 480);
        window.WaitForPanel = &waitFor;
        window.WaitForDropDown = &DropDown(waitFor, "WaitForDropDown", {320, -28});
        engine::GameObject& countRow = Row(panel, "CountPanel", "Count", 540);
        window.CountInputField = &SettingsGroupUi::TextField(countRow, "CountInputField", "1", {0, 0.5f},
                                                             {300, 0}, {160, 60}, 3, false);
        window.CountInputField->contentType = engine::InputField::ContentType::IntegerNumber;
        engine::GameObject& trenchRow = Row(panel, "TrenchPanel", "Trench", 600);
        window.TrenchPanel = &trenchRow;
        window.TrenchInputField = &SettingsGroupUi::TextField(trenchRow, "TrenchInputField", "1", {0, 0.5f},
                                                              {300, 0}, {160, 60}, 3, false);
        window.TrenchInputField->contentType = engine::InputField::ContentType::IntegerNumber;
        Tap(SettingsGroupUi::Button(panel, "ReinforcementButton", "Reinforce", {0, 0}, {120, 130}, {210, 64}),
            window, &WaveGraphEditorWindowCtrl::OnClickReinforcementButton);
        Tap(SettingsGroupUi::Button(panel, "RepeatButton", "Repeat", {0, 0}, {340, 130}, {210, 64}), window,
            &WaveGraphEditorWindowCtrl::OnClickRepeatButton);
        Tap(SettingsGroupUi::Button(panel, "RemoveButton", "Remove", {0, 0}, {230, 50}, {210, 64},
                                    engine::ButtonStyle::Danger),
            window, &WaveGraphEditorWindowCtrl::OnClickRemoveButton);
        window.Inspector = &panel;

        // The actions.
        const std::pair<const char*, void (WaveGraphEditorWindowCtrl::*)()> actions[] = {
            {"Save", &WaveGraphEditorWindowCtrl::OnClickSaveButton},
            {"Copy", &WaveGraphEditorWindowCtrl::OnClickCopyDataButton},
            {"Clear", &WaveGraphEditorWindowCtrl::OnClickClearDataButton},
            {"Play", &WaveGraphEditorWindowCtrl::OnClickPlayButton},
            {"Write to game", &WaveGraphEditorWindowCtrl::OnClickWriteWaveFileButton},
            {"Close", &WaveGraphEditorWindowCtrl::Close},
        };
        // Running position of the next button. A 200-wide one is placed at x itself, a wider one
        // half the extra width further: Save at 150, Copy at 374, Write to game at 1096 from an x
        // of 1046.
        float x = 150;
        for (const auto& [label, action] : actions) {
            const float width = std::string_view(label).size() > 6 ? 300.0f : 200.0f;
            const std::string name = std::string(label) + "Button";
            auto button =
                SettingsGroupUi::Button(root, name, label, {0, 0}, {x + width / 2 - 100, 80}, {width, 84},
                                        std::string_view(label) == "Play" ? engine::ButtonStyle::Success
                                                                          : engine::ButtonStyle::Primary);
            // Writing a wave file is a development action.
            if (std::string_view(label) == "Write to game")
                button.root->SetActive(Config::env == Data::ENVIRONMENT::DEVELOPMENT);
            Tap(button, window, action);
            // Advances for the hidden development button too, so Close is placed at 1370 in every
            // environment.
            x += width + 24;
        }

        // The text panel: the graph as JSON, shown and editable.
        engine::UIImage& textPanel =
            Box(root, "DataTextPanel", {0.5f, 0.5f}, {0, 0}, {1500, 860}, {0.2f, 0.22f, 0.26f, 1}, true);
        engine::GameObject& text = textPanel.gameObject();
        SmallLabel(text, "Caption", "The graph as text (copied). Paste a graph below and Apply.", {0.5f, 1},
                   {0, -36}, {1400, 40}, engine::TextAnchor::MiddleCenter);
        window.DataText =
            &SettingsGroupUi::TextField(text, "DataText", "", {0.5f, 1}, {0, -230}, {1420, 330}, 0, true);
        window.InputField = &SettingsGroupUi::TextField(text, "InputField", "Paste a graph here", {0.5f, 0},
                                                        {0, 330}, {1420, 300}, 0, true);
        Tap(SettingsGroupUi::Button(text, "ApplyButton", "Apply", {0.5f, 0}, {-140, 80}, {240, 84},
                                    engine::ButtonStyle::Success),
            window, &WaveGraphEditorWindowCtrl::OnClickApplyButton);
        Tap(SettingsGroupUi::Button(text, "CloseTextButton", "Close", {0.5f, 0}, {140, 80}, {240, 84}),
            window, &WaveGraphEditorWindowCtrl::OnClickDataTextPanelCloseButton);
        window.DataTextPanel = &text;

        // The inspector's controls act on the selected node.
        const engine::Ref<WaveGraphEditorWindowCtrl> self(&window);
        // The listeners hold the window by Ref, and its handlers look up the selected node at the
        // time of the change, so nothing needs rewiring when the selection moves.
        window.LogicDropDown->onValueChanged().AddPersistentListener([self](int index) {
            if (auto* w = self.get()) w->OnValueChangedLogicDropDown(index);
        });
        window.AISettingDropDown->onValueChanged().AddPersistentListener([self](int index) {
            if (auto* w = self.get()) w->OnValueChangedAISettingDropDown(index);
        });
        window.WaitForDropDown->onValueChanged().AddPersistentListener([self](int index) {
            if (auto* w = self.get()) w->OnValueChangedWaitForDropDown(index);
        });
        window.RunFromAUToggle->onValueChanged().AddPersistentListener([self](bool isOn) {
            if (auto* w = self.get()) w->OnValueChangedRunFromAUToggle(isOn);
        });
        window.CountInputField->onValueChanged().AddPersistentListener([self](const std::string& value) {
            if (auto* w = self.get()) w->OnChangeCountInputField(value);
        });
        window.TrenchInputField->onValueChanged().AddPersistentListener([self](const std::string& value) {
            if (auto* w = self.get()) w->OnChangeTrenchInputField(value);
        });
        // Both panels start hidden: the copy button opens the text, and the inspector appears
        // through ShowInspector.
        text.SetActive(false);
        panel.SetActive(false);
    });
}
