#pragma once
// A pooled shell, rocket or bomb, taken from the orchestrator's projectile pools by the record's
// `prefabName`.
//
// SetData hides it and starts the launch: after the record's `entryTime` it leaves its launcher's gun
// point (or the position it was placed at, without a launcher), shows its sprite and effects, and flies
// to the target at `speed` lane units a second along an arc `height` above the straight line at
// mid-flight; 0.1 s after leaving, its trails start and its sound plays at half volume. At the arrival
// time (|target x - start x| / speed after launch) it hides and asks its launcher to deal the blast
// (OnArrivedProjectile); without a launcher it deals nothing. Five seconds after arrival it goes back to
// its pool. A flight of no horizontal distance arrives in its first frame at the target.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace Data {
class ProjectileItemData;
}
namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine
class SceneItemBaseCtrl;

class ProjectileCtrl : public engine::Component {
public:
    static constexpr float kTrailDelay = 0.1f;
    static constexpr float kReturnDelay = 5;
    static constexpr float kSoundVolume = 0.5f;

    std::shared_ptr<Data::ProjectileItemData> projectileItem;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    engine::Ref<engine::GameObject> Particles;
    engine::Ref<engine::GameObject> SmokeTrailParticle;
    engine::Ref<engine::TrailRenderer> SmokeTrail;
    engine::Ref<engine::TrailRenderer> SmokeTrailSmall;
    std::shared_ptr<Data::ProjectileItemData> itemData;
    bool projectileStarted = false;
    engine::Ref<SceneItemBaseCtrl> parent;
    engine::Vector3 target;
    engine::Vector3 startPosition;
    float timeOfArrival = 0;

    // Launched from the launcher's gun point at the target point.
    void SetData(std::shared_ptr<Data::ProjectileItemData> record, SceneItemBaseCtrl* launcher,
                 engine::Vector3 targetPoint);
    // Launched from `start` (the object is placed there first), with no launcher.
    void SetData(std::shared_ptr<Data::ProjectileItemData> record, engine::Vector3 start,
                 engine::Vector3 targetPoint);

    void Update() override;

    // The projectile pools' templates, one per sheet in sprites/projectiles, by sheet name (the records'
    // `prefabName`).
    static const std::vector<std::string>& TemplateNames();
    static void RegisterTemplates();

    // The arc's height at horizontal distance b along a flight of horizontal length D from start to
    // target: the straight line plus 4 h b (D - b) / D^2. D = 0 gives the target's height.
    static float ArcY(float startY, float targetY, float height, float b, float D);

private:
    void Prepare(std::shared_ptr<Data::ProjectileItemData> record, engine::Vector3 targetPoint);
    void SetTrailsEmitting(bool on);
    void Arrive();
    engine::Routine _Launch();
    engine::Routine _ReturnLater();

    engine::RoutineHandle launch_;
    engine::RoutineHandle return_;
};
