/*
 * Draws one achievement row from the preferences and pays its reward once. updateAchievments()
 * reads the claim flag and the counter, stores them in isClaimed and currentStatus, and sets the
 * texts, button and bar from them. claimable() judges those stored values, so a claim refreshes
 * first, then writes the flag, pays and refreshes again.
 */
#include "progression/Achievment.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "progression/AchievmentAndMissionManager.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace qf {

QF_REGISTER_COMPONENT(Achievment);

Achievment::Achievment() = default;
Achievment::~Achievment() = default;

namespace {
// name() returns a reference, so the case with no name needs a string that outlives the call.
const std::string noName;
std::string claimKey(const std::string& name) { return "Claimed_" + name; }
// Registration runs as this constant is initialised, at program start, and needs no call from
// elsewhere.
const bool actionsRegistered = [] {
    using Fn = std::function<void(Achievment&, const ActionArgs&)>;
    SceneActions::get().add<Achievment>("clickOnClaimButton", Fn([](Achievment& a, const ActionArgs&) { a.clickOnClaimButton(); }));
    return true;
}();
} // namespace

const std::string& Achievment::name() const { return nameAndDiscription.empty() ? noName : nameAndDiscription[0]; }

std::string Achievment::number(float value) {
    // 3.0 becomes "3" here, while 2.5, NaN, infinities and magnitudes from 1e9 up go on to
    // to_chars.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buf, r.ptr);
}

bool Achievment::claimable() const { return !isClaimed && total > 0.0f && total <= currentStatus; }

void Achievment::updateAchievments() {
    PreferenceStore& prefs = engine().prefs();
    const std::string& key = name();
    // An absent flag reads as empty and leaves the row unclaimed. The claim itself also relies on
    // this read to set isClaimed.
    if (prefs.getString(claimKey(key), "") == "True") {
        isClaimed = true;
        if (claimButton) claimButton->setActive(false);
    }
    if (nameOfAcievmentOrMission) nameOfAcievmentOrMission->text = key;
    if (discription && nameAndDiscription.size() > 1) discription->text = nameAndDiscription[1];
    currentStatus = static_cast<float>(prefs.getInt(key, 0));
    if (!isClaimed && gemsAndCoindReward.size() > 1) {
        if (gemsAndCoindReward[0]) gemsAndCoindReward[0]->text = std::to_string(gemsReward);
        if (gemsAndCoindReward[1]) gemsAndCoindReward[1]->text = std::to_string(coinsReward);
    }
    // A row with no total above 0 is never complete: nothing to claim, an empty bar.
    bool complete = total > 0.0f && total <= currentStatus;
    if (complete) {
        if (!isClaimed && claimButton) claimButton->setActive(true);
        // Progress past the goal is not shown: a counter of 14 with a total of 10 reads "10/10".
        if (statusText) statusText->text = number(total) + "/" + number(total);
    } else {
        if (claimButton) claimButton->setActive(false);
        if (statusText) statusText->text = number(currentStatus) + "/" + number(total);
    }
    // The test on total keeps a row without a goal from dividing by zero.
    if (filler) filler->setFillAmount(total > 0.0f ? currentStatus / total : 0.0f);
    if (achievmentAnMissionManager) achievmentAnMissionManager->pushDownCompletedAchiements();
}

void Achievment::clickOnClaimButton() {
    if (SoundManager::_instance) SoundManager::_instance->buttonSound(1.0f);
    if (claimButton) claimButton->setActive(false);
    // Only a complete row that is not claimed yet pays; a second tap finds it claimed.
    updateAchievments();
    if (!claimable()) return;
    // The flag is stored before the payout, so a refresh of this row from here on finds it
    // claimed.
    engine().prefs().setString(claimKey(name()), "True");
    if (GameEconomy* e = GameEconomy::instance) {
        e->SET_GET_TOTAL_COINS_OF_GAME(coinsReward);
        e->SET_GET_TOTAL_GEMS_OF_GAME(gemsReward);
    }
    if (achievmentAnMissionManager) achievmentAnMissionManager->showReward();
    // For a complete row the first refresh showed the button again; this one reads the new flag,
    // sets isClaimed and hides it.
    updateAchievments();
}

// isClaimed and currentStatus are not visited, since updateAchievments() takes them from the
// preferences.
void Achievment::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("achievmentAnMissionManager", achievmentAnMissionManager);
    v.field("claimButton", claimButton);
    v.field("nameOfAcievmentOrMission", nameOfAcievmentOrMission);
    v.field("discription", discription);
    v.field("statusText", statusText);
    v.field("gemsAndCoindReward", gemsAndCoindReward);
    v.field("filler", filler);
    v.field("nameAndDiscription", nameAndDiscription);
    v.field("gemsReward", gemsReward);
    v.field("coinsReward", coinsReward);
    v.field("total", total);
}

} // namespace qf
