// The effect templates: one per sheet under sprites/effects (see ParticleItemCtrl.hpp). A sheet
// description is read once, when its template is registered; its picture once, on the first build.
// "Trail01" is the one effect that moves: a tracer (ShotTracerCtrl) carrying the sheet's picture and a
// trail.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "common/JsonValue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/storage/Files.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/ShotTracerCtrl.hpp"

using engine::GameObject;

namespace {

int IntAt(const JsonValue& object, std::string_view key, int fallback = 0) {
    const JsonValue value = object.Get(key);
    return value.IsNumber() ? static_cast<int>(value.NumericValue()) : fallback;
}

std::string EffectFolder() {
    return engine::Files::Combine(engine::Files::StreamingAssetsPath(), "sprites/effects");
}

// The particles an effect throws at each show: how many, and what they look like.
struct Burst {
    int count = 0;
    engine::Color color = engine::Color::white();
    float speed = 1;
    float lifetime = 0.4f;
    float size = 0.03f;
    float endSize = 1;
    float gravity = 0;
    float spread = 60;
};

Burst BurstOf(const std::string& name) {
    if (name == "BloodSplatterFX") return {5, {0.62f, 0.05f, 0.05f, 1}, 1.1f, 0.35f, 0.03f, 0.7f, 0.9f, 70};
    if (name == "DeadStateParticleSystem")
        return {6, {0.45f, 0.44f, 0.42f, 0.7f}, 0.3f, 1.2f, 0.1f, 2.2f, -0.05f, 50};
    if (name == "ExplosionLargeFX") return {12, {1, 0.62f, 0.2f, 1}, 2.2f, 0.5f, 0.05f, 0.4f, 1.2f, 80};
    if (name == "ExplosionSmallFX") return {6, {1, 0.7f, 0.25f, 1}, 1.6f, 0.4f, 0.04f, 0.4f, 1.2f, 80};
    if (name == "SmokePuffFX") return {3, {0.6f, 0.6f, 0.58f, 0.6f}, 0.25f, 0.9f, 0.08f, 2, -0.05f, 40};
    return {};
}

std::shared_ptr<engine::Texture> Picture(const std::string& folder, const JsonValue& meta) {
    static std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> pictures;
    const JsonValue image = meta.Get("image");
    if (!image.HasText() || image.Text().empty()) return nullptr;
    const std::string path = engine::Files::Combine(folder, image.Text());
    auto found = pictures.find(path);
    if (found != pictures.end()) return found->second;
    auto picture = engine::Texture::LoadFromFile(path);
    if (picture) picture->SetFilterMode(engine::FilterMode::Point);
    pictures.emplace(path, picture);
    return picture;
}

// The aircraft's shot trail: a tracer that flies from the muzzle to the shot point, its head the sheet's
// streak (bright end first), a glowing band fading behind it.
constexpr std::string_view kShotTrail = "Trail01";

void BuildShotTrail(GameObject& root, ParticleItemCtrl& effect, std::shared_ptr<engine::Texture> picture,
                    engine::Vector2 size, int order) {
    GameObject& tracerObject = GameObject::Create("Tracer", &root);
    auto& tracer = tracerObject.AddComponent<ShotTracerCtrl>();
    GameObject& head = GameObject::Create("Head", &tracerObject);
    auto& quad = head.AddComponent<engine::QuadRenderer>();
    // Half the sheet's size, its right (bright) end on the tracer's point.
    const engine::Vector2 half{size.x * 0.5f, size.y * 0.5f};
    quad.SetRect({-half.x, -half.y / 2, half.x, half.y});
    quad.texture = std::move(picture);
    quad.sortingOrder = order;
    effect.Flipbook = &quad;
    if (!effect.frameRects.empty()) quad.SetUVRect(effect.frameRects.front());
    tracer.Head = &head;

    auto& trail = tracerObject.AddComponent<engine::TrailRenderer>();
    trail.time = 0.07f;
    trail.startWidth = 0.025f;
    trail.endWidth = 0.005f;
    trail.minVertexDistance = 0.04f;
    trail.startColor = engine::Color(1.0f, 0.9f, 0.5f, 0.9f);
    trail.endColor = engine::Color(0.95f, 0.55f, 0.2f, 0);
    trail.sortingOrder = order;
    tracer.Trail = &trail;
}

void BuildEffect(GameObject& root, const std::string& name, const JsonValue& description,
                 const std::string& folder) {
    auto& effect = root.AddComponent<ParticleItemCtrl>();
    const JsonValue meta = description.Get("meta");
    const JsonValue size = meta.Get("size");
    const float sheetW = static_cast<float>(std::max(1, IntAt(size, "w", 1)));
    const float sheetH = static_cast<float>(std::max(1, IntAt(size, "h", 1)));
    const JsonValue frames = description.Get("frames");
    int frameW = 1, frameH = 1;
    for (std::size_t i = 0; i < frames.Count(); ++i) {
        const JsonValue frame = frames.At(i).Get("frame");
        const int x = IntAt(frame, "x"), y = IntAt(frame, "y"), w = IntAt(frame, "w"), h = IntAt(frame, "h");
        if (i == 0) {
            frameW = std::max(1, w);
            frameH = std::max(1, h);
        }
        // Texture rectangles have v up; the sheet's y runs from the top.
        effect.frameRects.emplace_back(static_cast<float>(x) / sheetW,
                                       1.0f - static_cast<float>(y + h) / sheetH,
                                       static_cast<float>(w) / sheetW, static_cast<float>(h) / sheetH);
    }
    effect.fps = static_cast<float>(std::max(1, IntAt(meta, "fps", 10)));
    effect.loop = meta.Get("loop").BoolValue();
    const float ppu = static_cast<float>(std::max(1, IntAt(meta, "pixelsPerUnit", 100)));
    const JsonValue pivot = meta.Get("pivot");
    const float px = static_cast<float>(IntAt(pivot, "x", frameW / 2));
    const float py = static_cast<float>(IntAt(pivot, "y", frameH / 2));

    effect.duration = static_cast<float>(std::max<std::size_t>(1, effect.frameRects.size())) / effect.fps;

    // The stain on the ground lies among the units; everything else shows over them.
    const int order = name == "BloodSplashFX" ? 0 : 1;
    if (name == kShotTrail) {
        BuildShotTrail(root, effect, Picture(folder, meta),
                       {static_cast<float>(frameW) / ppu, static_cast<float>(frameH) / ppu}, order);
        return;
    }
    // One object an effect (a battle shows thousands): the quad on the root, its corners placing the
    // frame's pivot on the effect's position.
    auto& quad = root.AddComponent<engine::QuadRenderer>();
    quad.SetRect({-px / ppu, (py - static_cast<float>(frameH)) / ppu, static_cast<float>(frameW) / ppu,
                  static_cast<float>(frameH) / ppu});
    quad.texture = Picture(folder, meta);
    quad.sortingOrder = order;
    effect.Flipbook = &quad;
    if (!effect.frameRects.empty()) quad.SetUVRect(effect.frameRects.front());

    // Effects that throw particles have a system for them, lasting as long as the flipbook.
    const Burst burst = BurstOf(name);
    if (burst.count <= 0) return;
    auto& system = root.AddComponent<engine::ParticleSystem>();
    effect.Particles = &system;
    system.duration = effect.duration;
    system.loop = false;
    system.emissionRate = 0;
    system.maxParticles = std::max(1, burst.count * 2);
    system.startColor = burst.color;
    system.startSpeed = burst.speed;
    system.startLifetime = burst.lifetime;
    system.startSize = burst.size;
    system.endSizeFactor = burst.endSize;
    system.gravityModifier = burst.gravity;
    system.spreadAngle = burst.spread;
    system.colorOverLifetime.keys = {{0, engine::Color::white()}, {1, engine::Color(1, 1, 1, 0)}};
    system.sortingOrder = order;
    effect.burst = burst.count;
}

}  // namespace

const std::vector<std::string>& ParticleItemCtrl::TemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(EffectFolder(), error))
            if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

void ParticleItemCtrl::RegisterTemplates() {
    const std::string folder = EffectFolder();
    for (const std::string& name : TemplateNames()) {
        const std::string path = engine::Files::Combine(folder, name + ".json");
        std::string text;
        if (!engine::Files::ReadAllText(path, text)) {
            engine::Debug::LogError("Effect sheet " + path + " cannot be read");
            continue;
        }
        std::string parseError;
        JsonValue description = JsonValue::Parse(text, parseError);
        if (!description.IsObject()) {
            engine::Debug::LogError("Effect sheet " + path + " does not read: " + parseError);
            continue;
        }
        engine::Templates::Register(name, [name, description, folder](GameObject& root) {
            BuildEffect(root, name, description, folder);
        });
    }
}
