/*
 * Draws a unit as a textured quad and animates it by moving the quad's texture window over a
 * sprite sheet. RegisterTemplates reads the sheet descriptions and hands each one to a builder;
 * BuildTemplate later turns a description into frames, named ranges, shared pictures and the child
 * objects. For each life Init restores the template look and picks the side's pictures, after
 * which SetState chooses a range through Play. UpdateRenderPlane then derives the frame from the
 * time since Play, SetFrame counts finished passes, and ShowFrame writes the coordinates that the
 * body and the gas mask share.
 */
#include "units/SceneItemPixelSpriteCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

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
#include "units/RenderFades.hpp"
#include "units/SceneItemBaseCtrl.hpp"

using engine::GameObject;

namespace {

// The quad's vertex i (in the sheet order of `uv`) is the QuadRenderer's corner kQuadCorner[i]
// (QuadRenderer goes bottom-left, top-left, top-right, bottom-right).
constexpr int kQuadCorner[4] = {0, 2, 3, 1};

int IntAt(const JsonValue& object, std::string_view key, int fallback = 0) {
    const JsonValue value = object.Get(key);
    return value.IsNumber() ? static_cast<int>(value.NumericValue()) : fallback;
}

}  // namespace

void SceneItemPixelSpriteCtrl::Awake() {
    _CreateRenderPlane();
}

// Plays the sheet's first range when nothing has chosen an animation yet; one that Init or
// SetState has already started is left alone.
void SceneItemPixelSpriteCtrl::Start() {
    if (_currentAnimation.empty() && !animations.empty()) Play(animations.front().name, 0, false);
}

// The blink and the fade may be running on the scene controller and their callbacks hold this
// component, so they are stopped here along with the tween.
void SceneItemPixelSpriteCtrl::OnDestroy() {
    Unload();
    _pullBackTween.Cancel();
}

// Creates just the objects that are still unset, so a renderer that already has its container and
// plane merely gets its coordinates written again.
void SceneItemPixelSpriteCtrl::_CreateRenderPlane() {
    if (IsStaticPrefab) return;
    if (!Container) Container = &GameObject::Create("Container", &gameObject());
    if (!RenderPlane) {
        RenderPlane = &GameObject::Create("RenderPlane", Container.get());
        MeshFilter = &RenderPlane->AddComponent<engine::QuadRenderer>();
    }
    if (MeshFilter) ApplyUV();
}

// Replaces the frames and ranges with those of the description. The frames must be read first,
// because the ranges are checked against their count.
void SceneItemPixelSpriteCtrl::SetData(const JsonValue& data) {
    const JsonValue meta = data.Get("meta");
    const JsonValue size = meta.Get("size");
    width = IntAt(size, "w");
    height = IntAt(size, "h");
    frames.clear();
    for (const JsonValue& element : data.Get("frames").Elements()) {
        const JsonValue frame = element.Get("frame");
        frames.push_back({IntAt(frame, "x"), IntAt(frame, "y"), IntAt(frame, "w"), IntAt(frame, "h")});
    }
    animations.clear();
    const int count = static_cast<int>(frames.size());
    for (const JsonValue& tag : meta.Get("frameTags").Elements()) {
        AnimationData range{tag.Get("name").HasText() ? tag.Get("name").Text() : std::string(),
                            IntAt(tag, "from"), IntAt(tag, "to")};
        // Both ends of a range are inclusive: with 8 frames, 0..7 is kept and 0..8 is dropped. A
        // kept range therefore never points outside the frame list, and its length is at least 1.
        if (range.from < 0 || range.to < range.from || range.to >= count) {
            engine::Debug::LogError("Pixel sheet range \"" + range.name + "\" " + std::to_string(range.from) +
                                    ".." + std::to_string(range.to) + " lies outside its " +
                                    std::to_string(count) + " frames; dropped");
            continue;
        }
        animations.push_back(std::move(range));
    }
}

