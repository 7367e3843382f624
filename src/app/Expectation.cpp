/*
 * Turns a written check into a selector, a comparison and a wanted value, then tests it against a
 * JSON result. parse() has to succeed first, since it guarantees a number for the ordering
 * comparisons that evaluate() reads without checking. evaluate() finds the value through select()
 * and passes it to a truth, equality, containment or ordering test. Equality and ordering share
 * one numeric tolerance, so they agree on which numbers count as the same.
 */
#include "app/Expectation.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <vector>

namespace qf {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The tolerance is absolute up to magnitude 1 and relative above it: 0.3 equals 0.30005, and 20000
// equals 20001 because the margin there is about 2.
bool numbersEqual(double a, double b) {
    // Printed floats carry rounding noise; a script compares what a person reads.
    return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

bool jsonEqual(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
    // Integers and floats meet as doubles, so 3 equals 3.0; this has to come before the plain
    // comparison to get the tolerance.
    if (a.is_number() && b.is_number()) return numbersEqual(a.get<double>(), b.get<double>());
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!jsonEqual(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding every key of a in b proves the key sets match; the order of
        // the keys does not matter.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !jsonEqual(it.value(), b.at(it.key()))) return false;
        return true;
    }
    return a == b;
}

bool truthy(const nlohmann::ordered_json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    if (v.is_string() || v.is_array() || v.is_object()) return !v.empty();
    // Null ends up here, so a bare selector that reaches a null fails, as one that finds nothing
    // does.
    return false;
}

bool contains(const nlohmann::ordered_json& hay, const nlohmann::ordered_json& needle) {
    if (hay.is_string() && needle.is_string()) return hay.get<std::string>().find(needle.get<std::string>()) != std::string::npos;
    // An element must match as a whole, with the numeric tolerance: [1, 2] contains 2.0, but
    // ["Play"] does not contain "Pla".
    if (hay.is_array()) return std::any_of(hay.begin(), hay.end(), [&](const nlohmann::ordered_json& e) { return jsonEqual(e, needle); });
    if (hay.is_object() && needle.is_string()) return hay.contains(needle.get<std::string>());
    // Numbers, booleans and null contain nothing, so !contains holds for them.
    return false;
}

} // namespace

std::optional<Expectation> Expectation::parse(std::string_view text, std::string& error) {
    error.clear();
    text = trim(text);
    if (text.empty()) {
        error = "expect needs a value to check, as in: expect text == \"Play\"";
        return std::nullopt;
    }
    Expectation e;
    size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // The selector ends at the first whitespace, so "text==3" is a selector as a whole, checked
    // for truth.
    e.selector_ = std::string(text.substr(0, end));
    std::string_view rest = trim(text.substr(end));
    if (rest.empty()) return e;

    static const std::vector<std::pair<std::string_view, Op>> ops = {
        {"==", Op::Equal},        {"!=", Op::NotEqual},   {"<=", Op::LessEqual},          {">=", Op::GreaterEqual},
        {"<", Op::Less},          {">", Op::Greater},     {"!contains", Op::NotContains}, {"contains", Op::Contains},
    };
    size_t opEnd = 0;
    while (opEnd < rest.size() && !std::isspace(static_cast<unsigned char>(rest[opEnd]))) ++opEnd;
    std::string_view opText = rest.substr(0, opEnd);
    // The whole word must match, so the table's order is free: "<=" is never taken for "<", and
    // "==3" is refused as unknown.
    auto it = std::find_if(ops.begin(), ops.end(), [&](auto& p) { return p.first == opText; });
    if (it == ops.end()) {
        error = "unknown comparison '" + std::string(opText) + "' (use == != < <= > >= contains !contains)";
        return std::nullopt;
    }
    e.op_ = it->second;
    std::string_view value = trim(rest.substr(opEnd));
    if (value.empty()) {
        error = "comparison " + std::string(opText) + " needs a value after it";
        return std::nullopt;
    }
    e.wantedText_ = std::string(value);
    // Parsing without exceptions marks bad JSON as discarded. Thus Play and "Play" both give the
    // string Play, while true gives a boolean and 3 a number.
    e.wanted_ = nlohmann::ordered_json::parse(value.begin(), value.end(), nullptr, false);
    if (e.wanted_.is_discarded()) e.wanted_ = std::string(value);
    bool ordered = e.op_ == Op::Less || e.op_ == Op::LessEqual || e.op_ == Op::Greater || e.op_ == Op::GreaterEqual;
    // evaluate() reads wanted_ as a double for these four comparisons, so anything else must be
    // stopped here.
    if (ordered && !e.wanted_.is_number()) {
        error = "comparison " + std::string(opText) + " needs a number";
        return std::nullopt;
    }
    return e;
}

std::optional<nlohmann::ordered_json> Expectation::select(const nlohmann::ordered_json& root, std::string_view selector) {
    std::string path(selector);
    // "a[0].b" reads as "a.0.b".
    std::string flat;
    // Closing brackets vanish and opening ones become dots, so keys that hold dots or brackets
    // cannot be reached.
    for (char c : path) {
        if (c == '[') flat += '.';
        else if (c != ']') flat += c;
    }
    const nlohmann::ordered_json* cur = &root;
    // Holds a computed length, which has no place in root; it must outlive the loop because cur
    // may point at it.
    nlohmann::ordered_json holder;
    size_t pos = 0;
    if (flat.empty()) return root;
    // Running while pos equals the size lets a trailing dot show up as an empty part: "a." is
    // refused, not read as "a".
    while (pos <= flat.size()) {
        size_t dot = flat.find('.', pos);
        std::string part = flat.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
        pos = dot == std::string::npos ? flat.size() + 1 : dot + 1;
        if (part.empty()) return std::nullopt;
        // Real keys come first, so an object's own "length" field wins over the computed one.
        if (cur->is_object() && cur->contains(part)) {
            cur = &(*cur)[part];
        } else if (cur->is_array() && std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            size_t i = 0;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), i);
            // An index too large for size_t fails in from_chars, and one past the end is caught by
            // the size check.
            if (ec != std::errc() || end != part.data() + part.size() || i >= cur->size()) return std::nullopt;
            cur = &(*cur)[i];
        } else if (part == "length" && (cur->is_array() || cur->is_object() || cur->is_string())) {
            // For a string this counts bytes, so a character outside ASCII counts more than once.
            holder = cur->is_string() ? cur->get<std::string>().size() : cur->size();
            cur = &holder;
        } else {
            return std::nullopt;
        }
    }
    return *cur;
}

