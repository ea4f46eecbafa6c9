#include "common/JsonValue.hpp"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <new>
#include <system_error>
#include <variant>

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"

struct JsonValue::Node : JsonValue::NodeHeader {
    // A string's text or a number's written form (a number still has no text of its own); an object's
    // entries; an array's elements.
    std::variant<std::string, std::vector<Member>, std::vector<JsonValue>> payload;

    std::string& text() { return std::get<std::string>(payload); }
    std::vector<Member>& members() { return std::get<std::vector<Member>>(payload); }
    std::vector<JsonValue>& elements() { return std::get<std::vector<JsonValue>>(payload); }
};

namespace {

// Nodes come from fixed-size blocks carved out of large chunks: a document of a few megabytes makes a
// quarter of a million nodes, and the general-purpose heap spends more time on them than the parser does.
// Each thread keeps its own list of free blocks (a block freed on another thread joins that thread's
// list). Chunks are kept for the life of the process and reused; they are listed in one place so they
// stay reachable.
template <std::size_t BlockSize>
class BlockPool {
public:
    static void* Take() {
        if (free_ != nullptr) {
            FreeBlock* block = free_;
            free_ = block->next;
            return block;
        }
        if (next_ == end_) Refill();
        void* block = next_;
        next_ += BlockSize;
        return block;
    }

    static void Give(void* block) noexcept {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free_;
        free_ = freed;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kChunkBytes = BlockSize * 1024;

    static void Refill() {
        auto* chunk = static_cast<char*>(::operator new (kChunkBytes, std::align_val_t{16}));
        {
            static std::mutex mutex;
            static std::vector<void*>* chunks = new std::vector<void*>();  // never destroyed
            const std::lock_guard<std::mutex> lock(mutex);
            chunks->push_back(chunk);
        }
        next_ = chunk;
        end_ = chunk + kChunkBytes;
    }

    static inline thread_local FreeBlock* free_ = nullptr;
    static inline thread_local char* next_ = nullptr;
    static inline thread_local char* end_ = nullptr;
};

// The allocator std::allocate_shared uses for nodes (with their shared count).
template <typename T>
struct NodeAllocator {
    using value_type = T;
    static constexpr std::size_t kBlock = (sizeof(T) + 15) / 16 * 16;

    NodeAllocator() = default;
    template <typename U>
    NodeAllocator(const NodeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1) return std::allocator<T>().allocate(n);
        return static_cast<T*>(BlockPool<kBlock>::Take());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            std::allocator<T>().deallocate(p, n);
            return;
        }
        BlockPool<kBlock>::Give(p);
    }
    template <typename U>
    bool operator==(const NodeAllocator<U>&) const noexcept {
        return true;
    }
};

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const std::vector<JsonValue::Member>& NoMembers() {
    static const std::vector<JsonValue::Member> none;
    return none;
}

const std::vector<JsonValue>& NoElements() {
    static const std::vector<JsonValue> none;
    return none;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && s[i] == '-') ++i;
    if (i >= n) return false;
    if (s[i] == '0') {
        ++i;
    } else if (s[i] >= '1' && s[i] <= '9') {
        while (i < n && IsDigit(s[i]))
            ++i;
    } else {
        return false;
    }
    if (i < n && s[i] == '.') {
        ++i;
        if (i >= n || !IsDigit(s[i])) return false;
        while (i < n && IsDigit(s[i]))
            ++i;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= n || !IsDigit(s[i])) return false;
        while (i < n && IsDigit(s[i]))
            ++i;
    }
    return i == n;
}

// The nearest float to a JSON number's text; out-of-range values become infinity or zero.
float NumberValue(std::string_view s) {
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc()) return value;
    double wide = 0.0;
    const auto [ptr2, ec2] = std::from_chars(s.data(), s.data() + s.size(), wide);
    if (ec2 == std::errc()) return static_cast<float>(wide);
    // Beyond even a double: the sign and the exponent's sign decide.
    const bool negative = !s.empty() && s[0] == '-';
    const auto e = s.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
    if (tiny) return negative ? -0.0f : 0.0f;
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// The inside of a JSON string as written: no raw control characters, and only valid escapes.
bool IsValidStringText(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == '"') return false;
        if (c != '\\') continue;
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                break;
            case 'u':
                for (int k = 1; k <= 4; ++k) {
                    if (i + k >= s.size() || engine::HexDigitValue(s[i + k]) < 0) return false;
                }
                i += 4;
                break;
            default:
                return false;
        }
    }
    return true;
}

