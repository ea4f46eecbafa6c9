/*
 * Builds a small scene that exercises the renderers together: coloured and textured quads,
 * sprites, particles, world text and a screen overlay. Register() hands the scene manager a
 * builder function, which creates the objects, generates their textures in code and attaches small
 * components that animate them each frame. Sorting layers are set up before any renderer names
 * one, and components that depend on another component get it from the builder or look it up on
 * their own object.
 */
#include "engine/render/demos/RenderDemo.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

// Pixel centres are mapped to -1..1, so the disc touches the texture's edges at any `n`; for 64,
// column 0 lies at -0.984. The rim takes the outer 15 percent of the radius, about 5 pixels at
// that size. Pixels beyond radius 1 are not written and keep the transparent black of a new
// texture.
std::shared_ptr<Texture> DiscTexture(int n, Color fill, Color rim) {
    auto t = Texture::Create(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d <= 1.0f) t->SetPixel(x, y, d > 0.85f ? rim : fill);
        }
    return t;
}

std::shared_ptr<Texture> StripeTexture() {
    auto t = Texture::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Diagonal bands 16 pixels wide, repeating every 32. As 32 divides the texture size,
            // the pattern continues across neighbouring tiles: column 63 of row 0 falls in band 3,
            // and column 0 of the next tile starts with an even band, just as band 4 would.
            const bool stripe = ((x + y) / 16) % 2 == 0;
            t->SetPixel(x, y, stripe ? Color(0.45f, 0.36f, 0.22f) : Color(0.38f, 0.30f, 0.18f));
        }
    t->SetFilterMode(FilterMode::Point);
    return t;
}

// Scrolls the lane: its tiles slide left and wrap around.
class LaneScroller : public Component {
public:
    float speed = 0.8f;  // world units per second
    void Update() override {
        for (GameObject* tile : gameObject().children()) {
            Vector3 p = tile->transform().localPosition();
            p.x -= speed * Time::deltaTime();
            // Twelve tiles of width 1.5 span 18 units, so the wrap moves a tile to just behind the
            // last one. Adding 18 instead of assigning a position keeps the overshoot (-9.01
            // becomes 8.99) and so the spacing; a change to the tile count or width must change
            // both numbers here.
            if (p.x < -9.0f) p.x += 18.0f;
            tile->transform().SetLocalPosition(p);
        }
    }
};

// Marches along the lane, bobbing and turning, wrapping at the edges; its quad shows the frames
// of a two-frame strip in turn by rewriting its texture coordinates.
class Marcher : public Component {
public:
    float speed = 1.0f;
    float phase = 0;
    // Not owned. It must be set before the first Update(), which uses it without a null test;
    // BuildScene does so right after adding the component.
    QuadRenderer* quad = nullptr;
    void Update() override {
        Vector3 p = transform().localPosition();
        p.x += speed * Time::deltaTime();
        // Assigning the position drops the overshoot, unlike in the lane, as the marchers move at
        // different speeds and have no spacing to keep.
        if (p.x > 7.5f) p.x = -7.5f;
        p.y = -1.6f + 0.15f * std::sin(Time::time() * 6 + phase);
        transform().SetLocalPosition(p);
        transform().SetLocalEulerAngles({0, 0, 10 * std::sin(Time::time() * 3 + phase)});
        // The frame changes four times a second and `phase` shifts the start: at time 0.3 with
        // phase 0, 1.2 truncates to 1, so the right half of the strip (u from 0.5) is shown. The
        // phases are not negative, which keeps the remainder at 0 or 1.
        const int frame = static_cast<int>(Time::time() * 4 + phase) % 2;
        quad->SetUVRect({0.5f * static_cast<float>(frame), 0, 0.5f, 1});
    }
};

// Two frames side by side: a figure with its arms down, then up.
std::shared_ptr<Texture> MarcherStrip() {
    // Each frame is 16 pixels wide, half the texture, to match the 0.5 steps of Marcher's texture
    // rectangle. The figure uses columns 3 to 12 of its frame, so transparent columns separate the
    // two frames.
    auto t = Texture::Create(32, 32);
    for (int f = 0; f < 2; ++f) {
        const int ox = f * 16;
        for (int y = 2; y < 22; ++y)
            for (int x = 5; x < 11; ++x)
                t->SetPixel(ox + x, y, Color::white());  // body
        for (int y = 22; y < 28; ++y)
            for (int x = 5; x < 11; ++x)
                t->SetPixel(ox + x, y, Color(1, 0.85f, 0.7f));  // head
        const int armY = f == 0 ? 10 : 20;
        for (int y = armY; y < armY + 6; ++y) {
            t->SetPixel(ox + 3, y, Color::white());
            t->SetPixel(ox + 4, y, Color::white());
            t->SetPixel(ox + 11, y, Color::white());
            t->SetPixel(ox + 12, y, Color::white());
        }
    }
    t->SetFilterMode(FilterMode::Point);
    return t;
}

