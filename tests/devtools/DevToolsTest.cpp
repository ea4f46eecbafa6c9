// The developer tools headless: dragging a node and panning, clicking and double-clicking the canvas
// with injected pointer events; the log console's list, time stamps, expansion and export; and the
// wave-graph editor's model and its actions over a real window, a memory preference store and a
// recording wave-graph player.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devtools/DebugListener.hpp"
#include "devtools/NodeItemUICtrl.hpp"
#include "devtools/PinchZoomAndPan.hpp"
#include "devtools/UIDraggable.hpp"
#include "devtools/WaveGraphEditorWindowCtrl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/WallClock.hpp"
#include "engine/ui/UiTestSupport.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "store/LocalStore.hpp"
#include "support/TempFolder.hpp"

namespace {

using engine::Vector2;
using Node = WaveGraphPlayerController::Node;

// ---- Dragging, panning and clicking ------------------------------------------------------------------

class PointerToolsTest : public engine::uitest::UiTest {
protected:
    // Builds a canvas, a paper on it and a node on the paper. Because the node is the paper's
    // child, zooming or panning the paper also changes where the node appears on the screen, but
    // not its anchored position.
    void SetUp() override {
        UiTest::SetUp();
        engine::Canvas& canvas = MakeCanvas();
        // The paper: 1000 x 600 from the screen's centre, its origin at its lower-left corner.
        engine::RectTransform& paperRect = MakeRect(canvas.gameObject(), "Paper", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                    {0, 0}, {-500, -300}, {1000, 600});
        paperRect.gameObject().AddComponent<engine::UIImage>();
        paper = &paperRect.gameObject().AddComponent<PinchZoomAndPan>();
        paper->OnClickEvents.Add([this] { ++clicks; });
        paper->OnDoubleClickEvents.Add([this] { ++doubleClicks; });
        // The node is anchored to the paper's lower-left corner with its pivot in its own middle,
        // so it covers 70 to 130 on both axes. The tests that need bare paper press far from
        // there.
        engine::RectTransform& nodeRect =
            MakeRect(paperRect.gameObject(), "Node", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {60, 60});
        nodeRect.gameObject().AddComponent<engine::UIImage>();
        node = &nodeRect.gameObject().AddComponent<UIDraggable>();
        node->Init();
        host.Frame();
    }

    // This is in screen pixels, as the injected pointer events are, whereas NodePosition is in the
    // paper's units. The two differ as soon as the paper is scaled, and this one must be read
    // again after each move.
    Vector2 NodeScreen() const { return Screen(*node->rectTransform); }
    Vector2 NodePosition() const { return node->rectTransform->anchoredPosition(); }

    // Presses, moves in four equal steps and releases, with a frame after each event so that each
    // is handled separately. A drag of 100 pixels moves 25 at a time, and the last step already
    // reaches the target before the release.
    void Drag(Vector2 from, Vector2 to, int button = 0) {
        host.InjectPointerDown(from, button);
        host.Frame();
        for (int i = 1; i <= 4; ++i) {
            host.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 4));
            host.Frame();
        }
        host.InjectPointerUp(to, button);
        host.Frame();
    }

    PinchZoomAndPan* paper = nullptr;
    UIDraggable* node = nullptr;
    int clicks = 0;
    int doubleClicks = 0;
};

TEST_F(PointerToolsTest, ANodeFollowsThePointerAtTheCanvasScale) {
    // At scale 2 one paper unit covers two pixels, so the 100 pixel drag below must move the node
    // by 50 units and the later 40 pixel drag by 20.
    paper->GetRectTransform()->SetLocalScale({2, 2, 1});
    host.Frame();
    const Vector2 start = NodePosition();
    const Vector2 at = NodeScreen();
    Drag(at, at + Vector2{100, 0});
    EXPECT_FLOAT_EQ(NodePosition().x, start.x + 50);
    EXPECT_FLOAT_EQ(NodePosition().y, start.y);
    // The begin position is taken again after the move: a second drag adds to the first.
    Drag(NodeScreen(), NodeScreen() + Vector2{0, 40});
    EXPECT_FLOAT_EQ(NodePosition().x, start.x + 50);
    EXPECT_FLOAT_EQ(NodePosition().y, start.y + 20);
    EXPECT_EQ(clicks, 0) << "a drag of a node is no click on the canvas";
}