// Starts a new life on a reused renderer. The owning item's isEnemy must be set before this runs,
// since the side's pictures are chosen here.
void SceneItemPixelSpriteCtrl::Init() {
    // The template state first: nothing of the last life shows.
    Unload();
    // A pull-back still in progress would go on moving the plane after the reset, so it is
    // cancelled before the rest position is restored.
    _pullBackTween.Cancel();
    if (RenderPlane) RenderPlane->transform().SetLocalPosition(renderPlaneRestPosition);
    if (MeshFilter) {
        MeshFilter->texture = texture;
        MeshFilter->SetColor(engine::Color::white());
    }
    if (MaskFilter) {
        MaskFilter->texture = maskTexture;
        MaskFilter->SetColor(engine::Color::white());
    }
    if (Mask) Mask->SetActive(false);
    // Play ignores a request for the animation already current; without this clearing, a unit
    // whose last life ended in Idle would not start Idle afresh.
    _currentAnimation.clear();
    _currentAnimationSet = {};
    _currentFrame = -1;
    _currentPlayTimes = 0;
    _playTimes = 0;

    _parent = gameObject().GetComponentInParent<SceneItemBaseCtrl>(true);
    // Comes after the reset to the normal pictures above, which would otherwise overwrite the
    // enemy ones.
    if (_parent && _parent->isEnemy) ApplyAsEnemy();
    SetState(Data::State::IDLE);
}

void SceneItemPixelSpriteCtrl::ApplyAsEnemy() {
    if (MeshFilter && enemyTexture) MeshFilter->texture = enemyTexture;
    if (MaskFilter && enemyMaskTexture) MaskFilter->texture = enemyMaskTexture;
}

// Does nothing for a sheet without a mask picture, because BuildTemplate creates no Mask object
// for it.
void SceneItemPixelSpriteCtrl::WearMask(bool isTrue) {
    if (IsStaticPrefab || !Mask) return;
    Mask->SetActive(isTrue);
}

bool SceneItemPixelSpriteCtrl::IsWearingMask() const {
    return Mask && Mask->activeSelf();
}

// Maps the state to an animation and its number of passes, where 0 repeats without end. States not
// listed are recorded but leave the current animation running.
void SceneItemPixelSpriteCtrl::SetState(Data::State state) {
    _currentState = state;
    switch (state) {
        case Data::State::ENTRY:
        case Data::State::IDLE:
            Play("Idle", 0, false);
            break;
        case Data::State::WALK:
            Play("Run", 0, true);
            break;
        case Data::State::ATTACK:
            Play("Attack", 1, false);
            break;
        case Data::State::SHAKE:
            Play("Shake", 0, false);
            break;
        case Data::State::DESTROYED: {
            // The pick is used directly as an index, so _dieAnimations must hold at least one
            // name.
            const int pick = engine::Random::Range(0, static_cast<int>(_dieAnimations.size()));
            // Unless the sheet loops its death, it plays one pass and the body then rests on the
            // last frame shown.
            Play(_dieAnimations[static_cast<std::size_t>(pick)], loopDeathAnimation ? 0 : 1, false);
            break;
        }
        default:
            break;
    }
    if (_parent) _parent->DeadStateParticleInstantiatePosition = &gameObject();
}

// Asking for the current animation again neither restarts it nor changes its pass count; another
// animation has to come in between. A name the sheet lacks leaves the old range and its start time
// in place.
void SceneItemPixelSpriteCtrl::Play(std::string_view animation, int playTimes, bool startRandomFrame) {
    if (animation == _currentAnimation) return;
    // A sheet without DieBack falls back to Die, and the name is compared again because Die may
    // already be playing. Only a real DieBack also slides the body.
    if (animation == "DieBack") {
        if (_ContainsAnimation("DieBack")) {
            DeadPullBack();
        } else {
            animation = "Die";
            if (animation == _currentAnimation) return;
        }
    }
    _playTimes = playTimes;
    const AnimationData* found = nullptr;
    // The loop runs to the end, so if two ranges share a name the later one is used.
    for (const AnimationData& range : animations)
        if (range.name == animation) found = &range;
    if (found == nullptr) return;
    _currentAnimation = found->name;
    _currentAnimationSet = *found;
    // Moving the start up to 2 seconds into the past puts units that start running together out of
    // step; at 10 frames per second that is a lead of up to 20 frames.
    _playStartTime = engine::Time::time() - (startRandomFrame ? engine::Random::Range(0.0f, 2.0f) : 0.0f);
    // The value -1 marks a fresh start: the pass count returns to 0, and the next real frame is
    // larger than -1, so it is not mistaken for a wrap.
    SetFrame(-1);
}

