#include "engine/Json.h"

#include <climits>
#include <cstdint>

namespace qf {

Json::Json(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* node, std::string path)
    : doc_(std::move(doc)), node_(node), path_(std::move(path)) {}

Json Json::parse(std::string_view text) {
    try {
        auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text.begin(), text.end()));
        const nlohmann::json* root = doc.get();
        return Json(std::move(doc), root, "");
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string("JSON text does not parse: ") + e.what());
    }
}

std::string Json::where() const { return path_.empty() ? "the root" : path_; }

void Json::fail(const std::string& what) const { throw JsonError("JSON value at " + where() + " " + what); }

const nlohmann::json& Json::node(const char* operation) const {
    if (!node_) throw JsonError(std::string("JSON ") + operation + " on an empty value");
    return *node_;
}

Json Json::operator[](int index) const {
    const nlohmann::json& n = node("index");
    if (!n.is_array()) fail(std::string("is ") + n.type_name() + ", not an array, for index " + std::to_string(index));
    if (index < 0 || static_cast<size_t>(index) >= n.size())
        fail("has no index " + std::to_string(index) + " (array of " + std::to_string(n.size()) + ")");
    return Json(doc_, &n[static_cast<size_t>(index)], path_ + "[" + std::to_string(index) + "]");
}

Json Json::operator[](std::string_view member) const {
    const nlohmann::json& n = node("member");
    std::string name(member);
    if (!n.is_object()) fail(std::string("is ") + n.type_name() + ", not an object, for member \"" + name + "\"");
    auto it = n.find(name);
    if (it == n.end()) fail("has no member \"" + name + "\"");
    return Json(doc_, &*it, path_ + "[\"" + name + "\"]");
}

int Json::count() const {
    const nlohmann::json& n = node("count");
    if (!n.is_array() && !n.is_object()) fail(std::string("is ") + n.type_name() + " and has no count");
    return static_cast<int>(n.size());
}

int Json::asInt() const {
    const nlohmann::json& n = node("asInt");
    // 3.0 and 1e2 are floats to the parser and are refused like any other non-integer.
    if (n.is_number_unsigned()) {
        auto v = n.get<uint64_t>();
        if (v <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(v);
    } else if (n.is_number_integer()) {
        auto v = n.get<int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    } else {
        fail(std::string("is ") + n.type_name() + ", not an integer");
    }
    fail("is " + n.dump() + ", outside the 32-bit range");
}

std::string Json::asString() const {
    const nlohmann::json& n = node("asString");
    if (!n.is_string()) fail(std::string("is ") + n.type_name() + ", not a string");
    return n.get<std::string>();
}

bool Json::isNull() const { return node("isNull").is_null(); }
bool Json::isArray() const { return node("isArray").is_array(); }
bool Json::isObject() const { return node("isObject").is_object(); }

bool Json::has(std::string_view member) const {
    const nlohmann::json& n = node("has");
    return n.is_object() && n.find(std::string(member)) != n.end();
}

std::vector<std::string> Json::members() const {
    const nlohmann::json& n = node("members");
    if (!n.is_object()) fail(std::string("is ") + n.type_name() + ", not an object, for its members");
    std::vector<std::string> names;
    names.reserve(n.size());
    for (auto it = n.begin(); it != n.end(); ++it) names.push_back(it.key());
    return names;
}

const nlohmann::json& Json::raw() const {
    static const nlohmann::json null;
    return node_ ? *node_ : null;
}

} // namespace qf
