#pragma once
// The sprite-group renderer of a battlefield item: every animation is a grid sheet inside one atlas
// picture (data/SpriteGroup.hpp), and the renderer shows one cell at a time on a unit quad placed over
// the animation's crop of the captured frame. Each frame it also moves three points to where the sheet's
// composer recorded them: the gas mask, the gun point and the head point (where death effects appear).
// Pooled by the orchestrator under its template's name ("Sprites_<Key>", one template per group folder
// "<streaming assets>/Sprites_<Key>/" holding Texture.png and TextureData.json) and lent to an item's
// render helper between the item's set-up and its unload.
//
// Object make-up: the renderer's object > "Container" > "RenderPlane" (the quad), and beside the
// container "GunPoint" and "HeadPoint", and "Mask" when the template has a gas-mask picture (world
// scale: 100 pixels a unit, measured from the captured frame's centre, which stands on the renderer's
// origin).
//
// Rules:
// 1. States: ENTRY "Entry", IDLE "Idle", WALK "Run" (all looping), ATTACK "Attack" once, DESTROYED
//    "FallBack" in a boss mission and otherwise "FallBack" or "FallFront" at random, once, the mask
//    hidden first; SHAKE, HIT and any other state leave the animation running. A group without
//    "FallFront" plays "FallBack" instead and the other way round; a set the group lacks plays nothing.
//    The Gun object is hidden while walking and after death. The animator's trigger is the chosen set's
//    name, or empty.
// 2. Cells: set k's rectangle R in the atlas holds `rows` cells a line and `columns` lines, the first
//    line at the top. Each cell's texture coordinates leave out the transparent margin that the sheet
//    keeps around every picture, so the picture fills the quad and the recorded points stay on it.
// 3. Frame clock: in LateUpdate, frame = truncate((game time - start) x fps) mod frames; it stands
//    still while the battle is paused. A set played a number of times holds its last cell once done.
// 4. Restarting a set (SetFrame(-1)) shows cell 0 and moves the points to frame 0's places.
// 5. The mask takes its recorded rotation about the view axis in its own (local) frame, so on a
//    mirrored enemy it tilts with the picture.
// 6. Init restores the template state (white vertices, no blink or fade, no set playing, mask hidden,
//    gun shown) before it enters IDLE: a pooled renderer never shows its last life.
// 7. Blink and fade run as routines on the orchestrator (on the renderer when there is none), in the
//    pixel renderer's exact integer steps; Unload and StopBlink end them.
//
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataTypes.hpp"
#include "common/JsonValue.hpp"
#include "data/SpriteGroup.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class Animator;
class GameObject;
class QuadRenderer;
class Texture;
}  // namespace engine
class SceneItemBaseCtrl;

class SceneItemSpriteCtrl : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> GunPoint;
    engine::Ref<engine::GameObject> HeadPoint;
    engine::Ref<engine::GameObject> Gun;
    std::string itemName;
    // Shared by every clone of the template: a running battle never copies or changes it.
    std::shared_ptr<const SpriteGroup> spriteGroup;
    // The atlas picture given to the quad.
    std::shared_ptr<engine::Texture> material;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> renderPlane;
    engine::Ref<engine::QuadRenderer> meshFilter;
    std::vector<std::string> animations;

    std::string _currentAnimation;
    int _currentFrame = -1;
    float _playStartTime = 0;
    int _playTimes = 0;
    int _currentPlayTimes = 0;
    const SpriteSet* _currentSpriteSet = nullptr;
    engine::Vector2 _textureRectStartPos;
    Data::State _currentState = Data::State::IDLE;
    bool _stateSet = false;
    engine::Ref<SceneItemBaseCtrl> _parent;
    std::map<std::string, int, std::less<>> _animationToSpriteSetMap;
    std::vector<std::string> _fallAnimations{"FallBack", "FallFront"};
    engine::RoutineHandle _fadeOutCoroutine;
    engine::RoutineHandle _blinkCoroutine;
    bool _blinkStarted = false;

    // Builds the quad when the template has none; "Run" starts when no state has been set yet.
    void Awake() override;
    void Start() override;
    void LateUpdate() override { UpdateRenderPlane(); }
    void OnDestroy() override { Unload(); }

    // Fills the renderer from a texture-data document already read (its sets' rectangles assigned).
    void SetData(const SpriteGroupTextureData& data);
    // Restores the template state, finds the item above and enters IDLE.
    void Init();
    virtual void SetState(Data::State state);
    Data::State GetCurrentState() const { return _currentState; }
    // The set of that name, `playTimes` passes (0 = endless); see rule 1 for the fall-backs.
    void Play(std::string_view animation, int playTimes);
    void SetFrame(int frame);
    void UpdateRenderPlane();
    // The renderer's local z becomes -sortingOrder / 1000 (a higher order is nearer the camera).
    void SetSortingOrder(int sortingOrder);
    void WearMask(bool isTrue);
    void StartBlink();
    void StopBlink();
    void FadeOut(float time);
    void SetColor(engine::Color color);
    void Unload();
    // The current set's point for the current frame (local to the renderer); zero when none plays.
    engine::Vector3 GetGunPointPosition() const;
    engine::Vector3 GetHeadPosition() const;
    void _EnsureAnimationToSpriteSetMap();
    void _ResetAnimation();

    // The quad's texture coordinates, in the order of the engine quad's corners (bottom-left, top-left,
    // top-right, bottom-right).
    engine::Rect currentUV() const { return _uv; }

    // ---- Templates ----------------------------------------------------------------------------------------

    // The group folders "Sprites_<Key>" under the streaming-assets folder whose document and picture
    // read, in name order; each folder that does not read gives one error line and is left out.
    static const std::vector<std::string>& TemplateNames();
    // Registers one template per group of TemplateNames.
    static void RegisterTemplates();
    // Builds a renderer over a group (its sets' rectangles assigned) and its atlas picture.
    static void BuildTemplate(engine::GameObject& root, std::shared_ptr<const SpriteGroup> group,
                              std::string name, std::shared_ptr<engine::Texture> atlas);

private:
    void _CreateRenderPlane();
    void _RefreshRenderPlane();
    void _ShowCell(int cell);
    void _PlacePoints(int frame);
    engine::Component* RoutineOwner();
    engine::Routine _Blink(float time);
    engine::Routine _FadeOut(float time);

    engine::Rect _uv{0, 0, 1, 1};
};
