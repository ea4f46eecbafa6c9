/*
 * Cuts sprites out of picture files and shares them through the engine's sprite table under string
 * keys. Picture and Frame first look for their own key and otherwise go to LoadTexture, which
 * holds each texture under the bare path. SheetFrame finds a rectangle in a unit sheet's JSON and
 * passes it to Frame. Failures travel up as null and are not stored, so a later call tries again.
 */
#include "battle/LaneArt.hpp"

#include <set>

#include "common/JsonValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"

namespace {

std::shared_ptr<engine::Texture> LoadTexture(std::string_view relativePath) {
    const std::string key = "lane:" + std::string(relativePath);
    // The sprite under the bare key serves only as the holder of its texture; Picture and Frame
    // store theirs under longer keys.
    if (auto cached = engine::Sprites::Get(key)) return cached->texture;
    const std::string path =
        engine::Files::Combine(engine::Files::StreamingAssetsPath(), std::string(relativePath));
    auto texture = engine::Files::Exists(path) ? engine::Texture::LoadFromFile(path) : nullptr;
    if (!texture) {
        static std::set<std::string, std::less<>> reported;
        // The set silences repeats of the message only; the file is still looked for on each call.
        if (reported.insert(std::string(relativePath)).second)
            engine::Debug::LogError("LaneArt: no picture at '" + path + "'");
        return nullptr;
    }
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->name = std::string(relativePath);
    engine::Sprites::Register(key, engine::Sprite::Create(texture));
    return texture;
}

}  // namespace

std::shared_ptr<engine::Sprite> LaneArt::Picture(std::string_view relativePath, engine::Vector2 pivot) {
    // The pivot is part of the key, so one picture asked for with two pivots gives two sprites on
    // one texture. to_string writes six decimals, as in "#pivot0.500000,0.500000".
    const std::string key = "lane:" + std::string(relativePath) + "#pivot" + std::to_string(pivot.x) + "," +
                            std::to_string(pivot.y);
    if (auto cached = engine::Sprites::Get(key)) return cached;
    auto texture = LoadTexture(relativePath);
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::Create(texture, {}, pivot);
    engine::Sprites::Register(key, sprite);
    return sprite;
}

// Converts from top-left to bottom-up coordinates. In a texture 128 high, a 32 x 32 rectangle at y
// = 16 starts at 128 - 16 - 32 = 80 from the bottom; a pivot of (16, 32) pixels becomes (0.5, 0),
// the middle of the lower edge.
std::shared_ptr<engine::Sprite> LaneArt::Frame(std::string_view relativePath, engine::Rect topLeftRect,
                                               engine::Vector2 pivotFromTopLeft) {
    const std::string key = "lane:" + std::string(relativePath) + "#" + std::to_string(topLeftRect.x) + "," +
                            std::to_string(topLeftRect.y) + "," + std::to_string(topLeftRect.width) + "," +
                            std::to_string(topLeftRect.height);
    if (auto cached = engine::Sprites::Get(key)) return cached;
    auto texture = LoadTexture(relativePath);
    // Besides being useless as a sprite, an empty rectangle would divide by zero in the pivot
    // below. It returns null without a log line.
    if (!texture || topLeftRect.width <= 0 || topLeftRect.height <= 0) return nullptr;
    // Sprites measure from the bottom row up.
    const engine::Rect rect{topLeftRect.x,
                            static_cast<float>(texture->height()) - topLeftRect.y - topLeftRect.height,
                            topLeftRect.width, topLeftRect.height};
    const engine::Vector2 pivot{pivotFromTopLeft.x / topLeftRect.width,
                                1.0f - pivotFromTopLeft.y / topLeftRect.height};
    auto sprite = engine::Sprite::Create(texture, rect, pivot);
    engine::Sprites::Register(key, sprite);
    return sprite;
}

// The JSON is read and parsed on each call, even when the sprite itself is already in the table,
// so a caller that needs a frame often does better to keep the result.
std::shared_ptr<engine::Sprite> LaneArt::SheetFrame(std::string_view sheetName, int frame) {
    const std::string folder = "sprites/units/";
    const std::string path = engine::Files::Combine(engine::Files::StreamingAssetsPath(),
                                                    folder + std::string(sheetName) + ".json");
    std::string text;
    const JsonValue sheet = engine::Files::ReadAllText(path, text) ? JsonValue::Parse(text) : JsonValue();
    const JsonValue rect = sheet.Get("frames").At(static_cast<std::size_t>(frame)).Get("frame");
    const JsonValue meta = sheet.Get("meta");
    if (!rect.IsObject() || !meta.Get("image").HasText()) {
        static std::set<std::string, std::less<>> reported;
        // Keyed by sheet, not by frame: after one missing frame, others of the same sheet go
        // unlogged.
        if (reported.insert(std::string(sheetName)).second)
            engine::Debug::LogError("LaneArt: no frame " + std::to_string(frame) + " in the sheet '" + path +
                                    "'");
        return nullptr;
    }
    const JsonValue pivot = meta.Get("pivot");
    return Frame(folder + meta.Get("image").Text(),
                 {rect.Get("x").NumericValue(), rect.Get("y").NumericValue(), rect.Get("w").NumericValue(),
                  rect.Get("h").NumericValue()},
                 {pivot.Get("x").NumericValue(), pivot.Get("y").NumericValue()});
}
