#!/usr/bin/env python3
"""Writes the level-definition documents "GameData" and "Event 1" (data/resources/).

Design
------
Every restaurant is one table below (RESTAURANTS): its level range and restaurant index, the
objects its scene can unlock, the day each dish is introduced, the jobs that carry a side
target, and its difficulty curve. A later restaurant adds a table; the generator itself does
not change. The output depends on nothing but these tables and the scene's unlock list, so a
run is reproducible and `--check` can compare it with the committed file.

A level has three jobs; job 1 carries the level's key, so a first win earns it. Within a restaurant:
- A dish is "introduced" on a level and job. From then on it may be ordered. On the job that
  introduces it the first order is that dish alone, so a tutorial level teaches it first; an
  introduction that needs a new tile puts the tile's unlock index into that job's
  "Unlock Items" (indexes into the scene's unlockItemsbyLevel, found by object name).
- Side targets (1 no angry customer, 2 nothing burnt, 3 nothing thrown away) are placed by
  hand, never on a restaurant's first level.
- Difficulty is a smooth function of the level's place t in 0..1 within the restaurant:
  orders per job, the largest order, the customer time and the share of what the kitchen can
  make that the target asks for. Jobs 1 to 3 of a level step up slightly. Targets are measured
  against the plain kitchen (one stove, plate and glass a kind) so default upgrades win.
- Orders are drawn with a seeded generator per restaurant: new dishes are favoured for a few
  levels after their introduction, and no order repeats a dish more than twice. A drawn dish
  of one stove line gives way to the same dish of the other line when its line runs two
  dishes ahead in the job, since each line has one stove in the plain kitchen.
- A timed job brings more customers than a quick player serves before the clock ends, so the
  clock, not the order list, ends it.

The event restaurant's levels go into "Event 1", numbered 1 to 40 on the event map, from the
tables in EVENT_RESTAURANTS. The game reads both documents at start, so "Event 1" is written
even while no event table exists: then it holds no levels and every event node says its level is
not part of the build.

    tools/make_levels.py            # write data/resources/GameData.json and "Event 1.json"
    tools/make_levels.py --check    # exit 1 when a committed file differs from a fresh run

The output is committed and must pass `quillfern --check-levels FILE` for both files; CTest runs
both checks.
"""

import argparse
import json
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "data", "resources")

