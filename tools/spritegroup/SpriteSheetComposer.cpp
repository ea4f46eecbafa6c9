/*
 * Turns animations into a packed sprite group by asking a capture source for frames at even steps
 * through each animation. Compose collects the textures and seven numbers per frame, has the group
 * cut them into sheets and gives the group to an Atlas. PngSequenceSource takes its frames from
 * picture files listed in a JSON file, ArmatureCaptureSource poses and renders an armature off
 * screen. Load or Open must succeed before a source can deliver frames. Both kinds of source share
 * one convention: progress runs from 0 towards 1, and the seven numbers keep the same order.
 */
#include "SpriteSheetComposer.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/JsonValue.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureFactory.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/SdlRenderDevice.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"

// ---- The composer
// -------------------------------------------------------------------------------------------

int SpriteSheetComposer::FramesPerSecond(int framesCount, float duration) {
    // Written as a negation so that NaN is caught along with zero and negative durations. The
    // fallback treats the animation as lasting one second.
    if (!(duration > 0) || !std::isfinite(duration)) return framesCount;
    // A hair above the quotient, so that 6 frames over 0.6 s read as 10 and not 9.999.
    const double rate = static_cast<double>(framesCount) / static_cast<double>(duration);
    // Fractions are cut off: 25 frames over 2 s give 12. The bound keeps a tiny duration from
    // producing a rate that does not fit an int.
    return rate < 1e9 ? static_cast<int>(rate + 1e-4) : framesCount;
}

bool SpriteSheetComposer::Compose(CaptureSource& source, std::string& error) {
    // Starts afresh on every call. The old atlas points at `spriteGroup`, so it is dropped along
    // with the old contents, and `atlas` is non-null only after a call that succeeded.
    spriteGroup = SpriteGroup(groupName.empty() ? source.GroupName() : groupName);
    atlas.reset();
    for (const std::string& name : animations) {
        // A name the source lacks is skipped without a message; the call fails for it only when no
        // name at all was found.
        if (!source.HasAnimation(name)) continue;
        // A positive `framesCount` overrides the source's own number for every animation.
        const int count = framesCount > 0 ? framesCount : source.NaturalFrameCount(name);
        if (count <= 0) {
            error = "animation \"" + name + "\": no number of frames to capture";
            return false;
        }
        std::vector<std::shared_ptr<engine::Texture>> textures(static_cast<std::size_t>(count));
        std::vector<float> parameters(static_cast<std::size_t>(count) * SpriteSet::kParametersPerFrame);
        for (int f = 0; f < count; ++f) {
            CapturedFrame frame;
            // Progress stops short of 1: four frames are taken at 0, 0.25, 0.5 and 0.75. In a loop
            // the pose at 1 would repeat the one at 0. The source puts its reason in `error`,
            // which the next line wraps with the animation and frame.
            if (!source.Capture(name, static_cast<float>(f) / static_cast<float>(count), frame, error)) {
                error = "animation \"" + name + "\" frame " + std::to_string(f) + ": " + error;
                return false;
            }
            textures[static_cast<std::size_t>(f)] = frame.texture;
            // The numbers of all frames lie in one flat list, seven per frame, so those of frame 2
            // start at index 14.
            std::copy(std::begin(frame.parameters), std::end(frame.parameters),
                      parameters.begin() + static_cast<std::ptrdiff_t>(f) * SpriteSet::kParametersPerFrame);
        }
        // The rate follows from the captured count, which keeps the playing time: 12 frames at 30
        // fps last 0.4 s, and capturing 6 of them gives 15 fps.
        const int fps = FramesPerSecond(count, source.AnimationDuration(name));
        if (!spriteGroup.AddSpriteSet(name, std::move(textures), kFramesPerLine, fps, std::move(parameters),
                                      &error))
            return false;
        // The captured frames are no longer needed once the sheet is cut.
        spriteGroup.spriteSets.back().textures.clear();
    }
    if (spriteGroup.spriteSets.empty()) {
        error = "none of the animations asked for is in the source";
        return false;
    }
    // Built after the last set is added, because packing reads the sets the group holds at that
    // moment.
    atlas = std::make_unique<Atlas>(spriteGroup);
    if (!atlas->PackTextures(error)) {
        atlas.reset();
        return false;
    }
    return true;
}

