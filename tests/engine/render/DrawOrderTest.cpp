/*
 * Checks the order in which renderers and cameras are drawn, and which renderers are left out. The
 * fixture tests build real objects and read back the pipeline's draw list by name, without running
 * a frame. The rule test works on bare keys and holds the packed form used for sorting to the same
 * answers as the field-by-field comparison. Keys rank by sorting layer, then order, then z with
 * the farther first, then hierarchy sequence.
 */
#include "engine/render/DrawOrder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

// The host is a member, so it exists before SetUp creates objects and is destroyed only after
// TearDown. The cam pointer is borrowed from the camera's object.
struct DrawOrderTest : ::testing::Test {
    TestHost host;
    Camera* cam = nullptr;
    void SetUp() override {
        // A layer's rank is its place in this list, not its name. The list is shared beyond the
        // fixture, so TearDown has to reset it or later tests would see these layers.
        SortingLayer::SetLayers({"Back", "Default", "Front"});
        GameObject& c = GameObject::Create("Camera");
        c.transform().SetLocalPosition({0, 0, -10});
        cam = &c.AddComponent<Camera>();
    }
    void TearDown() override { SortingLayer::Reset(); }

    // z is local to the parent, so a child added with z 0 shares its parent's depth only if they
    // are to tie. The returned reference lets a test hide or re-layer the object before the list
    // is collected.
    SpriteRenderer& Add(const std::string& name, const char* layer, int order, float z,
                        GameObject* parent = nullptr) {
        GameObject& o = GameObject::Create(name, parent);
        o.transform().SetLocalPosition({0, 0, z});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSortingLayerName(layer);
        r.sortingOrder = order;
        return r;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (Renderer* r : RenderPipeline::CollectDrawList(*cam))
            names.push_back(r->gameObject().name());
        return names;
    }
};

TEST_F(DrawOrderTest, LayerThenOrderThenFartherZThenHierarchy) {
    // Created in a scrambled order; the expected draw order is in the names.
    Add("7 front", "Front", -5, 0);
    // With the camera at z -10 looking towards +z, z 2 is farther away than z -1, so this one
    // draws first and is covered by the nearer.
    Add("4 default order 1 far", "Default", 1, 2);
    Add("6 default order 1 near", "Default", 1, -1);
    Add("2 default order -3", "Default", -3, 0);
    Add("1 back order 100", "Back", 100, 0);
    GameObject& parent = Add("5a default order 1 z0 parent", "Default", 1, 0).gameObject();
    // Created before its later sibling and tied with it on layer, order and z; the hierarchy walk
    // puts a parent before its child, and the child before the parent's next sibling.
    Add("5b its child", "Default", 1, 0, &parent);
    Add("5c later sibling", "Default", 1, 0);
    Add("3 default order 0", "Default", 0, 5);
    Add("0 back order 0", "Back", 0, -3);
    const std::vector<std::string> expected = {
        "0 back order 0",    "1 back order 100",      "2 default order -3",
        "3 default order 0", "4 default order 1 far", "5a default order 1 z0 parent",
        "5b its child",      "5c later sibling",      "6 default order 1 near",
        "7 front",
    };
    EXPECT_EQ(Order(), expected);
}

TEST_F(DrawOrderTest, RenderersThatTieDrawInHierarchyOrder) {
    // Enough ties that a sort which does not keep them in place would move some; between two other
    // keys, one before them in the hierarchy and one after.
    std::vector<std::string> expected = {"first"};
    Add("last", "Default", 1, 0);
    GameObject& holder = GameObject::Create("holder");
    for (int i = 0; i < 200; ++i) {
        const std::string name = "tie " + std::to_string(i);
        // Alternating signs of zero must compare equal, or even and odd ties would separate. Every
        // third object goes under the holder, so hierarchy order differs from creation order.
        Add(name, "Default", 0, i % 2 == 0 ? 0.0f : -0.0f, i % 3 == 0 ? &holder : nullptr);
    }
    Add("first", "Default", -1, 0);
    // The holder precedes the root-level ties, so its children come first: 0, 3, 6 and so on, then
    // 1, 2, 4, 5.
    for (int i = 0; i < 200; i += 3)
        expected.push_back("tie " + std::to_string(i));
    for (int i = 0; i < 200; ++i)
        if (i % 3 != 0) expected.push_back("tie " + std::to_string(i));
    expected.push_back("last");
    EXPECT_EQ(Order(), expected);
}

