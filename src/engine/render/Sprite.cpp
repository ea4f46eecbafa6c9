/*
 * Builds sprites, derives their texture coordinates and world size from the pixel rect, and keeps
 * a static table of them by name. The table shares ownership, so a removed sprite lives on while
 * others hold it.
 */
#include "engine/render/Sprite.hpp"

#include <algorithm>
#include <map>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    // Without a texture there is no size to take, so an empty rect stays empty.
    if (texture && (rect.width <= 0 || rect.height <= 0))
        rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Keeps worldSize from dividing by zero or turning negative.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->border = border;
    return s;
}

Rect Sprite::uvRect() const {
    if (!texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // In a 64x64 texture, a rect at (32, 0) of 16x16 gives (0.5, 0, 0.25, 0.25).
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Vector2 Sprite::worldSize() const {
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

namespace {
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> table;
    return table;
}
}  // namespace

void Sprites::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
    // The name is written into the shared sprite itself, so one registered under two names keeps
    // the later.
    if (sprite) sprite->name = name;
    // A null sprite is stored too: Has then answers true while Get returns null.
    Table()[name] = std::move(sprite);
}

std::shared_ptr<Sprite> Sprites::Get(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

bool Sprites::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}

void Sprites::Remove(std::string_view name) {
    auto it = Table().find(name);
    if (it != Table().end()) Table().erase(it);
}

// The map is ordered, so the names come out sorted.
std::vector<std::string> Sprites::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table())
        out.push_back(k);
    return out;
}

void Sprites::Clear() {
    Table().clear();
}

}  // namespace engine
