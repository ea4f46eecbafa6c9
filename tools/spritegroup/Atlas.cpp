/*
 * Finds the smallest power-of-two picture that holds the sheets of a sprite group, copies them
 * into it and writes the picture with its JSON description. PackTextures has to succeed first: it
 * fills `texture`, `packedRects` and `scale`, and hands the rectangles back to the group's sprite
 * sets. GetJSONData and Write then read that state without changing it. The search is split among
 * helpers: CandidateSizes orders the atlas sizes, PackInto tries one of them through
 * stb_rect_pack, and Scaled shrinks a sheet when whole sheets found no place.
 */
#include "Atlas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace {

// Serves for corners as well as sizes: in the `corners` lists `width` holds x and `height` holds
// y.
struct Size {
    int width, height;
};

// The power-of-two sizes up to the maximum, smallest area first, then the squarer, then the wider.
std::vector<Size> CandidateSizes() {
    // Twelve widths by twelve heights, 1 to 2048, make 144 sizes. Their order decides the result,
    // because PackTextures takes the first one that fits. For area 8 it runs 4x2, 2x4, 8x1, 1x8:
    // the first pair differs by 2 between its sides, the second by 7, and the wider leads in each
    // pair.
    std::vector<Size> sizes;
    for (int w = 1; w <= Atlas::kMaximumSize; w *= 2)
        for (int h = 1; h <= Atlas::kMaximumSize; h *= 2)
            sizes.push_back({w, h});
    std::stable_sort(sizes.begin(), sizes.end(), [](Size a, Size b) {
        const long areaA = static_cast<long>(a.width) * a.height,
                   areaB = static_cast<long>(b.width) * b.height;
        if (areaA != areaB) return areaA < areaB;
        const int skewA = std::abs(a.width - a.height), skewB = std::abs(b.width - b.height);
        if (skewA != skewB) return skewA < skewB;
        return a.width > b.width;
    });
    return sizes;
}

// Places sheets of the given sizes into width x height with the padding between them; the lower-left
// corners (bottom-left origin) on success.
bool PackInto(const std::vector<Size>& sheets, Size atlas, std::vector<Size>& corners) {
    // The padding rides on each sheet's right and top; the area grows by it so that a sheet may touch
    // the atlas's far edges.
    const int areaW = atlas.width + Atlas::kPadding, areaH = atlas.height + Atlas::kPadding;
    // With at least as many nodes as the area is wide, stb_rect_pack neither rounds widths up nor
    // runs out of nodes, so a tight fit is not lost.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(areaW));
    stbrp_context context;
    stbrp_init_target(&context, areaW, areaH, nodes.data(), static_cast<int>(nodes.size()));
    std::vector<stbrp_rect> rects(sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        // Two sheets 31 wide count as 33 each and exactly fill the 66 of a 64-wide atlas: 31 + 2 +
        // 31.
        rects[i].w = sheets[i].width + Atlas::kPadding;
        rects[i].h = sheets[i].height + Atlas::kPadding;
    }
    // Zero means that at least one sheet found no place; `corners` is then left as it was.
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return false;
    corners.assign(sheets.size(), {0, 0});
    for (const stbrp_rect& r : rects)
        corners[static_cast<std::size_t>(r.id)] = {r.x, r.y};
    return true;
}

// Nearest-pixel copy of `source` at `scale`.
std::shared_ptr<engine::Texture> Scaled(const engine::Texture& source, Size size) {
    auto out = engine::Texture::Create(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        // The division rounds down: shrinking 10 rows to 9 reads source row 8 for the last one and
        // drops row 9.
        const int sy = std::min(source.height() - 1, y * source.height() / size.height);
        for (int x = 0; x < size.width; ++x) {
            const int sx = std::min(source.width() - 1, x * source.width() / size.width);
            out->SetPixel32(x, y, source.GetPixel32(sx, sy));
        }
    }
    return out;
}

}  // namespace