// Moves to the pointer when it is pressed.
class PointerMarker : public Component {
public:
    void Update() override {
        if (!Input::GetMouseButtonDown(0)) return;
        Camera* cam = Camera::main();
        if (!cam) return;
        const Vector2 s = Input::mousePosition();
        // The depth 10 matches the distance from the camera, which BuildScene puts at z = -10, to
        // the plane z = 0 that holds the marker. Moving the camera in z means changing this number
        // too.
        Vector3 w = cam->ScreenToWorldPoint({s.x, s.y, 10});
        w.z = 0;
        transform().SetPosition(w);
        // Relies on a SpriteRenderer on the same object, which BuildScene adds before this
        // component.
        gameObject().GetComponent<SpriteRenderer>()->color = Color(1, 0.9f, 0.2f, 1);
    }
};

// The overlay line: frame number and what the pipeline drew last frame.
class DemoOverlay : public Component {
public:
    void OnEnable() override {
        // The callback captures `this`, so it must not outlive the component; the id is kept for
        // OnDisable() to remove it.
        id_ = RenderPipeline::AddOverlay(100, [this] { DrawOverlay(); });
    }
    void OnDisable() override { RenderPipeline::RemoveOverlay(id_); }

private:
    void DrawOverlay() {
        auto font = Font::Default(20, false);
        if (!font) return;
        const auto& s = RenderPipeline::lastFrameStats();
        const std::string line = "frame " + std::to_string(Time::frameCount()) + "   renderers " +
                                 std::to_string(s.renderers) + "   batches " + std::to_string(s.batches);
        Graphics::DrawQuad(nullptr, Rect(8, 8, font->MeasureText(line).x + 16, font->LineHeight() + 8),
                           Color(0, 0, 0, 0.5f));
        font->DrawText(line, {16, 12}, Color::white());
    }
    RenderPipeline::OverlayId id_ = 0;
};

