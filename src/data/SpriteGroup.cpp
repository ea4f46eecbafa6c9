/*
 * Reads, checks and writes the description of a sprite atlas, and works out the frame positions
 * that belong to each sprite set. When loading, ReadTextureData checks the whole document, builds
 * the group and hands each set its rectangle, and only then replaces the caller's object. When
 * building, AddSpriteSet makes a set from textures, packs it, recomputes its positions and appends
 * it, and the GetJsonData methods write the result in the form the reader takes. Rectangles are
 * kept beside the group and matched to the sets by index, so the order of the sets matters.
 */
#include "data/SpriteGroup.hpp"

#include <charconv>
#include <cmath>
#include <set>

namespace {

// The nine whole-number keys of a sprite set, in the order they are written.
constexpr const char* kIntegerKeys[] = {"originalWidth", "originalHeight", "posX", "posY",   "width",
                                        "height",        "frames",         "rows", "columns"};

// Cuts the fraction off toward zero, so 12.9 becomes 12. A missing key or a value that is not a
// number gives the fallback, for which the SpriteSet constructor passes the member's own starting
// value.
int Truncated(const JsonValue& object, std::string_view key, int fallback) {
    const JsonValue value = object.Get(key);
    if (!value.IsNumber()) return fallback;
    const float number = value.NumericValue();
    // Out-of-range values cannot reach here through CheckJson; a direct read stays defined.
    if (!std::isfinite(number) || std::fabs(number) > 1e9f) return fallback;
    // The limit of 1e9 lies below the largest 32-bit int, 2147483647, so this conversion cannot
    // overflow.
    return static_cast<int>(number);
}

// Rounds up, so a part-filled last line still counts: 10 frames at 4 a line give (10 + 3) / 4 = 3
// lines. A divisor of 0 or less gives 0 instead of a division by zero.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

std::string Where(std::string_view place, std::string_view what) {
    return std::string(place) + ": " + std::string(what);
}

}  // namespace

// Writes the shortest text that reads back as the same float, and marks it as fractional: 24
// becomes "24.0", 0.1 stays "0.1", and a text with an exponent is left alone. JSON has no form for
// infinity or NaN, so those become 0.
JsonValue NewFractionalNumber(float value) {
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars writes no terminating zero, so the end pointer it returns has to mark the
    // length.
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    // A number node keeps the form it was read in, so the writer gives this text back.
    return JsonValue::Parse(text);
}

// ---- SpriteSet
// ----------------------------------------------------------------------------------------------

SpriteSet::SpriteSet(std::string name_, std::vector<std::shared_ptr<engine::Texture>> textures_,
                     int numberOfRows, int fps_, std::vector<float> parameters_)
    : name(std::move(name_)),
      textures(std::move(textures_)),
      rows(numberOfRows),
      frames(static_cast<int>(textures.size())),
      fps(static_cast<float>(fps_)),
      parameters(std::move(parameters_)) {
    // Despite the names, rows is the number of frames in a line and columns the number of lines:
    // 10 frames with rows 4 give columns 3. The frame count above is taken from the member
    // textures, so the class has to declare textures before frames.
    columns = CeilDiv(frames, rows);
    // The original size still has its starting value here. AddSpriteSet runs this again once
    // packing has set the real size.
    _InitPositions();
}

// Does no checking of its own: keys that are missing or of the wrong type leave the starting
// values in place. ReadTextureData runs CheckJson on a set before it builds the group from it.
SpriteSet::SpriteSet(const JsonValue& data) {
    if (data.Get("name").HasText()) name = data.Get("name").DecodedText();
    originalWidth = Truncated(data, "originalWidth", originalWidth);
    originalHeight = Truncated(data, "originalHeight", originalHeight);
    posX = Truncated(data, "posX", posX);
    posY = Truncated(data, "posY", posY);
    width = Truncated(data, "width", width);
    height = Truncated(data, "height", height);
    frames = Truncated(data, "frames", frames);
    rows = Truncated(data, "rows", rows);
    columns = Truncated(data, "columns", columns);
    // The rate is kept as a float but loses its fraction on reading: 12.5 loads as 12 and is
    // written back as "12.0".
    fps = static_cast<float>(Truncated(data, "fps", static_cast<int>(fps)));
    parameters.clear();
    for (const JsonValue& element : data.Get("parameters").Elements())
        parameters.push_back(element.NumericValue());
    // Has to follow the reading of the original size and the parameters, since the positions are
    // computed from both.
    _InitPositions();
}

