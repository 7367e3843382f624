// A headless player for whole jobs: it plans from what a player sees and taps through the hit test.
#pragma once

#include "catalogue/ProductsGame.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/TapHandler.h"
#include "engine/Text.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/Item.h"
#include "kitchen/ItemManager.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/RoutingHooks.h"
#include "kitchen/RoutingTables.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/UiMAnager.h"
#include "state/GameEconomy.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace qf::test {

// What a restaurant gives the autoplayer instead of per-level taps: the routing rows that decide
// where a tapped item goes (the shared tables unless the restaurant routes by tables of its own)
// and the restaurant whose recipes the catalogue holds.
struct AutoplayerData {
    std::vector<StoveRow> stoveRows = RoutingTables::stoveRows();
    std::vector<MainItemRow> mainItemRows = RoutingTables::mainItemRows();
    std::vector<AddOnRow> addOnRows = RoutingTables::addOnRows();
    std::vector<std::string_view> addOnGroups = RoutingTables::addOnGroups();
    // Restaurant index 0 to 6 of the recipes; -1 takes the job's "GP_NO".
    int restaurant = -1;
};

// What a restaurant tells the autoplayer about stations the rows do not describe.
class StationAdapter {
public:
    virtual ~StationAdapter() = default;
    // The dish a ready item waiting in its holder serves as now, or empty while it cannot be
    // served (a glass still filling).
    virtual std::string readyDish(ReadyToServeItems& item) {
        if (item.idOfProduct == ProductsGame::garbage) return {};
        return item.idOfProduct;
    }
};

struct AutoplayResult {
    bool finished = false; // the job ended before the time ran out
    bool won = false;
    std::string reason; // why it did not win
    double seconds = 0.0; // game time played
    int taps = 0;
    // Rules the player itself must never break: a "Garbage" plate, a second tap on an
    // unmatched plate, two taps closer than the tap gap.
    std::vector<std::string> faults;
};

class Autoplayer {
public:
    static constexpr double tapGap = 0.3;
    static constexpr std::string_view orderServed = "Order Served";

    Autoplayer(Engine& engine, Table& table, AutoplayerData data = {}, StationAdapter* adapter = nullptr)
        : engine_(engine), table_(&table), data_(std::move(data)), adapter_(adapter ? adapter : &defaultAdapter_) {}
    virtual ~Autoplayer() = default;

    // The scene's level driver, or null.
    static Table* findTable(Engine& engine) {
        for (auto& root : engine.roots())
            if (Table* t = findIn(*root)) return t;
        return nullptr;
    }

    // Plays frames of frameSeconds until the job ends or maxSeconds of game time have passed.
    AutoplayResult play(double frameSeconds, double maxSeconds) {
        const double start = now();
        while (!finished() && now() - start < maxSeconds) stepFrame(frameSeconds);
        result_.seconds = now() - start;
        result_.finished = finished();
        if (!result_.finished && result_.reason.empty()) result_.reason = "the job was still running";
        result_.won = result_.finished && table_ && table_->isSucceeded && brokenReason().empty();
        if (!result_.won && result_.reason.empty()) result_.reason = lossReason();
        return result_;
    }

    // One frame: a tap when one is due and useful, then the engine's step.
    void stepFrame(double frameSeconds) {
        noteOverlay();
        if (!finished() && canTap()) {
            if (GameObject* target = chooseTap()) tap(target);
        }
        engine_.step(frameSeconds);
        watch();
    }

    // The job has ended, won or lost, or can no longer be won without a purchase.
    bool finished() const {
        if (!table_) return true;
        if (table_->isGameCompleted) return true;
        return !brokenReason().empty();
    }

    const AutoplayResult& result() const { return result_; }
    // Every tap so far: game time and the object aimed at.
    struct Tap {
        double time;
        std::string object;
    };
    const std::vector<Tap>& taps() const { return tapLog_; }

protected:
    // The object the tutorial overlay points at while it shows, or null. A guided job is played
    // by tapping this and nothing else.
    virtual GameObject* overlayTarget() const {
        Tutorial* t = Tutorial::instance;
        if (!t || !t->hand || !t->hand->activeInHierarchy()) return nullptr;
        GameObject* target = t->handTarget();
        return target && target->activeInHierarchy() ? target : nullptr;
    }

private:
    struct Entry {
        std::string dish;
        float patience;
    };
    using Keys = std::vector<std::string>;

    double now() const { return engine_.time().time(); }
    bool canTap() const { return lastTap_ < 0.0 || now() - lastTap_ >= tapGap - 1e-9; }

