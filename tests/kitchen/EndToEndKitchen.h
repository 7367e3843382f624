// A one-dish restaurant layer for whole-job runs: a stove that cooks, an octopus tile and a table that routes them.
#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "kitchen/fixture/KitchenFixture.h"

namespace qf::test {

// Cooks what it gets for timeOfStoveForCook seconds of game time; no burning.
class JobStove : public Stove {
    QF_COMPONENT(JobStove)
public:
    void getItem(GameObject* item) override {
        auto* food = item ? item->getComponent<CookingItem>() : nullptr;
        if (!food) return;
        isFree = false;
        hasDoneCook = false;
        itemOnStove = item;
        food->occupiesStove = this;
        if (positionOfItem) item->transform().setPosition(positionOfItem->transform().position());
        Ref<CookingItem> cooking(food);
        Ref<JobStove> self(this);
        // The cook countdown runs on the item, so freeing the stove ends it.
        engine().tweens().scale(item->transform(), 1.0f, timeOfStoveForCook).onComplete([cooking, self] {
            if (!cooking || !self) return;
            cooking->isCooked = true;
            self->hasDoneCook = true;
        });
    }
};

// The octopus: a tap on the tile sends a raw copy to a stove, a tap on a cooked one plates it.
class JobOctopus : public CookingItem {
    QF_COMPONENT(JobOctopus)
public:
    Ref<Table> table;

    void onPointerClick() override {
        if (!table) return;
        if (isClickable) {
            GameObject* copy = engine().instantiate(*gameObject(), gameObject()->parent());
            auto* raw = copy->getComponent<JobOctopus>();
            raw->isClickable = false;
            itemClone = copy;
            table->assignMeatToStove(copy);
        } else if (isCooked) {
            table->placeMeatInPLate(gameObject());
            // Plated: taps on it now belong to the plate.
            if (!occupiesStove)
                if (auto* image = getComponent<Image>()) image->raycastTarget = false;
        }
    }
    void visitFields(FieldVisitor& v) override {
        CookingItem::visitFields(v);
        v.field("table", table);
    }
};

// Routes as a restaurant's routing rows would for its one stove kind and one plate kind.
class JobTable : public RecordingTable {
    QF_COMPONENT(JobTable)
public:
    void assignMeatToStove(GameObject* item) override {
        if (stoveManager)
            for (auto& s : stoveManager->stoves)
                if (s && s->isFree && !s->isLocked) {
                    s->getItem(item);
                    return;
                }
        engine().destroy(item);
    }
    void placeMeatInPLate(GameObject* item) override {
        if (plateManager)
            for (auto& p : plateManager->plates)
                if (p && !p->isMainItemPlaced && !p->isLocked) {
                    p->placeMainItemInPlate(item);
                    return;
                }
        // No plate free: the cooked item stays on its stove.
    }
};

// The fixture kitchen with the job layer above in place of its stove, tile and table.
class EndToEndKitchen : public KitchenFixture {
public:
    void buildJobKitchen() {
        buildKitchen();
        auto* t = replaceTable<JobTable>();
        table = t;
        for (auto* p : plates) p->table = t;

        GameObject* kitchen = customers->gameObject()->parent();
        GameObject* so = make("Job Stove", kitchen);
        so->transform().setPosition({400.0f, -450.0f});
        jobStove = so->addComponent<JobStove>();
        jobStove->isFree = true;
        jobStove->byDefaultUnlock = true;
        jobStove->timeOfStoveForCook = 3.0f;
        jobStove->positionOfItem = make("Job Stove Spot", so);
        stoveManager->stoves = {jobStove};

        GameObject* tileObject = make("Job Octopus Tile", kitchen);
        tileObject->transform().setPosition({700.0f, -450.0f});
        tileObject->addComponent<Image>();
        tile = tileObject->addComponent<JobOctopus>();
        tile->table = t;
        tile->nameOfItem = std::string(octopusKey);
        tile->priceOfItem = 10;
        tile->isClickable = true;
        tile->byDefaultUnlock = true;
        itemManager->items = {tile};
        step();
    }

    // The raw copy the last tile tap made.
    GameObject* lastCopy() const { return tile->itemClone.get(); }

    JobStove* jobStove = nullptr;
    JobOctopus* tile = nullptr;
};

} // namespace qf::test