// An unquoted value is matched against a text by its spelling: the text "3" equals 3 but not 3.0.
bool Expectation::sameAsWritten(const nlohmann::ordered_json& actual) const {
    // A label showing 3 is the text "3": `expect text == 3` means that.
    if (actual.is_string() && !wanted_.is_string()) return actual.get<std::string>() == wantedText_;
    return jsonEqual(actual, wanted_);
}

Expectation::Outcome Expectation::evaluate(const nlohmann::ordered_json& result) const {
    Outcome o;
    auto found = select(result, selector_);
    // A missing value fails every comparison, even != and !contains.
    if (!found) {
        o.why = "nothing at '" + selector_ + "' in the last result";
        return o;
    }
    o.actual = *found;
    const nlohmann::ordered_json& a = *found;
    switch (op_) {
    case Op::Truthy: o.held = truthy(a); break;
    case Op::Equal: o.held = sameAsWritten(a); break;
    case Op::NotEqual: o.held = !sameAsWritten(a); break;
    case Op::Contains: o.held = contains(a, wanted_); break;
    case Op::NotContains: o.held = !contains(a, wanted_); break;
    default:
        if (!a.is_number()) {
            o.why = "'" + selector_ + "' is not a number";
            return o;
        }
        double x = a.get<double>(), y = wanted_.get<double>();
        // Values within the tolerance count as equal: 2.99999 is <= 3 but not < 3.
        o.held = op_ == Op::Less ? x < y && !numbersEqual(x, y)
               : op_ == Op::LessEqual ? x <= y || numbersEqual(x, y)
               : op_ == Op::Greater ? x > y && !numbersEqual(x, y)
                                    : x >= y || numbersEqual(x, y);
    }
    if (!o.held && o.why.empty()) o.why = "'" + selector_ + "' is " + a.dump();
    return o;
}

} // namespace qf
