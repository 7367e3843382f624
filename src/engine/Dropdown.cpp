/*
 * Keeps a list of option texts and a selected index, and copies the selected text into an optional
 * caption. Indices from callers and from visited fields pass through fit, so value_ stays within
 * the list, or at 0 when it is empty.
 */
#include "engine/Dropdown.h"

#include "engine/ComponentRegistry.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(Dropdown);

// With 3 options, 7 becomes 2 and -1 becomes 0.
int Dropdown::fit(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::addOptions(const std::vector<std::string>& more) {
    options_.insert(options_.end(), more.begin(), more.end());
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::setValue(int index) {
    int next = fit(index);
    if (next == value_) return;
    value_ = next;
    refreshShownValue();
    onValueChanged.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = fit(index);
    refreshShownValue();
}

std::string Dropdown::selectedText() const {
    return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : std::string();
}

void Dropdown::refreshShownValue() {
    if (captionText) captionText->text = selectedText();
}

// The options must be visited before the value, because fit clamps against the list as it stands
// then.
void Dropdown::visitFields(FieldVisitor& v) {
    v.field("captionText", captionText);
    v.field("interactable", interactable);
    v.field("options", options_);
    int value = value_;
    v.field("value", value);
    value_ = fit(value);
}

} // namespace qf
