// Read-only view of a parsed JSON document; every misuse throws JsonError saying where.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Values are cheap handles into a shared document: indexing copies nothing, and a handle
// keeps its document alive after the parsed root is gone.
class Json {
public:
    Json() = default; // empty: every read throws

    // Deepest nesting of arrays and objects a document may have.
    static constexpr int maxDepth = 256;

    static Json parse(std::string_view text);

    Json operator[](int index) const;               // array element
    Json operator[](std::string_view member) const; // object member
    int count() const;                              // elements of an array or members of an object
    int asInt() const;                              // a JSON integer within 32 bits
    std::string asString() const;                   // a JSON string, nothing converted

    bool isNull() const;
    bool isArray() const;
    bool isObject() const;
    bool has(std::string_view member) const; // false for anything but an object
    // Object member names, in the library's (sorted) order.
    std::vector<std::string> members() const;

    // The value itself; a null value for an empty handle.
    const nlohmann::json& raw() const;
    bool empty() const { return node_ == nullptr; }
    // Where this value sits in its document, as [0][5]["Time"]; "" for the root.
    const std::string& path() const { return path_; }

private:
    Json(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* node, std::string path);
    const nlohmann::json& node(const char* operation) const;
    std::string where() const;
    [[noreturn]] void fail(const std::string& what) const;

    std::shared_ptr<const nlohmann::json> doc_;
    const nlohmann::json* node_ = nullptr;
    std::string path_;
};

// Parses text the way our own data files are read: a NUL byte anywhere, a key written twice in
// one object, nesting deeper than maxDepth or a number no double holds is an error. Linear in the
// text, also for objects of many members. Throws JsonError.
template <class BasicJson>
BasicJson parseStrict(std::string_view text, int maxDepth = Json::maxDepth);
extern template nlohmann::json parseStrict<nlohmann::json>(std::string_view, int);
extern template nlohmann::ordered_json parseStrict<nlohmann::ordered_json>(std::string_view, int);

// A value written out for a message, at most maxChars long, without walking the rest of it.
template <class BasicJson>
std::string briefJson(const BasicJson& v, size_t maxChars = 60);
extern template std::string briefJson<nlohmann::json>(const nlohmann::json&, size_t);
extern template std::string briefJson<nlohmann::ordered_json>(const nlohmann::ordered_json&, size_t);

} // namespace qf
