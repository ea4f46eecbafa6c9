#pragma once
// Builds armature objects by name from the files under "armatures/<name>/" in the assets folder
// (see FORMAT.md); the data is loaded once per name and shared.

#include <string>

namespace engine {

class Armature;
class GameObject;

class ArmatureFactory {
public:
    // Creates an object named `name` under `parent` (a root of the active scene when null) holding an
    // Armature in its rest pose, ready to draw. Null, with an error logged, when the armature's files
    // cannot be loaded; no object is created then.
    static Armature* Build(const std::string& name, GameObject* parent = nullptr);
};

}  // namespace engine
