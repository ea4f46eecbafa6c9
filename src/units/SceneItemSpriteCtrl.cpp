/*
 * Plays grid-sheet animations on one textured quad and builds the templates for them from folders
 * on disk. ShippedGroups loads the groups, RegisterTemplates registers a builder for each, and
 * BuildTemplate fits a renderer with the shared group and atlas. In play, SetState picks a set
 * name, Play places the quad and starts the clock, and UpdateRenderPlane turns elapsed time into a
 * frame that SetFrame draws and counts. _currentSpriteSet points into spriteGroup, so the two must
 * change together. Init needs the renderer to hang under its item already, because it searches
 * upwards for the parent.
 */
#include "units/SceneItemSpriteCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "units/RenderFades.hpp"
#include "units/SceneItemBaseCtrl.hpp"

using engine::GameObject;

namespace {

constexpr const char* kTemplatePrefix = "Sprites_";

}  // namespace

void SceneItemSpriteCtrl::Awake() {
    _CreateRenderPlane();
}

void SceneItemSpriteCtrl::Start() {
    if (!_stateSet && spriteGroup) Play("Run", 0);
}

// Can run more than once, since both Awake and BuildTemplate call it: an object is created only
// where its reference is empty, while the texture is handed to the quad every time.
void SceneItemSpriteCtrl::_CreateRenderPlane() {
    if (!container) container = &GameObject::Create("Container", &gameObject());
    if (!renderPlane) {
        renderPlane = &GameObject::Create("RenderPlane", container.get());
        meshFilter = &renderPlane->AddComponent<engine::QuadRenderer>();
    }
    if (meshFilter) meshFilter->texture = material;
}

void SceneItemSpriteCtrl::SetData(const SpriteGroupTextureData& data) {
    itemName = data.name;
    // Nothing of the old group stays in play.
    _currentSpriteSet = nullptr;
    _currentAnimation.clear();
    _currentFrame = -1;
    // The group is copied, so the renderer does not depend on the caller's data. Replacing the old
    // group can free it, which is why the pointer into it is cleared first.
    spriteGroup = std::make_shared<SpriteGroup>(data.spriteGroup);
    animations.clear();
    for (const SpriteSet& set : spriteGroup->spriteSets)
        animations.push_back(set.name);
    if (meshFilter) meshFilter->texture = material;
    // The map must be emptied here because _EnsureAnimationToSpriteSetMap leaves a filled one
    // alone; the old indices would then be used on the new group's sets.
    _animationToSpriteSetMap.clear();
    _EnsureAnimationToSpriteSetMap();
}

void SceneItemSpriteCtrl::Init() {
    // The template state first: nothing of the last life shows.
    Unload();
    if (meshFilter) {
        meshFilter->texture = material;
        // Set on the quad directly, because this class's SetColor does nothing while the object is
        // inactive.
        meshFilter->SetColor(engine::Color::white());
    }
    if (Mask) Mask->SetActive(false);
    if (Gun) Gun->SetActive(true);
    // With the old name kept, Play would take a renderer that ended its last life in "Idle" as
    // already playing it and return without showing anything.
    _currentAnimation.clear();
    _currentSpriteSet = nullptr;
    _currentFrame = -1;
    _currentPlayTimes = 0;
    _playTimes = 0;

    // Found before SetState, which hands the head point to the parent.
    _parent = gameObject().GetComponentInParent<SceneItemBaseCtrl>(true);
    SetState(Data::State::IDLE);
}

