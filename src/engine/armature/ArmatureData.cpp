/*
 * Turns the texts of an atlas and a skeleton document into an ArmatureData and keeps the loaded
 * results in a process-wide cache keyed by name. Load looks in the cache, reads the two files and
 * hands their texts to Parse, which runs the readers of ArmatureJson. The order of reading
 * matters: atlas regions come first, then bones, slots and animations, because each stage resolves
 * names against the lists filled before it. A reader reports a fault by throwing FormatError;
 * Parse turns that into a text starting with the document's name, and Load swaps that start for
 * the file's path.
 */
#include "engine/armature/ArmatureData.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown by the readers below with a message naming the faulty element; caught in Parse.
struct FormatError {
    std::string message;
};

// `where` names the element inside its document; empty for the document itself.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw FormatError{where.empty() ? what : where + ": " + what};
}

// Used in error texts; %g drops trailing zeros, so 0.5 reads as "0.5 s" and 2 as "2 s".
std::string Seconds(float t) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(t));
    return text;
}

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

const Json& RequireObject(const Json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object");
    return j;
}

// An optional member that must be an array when present; null when absent.
const Json* OptionalArray(const Json& object, const char* key, const std::string& where) {
    // The pointer returned leads into the parsed document, so it is good only while that document
    // lives; Parse keeps both documents in local variables until reading is done. A member that is
    // null counts as absent.
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_array()) Fail(where, Quote(key) + " must be an array");
    return &*it;
}

const Json* OptionalObject(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_object()) Fail(where, Quote(key) + " must be an object");
    return &*it;
}

float Number(const Json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    // Only an absent member takes the fallback. An explicit null is not a number and fails below,
    // unlike in OptionalArray and OptionalObject.
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(where, Quote(key) + " must be a number");
    const double v = it->get<double>();
    // The test is made on the double, before narrowing: 1e39 is a finite double but lies above the
    // largest float (about 3.4e38), and casting it would be undefined.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        Fail(where, Quote(key) + " is out of range");
    return static_cast<float>(v);
}

float RequiredNumber(const Json& object, const char* key, const std::string& where) {
    // Presence is tested first because Number would quietly answer its fallback; the 0 passed
    // below is therefore never the result.
    if (!object.contains(key)) Fail(where, "missing " + Quote(key));
    return Number(object, key, 0, where);
}

int Integer(const Json& object, const char* key, const std::string& where, bool required, int fallback = 0) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where, "missing " + Quote(key));
        return fallback;
    }
    // A number written with a fraction or exponent is stored as floating point by the library, so
    // 64.0 is refused where 64 is accepted.
    if (!it->is_number_integer() && !it->is_number_unsigned())
        Fail(where, Quote(key) + " must be an integer");
    const auto v = it->get<std::int64_t>();
    // Results stay within 16777216 either way. A float holds every integer of that range exactly,
    // so the casts into Rect lose nothing, and a sum such as x + w in ReadAtlas reaches at most
    // 33554432, well inside an int.
    if (v < -(1 << 24) || v > (1 << 24)) Fail(where, Quote(key) + " is out of range");
    return static_cast<int>(v);
}

// A string member; `fallback` when absent. With `nullable`, null reads as the empty string.
std::string String(const Json& object, const char* key, const std::string& where, bool required,
                   bool nullable = false) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where, "missing " + Quote(key));
        return {};
    }
    // Absent, null and "" all come back as the empty string when the member is optional and
    // nullable, so callers treat the three alike: a bone with any of them as its parent is a root
    // bone.
    if (nullable && it->is_null()) return {};
    if (!it->is_string()) Fail(where, Quote(key) + " must be a string");
    return it->get<std::string>();
}

std::string Name(const Json& object, const std::string& where) {
    std::string name = String(object, "name", where, true);
    // The empty string means "none" for parents and attachments, so an element with an empty name
    // could not be referred to.
    if (name.empty()) Fail(where, "\"name\" is empty");
    return name;
}

