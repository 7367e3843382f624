#include "kitchen/GameComplete.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleEffect.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/Table.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"

namespace qf {

QF_REGISTER_COMPONENT(GameComplete);

GameComplete::GameComplete() = default;
GameComplete::~GameComplete() = default;

void GameComplete::levelCompleted() {}
void GameComplete::levelFailed() {}
void GameComplete::rewardOnRewardedVideo() {}
void GameComplete::clickOnReplay() {}
void GameComplete::clickOnHome() {}
void GameComplete::clickOnNext() {}
void GameComplete::openFacebookPage() {}
void GameComplete::commonThings() {}
Routine GameComplete::countTotalCoins() { co_return; }
Routine GameComplete::countRewardOfWatchVideo(int) { co_return; }
Routine GameComplete::stopGame(int) { co_return; }
bool GameComplete::takeEnergyOfJob() { return false; }
void GameComplete::visitFields(FieldVisitor&) {}
void GameComplete::startCountUp(Routine) {}
Routine GameComplete::popRow(int, bool) { co_return; }
Routine GameComplete::tickCoins(int) { co_return; }
void GameComplete::leaveToMap() {}

} // namespace qf