// Records the state, then turns it into a set name and a number of passes. A state with no case of
// its own leaves the name empty, so it is stored but neither Play nor the animator is called.
void SceneItemSpriteCtrl::SetState(Data::State state) {
    _currentState = state;
    _stateSet = true;
    if (Gun) Gun->SetActive(state != Data::State::WALK && state != Data::State::DESTROYED);
    std::string chosen;
    int playTimes = 0;
    switch (state) {
        case Data::State::ENTRY:
            chosen = "Entry";
            break;
        case Data::State::IDLE:
            chosen = "Idle";
            break;
        case Data::State::WALK:
            chosen = "Run";
            break;
        case Data::State::ATTACK:
            chosen = "Attack";
            playTimes = 1;
            break;
        case Data::State::DESTROYED: {
            const SceneController* scene = SceneController::Current();
            if (scene && scene->currentMissionType == Data::MissionType::BOSSES) {
                chosen = "FallBack";
            } else {
                // The pick indexes _fallAnimations directly, so that list must never be empty.
                // Whether the group has the chosen fall is settled later, in Play.
                const int pick = engine::Random::Range(0, static_cast<int>(_fallAnimations.size()));
                chosen = _fallAnimations[static_cast<std::size_t>(pick)];
            }
            if (Mask) Mask->SetActive(false);
            playTimes = 1;
            break;
        }
        default:
            break;
    }
    if (!chosen.empty()) Play(chosen, playTimes);
    if (HeadPoint && _parent) _parent->DeadStateParticleInstantiatePosition = HeadPoint;
    if (engine::Animator* animator = Animator.get()) {
        // The trigger is the name chosen here, before any swap in Play: a group without
        // "FallFront" can show "FallBack" while the animator is sent "FallFront".
        if (!chosen.empty()) animator->SetTrigger(chosen);
    }
}

// Asking for the animation already in play changes nothing: neither its clock nor its number of
// passes is touched, so a repeated ATTACK does not start the attack again.
void SceneItemSpriteCtrl::Play(std::string_view animation, int playTimes) {
    if (animation == _currentAnimation) return;
    _EnsureAnimationToSpriteSetMap();
    const auto has = [this](std::string_view name) {
        return _animationToSpriteSetMap.find(name) != _animationToSpriteSetMap.end();
    };
    if (animation == "FallFront" && !has("FallFront"))
        animation = "FallBack";
    else if (animation == "FallBack" && !has("FallBack"))
        animation = "FallFront";
    _playTimes = playTimes;
    const auto found = _animationToSpriteSetMap.find(animation);
    if (found == _animationToSpriteSetMap.end() || !spriteGroup) return;
    _currentAnimation = std::string(animation);
    // A plain pointer into the group's vector, valid only as long as spriteGroup holds this same
    // group.
    _currentSpriteSet = &spriteGroup->spriteSets[static_cast<std::size_t>(found->second)];
    _RefreshRenderPlane();
    _textureRectStartPos = {_currentSpriteSet->rect.x, _currentSpriteSet->rect.y};
    _playStartTime = engine::Time::time();
    _currentFrame = -2;  // so that the restart below is never taken for the frame already shown
    SetFrame(-1);
}

// Sizes the unit quad to the crop and shifts it from the captured frame's centre to the crop's
// centre. A crop 80 wide at posX 50 in a frame 200 wide gets scale 0.8 and x = (50 + 40 - 100) /
// 100 = -0.1.
void SceneItemSpriteCtrl::_RefreshRenderPlane() {
    if (!renderPlane || !_currentSpriteSet) return;
    const SpriteSet& set = *_currentSpriteSet;
    const float w = static_cast<float>(set.width), h = static_cast<float>(set.height);
    engine::Transform& t = renderPlane->transform();
    t.SetLocalScale({w / 100, h / 100, 1});
    t.SetLocalPosition(
        {(static_cast<float>(set.posX) + w / 2 - static_cast<float>(set.originalWidth) / 2) / 100,
         (static_cast<float>(set.posY) + h / 2 - static_cast<float>(set.originalHeight) / 2) / 100, 0});
}

// Draws a frame and counts finished passes; a frame number lower than the last one means that the
// clock has wrapped. -1 is the restart: it clears the count and draws cell 0, but is stored as -1,
// so the clock's first frame 0 is not taken for a wrap.
void SceneItemSpriteCtrl::SetFrame(int frame) {
    if (!_currentSpriteSet || frame == _currentFrame) return;
    int shown = frame;
    if (frame == -1) {
        _currentPlayTimes = 0;
        shown = 0;
    } else if (frame < _currentFrame) {
        ++_currentPlayTimes;
    }
    // Returning before _currentFrame is stored is what holds the picture. With 8 frames and one
    // pass, the step from 7 to 0 raises the count to 1 and returns; later frames are still below 7
    // and return here too, and frame 7 itself equals the stored one.
    if (_playTimes > 0 && _currentPlayTimes >= _playTimes) return;
    // Also keeps a set with no frames from drawing anything.
    if (shown < 0 || shown >= _currentSpriteSet->frames) return;
    _ShowCell(shown);
    _currentFrame = frame;
    _PlacePoints(shown);
}