Color ColorValue(const Json& object, const char* key, Color fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    Color c;
    // The type is tested before get_ref, which throws the library's own exception on a non-string;
    // that message would not name the faulty element as Fail does.
    if (!it->is_string() || !Color::TryParseHex(it->get_ref<const std::string&>().c_str(), c))
        Fail(where, Quote(key) + " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return c;
}

KeyCurve Curve(const Json& key, const std::string& where) {
    const std::string curve = String(key, "curve", where, false);
    // A key without "curve", or with an empty one, is linear. Fail is marked noreturn, which is
    // why the function may end without a return.
    if (curve.empty() || curve == "linear") return KeyCurve::Linear;
    if (curve == "stepped") return KeyCurve::Stepped;
    Fail(where, "\"curve\" must be \"linear\" or \"stepped\"");
}

// A file name inside the armature's own folder: no folders, nothing hidden.
bool IsPlainFileName(std::string_view name) {
    // Applied both to the atlas image name and to the armature name in Load, since both are joined
    // to a folder path. The leading-dot rule also refuses "." and "..", while a dot further in, as
    // in "hero.png", is fine.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Reads a list of keys: each an object with a "time" (>= 0, not below the previous key's, not past
// the duration when one is given) and the members `read` takes from it.
template <class Key, class Read>
std::vector<Key> Keys(const Json& list, const std::string& where, float& lastTime, Read read) {
    // The duration is not known here: this function only raises lastTime, and ReadAnimation
    // compares it with the duration once all channels are read. An empty list is a fault, so a
    // channel meant to stay at rest has to be left out; keys.back() below relies on there being at
    // least one key.
    if (!list.is_array()) Fail(where, "must be an array of keys");
    if (list.empty()) Fail(where, "has no keys");
    std::vector<Key> keys;
    keys.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Json& k = RequireObject(list[i], at);
        Key key;
        key.time = RequiredNumber(k, "time", at);
        if (key.time < 0) Fail(at, "\"time\" is negative");
        // Equal times are accepted, so a value can jump at one instant: times 0, 0.5, 0.5, 1 pass,
        // while 0, 0.5, 0.4 fail at the third key.
        if (!keys.empty() && key.time < keys.back().time) Fail(at, "keys are not in time order");
        // The callback fills everything but the time, which is already set and checked.
        read(k, key, at);
        keys.push_back(std::move(key));
    }
    // The keys are in order, so the last one is the latest. lastTime is shared by all channels of
    // an animation: a translate list ending at 0.8 and a rotate list ending at 1.2 leave 1.2.
    lastTime = std::max(lastTime, keys.back().time);
    return keys;
}

}  // namespace

// Reads the two documents into an ArmatureData; every fault throws FormatError.
class ArmatureJson {
public:
    // Writes straight into `atlas`, so a throw leaves it partly filled; Parse then drops the whole
    // ArmatureData.
    static void ReadAtlas(const Json& root, ArmatureAtlas& atlas) {
        const std::string where;
        RequireObject(root, "the document");
        atlas.image = String(root, "image", where, true);
        if (!IsPlainFileName(atlas.image))
            Fail(where, "\"image\" must be a file name in the armature's folder");
        atlas.width = Integer(root, "width", where, true);
        atlas.height = Integer(root, "height", where, true);
        if (atlas.width <= 0 || atlas.height <= 0) Fail(where, "\"width\" and \"height\" must be positive");
        atlas.pixelsPerUnit = Number(root, "pixelsPerUnit", 100, where);
        // SizeInUnits divides by this value, so zero must not get through.
        if (!(atlas.pixelsPerUnit > 0)) Fail(where, "\"pixelsPerUnit\" must be positive");
        const Json* regions = OptionalArray(root, "regions", where);
        if (regions == nullptr) Fail(where, "missing \"regions\"");
        for (std::size_t i = 0; i < regions->size(); ++i) {
            std::string at = "region " + std::to_string(i);
            const Json& r = RequireObject((*regions)[i], at);
            AtlasRegion region;
            region.name = Name(r, at);
            // From here on messages carry the name as well as the index, for example: region 3
            // "arm". The bone, slot and animation readers build their messages the same way.
            at += " " + Quote(region.name);
            // Find answers the first match, so a second region of the same name could never be
            // reached.
            if (atlas.Find(region.name) >= 0) Fail(at, "the name is used twice");
            const int x = Integer(r, "x", at, true);
            const int y = Integer(r, "y", at, true);
            const int w = Integer(r, "width", at, true);
            const int h = Integer(r, "height", at, true);
            if (w <= 0 || h <= 0) Fail(at, "\"width\" and \"height\" must be positive");
            // Touching the edge is allowed: in an image 100 wide, x 80 with width 20 ends at 100
            // and passes, while x 90 with width 20 ends at 110 and fails.
            if (x < 0 || y < 0 || x + w > atlas.width || y + h > atlas.height)
                Fail(at, "lies outside the " + std::to_string(atlas.width) + "x" +
                             std::to_string(atlas.height) + " image");
            region.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                               static_cast<float>(h));
            region.pivot = {Number(r, "pivotX", 0.5f, at), Number(r, "pivotY", 0.5f, at)};
            atlas.regions.push_back(std::move(region));
        }
    }

    static void ReadSkeleton(const Json& root, ArmatureData& data) {
        RequireObject(root, "the document");
        // Bones must be read before slots, and both before animations: slots store bone indices,
        // and timelines store bone and slot indices. The atlas must already be filled, since
        // attachments are checked against its regions.
        ReadBones(root, data);
        ReadSlots(root, data);
        const Json* animations = OptionalArray(root, "animations", "");
        if (animations != nullptr)
            for (std::size_t i = 0; i < animations->size(); ++i)
                ReadAnimation((*animations)[i], i, data);
    }