TEST_F(PointerToolsTest, TheRightButtonOrASecondFingerMovesNothing) {
    const Vector2 start = NodePosition();
    // Button 1 is the right button; the other drags use the default, button 0.
    Drag(NodeScreen(), NodeScreen() + Vector2{120, 0}, 1);
    EXPECT_EQ(NodePosition(), start);

    const Vector2 at = NodeScreen();
    // Both touches begin before the same frame, so the node never sees the first finger alone. The
    // second then rests 300 pixels away while the first moves 120 pixels in steps of 30.
    host.InjectTouch(0, engine::TouchPhase::Began, at);
    host.InjectTouch(1, engine::TouchPhase::Began, at + Vector2{300, 0});
    host.Frame();
    for (int i = 1; i <= 4; ++i) {
        host.InjectTouch(0, engine::TouchPhase::Moved, at + Vector2{30.0f * i, 0});
        host.Frame();
    }
    // Checked while both fingers are still down, so a node that moved and then jumped back on
    // release would be caught.
    EXPECT_EQ(NodePosition(), start);
    host.InjectTouch(0, engine::TouchPhase::Ended, at + Vector2{120, 0});
    host.InjectTouch(1, engine::TouchPhase::Ended, at + Vector2{300, 0});
    host.Frame();
}

TEST_F(PointerToolsTest, TapsClickAndTwoWithinAThirdOfASecondDoubleClick) {
    // This lies 300 pixels right of the screen's centre, which is (800, 300) on the unscaled paper
    // and well away from the node at (100, 100).
    const Vector2 empty{960 + 300, 540};
    // Lets the gap pass as one single frame of that length and then taps.
    const auto tapAfter = [&](float seconds) {
        host.Frame(seconds);
        host.Tap(empty);
    };
    host.RunFor(1.0f);
    tapAfter(0);
    tapAfter(0.2f);
    // A double click does not replace the single ones: each of the two taps still counts as a
    // click.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubleClicks, 1);
    // Three taps within 0.3 s: the third starts a new count.
    host.RunFor(1.0f);
    tapAfter(0);
    tapAfter(0.08f);
    tapAfter(0.08f);
    // The clicks go from 2 to 5, but the double clicks rise by only one. If the second tap could
    // also begin a new pair, the third would have raised them by two.
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(doubleClicks, 2);
    // Two taps 0.5 s apart are two single clicks.
    host.RunFor(1.0f);
    tapAfter(0);
    tapAfter(0.5f);
    EXPECT_EQ(doubleClicks, 2);
}

TEST_F(PointerToolsTest, APressThatPansGivesNoClick) {
    const engine::Vector3 before = paper->GetRectTransform()->localPosition();
    // Both points are on bare paper, so the paper takes the drag. It moves with the pointer pixel
    // for pixel, 100 to the left and 40 down, and the release afterwards must not count as a
    // click.
    Drag({960 + 300, 540}, {960 + 200, 500});
    const engine::Vector3 after = paper->GetRectTransform()->localPosition();
    EXPECT_FLOAT_EQ(after.x - before.x, -100);
    EXPECT_FLOAT_EQ(after.y - before.y, -40);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(doubleClicks, 0);
}

TEST_F(PointerToolsTest, TheWheelZoomsWithinTheLimits) {
    // Near the paper's lower-left corner, its pivot, so the pointer stays over it at every scale.
    for (int i = 0; i < 40; ++i) {
        // The pointer is 50 pixels right of and above the paper's corner at (460, 240). Even at
        // the smallest scale, 0.3, the paper is 300 by 180 pixels and still lies under it, so no
        // wheel event misses.
        host.InjectPointerMove({960 - 450, 540 - 250});
        host.InjectWheel({0, 1});
        host.Frame();
    }
    EXPECT_FLOAT_EQ(paper->GetCurrentScaleFactor(), 3.0f);
    // Twice as many steps as on the way up, to cross the whole range from 3 down to 0.3 and go on
    // pushing against the lower limit.
    for (int i = 0; i < 80; ++i) {
        host.InjectWheel({0, -1});
        host.Frame();
    }
    EXPECT_FLOAT_EQ(paper->GetCurrentScaleFactor(), 0.3f);
}

