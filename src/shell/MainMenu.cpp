/*
 * Holds the menu back behind a stored consent flag, then runs one start-up path: running tweens
 * are dropped, ads go on, the menu music is chosen, and a second later the banner and the Play
 * button appear. Play picks a scene from the stored progress and passes it to the loading screen,
 * where a tween fills the bar before a coroutine follows the load, while another coroutine changes
 * the tips. Callbacks that run later hold a Ref to the menu and test it first, since the component
 * may be gone by then.
 */
#include "shell/MainMenu.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "services/KorvelAds.h"
#include "shell/LoadingTips.h"
#include "shell/MainMenuUI.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(MainMenu);

namespace {
constexpr const char* agreedKey = "HasAgreedWithPrivacy";

SoundManager* sound() { return SoundManager::_instance; }
} // namespace

MainMenu::MainMenu() = default;
MainMenu::~MainMenu() = default;

// A stored non-zero flag goes straight to initializeThings; otherwise that call waits for
// clickOnAcceptButton.
void MainMenu::start() {
    if (engine().prefs().getInt(agreedKey, 0) != 0) {
        initializeThings();
        return;
    }
    if (GameObject* consent = consentDialogue.get()) {
        consent->setActive(true);
        // The parent is switched on together with the dialog, and finish switches both off again,
        // so the two stay in step.
        if (GameObject* p = consent->parent()) p->setActive(true);
        if (sound()) sound()->popUpSound(1.0f);
        UI::popScale(consent, 1.1f, 0.3f);
    }
}

void MainMenu::clickOnAcceptButton() {
    // A second tap during the closing pop would run the whole start-up twice.
    if (accepted_) return;
    accepted_ = true;
    // Stored before the closing pop plays, so the answer is already recorded if the menu goes away
    // before finish runs.
    engine().prefs().setInt(agreedKey, 1);
    if (sound()) sound()->popUpSound(1.0f);
    Ref<MainMenu> self(this);
    auto finish = [self] {
        if (!self) return;
        if (GameObject* consent = self->consentDialogue.get()) {
            consent->setActive(false);
            if (GameObject* p = consent->parent()) p->setActive(false);
        }
        self->initializeThings();
    };
    // With no dialog assigned there is no pop to wait for, so finish runs at once and start-up
    // still happens.
    if (consentDialogue)
        UI::popScale(consentDialogue.get(), 1.1f, 0.3f, finish);
    else
        finish();
}

// Whatever should be animated after consent must start after this call, because killAll drops the
// tweens running at that moment.
void MainMenu::initializeThings() {
    TweenManager& tweens = engine().tweens();
    // Safe here, inside the consent pop's completion.
    tweens.killAll();
    tweens.setCapacity(10000, 5000);
    if (ads) ads->setActive(true);
    // changeTrack assigns the clip even while music is switched off, so turning music on later
    // plays the menu track.
    if (SoundManager* s = sound()) s->changeTrack(s->mainMenuMusic);
    startCoroutine(activePlayButton());
}

Routine MainMenu::activePlayButton() {
    co_await WaitForSeconds{1.0};
    if (KorvelAds::instance) KorvelAds::instance->ShowBanner(KorvelAds::BannerPosition::BottomLeft);
    if (playButton) playButton->setActive(true);
}

void MainMenu::clickOnConstactSupport() {
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popDownSound(1.0f);
    }
    if (!settingDialogue) return;
    Ref<MainMenu> self(this);
    // The support dialog opens from the completion of the settings pop, so the two are shown one
    // after the other.
    UI::popScale(settingDialogue.get(), 1.1f, 0.3f, [self] {
        if (!self) return;
        if (self->settingDialogue) self->settingDialogue->setActive(false);
        if (GameObject* support = self->contactSupport.get()) {
            support->setActive(true);
            UI::popScale(support, 1.1f, 0.3f);
        }
    });
}

// A selected event wins over level progress. Without one, levels 0 to 120 lead to the first map
// and 121 upwards to the Table 6 map.
std::string MainMenu::playSceneName(const PreferenceStore& prefs) {
    std::string event = prefs.getString(GameConstants::isEventSelected, GameConstants::eventSelectedNo);
    if (event != GameConstants::eventSelectedNo) return "Event 1";
    // The same read as the economy store's getPreffrenceValue: 0 when absent.
    return prefs.getInt(GameConstants::levelNumber, 0) <= 120 ? "Level Map From Table 1 to 4" : "Level Map From Table 6";
}

void MainMenu::clickOnPlayButton() {
    if (sound()) sound()->buttonSound(1.0f);
    if (KorvelAds::instance) KorvelAds::instance->Hide_Banner();
    loadScene(playSceneName(engine().prefs()));
}

void MainMenu::loadScene(const std::string& sceneName) {
    if (loadingScreen) loadingScreen->setActive(true);
    // The handle is kept because showTips never ends by itself; reportMissingScene uses it to stop
    // the tips.
    tipsCoroutine = startCoroutine(showTips());
    Ref<MainMenu> self(this);
    // sceneName is captured by value: the tween completes 3 seconds later, long after the caller's
    // string reference may have ended.
    auto begin = [self, sceneName] {
        if (self) self->startCoroutine(self->loadSceneThroughAsync(sceneName));
    };
    if (fillLoadingImage)
        engine().tweens().fill(*fillLoadingImage, 1.0f, 3.0f).onComplete(begin);
    else
        begin();
}

Routine MainMenu::showTips() {
    for (;;) {
        if (maineMenuUI) showRandomTip(engine().random(), maineMenuUI->Tips, maineMenuUI->tipsText.get());
        co_await WaitForSeconds{LoadingTips::interval};
    }
}

// Takes the name by value so that the coroutine owns its copy across each suspension.
Routine MainMenu::loadSceneThroughAsync(std::string sceneName) {
    engine().prefs().setString(GameConstants::selectedSceneName, sceneName);
    std::string error;
    co_await followSceneLoad(*this, sceneName, fillLoadingImage, tipsCoroutine, &error);
    // An empty error means that the load succeeded, so only a failure goes on to the message.
    if (!error.empty()) co_await reportMissingScene(sceneName, error);
}

Routine MainMenu::reportMissingScene(std::string sceneName, std::string error) {
    // Scenes of later work are not in every build yet: say so and give the menu back.
    stopCoroutine(tipsCoroutine);
    engine().platform().log("Cannot open \"" + sceneName + "\": " + error);
    if (maineMenuUI && maineMenuUI->tipsText) maineMenuUI->tipsText->text = LoadingTips::missingSceneText(sceneName);
    co_await WaitForSeconds{LoadingTips::missingSceneSeconds};
    if (loadingScreen) loadingScreen->setActive(false);
    // loadScene tweens the fill towards 1, so the bar must be emptied for the next attempt to show
    // any movement.
    if (fillLoadingImage) fillLoadingImage->setFillAmount(0.0f);
}

// tipsCoroutine and accepted_ are left out because they are run-time state, not set-up from the
// scene.
void MainMenu::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("maineMenuUI", maineMenuUI);
    v.field("consentDialogue", consentDialogue);
    v.field("loadingScreen", loadingScreen);
    v.field("settingDialogue", settingDialogue);
    v.field("contactSupport", contactSupport);
    v.field("ads", ads);
    v.field("playButton", playButton);
    v.field("fillLoadingImage", fillLoadingImage);
}

} // namespace qf
