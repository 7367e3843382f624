// The support form in the main menu's support dialog: topic, address, message and the chat above.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace qf {

class Dropdown;
class GameObject;
class InputField;
class Text;

// So far only the form's parts, so the menu's support dialog can be laid out; sending and
// the stored chat come with the services.
class EmailManager : public Component {
    QF_COMPONENT(EmailManager)
public:
    EmailManager();
    ~EmailManager() override;

    Ref<Dropdown> subject_drop_down;
    Ref<InputField> email_input;
    Ref<InputField> message_input;
    std::string user_e_mail;
    std::string subject_mail;
    std::string Message;
    Ref<GameObject> chat_inner_panel;
    Ref<GameObject> one_chat_sample;
    Ref<GameObject> user_logo;
    Ref<GameObject> company_logo;
    Ref<Text> text_filed;
    Ref<Text> char_limit_txt;
    std::vector<std::string> auto_answer_statements;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