# Coins a dish is worth with default prices (main item plus add-ons, or the glass).
# Restaurant 1: octopus 5, cuttlefish 5, octopus salad 3, sandwich 2, fries 3,
# cuttlefish salad 3, sauce 3, bread 3, juice 6, cake 6.
RESTAURANT_1 = {
    "name": "Table 1",
    "gp": 0,
    "first": 1,
    "last": 20,
    "seed": 1001,
    # The scene's unlockItemsbyLevel, in order, when the scene file does not list it yet.
    "unlock_objects": [
        "Table1 Octopus Sandwich",
        "Table1 Cuttle Fish Bread",
        "Table1 Octopus Salad",
        "Table1 Cuttle Fish Salad",
        "Table1 Octopus Fries",
        "Table1 Cuttle Fish Sauce",
    ],
    # dish: (level, job, tile it needs unlocked or None, coins, seconds of kitchen work)
    "dishes": {
        "T1_A1": (1, 1, None, 5, 6.0),
        "T1_B1": (1, 1, None, 5, 6.0),
        "T1_D1": (1, 2, None, 6, 5.5),
        "T1_C1": (1, 3, None, 6, 5.5),
        "T1_A2": (3, 1, "Table1 Octopus Sandwich", 7, 6.5),
        "T1_B2": (4, 1, "Table1 Cuttle Fish Bread", 8, 6.5),
        "T1_A3": (5, 1, "Table1 Octopus Salad", 10, 7.0),
        "T1_B3": (7, 1, "Table1 Cuttle Fish Salad", 11, 7.0),
        "T1_A4": (9, 1, "Table1 Octopus Fries", 10, 7.0),
        "T1_B4": (10, 1, "Table1 Cuttle Fish Sauce", 11, 7.0),
        "T1_A5": (11, 1, None, 13, 7.5),
        "T1_B5": (12, 1, None, 14, 7.5),
    },
    # Dish lines cooked on a stove of their own; a job's orders keep them near even.
    "stove_lines": ["T1_A", "T1_B"],
    # The tiles each dish is built from; none may be ordered before its tiles are unlocked.
    "tiles_of": {
        "T1_A2": ["Table1 Octopus Sandwich"],
        "T1_A3": ["Table1 Octopus Sandwich", "Table1 Octopus Salad"],
        "T1_A4": ["Table1 Octopus Sandwich", "Table1 Octopus Fries"],
        "T1_A5": ["Table1 Octopus Sandwich", "Table1 Octopus Salad", "Table1 Octopus Fries"],
        "T1_B2": ["Table1 Cuttle Fish Bread"],
        "T1_B3": ["Table1 Cuttle Fish Bread", "Table1 Cuttle Fish Salad"],
        "T1_B4": ["Table1 Cuttle Fish Bread", "Table1 Cuttle Fish Sauce"],
        "T1_B5": ["Table1 Cuttle Fish Bread", "Table1 Cuttle Fish Salad", "Table1 Cuttle Fish Sauce"],
    },
    # (level, job): side target number.
    "side_targets": {
        (2, 3): 1, (6, 2): 2, (8, 3): 3, (11, 2): 1, (13, 3): 2,
        (15, 2): 3, (16, 3): 1, (18, 2): 2, (19, 3): 3, (20, 2): 1,
    },
    # Jobs played against the clock (the others end with their last customer); level 1 is
    # customer mode throughout, for the tutorial.
    "timed_jobs": {(2, 2), (4, 3), (6, 3), (8, 2), (10, 3), (12, 2), (14, 3), (16, 2), (17, 3), (19, 2), (20, 3)},
    # Difficulty at the first and at the last level of the restaurant, eased in between.
    "curve": {
        "orders": (4, 10),          # orders of a customer-mode job
        "max_dishes": (1, 3),       # largest order
        "customer_time": (75, 54),  # seconds; patience is a third of it for one dish
        "time": (90, 150),          # seconds of a timed job
        "share": (0.45, 0.7),       # of what the orders (or the clock) allow, asked as target
    },
    # Target kind by job: coins, dishes or thumbs up, turning over the levels.
    "target_cycle": ["Coins", "Dishes", "Thumbs Up"],
}

RESTAURANTS = [RESTAURANT_1]

# The event restaurant (restaurant 5) adds its table here once its kitchen ships.
EVENT_RESTAURANTS = []

# Each document with the tables it is built from.
DOCUMENTS = {"GameData": RESTAURANTS, "Event 1": EVENT_RESTAURANTS}

# Dishes ordered per level of a timed job when the clock, not the orders, limits it: one
# customer's order is made while the next waits, so the kitchen sets the pace.
KITCHEN_PARALLELISM = 2.0

# Seconds a quick player takes per customer with the plain kitchen; a timed job brings more
# customers than that pace serves, so its clock ends it.
SECONDS_PER_CUSTOMER = 2


def ease(a, b, t):
    """Smooth step from a to b as t goes 0..1."""
    s = t * t * (3 - 2 * t)
    return a + (b - a) * s


def scene_unlock_list(table):
    """Object names of the scene's unlockItemsbyLevel, or the table's list without a scene."""
    path = os.path.join(ROOT, "data", "scenes", table["name"] + ".json")
    if not os.path.exists(path):
        return table["unlock_objects"]
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    names = []

    def walk(node):
        if isinstance(node, dict):
            for comp in node.get("components", []):
                refs = comp.get("fields", comp).get("unlockItemsbyLevel") if isinstance(comp, dict) else None
                if isinstance(refs, list):
                    names.extend(r.split("/")[-1] if isinstance(r, str) else r.get("object", "").split("/")[-1] for r in refs)
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    walk(scene)
    return names or table["unlock_objects"]


