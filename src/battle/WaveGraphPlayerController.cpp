/*
 * Plays a mission's timed enemy drops from a JSON wave graph. Play splits the nodes it has read:
 * those due at second 0 or before are set straight into trenches, the rest go to coroutines that
 * wait on _currentTime, which Update refreshes from game time while _isPlaying is set. Timed nodes
 * pass through _ExecuteNode, which drops units, restarts the list, sends the reinforcement wave or
 * parks the node in _waitingNodes. The routines share _nodes and _currentTime, so a new play has
 * to stop the old ones before it replaces the list.
 */
#include "battle/WaveGraphPlayerController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWaveGraphHelperCtrl.hpp"

using engine::Debug;
using engine::Vector3;

namespace {

constexpr int kSniper = 58;
constexpr int kMarkV = 295;
constexpr int kGermanTiger = 263;
constexpr int kMoneyBonus = 153;
constexpr int kItem250 = 250;
constexpr int kUnitMarket = 159;
constexpr int kBossBase = 706;
constexpr int kSparedEnemy = 75;
// Items the reinforcement wave never sends: special weapons, the money generator and the like.
constexpr int kNotReinforcements[] = {68, 195, 66, 141, 211, 250, 251, 294, 297, 411};
constexpr int kWarningSeconds = 37;

// A JSON number as an int, cut toward zero and kept inside the int range.
int ToInt(float value) {
    // NaN slips through std::clamp because its comparisons are false, and casting it to int is
    // undefined behaviour.
    if (std::isnan(value)) return 0;
    const double lo = static_cast<double>(std::numeric_limits<int>::min());
    const double hi = static_cast<double>(std::numeric_limits<int>::max());
    // Clamping in double, which holds both int limits exactly, keeps the cast defined: -2.9 gives
    // -2 and 1e12 gives 2147483647.
    return static_cast<int>(std::clamp(std::trunc(static_cast<double>(value)), lo, hi));
}

int ReadInt(const JsonValue& data, const char* key, int absent) {
    const JsonValue* value = data.Find(key);
    return value ? ToInt(value->NumericValue()) : absent;
}

// A flag written as a JSON boolean or as the number 1 (true) / 0 (false).
bool ReadFlag(const JsonValue& data, const char* key) {
    const JsonValue* value = data.Find(key);
    if (value == nullptr) return false;
    if (value->IsBoolean()) return value->BoolValue();
    return ToInt(value->NumericValue()) == 1;
}

bool OnField(const SceneItemBaseCtrl* item) {
    return item != nullptr && item->gameObject().activeInHierarchy() && !item->waitingToUnload;
}

const WaypointsHelperCtrl* Lane() {
    const SceneController* scene = SceneController::Current();
    const StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr;
    return stage ? stage->WaypointsHelper.get() : nullptr;
}

// Null trench entries are left out, and without a lane the list is empty, which callers must check
// before taking front() or an index.
std::vector<Vector3> TrenchPositions() {
    std::vector<Vector3> out;
    if (const WaypointsHelperCtrl* lane = Lane())
        for (const auto& trench : lane->Trenches)
            if (const engine::GameObject* object = trench.get())
                out.push_back(object->transform().position());
    return out;
}

}  // namespace

// ---- The document -----------------------------------------------------------------------------------------