// Keeps a pointer to the group, which must outlive the atlas, but a copy of its name, so renaming
// the group later does not move the output folder.
Atlas::Atlas(SpriteGroup& group) : name(group.name), spriteGroup(&group) {}

bool Atlas::PackTextures(std::string& error) {
    // Earlier results go first, so after a failed call `texture` is null and Write refuses to run.
    packedRects.clear();
    textureIndexMap.clear();
    texture.reset();
    scale = 1;
    std::vector<const engine::Texture*> sheets;
    for (std::size_t i = 0; i < spriteGroup->spriteSets.size(); ++i) {
        const SpriteSet& set = spriteGroup->spriteSets[i];
        // Every set needs its own rectangle, or later sets would read their neighbours' sheets.
        if (!set.packedTexture) {
            error = "sprite set \"" + set.name + "\" has no sheet";
            return false;
        }
        textureIndexMap[static_cast<int>(sheets.size())] = static_cast<int>(i);
        sheets.push_back(set.packedTexture.get());
    }
    if (sheets.empty()) {
        error = "the group \"" + name + "\" has no sprite set";
        return false;
    }

    // Rounds down but never below one pixel: at 52/64 a side of 3 becomes 2, and a side of 1 stays
    // 1 instead of vanishing.
    const auto sizesAt = [&sheets](float s) {
        std::vector<Size> sizes;
        for (const engine::Texture* sheet : sheets)
            sizes.push_back(
                {std::max(1, static_cast<int>(std::floor(static_cast<float>(sheet->width()) * s))),
                 std::max(1, static_cast<int>(std::floor(static_cast<float>(sheet->height()) * s)))});
        return sizes;
    };
    const std::vector<Size> candidates = CandidateSizes();
    std::vector<Size> sizes, corners;
    Size chosen{0, 0};
    // Whole sheets first; then ever smaller, in steps of 1/64, down to the smallest scale allowed.
    for (int step = 64; step > 0 && chosen.width == 0; --step) {
        const float s = static_cast<float>(step) / 64.0f;
        // Full size is tried whatever the limit says. With the limit at 0.8 the last scale tried
        // is 52/64 = 0.8125, since 51/64 = 0.797 is already at or below it.
        if (step < 64 && s <= maxCompressionAllowed) break;
        sizes = sizesAt(s);
        int widest = 0, tallest = 0;
        long area = 0;
        // Cheap lower bounds that spare hopeless packing runs. The area leaves the padding out, so
        // passing them does not prove a fit; PackInto decides.
        for (Size size : sizes) {
            widest = std::max(widest, size.width);
            tallest = std::max(tallest, size.height);
            area += static_cast<long>(size.width) * size.height;
        }
        for (Size candidate : candidates) {
            if (candidate.width < widest || candidate.height < tallest ||
                static_cast<long>(candidate.width) * candidate.height < area)
                continue;
            if (PackInto(sizes, candidate, corners)) {
                chosen = candidate;
                scale = s;
                break;
            }
        }
    }
    if (chosen.width == 0) {
        long area = 0;
        for (const engine::Texture* sheet : sheets)
            area += static_cast<long>(sheet->width()) * sheet->height();
        error = "the sheets of \"" + name + "\" (" + std::to_string(sheets.size()) + " sheets, " +
                std::to_string(area) + " pixels) do not fit a " + std::to_string(kMaximumSize) + "x" +
                std::to_string(kMaximumSize) + " atlas above " +
                std::to_string(static_cast<int>(maxCompressionAllowed * 100)) + " % of their size";
        return false;
    }

    texture = engine::Texture::Create(chosen.width, chosen.height);
    texture->SetFilterMode(engine::FilterMode::Point);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const engine::Texture& sheet = *sheets[i];
        // `sizes` and `corners` still hold the values of the try that succeeded, in sheet order.
        const Size size = sizes[i];
        const bool whole = size.width == sheet.width() && size.height == sheet.height();
        const std::shared_ptr<engine::Texture> shrunk = whole ? nullptr : Scaled(sheet, size);
        const engine::Texture& placed = whole ? sheet : *shrunk;
        texture->CopyPixels(placed, {0, 0, size.width, size.height}, corners[i].width, corners[i].height);
        // Pixels become fractions of the atlas: a sheet 256 wide at x 128 of a 1024-wide atlas
        // gets x 0.125 and width 0.25.
        const float aw = static_cast<float>(chosen.width), ah = static_cast<float>(chosen.height);
        packedRects.push_back({static_cast<float>(corners[i].width) / aw,
                               static_cast<float>(corners[i].height) / ah,
                               static_cast<float>(size.width) / aw, static_cast<float>(size.height) / ah});
    }
    texture->Apply();
    // The sprite sets change only here, after the last point of failure, so a failed packing
    // leaves their rectangles untouched.
    for (std::size_t i = 0; i < packedRects.size(); ++i)
        spriteGroup->spriteSets[static_cast<std::size_t>(textureIndexMap[static_cast<int>(i)])].rect =
            packedRects[i];
    return true;
}

