/*
 * Holds the vector, colour and scalar helpers that are not inline in the header. They are pure
 * functions, apart from the hex parser writing its result through a reference. The vector and
 * colour Lerps clamp t to 0..1 first, so they do not run past either end.
 */
#include "engine/core/Math.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

Vector2 Vector2::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vector2{};
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 d = target - current;
    const float dist = d.Magnitude();
    // Returning the target itself avoids overshoot and a division by zero. From (0,0) to (3,4)
    // with maxDelta 2 the distance is 5, so the step below lands on (1.2, 1.6).
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float dist = d.Magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::TryParseHex(const char* text, Color& out) {
    if (text == nullptr) return false;
    if (*text == '#') ++text;
    const std::size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" yields 255, 128, 0, 255.
    int channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < n; i += 2) {
        int value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const int c = std::tolower(static_cast<unsigned char>(text[j]));
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                return false;
            value = value * 16 + digit;
        }
        channels[i / 2] = value;
    }
    // Written only once every digit has parsed; on failure out keeps its old value.
    out = FromRGBA8(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::uint32_t Color::ToRGBA8() const {
    // Clamping keeps a channel within its 8 bits, and adding 0.5 makes the cast round to nearest:
    // 0.5 gives 128.
    auto ch = [](float v) { return static_cast<std::uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return (ch(r) << 24) | (ch(g) << 16) | (ch(b) << 8) | ch(a);
}

namespace Mathf {
float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero, so they give 0. Ends in falling order work too: a 20, b 10,
    // v 15 gives 0.5.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value. The tiny floor matters near zero: for 0 and 0 the
    // relative part is 0, and the strict comparison would fail.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
float Repeat(float t, float length) {
    // Flooring, unlike truncating, also wraps negative values upward: -30 with length 360 gives
    // 330. The clamp catches rounding errors.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // A triangle wave: with length 5, t = 7 gives 5 - |7 - 5| = 3.
    return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // More than half a turn is shorter the other way: from 10 to 350 the raw 340 becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
}  // namespace Mathf

}  // namespace engine