void BuildScene(Scene&) {
    // Comes first because the renderers below refer to these layers by name.
    SortingLayer::SetLayers({"Background", "Default", "Foreground"});

    GameObject& camObj = GameObject::Create("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().SetLocalPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = 3.6f;
    cam.backgroundColor = Color(0.1f, 0.1f, 0.15f);

    // Sky: one quad with a colour per corner.
    GameObject& sky = GameObject::Create("Sky");
    sky.transform().SetLocalPosition({0, 0, 5});
    auto& skyQuad = sky.AddComponent<QuadRenderer>();
    skyQuad.SetSortingLayerName("Background");
    // Covers y from -2 to 3.6. The lane's tiles, placed at -2.8 with a rectangle from -0.8 to 0.8,
    // fill -3.6 to -2, so the two meet at y = -2 without a gap.
    skyQuad.SetRect({-8, -2, 16, 5.6f});
    skyQuad.colors[0] = skyQuad.colors[3] = Color(0.85f, 0.75f, 0.55f);
    skyQuad.colors[1] = skyQuad.colors[2] = Color(0.25f, 0.45f, 0.80f);

    // The lane: tiles of a striped texture that scroll.
    GameObject& lane = GameObject::Create("Lane");
    lane.transform().SetLocalPosition({0, 0, 1});
    auto stripes = StripeTexture();
    for (int i = 0; i < 12; ++i) {
        GameObject& tile = GameObject::Create("Tile" + std::to_string(i), &lane);
        tile.transform().SetLocalPosition({-9.0f + 1.5f * static_cast<float>(i), -2.8f, 0});
        auto& q = tile.AddComponent<QuadRenderer>();
        q.SetSortingLayerName("Background");
        // The tiles share the sky's layer, so the order within the layer has to set them in front.
        q.sortingOrder = 1;
        q.texture = stripes;
        q.SetRect({0, -0.8f, 1.5f, 1.6f});
    }
    lane.AddComponent<LaneScroller>();

    // Marching figures on quads with a colour per vertex.
    auto strip = MarcherStrip();
    const Color tints[4] = {Color(0.9f, 0.3f, 0.3f), Color(0.3f, 0.8f, 0.4f), Color(0.3f, 0.5f, 0.95f),
                            Color(0.95f, 0.8f, 0.3f)};
    for (int i = 0; i < 4; ++i) {
        GameObject& m = GameObject::Create("Marcher" + std::to_string(i));
        // Only the starting x matters (-6, -2.5, 1 and 4.5); Marcher rewrites y every frame around
        // the same -1.6.
        m.transform().SetLocalPosition({-6.0f + 3.5f * i, -1.6f, 0});
        auto& q = m.AddComponent<QuadRenderer>();
        q.texture = strip;
        q.SetRect({-0.4f, 0, 0.8f, 1.6f});
        q.SetColor(tints[i]);
        q.colors[1] = q.colors[2] = Color::white();
        auto& mover = m.AddComponent<Marcher>();
        mover.quad = &q;
        mover.speed = 0.8f + 0.3f * i;
        mover.phase = static_cast<float>(i);
    }

    // Overlapping sprites: the sorting order decides the cover, not the creation order.
    auto disc = DiscTexture(64, Color::white(), Color(0.1f, 0.1f, 0.1f));
    // The creation order is blue, red, green, but the orders 2, 0 and 1 stack them red, green,
    // blue from back to front, so the disc made first ends on top.
    const struct {
        float x;
        int order;
        Color color;
    } discs[3] = {{1.0f, 2, Color(0.2f, 0.4f, 1.0f)},
                  {0.0f, 0, Color(1.0f, 0.25f, 0.25f)},
                  {0.5f, 1, Color(0.25f, 0.9f, 0.35f)}};
    for (int i = 0; i < 3; ++i) {
        GameObject& d = GameObject::Create("Disc" + std::to_string(i));
        d.transform().SetLocalPosition({discs[i].x - 0.5f, 1.0f, 0});
        d.transform().SetLocalScale({2, 2, 1});
        auto& r = d.AddComponent<SpriteRenderer>();
        r.sprite = Sprite::Create(disc);
        // All three sprites share one texture. Its white fill takes on the multiplied colour,
        // while the nearly black rim stays dark.
        r.color = discs[i].color;
        r.sortingOrder = discs[i].order;
    }
    // A translucent sprite on the foreground layer covers all of them.
    GameObject& veil = GameObject::Create("Veil");
    veil.transform().SetLocalPosition({0.5f, 0.4f, 0});
    veil.transform().SetLocalScale({6, 1.2f, 1});
    auto& veilR = veil.AddComponent<SpriteRenderer>();
    veilR.sprite = Sprite::Create(Graphics::WhiteTextureShared(), {}, {0.5f, 0.5f}, 1.0f);
    veilR.sprite->pixelsPerUnit = 1;
    veilR.color = Color(1, 1, 1, 0.35f);
    veilR.SetSortingLayerName("Foreground");

    // Smoke.
    GameObject& smoke = GameObject::Create("Smoke");
    smoke.transform().SetLocalPosition({-4.5f, -1.2f, 0});
    auto& ps = smoke.AddComponent<ParticleSystem>();
    ps.emissionRate = 30;
    ps.startLifetime = 2.5f;
    ps.startSpeed = 1.2f;
    ps.startSize = 0.35f;
    ps.endSizeFactor = 3;
    ps.gravityModifier = -0.02f;
    ps.spreadAngle = 15;
    ps.startColor = Color(0.8f, 0.8f, 0.8f, 0.8f);
    ps.colorOverLifetime.keys = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    ps.sortingOrder = 5;

    // World text.
    GameObject& title = GameObject::Create("Title");
    title.transform().SetLocalPosition({0, 2.8f, 0});
    auto& text = title.AddComponent<TextRenderer>();
    text.text = "Render demo";
    text.fontSize = 48;
    text.bold = true;
    // One font pixel is 0.012 world units, so the font size of 48 corresponds to 0.576 units. A
    // larger fontSize with a proportionally smaller characterSize keeps the size on screen and
    // adds detail.
    text.characterSize = 0.012f;
    text.color = Color(1, 1, 1, 1);
    text.SetSortingLayerName("Foreground");

    // The pointer marker.
    GameObject& marker = GameObject::Create("Marker");
    marker.transform().SetLocalPosition({5, 2.5f, 0});
    marker.transform().SetLocalEulerAngles({0, 0, 45});
    marker.transform().SetLocalScale({0.3f, 0.3f, 1});
    auto& mr = marker.AddComponent<SpriteRenderer>();
    mr.sprite = Sprite::Create(Graphics::WhiteTextureShared(), {}, {0.5f, 0.5f}, 1.0f);
    mr.color = Color(0.6f, 0.6f, 0.6f, 1);
    mr.SetSortingLayerName("Foreground");
    // The veil and the title are on this layer too; the high order keeps the marker above them
    // wherever it is moved.
    mr.sortingOrder = 10;
    marker.AddComponent<PointerMarker>();

    GameObject::Create("Overlay").AddComponent<DemoOverlay>();
}

}  // namespace

// Must run before the scene is requested by its name. The objects are created when BuildScene is
// called, not by passing it here.
void RenderDemo::Register() {
    SceneManager::RegisterScene(kSceneName, BuildScene);
}

}  // namespace engine
