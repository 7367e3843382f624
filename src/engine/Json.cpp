/*
 * Parses JSON text strictly and hands it out as handles that know their own path. Json::parse has
 * parseStrict build one shared, constant document and returns a handle to its root; indexing
 * yields further handles that share the document and extend the path, which fail puts into its
 * messages. parseStrict itself runs the library's event parser into StrictBuilder, which stops the
 * parse at the first broken rule. briefJson shortens a value for such messages.
 */
#include "engine/Json.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>

namespace qf {

// node must point into doc. Sharing ownership of the constant document is what keeps that raw
// pointer valid.
Json::Json(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* node, std::string path)
    : doc_(std::move(doc)), node_(node), path_(std::move(path)) {}

Json Json::parse(std::string_view text) {
    try {
        auto doc = std::make_shared<const nlohmann::json>(parseStrict<nlohmann::json>(text));
        // Taken before the move below, which leaves doc empty.
        const nlohmann::json* root = doc.get();
        return Json(std::move(doc), root, "");
    } catch (const JsonError& e) {
        throw JsonError(std::string("JSON text does not parse: ") + e.what());
    }
}

std::string Json::where() const { return path_.empty() ? "the root" : path_; }

void Json::fail(const std::string& what) const { throw JsonError("JSON value at " + where() + " " + what); }

// Gatekeeper of the reads: they fetch their node here, so an empty handle throws with the
// operation's name. raw() is the exception and yields a null value instead.
const nlohmann::json& Json::node(const char* operation) const {
    if (!node_) throw JsonError(std::string("JSON ") + operation + " on an empty value");
    return *node_;
}

Json Json::operator[](int index) const {
    const nlohmann::json& n = node("index");
    if (!n.is_array()) fail(std::string("is ") + n.type_name() + ", not an array, for index " + std::to_string(index));
    if (index < 0 || static_cast<size_t>(index) >= n.size())
        fail("has no index " + std::to_string(index) + " (array of " + std::to_string(n.size()) + ")");
    // The path grows with the handle: index 0 of the root and then member "Time" give [0]["Time"].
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
        // The parser stores non-negative integers as unsigned, and is_number_integer is true for
        // those too, so the unsigned case has to be tested first.
        auto v = n.get<uint64_t>();
        if (v <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(v);
    } else if (n.is_number_integer()) {
        auto v = n.get<int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    } else {
        fail(std::string("is ") + n.type_name() + ", not an integer");
    }
    // Only integers get here: 2147483648 is one above INT_MAX, passes neither range check and is
    // reported with its value.
    fail("is " + briefJson(n) + ", outside the 32-bit range");
}

std::string Json::asString() const {
    const nlohmann::json& n = node("asString");
    if (!n.is_string()) fail(std::string("is ") + n.type_name() + ", not a string");
    return n.get<std::string>();
}

bool Json::isNull() const { return node("isNull").is_null(); }
bool Json::isArray() const { return node("isArray").is_array(); }
bool Json::isObject() const { return node("isObject").is_object(); }

// Asking a non-object gives false, but an empty handle still throws through node().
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
    // Static, so the reference returned for an empty handle stays valid after the call.
    static const nlohmann::json null;
    return node_ ? *node_ : null;
}

// ---- Strict parsing ------------------------------------------------------------------------

namespace {

// Builds the document from the parser's events, so that depth and duplicate keys are checked
// as it goes and objects are filled without the ordered map's search on every insert.
template <class J>
class StrictBuilder {
public:
    using Str = typename J::string_t;
    // True for ordered_json, whose objects are a vector of pairs with a linear search on insert;
    // false for nlohmann::json with its sorted map. The two need different ways to find duplicate
    // keys.
    static constexpr bool ordered = !std::is_same_v<typename J::object_t, typename nlohmann::json::object_t>;

    explicit StrictBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return place(J(nullptr)) != nullptr; }
    bool boolean(bool v) { return place(J(v)) != nullptr; }
    bool number_integer(typename J::number_integer_t v) { return place(J(v)) != nullptr; }
    bool number_unsigned(typename J::number_unsigned_t v) { return place(J(v)) != nullptr; }
    bool number_float(typename J::number_float_t v, const Str&) { return place(J(v)) != nullptr; }
    bool string(Str& v) { return place(J(std::move(v))) != nullptr; }
    bool binary(typename J::binary_t&) { return fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return open(J::object()); }
    bool start_array(std::size_t) { return open(J::array()); }
    bool key(Str& k) {
        // Held until the value's own event arrives; place() then moves it into the object.
        key_ = std::move(k);
        return true;
    }
    bool end_object() {
        if constexpr (ordered) {
            // The cast to the underlying vector gives direct access to the pairs. Duplicates are
            // looked for once, when the object closes, by sorting its names: a, b, a becomes a, a,
            // b and the equal neighbours show up.
            auto& items = static_cast<typename J::object_t::Container&>(stack_.back().node->template get_ref<typename J::object_t&>());
            if (items.size() > 1) {
                names_.clear();
                // Views, not copies: they stay valid because no member is added to a closing
                // object.
                for (auto& kv : items) names_.push_back(kv.first);
                std::sort(names_.begin(), names_.end());
                if (auto d = std::adjacent_find(names_.begin(), names_.end()); d != names_.end())
                    return fail("the key \"" + std::string(*d) + "\" appears twice in the object at " + where());
            }
        }
        stack_.pop_back();
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    // Syntax errors and numbers too large for a double arrive here. Returning false ends the
    // parse, and parseStrict throws the stored text.
    bool parse_error(std::size_t, const std::string&, const typename J::exception& e) { return fail(e.what()); }

    J root;
    std::string error;

private:
    struct Frame {
        // Stays valid while the frame is open: its parent's array or object gets no further
        // element, and so cannot move this one, until this frame is popped.
        J* node;
        const Str* childKey = nullptr; // where the open child sits in an object
    };

    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }

