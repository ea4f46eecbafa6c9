// spritegroup-pack: composes a unit's sprite group and writes its Texture.png and TextureData.json.
// See usage() and SpriteSheetComposer.hpp.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SpriteSheetComposer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"

namespace {

// Turns the command line into one composing run: options are parsed and checked first, then one
// capture source is loaded or opened, a composer packs its frames into an atlas in memory, and the
// atlas is written to the output folder last. The order matters because the streaming-assets
// folder must be set before a source is opened, and Compose must succeed before its atlas is used.
// Wrong arguments end the run with exit code 2, a failing load, capture, packing or write with 1,
// and success or help with 0.
const char* kUsage =
    "usage: spritegroup-pack --points FILE [options]\n"
    "       spritegroup-pack --armature NAME --frames N [--size WxH] [--mask-bone BONE]\n"
    "                        [--gun-bone BONE] [--head-bone BONE] [options]\n"
    "options: [--animations A,B,...] [--name GROUP] [--assets DIR] [--out DIR]\n"
    "  --points FILE    frame pictures and their points (a JSON points file)\n"
    "  --armature NAME  capture the armature assets/armatures/NAME, N frames an animation\n"
    "  --animations     the sets to make, in order (default: every animation of the source)\n"
    "  --name GROUP     the group's name and folder (default: the points file's or the armature's)\n"
    "  --assets DIR     the streaming-assets folder (armatures are read from it)\n"
    "  --out DIR        where the folder GROUP is written (default: the streaming-assets folder)\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "spritegroup-pack: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

int Fail(const std::string& problem) {
    std::fprintf(stderr, "spritegroup-pack: %s; nothing was written\n", problem.c_str());
    return 1;
}

// Empty items are dropped and order and duplicates are kept, so "Idle,,Run," gives Idle and Run,
// and "," gives an empty list.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The start may equal the size after a trailing comma; substr accepts that position and yields
    // an empty item, and the missing comma then ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Accepts a decimal number only if it fills the whole text and lies from low to high; "12x" fails
// because parsing stops at the x. On failure out keeps its old value.
bool ParseInt(const std::string& text, int low, int high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // A number too big for long comes back from strtol as the nearest limit, which the range test
    // rejects for the bounds used here.
    if (text.empty() || end == nullptr || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string points, armature, animations, name, out, maskBone, gunBone, headBone;
    std::string assets = LANEWAR_SOURCE_ASSETS;
    int frames = 0, width = 256, height = 256;
    bool animationsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Every option but help takes a value, so this test comes before the name is looked at: an
        // unknown option in last place is reported as lacking a value.
        if (i + 1 >= argc) return Usage(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--points")
            points = value;
        else if (option == "--armature")
            armature = value;
        else if (option == "--animations")
            animations = value, animationsGiven = true;
        else if (option == "--name")
            name = value;
        else if (option == "--assets")
            assets = value;
        else if (option == "--out")
            out = value;
        else if (option == "--mask-bone")
            maskBone = value;
        else if (option == "--gun-bone")
            gunBone = value;
        else if (option == "--head-bone")
            headBone = value;
        else if (option == "--frames") {
            if (!ParseInt(value, 1, 1000, frames))
                return Usage("--frames: '" + value + "' is not from 1 to 1000");
        } else if (option == "--size") {
            // Splits at the first x: "256x128" gives 256 and 128, while "1x2x3" fails because
            // "2x3" is not a number.
            const std::size_t x = value.find('x');
            if (x == std::string::npos || !ParseInt(value.substr(0, x), 1, 4096, width) ||
                !ParseInt(value.substr(x + 1), 1, 4096, height))
                return Usage("--size: '" + value + "' is not WxH from 1x1 to 4096x4096");
        } else {
            return Usage("unknown option " + option);
        }
    }
    // The two are equal when both are missing or both are given, so exactly one source passes.
    if (points.empty() == armature.empty()) return Usage("give either --points or --armature");
    // Zero can only mean the option was absent, since parsing demands at least 1. An armature has
    // no frame count of its own to fall back on.
    if (!armature.empty() && frames == 0) return Usage("--armature needs --frames");
    if (animationsGiven && SplitList(animations).empty()) return Usage("--animations names no animation");
    if (!name.empty() && !Atlas::IsFolderName(name))
        return Usage("--name: '" + name + "' is not a folder name");
    engine::Files::SetStreamingAssetsPath(assets);
    // Resolved after parsing, so --assets counts wherever it stands among the options.
    if (out.empty()) out = assets;

    engine::Engine::Reset();
    PngSequenceSource pngSource;
    ArmatureCaptureSource armatureSource;
    CaptureSource* source = nullptr;
    std::string error;
    if (!points.empty()) {
        // Only the points file is read here; a missing picture shows up later, in Compose.
        if (!pngSource.Load(points, error)) return Fail(error);
        source = &pngSource;
    } else {
        if (!armatureSource.Open(armature, width, height, maskBone, gunBone, headBone, error))
            return Fail(error);
        source = &armatureSource;
    }

    SpriteSheetComposer composer;
    composer.animations = animationsGiven ? SplitList(animations) : source->AnimationNames();
    // Stays 0 for a points file without --frames, which makes each animation use its own number of
    // frames.
    composer.framesCount = frames;
    composer.groupName = name;
    if (!composer.Compose(*source, error)) return Fail(error);
    if (!composer.atlas->Write(out, error)) return Fail(error);

    const Atlas& atlas = *composer.atlas;
    std::printf("spritegroup-pack: wrote %s/%s/Texture.png (%dx%d) and TextureData.json: %zu sets",
                out.c_str(), atlas.name.c_str(), atlas.texture->width(), atlas.texture->height(),
                composer.spriteGroup.spriteSets.size());
    // The scale is a fraction, so 0.5 prints as 50.0 %; at full size the note is left out.
    if (atlas.scale < 1) std::printf(", sheets shrunk to %.1f %%", static_cast<double>(atlas.scale) * 100);
    std::printf("\n");
    engine::Engine::Reset();
    return 0;
}
