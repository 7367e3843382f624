// A letter gate of the event map: like a key gate, counted in letters; it stays, open and disabled.
#pragma once

#include "progression/Gift.h"

#include <string>

namespace qf {

class EventGift : public Gift {
    QF_COMPONENT(EventGift)
public:
    EventGift();
    ~EventGift() override;

    Ref<Text> lettersText;
    std::string eventGiftName;
    int lettersRequired = 0;

    void updateGiftStatus(int totalletters, int levelsDone);
    Routine openGift(int levelsDone);

    void visitFields(FieldVisitor& v) override;

private:
    std::string eventFlagKey() const;
    void disableButton();
};

} // namespace qf
