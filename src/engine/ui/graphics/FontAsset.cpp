/*
 * Hands out fonts of one family by pixel size and style, loading each combination on first request
 * and keeping it in cache_. Get tries the closest face first and falls back step by step, ending
 * at the shared Default asset. That asset is built once and takes its upright faces from
 * Font::Default rather than from its own paths.
 */
#include "engine/ui/graphics/FontAsset.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/render/Font.hpp"

namespace engine {

FontAsset::FontAsset(std::string name, std::string regular, std::string bold, std::string italic,
                     std::string boldItalic)
    : name_(std::move(name)),
      regular_(std::move(regular)),
      bold_(std::move(bold)),
      italic_(std::move(italic)),
      boldItalic_(std::move(boldItalic)) {}

std::shared_ptr<FontAsset> FontAsset::Load(std::string name, std::string regular, std::string bold,
                                           std::string italic, std::string boldItalic) {
    return std::make_shared<FontAsset>(std::move(name), std::move(regular), std::move(bold),
                                       std::move(italic), std::move(boldItalic));
}

std::shared_ptr<FontAsset> FontAsset::Default() {
    static std::shared_ptr<FontAsset> font = [] {
        auto f = std::make_shared<FontAsset>("DejaVu Sans", "", "bold");
        f->isDefault_ = true;
        // Oblique faces where the system has them (the assets folder ships the upright ones).
        const char* dir = "/usr/share/fonts/truetype/dejavu/";
        if (std::filesystem::exists(std::string(dir) + "DejaVuSans-Oblique.ttf")) {
            f->italic_ = std::string(dir) + "DejaVuSans-Oblique.ttf";
            f->boldItalic_ = std::string(dir) + "DejaVuSans-BoldOblique.ttf";
        }
        return f;
    }();
    return font;
}

std::shared_ptr<Font> FontAsset::Get(int pixelSize, bool bold, bool italic) {
    // Clamped before the key is made, so sizes 0 and -5 share the entry of size 1.
    pixelSize = std::max(1, pixelSize);
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::shared_ptr<Font> font;
    if (italic) {
        // Bold italic without a file of its own uses the plain italic one.
        const std::string& path = bold && !boldItalic_.empty() ? boldItalic_ : italic_;
        if (!path.empty()) font = Font::Load(path, pixelSize);
    }
    if (!font) {
        if (isDefault_) {
            font = Font::Default(pixelSize, bold);
        } else {
            if (bold && !bold_.empty()) font = Font::Load(bold_, pixelSize);
            if (!font && !regular_.empty()) font = Font::Load(regular_, pixelSize);
        }
    }
    // Another asset gets here when none of its own files gave a font. The default asset never
    // calls itself, which ends the recursion.
    if (!font && !isDefault_) font = Default()->Get(pixelSize, bold, italic);
    // A null result is cached too, so a failed load is not tried again for this key.
    cache_[key] = font;
    return font;
}

}  // namespace engine
