// Trails behind moving objects, particles carried along by their emitter, and a child turned to a
// direction under a mirrored parent.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/testing/TestHost.hpp"

namespace engine {
namespace {

// The host advances 0.1 s a frame, and the x coordinate equals the loop index, so a point's
// position tells which frame recorded it.
TEST(Trail, RecordsOnlyWhileEmittingAndDropsPointsOlderThanItsTime) {
    TestHost host(0.1f);
    GameObject& o = GameObject::Create("Shell");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.35f;
    trail.emitting = false;
    for (int i = 0; i < 3; ++i) {
        o.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        host.Frame();
    }
    EXPECT_EQ(trail.positionCount(), 0) << "nothing is recorded before emission starts";

    trail.emitting = true;
    for (int i = 3; i < 9; ++i) {
        o.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        host.Frame();
    }
    // A point lives 0.35 s: the newest four of the six frames remain (ages 0, 0.1, 0.2, 0.3), oldest first.
    ASSERT_EQ(trail.positionCount(), 4);
    // The emitting frames recorded x = 3 to 8; dropping the two oldest leaves 5, 6, 7, 8.
    EXPECT_FLOAT_EQ(trail.GetPosition(0).x, 5);
    EXPECT_FLOAT_EQ(trail.GetPosition(3).x, 8);

    // Standing still adds nothing; stopping lets the rest fade out.
    host.Frame();
    // The ages are now 0.1, 0.2, 0.3 and 0.4, so the point at x = 5 expires. A point added while
    // standing still would have kept the count at 4.
    EXPECT_EQ(trail.positionCount(), 3);
    trail.emitting = false;
    host.RunFor(0.5f);
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST(ParticleLocalSpace, ParticlesTravelWithTheEmitterOnlyWhenAsked) {
    for (bool local : {false, true}) {
        TestHost host(0.1f);
        GameObject& o = GameObject::Create("Exhaust");
        auto& ps = o.AddComponent<ParticleSystem>();
        // With no speed, no automatic emission and a lifetime far beyond the test, the single
        // particle can change position only through its emitter.
        ps.startSpeed = 0;
        ps.spreadAngle = 0;
        ps.startLifetime = 100;
        ps.emissionRate = 0;
        ps.simulateInLocalSpace = local;
        host.Frame();
        ps.Emit(1);
        ASSERT_EQ(ps.particleCount(), 1);
        // The emitter moves after the particle exists, so a world-space particle stays at the
        // origin and a local one arrives at (3, 2).
        o.transform().SetLocalPosition({3, 2, 0});
        host.Frame();
        const Vector3 p = ps.particlePosition(0);
        EXPECT_FLOAT_EQ(p.x, local ? 3.0f : 0.0f) << (local ? "local" : "world");
        EXPECT_FLOAT_EQ(p.y, local ? 2.0f : 0.0f) << (local ? "local" : "world");
        Destroy(&o);
        host.Frame();
    }
}

TEST(MirroredParent, AChildTurnedToADirectionPointsThereOnEitherSide) {
    TestHost host(0.1f);
    // All have length 1, so they compare directly with right(). They cover both sides, up and
    // down, and the exact half turn.
    const Vector3 directions[] = {{1, 0, 0}, {0.6f, 0.8f, 0}, {-0.6f, 0.8f, 0}, {-1, 0, 0}, {0.6f, -0.8f, 0}};
    for (float mirror : {1.0f, -1.0f}) {
        GameObject& body = GameObject::Create("Gunner");
        body.transform().SetLocalScale({mirror, 1, 1});
        // The tilt makes the parent's rotation matter along with its mirroring; SetRight has to
        // allow for both to reach a world direction.
        body.transform().SetLocalEulerAngles({0, 0, 10});
        GameObject& gun = GameObject::Create("Gun", &body);
        for (const Vector3 d : directions) {
            gun.transform().SetRight(d);
            const Vector3 r = gun.transform().right();
            EXPECT_NEAR(r.x, d.x, 1e-5f) << "mirror " << mirror << " toward " << d.x << "," << d.y;
            EXPECT_NEAR(r.y, d.y, 1e-5f) << "mirror " << mirror << " toward " << d.x << "," << d.y;
        }
        Destroy(&body);
        host.Frame();
    }
}

}  // namespace
}  // namespace engine
