/*
 * Builds small scenes of box colliders and checks which box a ray meets, at what distance and in
 * what order. The rays come either from an orthographic camera's screen point or straight from
 * coordinates. Layer names are static state, so the fixture resets them before and after each
 * test, and the layer it registers becomes the mask that picks the targets.
 */
#include "engine/input/Physics.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/input/BoxCollider.hpp"
#include "engine/input/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

struct PhysicsTest : ::testing::Test {
    TestHost host;
    int hitLayer = 0;
    void SetUp() override {
        // Without the reset a name left by another test could take the slot, and the new layer
        // would not be number 8.
        LayerMask::ResetNames();
        hitLayer = LayerMask::AddLayer("RaycastCollider");
    }
    void TearDown() override { LayerMask::ResetNames(); }

    // Places a box with its centre at the position. A size of 0 along z makes a flat plate, which
    // rays can still hit.
    BoxCollider& Box(const char* name, Vector3 position, Vector3 size, int layer) {
        GameObject& o = GameObject::Create(name);
        o.layer = layer;
        o.transform().SetLocalPosition(position);
        auto& b = o.AddComponent<BoxCollider>();
        b.size = size;
        return b;
    }
};

TEST_F(PhysicsTest, LayerNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("RaycastCollider"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // An unknown name adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "RaycastCollider", "Nope"}), (1 << 0) | (1 << 8));
    // Adding a name that exists returns its present number and takes no new slot.
    EXPECT_EQ(LayerMask::AddLayer("RaycastCollider"), 8);
}

TEST_F(PhysicsTest, CameraRayHitsTheColliderOnTheMaskedLayerOnly) {
    GameObject& camObj = GameObject::Create("Camera");
    camObj.transform().SetLocalPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = 3.6f;  // 100 pixels per unit on the 1280x720 fallback screen

    // Two boxes under the same screen point: the nearer one is on another layer.
    Box("Blocker", {2, 1, -2}, {1, 1, 1}, 0);
    BoxCollider& target = Box("Target", {2, 1, 0}, {1, 1, 0}, hitLayer);
    Box("Elsewhere", {-3, 0, 0}, {1, 1, 0}, hitLayer);
    host.Frame();

    // The point lies off centre but inside both boxes, which span 1.5 to 2.5 in x and 0.5 to 1.5
    // in y. A mix-up of axes or scale would show in the hit point.
    const Vector3 screen = cam.WorldToScreenPoint({2.2f, 1.1f, 0});
    const Ray ray = cam.ScreenPointToRay({screen.x, screen.y});
    const int mask = LayerMask::GetMask({"RaycastCollider"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 1000, mask));
    EXPECT_EQ(hit.collider, &target);
    EXPECT_NEAR(hit.point.x, 2.2f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1.1f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 0.0f, 1e-4f);
    // The ray starts on the near clip plane and not at the camera, so the distance to z = 0 is 10
    // less that offset.
    EXPECT_NEAR(hit.distance, 10.0f - cam.nearClipPlane, 1e-4f);

    // All layers: the blocker's front face comes first.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 1000, Physics::AllLayers));
    EXPECT_EQ(hit.collider->gameObject().name(), "Blocker");
    // The blocker is centred at z = -2 with depth 1, so its front face is at -2.5, and the normal
    // points back towards the camera.
    EXPECT_NEAR(hit.point.z, -2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    // Misses: beside every box, too short, and the target switched off.
    const Vector3 empty = cam.WorldToScreenPoint({0, -2, 0});
    EXPECT_FALSE(Physics::Raycast(cam.ScreenPointToRay({empty.x, empty.y}), hit, 1000, mask));
    EXPECT_FALSE(Physics::Raycast(ray, hit, 5, mask));
    target.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 1000, mask));
    // The collider is enabled again first, so that the next miss can only come from the inactive
    // object.
    target.SetEnabled(true);
    target.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 1000, mask));
}

TEST_F(PhysicsTest, NearestOfSeveralAndRaycastAllOrder) {
    // The creation order differs from the distance order, so the results must be sorted. Front
    // faces at z = 0, 3 and 4 lie 10, 13 and 14 units from the ray's start.
    Box("Far", {0, 0, 5}, {2, 2, 2}, hitLayer);
    Box("Near", {0, 0, 1}, {2, 2, 2}, hitLayer);
    Box("Middle", {0, 0, 3}, {2, 2, 0}, hitLayer);
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    const auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "Near");
    EXPECT_EQ(all[1].collider->gameObject().name(), "Middle");
    EXPECT_EQ(all[2].collider->gameObject().name(), "Far");
}

TEST_F(PhysicsTest, BoxesFollowTheirObjectsScaleRotationAndParent) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("Child", &parent);
    child.layer = hitLayer;
    child.transform().SetLocalEulerAngles({0, 0, 45});
    auto& box = child.AddComponent<BoxCollider>();
    box.size = {1, 1, 0};  // a diamond of half-diagonal sqrt(2) world units around (10, 0)

    RaycastHit hit;
    // The parent's scale makes the side 2 units, so a point is inside when |dx| + |dy| is at most
    // about 1.414. Here the sum is 1.3; the next ray has 1 + 1 = 2 and misses.
    EXPECT_TRUE(Physics::Raycast({{11.3f, 0, -1}, {0, 0, 1}}, hit));  // inside the diamond's right tip
    EXPECT_FALSE(
        Physics::Raycast({{11.0f, 1.0f, -1}, {0, 0, 1}}, hit));  // inside the square, outside the diamond
    EXPECT_FALSE(Physics::Raycast({{10.0f, 0, 1}, {0, 0, 1}}, hit));  // starts behind the box
    // Destroying the parent takes the child's collider with it at once, with no frame in between.
    DestroyImmediate(&parent);
    EXPECT_FALSE(Physics::Raycast({{10.0f, 0, -1}, {0, 0, 1}}, hit));
}

}  // namespace
}  // namespace engine
