#pragma once
// The wave-graph player: one scene object, `instance` while it exists. It drives the enemy side of a battle
// from the mission's wave graph, a JSON document {"nodes": [...]} of timed enemy drops.
//
// The orchestrator stops it before each new play, at victory, at defeat and at unload, and at battle start
// plays the mission's wave graph when the catalogue has one. While it plays (`_isPlaying`) the timed enemy
// commander does not start and the stage places no trench garrison.
//
// Play of a document, in order:
//   1. The nodes are read in document order ("playing from wave config" is logged). With d campaign
//      defeats (d >= 1) each node's offensiveness drops by 0.05 * d (within 0..1) and a reinforcement
//      node comes 5 * d + 5 seconds later.
//   2. Nodes at second 0 or before are the opening placement; the others are played by time, both in
//      document order (never sorted).
//   3. Timed play: the last reinforcement node is held apart and announced ("Enemy BACKUP is coming..."
//      once a second from the first wake-up with at most 37 seconds left, up to and with the wave); the
//      other nodes run one after another, each once the whole seconds since the start reach its second
//      (tested once a frame, after the clock is updated in Update). A node that waits for a player unit
//      is held and retried each time a later node runs. A repeat node moves every non-repeat node to
//      now + its time * 1.2 and plays the list again from the start; the routine that ran it goes on too.
//   4. Opening placement: each node `count` times into trench `trench` - 1 (skipped outside the lane's
//      trenches); then the enemy's front trench is set to none.
// Game time drives the clock, so a paused game pauses the graph. When the last node has run the player
// still counts as playing until Stop.
//
// A document that is not an object with a "nodes" array, or a node without a numeric "id", "offensiveness"
// or "timestamp", is not played: one error line, and the battle runs as one without a wave graph. A node
// whose id has no catalogue record drops nothing (one error line for the document lists such ids).
//
// Editing mode (`editor`, set on the scene object): creation switches on Config::noEnemyMode, the
// orchestrator leaves the player alone, and Stop also clears the field.
//
// Main thread only; the step routines run in the frame loop.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/JsonValue.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

class SceneItemBaseCtrl;

class WaveGraphPlayerController : public engine::Component {
public:
    // Where a drag-and-drop node's item lands.
    enum class LOGIC {
        NULL_ = 0,
        FIRST_TRENCH = 1,
        LAST_TRENCH = 2,
        NEAREST_UNIT = 3,
        NEAREST_TRENCH_HAVING_UNITS = 4,
        TRENCH_CONTAINS_MORE_UNITS = 5,
    };
    // Carried in the document; playback does not use it.
    enum class AISetting { NULL_ = 0, AIR_ATTACK_ESCAPE = 1 };
    // A node waits until the player fields that unit (items 58, 295, 263).
    enum class WaitFor { NULL_ = 0, SNIPER = 1, MARK_V = 2, GERMAN_TIGER = 3 };

    // One node of the document.
    struct Node {
        int itemId = 0;
        int count = 0;
        float offensiveness = 0;
        int timeStamp = 0;
        int logicIndex = 0;
        int aiSettingIndex = 0;
        bool isRunFromAU = false;
        int waitForIndex = 0;
        bool isReinforcementItem = false;
        bool isRepeatItem = false;
        int trench = 0;

        // Reads a node object. "id", "offensiveness" and "timestamp" are required numbers (false, with the
        // reason in `error`, when one is missing or not a number, or when `data` is no object; the node is
        // then left as it was). The other keys are read when present: integers truncated, "count" clamped
        // to 1..25 (1 when absent), the flags as JSON booleans or as the numbers 1 (true) and 0.
        bool SetData(const JsonValue& data, std::string* error = nullptr);
        // All eleven keys, always, in the document's order; the flags as the numbers 1 and 0, the way the
        // game writes flags. SetData of the result gives back the same node.
        JsonValue GetData() const;
        // offensiveness = clamp(offensiveness - 0.05 * times, 0, 1).
        void DecreaseOffensiveness(int times);

        bool operator==(const Node&) const = default;
    };

    static inline engine::Ref<WaveGraphPlayerController> instance;

    // ---- The document -----------------------------------------------------------------------------------

    // The nodes of a document in document order, or none (with the reason in `error`) when the document is
    // malformed (see the header comment). Plain functions over the text, usable without a scene.
    static std::optional<std::vector<Node>> ReadDocument(std::string_view text, std::string& error);
    static std::optional<std::vector<Node>> ReadNodes(const JsonValue& document, std::string& error);
    // {"nodes": [...]} with every node written by GetData.
    static JsonValue WriteDocument(const std::vector<Node>& nodes);

    // ---- Scene data and state ---------------------------------------------------------------------------

    // Editing mode (the wave-graph editor plays through it): the orchestrator then leaves it alone.
    bool editor = false;
    // The timed nodes being played, without the held-apart reinforcement node.
    std::vector<Node> _nodes;
    // Game time when play started; whole seconds of game time since then.
    float _startTime = 0;
    int _currentTime = 0;
    bool _isPlaying = false;
    // Nodes held by their wait-for condition, in the order they were held.
    std::vector<Node> _waitingNodes;
    Node _reinforcementNode;

    void Awake() override;
    void OnDestroy() override;
    // The clock: `_currentTime` while playing.
    void Update() override;

    // In editing mode: Config::noEnemyMode on.
    void Init();

    // Reads the document and plays it (steps 1 to 4 of the header comment). A malformed document logs one
    // error line and leaves the player idle.
    virtual void Play(const JsonValue& document);
    // Timed play of these nodes (step 3). An earlier play's routines end first.
    void Play(std::vector<Node> nodes);
    // Opening placement (step 4).
    void PlaceInitialNodes(const std::vector<Node>& nodes);
    // Play ends and every routine of the player stops; units already dropped stay, except in editing
    // mode, where every enemy item but 75 and 706 and every player item but the vehicles is killed and
    // unloaded.
    virtual void Stop();
    bool IsPlaying() const { return _isPlaying; }

    // ---- Steps (public for the tests) -------------------------------------------------------------------

    // Runs a node: a reinforcement node sends the wave, a repeat node restarts, a unit node drops its
    // units. False when the node has no record (not retried) or is held.
    bool _ExecuteNode(const Node& node);
    void _Restart();
    void _StartReinforcement();
    bool _IsNodeWaiting(const Node& node) const;
    void _FlushWaitingNodes();
    engine::Vector3 _GetDropPosition(int logic) const;
    // The player's units on the field (from the pool's last entry to its first), without drag-and-drop
    // items and the money bonus; and those of them in trench `trenchIndex`.
    std::vector<SceneItemBaseCtrl*> _GetEnemies() const;
    std::vector<SceneItemBaseCtrl*> _GetEnemiesOnTrench(int trenchIndex) const;
    // How many draws the reinforcement wave makes in that mission.
    static int ReinforcementDraws(int mission);
    // The ids the reinforcement wave draws from: the unit market list without the special items.
    static std::vector<int> ReinforcementPool();

protected:
    // Shows the reinforcement warning in the message log.
    virtual void ShowReinforcementWarning();
    // Hands a dropped unit (its wave-graph helper) the node's offensiveness and its run-from flag.
    void ApplyNodeToUnit(SceneItemBaseCtrl& unit, const Node& node);

private:
    engine::Routine _Play();
    engine::Routine _WaitForReinforcement(Node node);
};