    bool open(J container) {
        // Tested before the container is placed. At a limit of 256, the 257th nested container
        // finds 256 open frames and is refused.
        if (static_cast<int>(stack_.size()) >= maxDepth_)
            return fail("values nest deeper than " + std::to_string(maxDepth_) + " levels at " + where());
        J* placed = place(std::move(container));
        if (!placed) return false;
        stack_.push_back({placed});
        return true;
    }

    // Stores v in the innermost open container, or as the root when none is open, and returns its
    // final address so that open() can push it as a frame. Null means a duplicate key, with error
    // already set.
    J* place(J v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Frame& f = stack_.back();
        if (f.node->is_array()) {
            auto& arr = f.node->template get_ref<typename J::array_t&>();
            arr.push_back(std::move(v));
            return &arr.back();
        }
        auto& obj = f.node->template get_ref<typename J::object_t&>();
        if constexpr (ordered) {
            auto& items = static_cast<typename J::object_t::Container&>(obj);
            // Appended without a search, which keeps large objects linear to fill; end_object
            // makes up for the missing duplicate check.
            items.emplace_back(std::move(key_), std::move(v));
            f.childKey = &items.back().first;
            return &items.back().second;
        } else {
            auto [it, fresh] = obj.emplace(std::move(key_), std::move(v));
            if (!fresh) {
                // The name is read from the existing entry, since key_ may already have been moved
                // from.
                fail("the key \"" + it->first + "\" appears twice in the object at " + where());
                return nullptr;
            }
            f.childKey = &it->first;
            return &it->second;
        }
    }

    // The path of the innermost open value, as [0]["objects"].
    std::string where() const {
        std::string path;
        // The last frame is left out because each step names the child opened inside a frame, and
        // the innermost one has none. In an array that child is the last element, hence size - 1.
        for (size_t i = 0; i + 1 < stack_.size(); ++i) {
            if (path.size() > 100) return path + "...";
            const J& n = *stack_[i].node;
            if (n.is_array())
                path += "[" + std::to_string(n.size() - 1) + "]";
            else if (stack_[i].childKey)
                path += "[\"" + std::string(*stack_[i].childKey) + "\"]";
        }
        return path.empty() ? "the root" : path;
    }

    int maxDepth_;
    std::vector<Frame> stack_;
    Str key_;
    std::vector<std::string_view> names_;
};

template <class J>
void briefInto(const J& v, std::string& out, size_t max) {
    // Stops the walk once out is longer than max. The result may overshoot, and that excess tells
    // briefJson to cut.
    if (out.size() > max) return;
    if (v.is_object() || v.is_array()) {
        bool obj = v.is_object();
        out += obj ? '{' : '[';
        bool first = true;
        for (auto it = v.begin(); it != v.end() && out.size() <= max; ++it) {
            if (!first) out += ',';
            first = false;
            if (obj) {
                briefInto(J(it.key()), out, max);
                out += ':';
            }
            briefInto(*it, out, max);
        }
        out += obj ? '}' : ']';
    } else if (v.is_string()) {
        const auto& s = v.template get_ref<const typename J::string_t&>();
        // Cut first: a long string is never copied or escaped whole. A cut inside a UTF-8
        // sequence is replaced rather than thrown.
        out += J(s.substr(0, max + 1)).dump(-1, ' ', false, J::error_handler_t::replace);
    } else {
        out += v.dump();
    }
}

} // namespace

template <class J>
J parseStrict(std::string_view text, int maxDepth) {
    if (size_t z = text.find('\0'); z != std::string_view::npos) {
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(z), '\n'));
        throw JsonError("a NUL byte on line " + std::to_string(line) + " (byte " + std::to_string(z) + "): not a text file");
    }
    StrictBuilder<J> b(maxDepth);
    bool ok = false;
    try {
        ok = J::sax_parse(text.begin(), text.end(), &b);
    } catch (const nlohmann::json::exception& e) {
        // Library exceptions become JsonError, so callers have one type to catch.
        throw JsonError(e.what());
    }
    if (!ok) throw JsonError(b.error.empty() ? std::string("not JSON") : b.error);
    return std::move(b.root);
}

// The template bodies live in this file, so a further JSON type needs its own instantiation here
// and an extern declaration in the header.
template nlohmann::json parseStrict<nlohmann::json>(std::string_view, int);
template nlohmann::ordered_json parseStrict<nlohmann::ordered_json>(std::string_view, int);

template <class J>
std::string briefJson(const J& v, size_t maxChars) {
    std::string out;
    briefInto(v, out, maxChars);
    if (out.size() > maxChars) {
        // Leaves room for the dots: at 60, 57 bytes stay. If byte 57 continues a character, the
        // loop below backs up to that character's first byte.
        size_t cut = maxChars > 3 ? maxChars - 3 : 0;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut; // not inside a character
        out = out.substr(0, cut) + "...";
    }
    return out;
}

template std::string briefJson<nlohmann::json>(const nlohmann::json&, size_t);
template std::string briefJson<nlohmann::ordered_json>(const nlohmann::ordered_json&, size_t);

} // namespace qf