// A frame number lower than the current one means the range has wrapped, which counts as one
// finished pass.
void SceneItemPixelSpriteCtrl::SetFrame(int frame) {
    if (IsStaticPrefab || frame == _currentFrame) return;
    int shown = frame;
    if (frame == -1) {
        _currentPlayTimes = 0;
        shown = 0;
    } else if (frame < _currentFrame) {
        ++_currentPlayTimes;
    }
    // Returns before _currentFrame changes, which holds the picture. For the range 4..7 played
    // once, 4, 5, 6 and 7 are shown; the next 4 raises the count to 1 and 7 stays on screen.
    if (_playTimes > 0 && _currentPlayTimes >= _playTimes) return;
    ShowFrame(shown);
    _currentFrame = frame;
}

// Changes texture coordinates only. The plane keeps the scale of frame 0, so a frame of another
// size is stretched to fit it.
void SceneItemPixelSpriteCtrl::ShowFrame(int index) {
    if (index < 0 || index >= static_cast<int>(frames.size())) return;
    const FrameData& r = frames[static_cast<std::size_t>(index)];
    // A sheet without its size gives coordinates of 0 rather than a division by 0.
    const auto over = [](float a, int b) { return b > 0 ? a / static_cast<float>(b) : 0.0f; };
    const float uLeft = over(static_cast<float>(r.x), width);
    // The sheet measures y down from the top while v runs up from the bottom. In a sheet 100 high,
    // a frame at y 0 with height 50 gets vBottom (100 - 0 - 50) / 100 = 0.5 and vTop 1.
    const float vBottom = over(static_cast<float>(height - r.y - r.h), height);
    const float uRight = uLeft + over(static_cast<float>(r.w), width);
    const float vTop = vBottom + over(static_cast<float>(r.h), height);
    uv = {{{uLeft, vBottom}, {uRight, vTop}, {uRight, vBottom}, {uLeft, vTop}}};
    ApplyUV();
}

// Body and mask get the same coordinates, which keeps the mask on the body's frame. This needs a
// mask picture laid out like the body's sheet.
void SceneItemPixelSpriteCtrl::ApplyUV() {
    for (engine::QuadRenderer* quad : {MeshFilter.get(), MaskFilter.get()}) {
        if (quad == nullptr) continue;
        for (int i = 0; i < 4; ++i)
            quad->uvs[kQuadCorner[i]] = uv[static_cast<std::size_t>(i)];
    }
}

// The frame comes from elapsed time rather than from a step per call, so a slow update skips
// frames instead of slowing the animation.
void SceneItemPixelSpriteCtrl::UpdateRenderPlane() {
    if (IsStaticPrefab || frames.size() < 2 || _currentAnimation.empty()) return;
    const float elapsed = (engine::Time::time() - _playStartTime) * static_cast<float>(fps);
    // A start time in the future or a value that is not finite counts as frame 0 of the range.
    const int n = std::isfinite(elapsed) && elapsed > 0 ? static_cast<int>(elapsed) : 0;
    const int length = _currentAnimationSet.to - _currentAnimationSet.from + 1;
    if (length <= 0) return;
    // At 10 frames per second, 0.65 s gives n = 6; in the range 4..7 of length 4 that is 4 + 6 % 4
    // = frame 6.
    SetFrame(_currentAnimationSet.from + n % length);
}

