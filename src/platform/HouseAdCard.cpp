/*
 * Shows a full-canvas card that plays the part of a video: a countdown, then a close button, or a
 * skip before the end when offered. show() builds the objects on first use and stores the
 * callbacks, poll() advances the countdown from unscaled ticks, and close() or skip() ends it
 * through finish(). The showing and done flags decide which of these act, so a call at the wrong
 * moment changes nothing.
 */
#include "platform/HouseAdCard.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteLibrary.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <cmath>

namespace qf {

namespace {

Text* label(GameObject* o, const std::string& s, int size, Color c = {1.0f, 1.0f, 1.0f, 1.0f}) {
    Text* t = o->addComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    return t;
}

} // namespace

HouseAdCard::~HouseAdCard() {
    // The engine destroys its persistent roots itself when it goes first.
    if (GameObject* r = root_.get(); r && !r->destroyed()) engine_.destroy(r);
}

// Hangs everything below one root, so switching the root on or off covers the whole card. The
// title and countdown stay blank until show() fills them.
void HouseAdCard::build() {
    GameObject* root = engine_.createObject("House Ad");
    root->setPersistent(true);
    root->size = {1920.0f, 1080.0f};
    // The dimmed backdrop catches every tap, so nothing of the scene reacts under the card.
    Image* back = root->addComponent<Image>();
    back->color = {0.06f, 0.05f, 0.10f, 0.94f};

    GameObject* card = engine_.createObject("Card", root);
    card->size = {1100.0f, 680.0f};
    card->transform().setPosition({0.0f, 20.0f});
    card->addComponent<Image>()->sprite = engine_.sprites().get("house_ad_card");

    GameObject* badge = engine_.createObject("Badge", card);
    badge->size = {300.0f, 60.0f};
    badge->transform().setPosition({-360.0f, 290.0f});
    label(badge, "HOUSE AD", 30, {0.45f, 0.20f, 0.05f, 1.0f});

    GameObject* title = engine_.createObject("Title", card);
    title->size = {900.0f, 120.0f};
    title->transform().setPosition({0.0f, 150.0f});
    title_ = label(title, "", 56, {0.25f, 0.12f, 0.05f, 1.0f});

    GameObject* body = engine_.createObject("Body", card);
    body->size = {900.0f, 160.0f};
    body->transform().setPosition({0.0f, 10.0f});
    label(body, "Seven restaurants, one busy chef. Thank you for watching: it keeps Quillfern free.", 36,
          {0.30f, 0.18f, 0.10f, 1.0f});

    GameObject* count = engine_.createObject("Countdown", card);
    count->size = {700.0f, 80.0f};
    count->transform().setPosition({0.0f, -200.0f});
    countdown_ = label(count, "", 44, {0.25f, 0.12f, 0.05f, 1.0f});

    auto makeButton = [&](const char* name, const char* text, Vec2 pos, Vec2 size, const char* sprite) {
        GameObject* b = engine_.createObject(name, root);
        b->size = size;
        b->transform().setPosition(pos);
        b->addComponent<Image>()->sprite = engine_.sprites().get(sprite);
        GameObject* l = engine_.createObject("Label", b);
        l->size = size;
        label(l, text, 40);
        return b;
    };
    GameObject* close = makeButton("Close", "Close  X", {700.0f, 440.0f}, {340.0f, 130.0f}, "house_ad_close");
    // Written as this->close() because the local variable close hides the method. The listener's
    // this stays valid, as the destructor takes the buttons down with the root.
    close->addComponent<Button>()->addListener([this] { this->close(); });
    closeButton_ = close;
    GameObject* sk = makeButton("Skip", "Skip (no reward)", {0.0f, -430.0f}, {520.0f, 120.0f}, "house_ad_skip");
    sk->addComponent<Button>()->addListener([this] { skip(); });
    skipButton_ = sk;
    root_ = root;
}

bool HouseAdCard::show(Show what) {
    // On refusal the running video and its callbacks stay untouched, and none of the new callbacks
    // will be called.
    if (showing_) return false;
    if (!root_) build();
    current_ = std::move(what);
    showing_ = true;
    done_ = false;
    startTicks_ = engine_.time().unscaledTicks();
    if (title_) title_->text = current_.title;
    root_->setActive(true);
    // The buttons are reused between shows, so both are reset here: the last video may have ended
    // with close visible and skip hidden.
    if (closeButton_) closeButton_->setActive(false);
    if (skipButton_) skipButton_->setActive(current_.skippable);
    if (countdown_) countdown_->text = "Reward in 5";
    // The last root is the topmost one; poll() restores this place when other roots are added.
    engine_.setRootIndex(root_.get(), static_cast<int>(engine_.roots().size()) - 1);
    return true;
}

void HouseAdCard::poll() {
    if (!root_) return;
    if (!showing_) {
        if (root_->activeSelf()) root_->setActive(false);
        return;
    }
    // Stays above whatever scene loaded meanwhile.
    int last = static_cast<int>(engine_.roots().size()) - 1;
    if (engine_.rootIndex(root_.get()) != last) engine_.setRootIndex(root_.get(), last);
    if (done_) return;
    int64_t elapsed = engine_.time().unscaledTicks() - startTicks_;
    int64_t left = Time::toTicks(countdownSeconds) - elapsed;
    if (left > 0) {
        // Rounds up to whole seconds: 4.2 s left shows 5, exactly 4 s shows 4, and 1 stays up
        // until the time has run out.
        int secs = static_cast<int>((left + Time::ticksPerSecond - 1) / Time::ticksPerSecond);
        if (countdown_) countdown_->text = "Reward in " + std::to_string(secs);
        return;
    }
    // Set before the callback, so the callback runs once per show and close() already works from
    // inside it.
    done_ = true;
    if (countdown_) countdown_->text = "Reward earned";
    if (closeButton_) closeButton_->setActive(true);
    if (skipButton_) skipButton_->setActive(false);
    // Calls a copy, which stays alive even if the callback ends this show and current_ is cleared.
    if (auto f = current_.onCountdownDone) f();
}

void HouseAdCard::close() {
    // Before the countdown is over this does nothing, so onClose implies that the video was
    // watched to its end.
    if (showing_ && done_) finish(false);
}

void HouseAdCard::skip() {
    if (showing_ && !done_ && current_.skippable) finish(true);
}

// Clears the state and moves the callbacks out before calling one, so that onClose or onSkip may
// start the next video with show() at once. Exactly one of the two is called, if it is set.
void HouseAdCard::finish(bool skipped) {
    showing_ = false;
    if (root_) root_->setActive(false);
    Show ended = std::move(current_);
    current_ = {};
    if (skipped) {
        if (ended.onSkip) ended.onSkip();
    } else if (ended.onClose) {
        ended.onClose();
    }
}

} // namespace qf
