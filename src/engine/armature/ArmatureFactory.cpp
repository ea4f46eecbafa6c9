/*
 * Turns an armature name into a scene object. The data is loaded before the object is created, so
 * a failed load leaves nothing behind in the scene.
 */
#include "engine/armature/ArmatureFactory.hpp"

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureData.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

Armature* ArmatureFactory::Build(const std::string& name, GameObject* parent) {
    std::shared_ptr<const ArmatureData> data = ArmatureData::Load(name);
    if (!data) return nullptr;
    GameObject& object = GameObject::Create(name, parent);
    auto& armature = object.AddComponent<Armature>();
    armature.SetData(std::move(data));
    return &armature;
}

}  // namespace engine
