/*
 * Holds the field's text within its limit and mirrors it to the text component. Text is stored
 * through fit, which makes the cut; setText then compares, stores, shows and notifies, and type
 * reaches the same path after appending to what is there.
 */
#include "engine/InputField.h"

#include "engine/ComponentRegistry.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(InputField);

namespace {
// Bytes in the UTF-8 sequence led by c (a stray continuation byte counts alone).
size_t sequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}
} // namespace

size_t InputField::utf16Length(std::string_view s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
        // A four-byte sequence lies beyond U+FFFF and takes a surrogate pair in UTF-16.
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string_view InputField::cutToUtf16(std::string_view s, size_t limit) {
    size_t units = 0;
    size_t i = 0;
    while (i < s.size()) {
        size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
        size_t u = n == 4 ? 2 : 1;
        if (units + u > limit) break;
        units += u;
        // The clamp keeps a sequence broken off at the end from pushing i past the text.
        i = std::min(s.size(), i + n);
    }
    return s.substr(0, i);
}

std::string InputField::fit(std::string_view s) const {
    return std::string(characterLimit > 0 ? cutToUtf16(s, static_cast<size_t>(characterLimit)) : s);
}

void InputField::show() {
    if (textComponent) textComponent->text = text_;
}

void InputField::setText(std::string_view s) {
    std::string next = fit(s);
    // Compared after the cut: with limit 3 and "abc" stored, typing "d" yields "abc" again, so no
    // listener runs.
    if (next == text_) return;
    text_ = std::move(next);
    show();
    onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string_view s) {
    text_ = fit(s);
    show();
}

void InputField::type(std::string_view s) {
    if (!interactable) return;
    setText(text_ + std::string(s));
}

void InputField::visitFields(FieldVisitor& v) {
    v.field("characterLimit", characterLimit);
    v.field("interactable", interactable);
    v.field("textComponent", textComponent);
    // The visitor works on a copy. characterLimit was visited first, so a limit it sets already
    // applies to the cut.
    std::string t = text_;
    v.field("text", t);
    text_ = fit(t);
}

} // namespace qf
