#pragma once
// The templates of the backdrop's dynamic items, found by the orchestrator by name:
//   "RainItem"  rain streaks falling slantwise (RainItemCtrl over a streak emitter)
//   "SnowItem"  snowflakes drifting down and swaying (RainItemCtrl over a flake emitter)
//   "LeafItem"  leaves blown across the view by the wind (RainItemCtrl, two leaf colours)
//   "MistItem"  a band of mist low over the lane (MistItemCtrl over rows of the mist picture)
//   "BirdItem"  one bird flapping across (BirdItemCtrl, its picture under `Container`)
//   "SmokeItem" a column of distant smoke rising (the smoke sheet played in a loop)
// Rain, snow and leaves draw in front of the lane's units; the mist lies over the ground and the
// trenches but behind the units, so it never veils a soldier; birds fly between the backdrop and the
// lane's pieces, smoke rises among the far layers. Pictures come from assets/sprites/weather/.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

// Plays a sheet's frames in a loop on the sprite renderer of its object, on game time.
class SheetFramesCtrl : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    float fps = 10;

    void Update() override;

private:
    float _time = 0;
};

class DynamicsItems {
public:
    static constexpr int kWeatherOrder = 30000;
    static constexpr int kMistOrder = -60;
    static constexpr int kBirdOrder = -50;
    static constexpr int kSmokeOrder = -999;

    static std::vector<std::string> TemplateNames();
    static void RegisterTemplates();
    // The frames and frame rate of sprites/weather/<name>.json; empty (logged once) when it is missing.
    static std::vector<std::shared_ptr<engine::Sprite>> Frames(const std::string& name, float* fps = nullptr);
};
