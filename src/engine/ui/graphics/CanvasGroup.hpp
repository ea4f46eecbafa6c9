#pragma once
// Group settings for a subtree: `alpha` multiplies the alpha of every graphic beneath (groups
// multiply down the hierarchy unless `ignoreParentGroups`); with `interactable` false the selectables
// beneath do not react; with `blocksRaycasts` false nothing beneath takes pointer hits.

#include "engine/core/Component.hpp"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Awake() override;
    void OnDestroy() override;

    // The product of the enabled groups' alphas from `object` up (stopping at a group that ignores
    // its parents), and whether all of them let interaction / raycasts through.
    static float EffectiveAlpha(const class GameObject& object);
    static bool AllowsInteraction(const class GameObject& object);
    static bool AllowsRaycasts(const class GameObject& object);
};

}  // namespace engine
