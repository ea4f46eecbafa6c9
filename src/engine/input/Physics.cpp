/*
 * Answers ray casts by testing the ray against the registered box colliders one by one, with no
 * spatial index. Colliders are held as Ref entries in one list; dead ones are pruned as casts and
 * removals go through it. Collect filters by activity, layer and distance, and Intersect does the
 * geometry. Raycast picks the nearest of the gathered hits and RaycastAll sorts them, both relying
 * on list order to settle ties.
 */
#include "engine/input/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/input/BoxCollider.hpp"

namespace engine {
namespace {

std::vector<Ref<BoxCollider>>& Colliders() {
    static std::vector<Ref<BoxCollider>> colliders;
    return colliders;
}

// Slab test in the box's local space. Returns the entry distance along the world ray.
bool Intersect(const BoxCollider& box, const Ray& ray, RaycastHit& hit) {
    // Working in local space lets a rotated or scaled box be tested as an axis-aligned one. An
    // untransformed unit box at the origin and a ray from (0, 0, -5) along +z give t1 = 4.5 and t2
    // = 5.5 on z, so the hit lies 4.5 away with normal (0, 0, -1).
    const Affine& toWorld = box.transform().localToWorld();
    const Affine toLocal = toWorld.Inverse();
    const Vector3 o = toLocal.MultiplyPoint(ray.origin);
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    const Vector3 half = box.size * 0.5f;
    // fabs keeps lo below hi when a size component is negative.
    const float lo[3] = {box.center.x - std::fabs(half.x), box.center.y - std::fabs(half.y),
                         box.center.z - std::fabs(half.z)};
    const float hi[3] = {box.center.x + std::fabs(half.x), box.center.y + std::fabs(half.y),
                         box.center.z + std::fabs(half.z)};
    const float oo[3] = {o.x, o.y, o.z};
    const float dd[3] = {d.x, d.y, d.z};
    float tNear = -1e30f, tFar = 1e30f;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot be divided by its direction; it either stays
        // between them or misses the box.
        if (std::fabs(dd[i]) < 1e-12f) {
            if (oo[i] < lo[i] || oo[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - oo[i]) / dd[i];
        float t2 = (hi[i] - oo[i]) / dd[i];
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // The latest entry among the axes is the face the ray goes in through; its axis and sign
        // later give the normal.
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    // The local parameter t is the same along the world ray (an affine map keeps ratios), and the
    // local direction has the world direction's length scaled; world distance = t * |world dir|.
    if (axis < 0 || tNear < 0) return false;  // origin inside, or the box is behind
    Vector3 localNormal{};
    if (axis == 0) localNormal.x = sign;
    if (axis == 1) localNormal.y = sign;
    if (axis == 2) localNormal.z = sign;
    hit.point = ray.origin + ray.direction * tNear;
    hit.distance = tNear * ray.direction.Magnitude();
    // Normals transform by the inverse transpose.
    const Vector3 n{
        toLocal.m[0][0] * localNormal.x + toLocal.m[1][0] * localNormal.y + toLocal.m[2][0] * localNormal.z,
        toLocal.m[0][1] * localNormal.x + toLocal.m[1][1] * localNormal.y + toLocal.m[2][1] * localNormal.z,
        toLocal.m[0][2] * localNormal.x + toLocal.m[1][2] * localNormal.y + toLocal.m[2][2] * localNormal.z};
    hit.normal = n.Normalized();
    hit.collider = const_cast<BoxCollider*>(&box);
    return true;
}

void Collect(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& out) {
    auto& list = Colliders();
    std::erase_if(list, [](const Ref<BoxCollider>& r) { return !r; });
    for (auto& ref : list) {
        BoxCollider* box = ref.get();
        if (!box->isActiveAndEnabled()) continue;
        const int layer = box->gameObject().layer;
        // The range test comes before the shift, which is undefined for negative counts and for 32
        // or more.
        if (layer < 0 || layer >= 32 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) continue;
        RaycastHit hit;
        if (Intersect(*box, ray, hit) && hit.distance <= maxDistance) out.push_back(hit);
    }
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Collect(ray, maxDistance, layerMask, hits);
    if (hits.empty()) return false;
    // min_element returns the first of equal hits, which belongs to the collider registered
    // earlier.
    auto best = std::min_element(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    hit = *best;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Collect(ray, maxDistance, layerMask, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void Physics::Register(BoxCollider& collider) {
    auto& list = Colliders();
    // Registering twice must not add a second entry, or RaycastAll would report the box twice.
    for (auto& r : list)
        if (r.get() == &collider) return;
    list.emplace_back(&collider);
}

void Physics::Unregister(BoxCollider& collider) {
    std::erase_if(Colliders(), [&](const Ref<BoxCollider>& r) { return !r || r.get() == &collider; });
}

}  // namespace engine