// Writes neither the textures nor the rectangle. The rectangle is stored in the document's
// "packedRects" and comes back through AssignRects.
JsonValue SpriteSet::GetJsonData() const {
    JsonValue out = JsonValue::NewObject();
    out.Add("name", JsonValue::NewString(name));
    // Has to stay in step with kIntegerKeys, entry for entry: the loop pairs them by index, so a
    // swap would store values under the wrong keys, and a key without a value would read past this
    // array.
    const int values[] = {originalWidth, originalHeight, posX, posY, width, height, frames, rows, columns};
    for (std::size_t i = 0; i < std::size(kIntegerKeys); ++i)
        out.Add(kIntegerKeys[i], JsonValue::NewNumber(values[i]));
    out.Add("fps", NewFractionalNumber(fps));
    JsonValue list = JsonValue::NewArray();
    for (float p : parameters)
        list.Add(NewFractionalNumber(p));
    out.Add("parameters", std::move(list));
    return out;
}

// Returns an empty string for a valid set and otherwise the first problem found. Types and ranges
// are checked before the numbers are compared with each other, because the comparisons work on a
// built SpriteSet.
std::string SpriteSet::CheckJson(const JsonValue& data) {
    if (!data.IsObject()) return "not an object";
    if (!data.Get("name").HasText()) return "\"name\" is missing or not a string";
    // The later messages quote the name, which is why it is checked first.
    const std::string place = "\"" + data.Get("name").DecodedText() + "\"";
    for (const char* key : kIntegerKeys) {
        const JsonValue value = data.Get(key);
        if (!value.IsNumber()) return Where(place, std::string("\"") + key + "\" is missing or not a number");
        const float number = value.NumericValue();
        // Up to 1000000 a float holds whole numbers exactly, and the value stays inside the limit
        // in Truncated, so the set built below does not fall back on defaults for these keys.
        if (!std::isfinite(number) || number < 0 || number > 1e6f)
            return Where(place, std::string("\"") + key + "\" is not a size or count from 0 to 1000000");
    }
    const JsonValue fpsValue = data.Get("fps");
    if (!fpsValue.IsNumber() || !std::isfinite(fpsValue.NumericValue()) || fpsValue.NumericValue() < 0 ||
        fpsValue.NumericValue() > 1e6f)
        return Where(place, "\"fps\" is missing or not a rate from 0 to 1000000");
    const JsonValue params = data.Get("parameters");
    if (!params.IsArray()) return Where(place, "\"parameters\" is missing or not an array");
    for (const JsonValue& element : params.Elements())
        if (!element.IsNumber() || !std::isfinite(element.NumericValue()))
            return Where(place, "\"parameters\" holds something that is not a finite number");

    // Building the set applies the same truncation as loading does. A "frames" of 0.5 passes the
    // range check above, becomes 0 here and is refused on the next line.
    const SpriteSet set(data);
    if (set.frames < 1) return Where(place, "has no frames");
    if (set.rows < 1) return Where(place, "\"rows\" (frames a line) is below 1");
    // With 10 frames and "rows" 4, only "columns" 3 passes. The check on rows above has already
    // ruled out the zero for which CeilDiv returns 0.
    if (set.columns != CeilDiv(set.frames, set.rows))
        return Where(place, "\"columns\" is " + std::to_string(set.columns) + ", but " +
                                std::to_string(set.frames) + " frames at " + std::to_string(set.rows) +
                                " a line take " + std::to_string(CeilDiv(set.frames, set.rows)) + " lines");
    // The count has to match exactly, so that _InitPositions yields one entry for each frame.
    if (set.parameters.size() != static_cast<std::size_t>(set.frames) * kParametersPerFrame)
        return Where(place, "\"parameters\" holds " + std::to_string(set.parameters.size()) +
                                " numbers, not " + std::to_string(kParametersPerFrame) + " for each of " +
                                std::to_string(set.frames) + " frames");
    return {};
}

