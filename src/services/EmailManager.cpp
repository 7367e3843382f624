/*
 * Binds the support form's widgets and canned answers to named fields; it has no sending or chat
 * logic.
 */
#include "services/EmailManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Text.h"

namespace qf {

QF_REGISTER_COMPONENT(EmailManager);

EmailManager::EmailManager() = default;
EmailManager::~EmailManager() = default;

// The names are the keys these fields are visited under. The address, subject and message strings
// are not visited, so they are not part of this list.
void EmailManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("subject_drop_down", subject_drop_down);
    v.field("email_input", email_input);
    v.field("message_input", message_input);
    v.field("chat_inner_panel", chat_inner_panel);
    v.field("one_chat_sample", one_chat_sample);
    v.field("user_logo", user_logo);
    v.field("company_logo", company_logo);
    v.field("text_filed", text_filed);
    v.field("char_limit_txt", char_limit_txt);
    v.field("auto_answer_statements", auto_answer_statements);
}

} // namespace qf