void SceneItemSpriteCtrl::_ShowCell(int cell) {
    const SpriteSet& set = *_currentSpriteSet;
    const engine::Rect& r = set.rect;
    // At least 1 each, so that the divisions below never divide by zero.
    const int rows = std::max(1, set.rows), lines = std::max(1, set.columns);
    const float cellW = r.width / static_cast<float>(rows);
    const float cellH = r.height / static_cast<float>(lines);
    const int column = cell % rows, line = cell / rows;
    const float uMin = r.x + cellW * static_cast<float>(column);
    const float vMin = r.y + cellH * static_cast<float>(lines - 1 - line);
    // The picture inside the cell: the margin is `spacing` pixels of the cell's width + 2 spacing.
    const float s = static_cast<float>(set.spacing);
    const float insetU = cellW * s / (static_cast<float>(set.width) + 2 * s);
    const float insetV = cellH * s / (static_cast<float>(set.height) + 2 * s);
    // For a cell 0.25 wide in u, width 120 and spacing 4, the inset is 0.25 x 4 / 128 = 0.0078125
    // on each side, which leaves 0.234375 for the picture.
    _uv = {uMin + insetU, vMin + insetV, cellW - 2 * insetU, cellH - 2 * insetV};
    if (meshFilter) meshFilter->SetUVRect(_uv);
}

// Moves the points to the places recorded for this frame. A list too short for the frame gives
// zero, so the point then sits at its parent's origin.
void SceneItemSpriteCtrl::_PlacePoints(int frame) {
    const SpriteSet& set = *_currentSpriteSet;
    const auto at = [frame](const std::vector<engine::Vector3>& list) {
        return static_cast<std::size_t>(frame) < list.size() ? list[static_cast<std::size_t>(frame)]
                                                             : engine::Vector3{};
    };
    // A hidden mask is placed when it is put on (WearMask), not every frame.
    if (Mask && Mask->activeSelf()) {
        engine::Vector3 position = at(set.maskPositions);
        // In front of the quad, which lies at z 0: a smaller z is nearer the camera.
        position.z = -0.1f;
        Mask->transform().SetLocalPosition(position);
        Mask->transform().SetLocalEulerAngles(at(set.maskRotations));
    }
    if (GunPoint) GunPoint->transform().SetLocalPosition(at(set.gunPointPositions));
    if (HeadPoint) HeadPoint->transform().SetLocalPosition(at(set.headPositions));
}

void SceneItemSpriteCtrl::UpdateRenderPlane() {
    // A set of one frame was already drawn by the restart in Play and needs no clock. Past this
    // line the modulus below is at least 2.
    if (!_currentSpriteSet || _currentSpriteSet->frames <= 1) return;
    const float elapsed = (engine::Time::time() - _playStartTime) * _currentSpriteSet->fps;
    // A float that does not fit an int must not be converted, so a negative, non-finite or huge
    // value counts as frame 0. At 12 fps with 10 frames, 1.5 s gives 18, which is frame 8.
    const int n = std::isfinite(elapsed) && elapsed > 0 && elapsed < 2e9f ? static_cast<int>(elapsed) : 0;
    SetFrame(n % _currentSpriteSet->frames);
}

// The order is expressed as depth alone, with x and y kept: order 620 gives z -0.62.
void SceneItemSpriteCtrl::SetSortingOrder(int sortingOrder) {
    engine::Vector3 local = transform().localPosition();
    local.z = -static_cast<float>(sortingOrder) / 1000.0f;
    transform().SetLocalPosition(local);
}

void SceneItemSpriteCtrl::WearMask(bool isTrue) {
    if (!Mask) return;
    // Switched on before it is placed, because _PlacePoints passes over an inactive mask. The
    // frame is raised to 0 since a set that has just restarted stores -1.
    Mask->SetActive(isTrue);
    if (isTrue && _currentSpriteSet) _PlacePoints(std::max(0, _currentFrame));
}

