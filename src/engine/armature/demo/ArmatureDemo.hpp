#pragma once
// A scene to look at armatures: a camera over a strip of ground with two copies of the sample
// armature ("armatures/sample"), the left one playing "idle", the right one mirrored and playing
// "attack", both looping. The host runs it as `--demo armature`.

namespace engine {

// Builds the scene in the active scene. Objects: "Main Camera", "Ground", "IdleArmature",
// "AttackArmature". When the sample's files do not load, the error is logged and only the camera
// and the ground are built.
void BuildArmatureDemo();

}  // namespace engine