bool WaveGraphPlayerController::Node::SetData(const JsonValue& data, std::string* error) {
    auto fail = [error](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    if (!data.IsObject()) return fail("a node is not an object");
    for (const char* key : {"id", "offensiveness", "timestamp"}) {
        const JsonValue* value = data.Find(key);
        if (value == nullptr) return fail(std::string("a node has no \"") + key + "\"");
        if (!value->IsNumber()) return fail(std::string("a node's \"") + key + "\" is not a number");
    }
    itemId = ReadInt(data, "id", 0);
    offensiveness = data.Find("offensiveness")->NumericValue();
    timeStamp = ReadInt(data, "timestamp", 0);
    count = std::clamp(ReadInt(data, "count", 1), 1, 25);
    logicIndex = ReadInt(data, "logicindex", 0);
    isRunFromAU = ReadFlag(data, "isrunfromau");
    aiSettingIndex = ReadInt(data, "aisettingindex", 0);
    waitForIndex = ReadInt(data, "waitforindex", 0);
    isReinforcementItem = ReadFlag(data, "isreinforcementitem");
    isRepeatItem = ReadFlag(data, "isrepeatitem");
    trench = ReadInt(data, "trench", 0);
    return true;
}

// A key renamed here has to be renamed in SetData too, since an optional key that is not found
// there silently turns into its default.
JsonValue WaveGraphPlayerController::Node::GetData() const {
    JsonValue out = JsonValue::NewObject();
    out.Add("id", JsonValue::NewNumber(itemId));
    out.Add("offensiveness", JsonValue::NewNumber(offensiveness));
    out.Add("timestamp", JsonValue::NewNumber(timeStamp));
    out.Add("count", JsonValue::NewNumber(count));
    out.Add("logicindex", JsonValue::NewNumber(logicIndex));
    out.Add("aisettingindex", JsonValue::NewNumber(aiSettingIndex));
    out.Add("isrunfromau", JsonValue::NewFlag(isRunFromAU));
    out.Add("waitforindex", JsonValue::NewNumber(waitForIndex));
    out.Add("isreinforcementitem", JsonValue::NewFlag(isReinforcementItem));
    out.Add("isrepeatitem", JsonValue::NewFlag(isRepeatItem));
    out.Add("trench", JsonValue::NewNumber(trench));
    return out;
}

void WaveGraphPlayerController::Node::DecreaseOffensiveness(int times) {
    offensiveness = std::clamp(offensiveness - 0.05f * static_cast<float>(times), 0.0f, 1.0f);
}

std::optional<std::vector<WaveGraphPlayerController::Node>> WaveGraphPlayerController::ReadDocument(
    std::string_view text, std::string& error) {
    std::string parseError;
    const JsonValue document = JsonValue::Parse(text, parseError);
    // Only a None result counts as a parse failure; valid JSON of the wrong shape, such as a bare
    // number, goes on and is refused by ReadNodes.
    if (document.IsNone()) {
        error = "not JSON (" + parseError + ")";
        return std::nullopt;
    }
    return ReadNodes(document, error);
}

std::optional<std::vector<WaveGraphPlayerController::Node>> WaveGraphPlayerController::ReadNodes(
    const JsonValue& document, std::string& error) {
    const JsonValue* nodes = document.IsObject() ? document.Find("nodes") : nullptr;
    if (nodes == nullptr || !nodes->IsArray()) {
        error = "no \"nodes\" array";
        return std::nullopt;
    }
    std::vector<Node> out;
    out.reserve(nodes->Count());
    // One bad node refuses the whole document, and the index in the message counts from 0. An
    // empty array is accepted and gives an empty list.
    for (std::size_t i = 0; i < nodes->Count(); ++i) {
        Node node;
        std::string reason;
        if (!node.SetData(nodes->At(i), &reason)) {
            error = "node " + std::to_string(i) + ": " + reason;
            return std::nullopt;
        }
        out.push_back(node);
    }
    return out;
}

JsonValue WaveGraphPlayerController::WriteDocument(const std::vector<Node>& nodes) {
    JsonValue array = JsonValue::NewArray();
    for (const Node& node : nodes)
        array.Add(node.GetData());
    JsonValue document = JsonValue::NewObject();
    document.Add("nodes", array);
    return document;
}

// ---- Life -------------------------------------------------------------------------------------------------

void WaveGraphPlayerController::Awake() {
    instance = this;
    Init();
}

void WaveGraphPlayerController::OnDestroy() {
    // Only the current holder clears the pointer, so destroying an old player does not unhook a
    // newer one that took over in Awake.
    if (instance.get() == this) instance.reset();
}

void WaveGraphPlayerController::Init() {
    if (editor) Config::noEnemyMode = true;
}

void WaveGraphPlayerController::Update() {
    if (!_isPlaying) return;
    const double elapsed = static_cast<double>(engine::Time::time()) - static_cast<double>(_startTime);
    // Whole seconds only: 12.9 s after the start reads as 12, so a node stamped 13 waits for the
    // full second.
    _currentTime = static_cast<int>(std::trunc(std::max(elapsed, 0.0)));
}

// ---- Play -------------------------------------------------------------------------------------------------

void WaveGraphPlayerController::Play(const JsonValue& document) {
    std::string error;
    std::optional<std::vector<Node>> nodes = ReadNodes(document, error);
    if (!nodes) {
        Debug::LogError("WaveGraphPlayerController: the wave graph is not played: " + error);
        return;
    }
    Debug::Log("playing from wave config");

    const int defeats = LocalStore::instance ? LocalStore::instance->GetCurrentCampaignDefeatCount() : 0;
    const Items* items = Items::instance;
    std::set<int> unknown;
    std::vector<Node> timed;
    std::vector<Node> opening;
    for (Node& node : *nodes) {
        // Defeats must be applied before the split below, because they can move a reinforcement
        // node from the opening list to the timed one: stamped 0, it comes at 10 after one defeat
        // and at 15 after two.
        if (defeats >= 1) {
            node.DecreaseOffensiveness(defeats);
            if (node.isReinforcementItem) node.timeStamp += 5 * defeats + 5;
        }
        // An unknown id is only reported here and its node is kept; _ExecuteNode looks the record
        // up again and does nothing without one. Reinforcement and repeat nodes are exempt because
        // _ExecuteNode acts on their flag before it looks at the id.
        if (items && !node.isReinforcementItem && !node.isRepeatItem && !items->GetSceneItemById(node.itemId))
            unknown.insert(node.itemId);
        (node.timeStamp <= 0 ? opening : timed).push_back(node);
    }
    if (!unknown.empty()) {
        std::string ids;
        for (int id : unknown)
            ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        Debug::LogError("WaveGraphPlayerController: the wave graph names items without a record (" + ids +
                        "); their nodes drop nothing");
    }
    // Timed play starts first, so _isPlaying is set and the routines of an earlier play are
    // stopped before the opening units appear.
    Play(std::move(timed));
    PlaceInitialNodes(opening);
}

void WaveGraphPlayerController::Play(std::vector<Node> nodes) {
    // Old routines index into _nodes and read _currentTime, so they end before either is replaced.
    StopAllCoroutines();
    _nodes = std::move(nodes);
    _startTime = engine::Time::time();
    _currentTime = 0;
    _isPlaying = true;
    _waitingNodes.clear();
    // Searches from the back, so the last reinforcement node is taken out, and _Restart then
    // neither moves nor repeats it. Earlier ones stay in _nodes and run in turn without a warning.
    for (std::size_t i = _nodes.size(); i-- > 0;) {
        if (!_nodes[i].isReinforcementItem) continue;
        Node reinforcement = _nodes[i];
        _nodes.erase(_nodes.begin() + static_cast<std::ptrdiff_t>(i));
        StartCoroutine(_WaitForReinforcement(reinforcement),
                       "WaveGraphPlayerController._WaitForReinforcement");
        break;
    }
    StartCoroutine(_Play(), "WaveGraphPlayerController._Play");
}

engine::Routine WaveGraphPlayerController::_Play() {
    // Nodes go out strictly in list order: with stamps 30 and 10, the second waits for the first
    // and both go out at about 30.
    for (std::size_t index = 0; index < _nodes.size(); ++index) {
        co_await engine::WaitUntil(
            [this, index] { return index >= _nodes.size() || _currentTime >= _nodes[index].timeStamp; });
        if (index >= _nodes.size()) co_return;
        // A copy: a repeat node moves the times of the list it is in.
        const Node node = _nodes[index];
        _ExecuteNode(node);
        _FlushWaitingNodes();
    }
}

// The result tells _FlushWaitingNodes whether to take the node off the waiting list. The flags
// come before the record lookup, so a node with either flag needs no valid id, and the
// reinforcement flag wins if both are set.
bool WaveGraphPlayerController::_ExecuteNode(const Node& node) {
    if (node.isReinforcementItem) {
        _StartReinforcement();
        return true;
    }
    if (node.isRepeatItem) {
        _Restart();
        return true;
    }
    const Items* items = Items::instance;
    const std::shared_ptr<Data::SceneItemData> record =
        items ? items->GetSceneItemById(node.itemId) : nullptr;
    // Returning before the wait check keeps a node without a record out of _waitingNodes.
    if (!record) return false;
    if (_IsNodeWaiting(node)) {
        // Nodes are compared by all their fields, so one whose stamp _Restart has moved no longer
        // equals its held copy and can be listed again.
        if (std::find(_waitingNodes.begin(), _waitingNodes.end(), node) == _waitingNodes.end())
            _waitingNodes.push_back(node);
        return false;
    }
    SceneController* scene = SceneController::Current();
    // Without a scene only nodes that wait for nothing get here, as _IsNodeWaiting then finds no
    // units and holds the others. The node counts as done.
    if (scene == nullptr) return true;
    // One line a node on the console: what the graph sent, at which stamp, and when in the play it
    // went out (the log console and the headless runs' checks read it).
    char when[32];
    std::snprintf(when, sizeof when, "%.3f",
                  static_cast<double>(engine::Time::time()) - static_cast<double>(_startTime));
    Debug::Log("wave graph: " + std::to_string(node.count) + " x item " + std::to_string(node.itemId) +
               " at " + std::to_string(node.timeStamp) + " s, sent at " + when + " s");
    if (record->dragAndDrop) {
        // The position is worked out once, so all items of the node are dropped at the same spot.
        // These drops get no offensiveness or run flag.
        Vector3 position = _GetDropPosition(node.logicIndex);
        if (node.itemId == kItem250) position.x += 2.5f;
        for (int i = 0; i < node.count; ++i)
            scene->DropEnemy(node.itemId, position);
        return true;
    }
    for (int i = 0; i < node.count; ++i) {
        scene->DropEnemy(node.itemId);
        if (SceneItemBaseCtrl* unit = scene->lastDroppedEnemy.get()) ApplyNodeToUnit(*unit, node);
    }
    return true;
}

// An index outside 1 to 3 means no condition. With no scene the unit list is empty, so a node with
// a condition stays held.
bool WaveGraphPlayerController::_IsNodeWaiting(const Node& node) const {
    int needed = 0;
    switch (static_cast<WaitFor>(node.waitForIndex)) {
        case WaitFor::SNIPER:
            needed = kSniper;
            break;
        case WaitFor::MARK_V:
            needed = kMarkV;
            break;
        case WaitFor::GERMAN_TIGER:
            needed = kGermanTiger;
            break;
        default:
            return false;
    }
    for (const SceneItemBaseCtrl* enemy : _GetEnemies())
        if (enemy->itemId == needed) return false;
    return true;
}

// Finished nodes are gathered first and removed by value afterwards, so the waiting list is not
// erased from while nodes are running. Reinforcement and repeat nodes are never held, so a flush
// cannot start a wave or a restart.
void WaveGraphPlayerController::_FlushWaitingNodes() {
    // A copy: running a node may hold it again (it is then already listed and not added twice).
    const std::vector<Node> waiting = _waitingNodes;
    std::vector<Node> done;
    for (const Node& node : waiting)
        if (_ExecuteNode(node)) done.push_back(node);
    for (const Node& node : done) {
        auto it = std::find(_waitingNodes.begin(), _waitingNodes.end(), node);
        if (it != _waitingNodes.end()) _waitingNodes.erase(it);
    }
}

// The routine that called this shares _nodes, so the nodes it still has ahead move as well. The
// repeat node keeps its own stamp, by now in the past, so the new run repeats again as soon as it
// gets there.
void WaveGraphPlayerController::_Restart() {
    for (Node& node : _nodes) {
        if (node.isRepeatItem) continue;
        // A node at 10 restarted at second 50 moves to 50 + 12 = 62; a restart at 100 then scales
        // the moved stamp, giving 100 + 74 = 174. The clamp leaves room in int for adding
        // _currentTime.
        const double stretched = std::trunc(static_cast<double>(node.timeStamp) * 1.2);
        node.timeStamp = _currentTime + static_cast<int>(std::clamp(stretched, -1e9, 1e9));
    }
    StartCoroutine(_Play(), "WaveGraphPlayerController._Play");
}

// ---- Reinforcement ----------------------------------------------------------------------------------------

engine::Routine WaveGraphPlayerController::_WaitForReinforcement(Node node) {
    _reinforcementNode = node;
    for (;;) {
        // The time is tested before sleeping, so a wave that is already due goes out at once with
        // no warning.
        if (_currentTime >= node.timeStamp) {
            _ExecuteNode(node);
            co_return;
        }
        co_await engine::WaitForSeconds(1);
        // Tested after each one-second sleep: a wave at 40 is first announced at about second 3,
        // when 40 - 3 = 37. The difference is taken in long long so that an extreme stamp cannot
        // overflow int.
        if (static_cast<long long>(node.timeStamp) - _currentTime <= kWarningSeconds)
            ShowReinforcementWarning();
    }
}

void WaveGraphPlayerController::ShowReinforcementWarning() {
    if (UIController* ui = UIController::Current())
        ui->ShowMessageLog("Enemy BACKUP is coming...", engine::Color(1, 0, 0, 1), true);
}

int WaveGraphPlayerController::ReinforcementDraws(int mission) {
    // The integer division steps once every three missions. Up to mission 26 the floor of 8 gives
    // 12 draws, mission 33 gives 1.5 * 11 = 16.5, cut to 16, and from mission 45 the cap of 15
    // gives 22.
    return static_cast<int>(1.5 * std::max(8, std::min(15, mission / 3)));
}

std::vector<int> WaveGraphPlayerController::ReinforcementPool() {
    // A local copy, so removing ids leaves the market record as it was. Without the catalogue or
    // the market item it stays empty and no wave is sent.
    std::vector<int> pool;
    if (const Items* items = Items::instance)
        if (const auto market = items->GetMarketItem(kUnitMarket)) pool = market->GetItems();
    for (int excluded : kNotReinforcements) {
        auto it = std::find(pool.begin(), pool.end(), excluded);
        if (it != pool.end()) pool.erase(it);
    }
    return pool;
}

// An id leaves the pool at its second draw, so a pool of three different ids ends after six drops
// at most, even when ReinforcementDraws allows 12. The units do not get the node's offensiveness
// or run flag.
void WaveGraphPlayerController::_StartReinforcement() {
    SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    std::vector<int> pool = ReinforcementPool();
    std::vector<std::pair<int, int>> drawn;  // id, times drawn
    const int draws = ReinforcementDraws(scene->currentMission);
    for (int i = 0; i < draws && !pool.empty(); ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        const int id = pool[static_cast<std::size_t>(index)];
        scene->DropEnemy(id);
        auto it =
            std::find_if(drawn.begin(), drawn.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == drawn.end()) {
            drawn.emplace_back(id, 1);
        } else if (++it->second >= 2) {
            // The index still fits because pool has not changed since the draw.
            pool.erase(pool.begin() + index);
        }
    }
}

// ---- Positions and the player's units ---------------------------------------------------------------------

std::vector<SceneItemBaseCtrl*> WaveGraphPlayerController::_GetEnemies() const {
    std::vector<SceneItemBaseCtrl*> out;
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr) return out;
    // Seen from the wave's side the enemies are the player's units, hence the user pool.
    const auto& items = scene->userUnitsPooler.pooledItems;
    for (std::size_t i = items.size(); i-- > 0;) {
        SceneItemBaseCtrl* item = items[i].get();
        if (!OnField(item) || item->itemId == kMoneyBonus) continue;
        if (item->itemData && item->itemData->dragAndDrop) continue;
        out.push_back(item);
    }
    return out;
}