// An inactive scene object is passed over as well as a missing one. The result is null when the
// renderer is inactive too, and the callers then start no routine.
engine::Component* SceneItemSpriteCtrl::RoutineOwner() {
    SceneController* scene = SceneController::Current();
    if (scene && scene->gameObject().activeInHierarchy()) return scene;
    return gameObject().activeInHierarchy() ? this : nullptr;
}

void SceneItemSpriteCtrl::StartBlink() {
    StopBlink();
    engine::Component* owner = RoutineOwner();
    if (owner == nullptr) return;
    _blinkStarted = true;
    _blinkCoroutine = owner->StartCoroutine(_Blink(0.5f), "SceneItemSpriteCtrl.Blink");
}

// Sets no colour itself, so a blink cut short can leave its tint on the quad until something sets
// another; Init brings back white.
void SceneItemSpriteCtrl::StopBlink() {
    StopCoroutine(_blinkCoroutine);
    _blinkStarted = false;
}

engine::Routine SceneItemSpriteCtrl::_Blink(float time) {
    // The routine calls back through `this` while it may be running on the scene, so it must be
    // stopped before the renderer goes. OnDestroy does so through Unload.
    return unit_fades::Blink(time, [this](engine::Color color) { SetColor(color); });
}

// Any earlier fade is stopped first, so two fades never write the colour against each other.
void SceneItemSpriteCtrl::FadeOut(float time) {
    StopCoroutine(_fadeOutCoroutine);
    engine::Component* owner = RoutineOwner();
    if (owner == nullptr) return;
    _fadeOutCoroutine = owner->StartCoroutine(_FadeOut(time), "SceneItemSpriteCtrl.FadeOut");
}

engine::Routine SceneItemSpriteCtrl::_FadeOut(float time) {
    return unit_fades::FadeOut(time, [this](engine::Color color) { SetColor(color); });
}

void SceneItemSpriteCtrl::SetColor(engine::Color color) {
    if (!meshFilter || !gameObject().activeInHierarchy()) return;
    meshFilter->SetColor(color);
}

// Ends the colour routines only; the set, frame and colour stay as they are until Init resets
// them.
void SceneItemSpriteCtrl::Unload() {
    StopCoroutine(_fadeOutCoroutine);
    if (_blinkStarted || _blinkCoroutine) StopBlink();
}

// Reads the recorded list rather than the GunPoint object, so it also works for a template without
// one. A restarted set at -1 counts as frame 0, and a missing entry gives zero.
engine::Vector3 SceneItemSpriteCtrl::GetGunPointPosition() const {
    if (!_currentSpriteSet) return {};
    const auto& list = _currentSpriteSet->gunPointPositions;
    const int frame = std::max(0, _currentFrame);
    return static_cast<std::size_t>(frame) < list.size() ? list[static_cast<std::size_t>(frame)]
                                                         : engine::Vector3{};
}

// Works as GetGunPointPosition does, on the head list.
engine::Vector3 SceneItemSpriteCtrl::GetHeadPosition() const {
    if (!_currentSpriteSet) return {};
    const auto& list = _currentSpriteSet->headPositions;
    const int frame = std::max(0, _currentFrame);
    return static_cast<std::size_t>(frame) < list.size() ? list[static_cast<std::size_t>(frame)]
                                                         : engine::Vector3{};
}

// Maps each set name to its index, once per group. With duplicate names the first set wins,
// because emplace does not replace an existing key.
void SceneItemSpriteCtrl::_EnsureAnimationToSpriteSetMap() {
    if (!_animationToSpriteSetMap.empty() || !spriteGroup) return;
    for (std::size_t i = 0; i < spriteGroup->spriteSets.size(); ++i)
        _animationToSpriteSetMap.emplace(spriteGroup->spriteSets[i].name, static_cast<int>(i));
}

// Leaves the set and its start time alone. At -1, the next frame from the clock is always higher
// and so is not counted as a finished pass.
void SceneItemSpriteCtrl::_ResetAnimation() {
    _currentPlayTimes = 0;
    _currentFrame = -1;
}

