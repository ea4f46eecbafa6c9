/*
 * Builds a scrolling backdrop from a JSON description and shifts its layers against the camera.
 * The registered builders run BuildTemplate, which creates the layer objects and fills
 * ParallaxLayers from back to front. Init then stores one start x per layer, and
 * UpdateParallaxEffect pairs the two lists by index. Init therefore has to run after the layers
 * exist and before the first pan, and the list must keep its order afterwards.
 */
#include "battle/StageItemBgPrefabCtrl.hpp"

#include <cmath>

#include "battle/LaneArt.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/storage/Files.hpp"

using engine::GameObject;

void StageItemBgPrefabCtrl::Init() {
    if (!DynamicsHelper) DynamicsHelper = gameObject().GetComponentInChildren<DynamicsHelperCtrl>(true);
    // Empty entries keep 0 here, so the indices still match ParallaxLayers. A repeated call after
    // a pan would take the shifted positions as the new starting points.
    _parallaxLayersInitialPositions.assign(ParallaxLayers.size(), 0.0f);
    for (std::size_t i = 0; i < ParallaxLayers.size(); ++i)
        if (ParallaxLayerCtrl* layer = ParallaxLayers[i].get())
            _parallaxLayersInitialPositions[i] = layer->transform().position().x;
}

float StageItemBgPrefabCtrl::ParallaxX(float initialX, float cameraX, float relativeVelocity) {
    // At relative velocity 1 the layer stays where it started; at 0 it moves exactly with the
    // camera.
    return initialX + cameraX * (1.0f - relativeVelocity);
}

void StageItemBgPrefabCtrl::UpdateParallaxEffect() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const float cameraX = camera->transform().position().x;
    // The second bound means that nothing moves until Init has run.
    for (std::size_t i = 0; i < ParallaxLayers.size() && i < _parallaxLayersInitialPositions.size(); ++i) {
        ParallaxLayerCtrl* layer = ParallaxLayers[i].get();
        if (layer == nullptr || !layer->gameObject().activeInHierarchy()) continue;
        engine::Vector3 at = layer->transform().position();
        // Computed from the stored start rather than from the current x, so repeated pans add up
        // no error and a layer that was inactive lands correctly on the next update.
        at.x = ParallaxX(_parallaxLayersInitialPositions[i], cameraX, layer->relativeVelocity);
        layer->transform().SetPosition(at);
    }
}

std::vector<std::string> StageItemBgPrefabCtrl::TemplateNames() {
    return {"BG_1", "BG_2", "BG_3", "BG_4", "BG_5", "BG_6", "BG_7"};
}

void StageItemBgPrefabCtrl::RegisterTemplates() {
    // The lambda copies the name because the list it comes from is gone once this loop ends.
    for (const std::string& name : TemplateNames())
        engine::Templates::Register(name, [name](GameObject& root) { BuildTemplate(root, name); });
}

void StageItemBgPrefabCtrl::BuildTemplate(GameObject& root, const std::string& name) {
    auto& backdrop = root.AddComponent<StageItemBgPrefabCtrl>();
    GameObject& dynamicsObject = GameObject::Create("Dynamics", &root);
    auto& dynamics = dynamicsObject.AddComponent<DynamicsHelperCtrl>();
    backdrop.DynamicsHelper = &dynamics;

    const std::string folder = "backdrops/" + name;
    std::string text;
    std::string error;
    const std::string path =
        engine::Files::Combine(engine::Files::StreamingAssetsPath(), folder + "/backdrop.json");
    JsonValue description;
    if (engine::Files::ReadAllText(path, text)) description = JsonValue::Parse(text, error);
    // A failed read leaves the description without an object, so it ends here too, with no parser
    // text in the message. The dynamics helper is already attached but stays unconfigured.
    if (!description.IsObject() || !description.Get("layers").IsArray()) {
        engine::Debug::LogError("StageItemBgPrefabCtrl: cannot read the backdrop description '" + path + "'" +
                                (error.empty() ? std::string() : ": " + error));
        return;
    }
    dynamics.Configure(description.Get("dynamics"));
    if (description.Get("cloudyBack").HasText())
        dynamics.CloudyBG = LaneArt::Picture(folder + "/" + description.Get("cloudyBack").Text(), {0, 0});
    const float pixelsPerUnit =
        description.Has("pixelsPerUnit") ? description.Get("pixelsPerUnit").NumericValue() : 100.0f;
    int order = kFirstSortingOrder;
    for (const JsonValue& entry : description.Get("layers").Elements()) {
        const std::string image = entry.Get("image").HasText() ? entry.Get("image").Text() : std::string();
        // Image width is given in pixels, while `bottom` below is used directly as world units. A
        // zero or negative scale falls back to 100.
        const float width = entry.Get("width").NumericValue() / (pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f);
        const float relativeVelocity = entry.Get("relativeVelocity").NumericValue();
        const bool tiles = entry.Get("tiles").BoolValue();
        GameObject& layerObject = GameObject::Create(
            entry.Get("name").HasText() ? entry.Get("name").Text() : image, &dynamicsObject);
        auto& layer = layerObject.AddComponent<ParallaxLayerCtrl>();
        layer.relativeVelocity = relativeVelocity;
        layerObject.transform().SetLocalPosition({0, entry.Get("bottom").NumericValue(), 0});
        backdrop.ParallaxLayers.emplace_back(&layer);
        auto sprite = LaneArt::Picture(folder + "/" + image, {0, 0});
        if (!sprite || width <= 0) {
            // The layer stays in ParallaxLayers without tiles and still uses up its sorting order.
            ++order;
            continue;
        }
        // A layer travels (1 - relativeVelocity) of the camera's way, so it needs the screen plus the
        // rest of the lane's length at relativeVelocity; a layer that does not tile is one picture wide
        // and stays on the screen (relative velocity 0).
        const float span = kCoveredLeft + kCoveredLaneLength * std::fabs(relativeVelocity) + 2 * kCoveredLeft;
        // The extra tile makes up for the row starting one width left of the covered edge. With
        // relative velocity 0.25 and width 10, span is 8 + 22.5 + 16 = 46.5, giving 5 + 1 = 6
        // tiles from -18 to 42.
        const int count = tiles ? static_cast<int>(std::ceil(span / width)) + 1 : 1;
        const float firstX = tiles ? -kCoveredLeft - width : -width / 2;
        for (int i = 0; i < count; ++i) {
            GameObject& tile = GameObject::Create("Tile", &layerObject);
            tile.transform().SetLocalPosition({firstX + static_cast<float>(i) * width, 0, 0});
            auto& renderer = tile.AddComponent<engine::SpriteRenderer>();
            renderer.sprite = sprite;
            renderer.sortingOrder = order;
        }
        ++order;
    }
}
