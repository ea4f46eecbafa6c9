// The projectile templates: one per sheet in sprites/projectiles (its first frame as the picture,
// pivot and scale from the sheet), each with a smoke trail behind it.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/JsonValue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/storage/Files.hpp"
#include "units/ProjectileCtrl.hpp"

namespace {

// Turns the projectile sheets on disk into templates that can be built by name. TemplateNames
// lists the stems of the JSON files once and keeps the sorted list; RegisterTemplates walks it,
// parses each sheet and registers a builder under the stem. The parsing happens at registration,
// while the texture is loaded inside BuildProjectile, when a builder runs.
std::string ProjectileFolder() {
    return engine::Files::Combine(engine::Files::StreamingAssetsPath(), "sprites/projectiles");
}

// Falls back when the value found under the key is not a number, so a wrongly typed field in a
// sheet does not stop the build.
float NumberAt(const JsonValue& object, const char* key, float fallback) {
    const JsonValue value = object.Get(key);
    return value.IsNumber() ? static_cast<float>(value.NumericValue()) : fallback;
}

// The renderer and the trail are added and linked even when the sheet names no image or its
// texture does not load; the projectile then simply has no picture.
void BuildProjectile(engine::GameObject& root, const JsonValue& description, const std::string& folder) {
    auto& projectile = root.AddComponent<ProjectileCtrl>();
    engine::GameObject& picture = engine::GameObject::Create("Sprite", &root);
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = 2;
    projectile.SpriteRenderer = &sprite;

    const JsonValue meta = description.Get("meta");
    const JsonValue image = meta.Get("image");
    if (image.HasText()) {
        auto texture = engine::Texture::LoadFromFile(engine::Files::Combine(folder, image.Text()));
        if (texture) {
            texture->SetFilterMode(engine::FilterMode::Point);
            const JsonValue size = meta.Get("size");
            // Sizes are held to at least 1 because they are divisors below.
            const float sheetW = std::max(1.0f, NumberAt(size, "w", 1));
            const float sheetH = std::max(1.0f, NumberAt(size, "h", 1));
            const JsonValue frame = description.Get("frames").At(0).Get("frame");
            const float x = NumberAt(frame, "x", 0), y = NumberAt(frame, "y", 0);
            const float w = std::max(1.0f, NumberAt(frame, "w", 1)),
                        h = std::max(1.0f, NumberAt(frame, "h", 1));
            const JsonValue pivot = meta.Get("pivot");
            // The sheet counts y down from the top, the rect up from the bottom. On a 64x32 sheet
            // a 16x8 frame at (16, 8) gives x 0.25, y 1 - 16/32 = 0.5, and 0.25 for both width and
            // height.
            const engine::Rect rect{x / sheetW, 1.0f - (y + h) / sheetH, w / sheetW, h / sheetH};
            // The pivot is in frame pixels, flipped in y like the rect: y 2 in a frame 8 high
            // becomes 0.75. Without a pivot the halves give the centre, 0.5 and 0.5.
            sprite.sprite = engine::Sprite::Create(
                texture, rect, {NumberAt(pivot, "x", w / 2) / w, 1.0f - NumberAt(pivot, "y", h / 2) / h},
                NumberAt(meta, "pixelsPerUnit", 100));
        }
    }

    // Smoke behind the shell: a pale band that thins and fades within half a second.
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.time = 0.45f;
    trail.startWidth = 0.05f;
    trail.endWidth = 0.01f;
    trail.startColor = engine::Color(0.86f, 0.84f, 0.8f, 0.75f);
    trail.endColor = engine::Color(0.86f, 0.84f, 0.8f, 0);
    trail.sortingOrder = 1;
    projectile.SmokeTrail = &trail;
}

}  // namespace

const std::vector<std::string>& ProjectileCtrl::TemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::error_code error;
        // With the error code a missing folder yields an empty list instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(ProjectileFolder(), error))
            if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

void ProjectileCtrl::RegisterTemplates() {
    const std::string folder = ProjectileFolder();
    for (const std::string& name : TemplateNames()) {
        const std::string path = engine::Files::Combine(folder, name + ".json");
        std::string text;
        std::string parseError;
        JsonValue description;
        if (engine::Files::ReadAllText(path, text)) description = JsonValue::Parse(text, parseError);
        if (!description.IsObject()) {
            engine::Debug::LogError("Projectile sheet " + path + " does not read: " + parseError);
            continue;
        }
        // The builder outlives this loop, so it holds its own copies of the description and the
        // folder.
        engine::Templates::Register(name, [description, folder](engine::GameObject& root) {
            BuildProjectile(root, description, folder);
        });
    }
}
