// Writes a component's listed fields as JSON, in the form scene files use; also serves debug dumps.
#pragma once

#include "engine/Fields.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace qf {

class Component;

class FieldDump final : public FieldVisitor {
public:
    // Turns a set reference into JSON; the default writes the target's live path.
    using RefWriter = std::function<nlohmann::ordered_json(std::string_view field, const RefBase& ref)>;

    explicit FieldDump(RefWriter refs = {});

    // Every field of c as one JSON object.
    static nlohmann::ordered_json dump(Component& c);
    // {"object": path from its root, "component": class}, or null for an empty handle.
    static nlohmann::ordered_json refJson(const RefBase& ref);
    // The shortest decimal that reads back as the same float, so files show 0.1 and not 0.100000001.
    static double shortest(float f);

    const nlohmann::ordered_json& result() const { return out_; }

    void field(std::string_view name, bool& v) override { out_[std::string(name)] = v; }
    void field(std::string_view name, int& v) override { out_[std::string(name)] = v; }
    void field(std::string_view name, float& v) override { out_[std::string(name)] = shortest(v); }
    void field(std::string_view name, double& v) override { out_[std::string(name)] = v; }
    void field(std::string_view name, std::string& v) override { out_[std::string(name)] = v; }
    void field(std::string_view name, Vec2& v) override;
    void field(std::string_view name, Color& v) override;
    void field(std::string_view name, std::vector<int>& v) override { out_[std::string(name)] = v; }
    void field(std::string_view name, std::vector<float>& v) override;
    void field(std::string_view name, std::vector<std::string>& v) override { out_[std::string(name)] = v; }
    void field(std::string_view name, SpritePtr& v) override;
    void field(std::string_view name, std::vector<SpritePtr>& v) override;
    void field(std::string_view name, AudioClipPtr& v) override;
    void field(std::string_view name, std::vector<AudioClipPtr>& v) override;
    void refField(std::string_view name, RefBase& r) override;
    void refList(std::string_view name, RefListAccess& l) override;
    using FieldVisitor::field;

private:
    nlohmann::ordered_json ref(std::string_view name, const RefBase& r) const;

    RefWriter refs_;
    nlohmann::ordered_json out_ = nlohmann::ordered_json::object();
};

} // namespace qf
