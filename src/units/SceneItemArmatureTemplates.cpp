// The shipped armature renderers: one template per armature folder, its class chosen by the weapon it
// draws. The armature's bones carry the renderer's places: "GunPoint" (followed while animating),
// "DeadPoint" (the death effect), "GunnerPosition" (where a nest's gunner stands), "ParticleLeft" and
// "ParticleRight" (the gas emitters).
#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureFactory.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/animation/AnimationClip.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/animation/AnimatorController.hpp"
#include "units/SceneItemPrefabCtrl.hpp"
#include "units/WeaponPrefabCtrls.hpp"

using engine::GameObject;

namespace {

// Builds unit renderers from the armature folders on disk. TemplateNames lists the folders once,
// and RegisterTemplates gives each name a builder that calls BuildTemplate. That picks the
// renderer class by name, builds the armature under the root, and hangs places, emitters and
// animators on it from the bones it finds. The order matters: the renderer exists before the
// armature is linked to it, and RememberTemplateState comes after all the links are set.
std::string ArmatureFolder() {
    return engine::Files::Combine(engine::Files::StreamingAssetsPath(), "armatures");
}

// A negative index from FindBone means the bone is absent; an armature without data counts as
// having no bones.
bool HasBone(const engine::Armature& armature, const char* bone) {
    return armature.data() && armature.data()->FindBone(bone) >= 0;
}

// An object under the root at the bone's place in the rest pose; null without the bone.
GameObject* AtBone(GameObject& root, engine::Armature& armature, const char* bone, const char* name) {
    if (!HasBone(armature, bone)) return nullptr;
    GameObject& object = GameObject::Create(name, &root);
    engine::Vector3 p = armature.BoneWorldPosition(bone) - root.transform().position();
    p.z = 0;
    object.transform().SetLocalPosition(p);
    return &object;
}

// Wraps one curve in a clip of its own. The path names the object the curve moves, here the
// armature's object under the root that carries the animator.
engine::AnimatorState State(const std::string& name, const std::string& path, engine::AnimProperty property,
                            engine::AnimationCurve curve, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->loop = loop;
    clip->curves.push_back({path, property, std::move(curve)});
    return {name, clip, 1};
}

// The aircraft sways while it waits and flies, and dips while it fires.
std::shared_ptr<engine::AnimatorController> AircraftController(const std::string& body) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Aircraft";
    c->defaultState = "Idle";
    using engine::AnimationCurve;
    using engine::AnimProperty;
    // The first and last keys are equal, so the loop closes without a jump: up 0.08 at 0.8 s and
    // back to 0 at 1.6 s.
    c->states.push_back(State("Idle", body, AnimProperty::LocalPositionY,
                              AnimationCurve::Points({{0, 0}, {0.8f, 0.08f}, {1.6f, 0}}), true));
    c->states.push_back(State("Walk", body, AnimProperty::LocalPositionY,
                              AnimationCurve::Points({{0, 0}, {0.4f, 0.05f}, {0.8f, 0}}), true));
    // Played once, and ending at 0, so the aircraft is back at its normal height when the dip is
    // over.
    c->states.push_back(State("Attack", body, AnimProperty::LocalPositionY,
                              AnimationCurve::Points({{0, 0}, {0.15f, -0.12f}, {0.4f, 0}}), false));
    c->transitions.push_back({"*", "Idle", "idle"});
    c->transitions.push_back({"*", "Walk", "walk"});
    c->transitions.push_back({"*", "Attack", "attack"});
    return c;
}

// The bonus token pops when it pays out and shrinks away when taken.
std::shared_ptr<engine::AnimatorController> MoneyBonusController(const std::string& body) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "MoneyBonus";
    c->defaultState = "Idle";
    using engine::AnimationCurve;
    using engine::AnimProperty;
    // Idle has no clip because the waiting motion comes from the armature's own "Idle" animation,
    // started in BuildTemplate.
    c->states.push_back({"Idle", nullptr, 1});
    // No transition here leads back to Idle, so the curve itself must end at scale 1 to leave the
    // token at its normal size.
    c->states.push_back(State("Attack", body, AnimProperty::LocalScaleXY,
                              AnimationCurve::Points({{0, 1}, {0.15f, 1.25f}, {0.35f, 1}}), false));
    // Ends at scale 0 and does not loop, so the token does not pop back after it has shrunk.
    c->states.push_back(State("Destroyed", body, AnimProperty::LocalScaleXY,
                              AnimationCurve::Points({{0, 1}, {0.1f, 1.2f}, {0.4f, 0}}), false));
    c->transitions.push_back({"*", "Attack", "attack"});
    c->transitions.push_back({"*", "Destroyed", "destroyed"});
    return c;
}

// Accepts null because AtBone returns it when the armature lacks the particle bone; that side then
// has no emitter.
void AddGasEmitter(GameObject* object) {
    if (object == nullptr) return;
    // Both emitters throw along +x; the left one's negative speed sends its puffs the other way.
    object->transform().SetLocalEulerAngles({0, 0, -90});
    auto& system = object->AddComponent<engine::ParticleSystem>();
    // The emitter does not start by itself when the object wakes; the gas has to be started
    // explicitly.
    system.playOnAwake = false;
    system.loop = true;
    system.duration = 1;
    system.emissionRate = 14;
    system.maxParticles = 200;
    // Lifetime and speed are zero for both sides here, so this function sets neither how long the
    // puffs live nor which way they go.
    system.startLifetime = 0;
    system.startSpeed = 0;
    system.startSize = 0.55f;
    system.endSizeFactor = 2.6f;
    system.spreadAngle = 20;
    system.shapeRadius = 0.3f;
    system.startColor = engine::Color(0.62f, 0.7f, 0.36f, 0.55f);
    // The keys stay white and lower only the alpha, so the puffs fade out without a change of
    // tint.
    system.colorOverLifetime.keys = {{0, engine::Color::white()}, {1, engine::Color(1, 1, 1, 0)}};
    system.sortingOrder = 2;
}