// Turns the order into depth: order 250 gives a local z of -0.25. The local x and y are kept.
void SceneItemPixelSpriteCtrl::SetSortingOrder(int sortingOrder) {
    engine::Vector3 local = transform().localPosition();
    local.z = -static_cast<float>(sortingOrder) / 1000.0f;
    transform().SetLocalPosition(local);
}

// Prefers the scene controller, so that a blink or fade does not depend on this object staying
// active. Null means neither object is active, and the callers then start nothing.
engine::Component* SceneItemPixelSpriteCtrl::RoutineOwner() {
    SceneController* scene = SceneController::Current();
    if (scene && scene->gameObject().activeInHierarchy()) return scene;
    return gameObject().activeInHierarchy() ? this : nullptr;
}

// Stops an earlier blink first, so that two never write the colour at once.
void SceneItemPixelSpriteCtrl::StartBlink() {
    if (IsStaticPrefab) return;
    StopBlink();
    engine::Component* owner = RoutineOwner();
    if (owner == nullptr) return;
    _blinkStarted = true;
    _blinkCoroutine = owner->StartCoroutine(_Blink(0.5f), "SceneItemPixelSpriteCtrl.Blink");
}

// Sets no colour itself: a blink stopped halfway leaves its last tint until something sets
// another, as Init does with white.
void SceneItemPixelSpriteCtrl::StopBlink() {
    if (IsStaticPrefab) return;
    StopCoroutine(_blinkCoroutine);
    _blinkStarted = false;
}

engine::Routine SceneItemPixelSpriteCtrl::_Blink(float time) {
    return unit_fades::Blink(time, [this](engine::Color color) { SetColor(color); });
}

// A new fade replaces the one under way. With no active owner the old fade is still stopped, but
// none begins.
void SceneItemPixelSpriteCtrl::FadeOut(float time) {
    if (IsStaticPrefab) return;
    StopCoroutine(_fadeOutCoroutine);
    engine::Component* owner = RoutineOwner();
    if (owner == nullptr) return;
    _fadeOutCoroutine = owner->StartCoroutine(_FadeOut(time), "SceneItemPixelSpriteCtrl.FadeOut");
}

engine::Routine SceneItemPixelSpriteCtrl::_FadeOut(float time) {
    return unit_fades::FadeOut(time, [this](engine::Color color) { SetColor(color); });
}

// Tints body and mask together. Calls made while the object is inactive are dropped, not kept for
// later.
void SceneItemPixelSpriteCtrl::SetColor(engine::Color color) {
    if (IsStaticPrefab || !MeshFilter || !gameObject().activeInHierarchy()) return;
    MeshFilter->SetColor(color);
    if (MaskFilter) MaskFilter->SetColor(color);
}

// Slides the body 1 unit toward negative local x in 0.8 s. It starts from wherever the plane is
// now, and Init puts the plane back for the next life.
void SceneItemPixelSpriteCtrl::DeadPullBack() {
    if (!RenderPlane) return;
    _pullBackTween.Cancel();
    engine::Vector3 to = RenderPlane->transform().localPosition();
    to.x -= 1.0f;
    _pullBackTween = engine::Tween::MoveLocal(*RenderPlane, to, 0.8f);
    _pullBackTween.SetEase(engine::Ease::InOutSine);
}

// Ends the blink and the fade but leaves colour, position and pictures as they are; Init resets
// those.
void SceneItemPixelSpriteCtrl::Unload() {
    StopCoroutine(_fadeOutCoroutine);
    if (_blinkStarted || _blinkCoroutine) StopBlink();
}

bool SceneItemPixelSpriteCtrl::_ContainsAnimation(std::string_view name) const {
    for (const AnimationData& range : animations)
        if (range.name == name) return true;
    return false;
}

// With the current frame at -1, the next frame shown starts a new pass count instead of
// registering as a wrap.
void SceneItemPixelSpriteCtrl::_ResetAnimation() {
    _currentFrame = -1;
    _currentPlayTimes = 0;
}

// ---- Templates --------------------------------------------------------------------------------------------