    static Table* findIn(GameObject& o) {
        if (auto* t = o.getComponent<Table>()) return t;
        for (auto& c : o.children())
            if (Table* t = findIn(*c)) return t;
        return nullptr;
    }

    int restaurant() const {
        if (data_.restaurant >= 0) return data_.restaurant;
        return table_ ? table_->gpNumber : 0;
    }

    // ---- Ending

    // A dialog that only a purchase gets past: the job is lost for a player who buys nothing.
    std::string brokenReason() const {
        UiMAnager* ui = table_ ? table_->uiManager.get() : nullptr;
        if (!ui) return {};
        if (ui->secondChanceDialogue && ui->secondChanceDialogue->activeInHierarchy()) return "the side target broke";
        if (ui->warningDialogue && ui->warningDialogue->activeInHierarchy()) return "the target was not reached";
        return {};
    }
    std::string lossReason() const {
        std::string broken = brokenReason();
        if (!broken.empty()) return broken;
        if (table_ && table_->sideTargetStatus) return "the side target broke";
        return "the job was lost";
    }

    // ---- Watching the rules after each frame

    void watch() {
        // A guided dish is built in the steps' order, which may pass through a plate no dish
        // matches; that plate is the tutorial's, not the player's choice.
        if (!overlayTarget())
            for (Plate* p : plates(false))
                if (p->isMainItemPlaced && p->idOfProduct == ProductsGame::garbage && !p->isInFlight()) {
                    const std::string f = "plate " + p->gameObject()->name() + " holds Garbage";
                    if (std::find(result_.faults.begin(), result_.faults.end(), f) == result_.faults.end())
                        result_.faults.push_back(f);
                }
        // A plate on its way or changed is a plate of its own again.
        std::erase_if(unmatched_, [](const Snapshot& s) { return !s.plate || s.plate->isInFlight() || s.plate->orderNames != s.keys; });
        // The serving tap reached the plate in this frame: unsent and unchanged, it matched nobody.
        if (pendingServe_.plate && !pendingServe_.plate->isInFlight() && pendingServe_.plate->orderNames == pendingServe_.keys) {
            if (isUnmatched(pendingServe_.plate.get())) result_.faults.push_back("a second tap on an unmatched plate");
            else unmatched_.push_back(pendingServe_);
        }
        pendingServe_ = {};
    }

    // ---- What a player sees

