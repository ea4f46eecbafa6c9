#pragma once
// A node of the game's JSON tree: an object (ordered keys, duplicates kept), an array, a number, a string, a
// boolean or null. Every document the game reads or writes travels as one of these.
//
// A JsonValue is a shared handle to its node, like a reference: copying it does not copy the node, and a
// change made through one handle shows through every other. A node lives as long as a handle reaches it,
// directly or through a parent: a value taken out of a document stays valid after the document's root is
// dropped, and the rest of the document is freed. A default-constructed JsonValue is "none" (no node at
// all), which is not the same as a JSON null node. Use Clone() for an independent copy.
//
// The game's value rules, which differ from plain JSON:
// - Every node has a numeric value and may have a text. A number's numeric value is its number held as a
//   single-precision float, and a number has no text. A string has its text and numeric value 0. A
//   boolean, null, array or object has numeric value 0 and no text.
// - The text of a string read from a document is the text as written between its quotes: escape
//   sequences are not decoded (a backslash followed by n stays two characters). DecodedText() gives the
//   decoded form when a reader needs it.
// - Object keys keep document order; a key may appear more than once, and a look-up by key answers the
//   first entry with that key.
// - The JSON words true and false are boolean nodes: numeric value 0, so a numeric reading treats both as
//   false. Documents the game writes carry their flags as the numbers 1 and 0 (NewFlag); a boolean node
//   (NewBool) is written as the JSON word, for the few documents that keep JSON booleans.
//
// Writing: text that came from a document (string texts, keys and number forms) is written back exactly
// as it was read, so a document read and written again keeps its text. Text set by code is escaped, so a
// quote, a backslash or a control character in it still makes a valid document, and bytes in it that are
// not UTF-8 are written as U+FFFD (one for each maximal ill-formed sequence): every document written is
// valid JSON.
//
// Nodes and their lists of entries and elements come from a pool of large chunks kept for the life of the
// process (see JsonValue.cpp); the handles count their references without atomics.
//
// Main thread only: a tree, and every handle into it, is used by one thread at a time. A node must not be
// added inside itself (directly or through its children).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class JsonType { None, Null, Boolean, Number, String, Array, Object };

class JsonValue {
public:
    struct Member;
    // The allocator of the lists of entries and elements: blocks from the nodes' chunk pool.
    template <typename T>
    struct ListAllocator;
    using MemberList = std::vector<Member, ListAllocator<Member>>;
    using ElementList = std::vector<JsonValue, ListAllocator<JsonValue>>;