namespace {

struct SheetCache {
    JsonValue description;
    std::string folder;
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Texture> enemyTexture;
    std::shared_ptr<engine::Texture> maskTexture;
    std::shared_ptr<engine::Texture> enemyMaskTexture;
};

// The map lives as long as the program, so pictures once loaded stay available to later builds.
std::map<std::string, SheetCache, std::less<>>& Sheets() {
    static std::map<std::string, SheetCache, std::less<>> sheets;
    return sheets;
}

// Returns null when the sheet does not name this picture or the file does not load; for the enemy
// and mask pictures BuildTemplate treats that as an ordinary case.
std::shared_ptr<engine::Texture> LoadSheetPicture(const std::string& folder, const JsonValue& meta,
                                                  std::string_view key) {
    const JsonValue name = meta.Get(key);
    if (!name.HasText() || name.Text().empty()) return nullptr;
    auto picture = engine::Texture::LoadFromFile(engine::Files::Combine(folder, name.Text()));
    if (!picture) return nullptr;
    // Pixel art is drawn with point filtering unless the sheet asks otherwise.
    const JsonValue filter = meta.Get("filter");
    const bool bilinear = filter.HasText() && filter.Text() == "bilinear";
    picture->SetFilterMode(bilinear ? engine::FilterMode::Bilinear : engine::FilterMode::Point);
    return picture;
}

}  // namespace

// Builds the renderer on the given root. SetData must come first, since the sizes, the pivot and
// the first picture shown depend on its frames.
void SceneItemPixelSpriteCtrl::BuildTemplate(GameObject& root, const JsonValue& description,
                                             const std::string& folder) {
    auto& pixel = root.AddComponent<SceneItemPixelSpriteCtrl>();
    pixel.SetData(description);
    const JsonValue meta = description.Get("meta");
    // The lower limit of 1 keeps the animation moving, and for pixelsPerUnit it rules out a
    // division by 0 below.
    pixel.fps = std::max(1, IntAt(meta, "fps", 10));
    pixel.pixelsPerUnit = std::max(1, IntAt(meta, "pixelsPerUnit", 100));
    pixel.loopDeathAnimation = meta.Get("loopDeathAnimation").BoolValue();

    // The pictures are shared by every clone of the sheet, loaded on the first build.
    SheetCache* cache = nullptr;
    const JsonValue image = meta.Get("image");
    const std::string key = folder + "/" + (image.HasText() ? image.Text() : std::string());
    auto& sheets = Sheets();
    auto found = sheets.find(key);
    if (found == sheets.end()) {
        SheetCache made;
        made.texture = LoadSheetPicture(folder, meta, "image");
        made.enemyTexture = LoadSheetPicture(folder, meta, "enemyImage");
        made.maskTexture = LoadSheetPicture(folder, meta, "maskImage");
        made.enemyMaskTexture = LoadSheetPicture(folder, meta, "enemyMaskImage");
        // A picture that could not be loaded is stored as null too, so later builds with this key
        // do not try the file again.
        found = sheets.emplace(key, std::move(made)).first;
    }
    cache = &found->second;
    pixel.texture = cache->texture;
    // A sheet without enemy art uses the normal picture for both sides; the mask below follows the
    // same rule.
    pixel.enemyTexture = cache->enemyTexture ? cache->enemyTexture : cache->texture;
    pixel.maskTexture = cache->maskTexture;
    pixel.enemyMaskTexture = cache->enemyMaskTexture ? cache->enemyMaskTexture : cache->maskTexture;
    // A description without a usable size takes it from the picture. This must happen before
    // ShowFrame, which would otherwise produce coordinates of 0.
    if (pixel.texture && (pixel.width <= 0 || pixel.height <= 0)) {
        pixel.width = pixel.texture->width();
        pixel.height = pixel.texture->height();
    }

    // Frame 0's size over pixels per unit, the pivot (the feet) on the renderer's origin.
    const FrameData first = pixel.frames.empty() ? FrameData{0, 0, 1, 1} : pixel.frames.front();
    const float ppu = static_cast<float>(pixel.pixelsPerUnit);
    const JsonValue pivot = meta.Get("pivot");
    // The pivot is in pixels from the frame's top left corner, and each missing coordinate
    // defaults to the middle of the frame.
    const float px = static_cast<float>(IntAt(pivot, "x", first.w / 2));
    const float py = static_cast<float>(IntAt(pivot, "y", first.h / 2));
    pixel.Container = &GameObject::Create("Container", &root);
    pixel.RenderPlane = &GameObject::Create("RenderPlane", pixel.Container.get());
    pixel.MeshFilter = &pixel.RenderPlane->AddComponent<engine::QuadRenderer>();
    pixel.MeshFilter->texture = pixel.texture;
    // The quad is centred on its own position, so it is shifted by the distance from pivot to
    // centre. A 64 x 64 frame with pivot (32, 60) at 100 pixels per unit rests at (0, 0.28), which
    // puts the feet at the origin.
    pixel.renderPlaneRestPosition = {(static_cast<float>(first.w) / 2 - px) / ppu,
                                     (py - static_cast<float>(first.h) / 2) / ppu, 0};
    pixel.RenderPlane->transform().SetLocalPosition(pixel.renderPlaneRestPosition);
    pixel.RenderPlane->transform().SetLocalScale(
        {static_cast<float>(first.w) / ppu, static_cast<float>(first.h) / ppu, 1});
    if (pixel.maskTexture) {
        // Same place and size as the body's quad; drawn after it, so over it.
        pixel.Mask = &GameObject::Create("Mask", pixel.RenderPlane.get());
        pixel.MaskFilter = &pixel.Mask->AddComponent<engine::QuadRenderer>();
        pixel.MaskFilter->texture = pixel.maskTexture;
        pixel.Mask->SetActive(false);
    }
    // The gun point is in the same frame pixels as the pivot: with pivot (32, 60) and gun (50, 40)
    // it lands at (0.18, 0.2). It hangs under the container, so the plane's scale does not distort
    // it.
    const JsonValue gun = meta.Get("gunPoint");
    if (gun.IsObject()) {
        pixel.GunPoint = &GameObject::Create("GunPoint", pixel.Container.get());
        pixel.GunPoint->transform().SetLocalPosition({(static_cast<float>(IntAt(gun, "x")) - px) / ppu,
                                                      (py - static_cast<float>(IntAt(gun, "y"))) / ppu, 0});
    }
    pixel.ShowFrame(0);
}

