#!/usr/bin/env python3
"""Copies named icons of the Fluent Emoji set (MIT, Microsoft) into data/sprites/<name>.svg.

The set comes from the npm package PACKAGE at the pinned VERSION, fetched with `npm pack`
and checked against its pinned sha512 before anything is read from it. The output is
committed, so building and playing need neither npm nor the network; run this only to
add or change icons, then commit data/sprites/ and data/sprites/THIRD-PARTY-NOTICES.md.

    tools/art.py                    # fetch the pinned package, write every sprite in the tables
    tools/art.py --tarball FILE     # use a package tarball already on disk (still checked)
    tools/art.py --only coin_icon   # write only the named sprites
    tools/art.py --list             # print the tables: sprite, source icon(s)

Adding art: add one row to ICONS, sprite name -> source icon name (the names are those of
the set, e.g. "hamburger", "angry-face"; `--search WORD` lists the set's names holding WORD).
A sprite made of several icons goes into LAYERED: its layers are drawn in order, each an icon
placed at x, y with a size, in a 128 x 128 picture; a layer may also be one of our own SVG
fragments from tools/art_parts/<name>.svg ("part:<name>"). Every sprite is written 128 x 128
unless a row gives another size. Art the set lacks entirely is drawn by hand as SVG straight in
data/sprites/ (see the notice); this tool never writes over a file it did not make.
"""

import argparse
import io
import json
import os
import re
import sys
import tarfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from npm_package import fetch_pinned  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, "data", "sprites")
PARTS = os.path.join(ROOT, "tools", "art_parts")
NOTICE = os.path.join(SPRITES, "THIRD-PARTY-NOTICES.md")

PACKAGE = "@iconify-json/fluent-emoji"
VERSION = "1.2.7"
INTEGRITY = "sha512-D8G6bKAyIsyxP1rzZtIWr/gg/fO4Rg1+DyCWlfqKK4h8W+4Em/Y0P6QYgJUQTlUcagzJvSyg+9OBv4hz4Hc/QA=="
MARK = "<!-- tools/art.py: fluent-emoji "  # first line of every file this tool writes