JsonValue Atlas::GetJSONData() const {
    // Needs a packed atlas: before that the rectangle list is empty. It is flattened to four
    // numbers per sheet, x, y, width and height, in sheet order.
    SpriteGroupTextureData document;
    document.name = name;
    document.spriteGroup = *spriteGroup;
    for (const engine::Rect& r : packedRects)
        document.packedRects.insert(document.packedRects.end(), {r.x, r.y, r.width, r.height});
    return document.GetJsonData();
}

bool Atlas::IsFolderName(const std::string& folderName) {
    // Write appends this name to the output folder, so a separator or ".." would lead to another
    // place than a direct subfolder.
    if (folderName.empty() || folderName == "." || folderName == "..") return false;
    for (char c : folderName)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

bool Atlas::Write(const std::string& folder, std::string& error) const {
    if (!IsFolderName(name)) {
        error = "the group name \"" + name + "\" is not a plain folder name";
        return false;
    }
    if (!texture) {
        error = "the atlas of \"" + name + "\" has not been packed";
        return false;
    }
    // Picture and JSON are complete in memory before the disk is touched, so an encoding failure
    // does not even create the folder.
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    if (png.empty()) {
        error = "the atlas of \"" + name + "\" cannot be encoded as PNG";
        return false;
    }
    const std::string json = GetJSONData().ToString() + "\n";
    const std::string target = engine::Files::Combine(folder, name);
    if (!engine::Files::CreateDirectory(target)) {
        error = "the folder " + target + " cannot be created";
        return false;
    }
    const std::string pngPath = engine::Files::Combine(target, "Texture.png");
    const std::string jsonPath = engine::Files::Combine(target, "TextureData.json");
    const std::string pngNew = pngPath + ".new", jsonNew = jsonPath + ".new";
    // The error_code overload does not throw, and a file that was never written is no error, so
    // this may run after a failure at either file.
    const auto dropNew = [&] {
        std::error_code ignored;
        std::filesystem::remove(pngNew, ignored);
        std::filesystem::remove(jsonNew, ignored);
    };
    // Both new files stand complete beside the old ones before either replaces its old one.
    if (!engine::Files::WriteAllBytes(pngNew, std::span<const std::uint8_t>(png.data(), png.size())) ||
        !engine::Files::WriteAllText(jsonNew, json)) {
        dropNew();
        error = "the files of \"" + name + "\" cannot be written in " + target;
        return false;
    }
    // rename replaces an existing file of that name, which lets a repeated run overwrite its
    // earlier output.
    std::error_code failed;
    std::filesystem::rename(jsonNew, jsonPath, failed);
    if (!failed) std::filesystem::rename(pngNew, pngPath, failed);
    if (failed) {
        dropNew();
        error = "the files of \"" + name + "\" cannot be put in place in " + target + ": " + failed.message();
        return false;
    }
    return true;
}