std::vector<SceneItemBaseCtrl*> WaveGraphPlayerController::_GetEnemiesOnTrench(int trenchIndex) const {
    std::vector<SceneItemBaseCtrl*> out;
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr) return out;
    const auto& items = scene->userUnitsPooler.pooledItems;
    for (std::size_t i = items.size(); i-- > 0;) {
        SceneItemBaseCtrl* item = items[i].get();
        if (!OnField(item) || (item->itemData && item->itemData->dragAndDrop)) continue;
        if (item->currentTrenchIndex == trenchIndex) out.push_back(item);
    }
    return out;
}

// The trench choices fall back to a point 5 beyond StartPoint on x when the lane has no trenches,
// as does any logic value outside 1 to 5.
Vector3 WaveGraphPlayerController::_GetDropPosition(int logic) const {
    const WaypointsHelperCtrl* lane = Lane();
    const engine::GameObject* start = lane ? lane->StartPoint.get() : nullptr;
    Vector3 fallback = start ? start->transform().position() : Vector3{};
    fallback.x += 5;
    const std::vector<Vector3> trenches = TrenchPositions();
    const int trenchCount = static_cast<int>(trenches.size());
    switch (static_cast<LOGIC>(logic)) {
        case LOGIC::FIRST_TRENCH:
            return trenches.empty() ? fallback : trenches.front();
        case LOGIC::LAST_TRENCH:
            return trenches.empty() ? fallback : trenches.back();
        case LOGIC::NEAREST_UNIT: {
            // Starts from the fallback, so a player unit counts only if its x is larger: with
            // StartPoint at -20 the fallback is -15, a unit at -18 is passed over and one at -3 is
            // chosen.
            Vector3 out = fallback;
            for (const SceneItemBaseCtrl* enemy : _GetEnemies()) {
                const Vector3 position = enemy->GetPosition();
                if (position.x > out.x) out = position;
            }
            return out;
        }
        case LOGIC::NEAREST_TRENCH_HAVING_UNITS: {
            if (trenches.empty()) return fallback;
            // The scan runs from the highest index down and stops at the first occupied trench;
            // with none occupied, trench 0 is used.
            int chosen = 0;
            for (int i = trenchCount - 1; i >= 0; --i) {
                if (!_GetEnemiesOnTrench(i).empty()) {
                    chosen = i;
                    break;
                }
            }
            return trenches[static_cast<std::size_t>(chosen)];
        }
        case LOGIC::TRENCH_CONTAINS_MORE_UNITS: {
            if (trenches.empty()) return fallback;
            int chosen = 0;
            std::size_t most = 0;
            for (int i = 0; i < trenchCount; ++i) {
                const std::size_t here = _GetEnemiesOnTrench(i).size();
                // The strict comparison gives a tie to the lower index: counts 1, 3, 3 choose
                // trench 1, and all zeros leave trench 0.
                if (here > most) {
                    most = here;
                    chosen = i;
                }
            }
            return trenches[static_cast<std::size_t>(chosen)];
        }
        default:
            return fallback;
    }
}