private:
    static void ReadBones(const Json& root, ArmatureData& data) {
        const Json* bones = OptionalArray(root, "bones", "");
        if (bones == nullptr || bones->empty()) Fail("", "\"bones\" must list at least one bone");
        for (std::size_t i = 0; i < bones->size(); ++i) {
            std::string at = "bone " + std::to_string(i);
            const Json& b = RequireObject((*bones)[i], at);
            BoneData bone;
            bone.name = Name(b, at);
            at += " " + Quote(bone.name);
            // The bone is not in the list yet, so this finds only earlier bones.
            if (data.FindBone(bone.name) >= 0) Fail(at, "the name is used twice");
            const std::string parent = String(b, "parent", at, false, true);
            if (!parent.empty()) {
                // The search covers just the bones stored so far, so a bone naming itself or a
                // later one as parent is refused. This gives the parents-first order promised in
                // the header and rules out cycles: with "root" at index 0, a following "arm" with
                // parent "root" gets parent 0 and index 1 itself.
                bone.parent = data.FindBone(parent);
                if (bone.parent < 0) Fail(at, "parent " + Quote(parent) + " is not a bone listed before it");
            }
            bone.rest.x = Number(b, "x", 0, at);
            bone.rest.y = Number(b, "y", 0, at);
            bone.rest.rotation = Number(b, "rotation", 0, at);
            bone.rest.scaleX = Number(b, "scaleX", 1, at);
            bone.rest.scaleY = Number(b, "scaleY", 1, at);
            data.bones_.push_back(std::move(bone));
        }
    }

    static void ReadSlots(const Json& root, ArmatureData& data) {
        const Json* slots = OptionalArray(root, "slots", "");
        // A skeleton without slots is valid; its bones can still be animated.
        if (slots == nullptr) return;
        for (std::size_t i = 0; i < slots->size(); ++i) {
            std::string at = "slot " + std::to_string(i);
            const Json& s = RequireObject((*slots)[i], at);
            SlotData slot;
            slot.name = Name(s, at);
            at += " " + Quote(slot.name);
            if (data.FindSlot(slot.name) >= 0) Fail(at, "the name is used twice");
            const std::string bone = String(s, "bone", at, true);
            slot.bone = data.FindBone(bone);
            if (slot.bone < 0) Fail(at, "bone " + Quote(bone) + " does not exist");
            // The slot shows nothing at rest when this ends up empty, which CheckRegion lets pass.
            slot.attachment = String(s, "attachment", at, false, true);
            CheckRegion(data, slot.attachment, at);
            slot.color = ColorValue(s, "color", Color::white(), at);
            data.slots_.push_back(std::move(slot));
        }
    }

    static void CheckRegion(const ArmatureData& data, const std::string& region, const std::string& at) {
        if (!region.empty() && data.atlas_.Find(region) < 0)
            Fail(at, "attachment " + Quote(region) + " is not a region of the atlas");
    }

    static void ReadAnimation(const Json& a, std::size_t index, ArmatureData& data) {
        std::string at = "animation " + std::to_string(index);
        RequireObject(a, at);
        AnimationData animation;
        animation.name = Name(a, at);
        at += " " + Quote(animation.name);
        if (data.FindAnimation(animation.name) >= 0) Fail(at, "the name is used twice");
        // Latest key time over every bone and slot channel of this animation, raised by each Keys
        // call below.
        float lastKey = 0;

        if (const Json* bones = OptionalObject(a, "bones", at)) {
            // The library keeps an object's members unique and sorted by name, so a bone gets at
            // most one timeline, and the timelines come in order of bone name rather than in file
            // order.
            for (const auto& [boneName, channels] : bones->items()) {
                const std::string where = at + " bone " + Quote(boneName);
                RequireObject(channels, where);
                BoneTimeline timeline;
                timeline.bone = data.FindBone(boneName);
                if (timeline.bone < 0) Fail(where, "no such bone");
                // Makes the key reader for a two-number channel. The inner lambda copies the
                // parameters because it is used after this call has returned. A missing coordinate
                // takes the neutral value of its channel, 0 for translate and 1 for scale: a scale
                // key with only x 2 reads as 2 by 1.
                auto pair = [](const char* xKey, const char* yKey, float fallback) {
                    return [=](const Json& k, FloatKey& key, const std::string& w) {
                        key.a = Number(k, xKey, fallback, w);
                        key.b = Number(k, yKey, fallback, w);
                        key.curve = Curve(k, w);
                    };
                };
                // The three channels are independent, and one that is absent stays an empty list,
                // which means rest. A channel given as null is a fault, since Keys demands an
                // array.
                if (auto it = channels.find("translate"); it != channels.end())
                    timeline.translate =
                        Keys<FloatKey>(*it, where + " translate", lastKey, pair("x", "y", 0));
                if (auto it = channels.find("rotate"); it != channels.end())
                    timeline.rotate = Keys<FloatKey>(*it, where + " rotate", lastKey,
                                                     [](const Json& k, FloatKey& key, const std::string& w) {
                                                         // Unlike x and y, the angle has no fallback and must
                                                         // be given in each key; b stays 0.
                                                         key.a = RequiredNumber(k, "angle", w);
                                                         key.curve = Curve(k, w);
                                                     });
                if (auto it = channels.find("scale"); it != channels.end())
                    timeline.scale = Keys<FloatKey>(*it, where + " scale", lastKey, pair("x", "y", 1));
                animation.bones.push_back(std::move(timeline));
            }
        }

        if (const Json* slots = OptionalObject(a, "slots", at)) {
            for (const auto& [slotName, channels] : slots->items()) {
                const std::string where = at + " slot " + Quote(slotName);
                RequireObject(channels, where);
                SlotTimeline timeline;
                timeline.slot = data.FindSlot(slotName);
                if (timeline.slot < 0) Fail(where, "no such slot");
                if (auto it = channels.find("color"); it != channels.end())
                    timeline.color = Keys<ColorKey>(*it, where + " color", lastKey,
                                                    [](const Json& k, ColorKey& key, const std::string& w) {
                                                        // Checked here because ColorValue would turn a
                                                        // missing colour into white without a word.
                                                        if (!k.contains("color"))
                                                            Fail(w, "missing \"color\"");
                                                        key.color = ColorValue(k, "color", Color::white(), w);
                                                        key.curve = Curve(k, w);
                                                    });
                if (auto it = channels.find("attachment"); it != channels.end())
                    timeline.attachment =
                        Keys<AttachmentKey>(*it, where + " attachment", lastKey,
                                            [&data](const Json& k, AttachmentKey& key, const std::string& w) {
                                                // String would also reject a missing name, but this
                                                // message tells the writer that null is the way to
                                                // hide the slot.
                                                if (!k.contains("name"))
                                                    Fail(w, "missing \"name\" (a region, or null to hide)");
                                                // Null becomes the empty name, which hides the slot
                                                // from this key on.
                                                key.attachment = String(k, "name", w, true, true);
                                                CheckRegion(data, key.attachment, w);
                                            });
                animation.slots.push_back(std::move(timeline));
            }
        }

        // With the last key at 1.2 s, a stated duration of 2 holds the final values for the
        // remaining 0.8 s, a duration of 1 is a fault, and no duration at all gives 1.2. An
        // animation with neither keys nor duration lasts 0 s.
        if (a.contains("duration")) {
            animation.duration = Number(a, "duration", 0, at);
            if (animation.duration < 0) Fail(at, "\"duration\" is negative");
            if (lastKey > animation.duration)
                Fail(at, "a key at " + Seconds(lastKey) + " lies past the duration");
        } else {
            animation.duration = lastKey;
        }
        data.animations_.push_back(std::move(animation));
    }
};

