/*
 * Polls the timers of two kinds of item each frame and acts when their wait is over. Update
 * measures game time from startTime. The money branch asks the scene for a bonus and restarts the
 * timer from its collection callback, while the bomb branch hands over to a routine that moves the
 * item between blasts. Both set their flag first, so the frames that follow do not trigger again.
 */
#include "units/SceneItemSpecialHelperCtrl.hpp"

#include "battle/SceneController.hpp"
#include "data/SceneItemData.hpp"
#include "engine/time/Time.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"

void SceneItemSpecialHelperCtrl::SetParent(SceneItemBaseCtrl* parent) {
    _parent = parent;
    Init();
}

void SceneItemSpecialHelperCtrl::Init() {
    startTime = engine::Time::time();
    bonusMoneyIsReady = false;
    timeBombExploded = false;
}

// Without the item Update returns at its first test, and a waiting blast routine ends when it
// wakes.
void SceneItemSpecialHelperCtrl::Unload() {
    _parent.reset();
    bonusMoneyIsReady = false;
}

void SceneItemSpecialHelperCtrl::Update() {
    SceneItemBaseCtrl* item = _parent.get();
    SceneController* scene = SceneController::Current();
    if (item == nullptr || item->itemData == nullptr || scene == nullptr || scene->isPaused ||
        !scene->warStarted || item->isDestroyed)
        return;
    const float now = engine::Time::time();
    const float wait = item->itemData->specialItemTime;
    if (item->itemId == ItemIds::MONEY_GENERATOR) {
        if (now - startTime >= wait && !bonusMoneyIsReady) {
            bonusMoneyIsReady = true;
            engine::Vector3 at = item->GetPosition();
            at.x += kBonusOffset;
            engine::Ref<SceneItemSpecialHelperCtrl> self = this;
            scene->CreateMoneyBonusItem(at, [self] {
                if (SceneItemSpecialHelperCtrl* helper = self.get()) {
                    helper->bonusMoneyIsReady = false;
                    // The next wait counts from the collection: with a wait of 10, a bonus made at
                    // 110 and collected at 125 is followed by one at 135.
                    helper->startTime = engine::Time::time();
                }
            });
        }
        const Data::State wanted = bonusMoneyIsReady ? Data::State::IDLE : Data::State::WALK;
        if (item->GetRenderState() != wanted) item->SetRenderState(wanted);
    } else if (item->itemId == ItemIds::TIME_BOMB) {
        if (now - startTime >= wait && !timeBombExploded) {
            timeBombExploded = true;
            StartCoroutine(_TimeBombBlasts(), "SpecialHelper.TimeBomb");
        }
    }
}

engine::Routine SceneItemSpecialHelperCtrl::_TimeBombBlasts() {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->AttackHelper.get() == nullptr) co_return;
    const engine::Vector3 first = item->GetPosition();
    item->AttackHelper->ExplosionAtPosition(first);
    co_await engine::WaitForSeconds(kBlastInterval);
    // The item may have gone during the wait, so it is looked up again before use.
    item = _parent.get();
    if (item == nullptr || item->AttackHelper.get() == nullptr) co_return;
    item->SetPosition({first.x - 1, first.y, first.z});
    item->AttackHelper->ExplosionAtPosition(item->GetPosition());
    co_await engine::WaitForSeconds(kBlastInterval);
    item = _parent.get();
    if (item == nullptr || item->AttackHelper.get() == nullptr) co_return;
    // Counted from the first place, not the current one: from x 3 the blasts fall at 3, 2 and 4.
    item->SetPosition({first.x + 1, first.y, first.z});
    item->AttackHelper->ExplosionAtPosition(item->GetPosition());
    item->Unload();
}