// Reads the four hex digits at s[i..i+3]; -1 when they are not all hex digits or run past the end.
long FourHex(std::string_view s, std::size_t i) {
    return i + 4 > s.size() ? -1 : engine::HexValue(s.substr(i, 4));
}

std::string DecodeJsonEscapes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                const long unit = FourHex(s, i + 1);
                if (unit < 0) {
                    out += "\\u";
                    break;
                }
                i += 4;
                std::uint32_t cp = static_cast<std::uint32_t>(unit);
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // A high surrogate joins the low surrogate escape that follows it.
                    const long low =
                        (i + 2 < s.size() && s[i + 1] == '\\' && s[i + 2] == 'u') ? FourHex(s, i + 3) : -1;
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
                        i += 6;
                    } else {
                        cp = 0xFFFD;
                    }
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    cp = 0xFFFD;
                }
                engine::AppendUtf8(out, cp);
                break;
            }
            default:  // \" \\ \/
                out += e;
                break;
        }
    }
    return out;
}

void AppendEscaped(std::string& out, std::string_view s) {
    static const char* const hex = "0123456789abcdef";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
}

std::string_view TrimTrailingSpace(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view TrimSpace(std::string_view s) {
    s = TrimTrailingSpace(s);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    return s;
}

template <typename T>
std::string FormatNumber(T value) {
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, ptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Reading, over simdjson's on-demand parser: it checks the structure and the UTF-8 of the whole document,
// and hands out each token as written, so string texts and keys keep their escapes.

class JsonReader {
public:
    using Ondemand = simdjson::ondemand::value;

    static JsonValue Read(std::string_view text, std::string& error) {
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        // The parser and the padded copy of the text are kept between calls, so reading a document does
        // not allocate (and later free) a buffer of its whole size each time.
        static thread_local simdjson::ondemand::parser parser;
        PendingMembers().clear();
        PendingElements().clear();
        static thread_local std::vector<char> buffer;
        if (buffer.size() < text.size() + simdjson::SIMDJSON_PADDING) {
            buffer.resize(text.size() + simdjson::SIMDJSON_PADDING);
        }
        std::copy(text.begin(), text.end(), buffer.begin());
        const std::string_view padded(buffer.data(), text.size());
        simdjson::ondemand::document doc;
        if (const auto e = parser.iterate(buffer.data(), text.size(), buffer.size()).get(doc)) {
            return Fail(error, simdjson::error_message(e));
        }
        simdjson::ondemand::json_type type;
        if (const auto e = doc.type().get(type)) return Fail(error, simdjson::error_message(e));

        JsonValue result;
        if (type == simdjson::ondemand::json_type::object || type == simdjson::ondemand::json_type::array) {
            Ondemand root;
            if (const auto e = doc.get_value().get(root)) return Fail(error, simdjson::error_message(e));
            if (!ReadValue(root, result, error, 1)) return JsonValue();
            // Anything after the root value is an error.
            if (doc.current_location().error() != simdjson::OUT_OF_BOUNDS) {
                return Fail(error, "unexpected text after the document");
            }
        } else {
            std::string_view token;
            if (const auto e = doc.raw_json_token().get(token)) {
                return Fail(error, simdjson::error_message(e));
            }
            token = TrimTrailingSpace(token);
            if (token.size() != TrimSpace(padded).size()) {
                return Fail(error, "unexpected text after the document");
            }
            if (!ReadScalar(type, token, result, error)) return JsonValue();
        }
        error.clear();
        return result;
    }

private:
    static JsonValue Fail(std::string& error, std::string_view reason) {
        error = std::string(reason);
        return JsonValue();
    }

    static bool Error(std::string& error, std::string_view reason) {
        error = std::string(reason);
        return false;
    }

    static JsonValue Make(JsonType type) { return JsonValue::MakeNode(type); }

    static std::vector<JsonValue::Member>& PendingMembers() {
        static thread_local std::vector<JsonValue::Member> pending;
        return pending;
    }
    static std::vector<JsonValue>& PendingElements() {
        static thread_local std::vector<JsonValue> pending;
        return pending;
    }

    // Deeper nesting is refused: reading follows it down the stack.
    static constexpr int kMaxDepth = 512;

    static bool ReadValue(Ondemand& value, JsonValue& out, std::string& error, int depth) {
        if (depth > kMaxDepth) return Error(error, "the document nests too deeply");
        simdjson::ondemand::json_type type;
        if (const auto e = value.type().get(type)) return Error(error, simdjson::error_message(e));
        switch (type) {
            case simdjson::ondemand::json_type::object: {
                simdjson::ondemand::object object;
                if (const auto e = value.get_object().get(object)) {
                    return Error(error, simdjson::error_message(e));
                }
                // Entries gather on a shared stack and move into the node once its object ends, so each
                // node's list is allocated once at its final size.
                auto& pending = PendingMembers();
                const std::size_t start = pending.size();
                for (auto fieldResult : object) {
                    simdjson::ondemand::field field;
                    if (const auto e = std::move(fieldResult).get(field)) {
                        return Error(error, simdjson::error_message(e));
                    }
                    // The key as written: from after its opening quote up to its closing quote.
                    const char* begin = field.key().raw();
                    std::size_t length = 0;
                    while (begin[length] != '"') {
                        length += (begin[length] == '\\') ? 2 : 1;
                    }
                    const std::string_view key(begin, length);
                    if (!IsValidStringText(key)) return Error(error, "invalid text in a key");
                    pending.push_back(JsonValue::Member{std::string(key), JsonValue(), true});
                    const std::size_t slot = pending.size() - 1;
                    JsonValue child;
                    if (!ReadValue(field.value(), child, error, depth + 1)) return false;
                    pending[slot].value = std::move(child);
                }
                out = Make(JsonType::Object);
                out.N()->members().assign(
                    std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(start)),
                    std::make_move_iterator(pending.end()));
                pending.resize(start);
                return true;
            }
            case simdjson::ondemand::json_type::array: {
                simdjson::ondemand::array array;
                if (const auto e = value.get_array().get(array)) {
                    return Error(error, simdjson::error_message(e));
                }
                auto& pending = PendingElements();
                const std::size_t start = pending.size();
                for (auto elementResult : array) {
                    Ondemand element;
                    if (const auto e = std::move(elementResult).get(element)) {
                        return Error(error, simdjson::error_message(e));
                    }
                    JsonValue child;
                    if (!ReadValue(element, child, error, depth + 1)) return false;
                    pending.push_back(std::move(child));
                }
                out = Make(JsonType::Array);
                out.N()->elements().assign(
                    std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(start)),
                    std::make_move_iterator(pending.end()));
                pending.resize(start);
                return true;
            }
            default:
                return ReadScalar(type, TrimTrailingSpace(value.raw_json_token()), out, error);
        }
    }

    static bool ReadScalar(simdjson::ondemand::json_type type, std::string_view token, JsonValue& out,
                           std::string& error) {
        switch (type) {
            case simdjson::ondemand::json_type::number: {
                if (!IsJsonNumber(token)) return Error(error, "invalid number");
                out = Make(JsonType::Number);
                out.N()->number = NumberValue(token);
                out.N()->text() = std::string(token);
                out.N()->asWritten = true;
                return true;
            }
            case simdjson::ondemand::json_type::string: {
                if (token.size() < 2 || token.back() != '"') return Error(error, "invalid string");
                const std::string_view inside = token.substr(1, token.size() - 2);
                if (!IsValidStringText(inside)) return Error(error, "invalid text in a string");
                out = Make(JsonType::String);
                out.N()->text() = std::string(inside);
                out.N()->asWritten = true;
                return true;
            }
            case simdjson::ondemand::json_type::boolean: {
                if (token != "true" && token != "false") return Error(error, "invalid word");
                out = Make(JsonType::Boolean);
                out.N()->boolean = token == "true";
                return true;
            }
            case simdjson::ondemand::json_type::null: {
                if (token != "null") return Error(error, "invalid word");
                out = Make(JsonType::Null);
                return true;
            }
            default:
                return Error(error, "unexpected token");
        }
    }
};