// ---- Templates --------------------------------------------------------------------------------------------

namespace {

// One loaded folder: `name` is the folder's name and becomes the template's name, while `itemName`
// comes from the document inside.
struct ShippedGroup {
    std::string name;
    std::string itemName;
    std::shared_ptr<const SpriteGroup> group;
    std::shared_ptr<engine::Texture> atlas;
};

// The group folders that read: a document of the right shape and a picture. Each that does not gives
// one error line and no template. Read once, on the first call.
const std::vector<ShippedGroup>& ShippedGroups() {
    static const std::vector<ShippedGroup> groups = [] {
        std::vector<std::string> names;
        std::error_code error;
        const std::string root = engine::Files::StreamingAssetsPath();
        // With the error code given, a root folder that cannot be opened yields an empty listing
        // instead of an exception, and so no groups.
        for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory(error) && name.rfind(kTemplatePrefix, 0) == 0) names.push_back(name);
        }
        // Directory listings come in no fixed order; sorting gives the same template order on
        // every run.
        std::sort(names.begin(), names.end());
        std::vector<ShippedGroup> out;
        for (const std::string& name : names) {
            const std::string folder = engine::Files::Combine(root, name);
            const std::string path = engine::Files::Combine(folder, "TextureData.json");
            std::string text;
            if (!engine::Files::ReadAllText(path, text)) {
                engine::Debug::LogError("Sprite group " + path + " cannot be read");
                continue;
            }
            SpriteGroupTextureData data;
            std::string problem;
            if (!ReadTextureData(text, data, problem)) {
                engine::Debug::LogError("Sprite group " + path + " does not read: " + problem);
                continue;
            }
            const std::string picture = engine::Files::Combine(folder, "Texture.png");
            std::shared_ptr<engine::Texture> atlas = engine::Texture::LoadFromFile(picture);
            if (!atlas) {
                engine::Debug::LogError("Sprite group picture " + picture + " cannot be read");
                continue;
            }
            // Point sampling keeps the pixels sharp and does not blend in texels from neighbouring
            // cells.
            atlas->SetFilterMode(engine::FilterMode::Point);
            out.push_back({name, data.name, std::make_shared<const SpriteGroup>(std::move(data.spriteGroup)),
                           std::move(atlas)});
        }
        return out;
    }();
    return groups;
}

}  // namespace

const std::vector<std::string>& SceneItemSpriteCtrl::TemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ShippedGroup& group : ShippedGroups())
            out.push_back(group.name);
        return out;
    }();
    return names;
}

void SceneItemSpriteCtrl::RegisterTemplates() {
    // The builder captures its own copy of the entry, whose shared pointers keep the group and the
    // atlas alive for as long as the template is registered.
    for (const ShippedGroup& shipped : ShippedGroups()) {
        // Every clone shares the group and its atlas picture.
        engine::Templates::Register(shipped.name, [shipped](GameObject& root) {
            BuildTemplate(root, shipped.group, shipped.itemName, shipped.atlas);
        });
    }
}

void SceneItemSpriteCtrl::BuildTemplate(GameObject& root, std::shared_ptr<const SpriteGroup> group,
                                        std::string name, std::shared_ptr<engine::Texture> atlas) {
    auto& sprite = root.AddComponent<SceneItemSpriteCtrl>();
    // Set before the call below, which passes it to the quad, whether or not Awake has already
    // created that quad.
    sprite.material = std::move(atlas);
    sprite._CreateRenderPlane();
    // No gas-mask picture is drawn for the shipped groups, so their templates carry no Mask.
    sprite.GunPoint = &GameObject::Create("GunPoint", &root);
    sprite.HeadPoint = &GameObject::Create("HeadPoint", &root);
    sprite.itemName = std::move(name);
    sprite.spriteGroup = std::move(group);
    // A null group is accepted: the renderer then has no animations, and Play finds nothing to
    // start.
    if (sprite.spriteGroup)
        for (const SpriteSet& set : sprite.spriteGroup->spriteSets)
            sprite.animations.push_back(set.name);
    sprite._EnsureAnimationToSpriteSetMap();
}