def introduced_by(table, level, job):
    return [d for d, (l, j, *_rest) in table["dishes"].items() if (l, j) <= (level, job)]


def newly_introduced(table, level, job):
    return [d for d, (l, j, *_rest) in table["dishes"].items() if (l, j) == (level, job)]


def line_of(dish):
    """The station line of a dish id: "T1_A3" is line "T1_A"."""
    return dish.rstrip("0123456789")


def balanced(table, menu, load, dish):
    """A drawn dish, or the same variant of the other stove line when the drawn line already
    carries two dishes more of the job than that one: a stove a kind sets the pace, so a job
    heavy on one line asks more of it than the curve means to. No extra draw is made, so the
    jobs where the lines stay even are unchanged."""
    line, variant = line_of(dish), dish[len(line_of(dish)):]
    for other in table.get("stove_lines", []):
        if other == line or line not in table["stove_lines"]:
            continue
        swap = other + variant
        if swap in menu and load.get(line, 0) >= load.get(other, 0) + 2:
            return swap
    return dish


def make_orders(rng, table, level, job, count, max_dishes, opening=True):
    menu = introduced_by(table, level, job)
    fresh = newly_introduced(table, level, job)
    recent = [d for d in menu if table["dishes"][d][0] > table["first"] and level - table["dishes"][d][0] <= 1]
    orders = []
    # A job that introduces dishes opens with each of them alone, so its step chain runs.
    for d in fresh if opening else []:
        orders.append([d])
    load = {}
    while len(orders) < count:
        size = 1 + min(max_dishes - 1, int(rng.random() * max_dishes))
        order = []
        while len(order) < size:
            pool = recent if recent and rng.random() < 0.4 else menu
            d = balanced(table, menu, load, rng.choice(pool))
            if order.count(d) < 2:
                order.append(d)
                load[line_of(d)] = load.get(line_of(d), 0) + 1
        orders.append(sorted(order))
    return orders[:max(count, len(fresh) if opening else 0)]


