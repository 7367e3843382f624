// One `expect` of a play script: a value picked out of the last result, a comparison and a wanted value.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace qf {

class Expectation {
public:
    enum class Op { Truthy, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains, NotContains };

    // "SELECTOR [OP VALUE]"; VALUE is JSON, or else taken as a plain string. Empty error on success.
    static std::optional<Expectation> parse(std::string_view text, std::string& error);

    struct Outcome {
        bool held = false;
        nlohmann::ordered_json actual; // null when the selector found nothing
        std::string why;       // set when it did not hold
    };
    Outcome evaluate(const nlohmann::ordered_json& result) const;

    // Dotted path into a JSON value: "components.Image.fillAmount", "paths.0", "paths[0]",
    // "paths.length". Null when nothing is there.
    static std::optional<nlohmann::ordered_json> select(const nlohmann::ordered_json& root, std::string_view selector);

    const std::string& selector() const { return selector_; }
    Op op() const { return op_; }
    const nlohmann::ordered_json& wanted() const { return wanted_; }

private:
    bool sameAsWritten(const nlohmann::ordered_json& actual) const;

    std::string selector_;
    Op op_ = Op::Truthy;
    nlohmann::ordered_json wanted_;
    std::string wantedText_; // as written, for comparing a text with an unquoted number
};

} // namespace qf
