/*
 * Checks an orthographic camera's conversions between world, screen and viewport space on an
 * 800x600 null-rendered screen. Screen y grows upwards from the bottom edge, and a screen point's
 * z is its distance from the camera along the view. The same camera then gets a target texture,
 * and the same conversions must follow that size.
 */
#include "engine/render/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

TEST(Camera, WorldToScreenAndBack) {
    TestHost host;
    host.EnableNullRendering(800, 600);
    GameObject& o = GameObject::Create("Camera");
    o.transform().SetLocalPosition({3, -1, -10});
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = 5;  // 600 px / 10 units = 60 px per unit
    const struct {
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{3, -1, 0}, {400, 300, 10}},            // the centre
        {{3, 4, 0}, {400, 600, 10}},             // top edge
        {{3 - 400.0f / 60, -6, 5}, {0, 0, 15}},  // bottom-left corner, farther away
        {{4, -0.5f, -2}, {460, 330, 8}},
    };
    for (const auto& c : cases) {
        const Vector3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
        // The computed point goes back in, not the expected one; its z carries the depth, without
        // which the world z could not be recovered.
        const Vector3 w = cam.ScreenToWorldPoint(s);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
    }
    const Vector3 vp = cam.WorldToViewportPoint({3, -1, 0});
    EXPECT_NEAR(vp.x, 0.5f, 1e-5f);
    EXPECT_NEAR(vp.y, 0.5f, 1e-5f);
    // Height is twice orthographicSize; width follows from the aspect: 10 * 800 / 600 = 13.33
    // units.
    const Rect view = cam.worldRect();
    EXPECT_NEAR(view.height, 10.0f, 1e-4f);
    EXPECT_NEAR(view.width, 800.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(view.center().x, 3.0f, 1e-4f);

    // A 2D point has no depth, so the origin lies on the near plane, at camera z -10 plus
    // nearClipPlane.
    const Ray ray = cam.ScreenPointToRay({460, 330});
    EXPECT_NEAR(ray.origin.x, 4.0f, 1e-4f);
    EXPECT_NEAR(ray.origin.y, -0.5f, 1e-4f);
    EXPECT_NEAR(ray.origin.z, -10.0f + cam.nearClipPlane, 1e-4f);
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));

    // A target texture replaces the screen's size.
    cam.targetTexture = RenderTexture::Create(100, 50);
    EXPECT_EQ(cam.pixelWidth(), 100);
    EXPECT_EQ(cam.pixelHeight(), 50);
    // The view is still 10 units high, now 5 px per unit: 5 units above the centre gives 25 + 25 =
    // 50, the top edge.
    const Vector3 s = cam.WorldToScreenPoint({3, 4, 0});
    EXPECT_NEAR(s.x, 50.0f, 1e-4f);
    EXPECT_NEAR(s.y, 50.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
