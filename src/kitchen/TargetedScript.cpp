/*
 * Shows the job's task in the top bar. setTargetIconAndText lays out a new job with its icon,
 * wanted total and an empty bar, and keeps the total; addToTarget later divides each reported
 * amount by it to move the bar, and gives the icon a short bounce. The setup therefore has to come
 * first. Widgets that are not assigned are skipped one by one.
 */
#include "kitchen/TargetedScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <string>

namespace qf {

QF_REGISTER_COMPONENT(TargetedScript);

TargetedScript::TargetedScript() = default;
TargetedScript::~TargetedScript() = default;

void TargetedScript::setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget) {
    iconNumberActive = iconNumber;
    totalTargetSet = static_cast<float>(totalTarget);
    if (sideTarget == 0) {
        if (sideTargetImage) sideTargetImage->setEnabled(false);
    } else {
        // The tutorial is told which side target starts, by an ID ending in its number; jobs
        // without one send nothing.
        if (Tutorial::instance) Tutorial::instance->sendIDForTutorial("UseForSidetutprial" + std::to_string(sideTarget));
        if (sideTargetImage) {
            // A number with no sprite keeps the previous picture but still shows the image.
            if (sideTarget > 0 && sideTarget < static_cast<int>(sideTargetSprites.size()))
                sideTargetImage->sprite = sideTargetSprites[static_cast<size_t>(sideTarget)];
            sideTargetImage->setEnabled(true);
        }
    }
    if (targetedIcon && iconNumber >= 0 && iconNumber < static_cast<int>(targetIconSprite.size())) {
        targetedIcon->sprite = targetIconSprite[static_cast<size_t>(iconNumber)];
        targetedIcon->setNativeSize();
    }
    if (fillBar) fillBar->setFillAmount(0.0f);
    if (targetTotalText) targetTotalText->text = "/" + std::to_string(totalTarget);
    if (targetCurrentText) targetCurrentText->text = "0";
}

void TargetedScript::addToTarget(int amount) {
    // A target of 0 is met from the start, so its bar reads full.
    difference = totalTargetSet > 0.0f ? static_cast<float>(amount) / totalTargetSet : 1.0f;
    // With 30 of 40 reached the bar slides to 0.75; with 50 of 40 difference stays 1.25 while the
    // bar stops at 1.
    if (fillBar) engine().tweens().fill(*fillBar, std::clamp(difference, 0.0f, 1.0f), 0.2f);
    if (targetedIcon) {
        Ref<Image> icon(targetedIcon);
        // The shrink starts when the growth completes, so the icon ends at scale 1 again.
        engine().tweens().scale(targetedIcon->transform(), 1.2f, 0.1f).onComplete([icon] {
            if (icon) icon->engine().tweens().scale(icon->transform(), 1.0f, 0.1f);
        });
    }
    targetCurrent = amount;
    if (targetCurrentText) targetCurrentText->text = std::to_string(amount);
}

void TargetedScript::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("targetTotalText", targetTotalText);
    v.field("targetCurrentText", targetCurrentText);
    v.field("targetedIcon", targetedIcon);
    v.field("sideTargetImage", sideTargetImage);
    v.field("targetIconSprite", targetIconSprite);
    v.field("sideTargetSprites", sideTargetSprites);
    v.field("fillBar", fillBar);
    v.field("iconNumberActive", iconNumberActive);
    v.field("totalTargetSet", totalTargetSet);
    v.field("difference", difference);
    v.field("targetCurrent", targetCurrent);
}

} // namespace qf