TEST_F(DrawOrderTest, HiddenRenderersAreLeftOut) {
    Add("drawn", "Default", 0, 0);
    Add("disabled", "Default", 0, 0).SetEnabled(false);
    Add("inactive", "Default", 0, 0).gameObject().SetActive(false);
    // This is the object's layer, which the camera's mask filters on, not the sorting layer that
    // ranks the draw.
    Add("other layer", "Default", 0, 0).gameObject().layer = 3;
    Add("behind the camera", "Default", 0, -20);
    Add("beyond the far plane", "Default", 0, 2000);
    // Clears bit 3 alone, so objects on other layers remain visible.
    cam->cullingMask = ~(1 << 3);
    EXPECT_EQ(Order(), std::vector<std::string>{"drawn"});
}

TEST(DrawOrderRule, KeysCompareAsDocumented) {
    // (layer, order, z, sequence) pairs where the first must draw before the second.
    const DrawKey before[][2] = {
        {{0, 9, 0, 9}, {1, 0, 0, 0}},
        {{1, 0, 0, 9}, {1, 1, 9, 0}},
        {{1, 1, 5, 9}, {1, 1, 4, 0}},
        {{1, 1, 4, 0}, {1, 1, 4, 1}},
    };
    // Testing both directions catches a comparison that answers true either way, which would not
    // be a valid sort order.
    for (const auto& pair : before) {
        EXPECT_TRUE(DrawsBefore(pair[0], pair[1]));
        EXPECT_FALSE(DrawsBefore(pair[1], pair[0]));
    }
    // The packed form the pipeline sorts on orders every pair as the fields do, at the ends of each
    // field's range too; zs of either sign of zero tie.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // 5 layers * 5 orders * 9 depths * 3 sequences make 675 keys. The extremes expose a packing
    // that overflows, mishandles the sign or lets one field spill into the next.
    std::vector<DrawKey> keys;
    for (const int layer : {kMin, -1, 0, 1, kMax})
        for (const int order : {kMin, -7, 0, 7, kMax})
            for (const float z : {-kInf, -1000.5f, -1e-30f, -0.0f, 0.0f, 1e-30f, 2.0f, 1000.5f, kInf})
                for (const std::uint32_t sequence : {0u, 1u, 0xffffffffu})
                    keys.push_back({layer, order, z, sequence});
    // The pairs include each key with itself, where neither may come first. ASSERT stops at the
    // first mismatch instead of reporting thousands.
    for (const DrawKey& a : keys)
        for (const DrawKey& b : keys)
            ASSERT_EQ(DrawsBefore(Pack(a), Pack(b)), DrawsBefore(a, b))
                << a.layer << "/" << a.order << "/" << a.z << "/" << a.sequence << " vs " << b.layer << "/"
                << b.order << "/" << b.z << "/" << b.sequence;
    // The first field, depth, outranks the enable order: -1 beats 0 although 5 is later than 1.
    EXPECT_TRUE(CameraDrawsBefore({-1, 5}, {0, 1}));
    EXPECT_TRUE(CameraDrawsBefore({0, 1}, {0, 2}));
}

TEST_F(DrawOrderTest, CamerasDrawByDepthThenEnableOrder) {
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Camera>().depth = 2;
    GameObject& b = GameObject::Create("B");
    b.AddComponent<Camera>().depth = -1;
    GameObject& c = GameObject::Create("C");
    c.AddComponent<Camera>().depth = 0;  // same depth as the fixture's camera, enabled later
    std::vector<std::string> names;
    for (Camera* k : Camera::allCameras())
        names.push_back(k->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "Camera", "C", "A"}));
    EXPECT_EQ(Camera::main(), nullptr);
    // The tag is set after the camera was added, so the lookup must go by the present tag.
    c.tag = "MainCamera";
    EXPECT_EQ(Camera::main(), c.GetComponent<Camera>());
}

}  // namespace
}  // namespace engine