// ---- Opening placement and stop ---------------------------------------------------------------------------

void WaveGraphPlayerController::PlaceInitialNodes(const std::vector<Node>& nodes) {
    SceneController* scene = SceneController::Current();
    const std::vector<Vector3> trenches = TrenchPositions();
    const int trenchCount = static_cast<int>(trenches.size());
    for (const Node& node : nodes) {
        for (int i = 0; i < node.count; ++i) {
            // Node::trench counts from 1, so its default 0 gives -1 and is skipped rather than
            // used as an index.
            const int t = node.trench - 1;
            if (t < 0 || t >= trenchCount || scene == nullptr) continue;
            SceneItemBaseCtrl* unit = scene->DropEnemy(node.itemId, trenches[static_cast<std::size_t>(t)]);
            if (unit == nullptr) continue;
            ApplyNodeToUnit(*unit, node);
            // The unit is dropped right at the trench instead of walking up to it, so its arrival
            // is reported by hand.
            unit->OnEnemyUnitReachedTrench(t);
            unit->guardPositionReached = true;
        }
    }
    // trenchCount is one past the last index, so with 4 trenches the value 4 names none of them.
    // This runs even when nodes is empty.
    if (StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr)
        stage->OnOccuppiedNewTrenchEnemy(trenchCount);
}