def job_entry(rng, table, level, job):
    first, last = table["first"], table["last"]
    t = (level - first) / max(1, last - first)
    # Jobs 2 and 3 ask a little more than job 1 of the same level.
    t_job = min(1.0, t + 0.03 * (job - 1))
    curve = table["curve"]
    timed = (level, job) in table["timed_jobs"]
    orders_n = round(ease(*curve["orders"], t_job))
    max_dishes = max(1, min(3, round(ease(*curve["max_dishes"], t_job))))
    if level == first:
        max_dishes = 1
    customer_time = int(round(ease(*curve["customer_time"], t_job)))
    time_limit = int(round(ease(*curve["time"], t_job) / 5) * 5) if timed else 0
    if timed:
        orders_n += 6
    orders = make_orders(rng, table, level, job, orders_n, max_dishes)
    if timed:
        # Enough customers that the clock, not the order list, ends the job: more than a quick
        # player serves in the time. They come from the job's own generator, so every other
        # job's orders stay what they are.
        extra = -(-time_limit // SECONDS_PER_CUSTOMER) - len(orders)
        if extra > 0:
            own = random.Random(table["seed"] * 1000 + level * 10 + job)
            orders += make_orders(own, table, level, job, extra, max_dishes, opening=False)

    share = ease(*curve["share"], t_job)
    dishes_total = sum(len(o) for o in orders)
    coins_total = sum(table["dishes"][d][3] for o in orders for d in o)
    if timed:
        # What the clock allows: kitchen seconds of the orders against the time limit.
        work = sum(table["dishes"][d][4] for o in orders for d in o) / KITCHEN_PARALLELISM
        fraction = min(1.0, time_limit / max(work, 1.0))
        dishes_total = dishes_total * fraction
        coins_total = coins_total * fraction
        customers_total = len(orders) * fraction
    else:
        customers_total = len(orders)
    kind = table["target_cycle"][(level + job) % len(table["target_cycle"])]
    if level == first:
        kind = "Dishes"
    target = {"Coins": 0, "Dishes": 0, "Thumbs Up": 0}
    if kind == "Coins":
        target["Coins"] = max(5, int(coins_total * share) // 5 * 5)
    elif kind == "Dishes":
        target["Dishes"] = max(2, int(dishes_total * share))
    else:
        # Thumbs up come from customers served before they turn angry.
        target["Thumbs Up"] = max(2, int(customers_total * share * 0.9))

    unlock_list = scene_unlock_list(table)
    unlocks = []
    for d in newly_introduced(table, level, job):
        tile = table["dishes"][d][2]
        if tile:
            if tile not in unlock_list:
                sys.exit(f"make_levels.py: {tile!r} is not in the unlock list of {table['name']!r}")
            unlocks.append(unlock_list.index(tile))

    return {
        "Time": time_limit,
        "Dishes": target["Dishes"],
        "Thumbs Up": target["Thumbs Up"],
        "Coins": target["Coins"],
        "Key": 1 if job == 1 else 0,
        "Customer Time": customer_time,
        "Side Target Number": table["side_targets"].get((level, job), 0),
        "GP_NO": table["gp"],
        "Unlock Items": unlocks,
        "Customers": orders,
    }


def validate(table, levels):
    """The table's own rules, which the document checker cannot know."""
    faults = []
    unlock_list = scene_unlock_list(table)
    unlocked = set()
    for level in range(table["first"], table["last"] + 1):
        for job, (entry,) in enumerate(levels[level], start=1):
            where = f"{table['name']} level {level} job {job}"
            unlocked.update(unlock_list[i] for i in entry["Unlock Items"])
            if level == table["first"] and entry["Side Target Number"]:
                faults.append(f"{where}: a side target on the first level")
            for order in entry["Customers"]:
                for dish in order:
                    missing = [t for t in table["tiles_of"].get(dish, []) if t not in unlocked]
                    if missing:
                        faults.append(f"{where}: {dish} ordered before {', '.join(missing)} is unlocked")
            for dish in newly_introduced(table, level, job):
                if [dish] not in entry["Customers"][: len(newly_introduced(table, level, job))]:
                    faults.append(f"{where}: does not open with the dish it introduces, {dish}")
        if sum(e[0]["Key"] for e in levels[level]) != 1:
            faults.append(f"{table['name']} level {level}: not exactly one key job")
    return faults


def build(tables):
    levels = [[]]  # element 0 stands for no level
    for table in tables:
        rng = random.Random(table["seed"])
        for level in range(table["first"], table["last"] + 1):
            while len(levels) <= level:
                levels.append([])
            levels[level] = [[job_entry(rng, table, level, job)] for job in (1, 2, 3)]
        faults = validate(table, levels)
        if faults:
            sys.exit("make_levels.py: " + "\nmake_levels.py: ".join(faults))
    return [levels]


def render(document):
    # One job entry a line keeps diffs readable.
    lines = ["[", " ["]
    levels = document[0]
    for i, level in enumerate(levels):
        end = "," if i + 1 < len(levels) else ""
        if not level:
            lines.append("  []" + end)
            continue
        lines.append("  [")
        for j, job in enumerate(level):
            jend = "," if j + 1 < len(level) else ""
            lines.append("   [" + json.dumps(job[0], separators=(", ", ": ")) + "]" + jend)
        lines.append("  ]" + end)
    lines += [" ]", "]"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    parser.add_argument("--output-dir", default=RESOURCES)
    args = parser.parse_args()
    status = 0
    for name, tables in DOCUMENTS.items():
        path = os.path.join(args.output_dir, name + ".json")
        text = render(build(tables))
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    committed = f.read()
            except OSError as e:
                print(f"make_levels.py: cannot read {path}: {e}", file=sys.stderr)
                status = 1
                continue
            if committed != text:
                print(f"make_levels.py: {path} is not what tools/make_levels.py writes; run it and commit", file=sys.stderr)
                status = 1
            continue
        os.makedirs(args.output_dir, exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return status


if __name__ == "__main__":
    sys.exit(main())