// ---- The log console ----------------------------------------------------------------------------------

class ConsoleTest : public ::testing::Test {
protected:
    // Switching off the engine's own console does not silence the listener: the tests below still
    // find their messages in its list.
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        console = &engine::GameObject::Create("Console").AddComponent<DebugListener>();
        console->keepAcrossScenes = false;
    }
    // The clock and the console switch are global, so they are put back here; otherwise a fixed
    // time or a muted console would carry over into later tests.
    void TearDown() override {
        engine::WallClock::UseSystemClock();
        engine::Debug::SetConsoleEnabled(true);
    }
    engine::TestHost host;
    DebugListener* console = nullptr;
};

TEST_F(ConsoleTest, KeepsEverythingButWarningsWithTheLocalTime) {
    // The second argument is the offset from UTC in minutes: 12:03:09 plus 120 gives 14:03:09. The
    // stamp in the message is not padded with zeros, hence 14:3:9.
    engine::WallClock::SetFixed(engine::DateTime::FromParts(2026, 5, 1, 12, 3, 9), 120);  // 14:03:09 local
    engine::Debug::LogWarning("a warning");
    engine::Debug::LogError("  disk full \n");
    engine::Debug::Log("plain");
    engine::Debug::LogException("thrown");
    // Of four calls the warning is dropped, so the error is at index 0, the plain line at 1 and
    // the exception at 2. White space at both ends of the error text is cut before the stamp is
    // put in front.
    ASSERT_EQ(console->m_Messages.size(), 3u);
    EXPECT_EQ(console->m_Messages[0].Condition, "[14:3:9] disk full");
    EXPECT_EQ(console->m_Messages[0].Type, DebugListener::Kind::Error);
    EXPECT_EQ(console->m_Messages[2].Type, DebugListener::Kind::Exception);

    // Time stamps are switched off before the next line is logged, so that the exported text can
    // be compared exactly.
    console->m_ShowTimestamps = false;
    console->m_Messages.clear();
    engine::Debug::Log("one line");
    EXPECT_EQ(console->ExportLogs(), "[LOG] one line\n\n\n");
    console->m_CanExportLogs = false;
    EXPECT_EQ(console->ExportLogs(), "");
    // Disabled, it stops listening.
    console->SetEnabled(false);
    engine::Debug::Log("unheard");
    // The one message is still "one line" from before: disabling the listener stops new messages
    // but keeps the list.
    EXPECT_EQ(console->m_Messages.size(), 1u);
}

TEST_F(ConsoleTest, ExpandsOneMessageAtATimeAndKeepsABoundedList) {
    console->m_ShowTimestamps = false;
    for (int i = 0; i < 3; ++i)
        engine::Debug::Log("line " + std::to_string(i));
    // The argument is an index into the list. Clicking another line moves the expansion there, and
    // clicking the expanded line again closes it, which -1 stands for.
    console->OnClickMessage(1);
    EXPECT_EQ(console->m_ExpandedEntry, 1);
    console->OnClickMessage(2);
    EXPECT_EQ(console->m_ExpandedEntry, 2);
    console->OnClickMessage(2);
    EXPECT_EQ(console->m_ExpandedEntry, -1);

    console->OnClickMessage(2);
    // Three lines are already in the list, so adding the maximum number pushes out exactly those
    // three, oldest first. The expanded index 2 was one of them, and it must be reset rather than
    // point at a newer message.
    for (std::size_t i = 0; i < DebugListener::kMaxMessages; ++i)
        engine::Debug::Log("more");
    EXPECT_EQ(console->m_Messages.size(), DebugListener::kMaxMessages);
    EXPECT_EQ(console->m_Messages.front().Condition, "more");
    EXPECT_EQ(console->m_ExpandedEntry, -1) << "the expanded line left the list";
}

TEST_F(ConsoleTest, TheToggleKeyShowsItOnlyWhenEnabled) {
    host.InjectKeyDown(engine::Key::F8);
    host.Frame();
    // The key is released with a frame of its own, so that the second press below counts as a new
    // one. The first press must have no effect, now or later, because the console was not enabled
    // when it came.
    host.InjectKeyUp(engine::Key::F8);
    host.Frame();
    EXPECT_FALSE(console->m_Show);
    console->m_EnableConsole = true;
    host.InjectKeyDown(engine::Key::F8);
    host.Frame();
    EXPECT_TRUE(console->m_Show);
}