// ---- Frames from PNG files
// ----------------------------------------------------------------------------------

namespace {

// Accepts exactly one frame's worth of finite numbers. On failure `out` may hold the first few, so
// callers use it only after true.
bool NumberList(const JsonValue& list, std::vector<float>& out) {
    out.clear();
    if (!list.IsArray() || list.Count() != SpriteSet::kParametersPerFrame) return false;
    for (const JsonValue& v : list.Elements()) {
        if (!v.IsNumber() || !std::isfinite(v.NumericValue())) return false;
        out.push_back(v.NumericValue());
    }
    return true;
}

}  // namespace

bool PngSequenceSource::Load(const std::string& pointsPath, std::string& error) {
    std::string text;
    if (!engine::Files::ReadAllText(pointsPath, text)) {
        error = pointsPath + " cannot be read";
        return false;
    }
    std::string parseError;
    const JsonValue doc = JsonValue::Parse(text, parseError);
    // Covers text that does not parse as well as valid JSON of another kind; the parser's message
    // is added when there is one.
    if (!doc.IsObject()) {
        error = pointsPath + " is not a JSON object" + (parseError.empty() ? "" : ": " + parseError);
        return false;
    }
    if (!doc.Get("name").HasText() || !doc.Get("animations").IsArray()) {
        error = pointsPath + ": \"name\" (a string) and \"animations\" (a list) are needed";
        return false;
    }
    // Everything is gathered here and moved into the members at the very end, so a failed Load
    // keeps what an earlier one read.
    std::vector<Animation> read;
    for (const JsonValue& a : doc.Get("animations").Elements()) {
        Animation animation;
        // Finished animations are the only ones in `read`, so its size is the zero-based position
        // of the current one.
        const std::string where = pointsPath + ": animation " + std::to_string(read.size());
        if (!a.Get("name").HasText() || !a.Get("fps").IsNumber() || !a.Get("frames").IsArray() ||
            !a.Get("points").IsArray()) {
            error = where + " needs \"name\", \"fps\", \"frames\" and \"points\"";
            return false;
        }
        animation.name = a.Get("name").DecodedText();
        animation.fps = a.Get("fps").NumericValue();
        // AnimationDuration divides by this value; the negated test also refuses NaN.
        if (!(animation.fps > 0) || !std::isfinite(animation.fps)) {
            error = where + " (\"" + animation.name + "\"): \"fps\" is not above 0";
            return false;
        }
        for (const JsonValue& f : a.Get("frames").Elements()) {
            if (!f.HasText() || f.DecodedText().empty()) {
                error = where + " (\"" + animation.name + "\"): a frame is not a file name";
                return false;
            }
            animation.frames.push_back(f.DecodedText());
        }
        // Capture clamps its index to 0..count - 1, a range that needs at least one frame.
        if (animation.frames.empty()) {
            error = where + " (\"" + animation.name + "\") lists no frames";
            return false;
        }
        const JsonValue points = a.Get("points");
        std::vector<float> one;
        // One flat list of seven numbers stands for every frame and is repeated. Otherwise there
        // must be one such list per frame: three frames need three lists of seven. Either way
        // `points` ends up as long as `frames`, so Capture can use one index for both.
        if (NumberList(points, one)) {
            animation.points.assign(animation.frames.size(), one);
        } else {
            for (const JsonValue& p : points.Elements()) {
                if (!NumberList(p, one)) {
                    error = where + " (\"" + animation.name +
                            "\"): \"points\" is neither seven numbers nor "
                            "one list of seven numbers per frame";
                    return false;
                }
                animation.points.push_back(one);
            }
            if (animation.points.size() != animation.frames.size()) {
                error = where + " (\"" + animation.name + "\"): " + std::to_string(animation.points.size()) +
                        " point lists for " + std::to_string(animation.frames.size()) + " frames";
                return false;
            }
        }
        // Find returns the first match, so a second animation of the same name could never be
        // reached.
        for (const Animation& earlier : read)
            if (earlier.name == animation.name) {
                error = where + ": the name \"" + animation.name + "\" is used twice";
                return false;
            }
        read.push_back(std::move(animation));
    }
    name_ = doc.Get("name").DecodedText();
    // Frame file names are resolved against the folder of the points file: "art/run/points.json"
    // gives "art/run".
    folder_ = std::filesystem::path(pointsPath).parent_path().string();
    animations_ = std::move(read);
    return true;
}

