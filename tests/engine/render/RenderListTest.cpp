// The renderers a camera draws are found from a list kept between frames while the tree is the same;
// every change to the tree, to a renderer or to an object's activity must still show in the next
// frame's draw list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

// Adds a renderer to its own object in its second Update (a frame in which nothing else changes).
class AddsARendererInUpdate : public Component {
public:
    void Update() override {
        if (++updates_ == 2) gameObject().AddComponent<QuadRenderer>();
    }

private:
    int updates_ = 0;
};

struct RenderListTest : ::testing::Test {
    TestHost host;
    Camera* cam = nullptr;
    void SetUp() override {
        host.EnableNullRendering(64, 64);
        GameObject& c = GameObject::Create("Camera");
        c.transform().SetLocalPosition({0, 0, -10});
        cam = &c.AddComponent<Camera>();
    }
    static QuadRenderer& Add(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent).AddComponent<QuadRenderer>();
    }
    // The draw list after a frame (every renderer here has the same sorting keys, so it is in
    // hierarchy order).
    std::vector<std::string> Drawn() {
        host.Frame();
        std::vector<std::string> names;
        for (Renderer* r : RenderPipeline::CollectDrawList(*cam))
            names.push_back(r->gameObject().name());
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(RenderListTest, FollowsEveryChangeFromOneFrameToTheNext) {
    QuadRenderer& a = Add("a");
    GameObject& b = Add("b").gameObject();
    Add("b1", &b);
    GameObject& plain = GameObject::Create("plain");
    EXPECT_EQ(Drawn(), (Names{"a", "b", "b1"}));

    // A renderer added to an object that had none, between frames and within a frame's updates
    // (drawn in that very frame).
    plain.AddComponent<QuadRenderer>();
    EXPECT_EQ(Drawn(), (Names{"a", "b", "b1", "plain"}));
    GameObject& late = GameObject::Create("late");
    late.AddComponent<AddsARendererInUpdate>();
    host.Frame();  // its Start and first Update
    host.Frame();  // its second Update adds the renderer
    EXPECT_EQ(RenderPipeline::lastFrameStats().renderers, 5);
    DestroyImmediate(&late);
    // Reordered, reparented.
    b.SetSiblingIndex(0);
    EXPECT_EQ(Drawn(), (Names{"b", "b1", "a", "plain"}));
    plain.SetParent(&a.gameObject(), false);
    EXPECT_EQ(Drawn(), (Names{"b", "b1", "a", "plain"}));
    b.SetParent(&plain, false);
    EXPECT_EQ(Drawn(), (Names{"a", "plain", "b", "b1"}));

    // Activity, enabling and layers change nothing in the tree's shape.
    b.SetActive(false);
    EXPECT_EQ(Drawn(), (Names{"a", "plain"}));
    b.SetActive(true);
    a.SetEnabled(false);
    EXPECT_EQ(Drawn(), (Names{"plain", "b", "b1"}));
    a.SetEnabled(true);
    b.layer = 5;
    cam->cullingMask = ~(1 << 5);
    EXPECT_EQ(Drawn(), (Names{"a", "plain", "b1"}));
    cam->cullingMask = -1;

    // Removed: at once, or at the end of the frame.
    DestroyImmediate(plain.GetComponent<QuadRenderer>());
    EXPECT_EQ(Drawn(), (Names{"a", "b", "b1"}));
    Destroy(&b);
    host.Frame();
    EXPECT_EQ(Drawn(), (Names{"a"}));
}

TEST(RenderList, ANewEngineStateStartsAFreshList) {
    for (const char* name : {"first", "second"}) {
        TestHost host;
        host.EnableNullRendering(64, 64);
        GameObject& c = GameObject::Create("Camera");
        c.transform().SetLocalPosition({0, 0, -10});
        Camera& cam = c.AddComponent<Camera>();
        GameObject::Create(name).AddComponent<QuadRenderer>();
        host.Frame();
        const std::vector<Renderer*> list = RenderPipeline::CollectDrawList(cam);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->gameObject().name(), name);
    }
}

}  // namespace
}  // namespace engine