// ---- The wave-graph editor ----------------------------------------------------------------------------

TEST(WaveGraphEditorModel, MapsCanvasAndDocumentAndParsesFields) {
    // Ten canvas units make one time stamp, and the fraction is lost: 123.4 gives 12 and -15 gives
    // -1, not -2. The far left is limited, so -20000 gives -1000 and not -2000.
    EXPECT_EQ(WaveGraphEditorWindowCtrl::TimeStampAt(123.4f), 12);
    EXPECT_EQ(WaveGraphEditorWindowCtrl::TimeStampAt(-20000), -1000);
    EXPECT_EQ(WaveGraphEditorWindowCtrl::TimeStampAt(-15), -1);
    // The height is divided by 500 and kept between 0 and 1, so 650 gives 1 and -10 gives 0.
    EXPECT_FLOAT_EQ(WaveGraphEditorWindowCtrl::OffensivenessAt(650), 1);
    EXPECT_FLOAT_EQ(WaveGraphEditorWindowCtrl::OffensivenessAt(-10), 0);
    Node node;
    node.timeStamp = 30;
    node.offensiveness = 0.4f;
    // The way back uses the same factors: 30 times 10 is 300 and 0.4 times 500 is 200.
    EXPECT_EQ(WaveGraphEditorWindowCtrl::CanvasPosition(node), (Vector2{300, 200}));

    const struct {
        const char* text;
        int count;
    } counts[] = {{"0", 1}, {"abc", 1}, {"", 1}, {"1", 1}, {"2", 2}, {"25", 25}, {"30", 25}, {"-4", 1}};
    // A count stays between 1 and 25, and text that is no number gives 1, so a node never stands
    // for zero units.
    for (const auto& row : counts)
        EXPECT_EQ(WaveGraphEditorWindowCtrl::ParseCount(row.text), row.count) << row.text;
    // Unlike a count, a trench that is no number becomes 0.
    EXPECT_EQ(WaveGraphEditorWindowCtrl::ParseTrench("x"), 0);
    EXPECT_EQ(WaveGraphEditorWindowCtrl::ParseTrench("3"), 3);

    std::vector<Node> nodes(4);
    // The stamps come in equal pairs to show that the sort is stable: items 1 and 3 share stamp 5
    // and keep their order, and so do items 0 and 2 at stamp 20.
    const int stamps[] = {20, 5, 20, 5};
    for (int i = 0; i < 4; ++i) {
        nodes[i].timeStamp = stamps[i];
        nodes[i].itemId = i;
    }
    std::vector<int> order;
    for (const Node& sorted : WaveGraphEditorWindowCtrl::SortedByTime(nodes))
        order.push_back(sorted.itemId);
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2}));
}

TEST(WaveGraphEditorModel, WritesOnlyANumberedWaveFile) {
    test_support::TempFolder assets;
    // The folder is made by hand because writing does not create it: the call below with the root
    // "none", which does not exist, has to fail.
    std::filesystem::create_directories(assets.path() / "_wave_config");
    engine::Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(WaveGraphEditorWindowCtrl::WriteWaveFile(assets.path().string(), 0, "{}"));
    EXPECT_FALSE(WaveGraphEditorWindowCtrl::WriteWaveFile(assets.path().string(), 126, "{}"));
    EXPECT_FALSE(WaveGraphEditorWindowCtrl::WriteWaveFile((assets.path() / "none").string(), 4, "{}"));
    engine::Debug::SetConsoleEnabled(true);
    ASSERT_TRUE(WaveGraphEditorWindowCtrl::WriteWaveFile(assets.path().string(), 4, "{\"nodes\":[]}"));
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText((assets.path() / "_wave_config" / "4.txt").string(), text));
    EXPECT_EQ(text, "{\"nodes\":[]}");
}

// Records what it is asked to play.
class RecordingPlayer : public WaveGraphPlayerController {
public:
    // Keeps the document as text instead of starting any waves, so that a test can compare it with
    // the saved graph.
    void Play(const JsonValue& document) override { played.push_back(document.ToString()); }
    std::vector<std::string> played;
};