# sprite name -> source icon. One row a sprite; keep rows grouped by what they are for.
ICONS = [
    # currencies and counters
    ("coin_icon", "coin"),
    ("gem_icon", "gem-stone"),
    ("energy_icon", "high-voltage"),
    ("key_icon", "key"),
    ("star_icon", "star"),
    ("star_glow", "glowing-star"),
    ("heart_icon", "red-heart"),
    ("money_bag", "money-bag"),
    ("trophy_icon", "trophy"),
    ("crown_icon", "crown"),
    ("gift_icon", "wrapped-gift"),
    ("party_icon", "party-popper"),
    ("clock_icon", "alarm-clock"),
    ("timer_icon", "stopwatch"),
    ("hourglass_icon", "hourglass-done"),
    ("lock_icon", "locked"),
    ("snowflake_icon", "snowflake"),
    ("fire_icon", "fire"),
    ("sparkles", "sparkles"),
    ("bulb_icon", "light-bulb"),
    # menu and dialogs
    ("settings_icon", "gear"),
    ("support_icon", "e-mail"),
    ("privacy_icon", "page-facing-up"),
    ("more_games_icon", "video-game"),
    ("exit_icon", "door"),
    ("cook_icon", "cook"),
    ("thumbs_up", "thumbs-up"),
    ("thumbs_down", "thumbs-down"),
    ("check_icon", "check-mark-button"),
    ("cross_icon", "cross-mark"),
    ("bell_icon", "bellhop-bell"),
    ("pause_icon", "pause-button"),
    ("play_icon", "play-button"),
    ("warning_icon", "warning"),
    ("shop_icon", "shopping-cart"),
    # faces (moods, results)
    ("face_pleased", "grinning-face-with-smiling-eyes"),
    ("face_waiting", "neutral-face"),
    ("face_angry", "angry-face"),
    ("face_happy", "smiling-face-with-heart-eyes"),
    ("face_sad", "frowning-face"),
    ("face_yum", "face-savoring-food"),
    ("steam_puff", "dashing-away"),
    ("anger_mark", "anger-symbol"),
    ("smoke_puff", "cloud"),
    # food and drink
    ("octopus", "octopus"),
    ("dango", "dango"),
    ("hamburger", "hamburger"),
    ("hot_dog", "hot-dog"),
    ("pizza", "pizza"),
    ("french_fries", "french-fries"),
    ("cupcake", "cupcake"),
    ("shortcake", "shortcake"),
    ("birthday_cake", "birthday-cake"),
    ("ice_cream", "ice-cream"),
    ("soft_ice_cream", "soft-ice-cream"),
    ("shaved_ice", "shaved-ice"),
    ("donut", "doughnut"),
    ("cookie", "cookie"),
    ("pancakes", "pancakes"),
    ("waffle", "waffle"),
    ("sushi", "sushi"),
    ("fried_shrimp", "fried-shrimp"),
    ("rice_ball", "rice-ball"),
    ("steaming_bowl", "steaming-bowl"),
    ("spaghetti", "spaghetti"),
    ("taco", "taco"),
    ("burrito", "burrito"),
    ("sandwich", "sandwich"),
    ("popcorn", "popcorn"),
    ("egg", "egg"),
    ("fried_egg", "cooking"),
    ("bacon", "bacon"),
    ("cheese", "cheese-wedge"),
    ("bread", "bread"),
    ("croissant", "croissant"),
    ("tomato", "tomato"),
    ("cucumber", "cucumber"),
    ("leafy_green", "leafy-green"),
    ("onion", "onion"),
    ("potato", "potato"),
    ("carrot", "carrot"),
    ("hot_pepper", "hot-pepper"),
    ("mushroom", "mushroom"),
    ("strawberry", "strawberry"),
    ("banana", "banana"),
    ("lemon", "lemon"),
    ("blueberries", "blueberries"),
    ("cherries", "cherries"),
    ("kiwi", "kiwi-fruit"),
    ("pineapple", "pineapple"),
    ("mango", "mango"),
    ("chocolate_bar", "chocolate-bar"),
    ("candy", "candy"),
    ("lollipop", "lollipop"),
    ("honey_pot", "honey-pot"),
    ("milk_glass", "glass-of-milk"),
    ("hot_beverage", "hot-beverage"),
    ("cup_with_straw", "cup-with-straw"),
    ("bubble_tea", "bubble-tea"),
    ("tropical_drink", "tropical-drink"),
    ("ice_cubes", "ice"),
    # level maps
    ("letter_icon", "input-latin-uppercase"),
    ("home_icon", "house"),
    ("map_icon", "world-map"),
    ("wrench_icon", "wrench"),
    ("arrow_right", "right-arrow"),
    ("dish_icon", "fork-and-knife-with-plate"),
    ("cupcake_jar", "jar"),
    ("medal_icon", "sports-medal"),
]