// Turns the flat parameter list into positions measured from the middle of the original frame and
// divided by 100: in a width of 200, an x of 150 becomes (150 - 100) / 100 = 0.5. It replaces the
// earlier results, so it can be run again after the size changes.
void SpriteSet::_InitPositions() {
    // Whole-number division drops an incomplete last block, so the loop reads full blocks only. An
    // empty list gives empty results.
    const std::size_t count = parameters.size() / kParametersPerFrame;
    maskPositions.assign(count, {});
    maskRotations.assign(count, {});
    gunPointPositions.assign(count, {});
    headPositions.assign(count, {});
    // Halved as a float, so an odd width such as 101 has its middle at 50.5.
    const float halfW = static_cast<float>(originalWidth) / 2;
    const float halfH = static_cast<float>(originalHeight) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // One frame's block holds mask x, mask y and mask rotation, then gun point x and y, then
        // head x and y. The rotation is used unchanged, about the z axis.
        const float* p = &parameters[i * kParametersPerFrame];
        maskPositions[i] = {(p[0] - halfW) / 100, (p[1] - halfH) / 100, 0};
        maskRotations[i] = {0, 0, p[2]};
        gunPointPositions[i] = {(p[3] - halfW) / 100, (p[4] - halfH) / 100, 0};
        headPositions[i] = {(p[5] - halfW) / 100, (p[6] - halfH) / 100, 0};
    }
}

// ---- SpriteGroup
// --------------------------------------------------------------------------------------------

SpriteGroup::SpriteGroup(const JsonValue& data) {
    if (data.Get("name").HasText()) name = data.Get("name").DecodedText();
    for (const JsonValue& element : data.Get("spriteSets").Elements())
        spriteSets.emplace_back(element);
}

JsonValue SpriteGroup::GetJsonData() const {
    JsonValue out = JsonValue::NewObject();
    out.Add("name", JsonValue::NewString(name));
    JsonValue sets = JsonValue::NewArray();
    for (const SpriteSet& set : spriteSets)
        sets.Add(set.GetJsonData());
    out.Add("spriteSets", std::move(sets));
    return out;
}

// The match is exact and case-sensitive. If two sets share a name, the first one is found.
int SpriteGroup::IndexOf(std::string_view setName) const {
    for (std::size_t i = 0; i < spriteSets.size(); ++i)
        if (spriteSets[i].name == setName) return static_cast<int>(i);
    return -1;
}

bool SpriteGroup::AddSpriteSet(std::string setName, std::vector<std::shared_ptr<engine::Texture>> textures,
                               int numberOfRows, int fps, std::vector<float> parameters, std::string* error) {
    // The set is built as a local object and joins the group only at the end, so a failure leaves
    // the group as it was. The textures and parameters have been moved into it by then.
    SpriteSet set(std::move(setName), std::move(textures), numberOfRows, fps, std::move(parameters));
    if (set.parameters.size() != static_cast<std::size_t>(set.frames) * SpriteSet::kParametersPerFrame) {
        // The caller may pass null for error when it needs only the result.
        if (error)
            *error = "sprite set \"" + set.name + "\": " + std::to_string(set.parameters.size()) +
                     " frame parameters for " + std::to_string(set.frames) + " frames";
        return false;
    }
    if (!set.Pack(error)) return false;
    // The positions depend on the captured size, which packing has just taken from the frames.
    set._InitPositions();
    spriteSets.push_back(std::move(set));
    return true;
}

// ---- The document
// -------------------------------------------------------------------------------------------

JsonValue SpriteGroupTextureData::GetJsonData() const {
    JsonValue out = JsonValue::NewObject();
    out.Add("name", JsonValue::NewString(name));
    out.Add("spriteGroup", spriteGroup.GetJsonData());
    // Written from packedRects and not from the sets' own rect members, so a change made only to a
    // set's rect is not saved.
    JsonValue rects = JsonValue::NewArray();
    for (float v : packedRects)
        rects.Add(NewFractionalNumber(v));
    out.Add("packedRects", std::move(rects));
    return out;
}