class WaveGraphEditorTest : public engine::uitest::UiTest {
protected:
    // The memory store is set before LocalStore is built, so that saved graphs stay out of the
    // real preferences. The template must be registered before Instantiate can find it by name.
    void SetUp() override {
        UiTest::SetUp();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        store = std::make_unique<LocalStore>();
        WaveGraphEditorWindowCtrl::RegisterTemplate();
        player = &engine::GameObject::Create("Waves").AddComponent<RecordingPlayer>();
        engine::Canvas& canvas = MakeCanvas();
        engine::GameObject* object =
            engine::Instantiate(WaveGraphEditorWindowCtrl::kTemplateName, &canvas.gameObject(), true);
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with a null editor.
        ASSERT_NE(object, nullptr);
        editor = object->GetComponent<WaveGraphEditorWindowCtrl>();
        editor->SetOptions(std::make_shared<WaveGraphEditorWindowOptions>());
        host.RunFor(0.2f);
    }
    // Members would otherwise be destroyed only after TearDown has returned, so the store is
    // released by hand while the engine's test state still exists.
    void TearDown() override {
        store.reset();
        UiTest::TearDown();
    }

    // Takes canvas units, so x is ten times the time stamp and y is 500 times the offensiveness.
    // It calls the editor directly and leaves the selection alone.
    NodeItemUICtrl& Add(float x, float y) {
        NodeItemUICtrl* node = editor->_CreateNodeItem({x, y});
        EXPECT_NE(node, nullptr);
        return *node;
    }
    // Reads back what the editor stored under the key for 0, or an empty string if nothing has
    // been saved.
    std::string Saved() const {
        return store->GetDataString(WaveGraphEditorWindowCtrl::PreferenceKey(0), "");
    }

    std::unique_ptr<LocalStore> store;
    RecordingPlayer* player = nullptr;
    WaveGraphEditorWindowCtrl* editor = nullptr;
};

TEST_F(WaveGraphEditorTest, NodesMarksCountsAndTheTrenchField) {
    NodeItemUICtrl& node = Add(0, 100);
    EXPECT_EQ(node.itemId, 56);
    EXPECT_EQ(node.count, 1);
    EXPECT_EQ(node.trench, 1);
    EXPECT_FALSE(node.selected()) << "a new node is not selected";

    node.OnClickThis();
    EXPECT_EQ(NodeItemUICtrl::current.get(), &node);
    EXPECT_TRUE(editor->Inspector->activeSelf());
    EXPECT_TRUE(editor->TrenchPanel->activeSelf()) << "a node at x = 0 is an opening node";
    NodeItemUICtrl& later = Add(5, 100);
    later.OnClickThis();
    EXPECT_FALSE(node.selected());
    EXPECT_FALSE(editor->TrenchPanel->activeSelf()) << "x = 5 is half a second in";

    // The two marks exclude each other: setting the second one clears the first.
    later.SetAsReinforcement(true);
    later.SetAsRepeat(true);
    EXPECT_FALSE(later.isReinforcementItem);
    EXPECT_TRUE(later.isRepeatItem);
    editor->OnSelectInspectorItemButton(57);
    EXPECT_EQ(later.itemId, 57);
    EXPECT_FALSE(later.isRepeatItem || later.isReinforcementItem) << "another unit clears both marks";

    const struct {
        const char* text;
        int count;
        bool badge;
    } rows[] = {{"0", 1, false}, {"x", 1, false}, {"2", 2, true}, {"30", 25, true}};
    // The badge shows only for counts above 1, and it follows the corrected count, not the typed
    // text: "0" becomes 1 and hides it, while "30" becomes 25 and shows it.
    for (const auto& row : rows) {
        editor->OnChangeCountInputField(row.text);
        EXPECT_EQ(later.count, row.count) << row.text;
        EXPECT_EQ(later.CountPanel->activeSelf(), row.badge) << row.text;
    }

    // A tap on the paper deselects; removing the selected node hides the inspector first.
    editor->OnClickEvent();
    EXPECT_EQ(NodeItemUICtrl::current.get(), nullptr);
    EXPECT_FALSE(editor->Inspector->activeSelf());
    // The tap on the paper cleared the selection, and the remove button acts on the current node,
    // so the node has to be selected again first.
    later.OnClickThis();
    editor->OnClickRemoveButton();
    host.Frame();
    EXPECT_EQ(editor->_nodeItems.size(), 1u);
    EXPECT_EQ(NodeItemUICtrl::current.get(), nullptr);
}