namespace {

std::string SheetFolder() {
    return engine::Files::Combine(engine::Files::StreamingAssetsPath(), "sprites/units");
}

}  // namespace

// The folder is read once, on the first call, so sheets added later are not seen. A folder that
// cannot be opened gives an empty list, and sorting makes the order independent of the file
// system.
const std::vector<std::string>& SceneItemPixelSpriteCtrl::TemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(SheetFolder(), error))
            if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

// A sheet that cannot be read or parsed is logged and skipped, and the remaining ones still
// register. Pictures are not loaded here but when a template is first built.
void SceneItemPixelSpriteCtrl::RegisterTemplates() {
    const std::string folder = SheetFolder();
    for (const std::string& name : TemplateNames()) {
        const std::string path = engine::Files::Combine(folder, name + ".json");
        std::string text;
        if (!engine::Files::ReadAllText(path, text)) {
            engine::Debug::LogError("Pixel sheet " + path + " cannot be read");
            continue;
        }
        std::string parseError;
        JsonValue description = JsonValue::Parse(text, parseError);
        if (!description.IsObject()) {
            engine::Debug::LogError("Pixel sheet " + path + " does not read: " + parseError);
            continue;
        }
        // The builder runs after this loop has moved on, so it keeps its own copies of the
        // description and the folder.
        engine::Templates::Register(
            name, [description, folder](GameObject& root) { BuildTemplate(root, description, folder); });
    }
}