    // None: no node.
    JsonValue() noexcept = default;
    JsonValue(const JsonValue& other) noexcept : node_(other.node_) {
        if (node_ != nullptr) ++node_->refs;
    }
    JsonValue(JsonValue&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
    JsonValue& operator=(const JsonValue& other) noexcept {
        // Taken before the old node goes: `other` may live inside it.
        NodeHeader* const incoming = other.node_;
        if (incoming != nullptr) ++incoming->refs;
        Drop(node_);
        node_ = incoming;
        return *this;
    }
    JsonValue& operator=(JsonValue&& other) noexcept {
        NodeHeader* const incoming = other.node_;
        other.node_ = nullptr;
        Drop(node_);
        node_ = incoming;
        return *this;
    }
    ~JsonValue() { Drop(node_); }

    static JsonValue NewNull();
    static JsonValue NewObject();
    static JsonValue NewArray();
    // A JSON boolean, written as true or false.
    static JsonValue NewBool(bool value);
    // A flag as the game writes it: the number 1 or 0.
    static JsonValue NewFlag(bool value);
    // Whole numbers are written exactly; the numeric value is their nearest float.
    static JsonValue NewNumber(int value);
    static JsonValue NewNumber(std::int64_t value);
    // Fractional numbers are written in the shortest form that reads back to the same value.
    // A number that is not finite is written as 0.
    static JsonValue NewNumber(float value);
    static JsonValue NewNumber(double value);
    // A string whose text is set by code; the writer escapes it.
    static JsonValue NewString(std::string_view text);

    // Reads a whole document. Answers none when the text is not exactly one valid JSON value (RFC 8259:
    // nothing before or after it but white space, no trailing commas, no comments, valid UTF-8), or nests
    // deeper than 512 levels (with a reason in `error` for the overload that takes it); never throws. A
    // UTF-8 byte-order mark is skipped. Each call stands alone: what an earlier document held has no
    // bearing on the next.
    static JsonValue Parse(std::string_view text);
    static JsonValue Parse(std::string_view text, std::string& error);

    // The compact text of this node and everything below it; "null" for none.
    std::string ToString() const;

    bool IsNone() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }
    JsonType Type() const { return node_ ? node_->type : JsonType::None; }
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBoolean() const { return Type() == JsonType::Boolean; }
    bool IsNumber() const { return Type() == JsonType::Number; }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }
    // A number, string, boolean or null node.
    bool IsScalar() const {
        const JsonType t = Type();
        return t == JsonType::Null || t == JsonType::Boolean || t == JsonType::Number ||
               t == JsonType::String;
    }

    // The numeric value (see the rules above); 0 for none.
    float NumericValue() const { return node_ && node_->type == JsonType::Number ? node_->number : 0.0f; }
    // True for string nodes only.
    bool HasText() const { return node_ && node_->type == JsonType::String; }
    // The text of a string node as written; the empty text for every other node.
    const std::string& Text() const;
    // The text with JSON escapes decoded (\" \\ \/ \b \f \n \r \t \uXXXX); a text set by code is
    // answered as set. An escape that cannot be decoded (a lone surrogate) gives U+FFFD.
    std::string DecodedText() const;
    // The truth of a boolean node; false for every other node.
    bool BoolValue() const { return node_ && node_->type == JsonType::Boolean && node_->boolean; }

    // Entries of an object or elements of an array; 0 for other nodes.
    std::size_t Count() const;
    // The value of the first entry with this key; none when absent or when this is not an object.
    JsonValue Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    // The same look-up without taking a handle: the stored value of the first entry with this key, or
    // nullptr. The pointer lives until this object changes.
    const JsonValue* Find(std::string_view key) const;
    // The element (array) or entry value (object) at an index; none when out of range.
    JsonValue At(std::size_t index) const;
    // Entries in document order (empty for a node that is not an object).
    const MemberList& Members() const;
    // Elements in order (empty for a node that is not an array).
    const ElementList& Elements() const;

    // Object editing. Add appends an entry, even when the key is already present. Set replaces the value
    // of the first entry with the key, or appends one. Remove drops the first entry with the key.
    // On a node that is not an object these do nothing but log an error.
    void Add(std::string_view key, JsonValue value);
    void Set(std::string_view key, JsonValue value);
    bool Remove(std::string_view key);
    // Array editing: appends an element. On a node that is not an array it does nothing but log an error.
    void Add(JsonValue value);

    // A deep copy; none for none.
    JsonValue Clone() const;
    // True when both handles reach the same node (or both are none).
    bool SameNode(const JsonValue& other) const { return node_ == other.node_; }

private:
    // What every node has; the rest of a node (its text, entries or elements) is in Node.
    struct NodeHeader {
        // The handles that reach this node; it is freed when the last one goes.
        std::uint32_t refs = 1;
        JsonType type = JsonType::Null;
        // The text (string) or written form (number) came from a document and is written back unchanged.
        bool asWritten = false;
        bool boolean = false;
        float number = 0.0f;
    };
    struct Node;
    friend class JsonReader;
    friend class JsonWriter;

    // Adopts a new node (its count of one becomes this handle's).
    explicit JsonValue(Node* node) noexcept;
    static JsonValue MakeNode(JsonType type);
    // A string or number node with its text.
    static JsonValue MakeNode(JsonType type, std::string_view text);
    Node* N() const;

    static void Drop(NodeHeader* node) noexcept {
        if (node != nullptr && --node->refs == 0) Free(node);
    }
    static void Free(NodeHeader* node) noexcept;
    // Blocks of the chunk pool, for nodes and lists.
    static void* TakeBlock(std::size_t bytes);
    static void GiveBlock(void* block, std::size_t bytes) noexcept;

    NodeHeader* node_ = nullptr;
};

template <typename T>
struct JsonValue::ListAllocator {
    using value_type = T;

    ListAllocator() noexcept = default;
    template <typename U>
    ListAllocator(const ListAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= 16, "the pool's blocks are 16-byte aligned");
        return static_cast<T*>(JsonValue::TakeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { JsonValue::GiveBlock(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const ListAllocator<U>&) const noexcept {
        return true;
    }
};

struct JsonValue::Member {
    Member() = default;
    Member(std::string_view k, JsonValue v, bool asWritten)
        : key(k), value(std::move(v)), keyAsWritten(asWritten) {}

    // The key as written in the document (escapes not decoded), or as set by code.
    std::string key;
    JsonValue value;
    // True when `key` came from a document and is written back as it stands.
    bool keyAsWritten = false;
};