void WaveGraphPlayerController::Stop() {
    _isPlaying = false;
    StopAllCoroutines();
    if (!editor) return;
    SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    const auto clear = [](SceneItemPooler& pool, auto spared) {
        // Walks backwards so that an entry taken out of the pool by Unload would not shift those
        // still to be visited.
        for (std::size_t i = pool.pooledItems.size(); i-- > 0;) {
            SceneItemBaseCtrl* item = pool.pooledItems[i].get();
            if (!OnField(item) || spared(*item)) continue;
            item->Kill();
            item->Unload();
        }
    };
    const auto spared = [](const SceneItemBaseCtrl& item) {
        return item.itemId == kSparedEnemy || item.itemId == kBossBase;
    };
    clear(scene->enemyUnitsPooler, spared);
    // Vehicles are spared only among the player's units; an item without itemData counts as no
    // vehicle and is cleared.
    clear(scene->userUnitsPooler, [&spared](const SceneItemBaseCtrl& item) {
        return spared(item) || (item.itemData && item.itemData->isVehicle);
    });
}

void WaveGraphPlayerController::ApplyNodeToUnit(SceneItemBaseCtrl& unit, const Node& node) {
    SceneItemWaveGraphHelperCtrl* helper = unit.WaveGraphHelper.get();
    if (helper == nullptr) return;
    helper->SetOffensiveness(node.offensiveness);
    helper->_isRunFromAU = node.isRunFromAU;
}
