#pragma once
// The pixel sprite-sheet renderer of a battlefield item: one sheet picture holding every frame of every
// animation, shown one frame at a time on a unit quad by rewriting the quad's texture coordinates.
// Pooled by the orchestrator under its template's name ("Pixel_<Key>", one template per sheet under
// sprites/units) and lent to an item's render helper between the item's set-up and its unload.
//
// The sheet description (JSON) is read once per sheet when its template is first built; every clone
// carries the parsed frames and ranges, so a running battle never parses it. Keys read: "frames"[i]
// ."frame".{x,y,w,h} (pixels, y from the top), "meta".size.{w,h}, "meta".frameTags[j].{name,from,to}
// (inclusive ranges) and the template values "meta".image, enemyImage, maskImage, enemyMaskImage, fps,
// pixelsPerUnit, pivot (the frame point standing on the item's position), gunPoint, loopDeathAnimation
// and filter ("point" unless it says "bilinear"). Other keys are ignored.
//
// Object make-up: the renderer's object > "Container" > "RenderPlane" (the quad, sized frame / pixels
// per unit and offset so the pivot lies on the renderer's origin) and "GunPoint" (the muzzle). A sheet
// with a mask picture (same layout as the sheet: the pixels a gas mask changes, frame by frame) gets a
// "Mask" quad under the render plane, drawn over it with the same frame while the unit wears its mask.
//
// Rules:
// 1. Frame clock: in LateUpdate, frame = from + truncate((game time - start) x fps) mod length of the
//    range playing; game time stands still while the battle is paused, and so does the animation.
// 2. Play(name) of the range already playing changes nothing. A range played a number of times holds
//    its last frame once they are done. "DieBack" on a sheet without it plays "Die" and does not slide.
// 3. Blink and fade run as routines on the orchestrator (on the renderer when there is none), in exact
//    integer steps; Unload and StopBlink end them, and so does the renderer's destruction.
// 4. Init restores the template state (white vertices, the render plane where the template put it, no
//    blink, fade or slide, no range playing, no mask) before it enters IDLE: a pooled renderer never
//    shows its last life.
// 5. The mask quad shows the frame the body shows, in the body's colour; it moves with the render plane
//    (the slide back of a death included).
//
// Main thread only.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataTypes.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Tween.hpp"

namespace engine {
class GameObject;
class QuadRenderer;
class Texture;
}  // namespace engine
class SceneItemBaseCtrl;

class SceneItemPixelSpriteCtrl : public engine::Component {
public:
    struct FrameData {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct AnimationData {
        std::string name;
        int from = 0, to = 0;
    };

    // A still picture: no frame is ever set; fades, blinks and colour changes do nothing.
    bool IsStaticPrefab = false;
    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::GameObject> GunPoint;
    engine::Ref<engine::GameObject> RenderPlane;
    // The quad on the render plane.
    engine::Ref<engine::QuadRenderer> MeshFilter;
    // The gas mask's quad (a child of the render plane), when the sheet has a mask picture; shown only
    // while the unit wears its mask.
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::QuadRenderer> MaskFilter;
    // The player's and the enemy's pictures of the sheet (the enemy's is the player's when the sheet has
    // none of its own).
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Texture> enemyTexture;
    // Each side's mask picture (the enemy's is the player's when the sheet has none of its own).
    std::shared_ptr<engine::Texture> maskTexture;
    std::shared_ptr<engine::Texture> enemyMaskTexture;

    int width = 0;
    int height = 0;
    std::vector<FrameData> frames;
    std::vector<AnimationData> animations;
    int pixelsPerUnit = 100;
    int fps = 10;
    bool loopDeathAnimation = false;
    // Where the template put the render plane (the pivot offset); Init puts it back.
    engine::Vector3 renderPlaneRestPosition;

    // Texture coordinates of the quad's vertices, in the quad's vertex order (-0.5,-0.5), (0.5,0.5),
    // (0.5,-0.5), (-0.5,0.5).
    std::array<engine::Vector2, 4> uv{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}};

    std::string _currentAnimation;
    AnimationData _currentAnimationSet;
    int _currentFrame = -1;
    int _currentPlayTimes = 0;
    int _playTimes = 0;
    float _playStartTime = 0;
    Data::State _currentState = Data::State::IDLE;
    engine::Ref<SceneItemBaseCtrl> _parent;
    std::vector<std::string> _dieAnimations{"Die", "DieBack"};
    engine::RoutineHandle _fadeOutCoroutine;
    engine::RoutineHandle _blinkCoroutine;
    bool _blinkStarted = false;
    engine::TweenHandle _pullBackTween;

    // Builds the quad when the template has none; the first range starts when no state has been set.
    void Awake() override;
    void Start() override;
    void LateUpdate() override { UpdateRenderPlane(); }
    void OnDestroy() override;

    // Fills width, height, frames and animations from a sheet description. A range that reaches past
    // the last frame is dropped with one error line; no "meta"."size" leaves 0 x 0, which shows frame
    // coordinates of 0 instead of dividing by 0.
    void SetData(const JsonValue& data);
    // Restores the template state, finds the item above and enters IDLE with the item's side's picture.
    void Init();
    virtual void SetState(Data::State state);
    Data::State GetCurrentState() const { return _currentState; }
    void Play(std::string_view animation, int playTimes, bool startRandomFrame);
    void SetFrame(int frame);
    void UpdateRenderPlane();
    // The renderer's local z becomes -sortingOrder / 1000 (a higher order is nearer the camera).
    void SetSortingOrder(int sortingOrder);
    // Shows or hides the mask quad (nothing for a sheet without a mask picture or a still picture).
    void WearMask(bool isTrue);
    bool IsWearingMask() const;
    // Shows the sheet's enemy pictures.
    void ApplyAsEnemy();
    void StartBlink();
    void StopBlink();
    void FadeOut(float time);
    void SetColor(engine::Color color);
    // The render plane slides 1 unit back along its local x over 0.8 s.
    void DeadPullBack();
    void Unload();
    bool _ContainsAnimation(std::string_view name) const;
    void _ResetAnimation();

    // ---- Templates ----------------------------------------------------------------------------------------

    // The sheets under sprites/units, by template name ("Pixel_<Key>"), in name order.
    static const std::vector<std::string>& TemplateNames();
    // Registers one template per sheet of TemplateNames.
    static void RegisterTemplates();
    // Builds a renderer over a parsed sheet description (the folder holds the pictures it names).
    static void BuildTemplate(engine::GameObject& root, const JsonValue& description,
                              const std::string& folder);

private:
    void _CreateRenderPlane();
    // Writes frame `index`'s texture coordinates to the quad.
    void ShowFrame(int index);
    void ApplyUV();
    engine::Component* RoutineOwner();
    engine::Routine _Blink(float time);
    engine::Routine _FadeOut(float time);
};