// Returns the concrete type, whose address BuildTemplate then stores as a pointer to the shared
// base class.
template <class T>
T& AddRenderer(GameObject& root) {
    return root.AddComponent<T>();
}

// The name must match exactly to get a special class; any other armature gets the plain
// SceneItemPrefabCtrl. The later casts test the class chosen here, so a new special weapon needs
// its branch in this chain before its own block can run.
void BuildTemplate(GameObject& root, const std::string& name) {
    SceneItemPrefabCtrl* prefab = nullptr;
    if (name == "Armature_Aircraft")
        prefab = &AddRenderer<AircraftPrefabCtrl>(root);
    else if (name == "Armature_GasCloud")
        prefab = &AddRenderer<GasPrefabCtrl>(root);
    else if (name == "Armature_CourageBonus")
        prefab = &AddRenderer<MoneyBonusItemPrefabCtrl>(root);
    else if (name == "Armature_MachineGunNest")
        prefab = &AddRenderer<SackMGGuyPrefabCtrl>(root);
    else if (name == "Armature_FieldGun")
        prefab = &AddRenderer<ArtilleryPrefabCtrl>(root);
    else
        prefab = &AddRenderer<SceneItemPrefabCtrl>(root);

    engine::Armature* armature = engine::ArmatureFactory::Build(name, &root);
    // Without an armature the renderer is still added and its state remembered, but it gets no
    // places, emitters or animator from this block.
    if (armature != nullptr) {
        prefab->Armature = armature;
        armature->sortingOrder = 1;
        // Attached to the bone, unlike the places from AtBone, which are set once and do not
        // follow the animation.
        if (HasBone(*armature, "GunPoint")) {
            GameObject& gunPoint = GameObject::Create("GunPoint", &root);
            armature->AttachToBone(gunPoint, "GunPoint");
            prefab->GunPoint = &gunPoint;
        }
        // The places are read before the PlayTimes calls below, so no loop started here has yet
        // moved the bones away from the rest pose.
        prefab->DeadStateParticleInstantiatePosition = AtBone(root, *armature, "DeadPoint", "DeadPoint");
        if (auto* nest = dynamic_cast<SackMGGuyPrefabCtrl*>(prefab))
            nest->SackMGGuyControllerPosition = AtBone(root, *armature, "GunnerPosition", "GunnerPosition");
        if (auto* gun = dynamic_cast<ArtilleryPrefabCtrl*>(prefab))
            gun->ArtilleryControllerPosition = AtBone(root, *armature, "GunnerPosition", "GunnerPosition");
        if (auto* gas = dynamic_cast<GasPrefabCtrl*>(prefab)) {
            gas->ParticleLeft = AtBone(root, *armature, "ParticleLeft", "ParticleLeft");
            gas->ParticleRight = AtBone(root, *armature, "ParticleRight", "ParticleRight");
            AddGasEmitter(gas->ParticleLeft.get());
            AddGasEmitter(gas->ParticleRight.get());
        }
        if (auto* aircraft = dynamic_cast<AircraftPrefabCtrl*>(prefab)) {
            auto& animator = root.AddComponent<engine::Animator>();
            // The curves address the armature's object and not the root, so the sway is added
            // below the root and leaves the root's own position free for moving the unit.
            animator.SetController(AircraftController(armature->gameObject().name()));
            aircraft->Animator = &animator;
            // The aircraft flies its loop while nothing else is asked of it.
            armature->PlayTimes("Run", 0);
        }
        if (auto* bonus = dynamic_cast<MoneyBonusItemPrefabCtrl*>(prefab)) {
            auto& animator = root.AddComponent<engine::Animator>();
            animator.SetController(MoneyBonusController(armature->gameObject().name()));
            bonus->Animator = &animator;
            armature->PlayTimes("Idle", 0);
        }
    }
    // Kept last so that the remembered state includes everything attached above.
    prefab->RememberTemplateState();
}

}  // namespace

const std::vector<std::string>& SceneItemPrefabCtrl::TemplateNames() {
    // Filled on the first call and kept, so folders added while the program runs are not picked
    // up.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(ArmatureFolder(), error)) {
            const std::string name = entry.path().filename().string();
            // Takes directories with the prefix and passes over loose files. The full folder name
            // is kept, prefix included, since BuildTemplate compares it and the factory builds
            // from it.
            if (entry.is_directory(error) && name.starts_with("Armature_")) out.push_back(name);
        }
        // Directory iteration has no guaranteed order; sorting makes the list the same on every
        // run.
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

// Nothing is loaded or checked here. The lambda copies the name, and the armature is built when
// the template's builder runs.
void SceneItemPrefabCtrl::RegisterTemplates() {
    for (const std::string& name : TemplateNames())
        engine::Templates::Register(name, [name](GameObject& root) { BuildTemplate(root, name); });
}
