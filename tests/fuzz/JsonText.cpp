// JSON text, through the game's reader and writer.
//
// The reader answers a tree exactly for text that is one JSON value nesting at most 512 levels (a
// byte-order mark skipped), and writing that tree gives back the text without its whitespace. Text
// set by code comes out of the writer as a valid document, and reads back to the same text when it was
// UTF-8. The reader keeps state between documents, so the input is also read piece by piece, split at
// zero bytes, one document after the other.

#include <string>
#include <string_view>

#include "FuzzSupport.hpp"
#include "JsonGrammar.hpp"
#include "common/JsonValue.hpp"

namespace {

constexpr int kMaxDepth = 512;

// Every string below `value` decodes to UTF-8.
void CheckDecodedTexts(const JsonValue& value) {
    if (value.IsString()) {
        fuzz::Require(fuzz::IsUtf8(value.DecodedText()),
                      "the decoded text of \"" + fuzz::Excerpt(value.Text()) + "\" is not UTF-8");
    }
    for (const JsonValue& element : value.Elements())
        CheckDecodedTexts(element);
    for (const JsonValue::Member& member : value.Members())
        CheckDecodedTexts(member.value);
}

void CheckReader(std::string_view text) {
    std::string error;
    const JsonValue value = JsonValue::Parse(text, error);

    std::string_view body = text;
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const fuzz::JsonShape shape = fuzz::CheckJson(body);
    const bool json = shape.valid && shape.depth <= kMaxDepth;

    if (!json) {
        fuzz::Require(value.IsNone(),
                      "accepted text that is not JSON (" +
                          (shape.valid ? "nests " + std::to_string(shape.depth) + " levels" : shape.error) +
                          "): " + fuzz::Excerpt(text) + " read as " + fuzz::Excerpt(value.ToString()));
        fuzz::Require(!error.empty(), "refused a text without saying why: " + fuzz::Excerpt(text));
        return;
    }
    fuzz::Require(!value.IsNone(), "refused JSON (" + error + "): " + fuzz::Excerpt(text));
    fuzz::Require(error.empty(), "accepted JSON and still reported \"" + error + "\"");
    const std::string written = value.ToString();
    fuzz::Require(written == shape.compact, "writing what was read changed the text: " + fuzz::Excerpt(text) +
                                                " became " + fuzz::Excerpt(written));
    CheckDecodedTexts(value);
}

void CheckWriter(std::string_view text) {
    JsonValue document = JsonValue::NewObject();
    document.Add(text, JsonValue::NewString(text));
    JsonValue list = JsonValue::NewArray();
    list.Add(JsonValue::NewString(text));
    document.Add("list", list);
    const std::string written = document.ToString();

    const fuzz::JsonShape shape = fuzz::CheckJson(written);
    fuzz::Require(shape.valid, "the writer made text that is not JSON (" + shape.error + ") from the text " +
                                   fuzz::Excerpt(text) + ": " + fuzz::Excerpt(written));
    const JsonValue back = JsonValue::Parse(written);
    fuzz::Require(back.IsObject() && back.Count() == 2,
                  "the written document does not read back: " + fuzz::Excerpt(written));
    if (fuzz::IsUtf8(text)) {
        fuzz::Require(
            back.At(0).DecodedText() == text && back.Get("list").At(0).DecodedText() == text,
            "the text " + fuzz::Excerpt(text) + " read back as " + fuzz::Excerpt(back.At(0).DecodedText()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    CheckReader(text);
    CheckWriter(text);
    if (text.find('\0') != std::string_view::npos) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = text.find('\0', start);
            CheckReader(
                text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    return 0;
}