# sprite name -> layers drawn in order: (source, x, y, size) in a 128 x 128 picture.
# A source is an icon of the set or "part:<name>" for tools/art_parts/<name>.svg.
LAYERED = [
    # burnt food is black and smoking, so it never rests on colour alone
    ("burnt_food", [("part:burnt_lump", 0, 0, 128), ("part:burnt_smoke", 60, -4, 60), ("part:burnt_smoke", 8, 6, 44)]),
    ("coin_stack", [("coin", 8, 40, 80), ("coin", 40, 30, 80), ("coin", 24, 0, 80)]),
    # customers: a body of ours with an emoji face; the angry one also steams and shows the anger mark
    ("customer_1_waiting", [("part:body_red", 0, 0, 128), ("neutral-face", 24, 0, 80)]),
    ("customer_1_pleased", [("part:body_red", 0, 0, 128), ("grinning-face-with-smiling-eyes", 24, 0, 80)]),
    ("customer_1_angry", [("part:body_red", 0, 0, 128), ("pouting-face", 24, 0, 80), ("anger-symbol", 88, 0, 36), ("dashing-away", 0, 4, 34)]),
    ("customer_2_waiting", [("part:body_blue", 0, 0, 128), ("neutral-face", 24, 0, 80)]),
    ("customer_2_pleased", [("part:body_blue", 0, 0, 128), ("smiling-face-with-smiling-eyes", 24, 0, 80)]),
    ("customer_2_angry", [("part:body_blue", 0, 0, 128), ("pouting-face", 24, 0, 80), ("anger-symbol", 88, 0, 36), ("dashing-away", 0, 4, 34)]),
    ("customer_3_waiting", [("part:body_green", 0, 0, 128), ("face-without-mouth", 24, 0, 80)]),
    ("customer_3_pleased", [("part:body_green", 0, 0, 128), ("face-savoring-food", 24, 0, 80)]),
    ("customer_3_angry", [("part:body_green", 0, 0, 128), ("angry-face", 24, 0, 80), ("anger-symbol", 88, 0, 36), ("dashing-away", 0, 4, 34)]),
    ("customer_4_waiting", [("part:body_purple", 0, 0, 128), ("slightly-smiling-face", 24, 0, 80)]),
    ("customer_4_pleased", [("part:body_purple", 0, 0, 128), ("smiling-face-with-heart-eyes", 24, 0, 80)]),
    ("customer_4_angry", [("part:body_purple", 0, 0, 128), ("face-with-symbols-on-mouth", 24, 0, 80), ("anger-symbol", 88, 0, 36)]),
    # the tutorial's pointer: the fingertip on the picture's centre, over a tap ring
    ("tutorial_hand", [("part:tap_ring", 0, 0, 128), ("backhand-index-pointing-up", 40, 62, 64)]),
    # the map's cupcake maker, its closed face (padlocked, greyed) and a ready batch on its tray
    ("cupcake_maker", [("part:maker_body", 0, 0, 128), ("cupcake", 36, 52, 44)]),
    ("cupcake_maker_closed", [("part:maker_body_closed", 0, 0, 128), ("locked", 66, 60, 60)]),
    ("cupcake_batch", [("part:batch_tray", 0, 0, 128), ("cupcake", 2, 40, 56), ("cupcake", 70, 40, 56), ("cupcake", 34, 22, 62)]),
    # side rules of a job: what must not happen, crossed out
    ("rule_no_angry", [("angry-face", 14, 14, 100), ("part:no_sign", 0, 0, 128)]),
    ("rule_no_burn", [("fire", 14, 14, 100), ("part:no_sign", 0, 0, 128)]),
    ("rule_no_bin", [("wastebasket", 14, 14, 100), ("part:no_sign", 0, 0, 128)]),
    # boosts and helpers on a gold medallion, as the target screen and the reward wheel show them;
    # a closed boost is a grey medallion with a padlock
    ("boost_instant_cook", [("part:medal_gold", 0, 0, 128), ("stopwatch", 24, 22, 80), ("high-voltage", 76, 64, 44)]),
    ("boost_no_burn", [("part:medal_gold", 0, 0, 128), ("fire", 26, 24, 76), ("part:no_sign", 18, 18, 92)]),
    ("boost_calm", [("part:medal_gold", 0, 0, 128), ("smiling-face-with-halo", 24, 24, 80)]),
    ("boost_double_coins", [("part:medal_gold", 0, 0, 128), ("coin", 18, 30, 64), ("coin", 46, 34, 64)]),
    ("boost_auto_serve", [("part:medal_gold", 0, 0, 128), ("bellhop-bell", 24, 26, 80)]),
    ("boost_locked", [("part:medal_grey", 0, 0, 128), ("locked", 30, 26, 68)]),
    ("help_extra_guests", [("part:medal_gold", 0, 0, 128), ("busts-in-silhouette", 24, 24, 80)]),
    ("help_extra_time", [("part:medal_gold", 0, 0, 128), ("hourglass-not-done", 26, 22, 76)]),
    ("help_second_chance", [("part:medal_gold", 0, 0, 128), ("red-heart", 26, 26, 76),
                            ("counterclockwise-arrows-button", 74, 70, 42)]),
]