// ---------------------------------------------------------------------------------------------------------

class JsonWriter {
public:
    static void Write(const JsonValue& value, std::string& out) {
        JsonValue::Node* node = value.N();
        if (node == nullptr) {
            out += "null";
            return;
        }
        switch (node->type) {
            case JsonType::None:
            case JsonType::Null:
                out += "null";
                break;
            case JsonType::Boolean:
                out += node->boolean ? "true" : "false";
                break;
            case JsonType::Number:
                out += node->text();
                break;
            case JsonType::String:
                out += '"';
                if (node->asWritten) {
                    out += node->text();
                } else {
                    AppendEscaped(out, node->text());
                }
                out += '"';
                break;
            case JsonType::Array: {
                out += '[';
                bool first = true;
                for (const auto& element : node->elements()) {
                    if (!first) out += ',';
                    first = false;
                    Write(element, out);
                }
                out += ']';
                break;
            }
            case JsonType::Object: {
                out += '{';
                bool first = true;
                for (const auto& member : node->members()) {
                    if (!first) out += ',';
                    first = false;
                    out += '"';
                    if (member.keyAsWritten) {
                        out += member.key;
                    } else {
                        AppendEscaped(out, member.key);
                    }
                    out += "\":";
                    Write(member.value, out);
                }
                out += '}';
                break;
            }
        }
    }
};

