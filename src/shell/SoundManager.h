// The game's one sound service: effects on one channel and music on another, behind the saved switches.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

// Declared and not included, since this header names the type only inside Ref; code that calls the
// source, such as UI.cpp, includes engine/AudioSource.h itself.
class AudioSource;

// Reads "SoundStatus" on every effect and "MusicStatus" on every music start, never caching
// either, so the menu's switches take effect on the next call.
class SoundManager : public Component {
    QF_COMPONENT(SoundManager)
public:
    SoundManager();
    ~SoundManager() override;

    // The one live service; later copies destroy themselves. Both names reach it.
    static inline SoundManager* _instance = nullptr;
    // A reference to the pointer above and not a copy of it, so assigning through either name
    // changes both. UI.cpp reads _instance and tests it for null before each use, as there is no
    // service until one has been set.
    static inline SoundManager*& instance = _instance;

    // UI::clickOnHomeButton stops this source directly, so effects still sounding end when the
    // player goes home. It may be empty, and outside code has to test it first.
    Ref<AudioSource> soundAudioSource;
    // Kept apart from the effects source, so that stopping the effects, as the home button does,
    // leaves the newly chosen track playing.
    Ref<AudioSource> musicAudioSource;
    // Kitchen music by restaurant index 0 to 6.
    std::vector<AudioClipPtr> gamePlayMusic;
    // The home button passes this field itself to changeTrack, so the argument there can be a
    // member of the same object.
    AudioClipPtr mainMenuMusic;
    AudioClipPtr levelSelectionMusic;
    // Effect clips, one field a sound.
    std::vector<AudioClipPtr> levelComplete;
    // A field's type decides how it can be played: a list fits playRandom or playEntry, a single
    // clip fits playSingle. Turning one into the other also means changing the call in its effect
    // method.
    std::vector<AudioClipPtr> levelFail;
    std::vector<AudioClipPtr> popUp;
    std::vector<AudioClipPtr> popDown;
    std::vector<AudioClipPtr> buttons;
    std::vector<AudioClipPtr> coinsAdd;
    AudioClipPtr coinsCount;
    AudioClipPtr coinsThrough;
    std::vector<AudioClipPtr> coinsSubtract;
    std::vector<AudioClipPtr> clock;
    std::vector<AudioClipPtr> customerEnter;
    std::vector<AudioClipPtr> customerLeave;
    std::vector<AudioClipPtr> sparckles;
    AudioClipPtr orderGoing;
    AudioClipPtr orderServe;
    AudioClipPtr cakeOrPiePlace;
    AudioClipPtr comboActive;
    AudioClipPtr powerUpActive;
    AudioClipPtr levelButtonAppear;
    AudioClipPtr upgradeItem;
    AudioClipPtr placePlate;
    AudioClipPtr itemCook;
    AudioClipPtr itemRecieve;
    AudioClipPtr itemBurnt;
    std::vector<AudioClipPtr> trash;
    AudioClipPtr itemPick;
    AudioClipPtr boiling;
    AudioClipPtr fryingComplete;
    AudioClipPtr frying;
    std::vector<AudioClipPtr> itemPlaced;
    AudioClipPtr itemTap;
    std::vector<AudioClipPtr> itemUnlock;
    AudioClipPtr wrongPick;
    AudioClipPtr pouring;
    AudioClipPtr ovenDoorOpen;
    AudioClipPtr ovenDoorClose;
    AudioClipPtr oven;
    AudioClipPtr saucePouring;
    AudioClipPtr itemThrow;
    AudioClipPtr grilling;
    AudioClipPtr spining;
    AudioClipPtr spinStoped;
    AudioClipPtr mixSalad;
    AudioClipPtr machinePress;
    AudioClipPtr juiceMaking;
    AudioClipPtr steamer;
    AudioClipPtr iceScraching;
    std::vector<AudioClipPtr> maleWaiting;
    std::vector<AudioClipPtr> maleHappy;
    std::vector<AudioClipPtr> maleAngry;
    std::vector<AudioClipPtr> femaleWaiting;
    std::vector<AudioClipPtr> femaleHappy;
    std::vector<AudioClipPtr> femaleAngry;
    // Music.
    void playMusic();
    void changeTrack(const AudioClipPtr& track);
    void stopMusic();

    // Both switches count as on until a 0 is stored, since their keys are read with a default of
    // 1.
    bool isSoundOn() const;
    bool isMusicOn() const;

    // Effects: each plays one clip once at the volume while sound is on.
    void buttonSound(float volume);
    // UI plays this when a cross button closes a dialog, and popDownSound when a dialog opens or
    // the shop is closed, so the pop direction does not follow the dialog's.
    void popUpSound(float volume);
    void popDownSound(float volume);
    void loadOrderSound(float volume);
    void coinsAddSound(float volume);
    void coinsSubtractSound(float volume);
    void coinsCountSound(float volume);
    void coinsThroughSound(float volume);
    void levelCompleteSound(float volume);
    void levelFailSound(float volume);
    void sparckleSound(float volume);
    void maleWaitingSound(float volume);
    void maleHappySound(float volume);
    void maleAngrySound(float volume);
    void femaleWaitingSound(float volume);
    void femaleHappySound(float volume);
    void femaleAngrySound(float volume);
    void itemUnlockSound(float volume);
    void trashSound(float volume);
    void itemCookSound(float volume);
    void upgradeItemSound(float volume);
    void saladMixSound(float volume);
    void machinePressSound(float volume);
    void grillingSound(float volume);
    void powerUpActiveSound(float volume);
    void orderServeSound(float volume);
    void comboActiveSound(float volume);
    void levelButtonAppearSound(float volume);
    void juiceMakingSound(float volume);
    void itemTapSound(float volume);
    void wrongPickSound(float volume);
    void steamerSound(float volume);
    void pouringSound(float volume);
    void ovenDoorOpenSound(float volume);
    void ovenDoorCloseSound(float volume);
    void ovenSound(float volume);
    void itemThrowSound(float volume);
    void boilingSound(float volume);
    void placePlateSound(float volume);
    void fryingCompleteSound(float volume);
    void itemRecieveSound(float volume);
    void iceScrachingSound(float volume);
    void spiningSound(float volume);
    void spinStopedSound(float volume);
    void clockSound(float volume);
    void customerEnterSound(float volume);
    void customerLeaveSound(float volume);
    void itemPlacedSound(float volume);
    void cakeOrPiePlaceSound(float volume);
    void orderGoingSound(float volume);
    void itemBurntSound(float volume);
    void itemPickSound(float volume);
    void saucePouringSound(float volume);
    void fryingSound(float volume);    // Kept for the scenes' bindings; they do nothing.
    void playSound() {}
    void stopSound() {}

    void awake() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;

private:
    // The public effect methods take only a volume; which clip is heard is settled between them
    // and these private helpers.
    void playSingle(const AudioClipPtr& clip, float volume);
    void playRandom(const std::vector<AudioClipPtr>& clips, float volume);
    // The index counts from 0 and is unsigned, so a negative int passed in turns into a very large
    // number and not into an error.
    void playEntry(const std::vector<AudioClipPtr>& clips, size_t index, float volume);
};

} // namespace qf