TEST_F(WaveGraphEditorTest, SavesLoadsAppliesAndPlaysTheGraph) {
    // The nodes are added out of time order on purpose. Saving sorts them: 123.4 gives stamp 12
    // and goes first, then the two at stamp 40 follow in the order they were added, with a height
    // of 100 giving 0.2 for the last.
    NodeItemUICtrl& late = Add(400, 250);
    late.SetCount(3);
    Add(123.4f, 650);
    Add(400, 100);  // the same stamp as the first: written after it
    editor->OnClickSaveButton();
    const JsonValue saved = JsonValue::Parse(Saved());
    ASSERT_TRUE(saved.IsObject());
    const JsonValue nodes = saved.Get("nodes");
    ASSERT_EQ(nodes.Count(), 3u);
    EXPECT_FLOAT_EQ(nodes.At(0).Get("timestamp").NumericValue(), 12);
    EXPECT_FLOAT_EQ(nodes.At(0).Get("offensiveness").NumericValue(), 1);
    EXPECT_FLOAT_EQ(nodes.At(1).Get("timestamp").NumericValue(), 40);
    EXPECT_FLOAT_EQ(nodes.At(1).Get("count").NumericValue(), 3);
    EXPECT_FLOAT_EQ(nodes.At(2).Get("offensiveness").NumericValue(), 0.2f);

    // Reopening starts from the saved graph, not from the nodes left on the canvas.
    editor->OnClickClearDataButton();
    host.Frame();
    editor->SetOptions(std::make_shared<WaveGraphEditorWindowOptions>());
    host.RunFor(0.2f);
    ASSERT_EQ(editor->_nodeItems.size(), 3u);
    // The text matches exactly because rounding happens only once. The node placed at (123.4, 650)
    // was saved as stamp 12 and offensiveness 1, comes back at (120, 500), and gives the same two
    // values again.
    EXPECT_EQ(editor->_GetData().ToString(), saved.ToString());

    // Text that is not a graph leaves the canvas as it was; a graph replaces it.
    editor->OnClickCopyDataButton();
    EXPECT_TRUE(editor->DataTextPanel->activeSelf());
    EXPECT_EQ(editor->InputField->text(), saved.ToString());
    EXPECT_EQ(engine::InputField::clipboard(), saved.ToString());
    engine::Debug::SetConsoleEnabled(false);
    // This is valid JSON, but "nodes" is a number and not a list, so it must be refused before the
    // three existing nodes are removed.
    editor->InputField->SetText("{\"nodes\": 4}");
    editor->OnClickApplyButton();
    engine::Debug::SetConsoleEnabled(true);
    host.Frame();
    EXPECT_EQ(editor->_nodeItems.size(), 3u);
    editor->InputField->SetText(
        R"({"nodes":[{"id":57,"offensiveness":0.4,"timestamp":30,"count":2,"isrepeatitem":true}]})");
    editor->OnClickApplyButton();
    host.Frame();
    ASSERT_EQ(editor->_nodeItems.size(), 1u);
    NodeItemUICtrl& pasted = *editor->_nodeItems[0].get();
    // The position is worked out from the pasted values: stamp 30 gives x 300 and offensiveness
    // 0.4 gives y 200.
    EXPECT_EQ(pasted.rectTransform->anchoredPosition(), (Vector2{300, 200}));
    EXPECT_TRUE(pasted.isRepeatItem);
    EXPECT_EQ(pasted.count, 2);

    // Play saves, clears the defeat count and plays the graph it shows.
    store->SetCurrentCampaignDefeatCount(3);
    editor->OnClickPlayButton();
    ASSERT_EQ(player->played.size(), 1u);
    // Nothing was saved after the paste, so the stored text can match the played graph only if the
    // button saves as well.
    EXPECT_EQ(player->played[0], Saved());
    EXPECT_EQ(store->GetCurrentCampaignDefeatCount(), 0);
    EXPECT_FALSE(editor->gameObject().activeSelf()) << "the editor closes";
}

}  // namespace