// The pointer leads into `animations_` and holds until the next successful Load replaces the list.
// Null means an unknown name.
const PngSequenceSource::Animation* PngSequenceSource::Find(std::string_view name) const {
    for (const Animation& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

bool PngSequenceSource::HasAnimation(std::string_view animation) const {
    return Find(animation) != nullptr;
}

std::vector<std::string> PngSequenceSource::AnimationNames() const {
    std::vector<std::string> names;
    for (const Animation& a : animations_)
        names.push_back(a.name);
    return names;
}

float PngSequenceSource::AnimationDuration(std::string_view animation) const {
    // Seconds, from the number of listed files and their rate. An unknown name gives 0, which
    // FramesPerSecond answers with its fallback.
    const Animation* a = Find(animation);
    return a ? static_cast<float>(a->frames.size()) / a->fps : 0;
}

int PngSequenceSource::NaturalFrameCount(std::string_view animation) const {
    const Animation* a = Find(animation);
    return a ? static_cast<int>(a->frames.size()) : 0;
}

bool PngSequenceSource::Capture(std::string_view animation, float progress, CapturedFrame& out,
                                std::string& error) {
    const Animation* a = Find(animation);
    if (a == nullptr) {
        error = "no animation \"" + std::string(animation) + "\"";
        return false;
    }
    const int count = static_cast<int>(a->frames.size());
    // The small addend makes up for a product that lands just under a whole number. With 12 files
    // and 6 frames asked for, the files 0, 2, 4 and so on to 10 are read; with 24 asked for, each
    // file is read twice. The clamp turns progress 1 into the last file.
    const int index =
        std::clamp(static_cast<int>(std::floor(progress * static_cast<float>(count) + 1e-4f)), 0, count - 1);
    const std::string path = engine::Files::Combine(folder_, a->frames[static_cast<std::size_t>(index)]);
    std::vector<std::uint8_t> bytes;
    if (!engine::Files::ReadAllBytes(path, bytes)) {
        error = path + " cannot be read";
        return false;
    }
    out.texture = engine::Texture::Decode(bytes);
    if (!out.texture) {
        error = path + " is not a PNG picture";
        return false;
    }
    // Load has checked that this list holds exactly seven numbers, so the copy needs no length
    // test.
    const std::vector<float>& p = a->points[static_cast<std::size_t>(index)];
    std::copy(p.begin(), p.end(), out.parameters);
    return true;
}

// ---- Frames from the armature runtime
// -----------------------------------------------------------------------

ArmatureCaptureSource::ArmatureCaptureSource() = default;

ArmatureCaptureSource::~ArmatureCaptureSource() {
    // Clears the global device only while it is still this source's own; otherwise the pointer
    // would outlive the device, or another owner's device would be switched off.
    if (device_ && engine::RenderDevice::Current() == device_.get())
        engine::RenderDevice::SetCurrent(nullptr);
}

bool ArmatureCaptureSource::Open(const std::string& name, int width, int height, std::string maskBone,
                                 std::string gunBone, std::string headBone, std::string& error) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        error = "the capture size " + std::to_string(width) + "x" + std::to_string(height) +
                " is not from 1x1 to 4096x4096";
        return false;
    }
    // A source opened again starts afresh.
    if (armature_) engine::Destroy(&armature_->gameObject());
    if (camera_) engine::Destroy(&camera_->gameObject());
    armature_ = nullptr;
    camera_ = nullptr;
    // The global pointer has to be cleared before the device is freed in the next step.
    if (device_ && engine::RenderDevice::Current() == device_.get())
        engine::RenderDevice::SetCurrent(nullptr);
    device_.reset();
    engine::RenderPipeline::Install();
    device_ = engine::SdlRenderDevice::CreateHeadless(width, height);
    if (!device_) {
        error = "no headless render device";
        return false;
    }
    engine::RenderDevice::SetCurrent(device_.get());
    armature_ = engine::ArmatureFactory::Build(name);
    if (armature_ == nullptr) {
        error = "the armature \"" + name + "\" cannot be loaded";
        return false;
    }
    // An empty bone name is allowed and means the armature's own position in Capture. A missing
    // bone ends Open before the camera exists, and Capture refuses to work without a camera.
    for (const std::string* bone : {&maskBone, &gunBone, &headBone}) {
        if (bone->empty()) continue;
        const auto& bones = armature_->data()->bones();
        if (std::none_of(bones.begin(), bones.end(), [bone](const auto& b) { return b.name == *bone; })) {
            error = "the armature \"" + name + "\" has no bone \"" + *bone + "\"";
            return false;
        }
    }
    name_ = name;
    maskBone_ = std::move(maskBone);
    gunBone_ = std::move(gunBone);
    headBone_ = std::move(headBone);
    // The armature stands still unless posed; the camera draws only when asked.
    armature_->timeScale = 0;
    engine::GameObject& cameraObject = engine::GameObject::Create("Capture Camera");
    const engine::Vector3 origin = armature_->transform().position();
    // Centred on the armature's origin in x and y and set back along z, so the armature lies in
    // front of the camera.
    cameraObject.transform().SetPosition({origin.x, origin.y, origin.z - 10});
    camera_ = &cameraObject.AddComponent<engine::Camera>();
    // This is half the visible height in units: a picture 512 high gives 2.56, a view of 5.12
    // units.
    camera_->orthographicSize = static_cast<float>(height) / 200.0f;  // 100 pixels a unit
    camera_->backgroundColor = engine::Color::clear();
    target_ = engine::RenderTexture::Create(width, height);
    target_->SetFilterMode(engine::FilterMode::Point);
    camera_->targetTexture = target_;
    camera_->SetEnabled(false);
    return true;
}

