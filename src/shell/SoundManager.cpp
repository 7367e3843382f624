/*
 * Plays music and effects through two audio sources, held by one instance that survives scene
 * changes. Effect methods end in playSingle, the list-based ones by way of playRandom or
 * playEntry, and it checks the clip, the source and the stored sound setting. Music takes its own
 * path: changeTrack sets the clip and playMusic starts it if the music setting allows. Neither
 * setting is cached, so a change in the menu counts from the next call.
 */
#include "shell/SoundManager.h"

#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(SoundManager);

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::awake() {
    // Both copies are marked to survive; the later one is gone by the end of this frame.
    gameObject()->setPersistent(true);
    // A copy that wakes while another is registered, as when its scene is opened again, destroys
    // itself and returns before touching _instance, so the first copy keeps its role and its
    // music.
    if (_instance && _instance != this) {
        engine().destroy(gameObject());
        return;
    }
    _instance = this;
}

void SoundManager::onDestroy() {
    // The test matters because a duplicate's destruction also ends up here; clearing the pointer
    // without it would cut callers off from the copy still alive.
    if (_instance == this) _instance = nullptr;
}

// An absent key counts as on, the same default that MainMenuUI uses for its switches, so picture
// and sound agree on a first run.
bool SoundManager::isSoundOn() const { return engine().prefs().getInt(GameConstants::soundStatus, 1) == 1; }

bool SoundManager::isMusicOn() const { return engine().prefs().getInt(GameConstants::musicStatus, 1) == 1; }

// With music switched off this returns before touching the source, so callers may call it without
// checking the setting themselves.
void SoundManager::playMusic() {
    if (!isMusicOn() || !musicAudioSource) return;
    // The source refuses to play while disabled, so it is switched on first.
    musicAudioSource->setEnabled(true);
    musicAudioSource->play();
}

// The clip is assigned before the setting is looked at. If music is off, the new track stays in
// place, and the next playMusic after switching it on plays that one.
void SoundManager::changeTrack(const AudioClipPtr& track) {
    if (musicAudioSource) musicAudioSource->clip = track;
    playMusic();
}

// Disables the source and leaves its clip assigned, so playMusic can start the same track again
// after enabling it.
void SoundManager::stopMusic() {
    if (musicAudioSource) musicAudioSource->setEnabled(false);
}

void SoundManager::playSingle(const AudioClipPtr& clip, float volume) {
    // A clip left unassigned in the scene is simply silent, so the effect methods need no checks
    // of their own.
    if (!clip || !soundAudioSource || !isSoundOn()) return;
    soundAudioSource->playOneShot(clip, volume);
}

void SoundManager::playRandom(const std::vector<AudioClipPtr>& clips, float volume) {
    // An empty list is a scene slip; it stays silent instead of indexing past the end.
    if (clips.empty() || !isSoundOn()) return;
    // Relies on the upper bound being exclusive: with 3 clips the index is 0, 1 or 2, which stays
    // inside the list.
    int index = engine().random().range(0, static_cast<int>(clips.size()));
    playSingle(clips[static_cast<size_t>(index)], volume);
}

// An index past the end, which includes every index of an empty list, plays nothing.
void SoundManager::playEntry(const std::vector<AudioClipPtr>& clips, size_t index, float volume) {
    if (index < clips.size()) playSingle(clips[index], volume);
}

