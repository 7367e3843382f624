// A drop-down list: text options, the selected index and a changed event.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <string>
#include <vector>

namespace qf {

class Dropdown : public Component {
    QF_COMPONENT(Dropdown)
public:
    // Shows the selected option's text, when set.
    Ref<Text> captionText;
    bool interactable = true;

    Listeners<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    void addOptions(const std::vector<std::string>& more);
    // Empties the list; the selection goes back to 0 without an event.
    void clearOptions();

    int value() const { return value_; }
    // Clamped to the options; listeners hear only a real change.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    // The selected option's text, or empty.
    std::string selectedText() const;
    // Writes the selected option into the caption.
    void refreshShownValue();

    void visitFields(FieldVisitor& v) override;

private:
    int fit(int index) const;
    std::vector<std::string> options_;
    int value_ = 0;
};

} // namespace qf