std::string ArmatureCaptureSource::GroupName() const {
    return name_;
}

bool ArmatureCaptureSource::HasAnimation(std::string_view animation) const {
    // With no armature open this and the next two queries answer false, an empty list and 0.
    return armature_ && armature_->HasAnimation(animation);
}

std::vector<std::string> ArmatureCaptureSource::AnimationNames() const {
    return armature_ ? armature_->animationNames() : std::vector<std::string>{};
}

float ArmatureCaptureSource::AnimationDuration(std::string_view animation) const {
    return armature_ ? armature_->AnimationDuration(animation) : 0;
}

bool ArmatureCaptureSource::Capture(std::string_view animation, float progress, CapturedFrame& out,
                                    std::string& error) {
    if (!armature_ || !camera_) {
        error = "no armature is open";
        return false;
    }
    // Progress becomes seconds: 0.25 of a 2 s animation samples at 0.5 s. This call has to come
    // before the pixels and bone positions are read, so that both belong to the same pose.
    if (!armature_->RenderSample(animation, progress * AnimationDuration(animation), *camera_, *target_)) {
        error = "the armature has no animation \"" + std::string(animation) + "\"";
        return false;
    }
    out.texture = target_->ReadPixels();
    const auto screen = [this](const std::string& bone) {
        const engine::Vector3 world =
            bone.empty() ? armature_->transform().position() : armature_->BoneWorldPosition(bone);
        return camera_->WorldToScreenPoint(world);
    };
    const engine::Vector3 mask = screen(maskBone_), gun = screen(gunBone_), head = screen(headBone_);
    // Without a mask bone there is no rotation to read, so the turn is 0.
    const float turn = maskBone_.empty() ? 0.0f : armature_->BoneWorldRotation(maskBone_);
    // The order is fixed: mask x and y, mask rotation, gun x and y, head x and y. The "points"
    // lists of PngSequenceSource are copied into the same slots unchanged, so a points file must
    // use this order too.
    const float values[] = {mask.x, mask.y, turn, gun.x, gun.y, head.x, head.y};
    std::copy(std::begin(values), std::end(values), out.parameters);
    return true;
}
