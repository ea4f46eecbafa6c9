/*
 * Gathers helpers that UI code calls on scene objects, labels, textures and the platform. The
 * template and destroy helpers pass straight to the engine, and the platform ones go through
 * AppServices. A mail request runs OpenMailApp, OpenMailAppAndroid, MailLink and then EscapeURL.
 * The one piece of shared state is senderMail, read each time a link is built, so a change counts
 * from the next link on.
 */
#include "ui/UtilsUi.hpp"

#include <algorithm>
#include <vector>

#include "common/AppServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Texture.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/UrlOpener.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/LocalizationLabel.hpp"

std::string UtilsUi::senderMail = "support@lanewar.example";

engine::GameObject& UtilsUi::CreateInstance(const engine::Template& prefab, engine::GameObject& parent,
                                            bool isActive) {
    return engine::Instantiate(prefab, &parent, isActive);
}

engine::GameObject* UtilsUi::CreateInstance(std::string_view templateName, engine::GameObject& parent,
                                            bool isActive) {
    return engine::Instantiate(templateName, &parent, isActive);
}

void UtilsUi::ClearAllChildren(engine::GameObject& parent) {
    // The list can be walked while its members are destroyed because destruction waits for the end
    // of the frame.
    for (engine::GameObject* child : parent.children())
        engine::Destroy(child);
}

engine::Routine UtilsUi::WaitForRealTime(float delay) {
    if (delay <= 0.0f) co_return;
    // The end time is kept in double: a float would resolve ever coarser steps as uptime grows,
    // and short waits would become inexact.
    const double end = engine::Time::realtimeAsDouble() + static_cast<double>(delay);
    while (engine::Time::realtimeAsDouble() < end)
        co_await engine::NextFrame();
}

void UtilsUi::ChangeText(engine::Text* textComponent, std::string_view text) {
    if (textComponent == nullptr) return;
    if (auto* label = textComponent->gameObject().GetComponent<LocalizationLabel>()) {
        label->SetText(text);
        return;
    }
    textComponent->SetText(std::string(text));
}

std::shared_ptr<engine::Texture> UtilsUi::BlurImage(const engine::Texture& image) {
    constexpr int kRadius = 10;
    constexpr float kCount = static_cast<float>((2 * kRadius + 1) * (2 * kRadius + 1));
    const int w = image.width();
    const int h = image.height();
    auto result = engine::Texture::Create(w, h);
    // Leaves before any clamp or index: with a width of 0 the upper bound w - 1 would be -1, below
    // the lower bound 0, which std::clamp does not allow.
    if (w <= 0 || h <= 0) return result;

    // The square sum is separable: first the sums along each row (x clamped), then of those sums down
    // each column (y clamped). Rows are read in the texture's own order; the square is symmetric.
    const std::vector<std::uint32_t>& pixels = image.pixels();
    // Channel 0 is the highest byte and channel 3 the lowest: for 0x336699FF, c = 1 shifts by 16
    // and gives 0x66, so 102 / 255 = 0.4.
    auto channel = [](std::uint32_t rgba, int c) {
        return static_cast<float>((rgba >> (24 - 8 * c)) & 0xFFu) / 255.0f;
    };
    std::vector<float> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int i = -kRadius; i <= kRadius; ++i) {
                // Near an edge the border pixel is counted repeatedly, which keeps the divisor at
                // 441 everywhere: at x = 0 the offsets -10 to 0 all read column 0.
                const int sx = std::clamp(x + i, 0, w - 1);
                const std::uint32_t p = pixels[static_cast<std::size_t>(y) * w + sx];
                for (int c = 0; c < 4; ++c)
                    sum[c] += channel(p, c);
            }
            float* out = &rows[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int c = 0; c < 4; ++c)
                out[c] = sum[c];
        }
    }
    std::vector<std::uint32_t>& target = result->mutablePixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum[4] = {0, 0, 0, 1};
            for (int j = -kRadius; j <= kRadius; ++j) {
                const int sy = std::clamp(y + j, 0, h - 1);
                const float* in = &rows[(static_cast<std::size_t>(sy) * w + x) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += in[c];
            }
            std::uint32_t rgba = 0;
            for (int c = 0; c < 4; ++c) {
                // The clamp is needed because the fourth sum starts at 1: an opaque area gives 442
                // / 441, which would round to 256 and spill out of its byte.
                const float v = std::clamp(sum[c] / kCount, 0.0f, 1.0f);
                rgba = (rgba << 8) | static_cast<std::uint32_t>(v * 255.0f + 0.5f);
            }
            target[static_cast<std::size_t>(y) * w + x] = rgba;
        }
    }
    result->Apply();
    return result;
}

std::string UtilsUi::EscapeURL(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // A plain char may be signed, so a byte from 0x80 up could be negative and c >> 4 would
        // index before kHex. The UTF-8 bytes C3 A9 come out as %C3%A9.
        const auto c = static_cast<unsigned char>(ch);
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
        if (keep) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            // A literal plus is not in the kept set and becomes %2B, so it stays distinct from a
            // space: "a b+c" gives "a+b%2Bc".
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string UtilsUi::MailLink(std::string_view subject) {
    return "mailto:" + senderMail + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL("");
}

void UtilsUi::OpenMailApp(std::string_view subject) {
    OpenMailAppAndroid(subject);
}

void UtilsUi::OpenMailAppAndroid(std::string_view subject) {
    AppServices::UrlOpener().OpenURL(MailLink(subject));
}

bool UtilsUi::IsNetworkConnected() {
    return AppServices::DeviceInfo().internetReachability() != engine::InternetReachability::NotReachable;
}
