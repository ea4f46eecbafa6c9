/*
 * Hands the battle overlay's deploy requests to the current SceneController and gives an empty
 * answer when there is none. The public methods fetch SceneController::Current() anew on every
 * call, so no pointer to a finished battle is kept. Where a scene or stage member may not exist,
 * the work goes through a template helper that tests for it while compiling. The armed unit lives
 * in the scene, and the only state held here is the flag that limits an error line to one.
 */
#include "ui/overlay/OverlayDeploy.hpp"

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace {

// Each helper asks whether the orchestrator type has the entry; the answer is fixed at compile time.
template <class S>
bool MaxReached(const S& scene, int itemId) {
    // The test has to sit in a template: only there is the branch that names an undeclared member
    // discarded. In a plain function the same line would not compile.
    if constexpr (requires { scene.IsMaxCountReached(itemId); })
        return scene.IsMaxCountReached(itemId);
    else
        return false;
}

template <class S>
bool Drop(S& scene, int itemId) {
    if constexpr (requires { scene.DropUnit(itemId); }) {
        scene.DropUnit(itemId);
        // True means the call was handed to the scene; the result of DropUnit itself, if it has
        // one, is not looked at.
        return true;
    } else {
        // The flag is static, so repeated taps log the error once per run of the program and not
        // once per tap.
        static bool said = false;
        if (!said) engine::Debug::LogError("OverlayDeploy: the battle cannot place units yet");
        said = true;
        return false;
    }
}

template <class S>
void Ready(S& scene, int itemId) {
    // Without the scene's own entry the id is written straight to _readyDropUnit, the field that
    // ReadyDropUnit() reads back, so arming and asking agree.
    if constexpr (requires { scene.ReadyDragAndDropUnit(itemId); })
        scene.ReadyDragAndDropUnit(itemId);
    else
        scene._readyDropUnit = itemId;
}

template <class S>
std::optional<engine::Vector3> Front(const S& scene) {
    if constexpr (requires { scene.GetFrontUnitUser(); }) {
        // A null unit falls through to the nullopt below, so the caller sees "no such entry" and
        // "no front unit" as the same answer.
        if (const auto* unit = scene.GetFrontUnitUser()) return unit->transform().position();
    }
    return std::nullopt;
}

template <class S>
std::optional<engine::Vector3> Officer(const S& scene) {
    if constexpr (requires { scene.artilleryControllingOfficer.get(); }) {
        if (const auto* officer = scene.artilleryControllingOfficer.get())
            return officer->transform().position();
    }
    return std::nullopt;
}

template <class T>
std::optional<float> Ground(const T& stage) {
    if constexpr (requires { stage.GroundLevel.get(); }) {
        if (const engine::GameObject* ground = stage.GroundLevel.get())
            return ground->transform().position().y;
    }
    return std::nullopt;
}

template <class S>
void Exit(S& scene) {
    // Both exits must exist for this body to be compiled in; with only one of them the call does
    // nothing.
    if constexpr (requires {
                      scene.ExitArtillery();
                      scene.ExitAircraft();
                  }) {
        // Artillery is tested first and the second test is an else, so one call leaves at most one
        // mode.
        if (scene.isOnArtilleryMode)
            scene.ExitArtillery();
        else if (scene.isOnAircraftMode)
            scene.ExitAircraft();
    }
}

}  // namespace

bool OverlayDeploy::IsMaxCountReached(int itemId) {
    const SceneController* scene = SceneController::Current();
    return scene && MaxReached(*scene, itemId);
}

bool OverlayDeploy::DropUnit(int itemId) {
    SceneController* scene = SceneController::Current();
    return scene && Drop(*scene, itemId);
}

void OverlayDeploy::ReadyDragAndDropUnit(int itemId) {
    if (SceneController* scene = SceneController::Current()) Ready(*scene, itemId);
}

int OverlayDeploy::ReadyDropUnit() {
    const SceneController* scene = SceneController::Current();
    return scene ? scene->_readyDropUnit : -1;
}

std::optional<engine::Vector3> OverlayDeploy::FrontUnitUserPosition() {
    const SceneController* scene = SceneController::Current();
    return scene ? Front(*scene) : std::nullopt;
}

std::optional<engine::Vector3> OverlayDeploy::StartPointPosition() {
    const SceneController* scene = SceneController::Current();
    // Scene, stage, lane and start point are followed one at a time, and a null at any step
    // carries through to the nullopt return.
    const StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr;
    const WaypointsHelperCtrl* lane = stage ? stage->WaypointsHelper.get() : nullptr;
    const engine::GameObject* start = lane ? lane->StartPoint.get() : nullptr;
    if (!start) return std::nullopt;
    return start->transform().position();
}

std::optional<engine::Vector3> OverlayDeploy::ArtilleryOfficerPosition() {
    const SceneController* scene = SceneController::Current();
    return scene ? Officer(*scene) : std::nullopt;
}

std::optional<float> OverlayDeploy::GroundY() {
    const SceneController* scene = SceneController::Current();
    const StageItemBaseCtrl* stage = scene ? scene->stage.get() : nullptr;
    return stage ? Ground(*stage) : std::nullopt;
}

void OverlayDeploy::ExitAimingMode() {
    if (SceneController* scene = SceneController::Current()) Exit(*scene);
}