// The methods from here on each tie one effect to its clip or list and pass the volume through
// unchanged. Lists go to playRandom for variety and single clips to playSingle, so turning a field
// from one clip into a list means changing its method too.
void SoundManager::buttonSound(float volume) { playRandom(buttons, volume); }
void SoundManager::popUpSound(float volume) { playRandom(popUp, volume); }
void SoundManager::popDownSound(float volume) { playRandom(popDown, volume); }
// Takes the first pop-up clip each time instead of a random one, so the order of that list matters
// here.
void SoundManager::loadOrderSound(float volume) { playEntry(popUp, 0, volume); }
void SoundManager::coinsAddSound(float volume) { playRandom(coinsAdd, volume); }
void SoundManager::coinsSubtractSound(float volume) { playRandom(coinsSubtract, volume); }
void SoundManager::coinsCountSound(float volume) { playSingle(coinsCount, volume); }
void SoundManager::coinsThroughSound(float volume) { playSingle(coinsThrough, volume); }
void SoundManager::levelCompleteSound(float volume) { playRandom(levelComplete, volume); }
void SoundManager::levelFailSound(float volume) { playRandom(levelFail, volume); }
void SoundManager::sparckleSound(float volume) { playRandom(sparckles, volume); }
// Voice and mood each have their own list; the caller chooses by method, and nothing here picks
// between them.
void SoundManager::maleWaitingSound(float volume) { playRandom(maleWaiting, volume); }
void SoundManager::maleHappySound(float volume) { playRandom(maleHappy, volume); }
void SoundManager::maleAngrySound(float volume) { playRandom(maleAngry, volume); }
void SoundManager::femaleWaitingSound(float volume) { playRandom(femaleWaiting, volume); }
void SoundManager::femaleHappySound(float volume) { playRandom(femaleHappy, volume); }
void SoundManager::femaleAngrySound(float volume) { playRandom(femaleAngry, volume); }
void SoundManager::itemUnlockSound(float volume) { playRandom(itemUnlock, volume); }
void SoundManager::trashSound(float volume) { playRandom(trash, volume); }
void SoundManager::itemCookSound(float volume) { playSingle(itemCook, volume); }
void SoundManager::upgradeItemSound(float volume) { playSingle(upgradeItem, volume); }
// Plays the field mixSalad; the method and the field order the words differently, which matters
// when searching for either.
void SoundManager::saladMixSound(float volume) { playSingle(mixSalad, volume); }
void SoundManager::machinePressSound(float volume) { playSingle(machinePress, volume); }
void SoundManager::grillingSound(float volume) { playSingle(grilling, volume); }
void SoundManager::powerUpActiveSound(float volume) { playSingle(powerUpActive, volume); }
void SoundManager::orderServeSound(float volume) { playSingle(orderServe, volume); }
void SoundManager::comboActiveSound(float volume) { playSingle(comboActive, volume); }
// MISCL calls this from an animation event, so the sound falls on the frame where the animation
// raises it.
void SoundManager::levelButtonAppearSound(float volume) { playSingle(levelButtonAppear, volume); }
void SoundManager::juiceMakingSound(float volume) { playSingle(juiceMaking, volume); }
void SoundManager::itemTapSound(float volume) { playSingle(itemTap, volume); }
void SoundManager::wrongPickSound(float volume) { playSingle(wrongPick, volume); }
void SoundManager::steamerSound(float volume) { playSingle(steamer, volume); }
void SoundManager::pouringSound(float volume) { playSingle(pouring, volume); }
// Opening, closing and running are three independent clips; the caller decides their order and
// timing.
void SoundManager::ovenDoorOpenSound(float volume) { playSingle(ovenDoorOpen, volume); }
void SoundManager::ovenDoorCloseSound(float volume) { playSingle(ovenDoorClose, volume); }
void SoundManager::ovenSound(float volume) { playSingle(oven, volume); }
void SoundManager::itemThrowSound(float volume) { playSingle(itemThrow, volume); }
void SoundManager::boilingSound(float volume) { playSingle(boiling, volume); }
void SoundManager::placePlateSound(float volume) { playSingle(placePlate, volume); }
void SoundManager::fryingCompleteSound(float volume) { playSingle(fryingComplete, volume); }
void SoundManager::itemRecieveSound(float volume) { playSingle(itemRecieve, volume); }
void SoundManager::iceScrachingSound(float volume) { playSingle(iceScraching, volume); }
void SoundManager::spiningSound(float volume) { playSingle(spining, volume); }
void SoundManager::spinStopedSound(float volume) { playSingle(spinStoped, volume); }
// This and the next three methods draw from lists again, unlike the single clips around them.
void SoundManager::clockSound(float volume) { playRandom(clock, volume); }
void SoundManager::customerEnterSound(float volume) { playRandom(customerEnter, volume); }
void SoundManager::customerLeaveSound(float volume) { playRandom(customerLeave, volume); }
void SoundManager::itemPlacedSound(float volume) { playRandom(itemPlaced, volume); }
void SoundManager::cakeOrPiePlaceSound(float volume) { playSingle(cakeOrPiePlace, volume); }
void SoundManager::orderGoingSound(float volume) { playSingle(orderGoing, volume); }
void SoundManager::itemBurntSound(float volume) { playSingle(itemBurnt, volume); }
void SoundManager::itemPickSound(float volume) { playSingle(itemPick, volume); }
void SoundManager::saucePouringSound(float volume) { playSingle(saucePouring, volume); }
void SoundManager::fryingSound(float volume) { playSingle(frying, volume); }
// A clip or source missing from this list would not be offered to the visitor, and while it stays
// null its sound is silent. _instance is left out because awake sets it.
void SoundManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    // The two sources should be different objects: stopMusic disables the whole music source, and
    // effects sharing it would be affected too.
    v.field("soundAudioSource", soundAudioSource);
    v.field("musicAudioSource", musicAudioSource);
    // Tracks are not played by name; a caller passes one to changeTrack, as MainMenu does with
    // mainMenuMusic.
    v.field("gamePlayMusic", gamePlayMusic);
    v.field("mainMenuMusic", mainMenuMusic);
    v.field("levelSelectionMusic", levelSelectionMusic);
    v.field("levelComplete", levelComplete);
    v.field("levelFail", levelFail);
    v.field("popUp", popUp);
    v.field("popDown", popDown);
    v.field("buttons", buttons);
    v.field("coinsAdd", coinsAdd);
    v.field("coinsCount", coinsCount);
    v.field("coinsThrough", coinsThrough);
    v.field("coinsSubtract", coinsSubtract);
    v.field("clock", clock);
    v.field("customerEnter", customerEnter);
    v.field("customerLeave", customerLeave);
    v.field("sparckles", sparckles);
    v.field("orderGoing", orderGoing);
    v.field("orderServe", orderServe);
    v.field("cakeOrPiePlace", cakeOrPiePlace);
    v.field("comboActive", comboActive);
    v.field("powerUpActive", powerUpActive);
    v.field("levelButtonAppear", levelButtonAppear);
    v.field("upgradeItem", upgradeItem);
    v.field("placePlate", placePlate);
    v.field("itemCook", itemCook);
    // The key repeats the member's spelling, as the others do, including unusual ones such as
    // this, spining and iceScraching; keep key and stored data the same.
    v.field("itemRecieve", itemRecieve);
    v.field("itemBurnt", itemBurnt);
    v.field("trash", trash);
    v.field("itemPick", itemPick);
    v.field("boiling", boiling);
    v.field("fryingComplete", fryingComplete);
    v.field("frying", frying);
    v.field("itemPlaced", itemPlaced);
    v.field("itemTap", itemTap);
    v.field("itemUnlock", itemUnlock);
    v.field("wrongPick", wrongPick);
    v.field("pouring", pouring);
    v.field("ovenDoorOpen", ovenDoorOpen);
    v.field("ovenDoorClose", ovenDoorClose);
    v.field("oven", oven);
    v.field("saucePouring", saucePouring);
    v.field("itemThrow", itemThrow);
    v.field("grilling", grilling);
    v.field("spining", spining);
    v.field("spinStoped", spinStoped);
    v.field("mixSalad", mixSalad);
    v.field("machinePress", machinePress);
    v.field("juiceMaking", juiceMaking);
    v.field("steamer", steamer);
    v.field("iceScraching", iceScraching);
    v.field("maleWaiting", maleWaiting);
    v.field("maleHappy", maleHappy);
    v.field("maleAngry", maleAngry);
    v.field("femaleWaiting", femaleWaiting);
    v.field("femaleHappy", femaleHappy);
    v.field("femaleAngry", femaleAngry);}

} // namespace qf