    std::vector<Entry> openEntries() const {
        std::vector<Entry> out;
        CustomerManager* cm = table_->customerManager.get();
        if (!cm) return out;
        for (auto& ref : cm->customerOnTableList) {
            Customer* c = ref.get();
            if (!c || !c->isWaiting || c->isTimeOut || !c->gameObject()->activeInHierarchy()) continue;
            for (const std::string& d : c->orderID)
                if (!d.empty() && d != orderServed) out.push_back({d, c->timeOfCustomer});
        }
        std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.patience < b.patience; });
        return out;
    }

    const Keys* recipe(const std::string& dish) const {
        return ProductsGame::instance ? ProductsGame::instance->getIngridientsList(dish, restaurant()) : nullptr;
    }
    std::string dishOf(const Keys& keys) const {
        ProductsGame* c = ProductsGame::instance;
        if (!c) return std::string(ProductsGame::garbage);
        switch (restaurant()) {
        case 0: return c->findIdsOfTable1(keys);
        case 1: return c->findIdsOfTable2(keys);
        case 2: return c->findIdsOfTable3(keys);
        case 3: return c->findIdsOfTable4(keys);
        case 4: return c->findIdsOfTable5(keys);
        case 5: return c->findIdsOfTable6(keys);
        case 6: return c->findIdsOfTable7(keys);
        }
        return std::string(ProductsGame::garbage);
    }
    // Every key of a, as often as in a, is in b.
    static bool within(const Keys& a, const Keys& b) {
        for (const auto& k : a)
            if (std::count(a.begin(), a.end(), k) > std::count(b.begin(), b.end(), k)) return false;
        return true;
    }

    // The plates on the counter; usable ones are open and not flying anywhere.
    std::vector<Plate*> plates(bool usableOnly = true) const {
        std::vector<Plate*> out;
        PlateManager* pm = table_->plateManager.get();
        if (!pm) return out;
        for (auto& ref : pm->plates) {
            Plate* p = ref.get();
            if (!p || !p->gameObject()->activeInHierarchy()) continue;
            if (usableOnly && (p->isLocked || p->isInFlight())) continue;
            out.push_back(p);
        }
        return out;
    }
    std::vector<Item*> tiles() const {
        std::vector<Item*> out;
        ItemManager* im = table_->itemManager.get();
        if (!im) return out;
        for (auto& ref : im->items) {
            Item* t = ref.get();
            if (t && t->isClickable && t->gameObject()->activeInHierarchy()) out.push_back(t);
        }
        return out;
    }
    std::vector<Stove*> stoves() const {
        std::vector<Stove*> out;
        StoveManager* sm = table_->stoveManager.get();
        if (!sm) return out;
        for (auto& ref : sm->stoves)
            if (Stove* s = ref.get(); s && !s->isLocked && s->gameObject()->activeInHierarchy()) out.push_back(s);
        return out;
    }
    std::vector<std::pair<ReadyToServeItems*, std::string>> readyItems() const {
        std::vector<std::pair<ReadyToServeItems*, std::string>> out;
        ReadyToServeItemHolderManager* hm = table_->readyToServeItemHolderManager.get();
        if (!hm) return out;
        for (auto& ref : hm->readyToServeHolder) {
            ReadyToServeItemHolder* h = ref.get();
            if (!h || h->isLocked || !h->gameObject()->activeInHierarchy()) continue;
            ReadyToServeItems* item = h->readyItemInHolder();
            if (!item || !item->gameObject()->activeInHierarchy() || item->isInFlight()) continue;
            std::string dish = adapter_->readyDish(*item);
            if (!dish.empty()) out.push_back({item, std::move(dish)});
        }
        return out;
    }
    static CookingItem* cookingOn(Stove* s) {
        GameObject* o = s->itemOnStove.get();
        return o ? o->getComponent<CookingItem>() : nullptr;
    }

    // ---- Receivers, read from the rows

    // The rows' class tests, remembered by the component's class: a plan asks the same few
    // dozen questions every frame.
    bool is(const Component* c, std::string_view className) const {
        if (!c) return false;
        const auto key = std::make_tuple(c->typeName(), className.data(), className.size());
        auto it = classes_.find(key);
        if (it == classes_.end()) it = classes_.emplace(key, RoutingTables::isClass(c, className)).first;
        return it->second;
    }

    // The stove a tile's copy would go to, or null.
    Stove* stoveFor(Item* tile) const {
        StoveManager* sm = table_->stoveManager.get();
        if (!sm) return nullptr;
        for (auto& ref : sm->stoves) {
            Stove* s = ref.get();
            if (!s) continue;
            for (const StoveRow& row : data_.stoveRows) {
                if (!is(s, row.stoveClass) || !is(tile, row.itemClass)) continue;
                if (row.itemsOwnStove) return nullptr; // only the item's own station takes it
                if (s->isFree && !s->isLocked) return s;
                break;
            }
        }
        return nullptr;
    }
    // True when some row cooks this tile on some stove at all.
    bool isMainTile(Item* tile) const {
        return std::any_of(data_.stoveRows.begin(), data_.stoveRows.end(),
                           [this, tile](const StoveRow& r) { return is(tile, r.itemClass); });
    }
    // The plate a cooked item would go to, or null.
    Plate* mainReceiver(const Component* item) const {
        PlateManager* pm = table_->plateManager.get();
        if (!pm) return nullptr;
        for (size_t i = 0; i < pm->plates.size(); ++i) {
            Plate* p = pm->plates[i].get();
            if (!p || p->isInFlight()) continue;
            for (const MainItemRow& row : data_.mainItemRows) {
                if (!is(p, row.plateClass) || !is(item, row.itemClass)) continue;
                const bool free = PlateManager::mainIsFree(*p, row.freeTest);
                if (row.freeTestGatesRow && !free) continue;
                if (!free) {
                    if (row.destroyAtIndex == static_cast<int>(i)) return nullptr;
                    break;
                }
                return p;
            }
        }
        return nullptr;
    }
    // True when a plate of this kind is what a row places this main tile on.
    bool mainGoesOn(const Component* tile, const Plate* p) const {
        return std::any_of(data_.mainItemRows.begin(), data_.mainItemRows.end(), [&](const MainItemRow& r) {
            return is(p, r.plateClass) && is(tile, r.itemClass);
        });
    }
    // The plate an add-on tile's copy would land on, or null (held back or thrown away).
    Plate* addOnReceiver(const Component* tile) const {
        PlateManager* pm = table_->plateManager.get();
        if (!pm) return nullptr;
        auto anyOf = [this, tile](const std::vector<std::string_view>& classes) {
            return std::any_of(classes.begin(), classes.end(), [this, tile](std::string_view c) { return is(tile, c); });
        };
        for (size_t i = 0; i < pm->plates.size(); ++i) {
            Plate* p = pm->plates[i].get();
            if (!p || p->isInFlight()) continue;
            auto group = std::find_if(data_.addOnGroups.begin(), data_.addOnGroups.end(),
                                      [this, p](std::string_view g) { return is(p, g); });
            if (group == data_.addOnGroups.end()) continue;
            for (const AddOnRow& row : data_.addOnRows) {
                if (row.group != *group || !is(p, row.plateKind) || !anyOf(row.itemClasses)) continue;
                if (!PlateManager::slotIsOpen(*p, row.slot)) {
                    const int idx = static_cast<int>(i);
                    const bool atStop = row.stopIndex >= 0 && (row.stopFromIndex ? idx >= row.stopIndex : idx == row.stopIndex);
                    if (atStop && (row.stopItemClasses.empty() || anyOf(row.stopItemClasses))) return nullptr;
                    continue;
                }
                return p;
            }
        }
        return nullptr;
    }

    // ---- Planning

    // Which of these plate contents can each become a distinct open entry's dish at once
    // (a small bipartite matching); plates left over hold what nobody waiting wants.
    std::vector<bool> matchable(const std::vector<Entry>& entries, const std::vector<Keys>& built) const {
        std::vector<int> owner(entries.size(), -1);
        std::function<bool(size_t, std::vector<bool>&)> assign = [&](size_t b, std::vector<bool>& seen) {
            for (size_t e = 0; e < entries.size(); ++e) {
                if (seen[e]) continue;
                const Keys* r = recipe(entries[e].dish);
                if (!r || !within(built[b], *r)) continue;
                seen[e] = true;
                if (owner[e] < 0 || assign(static_cast<size_t>(owner[e]), seen)) {
                    owner[e] = static_cast<int>(b);
                    return true;
                }
            }
            return false;
        };
        std::vector<bool> out(built.size(), false);
        for (size_t b = 0; b < built.size(); ++b) {
            std::vector<bool> seen(entries.size(), false);
            out[b] = assign(b, seen);
        }
        return out;
    }
    static bool hasAdOn(const Plate* p) { return p->isAdOn1Added || p->isAdOn2Added || p->isAdOn3Added || p->isAdOn4Added; }
    // An add-on landing on `changed` (then holding `keys`) keeps every plate with add-ons that a
    // waiting customer wants wanted, and makes `changed` wanted too.
    bool staysWanted(const std::vector<Entry>& entries, Plate* changed, const Keys& keys) const {
        std::vector<Keys> built;
        for (Plate* p : plates())
            if (p != changed && hasAdOn(p)) built.push_back(p->orderNames);
        const std::vector<bool> before = matchable(entries, built);
        std::vector<Keys> after;
        for (size_t i = 0; i < built.size(); ++i)
            if (before[i]) after.push_back(built[i]);
        after.push_back(keys);
        const std::vector<bool> ok = matchable(entries, after);
        return std::all_of(ok.begin(), ok.end(), [](bool b) { return b; });
    }

    // The next tap, or null when nothing useful can be done now.
    GameObject* chooseTap() {
        // What the hand points at is tapped once per showing; a hand still there after that tap
        // (a step whose tap neither hides it nor moves the chain on, or a plate nobody wants)
        // leaves the player to play on.
        GameObject* guided = lastGuided_.get();
        if (guided && !guidedTapped_) {
            guidedTapped_ = true;
            Plate* p = guided->getComponent<Plate>();
            if (!(p && isUnmatched(p)))
                if (GameObject* o = guidedTap(guided)) return servePlateOr(o);
        }
        const std::vector<Entry> entries = openEntries();
        const std::vector<Plate*> counter = plates();

        // Cooked food leaves its stove first: left there it burns.
        for (Stove* s : stoves())
            if (CookingItem* food = cookingOn(s); food && food->isCooked && !food->isBurnt && mainReceiver(food))
                if (reachable(food->gameObject())) return food->gameObject();

        // For the least patient customer first: serve what is ready, else build on the fullest
        // plate that can still become the dish. A plate kept for a more urgent dish is not served
        // to a later one, even when it matches.
        std::vector<Plate*> claimed;
        std::vector<std::pair<Item*, int>> wantedMains; // tile, customers' dishes without a plate
        GameObject* serveOrBuild = nullptr;
        auto isClaimed = [&claimed](Plate* p) { return std::find(claimed.begin(), claimed.end(), p) != claimed.end(); };
        for (const Entry& e : entries) {
            if (!serveOrBuild) {
                for (Plate* p : counter)
                    if (!serveOrBuild && !isClaimed(p) && p->isMainItemPlaced && p->idOfProduct == e.dish && !isUnmatched(p) &&
                        reachable(p->gameObject())) {
                        serveOrBuild = p->gameObject();
                        claimed.push_back(p); // on its way out: no later dish counts on it
                    }
                for (auto& [item, dish] : readyItems())
                    if (!serveOrBuild && dish == e.dish && reachable(item->gameObject())) serveOrBuild = item->gameObject();
                if (serveOrBuild) continue;
            }
            const Keys* r = recipe(e.dish);
            if (!r) continue;
            Plate* best = nullptr;
            bool kindHere = false;
            for (Plate* p : counter) {
                if (std::find(r->begin(), r->end(), p->nameOfItem) == r->end()) continue;
                kindHere = true;
                if (!p->isMainItemPlaced || isClaimed(p) || !within(p->orderNames, *r)) continue;
                if (!best || p->orderNames.size() > best->orderNames.size()) best = p;
            }
            if (!kindHere) continue; // a machine's dish: the machines work on their own
            if (!best) {
                for (Item* t : tiles())
                    if (isMainTile(t) && std::find(r->begin(), r->end(), t->nameOfItem) != r->end()) {
                        auto it = std::find_if(wantedMains.begin(), wantedMains.end(), [t](auto& w) { return w.first == t; });
                        if (it == wantedMains.end()) wantedMains.push_back({t, 1});
                        else ++it->second;
                        break;
                    }
                continue;
            }
            claimed.push_back(best);
            if (!serveOrBuild) serveOrBuild = nextAddOn(entries, best, *r);
        }

        // The stoves set the pace, so a stove a waiting dish needs starts before the counter work.
        for (auto& [tile, wanted] : wantedMains)
            if (supply(tile) < wanted)
                if (GameObject* t = startCooking(tile, entries, claimed)) return t;
        if (serveOrBuild) return servePlateOr(serveOrBuild);
        // Then ahead, for plates that will be free.
        for (Item* t : tiles())
            if (isMainTile(t))
                if (GameObject* o = startCooking(t, entries, claimed)) return o;

        // Burnt food blocks its stove; it goes to the bin unless that breaks the job.
        const bool binBreaks = table_->sideTarget != 0 && GameEconomy::instance &&
                               table_->sideTarget == GameEconomy::instance->binStatusNumber;
        if (!binBreaks)
            for (Stove* s : stoves())
                if (CookingItem* food = cookingOn(s); food && food->isBurnt && reachable(food->gameObject()))
                    return food->gameObject();
        return nullptr;
    }

    // The add-on tile to tap next for this plate and recipe: its copy must land on a plate that
    // becomes a dish (never "Garbage") some customer still wants.
    GameObject* nextAddOn(const std::vector<Entry>& entries, Plate* plate, const Keys& r) {
        Keys missing = r;
        for (const auto& k : plate->orderNames) {
            auto it = std::find(missing.begin(), missing.end(), k);
            if (it != missing.end()) missing.erase(it);
        }
        for (const std::string& key : missing) {
            for (Item* t : tiles()) {
                if (t->nameOfItem != key || isMainTile(t)) continue;
                Plate* lands = addOnReceiver(t);
                if (!lands) continue;
                Keys after = lands->orderNames;
                after.push_back(key);
                if (dishOf(after) == ProductsGame::garbage) continue;
                if (!staysWanted(entries, lands, after)) continue;
                if (reachable(t->gameObject())) return t->gameObject();
            }
        }
        return nullptr;
    }

    // Raw or cooked food of this tile's kind on the stoves.
    int supply(Item* tile) const {
        int n = 0;
        for (Stove* s : stoves())
            if (CookingItem* food = cookingOn(s); food && !food->isBurnt && food->nameOfItem == tile->nameOfItem) ++n;
        return n;
    }
    // The tile, when a stove takes its copy and a plate will be free for every piece cooking
    // before it burns: a free plate, or one that is flying, being built or about to be served.
    GameObject* startCooking(Item* tile, const std::vector<Entry>& entries, const std::vector<Plate*>& claimed) {
        if (!stoveFor(tile)) return nullptr;
        int plates = 0;
        for (Plate* p : this->plates(false)) {
            if (p->isLocked || !mainGoesOn(tile, p)) continue;
            const bool freesSoon = p->isInFlight() || !p->isMainItemPlaced ||
                                   std::find(claimed.begin(), claimed.end(), p) != claimed.end() ||
                                   std::any_of(entries.begin(), entries.end(), [p](const Entry& e) { return e.dish == p->idOfProduct; });
            plates += freesSoon;
        }
        if (supply(tile) >= plates) return nullptr;
        return reachable(tile->gameObject()) ? tile->gameObject() : nullptr;
    }

    // A serving tap on a plate is watched for a match.
    GameObject* servePlateOr(GameObject* o) {
        if (Plate* p = o->getComponent<Plate>()) pendingServe_ = {Ref<Plate>(p), p->orderNames};
        return o;
    }
    bool isUnmatched(const Plate* p) const {
        return std::any_of(unmatched_.begin(), unmatched_.end(), [p](const Snapshot& s) { return s.plate.get() == p; });
    }

    // A new showing of the overlay (another target or text, or the hand back after a hide).
    void noteOverlay() {
        GameObject* guided = overlayTarget();
        const std::string text = guided ? overlayText() : std::string();
        if (guided == lastGuided_.get() && text == lastGuidedText_) return;
        lastGuided_ = guided;
        lastGuidedText_ = text;
        guidedTapped_ = false;
    }

    static std::string overlayText() {
        Tutorial* t = Tutorial::instance;
        return t && t->textOfCharecter ? t->textOfCharecter->text : std::string();
    }

    // What a tap on the overlay's target reaches: the target, or what lies on it (the cooked food
    // on a stove the hand points at). Null for a pointer at a picture no tap moves on, such as the
    // side rule: the hint stays until play hides it, so the player plays on.
    GameObject* guidedTap(GameObject* guided) const {
        if (reachable(guided)) return guided;
        GameObject* on = receiverAt(guided->transform().position());
        return on && reachable(on) ? on : nullptr;
    }

    // ---- Tapping

    // The object a tap at this point reaches, as the engine delivers it.
    GameObject* receiverAt(Vec2 point) const {
        for (GameObject* o = engine_.input().hitTest(point); o; o = o->parent()) {
            if (!o->handlesTaps()) continue;
            for (auto& c : o->components()) {
                if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isActiveAndEnabled()) return o;
                if (dynamic_cast<TapHandler*>(c.get()) && c->isActiveAndEnabled()) return o;
            }
        }
        return nullptr;
    }
    // A point of the object that a tap reaches it at, found by the hit test.
    bool pointOn(GameObject* o, Vec2& out) const {
        const Vec2 offsets[] = {{0, 0}, {0.25f, 0.25f}, {-0.25f, 0.25f}, {0.25f, -0.25f}, {-0.25f, -0.25f}};
        for (Vec2 f : offsets) {
            const Vec2 p = o->transform().transformPoint({f.x * o->size.x, f.y * o->size.y});
            if (receiverAt(p) == o) {
                out = p;
                return true;
            }
        }
        return false;
    }
    bool reachable(GameObject* o) const {
        Vec2 p;
        return o && pointOn(o, p);
    }
    void tap(GameObject* o) {
        Vec2 p;
        // What the overlay points at is tapped at its centre, whatever the hit test gives it to.
        if (!pointOn(o, p)) p = o->transform().position();
        if (lastTap_ >= 0.0 && now() - lastTap_ < tapGap - 1e-9) result_.faults.push_back("two taps inside the tap gap");
        engine_.input().tap(p);
        lastTap_ = now();
        ++result_.taps;
        tapLog_.push_back({now(), o->name()});
    }

    Engine& engine_;
    Table* table_;
    AutoplayerData data_;
    StationAdapter defaultAdapter_;
    mutable std::map<std::tuple<const char*, const char*, size_t>, bool> classes_;
    StationAdapter* adapter_;
    AutoplayResult result_;
    double lastTap_ = -1.0;
    std::vector<Tap> tapLog_;
    // Plates a serving tap reached without a match, with the contents they had: never tapped
    // again until they change.
    struct Snapshot {
        Ref<Plate> plate;
        Keys keys;
    };
    std::vector<Snapshot> unmatched_;
    Snapshot pendingServe_;
    // The overlay's last showing seen, and whether its target was tapped.
    Ref<GameObject> lastGuided_;
    std::string lastGuidedText_;
    bool guidedTapped_ = false;
};

} // namespace qf::test