def r1_upgrade_pictures():
    """Restaurant 1's upgrade-entry pictures, one per stage: r1_upgrade_<entry>_<0|1|2>, drawn from
    the kitchen's own food, stations and glasses.

    A price or coins entry shows its item with a star for each step bought; a station, plate or
    maker entry shows as many stoves, plates or glasses as the stage gives. Add-ons carry a small
    octopus or squid for the dish they go with, the coins entries a coin. Once a machine step is
    bought the coins entries show the kitchen's full glass of that stage instead.
    """
    stars = [[], [("star", 86, 86, 40)], [("star", 86, 86, 40), ("star", 48, 92, 34), ("sparkles", 0, 84, 40)]]
    rows = []
    price = [("octopus", [("octopus", 12, 10, 104)], None), ("cuttlefish", [("squid", 12, 10, 104)], None),
             ("octopus_sandwich", [("sandwich", 12, 10, 104)], "octopus"),
             ("octopus_salad", [("green-salad", 12, 10, 104)], "octopus"),
             ("octopus_fries", [("french-fries", 12, 10, 104)], "octopus"),
             ("cuttlefish_bread", [("baguette-bread", 12, 10, 104)], "squid"),
             ("cuttlefish_salad", [("leafy-green", 8, 30, 84), ("tomato", 44, 40, 76)], "squid"),
             ("cuttlefish_sauce", [("part:sauce_bowl", 12, 10, 104)], "squid"),
             ("cake_coins", [("part:cake_glass_full", 12, 10, 104)], "coin"),
             ("juice_coins", [("part:juice_glass_full", 12, 10, 104)], "coin")]
    for name, item, badge in price:
        for s in range(3):
            rows.append((f"r1_upgrade_{name}_{s}", item + ([(badge, 0, 0, 46)] if badge else []) + stars[s]))
    counts = {1: [(20, 34, 88)], 2: [(0, 44, 66), (62, 44, 66)], 3: [(34, 14, 60), (0, 66, 60), (68, 66, 60)]}
    for name, station, badge in [("octopus_stoves", "part:stove", "octopus"), ("cuttlefish_stoves", "part:stove", "squid"),
                                 ("octopus_plates", "part:plate_base_octopus", "octopus"),
                                 ("cuttlefish_plates", "part:plate_base_cuttlefish", "squid")]:
        for s in range(3):
            layers = [(station, x, y, size) for x, y, size in counts[s + 1]] + [(badge, 0, 0, 46)]
            rows.append((f"r1_upgrade_{name}_{s}", layers))
    glasses = [(80, 82, 46), (80, 42, 46), (80, 2, 46)]
    for name, glass in [("cake_maker", "part:cake_glass_full"), ("juicer", "part:juice_glass_full")]:
        for s in range(3):
            rows.append((f"r1_upgrade_{name}_{s}", [(f"part:{name}", 0, 14, 100)] + [(glass, *g) for g in glasses[:s + 1]]))
    return rows


LAYERED += r1_upgrade_pictures()


