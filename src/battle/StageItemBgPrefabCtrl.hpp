#pragma once
// A backdrop instance: made inactive under the orchestrator's StageItemBGContainer at start-up (one per
// backdrop template) and initialised once; the battle in progress shows the one its mission names. It
// lives to the end of the process, and its colours carry over from one mission to the next that uses it.
//
// Parallax: Init remembers the world x of each layer; UpdateParallaxEffect (on every camera pan) puts
// each active layer at remembered x + camera x * (1 - relativeVelocity), y and z unchanged, with the
// camera x the world x of the main camera. So a pan of 10 to the right moves a layer of relative velocity
// 0.25 by 7.5.
//
// Templates: RegisterTemplates registers "BG_1" to "BG_7" from assets/backdrops/BG_<n>/backdrop.json:
// the layers back to front under the dynamics object, each a row of tiles wide enough for the longest
// lane, its lower edge at the description's `bottom`, drawn behind every lane object; its "dynamics"
// object gives the time-of-day and weather settings (DynamicsHelperCtrl::Configure). A description that
// is missing or unreadable gives one error line and a backdrop without layers.

#include <string>
#include <vector>

#include "battle/DynamicsHelperCtrl.hpp"
#include "battle/ParallaxLayerCtrl.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

class StageItemBgPrefabCtrl : public engine::Component {
public:
    // Drawn behind everything of the lane: the layers take orders from here up.
    static constexpr int kFirstSortingOrder = -1000;
    // World units from the lane's left end that the backdrop covers on the right, and on the left.
    static constexpr float kCoveredLaneLength = 90;
    static constexpr float kCoveredLeft = 8;

    // Entries may be empty.
    std::vector<engine::Ref<ParallaxLayerCtrl>> ParallaxLayers;
    engine::Ref<DynamicsHelperCtrl> DynamicsHelper;
    std::vector<float> _parallaxLayersInitialPositions;

    // Once, right after the instance is made.
    virtual void Init();
    void UpdateParallaxEffect();
    // The layer x for a camera x (see the header comment).
    static float ParallaxX(float initialX, float cameraX, float relativeVelocity);

    static std::vector<std::string> TemplateNames();
    static void RegisterTemplates();
    // Builds backdrop `name` from its description under `root`.
    static void BuildTemplate(engine::GameObject& root, const std::string& name);
};
