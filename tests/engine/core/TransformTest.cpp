// Placements kept by transforms (cached world matrices and their inverses, the hierarchy as the
// transforms link it) against the same placements worked out afresh from the objects' own tree.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/TestHost.hpp"

using namespace engine;

namespace {

// A transform of its own type, as a user interface's is.
struct OtherTransform : Transform {
    using Transform::Transform;
    // Counts notifications, so a test can tell whether a transform was told of a move made further
    // up the tree.
    int changes = 0;
    void OnTransformChanged() override { ++changes; }
};

// The world matrix from the local placements up the objects' parents, with no cache.
Affine Fresh(const GameObject& o) {
    // Recurses to the root and multiplies on the way back, parent on the left, so a point goes
    // through the innermost placement first. For A1 the result is R * A * A1. It walks the
    // objects' parents, not the transforms' links, so an error in those links cannot hide itself.
    const Transform& t = o.transform();
    const Affine local = Affine::TRS(t.localPosition(), t.localEulerAngles(), t.localScale());
    return o.parent() ? Fresh(*o.parent()) * local : local;
}

// Roots R (children A with A1, A2, and B with B1) and C.
struct Forest {
    // Plain pointers to objects that the engine owns; an entry has to be removed when its object
    // is freed.
    std::map<std::string, GameObject*> objects;
    Forest() {
        auto make = [&](const char* name, GameObject* parent, Vector3 at) -> GameObject& {
            GameObject& o = GameObject::Create(name, parent);
            o.transform().SetLocalPosition(at);
            objects[name] = &o;
            return o;
        };
        GameObject& r = make("R", nullptr, {1, 2, 0});
        GameObject& a = make("A", &r, {3, 0, 1});
        make("A1", &a, {0, 1, 0});
        make("A2", &a, {-1, 0, 0});
        GameObject& b = make("B", &r, {0, -2, 0});
        make("B1", &b, {2, 2, 0});
        make("C", nullptr, {-5, 0, 0});
    }
    GameObject& operator[](const std::string& name) { return *objects.at(name); }
    // Must follow an immediate destruction, because Check dereferences each remaining pointer.
    void Forget(const std::string& name) { objects.erase(name); }

    // Every cached placement as the tree says it must be.
    void Check(const char* when) {
        SCOPED_TRACE(when);
        for (auto& [name, o] : objects) {
            SCOPED_TRACE(name);
            const Transform* expectedParent = o->parent() ? &o->parent()->transform() : nullptr;
            // The hierarchy is linked twice, between objects and between transforms, and both must
            // agree after each change.
            EXPECT_EQ(o->transform().parent(), expectedParent);
            const Affine fresh = Fresh(*o);
            const Affine& kept = o->transform().localToWorld();
            // An affine matrix stores three rows of four columns; the fourth column holds the
            // translation.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    EXPECT_NEAR(kept.m[r][c], fresh.m[r][c], 1e-4f) << r << "," << c;
            const Vector3 p{0.5f, -2, 3};
            // There and back through the world matrix and its inverse. An inverse left over from
            // before a change would miss the starting point even if the matrix itself is right.
            const Vector3 back = o->transform().InverseTransformPoint(o->transform().TransformPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-4f);
            EXPECT_NEAR(back.y, p.y, 1e-4f);
            EXPECT_NEAR(back.z, p.z, 1e-4f);
        }
    }
};

struct ChangeCase {
    const char* what;
    std::function<void(Forest&)> change;
};

}  // namespace

TEST(Transforms, KeptPlacementsFollowEveryChangeToTheTreeAndToAncestors) {
    const std::vector<ChangeCase> cases = {
        {"nothing", [](Forest&) {}},
        {"a child moves under another parent", [](Forest& f) { f["A1"].SetParent(&f["B"]); }},
        {"a child moves to the roots and back",
         [](Forest& f) {
             f["A1"].SetParent(nullptr);
             f["A1"].SetParent(&f["A"], false);
         }},
        {"a subtree moves under another root", [](Forest& f) { f["A"].SetParent(&f["C"]); }},
        {"children are reordered",
         [](Forest& f) {
             f["A2"].SetAsFirstSibling();
             f["B"].SetSiblingIndex(0);
         }},
        {"a transform with children is replaced",
         [](Forest& f) { f["A"].ReplaceTransform<OtherTransform>(); }},
        {"a child is freed at once",
         [](Forest& f) {
             // Frees the object within the call, so the parent's links must already be free of it
             // when the next check walks the tree.
             DestroyImmediate(&f["A1"]);
             f.Forget("A1");
         }},
        {"a subtree is freed at once",
         [](Forest& f) {
             // The child B1 goes with its parent, hence two names to forget.
             DestroyImmediate(&f["B"]);
             f.Forget("B");
             f.Forget("B1");
         }},
        {"a child is created after the others",
         [](Forest& f) { f.objects["A3"] = &GameObject::Create("A3", &f["A"]); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host;
        Forest f;
        f.Check("built");  // every placement cached
        // Applied while the caches are filled, so a change that fails to invalidate one leaves a
        // stale matrix for the next check to find.
        c.change(f);
        f.Check("changed");
        // Turning the root must reach all its descendants, including those the change has just
        // moved, added or relinked.
        f["R"].transform().SetLocalEulerAngles({0, 180, 30});
        f.Check("the first root turned");
        f["R"].transform().SetLocalPosition({-3, 1, 2});
        // The negative factor mirrors the subtree but leaves the matrix invertible, which the
        // check of the inverse depends on; a factor of 0 would not.
        f["C"].transform().SetLocalScale({2, -1, 1});
        f.Check("the first root moved after its turn, the other scaled");
        f["R"].transform().SetLocalPosition({4, 4, 0});
        f["R"].transform().SetLocalScale({1, 0.5f, 1});
        f.Check("the first root moved and scaled again");
        // A placement set in world space lands there under every parent.
        for (auto& [name, o] : f.objects) {
            const Vector3 target{7, -1, 0.25f};
            o->transform().SetPosition(target);
            // Read back at once, because later iterations move other objects. The map is sorted by
            // name, so R comes last and carries its whole subtree away from the target; the final
            // check therefore compares with fresh matrices, not with the target.
            const Vector3 at = o->transform().position();
            EXPECT_NEAR(at.x, target.x, 1e-4f) << name;
            EXPECT_NEAR(at.y, target.y, 1e-4f) << name;
            EXPECT_NEAR(at.z, target.z, 1e-4f) << name;
        }
        f.Check("each placed in the world");
    }
}

TEST(Transforms, AReplacedTransformIsToldOfItsAncestorsMoves) {
    TestHost host;
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", &root);
    GameObject& leaf = GameObject::Create("leaf", &middle);
    // Replaced after the hierarchy was built, so the new transform has to take over the old one's
    // place among the links that carry notifications.
    auto& other = leaf.ReplaceTransform<OtherTransform>();
    (void)leaf.transform().position();
    // Taken after the replacement and the first read, so notifications caused by either do not
    // count.
    const int before = other.changes;
    root.transform().SetLocalPosition({1, 0, 0});
    // Exactly one notification for one move, although the leaf sits two levels below the root.
    EXPECT_EQ(other.changes, before + 1);
    EXPECT_FLOAT_EQ(leaf.transform().position().x, 1);
}
