// The gates of a map scene: key gates on the regular maps, letter gates on the event map.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class EventGift;
class Gift;
class LevelAndUpgradeManager;

class GiftManager : public Component {
    QF_COMPONENT(GiftManager)
public:
    GiftManager();
    ~GiftManager() override;

    Ref<LevelAndUpgradeManager> levelAndUpgradeMAnager;
    std::vector<Ref<Gift>> gift;
    std::vector<Ref<EventGift>> eventGifts;

    void updateGiftStatus();
    void updateLetterGiftStatus();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