def restaurant1_layers():
    """Restaurant 1's food: the octopus and cuttlefish in each stage (raw, cooked, burnt, on the
    plate, in the crate), the add-ons as tiles and on the plate, and the two plates. Upgrade stage
    1 adds a herb sprig and stage 2 a lemon wedge as well, so every stage has its own look. Plate
    looks are drawn in the plate's frame, each at its own place on the plate, since a plate's
    contents are laid one over another at its centre; salads lie beneath the rest."""
    def garnish(stage, x, y, size):
        out = []
        if stage >= 1:
            out.append(("herb", x, y, size))
        if stage >= 2:
            out.append(("lemon", x - size * 0.7, y + size * 0.15, size * 0.8))
        return out

    rows = []
    for line, emoji in (("octopus", "octopus"), ("cuttlefish", "squid")):
        for stage, suffix in ((0, ""), (1, "_1"), (2, "_2")):
            rows.append((f"{line}_raw{suffix}", [(emoji, 8, 8, 112), ("part:raw_sheen", 0, 0, 128)] + garnish(stage, 86, 82, 40)))
            rows.append((f"{line}_cooked{suffix}", [(emoji, 8, 8, 112), ("part:grill_marks", 8, 8, 112)]
                         + garnish(stage, 86, 82, 40)))
            rows.append((f"{line}_tile{suffix}", [(emoji, 0, 22, 80), (emoji, 48, 10, 80)] + garnish(stage, 84, 80, 42)))
            rows.append((f"onplate_{line}{suffix}", [(emoji, 30, 24, 70), ("part:grill_marks", 30, 24, 70)]
                         + garnish(stage, 80, 30, 26)))
        rows.append((f"{line}_burnt", [("part:burnt_lump", 0, 0, 128), ("part:burnt_smoke", 60, -4, 60),
                                       ("part:burnt_smoke", 8, 6, 44)]))
    # add-on: (tile layers, plate layers)
    addons = {
        "sandwich": ([("sandwich", 8, 8, 112)], [("sandwich", 10, 64, 46)]),
        "octopus_salad": ([("green-salad", 8, 8, 112)], [("leafy-green", 6, 40, 56), ("leafy-green", 66, 40, 56)]),
        "fries": ([("french-fries", 8, 8, 112)], [("french-fries", 74, 56, 46)]),
        "bread": ([("baguette-bread", 8, 8, 112)], [("baguette-bread", 6, 62, 52)]),
        "tomato_salad": ([("leafy-green", 4, 30, 84), ("tomato", 40, 40, 80)], [("tomato", 10, 42, 40), ("tomato", 78, 42, 40)]),
        "red_sauce": ([("part:sauce_bowl", 8, 8, 112)], [("part:sauce_bowl", 80, 66, 40)]),
    }
    for name, (tile, plated) in addons.items():
        for stage, suffix in ((0, ""), (1, "_1"), (2, "_2")):
            rows.append((f"{name}_tile{suffix}", tile + garnish(stage, 84, 80, 42)))
            x, y, size = plated[-1][1:]
            rows.append((f"onplate_{name}{suffix}", plated + garnish(stage, x + size * 0.6, y - 4, 20)))
    rows.append(("plate_octopus", [("part:plate_base_octopus", 0, 0, 128), ("octopus", 94, 84, 30)]))
    rows.append(("plate_cuttlefish", [("part:plate_base_cuttlefish", 0, 0, 128), ("squid", 94, 84, 30)]))
    return rows


LAYERED += restaurant1_layers()

def fail(msg):
    print(f"art.py: {msg}", file=sys.stderr)
    sys.exit(1)


def fetch(tarball):
    """The package tarball's bytes, checked against the pinned integrity."""
    return fetch_pinned("art.py", PACKAGE, VERSION, INTEGRITY, tarball, "the icon set")


def read_set(data):
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:gz") as tar:
        member = tar.getmember("package/icons.json")
        icons = json.load(tar.extractfile(member))
        info = json.load(tar.extractfile(tar.getmember("package/info.json")))
    return icons, info


def icon(icons, name):
    """(body, width, height) of an icon, following aliases (with their flips)."""
    flips = []
    seen = set()
    while name not in icons["icons"]:
        alias = icons.get("aliases", {}).get(name)
        if alias is None or name in seen:
            fail(f"the set has no icon named '{name}' (try --search)")
        seen.add(name)
        flips.append(alias)
        name = alias["parent"]
    entry = icons["icons"][name]
    w = entry.get("width", icons.get("width", 16))
    h = entry.get("height", icons.get("height", 16))
    body = entry["body"]
    for alias in flips:
        if alias.get("hFlip"):
            body = f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'
        if alias.get("vFlip"):
            body = f'<g transform="translate(0 {h}) scale(1 -1)">{body}</g>'
    return body, w, h


def prefix_ids(body, prefix):
    """Renames every id in an icon body, so several icons in one file keep their own gradients."""
    ids = set(re.findall(r'\bid="([^"]+)"', body))
    for i in sorted(ids, key=len, reverse=True):
        body = re.sub(rf'\bid="{re.escape(i)}"', f'id="{prefix}{i}"', body)
        body = re.sub(rf'url\(#{re.escape(i)}\)', f'url(#{prefix}{i})', body)
        body = re.sub(rf'href="#{re.escape(i)}"', f'href="#{prefix}{i}"', body)
    return body


def part(name):
    path = os.path.join(PARTS, name + ".svg")
    try:
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
    except OSError as e:
        fail(f"cannot read {path}: {e}")
    m = re.search(r"<svg\b[^>]*viewBox=\"([^\"]+)\"[^>]*>(.*)</svg>", text, re.S)
    if not m:
        fail(f"{path} needs a viewBox")
    _, _, w, h = (float(v) for v in m.group(1).replace(",", " ").split())
    return m.group(2).strip(), w, h