int ArmatureAtlas::Find(std::string_view name) const {
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (regions[i].name == name) return static_cast<int>(i);
    return -1;
}

const AtlasRegion* ArmatureAtlas::Get(std::string_view name) const {
    const int i = Find(name);
    return i < 0 ? nullptr : &regions[static_cast<std::size_t>(i)];
}

// A linear scan for an exact match. The readers call it, like FindSlot and FindAnimation, while
// the lists are still being filled, so it must work on a partial list.
int ArmatureData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int ArmatureData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

int ArmatureData::FindAnimation(std::string_view name) const {
    for (std::size_t i = 0; i < animations_.size(); ++i)
        if (animations_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into animations_, so whoever keeps it must also keep the ArmatureData alive,
// as Armature does by holding data_ beside animation_.
const AnimationData* ArmatureData::GetAnimation(std::string_view name) const {
    const int i = FindAnimation(name);
    return i < 0 ? nullptr : &animations_[static_cast<std::size_t>(i)];
}

std::shared_ptr<ArmatureData> ArmatureData::Parse(std::string name, std::string_view skeletonJson,
                                                  std::string_view atlasJson, const std::string& folder,
                                                  std::string& error, bool loadImage) {
    error.clear();
    auto data = std::make_shared<ArmatureData>();
    data->name_ = std::move(name);
    // Tells the handlers below which text was being read when something was thrown, so it has to
    // change before the skeleton is parsed. Load matches on these two words.
    const char* document = "atlas";
    try {
        const Json atlas = Json::parse(atlasJson);
        ArmatureJson::ReadAtlas(atlas, data->atlas_);
        document = "skeleton";
        const Json skeleton = Json::parse(skeletonJson);
        ArmatureJson::ReadSkeleton(skeleton, *data);
    } catch (const FormatError& e) {
        error = std::string(document) + ": " + e.message;
        // Returning here releases the partly filled data, so callers get either a complete
        // armature or null.
        return nullptr;
    } catch (const Json::exception& e) {
        // The library's message names the byte offset of a syntax fault.
        error = std::string(document) + ": " + e.what();
        return nullptr;
    }
    // The image comes last, so a fault in either document costs no image read.
    if (loadImage && !data->atlas_.LoadTexture(folder, error)) return nullptr;
    return data;
}

namespace {

// Guards the map returned by Cache(); every use of that map takes this lock first.
std::mutex cacheMutex;
std::unordered_map<std::string, std::shared_ptr<const ArmatureData>>& Cache() {
    // Being local to the function, the map is built on first use, so it does not depend on the
    // order in which globals are initialised.
    static std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const ArmatureData> ArmatureData::Load(const std::string& name) {
    {
        // The lock covers the lookup alone and is released before any file is read, so a slow load
        // does not hold up callers asking for other armatures.
        std::lock_guard lock(cacheMutex);
        auto it = Cache().find(name);
        if (it != Cache().end()) return it->second;
    }
    if (!IsPlainFileName(name)) {
        Debug::LogError("Armature " + Quote(name) + " not loaded: not a valid armature name");
        return nullptr;
    }
    // For the name "hero" the files are armatures/hero/hero.json and armatures/hero/atlas.json.
    const std::string folder = Files::Combine(Files::StreamingAssetsPath(), "armatures/" + name);
    const std::string skeletonPath = Files::Combine(folder, name + ".json");
    const std::string atlasPath = Files::Combine(folder, "atlas.json");
    std::string skeletonText, atlasText, error;
    if (!Files::ReadAllText(skeletonPath, skeletonText)) {
        error = "cannot read " + skeletonPath;
    } else if (!Files::ReadAllText(atlasPath, atlasText)) {
        error = "cannot read " + atlasPath;
    } else if (auto data = Parse(name, skeletonText, atlasText, folder, error)) {
        std::lock_guard lock(cacheMutex);
        // Another thread may have loaded the same name meanwhile. emplace does not overwrite, so
        // the copy stored first is returned and this one is dropped, and both callers share one
        // object.
        return Cache().emplace(name, std::move(data)).first->second;
    }
    // Name the file rather than the document.
    for (const auto& [document, path] :
         {std::pair{"skeleton: ", &skeletonPath}, std::pair{"atlas: ", &atlasPath}})
        if (error.starts_with(document)) error = *path + ": " + error.substr(std::strlen(document));
    // Reached on every failure past the name check. By now a text such as "skeleton: bone 1 ..."
    // has become the skeleton's path followed by ": bone 1 ...", while a "cannot read" text
    // already holds its path and is left as it was. Nothing was cached, so the next call reads the
    // files again.
    Debug::LogError("Armature " + Quote(name) + " not loaded: " + error);
    return nullptr;
}

void ArmatureData::ClearCache() {
    std::lock_guard lock(cacheMutex);
    // Drops only the cache's own references. A later Load of the same name builds a new object, so
    // armatures made before and after this call do not share data.
    Cache().clear();
}

}  // namespace engine