// Set k takes numbers 4k to 4k + 3, so set 2 takes numbers 8 to 11. The loop stops at the shorter
// of the two lists: a set without four numbers keeps its rect, and surplus numbers are ignored.
void SpriteGroupTextureData::AssignRects() {
    for (std::size_t k = 0; k < spriteGroup.spriteSets.size() && 4 * k + 3 < packedRects.size(); ++k) {
        const float* r = &packedRects[4 * k];
        spriteGroup.spriteSets[k].rect = {r[0], r[1], r[2], r[3]};
    }
}

bool ReadTextureData(std::string_view text, SpriteGroupTextureData& out, std::string& error) {
    std::string parseError;
    const JsonValue document = JsonValue::Parse(text, parseError);
    // A value of None marks text that did not parse; everything else goes on to the overload that
    // checks the content.
    if (document.IsNone()) {
        error = "not a JSON document: " + parseError;
        return false;
    }
    return ReadTextureData(document, out, error);
}

// On failure it returns false with the reason in error and leaves out untouched. On success it
// replaces out and empties error.
bool ReadTextureData(const JsonValue& document, SpriteGroupTextureData& out, std::string& error) {
    if (!document.IsObject()) {
        error = "the document is not an object";
        return false;
    }
    if (!document.Get("name").HasText()) {
        error = "\"name\" is missing or not a string";
        return false;
    }
    const JsonValue group = document.Get("spriteGroup");
    if (!group.IsObject() || !group.Get("name").HasText() || !group.Get("spriteSets").IsArray()) {
        error = "\"spriteGroup\" is missing or lacks its \"name\" and \"spriteSets\"";
        return false;
    }
    // Names have to be unique because IndexOf stops at the first match, which would leave a second
    // set of the same name out of its reach.
    std::set<std::string, std::less<>> names;
    std::size_t index = 0;
    for (const JsonValue& set : group.Get("spriteSets").Elements()) {
        // Runs before the name is compared, as it makes sure that there is a text to decode.
        const std::string problem = SpriteSet::CheckJson(set);
        if (!problem.empty()) {
            error = "sprite set " + std::to_string(index) + " " + problem;
            return false;
        }
        if (!names.insert(set.Get("name").DecodedText()).second) {
            error = "sprite set " + std::to_string(index) + ": the name \"" + set.Get("name").DecodedText() +
                    "\" is used twice";
            return false;
        }
        ++index;
    }
    // index now equals the number of sets, so 3 sets need exactly 12 numbers. A group with no sets
    // passes with an empty array.
    const JsonValue rects = document.Get("packedRects");
    if (!rects.IsArray()) {
        error = "\"packedRects\" is missing or not an array";
        return false;
    }
    // One rectangle per set: with fewer, later sets would take their neighbours' sheets.
    if (rects.Count() != 4 * index) {
        error = "\"packedRects\" holds " + std::to_string(rects.Count()) + " numbers, not 4 for each of " +
                std::to_string(index) + " sprite sets";
        return false;
    }
    std::vector<float> values;
    for (const JsonValue& v : rects.Elements()) {
        // NaN has to be stopped here: comparisons with NaN are false, so it would slip through the
        // range check below.
        if (!v.IsNumber() || !std::isfinite(v.NumericValue())) {
            error = "\"packedRects\" holds something that is not a finite number";
            return false;
        }
        values.push_back(v.NumericValue());
    }
    // Texture coordinates: each rectangle lies inside the atlas (a float's rounding allowed for).
    constexpr float kSlack = 1e-4f;
    // The slack applies to the upper edge only: x 0.75 with w 0.25 fits, and a sum of 1.00005 is
    // still accepted, but any negative value is refused.
    for (std::size_t k = 0; k * 4 < values.size(); ++k) {
        const float x = values[4 * k], y = values[4 * k + 1], w = values[4 * k + 2], h = values[4 * k + 3];
        if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > 1 + kSlack || y + h > 1 + kSlack) {
            error = "rectangle " + std::to_string(k) + " of \"packedRects\" lies outside the atlas (0..1)";
            return false;
        }
    }

    // Filled as a separate object and moved to out only when complete, so the caller never sees
    // half a document.
    SpriteGroupTextureData read;
    read.name = document.Get("name").DecodedText();
    read.spriteGroup = SpriteGroup(group);
    read.packedRects = std::move(values);
    // Needs both the group and the numbers in place, as it copies from one to the other.
    read.AssignRects();
    out = std::move(read);
    error.clear();
    return true;
}