// ---------------------------------------------------------------------------------------------------------

JsonValue::Node* JsonValue::N() const {
    return static_cast<Node*>(node_.get());
}

JsonValue JsonValue::MakeNode(JsonType type) {
    auto node = std::allocate_shared<Node>(NodeAllocator<Node>());
    node->type = type;
    if (type == JsonType::Object) node->payload.emplace<std::vector<Member>>();
    if (type == JsonType::Array) node->payload.emplace<std::vector<JsonValue>>();
    return JsonValue(std::move(node));
}

JsonValue JsonValue::NewNull() {
    return MakeNode(JsonType::Null);
}
JsonValue JsonValue::NewObject() {
    return MakeNode(JsonType::Object);
}
JsonValue JsonValue::NewArray() {
    return MakeNode(JsonType::Array);
}

JsonValue JsonValue::NewBool(bool value) {
    JsonValue result = MakeNode(JsonType::Boolean);
    result.N()->boolean = value;
    return result;
}

JsonValue JsonValue::NewFlag(bool value) {
    return NewNumber(value ? 1 : 0);
}

JsonValue JsonValue::NewNumber(int value) {
    return NewNumber(static_cast<std::int64_t>(value));
}

JsonValue JsonValue::NewNumber(std::int64_t value) {
    JsonValue result = MakeNode(JsonType::Number);
    result.N()->number = static_cast<float>(value);
    result.N()->text() = FormatNumber(value);
    return result;
}

JsonValue JsonValue::NewNumber(float value) {
    JsonValue result = MakeNode(JsonType::Number);
    result.N()->number = std::isfinite(value) ? value : 0.0f;
    result.N()->text() = std::isfinite(value) ? FormatNumber(value) : "0";
    return result;
}

JsonValue JsonValue::NewNumber(double value) {
    JsonValue result = MakeNode(JsonType::Number);
    const bool finite = std::isfinite(value);
    result.N()->number = finite ? static_cast<float>(value) : 0.0f;
    result.N()->text() = finite ? FormatNumber(value) : "0";
    return result;
}

JsonValue JsonValue::NewString(std::string_view text) {
    JsonValue result = MakeNode(JsonType::String);
    result.N()->text() = std::string(text);
    return result;
}

JsonValue JsonValue::Parse(std::string_view text) {
    std::string error;
    return JsonReader::Read(text, error);
}

