/*
 * Builds the weather and backdrop objects of a battle in code: RegisterTemplates pairs each name
 * with a builder, and a builder fills the root it is given with controllers, child objects and
 * renderers. The rain, snow and leaf builders set only look, speed and density; RainItemCtrl::Init
 * later works out the box, the emission rate and the particle limit from the camera. Mist, bird
 * and smoke take their pictures through Frames, which reads a sheet's JSON and has LaneArt cut the
 * sprites. For bird and smoke, SheetFramesCtrl then cycles those sprites on game time.
 */
#include "battle/DynamicsItems.hpp"

#include <cmath>
#include <set>

#include "battle/BirdItemCtrl.hpp"
#include "battle/LaneArt.hpp"
#include "battle/MistItemCtrl.hpp"
#include "battle/RainItemCtrl.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Time.hpp"

using engine::GameObject;
using engine::ParticleSystem;

void SheetFramesCtrl::Update() {
    // An empty list has to leave here, because the modulo below would divide by zero.
    if (frames.empty()) return;
    auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) return;
    _time += engine::Time::deltaTime();
    // The index comes from the total time, not from a step per tick, so a long tick skips frames
    // and the loop keeps its speed. With 4 frames at 10 fps, 0.57 s gives floor(5.7) = 5 and 5 % 4
    // = frame 1. The product must not be negative, since it is cast to an unsigned type.
    const auto index = static_cast<std::size_t>(std::floor(_time * fps)) % frames.size();
    renderer->sprite = frames[index];
}

// Reads and parses the JSON on every call; only the cut sprites are shared, through LaneArt.
// `*fps` is written only once the sheet has named its picture, so a caller's preset survives a
// missing sheet.
std::vector<std::shared_ptr<engine::Sprite>> DynamicsItems::Frames(const std::string& name, float* fps) {
    const std::string folder = "sprites/weather/";
    const std::string path =
        engine::Files::Combine(engine::Files::StreamingAssetsPath(), folder + name + ".json");
    std::string text;
    // A failed read becomes an empty value, so a missing file and a description without a picture
    // name end in the same branch below.
    const JsonValue sheet = engine::Files::ReadAllText(path, text) ? JsonValue::Parse(text) : JsonValue();
    const JsonValue meta = sheet.Get("meta");
    std::vector<std::shared_ptr<engine::Sprite>> out;
    if (!meta.Get("image").HasText()) {
        static std::set<std::string, std::less<>> reported;
        // insert reports true only for a new name, which limits the error to one line per sheet
        // however often it is asked for.
        if (reported.insert(name).second)
            engine::Debug::LogError("DynamicsItems: no sheet at '" + path + "'");
        return out;
    }
    if (fps != nullptr) *fps = meta.Has("fps") ? meta.Get("fps").NumericValue() : 10.0f;
    const JsonValue pivot = meta.Get("pivot");
    for (const JsonValue& frame : sheet.Get("frames").Elements()) {
        const JsonValue rect = frame.Get("frame");
        // Rectangles and pivot are in pixels from the top-left, as LaneArt::Frame expects; one
        // pivot from `meta` serves all frames of the sheet.
        auto sprite = LaneArt::Frame(folder + meta.Get("image").Text(),
                                     {rect.Get("x").NumericValue(), rect.Get("y").NumericValue(),
                                      rect.Get("w").NumericValue(), rect.Get("h").NumericValue()},
                                     {pivot.Get("x").NumericValue(), pivot.Get("y").NumericValue()});
        // Frames that could not be cut are left out, so the list holds no nulls and callers may
        // use front() after an emptiness check. It can be shorter than the sheet, and later frames
        // then move up.
        if (sprite) out.push_back(std::move(sprite));
    }
    return out;
}