def svg(body, w, h, size=128):
    header = f"{MARK}{VERSION}; see THIRD-PARTY-NOTICES.md -->\n"
    return (header + f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{size}" height="{size}" viewBox="0 0 {w:g} {h:g}">{body}</svg>\n')


def ours(path):
    """True when the file exists and this tool did not write it: hand-drawn art stays."""
    if not os.path.exists(path):
        return False
    with open(path, encoding="utf-8", errors="replace") as fh:
        return not fh.readline().startswith(MARK)


def build(icons, name, rows):
    if name in rows["icons"]:
        body, w, h = icon(icons, rows["icons"][name])
        return svg(body, w, h)
    layers = []
    for n, (source, x, y, size) in enumerate(rows["layered"][name]):
        body, w, h = part(source[5:]) if source.startswith("part:") else icon(icons, source)
        body = prefix_ids(body, f"l{n}")
        layers.append(f'<g transform="translate({x} {y}) scale({size / w:g} {size / h:g})">{body}</g>')
    return svg("".join(layers), 128, 128)


def notice(info, written):
    author = info.get("author", {}).get("name", "Microsoft Corporation")
    names = ", ".join(f"`{n}`" for n in sorted(written))
    return f"""# Third-party art in data/sprites

## Fluent Emoji

The sprites listed here are icons of Fluent Emoji by {author}, taken from the npm package
`{PACKAGE}` version {VERSION} by `tools/art.py`; some are several icons laid together.
Every such file starts with a `tools/art.py` comment. Each sprite name and its source icon are
listed in the tool's tables.

{names}

Licence (MIT):

    MIT License

    Copyright (c) Microsoft Corporation.

    Permission is hereby granted, free of charge, to any person obtaining a copy
    of this software and associated documentation files (the "Software"), to deal
    in the Software without restriction, including without limitation the rights
    to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
    copies of the Software, and to permit persons to whom the Software is
    furnished to do so, subject to the following conditions:

    The above copyright notice and this permission notice shall be included in all
    copies or substantial portions of the Software.

    THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
    IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
    FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
    AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
    LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
    OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
    SOFTWARE.

## Our own art

Every other SVG in this folder (no `tools/art.py` comment on its first line) is drawn for this
game in the same soft, rounded style and is part of the game itself.
"""


def main():
    ap = argparse.ArgumentParser(description="Copy named Fluent Emoji icons into data/sprites.")
    ap.add_argument("--tarball", help="a package tarball already on disk (checked against the pinned hash)")
    ap.add_argument("--only", nargs="*", help="write only these sprites")
    ap.add_argument("--list", action="store_true", help="print the tables and exit")
    ap.add_argument("--search", help="list the set's icon names that contain WORD")
    args = ap.parse_args()

    rows = {"icons": dict(ICONS), "layered": dict(LAYERED)}
    if len(rows["icons"]) != len(ICONS) or len(rows["layered"]) != len(LAYERED) or rows["icons"].keys() & rows["layered"].keys():
        fail("a sprite name is in the tables twice")
    if args.list:
        for name, source in ICONS:
            print(f"{name:<20} {source}")
        for name, layers in LAYERED:
            print(f"{name:<20} " + " + ".join(layer[0] for layer in layers))
        return 0

    icons, info = read_set(fetch(args.tarball))
    if args.search:
        for n in sorted(set(icons["icons"]) | set(icons.get("aliases", {}))):
            if args.search in n:
                print(n)
        return 0
    if info.get("license", {}).get("spdx") != "MIT":
        fail("the icon set's licence is no longer MIT; nothing written")

    names = list(rows["icons"]) + list(rows["layered"])
    if args.only:
        unknown = [n for n in args.only if n not in names]
        if unknown:
            fail("not in the tables: " + ", ".join(unknown))
        names = args.only
    os.makedirs(SPRITES, exist_ok=True)
    for name in names:
        path = os.path.join(SPRITES, name + ".svg")
        if ours(path):
            fail(f"{path} is hand-drawn art; rename the row's sprite")
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(build(icons, name, rows))
    with open(NOTICE, "w", encoding="utf-8") as fh:
        fh.write(notice(info, list(rows["icons"]) + list(rows["layered"])))
    print(f"art.py: wrote {len(names)} sprites and {os.path.relpath(NOTICE, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
