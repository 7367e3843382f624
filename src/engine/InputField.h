// A text input field: the typed text, a character limit and changed / end-edit events.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qf {

class InputField : public Component {
    QF_COMPONENT(InputField)
public:
    // 0: no limit. Counted in UTF-16 code units, as the support form shows its counter.
    int characterLimit = 0;
    bool interactable = true;
    // Shows the text, when set.
    Ref<Text> textComponent;

    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit at a whole character; listeners hear only a real change.
    void setText(std::string_view s);
    void setTextWithoutNotify(std::string_view s);
    // What a player typing does: appends within the limit, then tells the listeners.
    void type(std::string_view s);
    // The player leaves the field.
    void endEdit() { onEndEdit.invoke(text_); }

    // Length in UTF-16 code units of UTF-8 text (a character beyond U+FFFF counts 2).
    static size_t utf16Length(std::string_view utf8);
    // The longest whole-character prefix of at most `units` UTF-16 code units.
    static std::string_view cutToUtf16(std::string_view utf8, size_t units);

    void visitFields(FieldVisitor& v) override;

private:
    std::string fit(std::string_view s) const;
    void show();
    std::string text_;
};

} // namespace qf