namespace {

// Art pixels of the weather sheets are drawn at twice the backdrop's scale, like the units'.
constexpr float kPictureScale = 2;
constexpr float kDistantScale = 1.5f;

// Settings shared by the particle builders; a builder overrides what differs afterwards, as snow
// and leaves do with the spread. The box gets no size here because RainItemCtrl::Init sets it from
// the view.
ParticleSystem& Emitter(GameObject& root, const char* name) {
    GameObject& object = GameObject::Create(name, &root);
    auto& emitter = object.AddComponent<ParticleSystem>();
    emitter.sortingOrder = DynamicsItems::kWeatherOrder;
    emitter.shape = ParticleSystem::EmitterShape::Box;
    emitter.spreadAngle = 0;
    emitter.loop = true;
    return emitter;
}

void BuildRain(GameObject& root) {
    auto& item = root.AddComponent<RainItemCtrl>();
    // Particles per second for each world unit of box width: Init multiplies it by the box's
    // width, so a wider view keeps the same density.
    item.perUnitWidth = 40;
    ParticleSystem& rain = Emitter(root, "Rain");
    // Straight down: upright streaks are whole-pixel rectangles, many times cheaper than slanted ones.
    rain.transform().SetLocalEulerAngles({0, 0, 180});
    rain.startSpeed = 17;
    rain.spreadAngle = 0;
    rain.startSize = 0.012f;
    rain.particleShape = ParticleSystem::ParticleShape::Streak;
    rain.streakSeconds = 0.02f;
    rain.startColor = engine::Color::FromRGBA8(186, 200, 218, 140);
    rain.randomSeed = 0x5a17;
}

void BuildSnow(GameObject& root) {
    auto& item = root.AddComponent<RainItemCtrl>();
    item.perUnitWidth = 5;
    ParticleSystem& snow = Emitter(root, "Snow");
    // Particles leave along the emitter's local up, so 186 degrees points at about (0.10, -0.99):
    // down with a slight drift to the right. No lifetime is set, since Init derives it from the
    // fall speed.
    snow.transform().SetLocalEulerAngles({0, 0, 186});
    snow.startSpeed = 1.4f;
    snow.spreadAngle = 8;
    snow.startSize = 0.045f;
    snow.particleShape = ParticleSystem::ParticleShape::Flake;
    snow.swayAmplitude = 0.25f;
    snow.swayFrequency = 0.35f;
    snow.startColor = engine::Color::FromRGBA8(246, 248, 252, 220);
    snow.randomSeed = 0x5e0f;
}

void BuildLeaves(GameObject& root) {
    auto& item = root.AddComponent<RainItemCtrl>();
    // Sends Init down its sideways branch, which keeps the lifetime set below instead of deriving
    // one from the fall.
    item.fromAbove = false;
    item.perUnitWidth = 0.6f;
    // Loaded once and shared by both emitters, which differ in tint, speed and seed.
    auto leaf = LaneArt::Picture("sprites/weather/LeafParticle.png", {0.5f, 0.5f});
    const engine::Color colours[2] = {engine::Color::FromRGBA8(150, 84, 40),
                                      engine::Color::FromRGBA8(190, 150, 60)};
    for (int i = 0; i < 2; ++i) {
        ParticleSystem& leaves = Emitter(root, i == 0 ? "Leaves" : "LeavesLight");
        // Blown to the right, sinking slowly.
        leaves.transform().SetLocalEulerAngles({0, 0, -100});
        leaves.startSpeed = 2.6f + 0.6f * static_cast<float>(i);
        leaves.spreadAngle = 12;
        leaves.startLifetime = 6;
        leaves.startSize = 0.12f;
        leaves.sprite = leaf;
        leaves.particleShape = ParticleSystem::ParticleShape::Flake;
        leaves.swayAmplitude = 0.35f;
        leaves.swayFrequency = 0.5f;
        leaves.startColor = colours[i];
        // In and out of sight softly rather than popping.
        leaves.colorOverLifetime.keys = {
            {0, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 1}}, {0.85f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
        // Separate seeds keep the two emitters from running on the same random sequence.
        leaves.randomSeed = 0x1eaf + static_cast<std::uint32_t>(i);
    }
}

void BuildMist(GameObject& root) {
    root.AddComponent<MistItemCtrl>();
    const auto frames = DynamicsItems::Frames("MistItem");
    // Without the sheet the root keeps its controller but gets no tiles.
    if (frames.empty()) return;
    // Width of one tile in world units, also used as the step, so that neighbours meet edge to
    // edge. A 320 pixel frame at 100 pixels per unit gives 3.2 * 2 = 6.4, hence 10 tiles from x =
    // -14 to 43.6. The step must be above zero or the loop would not end; LaneArt::Frame refuses
    // rectangles without width.
    const float width = frames.front()->rect.width / frames.front()->pixelsPerUnit * kPictureScale;
    // Enough of the band for the view anywhere on the lane: it lags the camera by 0.2 of its way.
    for (float x = -14; x < 48; x += width) {
        GameObject& tile = GameObject::Create("Mist", &root);
        // Local to the root, so MistItemCtrl moves the whole band by moving the root alone.
        tile.transform().SetLocalPosition({x, 0.9f, 0});
        tile.transform().SetLocalScale({kPictureScale, kPictureScale, 1});
        auto& renderer = tile.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = frames.front();
        renderer.sortingOrder = DynamicsItems::kMistOrder;
    }
}

void BuildBird(GameObject& root) {
    auto& bird = root.AddComponent<BirdItemCtrl>();
    GameObject& container = GameObject::Create("Container", &root);
    // The scale sits on the child that holds the picture, which leaves the root at its own scale.
    container.transform().SetLocalScale({kPictureScale, kPictureScale, 1});
    bird.Container = &container;
    auto& renderer = container.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = DynamicsItems::kBirdOrder;
    auto& frames = container.AddComponent<SheetFramesCtrl>();
    // The rate goes straight into the component, which keeps its default of 10 if the sheet is
    // missing.
    frames.frames = DynamicsItems::Frames("BirdItem", &frames.fps);
    // Shows a picture before the first Update has run; the check is needed because front() on an
    // empty vector is undefined.
    if (!frames.frames.empty()) renderer.sprite = frames.frames.front();
}

void BuildSmoke(GameObject& root) {
    GameObject& column = GameObject::Create("Smoke", &root);
    // Far off: smaller than the lane's pieces.
    column.transform().SetLocalScale({kDistantScale, kDistantScale, 1});
    auto& renderer = column.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = DynamicsItems::kSmokeOrder;
    auto& frames = column.AddComponent<SheetFramesCtrl>();
    // Same arrangement as the bird's, but the root gets no controller, so nothing set up here
    // moves the smoke.
    frames.frames = DynamicsItems::Frames("SmokeItem", &frames.fps);
    if (!frames.frames.empty()) renderer.sprite = frames.frames.front();
}

}  // namespace

// Kept by hand beside the list in RegisterTemplates: a new item has to be entered in both, spelled
// alike.
std::vector<std::string> DynamicsItems::TemplateNames() {
    return {"RainItem", "SnowItem", "LeafItem", "MistItem", "BirdItem", "SmokeItem"};
}

void DynamicsItems::RegisterTemplates() {
    engine::Templates::Register("RainItem", BuildRain);
    engine::Templates::Register("SnowItem", BuildSnow);
    engine::Templates::Register("LeafItem", BuildLeaves);
    engine::Templates::Register("MistItem", BuildMist);
    engine::Templates::Register("BirdItem", BuildBird);
    engine::Templates::Register("SmokeItem", BuildSmoke);
}