JsonValue JsonValue::Parse(std::string_view text, std::string& error) {
    return JsonReader::Read(text, error);
}

std::string JsonValue::ToString() const {
    std::string out;
    JsonWriter::Write(*this, out);
    return out;
}

const std::string& JsonValue::Text() const {
    return HasText() ? N()->text() : EmptyText();
}

std::string JsonValue::DecodedText() const {
    if (!HasText()) return std::string();
    return node_->asWritten ? DecodeJsonEscapes(N()->text()) : N()->text();
}

std::size_t JsonValue::Count() const {
    if (!node_) return 0;
    if (node_->type == JsonType::Object) return N()->members().size();
    if (node_->type == JsonType::Array) return N()->elements().size();
    return 0;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!node_ || node_->type != JsonType::Object) return nullptr;
    // Keys are short: the length settles most comparisons before any character is compared.
    const std::size_t length = key.size();
    for (const auto& member : N()->members()) {
        if (member.key.size() != length) continue;
        std::size_t i = 0;
        while (i < length && member.key[i] == key[i])
            ++i;
        if (i == length) return &member.value;
    }
    return nullptr;
}

JsonValue JsonValue::Get(std::string_view key) const {
    const JsonValue* value = Find(key);
    return value ? *value : JsonValue();
}

bool JsonValue::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

JsonValue JsonValue::At(std::size_t index) const {
    if (!node_) return JsonValue();
    if (node_->type == JsonType::Array) {
        return index < N()->elements().size() ? N()->elements()[index] : JsonValue();
    }
    if (node_->type == JsonType::Object) {
        return index < N()->members().size() ? N()->members()[index].value : JsonValue();
    }
    return JsonValue();
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
    return node_ && node_->type == JsonType::Object ? N()->members() : NoMembers();
}

const std::vector<JsonValue>& JsonValue::Elements() const {
    return node_ && node_->type == JsonType::Array ? N()->elements() : NoElements();
}

void JsonValue::Add(std::string_view key, JsonValue value) {
    if (!IsObject()) {
        engine::Debug::LogError("JsonValue: an entry can only be added to an object");
        return;
    }
    if (value.IsNone()) value = NewNull();
    N()->members().push_back(Member{std::string(key), std::move(value), false});
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    if (!IsObject()) {
        engine::Debug::LogError("JsonValue: an entry can only be set on an object");
        return;
    }
    if (value.IsNone()) value = NewNull();
    for (auto& member : N()->members()) {
        if (member.key == key) {
            member.value = std::move(value);
            return;
        }
    }
    N()->members().push_back(Member{std::string(key), std::move(value), false});
}

bool JsonValue::Remove(std::string_view key) {
    if (!IsObject()) {
        engine::Debug::LogError("JsonValue: an entry can only be removed from an object");
        return false;
    }
    auto& members = N()->members();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->key == key) {
            members.erase(it);
            return true;
        }
    }
    return false;
}

void JsonValue::Add(JsonValue value) {
    if (!IsArray()) {
        engine::Debug::LogError("JsonValue: an element can only be added to an array");
        return;
    }
    if (value.IsNone()) value = NewNull();
    N()->elements().push_back(std::move(value));
}

JsonValue JsonValue::Clone() const {
    if (!node_) return JsonValue();
    JsonValue copy = MakeNode(node_->type);
    copy.N()->asWritten = node_->asWritten;
    copy.N()->boolean = node_->boolean;
    copy.N()->number = node_->number;
    switch (node_->type) {
        case JsonType::Object: {
            auto& members = copy.N()->members();
            members.reserve(N()->members().size());
            for (const auto& member : N()->members()) {
                members.push_back(Member{member.key, member.value.Clone(), member.keyAsWritten});
            }
            break;
        }
        case JsonType::Array: {
            auto& elements = copy.N()->elements();
            elements.reserve(N()->elements().size());
            for (const auto& element : N()->elements())
                elements.push_back(element.Clone());
            break;
        }
        default:
            copy.N()->text() = N()->text();
            break;
    }
    return copy;
}
