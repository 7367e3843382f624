#!/usr/bin/env python3
"""Writes the three level-map scenes into data/scenes/ and the upgrade-entry prefabs they place
into data/prefabs/.

    tools/make_maps.py            # writes "Level Map From Table 1 to 4", "Level Map From Table 6", "Event 1"
                                  # and "Table 1 Upgrades"
    tools/make_maps.py --check    # exits 1 when a written file differs from what it would write

Each map is a scrolling column of level nodes (named by their level), with key gates before
restaurants 2, 3, 4 and 7 and letter gates every ten event levels, the level screen with its
target screen (with its five boost buttons and their dialogs), upgrade windows and dialogs, the
reward wheel and its button, the loading overlay, the single services and the tutorial overlay.
Restaurants add their upgrade entries to UPGRADE_ENTRIES (restaurant index -> placed entry
prefabs, written from a table like R1_ENTRIES); the other windows are empty until then. The
output is committed.
"""

import argparse
import json
import math
import os
import sys

from scene_parts import PREFABS_DIR, ROOT, SCENES, obj, service_objects, write_or_check

# Restaurant index -> list of (prefab name, field overrides) of its upgrade entries. A restaurant's
# prefab lays out its own cards and is placed at the window's centre.
UPGRADE_ENTRIES = {i: [] for i in range(7)}

# Play scenes by level range, as the tutorial-level table has them.
SCENE_RANGES = [(1, 20, "Table 1"), (21, 40, "Table 2"), (41, 80, "Table 3"), (81, 120, "Table 4"),
                (121, 160, "Table 6"), (161, 200, "Table 7")]
BUNDLE_SCENES = {"Table 2", "Table 3", "Table 4"}

# (gift number, first level revealed, last level revealed). Gift numbers are distinct over both maps.
KEY_GATES = {
    "Level Map From Table 1 to 4": [(1, 21, 40), (2, 41, 80), (3, 81, 120)],
    "Level Map From Table 6": [(4, 161, 200)],
}
LETTER_GATES = [(1, 11, 20), (2, 21, 30), (3, 31, 40)]

# A player who skips some key jobs still gets on: a node or gate asks for at most three keys in
# four of the levels before it.
def keys_needed(level, first_of_map):
    return (level - 1) * 3 // 4


def scene_of(level):
    for lo, hi, name in SCENE_RANGES:
        if lo <= level <= hi:
            return name
    raise ValueError(level)


# ---- Colours and text styles

INK = [0.30, 0.19, 0.11, 1]
WHITE = [1, 1, 1, 1]
CREAM = [1.0, 0.97, 0.9, 1]
DIM = [0.1, 0.07, 0.05, 0.6]
CENTRE = 4


def text(name, value, size, pos=(0, 0), font_size=40, color=INK, display=False, wrap=True):
    fields = {"text": value, "fontSize": font_size, "color": color, "alignment": CENTRE}
    if not wrap:
        fields["wrap"] = False
    if display:
        fields["font"] = 1
        if color == WHITE:
            fields["outlineColor"] = [0.35, 0.2, 0.1, 1]
            fields["outlineWidth"] = 3
    return obj(name, size, pos, [{"class": "Text", "fields": fields}])


# Art drawn with a rounded border: sprite -> (border in art pixels, logical units per art pixel).
# Sliced, the corners keep their shape at any size instead of stretching with the object.
SLICED = {name: (44, 1) for name in ("button_green", "button_blue", "button_orange", "button_red", "button_purple",
                                     "button_grey", "dialog_panel", "pill_panel")}
SLICED["hud_bar"] = (24, 2.2)
SLICED.update({"shop_tab": (30, 1), "shop_tab_selected": (30, 1), "achievement_row": (44, 1)})

# Nothing a thumb taps on the maps is smaller than this, in canvas units.
MIN_TAP = 120


def image(sprite=None, color=None, tap=True, fill=None):
    f = {}
    if sprite:
        f["sprite"] = sprite
        if sprite in SLICED:
            border, scale = SLICED[sprite]
            f["sliced"] = True
            f["sliceBorder"] = border
            if scale != 1:
                f["sliceScale"] = scale
    if color:
        f["color"] = color
    if not tap:
        f["raycastTarget"] = False
    if fill is not None:
        f["fillMethod"] = 1
        f["fillAmount"] = fill
    return {"class": "Image", "fields": f} if f else {"class": "Image"}


def sprite_obj(name, sprite, size, pos=(0, 0), active=True, tap=False, children=None):
    return obj(name, size, pos, [image(sprite, tap=tap)], children, active)


def action(target, op, number=None, text_arg=None, object_arg=None):
    f = {"target": target, "action": op}
    if number is not None:
        f["number"] = number
    if text_arg is not None:
        f["text"] = text_arg
    if object_arg is not None:
        f["object"] = object_arg
    return {"class": "ButtonAction", "fields": f}


UI = {"object": "Canvas", "component": "UpgradesAndLevelUI"}


def button(name, label, size, pos, op, sprite="button_green", target=UI, number=None, text_arg=None, object_arg=None,
           icon=None, font_size=44, active=True):
    size = (max(size[0], MIN_TAP), max(size[1], MIN_TAP))
    children = []
    if icon:
        children.append(sprite_obj(name + " Icon", icon, (size[1] * 0.7, size[1] * 0.7), (-size[0] / 2 + size[1] * 0.5, 0)))
    if label:
        offset = size[1] * 0.3 if icon else 0
        children.append(text(name + " Label", label, (size[0] - 20 - 2 * offset, size[1]), (offset, 0), font_size, WHITE,
                             display=True, wrap=False))
    comps = [image(sprite), {"class": "Button"}, action(target, op, number, text_arg, object_arg)]
    return obj(name, size, pos, comps, children, active)


def close_button(path_of_dialog, pos, op="clickOnCrossButtonOfDialogue", target=UI):
    return button("Close", None, (MIN_TAP, MIN_TAP), pos, op, "button_close", target, object_arg=path_of_dialog)


def dialog(name, size, children, backdrop_name=None):
    """A dialog under its dimming backdrop, both hidden; the panel itself is the dialog."""
    panel = obj(name, size, (0, 0), [image("dialog_panel")], children, active=False)
    return obj(backdrop_name or (name + " Backdrop"), (1920, 1080), (0, 0), [image(color=DIM)], [panel], active=False)


# ---- The column of nodes

SPACING = 170
SCREEN_START = -330  # where the first node sits on screen at scroll value 0
SCREEN_END = 260     # where the last node sits at scroll value 1
SHOW_AT = -60        # a node brought into view sits here


def node_x(i):
    return 430 * math.sin(i * 0.55)


def column_span(count):
    return max(1.0, (count - 1) * SPACING - (SCREEN_END - SCREEN_START))


def scroll_value_of(i, count):
    # Column y that puts node i at SHOW_AT, as a share of the scroll range.
    start_y = SCREEN_START
    end_y = SCREEN_START - column_span(count)
    y = SHOW_AT - i * SPACING
    v = (y - start_y) / (end_y - start_y)
    return round(min(1.0, max(0.0, v)), 4)


def node(level, label_level, i, count, col_path, event, gate_pos=None):
    """A level node; one behind a gate waits hidden and small at its gate."""
    path = f"{col_path}/{level}"
    x, y = node_x(i), i * SPACING
    cls = "EventLevel" if event else "Level"
    scene = "Table 5" if event else scene_of(label_level)
    fields = {
        "levelManager": {"object": "Map", "component": "LevelManager"},
        "starParent": f"{path}/Stars",
        "profilePic": f"{path}/Chef",
        "circle": f"{path}/Ring",
        "particles": f"{path}/Sparkles",
        "text": f"{path}/Number",
        "keyObject": f"{path}/Reward",
        "keyMovePosition": ["Canvas/HUD/Keys/Key Icon" if not event else "Canvas/HUD/Letters/Letter Icon",
                            f"{path}/Reward Rest"],
        "sceneName": scene,
        "valueOfScroll": scroll_value_of(i, count),
        "completeLevelStone": "map_node_done",
        "unlockLevelStone": "map_node_current",
        "lockImage": "map_node_locked",
        "selfImage": {"object": path, "component": "Image"},
    }
    if event:
        fields["requiredLetters"] = keys_needed(label_level, 1)
        fields["eventName"] = "EVENT_1"
    else:
        fields["requiredKeys"] = keys_needed(label_level, 1)
        fields["isAssetBundleScene"] = scene in BUNDLE_SCENES
    reward = "letter_icon" if event else "key_icon"
    stars = obj("Stars", (150, 50), (0, -78), None,
                [sprite_obj(f"Star {k + 1}", "star_icon", (46, 46), ((k - 1) * 48, -abs(k - 1) * -8), active=False) for k in range(3)])
    children = [
        sprite_obj("Ring", "map_ring", (190, 190), active=False),
        sprite_obj("Sparkles", "sparkles", (96, 96), (-66, 60), active=False),
        stars,
        text("Number", str(label_level), (120, 70), (0, 4), 46, WHITE, display=True, wrap=False),
        sprite_obj("Reward", reward, (64, 64), (62, 56), active=False),
        obj("Reward Rest", (0, 0), (62, 56)),
        sprite_obj("Chef", "cook_icon", (100, 100), (0, 105), active=False),
    ]
    # Nodes past the current one stay untappable until their pass enables them.
    comps = [image("map_node_locked"), {"class": "Button", "enabled": False, "fields": {"interactable": False}},
             {"class": cls, "fields": fields}]
    if gate_pos is not None:
        return obj(str(level), (140, 140), gate_pos, comps, children, active=False, scale=0.3), (x, y)
    return obj(str(level), (140, 140), (x, y), comps, children), (x, y)


def build_column(levels, event, gates, col_path):
    """Nodes and gates of one map. levels: list of label levels in order."""
    count = len(levels)
    objects, gate_objs, node_refs = [], [], []
    gated = {}
    for g in gates:
        number, first, last = g
        for lv in range(first, last + 1):
            gated[lv] = number
    # Path decoration first, so it is drawn under the nodes.
    for i in range(count - 1):
        x0, y0, x1, y1 = node_x(i), i * SPACING, node_x(i + 1), (i + 1) * SPACING
        mid = ((x0 + x1) / 2, (y0 + y1) / 2)
        length = math.hypot(x1 - x0, y1 - y0)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        objects.append({"name": f"Path {i + 1}", "size": [round(length, 1), 26],
                        "transform": {"position": [round(mid[0], 2), round(mid[1], 2)], "rotation": round(angle, 2)},
                        "components": [image("map_path", tap=False)]})
    gate_points = {}
    for number, first, last in gates:
        i = levels.index(first)
        gx = node_x(i)
        gy = i * SPACING - SPACING * 0.5
        gate_points[number] = (gx + (260 if gx < 0 else -260), gy)
    points = []
    for i, lv in enumerate(levels):
        gpos = gate_points[gated[lv]] if lv in gated else None
        o, place = node(lv, lv, i, count, col_path, event, gpos)
        objects.append(o)
        node_refs.append({"object": f"{col_path}/{lv}", "component": "EventLevel" if event else "Level"})
        if lv in gated:
            points.append((gated[lv], lv, place))
    for number, first, last in gates:
        name = f"Gate {number}"
        gpath = f"{col_path}/{name}"
        gx, gy = gate_points[number]
        required = keys_needed(first, 1)
        level_paths = [f"{col_path}/{lv}" for lv in range(first, last + 1)]
        point_objs = [obj(f"Place {lv}", (0, 0), p) for (n, lv, p) in points if n == number]
        if event:
            fields = {"levels": level_paths, "levelPositions": [f"{col_path}/Gate {number} Places/Place {lv}" for lv in range(first, last + 1)],
                      "lettersText": {"object": f"{gpath}/Counter/Count", "component": "Text"},
                      "openGiftSprite": "map_gate_open", "eventGiftName": "EVENT_1", "lettersRequired": required,
                      "giftNumber": number}
            comps = [image("map_gate_letters"), {"class": "Button"}, {"class": "EventGift", "fields": fields},
                     action(UI, "letterGiftInformationsShow", number=required)]
            icon = "letter_icon"
        else:
            fields = {"levels": level_paths, "levelPositions": [f"{col_path}/Gate {number} Places/Place {lv}" for lv in range(first, last + 1)],
                      "keysText": {"object": f"{gpath}/Counter/Count", "component": "Text"},
                      "openGiftSprite": "map_gate_open", "keysRequired": required, "giftNumber": number}
            comps = [image("map_gate_keys"), {"class": "Button"}, {"class": "Gift", "fields": fields},
                     action(UI, "giftInformationsShow", number=required)]
            icon = "key_icon"
        counter = obj("Counter", (220, 80), (0, -130), [image("pill_panel", tap=False)],
                      [sprite_obj("Counter Icon", icon, (60, 60), (-70, 0)),
                       text("Count", f"0/{required}", (140, 70), (30, 0), 40, INK, display=True, wrap=False)])
        gate_objs.append(obj(f"Gate {number} Places", (0, 0), (0, 0), None, point_objs))
        gate_objs.append(obj(name, (240, 240), (gx, gy), comps, [counter]))
        gate_refs = None
    return objects + gate_objs, node_refs, count


# ---- Boosts on the target screen

MAP_BOOSTS = "Map"
BOOSTS_MANAGER = {"object": MAP_BOOSTS, "component": "BoostsManager"}
LEVELS_FILE = os.path.join(ROOT, "data", "resources", "GameData.json")

# In the order they open. (class, label, open above "LevelNumber", sprite once open, what it
# does, when it opens, purchase number, whether a job calls for it)
BOOSTS = [
    ("InstantCookBoost", "Instant Cook", 8, "boost_instant_cook", "Everything cooks at once for a whole job.",
     "Instant Cook opens once you win a job on level 9.", 1, lambda j: j["Time"] > 0),
    ("SaveBurnBoost", "No Burn", 10, "boost_no_burn", "Nothing burns on the stoves for a whole job.",
     "No Burn opens once you win a job on level 11.", 2, lambda j: j["Side Target Number"] == 2),
    ("NoAngryCustomerBoost", "Calm Guests", 13, "boost_calm", "No customer gets angry for a whole job.",
     "Calm Guests opens once you win a job on level 14.", 3,
     lambda j: j["Side Target Number"] == 1 or j["Thumbs Up"] > 0),
    ("DoubleCoinsBoost", "Double Coins", 16, "boost_double_coins", "Every customer pays double for a whole job.",
     "Double Coins opens once you win a job on level 17.", 4, lambda j: j["Coins"] > 0),
    ("AutoServeCustomerBoost", "Auto Serve", 18, "boost_auto_serve", "Ready dishes serve themselves for a whole job.",
     "Auto Serve opens once you win a job on level 19.", 5,
     lambda j: j["Dishes"] > 0),
]
# The manager's list is indexed by power-up number.
POWER_UP_ORDER = ["NoAngryCustomerBoost", "SaveBurnBoost", "InstantCookBoost", "DoubleCoinsBoost", "AutoServeCustomerBoost"]


def level_jobs():
    """(level number, job number 1-3, job) of every level document row the game ships."""
    with open(LEVELS_FILE, encoding="utf-8") as f:
        data = json.load(f)
    out = []
    for r, levels in enumerate(data):
        lo, hi, _ = SCENE_RANGES[r] if r < len(SCENE_RANGES) else (None, None, None)
        if lo is None:
            continue
        for i, jobs in enumerate(levels):
            if i == 0 or lo + i - 1 > hi:
                continue
            for k, job in enumerate(jobs[:3]):
                if job:
                    out.append((lo + i - 1, k + 1, job[0]))
    return out


def recommended(levels, open_above, wants):
    # Only for jobs played once the boost is open: level L is played with "LevelNumber" L - 1.
    return [f"{lv}-{k}" for lv, k, job in level_jobs() if lv in levels and lv - 1 > open_above and wants(job)]


def boost_row(screen_path, levels):
    """The five boost buttons; levels: the map's level numbers whose jobs may recommend one (none on the event map)."""
    row_path = f"{screen_path}/Boosts"
    buttons = []
    for i, (cls, label, above, sprite, does, opens, number, wants) in enumerate(BOOSTS):
        path = f"{row_path}/{cls}"
        fields = {
            "boostsManager": BOOSTS_MANAGER,
            "Recomended": f"{path}/Recommended",
            "changeImage": sprite,
            "textForNumberOfBoosts": {"object": f"{path}/Stock/Count", "component": "Text"},
            "boostNumber": number,
            "textForStatemt": does,
            "unlockReqString": opens,
            "recomendedLevels": recommended(levels, above, wants),
        }
        children = [
            # Child 0: the selection mark; child 1: the stock badge.
            sprite_obj("Selected", "check_icon", (64, 64), (50, 50), active=False),
            obj("Stock", (70, 52), (48, -48), [image("pill_panel", tap=False)],
                [text("Count", "0", (70, 52), (0, 0), 32, INK, display=True, wrap=False)], active=False),
            obj("Recommended", (64, 64), (-50, 50), [image("badge_gold", tap=False)],
                [sprite_obj("Recommended Star", "star_icon", (40, 40))], active=False),
            text("Name", label, (176, 40), (0, -92), 26, INK, display=True, wrap=False),
        ]
        comps = [image("boost_locked"), {"class": "Button"},
                 action({"object": path, "component": "Boosts"}, "clickOnBoost"), {"class": cls, "fields": fields}]
        buttons.append(obj(cls, (130, 130), (-360 + 180 * i, 0), comps, children))
    return obj("Boosts", (900, 200), (0, -140), None, buttons)


def boost_buy_dialog():
    p = "Canvas/Target Backdrop/Boost Dialog"
    info = obj("Information Part", (740, 260), (0, 50), None, [
        text("Statement", "", (700, 110), (0, 70), 40, INK),
        obj("More Gems", (660, 90), (0, -50), [image("pill_panel", tap=False)],
            [sprite_obj("Short Icon", "warning_icon", (60, 60), (-270, 0)),
             text("Information", "", (220, 70), (-120, 0), 40, INK, display=True, wrap=False),
             sprite_obj("Short Gem", "gem_icon", (60, 60), (30, 0)),
             text("Short Line", "more needed", (220, 60), (170, 0), 32, INK, wrap=False)], active=False),
    ])
    price = obj("Price", (200, 80), (40, -100), [{"class": "Text", "fields": {
        "text": "0", "fontSize": 48, "color": INK, "alignment": CENTRE, "wrap": False, "font": 1}}],
        [sprite_obj("Price Gem", "gem_icon", (70, 70), (-120, 0))], active=False)
    children = [
        text("Title", "GET A BOOST", (700, 90), (0, 240), 56, WHITE, display=True, wrap=False),
        info, price,
        button("Buy Boost", "BUY", (320, 120), (0, -210), "clickOnOkButton", "button_green", target=BOOSTS_MANAGER,
               icon="check_icon", active=False),
        button("Buy Gems", "GET GEMS", (360, 120), (0, -210), "clickOnOkButton", "button_blue", target=BOOSTS_MANAGER,
               icon="gem_icon", active=False, font_size=40),
        free_offer_button(),
        button("Close", None, (120, 120), (350, 240), "clickOnCrossButtonOfBoost", "button_close", target=BOOSTS_MANAGER),
    ]
    return obj("Boost Dialog", (820, 600), (0, 0), [image("dialog_panel")], children, active=False)


def free_offer_button():
    b = button("Get Free", "FREE!", (320, 120), (0, -210), "clickOnOkButton", "button_orange", target=BOOSTS_MANAGER,
               icon="gift_icon", active=False)
    # Shown with the free offer only, so its line goes with it.
    b["children"].append(text("Free Line", "Your first one is on the house!", (700, 60), (0, 130), 36, INK, wrap=False))
    return b


def boost_info_dialog():
    p = "Canvas/Target Backdrop/Boost Information"
    children = [
        sprite_obj("Info Lock", "boost_locked", (130, 130), (0, 140)),
        text("Unlock Text", "", (680, 130), (0, 0), 40, INK),
        button("Ok", "OK", (260, 120), (0, -150), "clickOnCrossButtn", "button_green", target=BOOSTS_MANAGER, object_arg=p),
        button("Close", None, (120, 120), (330, 190), "clickOnCrossButtn", "button_close", target=BOOSTS_MANAGER, object_arg=p),
    ]
    return obj("Boost Information", (780, 480), (0, 0), [image("dialog_panel")], children, active=False)


def boosts_manager_fields():
    b = "Canvas/Target Backdrop/Boost Dialog"
    row = "Canvas/Target Backdrop/Target Screen/Boosts"
    return {
        "ui": UI,
        "boosts": [{"object": f"{row}/{cls}", "component": cls} for cls in POWER_UP_ORDER],
        "bootsDialogue": b,
        "dialogueInformationPart": f"{b}/Information Part",
        "dialogueInformation": "Canvas/Target Backdrop/Boost Information",
        "moreGemsRequiredObject": f"{b}/Information Part/More Gems",
        "buyGemsButton": f"{b}/Buy Gems",
        "buyBoostButton": f"{b}/Buy Boost",
        "getFreeButton": f"{b}/Get Free",
        "textForStatment": {"object": f"{b}/Information Part/Statement", "component": "Text"},
        "textOfInformation": {"object": f"{b}/Information Part/More Gems/Information", "component": "Text"},
        "informationOfunlockItem": {"object": "Canvas/Target Backdrop/Boost Information/Unlock Text", "component": "Text"},
        "priceText": {"object": f"{b}/Price", "component": "Text"},
    }


# ---- The reward wheel

# Slot i: (picture, count shown), as the wheel pays them.
WHEEL_SLOTS = [("help_extra_guests", 2), ("boost_auto_serve", 1), ("help_extra_time", 2), ("help_second_chance", 2),
               ("boost_double_coins", 1), ("boost_instant_cook", 1), ("boost_no_burn", 1), ("boost_calm", 1)]
WHEEL_SIZE = 760
WHEEL_DIALOG = "Canvas/Wheel Backdrop/Wheel Dialog"
CLAIM_PANEL = "Canvas/Wheel Backdrop/Claim Panel"
SPIN_WHEEL = {"object": "Canvas/HUD/Wheel Button/Spin Wheel", "component": "SpinWheel"}


def wheel_button():
    """The map's wheel button; the wheel's logic sits on its child, which bounces the button in."""
    spin = obj("Spin Wheel", (0, 0), (0, 0), [{"class": "SpinWheel", "fields": {
        "ui": UI,
        "prize_Sprites": [s for s, _ in WHEEL_SLOTS],
        "rewards": [n for _, n in WHEEL_SLOTS],
        # Rises from 0 to 1/8 and eases out: the spin turns 8 times the curve.
        "animationCurves": [0, 0, 0, 0.375, 1, 0.125, 0, 0],
        "wheel": f"{WHEEL_DIALOG}/Wheel",
        "ClaimingPanel": CLAIM_PANEL,
        "first_time_reward_obj": f"{CLAIM_PANEL}/First Claim",
        "spinButton": {"object": f"{WHEEL_DIALOG}/Spin", "component": "Button"},
        "icon": {"object": f"{CLAIM_PANEL}/Prize", "component": "Image"},
        "numberOfRewards": {"object": f"{CLAIM_PANEL}/Prize Count/Count", "component": "Text"},
        "textForMakerTimer": {"object": f"{WHEEL_DIALOG}/Free Spin/Timer", "component": "Text"},
        "priceOFSpinWheel": 10,
        "timer": 1440,
        "crossBtn": {"object": f"{WHEEL_DIALOG}/Close", "component": "Button"},
    }}])
    b = obj("Wheel Button", (150, 150), (820, 290), [image("button_round"), {"class": "Button"}, action(UI, "clickOnSpinButton")],
            [sprite_obj("Wheel Icon", "wheel_icon", (110, 110), (0, 6)),
             text("Wheel Label", "SPIN", (170, 50), (0, -70), 36, WHITE, display=True, wrap=False),
             spin], scale=0.2)
    return b


def wheel_dialog():
    r_prize, r_count = 200, 282
    slots = []
    for i, (sprite, count) in enumerate(WHEEL_SLOTS):
        # Slot i sits under the pointer (straight up) when the wheel has turned 45 x i degrees.
        a = math.radians(90 - 45 * i)
        rot = -45 * i
        slots.append({"name": f"Slot {i}", "size": [120, 120],
                      "transform": {"position": [round(r_prize * math.cos(a), 2), round(r_prize * math.sin(a), 2)],
                                    "rotation": rot},
                      "components": [image(sprite, tap=False)]})
        slots.append({"name": f"Slot {i} Count", "size": [110, 60],
                      "transform": {"position": [round(r_count * math.cos(a), 2), round(r_count * math.sin(a), 2)],
                                    "rotation": rot},
                      "components": [{"class": "Text", "fields": {
                          "text": f"x{count}", "fontSize": 44, "color": WHITE, "alignment": CENTRE, "wrap": False,
                          "font": 1, "outlineColor": [0.35, 0.2, 0.1, 1], "outlineWidth": 3}}]})
    wheel = obj("Wheel", (WHEEL_SIZE, WHEEL_SIZE), (-270, -20), [image("wheel_face", tap=False)], slots)
    free = obj("Free Spin", (500, 90), (370, -190), [image("pill_panel", tap=False)],
               [sprite_obj("Free Spin Clock", "hourglass_icon", (64, 64), (-200, 0)),
                text("Timer", "Free spin ready", (400, 70), (30, 0), 36, INK, display=True, wrap=False)])
    children = [
        wheel,
        sprite_obj("Pointer", "wheel_pointer", (110, 140), (-270, 372)),
        text("Title", "REWARD WHEEL", (560, 90), (370, 350), 60, WHITE, display=True, wrap=False),
        text("About", "Spin for a boost or a helper for your next jobs. One spin a day is free.", (520, 170),
             (370, 210), 36, INK),
        button("Spin", "SPIN", (360, 130), (370, 40), "Spin", "button_green", target=SPIN_WHEEL, icon="wheel_icon",
               font_size=48),
        obj("Spin Price", (500, 70), (370, -75), None,
            [text("Spin Price Line", "Extra spins: 10", (360, 60), (-40, 0), 34, INK, wrap=False),
             sprite_obj("Spin Price Gem", "gem_icon", (56, 56), (130, 0))]),
        free,
        close_button(WHEEL_DIALOG, (640, 420)),
    ]
    panel = obj("Wheel Dialog", (1400, 980), (0, 0), [image("dialog_panel")], children, active=False)
    claim_children = [
        text("Claim Title", "YOU WON!", (640, 90), (0, 240), 64, WHITE, display=True, wrap=False),
        sprite_obj("Glow", "prize_glow", (360, 360), (0, 60)),
        sprite_obj("Prize", WHEEL_SLOTS[0][0], (210, 210), (0, 60)),
        obj("Prize Count", (120, 120), (130, -20), [image("badge_gold", tap=False)],
            [text("Count", "0", (110, 90), (0, 0), 56, WHITE, display=True, wrap=False)]),
        obj("First Claim", (660, 90), (0, -135), [image("pill_panel", tap=False)],
            [sprite_obj("First Claim Gem", "gem_icon", (64, 64), (-270, 0)),
             text("First Claim Line", "+250 gems for your first prize!", (540, 70), (35, 0), 32, INK, wrap=False)],
            active=False),
        button("Claim", "CLAIM", (320, 120), (0, -245), "AssignItemToUser", "button_green", target=SPIN_WHEEL,
               icon="gift_icon"),
    ]
    claim = obj("Claim Panel", (760, 640), (0, 0), [image("dialog_panel")], claim_children, active=False)
    # The claim panel is no child of the wheel's parent: the wheel's closing hides that parent.
    return obj("Wheel Backdrop", (1920, 1080), (0, 0), [image(color=DIM)], [panel, claim], active=False)


# ---- The level screen's panels

def hud(event, map_name):
    items = [
        obj("Top Bar", (1920, 130), (0, 475), [image("hud_bar", tap=False)]),
        obj("Coins", (300, 90), (-760, 475), [image("pill_panel", tap=False)],
            [sprite_obj("Coin Icon", "coin_icon", (80, 80), (-120, 0)),
             text("Coin Count", "0", (190, 80), (30, 0), 44, INK, display=True, wrap=False)]),
        obj("Gems", (300, 90), (-430, 475), [image("pill_panel", tap=False)],
            [sprite_obj("Gem Icon", "gem_icon", (80, 80), (-120, 0)),
             text("Gem Count", "0", (190, 80), (30, 0), 44, INK, display=True, wrap=False)]),
        obj("Energy", (300, 90), (-100, 475), [image("pill_panel", tap=False)],
            [sprite_obj("Energy Icon", "energy_icon", (80, 80), (-120, 0)),
             text("Energy Count", "0", (190, 80), (30, 0), 44, INK, display=True, wrap=False),
             text("Energy Timer", "Time to Refill: ---", (300, 44), (0, -68), 26, INK, wrap=False)]),
    ]
    if event:
        items.append(obj("Letters", (120, 90), (150, 475), [image("pill_panel", tap=False)],
                         [sprite_obj("Letter Icon", "letter_icon", (80, 80), (0, 0))]))
    else:
        items.append(obj("Keys", (240, 90), (210, 475), [image("pill_panel", tap=False)],
                         [sprite_obj("Key Icon", "key_icon", (80, 80), (-90, 0)),
                          text("Key Count", "0", (150, 80), (30, 0), 44, INK, display=True, wrap=False)]))
    items.append(button("Home", None, (MIN_TAP, MIN_TAP), (880, 475), "goToMainMenu", "button_round", icon=None))
    items[-1]["children"] = [sprite_obj("Home Icon", "home_icon", (70, 70))]
    if event:
        items.append(button("Back To Map", "MAP", (240, 100), (620, 475), "clickOnBacktToLevelMap", "button_blue", icon="map_icon",
                            font_size=40))
    else:
        items.append(button("Event", "EVENT", (260, 100), (610, 475), "clickOnEvent1Button", "button_orange", icon="party_icon",
                            font_size=40))
    if map_name == "Level Map From Table 1 to 4":
        items.append(button("Next Map", "NEXT MAP", (340, 110), (720, -440), "moveToLevelScene", "button_blue",
                            text_arg="Level Map From Table 6", icon="map_icon", active=False, font_size=40))
    elif map_name == "Level Map From Table 6":
        items.append(button("Previous Map", "FIRST MAP", (340, 110), (720, -440), "moveToLevelScene", "button_blue",
                            text_arg="Level Map From Table 1 to 4", icon="map_icon", font_size=40))
    return obj("HUD", (1920, 1080), (0, 0), None, items)


def hud_with_wheel(event, map_name):
    h = hud(event, map_name)
    h["children"].append(wheel_button())
    return h


def target_screen(levels):
    p = "Canvas/Target Backdrop/Target Screen"
    stars = [obj(f"Job Star {k + 1}", (110, 110), (-130 + 130 * k, 285), [image("star_empty", tap=False)],
                 [sprite_obj("Lit", "star_icon", (110, 110), active=False)]) for k in range(3)]
    keys = [sprite_obj(f"Job Key {k + 1}", "key_icon", (56, 56), (-90 + 130 * k, 335)) for k in range(3)]
    badge = obj("Badge", (70, 70), (120, 50), [image("badge_exclaim", tap=False),
                                               {"class": "ExclaimationAnimationHandler",
                                                "fields": {"upgradeAndLevelUI": UI}}], active=False)
    upgrade = button("Upgrade Button", "UPGRADE", (330, 120), (-190, -320), "openUpgradeWindow", "button_blue", icon="wrench_icon",
                     active=False)
    upgrade["children"].insert(0, badge)
    children = [
        text("Title", "LEVEL 1 - 1", (760, 90), (0, 375), 64, WHITE, display=True, wrap=False),
        *stars, *keys,
        obj("Job Bar", (400, 30), (0, 205), [image("bar_track", tap=False)],
            [obj("Job Bar Fill", (400, 30), (0, 0), [image("bar_fill", tap=False, fill=0.0)])]),
        obj("Goal", (620, 150), (0, 85), [image("pill_panel", tap=False)],
            [sprite_obj("Goal Icon", "coin_icon", (110, 110), (-220, 0)),
             text("Goal Amount", "0", (220, 100), (-60, 0), 70, INK, display=True, wrap=False),
             sprite_obj("Clock", "clock_icon", (90, 90), (110, 0)),
             sprite_obj("Side Rule", "rule_no_angry", (100, 100), (230, 0))]),
        text("Line", "", (780, 120), (0, -35), 34, INK),
        boost_row(p, levels),
        obj("Play Place", (0, 0), (170, -320)),
        button("Play", "PLAY", (330, 120), (0, -320), "clickOnPlayButtonOfTargetScreen", "button_green", icon="play_icon"),
        upgrade,
        close_button(p, (430, 400)),
    ]
    # Closing the screen also ends a hint that points into it (the upgrade button, a new boost).
    children[-1]["components"].append(action({"object": "Tutorial Overlay", "component": "Tutorial"}, "offTutorial"))
    screen = dialog("Target Screen", (940, 880), children, "Target Backdrop")
    # The boost dialogs share the target screen's backdrop: the screen hides while one is open,
    # and the way to the shop hides the backdrop with them.
    screen["children"] += [boost_buy_dialog(), boost_info_dialog()]
    return screen


def info_dialog():
    p = "Canvas/Info Backdrop/Info Dialog"
    children = [
        sprite_obj("Info Icon", "bulb_icon", (120, 120), (0, 170)),
        text("Message", "", (700, 220), (0, 20), 40, INK),
        button("Get Energy", "GET ENERGY", (360, 110), (-170, -160), "clickOnGetEnergyButton", "button_orange", icon="energy_icon",
               active=False, font_size=38),
        button("Ok", "OK", (260, 110), (170, -160), "clickOnCrossOfDialogues", "button_green", object_arg=p),
    ]
    return dialog("Info Dialog", (820, 520), children, "Info Backdrop")


def simple_dialog(name, backdrop, icon, message, ok_op, ok_label="OK", size=(820, 520), extra=None, ok_object=True):
    p = f"Canvas/{backdrop}/{name}"
    children = [sprite_obj(name + " Icon", icon, (130, 130), (0, 160)),
                text("Message", message, (700, 200), (0, 10), 40, INK)]
    children.append(button("Ok", ok_label, (300, 110), (0, -170), ok_op, "button_green", object_arg=p if ok_object else None))
    if extra:
        children.extend(extra)
    return dialog(name, size, children, backdrop)


def gate_info_dialog():
    p = "Canvas/Gate Info Backdrop/Gate Info Dialog"
    children = [
        sprite_obj("Gate Icon", "map_gate_keys", (170, 170), (0, 150)),
        sprite_obj("Missing Icon", "key_icon", (70, 70), (-200, 10)),
        text("Missing Label", "still to find", (260, 60), (-20, 10), 36, INK, wrap=False),
        text("Missing", "0", (120, 70), (190, 10), 48, INK, display=True, wrap=False),
        sprite_obj("Held Icon", "key_icon", (70, 70), (-200, -70)),
        text("Held Label", "held now", (260, 60), (-20, -70), 36, INK, wrap=False),
        text("Held", "0", (120, 70), (190, -70), 48, INK, display=True, wrap=False),
        button("Ok", "OK", (260, 110), (0, -190), "clickOnCrossOfDialogues", "button_green", object_arg=p),
    ]
    return dialog("Gate Info Dialog", (760, 540), children, "Gate Info Backdrop")


def upgrade_windows():
    windows = []
    for r in range(7):
        p = f"Canvas/Upgrade Backdrop/Upgrade Window {r}"
        entries = []
        for prefab, overrides in UPGRADE_ENTRIES[r]:
            placed = {"prefab": prefab}
            if overrides:
                placed["overrides"] = overrides
            entries.append(placed)
        content = obj("Entries", (1600, 690), (0, 0), None, entries or [text("Nothing Yet", "No upgrades here yet.", (900, 100), (0, 0), 44, INK)],
                      active=False)
        # The entries come first: opening a window shows its first child.
        children = [
            content,
            text("Window Title", "UPGRADES", (700, 90), (0, 400), 64, WHITE, display=True, wrap=False),
            button("Continue", "CONTINUE", (380, 120), (0, -400), "clickOnContineuButton", "button_green", icon="play_icon"),
        ]
        windows.append(obj(f"Upgrade Window {r}", (1640, 960), (0, 0), [image("dialog_panel")], children, active=False))
    return obj("Upgrade Backdrop", (1920, 1080), (0, 0), [image(color=DIM)], windows, active=False)


def upgrade_dialogs():
    p = "Canvas/Upgrade Dialogs Backdrop/Upgrade Dialog"
    q = "Canvas/Upgrade Dialogs Backdrop/Out Of Currency Dialog"
    row = lambda name, y: obj(name, (640, 110), (0, y), [image("pill_panel", tap=False)],
                              [sprite_obj("From Icon", "clock_icon", (80, 80), (-250, 0)),
                               text("From", "0", (140, 80), (-130, 0), 44, INK, display=True, wrap=False),
                               sprite_obj("Arrow", "arrow_right", (70, 70), (0, 0)),
                               sprite_obj("To Icon", "clock_icon", (80, 80), (130, 0)),
                               text("To", "0", (140, 80), (250, 0), 44, INK, display=True, wrap=False)], active=False)
    short = obj("Coins Short", (640, 100), (0, -100), None,
                [text("Short Text", "Not enough coins:", (300, 60), (-150, 0), 32, INK, wrap=False),
                 text("Held", "0", (120, 60), (40, 0), 36, INK, wrap=False),
                 sprite_obj("Short Gem", "gem_icon", (50, 50), (140, 0)),
                 text("Gems", "0", (120, 60), (230, 0), 36, INK, wrap=False)], active=False)
    up_children = [
        text("Name", "", (700, 90), (0, 260), 56, WHITE, display=True, wrap=False),
        row("Advantage", 130), row("Quantity", 10), short,
        obj("Price", (300, MIN_TAP), (-170, -210), [image("button_green"), {"class": "Button"},
                                                 action(UI, "clickOnBuyUpgradeButton")],
            [sprite_obj("Price Coin", "coin_icon", (70, 70), (-100, 0)),
             text("Price Amount", "0", (180, 90), (30, 0), 48, WHITE, display=True, wrap=False)]),
        button("Not Now", "CLOSE", (260, 110), (170, -210), "clickOnCrossButtonOfUpgradeDialogue", "button_grey"),
    ]
    oc_children = [
        text("Out Title", "OUT OF COINS", (700, 90), (0, 240), 56, WHITE, display=True, wrap=False),
        text("Out Line", "Buy it with the coins you have and some gems:", (700, 90), (0, 140), 36, INK),
        obj("Needs", (660, 110), (0, 20), [image("pill_panel", tap=False)],
            [sprite_obj("Needs Coin", "coin_icon", (70, 70), (-270, 0)),
             text("Needs Price", "0", (150, 80), (-160, 0), 40, INK, wrap=False),
             text("Needs Held", "/0", (150, 80), (-30, 0), 40, INK, wrap=False),
             sprite_obj("Needs Gem", "gem_icon", (70, 70), (110, 0)),
             text("Needs Gems", "0", (150, 80), (220, 0), 40, INK, wrap=False)]),
        obj("Pay", (420, MIN_TAP), (-120, -180), [image("button_green"), {"class": "Button"},
                                              action(UI, "clickOnBuyUpgradeFromOutOfCurrencyButton")],
            [sprite_obj("Pay Coin", "coin_icon", (60, 60), (-160, 0)),
             text("Pay Coins", "0", (120, 80), (-70, 0), 40, WHITE, display=True, wrap=False),
             sprite_obj("Pay Gem", "gem_icon", (60, 60), (40, 0)),
             text("Pay Gems", "0", (120, 80), (130, 0), 40, WHITE, display=True, wrap=False)]),
        button("Not Now", "CLOSE", (240, 110), (220, -180), "closeDialogueOfUpgradeDialogue", "button_grey", object_arg=q),
    ]
    up = obj("Upgrade Dialog", (820, 680), (0, 0), [image("dialog_panel")], up_children, active=False)
    oc = obj("Out Of Currency Dialog", (820, 620), (0, 0), [image("dialog_panel")], oc_children, active=False)
    return obj("Upgrade Dialogs Backdrop", (1920, 1080), (0, 0), [image(color=DIM)], [up, oc], active=False)


def exit_dialog():
    p = "Canvas/Exit Backdrop/Exit Dialog"
    children = [
        sprite_obj("Exit Icon", "exit_icon", (130, 130), (0, 170)),
        text("Message", "Leave the map?", (700, 120), (0, 30), 48, INK),
        button("Stay", "STAY", (240, 110), (-260, -160), "clickOnPlayOn", "button_green"),
        button("Menu", "MENU", (240, 110), (0, -160), "goToMainMenu", "button_blue"),
        button("Quit", "QUIT", (240, 110), (260, -160), "clickOnQuitButton", "button_grey"),
    ]
    return dialog("Exit Dialog", (860, 520), children, "Exit Backdrop")


def shop_dialog():
    """The game's shop (data/prefabs/Shop Dialog.json), wired to the map's screen controller."""
    return {"prefab": "Shop Dialog", "name": "Shop Backdrop", "overrides": [
        {"path": "Shop", "component": "Shop", "field": "ui", "value": UI},
        {"path": "Shop/Close", "component": "ButtonAction", "field": "target", "value": UI}]}


ENERGY_DIALOG = "Canvas/Info Backdrop/Energy Dialog"


def energy_dialog():
    """Opened from the out-of-energy message, whose backdrop it shares: the message hides itself
    alone, and the energy dialog's closing takes the backdrop with it."""
    p = ENERGY_DIALOG
    children = [
        sprite_obj("Energy Big", "energy_icon", (150, 150), (0, 190)),
        text("Message", "Energy refills over time, or watch a video for one more.", (700, 90), (0, 80), 36, INK),
        text("Full Energy", "", (700, 60), (0, 0), 36, INK, wrap=False),
        obj("Buy", (260, MIN_TAP), (-200, -100), [image("button_green"), {"class": "Button"},
                                                 action({"object": "Map", "component": "EnergyHandler"}, "clickOnBuyEnergyButton")],
            [sprite_obj("Buy Gem", "gem_icon", (70, 70), (-75, 0)),
             text("Buy Price", "0", (150, 90), (35, 0), 44, WHITE, display=True, wrap=False)], active=False),
        {"prefab": "Video Button", "transform": {"position": [180, -100], "scale": 0.93},
         "overrides": [{"component": "Korvel_Rewarded_Canvas", "field": "energyHandler",
                        "value": {"object": "Map", "component": "EnergyHandler"}}]},
        button("Ok", "OK", (240, MIN_TAP), (0, -225), "clickOnCrossOfDialogues", "button_green",
               target={"object": "Map", "component": "EnergyHandler"}, object_arg=p),
    ]
    return obj("Energy Dialog", (860, 600), (0, 0), [image("dialog_panel")], children, active=False)


# ---- The cupcake maker and its jar (bottom left), with its upgrade and instant-batch dialogs

MAKER = {"object": "Map", "component": "CupCakeHandler"}
MAKER_PATH = "Canvas/Cupcakes/Maker Corner"
CUPCAKE_UPGRADE = "Canvas/Cupcake Upgrade Backdrop/Cupcake Upgrade Dialog"
CUPCAKE_DELIVERY = "Canvas/Cupcake Delivery Backdrop/Cupcake Delivery Dialog"
CUPCAKE_TIMER, CUPCAKE_BATCH = 120, 3
CUPCAKE_UPGRADE_GEMS, CUPCAKE_INSTANT_GEMS = 20, 10


def cupcake_corner():
    """The maker, its timer, its upgrade button and the jar, on one panel; a ready batch pops up above."""
    face = obj("Maker", (210, 210), (-85, 45), [image("cupcake_maker"), {"class": "Button", "fields": {"interactable": False}},
                                                action(UI, "clickOnCupCakeMaker")])
    # A ready batch takes the timer's place.
    ready = button("Ready Batch", "COLLECT", (380, MIN_TAP), (0, -125), "collectCupCakes", "button_green", target=MAKER,
                   icon="cupcake_batch", active=False)
    template = sprite_obj("Flying Cupcake", "cupcake", (150, 150), (-140, -125), active=False)
    upgrade = button("Upgrade Maker", None, (MIN_TAP, MIN_TAP), (165, 160), "clickOnUpgradeCupCakeMaker", "button_round")
    upgrade["children"] = [sprite_obj("Upgrade Maker Icon", "wrench_icon", (72, 72))]
    timer = obj("Timer Part", (380, MIN_TAP), (0, -125), [image("pill_panel"), {"class": "Button"},
                                                           action(UI, "showDialogue", object_arg=CUPCAKE_DELIVERY)],
                [sprite_obj("Timer Icon", "clock_icon", (80, 80), (-130, 0)),
                 text("Maker Timer", "", (260, 70), (40, 0), 42, INK, display=True, wrap=False)])
    jar = obj("Cupcake Jar", (220, 220), (95, 30), [image("cupcake_jar", tap=False)],
              [text("Cupcake Count", "0", (160, 90), (0, -20), 66, INK, display=True, wrap=False)], scale=0.7)
    # Under the timer, so it shows only while the maker is closed and the timer hidden.
    closed = text("Closed Note", "Unlocks at level 12", (380, 60), (0, -125), 36, INK, wrap=False)
    corner = obj("Maker Corner", (420, 390), (-740, -345), [image("dialog_panel", tap=False)],
                 [closed, face, jar, timer, upgrade, ready, template])
    return obj("Cupcakes", (1920, 1080), (0, 0), None, [corner])


def cupcake_dialogs():
    def buy(name, price, op):
        return obj(name, (260, MIN_TAP), (-150, -215), [image("button_green"), {"class": "Button"}, action(UI, op)],
                   [sprite_obj(name + " Gem", "gem_icon", (70, 70), (-70, 0)),
                    text(name + " Price", str(price), (150, 90), (35, 0), 48, WHITE, display=True, wrap=False)])

    def close(path):
        return button("Not Now", "CLOSE", (260, MIN_TAP), (150, -215), "clickOnCrossOfDialogues", "button_grey", object_arg=path)

    upgrade = [
        text("Title", "BIGGER BATCHES", (760, 90), (0, 225), 56, WHITE, display=True, wrap=False),
        sprite_obj("Batch Icon", "cupcake_batch", (170, 170), (0, 100)),
        text("Message", f"Each upgrade bakes {CUPCAKE_BATCH} more cupcakes in every batch.", (720, 90), (0, -10), 36, INK),
        obj("Upgrades Bar", (520, 40), (0, -95), [image("bar_track", tap=False)],
            [obj("Upgrades Fill", (520, 40), (0, 0), [image("bar_fill", tap=False, fill=0.0)])]),
        buy("Buy Upgrade", CUPCAKE_UPGRADE_GEMS, "clickOnIncreaseDeliveryCupCake"),
        close(CUPCAKE_UPGRADE),
    ]
    delivery = [
        text("Title", "BAKE NOW", (760, 90), (0, 225), 56, WHITE, display=True, wrap=False),
        sprite_obj("Maker Icon", "cupcake_maker", (170, 170), (0, 100)),
        text("Message", "The next batch is ready in", (720, 60), (0, -5), 36, INK, wrap=False),
        text("Delivery Timer", "", (400, 80), (0, -80), 52, INK, display=True, wrap=False),
        buy("Buy Batch", CUPCAKE_INSTANT_GEMS, "clickOnInstantCupCakeDelivery"),
        close(CUPCAKE_DELIVERY),
    ]
    return [dialog("Cupcake Upgrade Dialog", (860, 600), upgrade, "Cupcake Upgrade Backdrop"),
            dialog("Cupcake Delivery Dialog", (860, 600), delivery, "Cupcake Delivery Backdrop")]


def cupcake_fields():
    """(the maker's fields, the level screen's cupcake fields)."""
    m = MAKER_PATH
    maker = {
        "upgradeButton": f"{m}/Upgrade Maker",
        "timerPart": f"{m}/Timer Part",
        "cupCakeAppear": f"{m}/Ready Batch",
        "cupCakeForCloning": f"{m}/Flying Cupcake",
        "textForMakerTimer": [{"object": f"{m}/Timer Part/Maker Timer", "component": "Text"},
                              {"object": f"{CUPCAKE_DELIVERY}/Delivery Timer", "component": "Text"}],
        "cupCakeText": {"object": f"{m}/Cupcake Jar/Cupcake Count", "component": "Text"},
        "maker": {"object": f"{m}/Maker", "component": "Image"},
        "makerSprite": "cupcake_maker_closed",
        "cupCakeForCollection": f"{m}/Cupcake Jar",
        "timer": CUPCAKE_TIMER,
        "priceOfUpgradeMaker": CUPCAKE_UPGRADE_GEMS,
        "priceOfInstantDelivery": CUPCAKE_INSTANT_GEMS,
    }
    ui = {
        "increaseDeliveryCupCake": CUPCAKE_UPGRADE,
        "deliverCupCake": CUPCAKE_DELIVERY,
        "fillerOfCupCakeDelivery": {"object": f"{CUPCAKE_UPGRADE}/Upgrades Bar/Upgrades Fill", "component": "Image"},
        "increaseDeliveryOFCupCakeButton": {"object": f"{CUPCAKE_UPGRADE}/Buy Upgrade", "component": "Button"},
        "cupCakeText": {"object": f"{MAKER_PATH}/Cupcake Jar/Cupcake Count", "component": "Text"},
    }
    return maker, ui


# ---- The achievements dialog: one row per counter the kitchen adds to, on two tabs

ACHIEVEMENTS = "Canvas/Achievements Backdrop/Achievements Dialog"
ROWS_MANAGER = {"object": "Map", "component": "AchievmentAndMissionManager"}
LEFT = 3  # text anchored middle left

# (tab title, icon, rows). A row: (counter name, description, total, gems, coins). The claim flag
# is kept per name, so each counter has one row.
ACHIEVEMENT_TABS = [
    ("ACHIEVEMENTS", "trophy_icon", [
        ("Good Day!", "Serve 25 customers their whole order.", 25, 5, 250),
        ("Famous Restaurant in Town", "Serve 250 customers their whole order.", 250, 15, 1500),
        ("Popular Restaurant", "Serve 1000 customers their whole order.", 1000, 40, 5000),
        ("Customers Satisfaction", "Earn 500 coins from combos.", 500, 10, 500),
        ("Rewarded Chef", "Earn 5000 coins from combos.", 5000, 30, 3000),
    ]),
    ("MISSIONS", "medal_icon", [
        ("Bonus Customer", "Serve 10 customers their whole order.", 10, 3, 100),
        ("Hot Summer/Cold Winter", "Serve 50 drinks.", 50, 5, 300),
        ("Food on Fire", "Let 10 dishes burn on a stove.", 10, 3, 150),
        ("Being Lazy", "Let 10 customers run out of patience.", 10, 3, 150),
        ("Out of Coins", "Bin 5 items while a job has no coins yet.", 5, 2, 100),
    ]),
]


def achievement_row(pane_path, index, icon, row):
    name, about, total, gems, coins = row
    o = f"Row {index + 1}"
    p = f"{pane_path}/{o}"
    fields = {
        "achievmentAnMissionManager": ROWS_MANAGER,
        "claimButton": f"{p}/Claim",
        "nameOfAcievmentOrMission": {"object": f"{p}/Name", "component": "Text"},
        "discription": {"object": f"{p}/About", "component": "Text"},
        "statusText": {"object": f"{p}/Bar/Status", "component": "Text"},
        "gemsAndCoindReward": [{"object": f"{p}/Gems Reward/Amount", "component": "Text"},
                               {"object": f"{p}/Coins Reward/Amount", "component": "Text"}],
        "filler": {"object": f"{p}/Bar/Bar Fill", "component": "Image"},
        "nameAndDiscription": [name, about],
        "gemsReward": gems, "coinsReward": coins, "total": total,
    }

    def left(n, value, size, pos, font_size, display=False):
        t = text(n, value, size, pos, font_size, INK, display=display, wrap=False)
        t["components"][0]["fields"]["alignment"] = LEFT
        return t

    def reward(n, sprite, amount, y):
        return obj(n, (130, 50), (455, y), None, [sprite_obj("Icon", sprite, (48, 48), (-40, 0)),
                                                  left("Amount", str(amount), (90, 50), (40, 0), 34, display=True)])

    children = [
        sprite_obj("Medal", icon, (92, 92), (-630, 0)),
        left("Name", name, (540, 56), (-290, 26), 40, display=True),
        left("About", about, (540, 50), (-290, -28), 30),
        obj("Bar", (300, 34), (200, 22), [image("bar_track", tap=False)],
            [obj("Bar Fill", (300, 34), (0, 0), [image("bar_fill", tap=False, fill=0.0)]),
             text("Status", f"0/{total}", (300, 44), (0, -44), 32, INK, display=True, wrap=False)]),
        reward("Gems Reward", "gem_icon", gems, 24),
        reward("Coins Reward", "coin_icon", coins, -26),
        button("Claim", "CLAIM", (180, MIN_TAP), (600, 0), "clickOnClaimButton", "button_green",
               target={"object": p, "component": "Achievment"}, active=False, font_size=40),
    ]
    return obj(o, (1400, 128), (0, 0), [image("achievement_row", tap=False), {"class": "Achievment", "fields": fields}], children)


def achievements_dialog():
    panes, tabs = [], []
    for k, (title, icon, rows) in enumerate(ACHIEVEMENT_TABS):
        pane = f"{ACHIEVEMENTS}/Pane {k + 1}"
        tab = obj(f"Tab {k + 1}", (400, MIN_TAP), (-210 + 420 * k, 320),
                  [image("shop_tab_selected" if k == 0 else "shop_tab"), {"class": "Button"},
                   action(ROWS_MANAGER, "clickOnEnableMode", number=k)],
                  [sprite_obj("Icon", icon, (70, 70), (-140, 0)),
                   text("Label", title, (280, 60), (35, 0), 38, INK, display=True, wrap=False)])
        tabs.append(tab)
        panes.append(obj(f"Pane {k + 1}", (1400, 690), (0, -90),
                         [{"class": "VerticalLayoutGroup", "fields": {"spacing": 12}}],
                         [achievement_row(pane, i, icon, r) for i, r in enumerate(rows)], active=k == 0))
    children = [text("Title", "AWARDS", (700, 90), (0, 425), 64, WHITE, display=True, wrap=False), *tabs, *panes,
                close_button(ACHIEVEMENTS, (720, 420), op="clickOnCrossOfDialogues")]
    return dialog("Achievements Dialog", (1560, 1000), children, "Achievements Backdrop")


def achievements_fields():
    """(the manager's fields, the level screen's fields) of the achievements dialog."""
    rows = [{"object": f"{ACHIEVEMENTS}/Pane {k + 1}/Row {i + 1}", "component": "Achievment"}
            for k, (_, _, tab_rows) in enumerate(ACHIEVEMENT_TABS) for i in range(len(tab_rows))]
    manager = {
        "achievmentsAndMissions": [f"{ACHIEVEMENTS}/Pane {k + 1}" for k in range(len(ACHIEVEMENT_TABS))],
        "whiteAndBlackSprites": ["shop_tab_selected", "shop_tab"],
        "achievmentsAndMissionsImages": [{"object": f"{ACHIEVEMENTS}/Tab {k + 1}", "component": "Image"}
                                         for k in range(len(ACHIEVEMENT_TABS))],
        "achivemnets": rows,
    }
    return manager, {"missionAndAchievmentDialogue": ACHIEVEMENTS}


def achievements_button():
    return button("Achievements Button", "AWARDS", (300, MIN_TAP), (-790, 330), "clickOnAchievmentButton", "button_purple",
                  icon="trophy_icon", font_size=40)


def loading_screen():
    return obj("Loading Screen", (1920, 1080), (0, 0), [image("map_background_loading")], [
        sprite_obj("Loading Icon", "cook_icon", (220, 220), (0, 170)),
        obj("Bar Track", (900, 60), (0, -40), [image("bar_track", tap=False)],
            [obj("Bar Fill", (900, 60), (0, 0), [image("bar_fill", tap=False, fill=0.0)])]),
        text("Percent", "", (300, 70), (0, -120), 44, INK, display=True, wrap=False),
        text("Tip", "", (1300, 200), (0, -260), 40, INK),
    ], active=False)


TIPS = [
    "Each level has three jobs. Win the one with the key to open new levels.",
    "A gate on the map opens once you hold enough keys.",
    "Upgrades make dishes worth more and stations faster.",
    "A failed or abandoned job costs one energy. Energy refills over time.",
    "Scroll the map with the mouse wheel or by dragging it.",
    "Serve the customer who has waited longest first.",
    "The job with the key is marked on the target screen.",
]


def build(map_name):
    event = map_name == "Event 1"
    if event:
        levels = list(range(1, 41))
        gates = LETTER_GATES
    elif map_name == "Level Map From Table 1 to 4":
        levels = list(range(1, 121))
        gates = KEY_GATES[map_name]
    else:
        levels = list(range(121, 201))
        gates = KEY_GATES[map_name]
    col_path = "Canvas/Map View/Column"
    column_objs, node_refs, count = build_column(levels, event, gates, col_path)
    start_y = SCREEN_START
    end_y = SCREEN_START - column_span(count)
    bg = "map_background_event" if event else ("map_background_sea" if levels[0] > 1 else "map_background_meadow")

    info_and_energy = info_dialog()
    info_and_energy["children"].append(energy_dialog())
    dialogs = [target_screen(set() if event else set(levels)), info_and_energy,
               simple_dialog("No Job Dialog", "No Job Backdrop", "trophy_icon",
                             "You have won all three jobs of this level. Try the next one!", "clickOnOkbuttonOfFindJob",
                             ok_object=False),
               gate_info_dialog(), upgrade_windows(), upgrade_dialogs(),
               simple_dialog("Coming Up Dialog", "Coming Up Backdrop", "party_icon",
                             "You have played every level there is. New restaurants are coming up!", "clickOnCrossOfDialogues"),
               simple_dialog("Event Reward Dialog", "Event Reward Backdrop", "gift_icon",
                             "Event complete! Your reward: 3 instant-cook boosts, 3 extra-time helps, 3 extra customers and 30 gems.",
                             "clickOnCollectRewardOfEvent", ok_label="COLLECT", ok_object=False),
               simple_dialog("Event Invite Dialog", "Event Invite Backdrop", "dango",
                             "The festival kitchen is open: 40 levels with letters instead of keys!", "clickOnPlayEvent1Button",
                             ok_label="PLAY", ok_object=False,
                             extra=[close_button("Canvas/Event Invite Backdrop/Event Invite Dialog", (370, 220),
                                                 op="clickOnCrossOfDialogues")]),
               *cupcake_dialogs(), achievements_dialog(), wheel_dialog(), shop_dialog(), exit_dialog()]
    blockers = [d["name"] for d in dialogs] + ["Loading Screen"]

    ui_fields = {
        "levelAndUpgradeManager": {"object": "Map", "component": "LevelAndUpgradeManager"},
        "exitDialogue": "Canvas/Exit Backdrop/Exit Dialog",
        "shopDialogue": "Canvas/Shop Backdrop/Shop",
        "boostManager": {"object": "Map", "component": "BoostsManager"},
        "Tips": TIPS,
        "tipsText": {"object": "Canvas/Loading Screen/Tip", "component": "Text"},
        "coinsForShowOnBar": [{"object": "Canvas/HUD/Coins/Coin Icon", "component": "Image"}],
        "gemsForShowOnBar": [{"object": "Canvas/HUD/Gems/Gem Icon", "component": "Image"}],
        "textForCoins": [{"object": "Canvas/HUD/Coins/Coin Count", "component": "Text"}],
        "textForGems": [{"object": "Canvas/HUD/Gems/Gem Count", "component": "Text"}],
    }
    t = "Canvas/Target Backdrop/Target Screen"
    ui_fields.update({
        "targetScreen": t,
        "levelCounterStars": [{"object": f"{t}/Job Star {k + 1}", "component": "Image"} for k in range(3)],
        "keysOnLevelTarget": [{"object": f"{t}/Job Key {k + 1}", "component": "Image"} for k in range(3)],
        "fillerOfLevelCounter": {"object": f"{t}/Job Bar/Job Bar Fill", "component": "Image"},
        "textForLevelNumber": {"object": f"{t}/Title", "component": "Text"},
        "sideTarget": {"object": f"{t}/Goal/Side Rule", "component": "Image"},
        "sideTargetImages": [None, "rule_no_angry", "rule_no_burn", "rule_no_bin"],
        "targetImage": {"object": f"{t}/Goal/Goal Icon", "component": "Image"},
        "targetedIcons": ["coin_icon", "dish_icon", "thumbs_up"],
        "targetText": {"object": f"{t}/Goal/Goal Amount", "component": "Text"},
        "timer": {"object": f"{t}/Goal/Clock", "component": "Image"},
        "notificationText": {"object": f"{t}/Line", "component": "Text"},
        "upgradeButton": f"{t}/Upgrade Button",
        "playButton": f"{t}/Play",
        "placeOfPlayButton": f"{t}/Play Place",
    })
    u = "Canvas/Upgrade Dialogs Backdrop/Upgrade Dialog"
    o = "Canvas/Upgrade Dialogs Backdrop/Out Of Currency Dialog"
    ui_fields.update({
        "upgradeWindows": [f"Canvas/Upgrade Backdrop/Upgrade Window {r}" for r in range(7)],
        "upgradeItemDialogue": u,
        "nameOfUpgrade": {"object": f"{u}/Name", "component": "Text"},
        "quatityInformationPart": f"{u}/Quantity",
        "quantityImageOfDialogue": [{"object": f"{u}/Quantity/From Icon", "component": "Image"},
                                    {"object": f"{u}/Quantity/To Icon", "component": "Image"}],
        "textQuantityOfDialogue": [{"object": f"{u}/Quantity/From", "component": "Text"},
                                   {"object": f"{u}/Quantity/To", "component": "Text"}],
        "advantageInformationPart": f"{u}/Advantage",
        "advatageImageOfDialogue": [{"object": f"{u}/Advantage/From Icon", "component": "Image"},
                                    {"object": f"{u}/Advantage/To Icon", "component": "Image"}],
        "textAdvantageOfDialogue": [{"object": f"{u}/Advantage/From", "component": "Text"},
                                    {"object": f"{u}/Advantage/To", "component": "Text"}],
        "dialogueInformationPart": f"{u}/Coins Short",
        "textOfInformation": [{"object": f"{u}/Price/Price Amount", "component": "Text"},
                              {"object": f"{u}/Coins Short/Held", "component": "Text"},
                              {"object": f"{u}/Coins Short/Gems", "component": "Text"},
                              {"object": f"{o}/Needs/Needs Price", "component": "Text"},
                              {"object": f"{o}/Needs/Needs Held", "component": "Text"},
                              {"object": f"{o}/Pay/Pay Coins", "component": "Text"},
                              {"object": f"{o}/Pay/Pay Gems", "component": "Text"}],
        "outOfCurrencyDialogue": o,
        "infoDialogue": "Canvas/Info Backdrop/Info Dialog",
        "infoDialogueText": {"object": "Canvas/Info Backdrop/Info Dialog/Message", "component": "Text"},
        "getEnergyButton": "Canvas/Info Backdrop/Info Dialog/Get Energy",
        "noJobAvaiableDialogue": "Canvas/No Job Backdrop/No Job Dialog",
        "giftInformationDialogue": "Canvas/Gate Info Backdrop/Gate Info Dialog",
        "iconOfGiftInfo": {"object": "Canvas/Gate Info Backdrop/Gate Info Dialog/Gate Icon", "component": "Image"},
        "giftInfoIcons": ["map_gate_keys", "map_gate_letters"],
        "giftKeysAndLetter": [{"object": "Canvas/Gate Info Backdrop/Gate Info Dialog/Missing Icon", "component": "Image"},
                              {"object": "Canvas/Gate Info Backdrop/Gate Info Dialog/Held Icon", "component": "Image"}],
        "giftKeysAndLetterIcons": ["key_icon", "letter_icon"],
        "requiredKeysTextForGiftInfo": {"object": "Canvas/Gate Info Backdrop/Gate Info Dialog/Missing", "component": "Text"},
        "totalKeysForGiftInfol": {"object": "Canvas/Gate Info Backdrop/Gate Info Dialog/Held", "component": "Text"},
        "comingUpDialogue": "Canvas/Coming Up Backdrop/Coming Up Dialog",
        "event1Dialogue": "Canvas/Event Invite Backdrop/Event Invite Dialog",
        "eventRewardDialogue": "Canvas/Event Reward Backdrop/Event Reward Dialog",
        "spinWheelDialogue": WHEEL_DIALOG,
    })
    maker_fields, cupcake_ui = cupcake_fields()
    ui_fields.update(cupcake_ui)
    rows_fields, achievements_ui = achievements_fields()
    ui_fields.update(achievements_ui)
    if map_name == "Level Map From Table 1 to 4":
        ui_fields["nextWorldButton"] = "Canvas/HUD/Next Map"
    if not event:
        ui_fields["newEateryText"] = [{"object": "Canvas/HUD/Keys/Key Count", "component": "Text"}]

    map_components = [
        {"class": "LevelAndUpgradeManager", "fields": {
            "upgradesAndLevelUI": UI,
            "levelManager": {"object": "Map", "component": "LevelManager"},
            "giftManager": {"object": "Map", "component": "GiftManager"},
            "upgradeItemsManager": {"object": "Map", "component": "UpgradeItemsManager"},
            "BoostsManager": {"object": "Map", "component": "BoostsManager"},
            "cupCakeHandler": {"object": "Map", "component": "CupCakeHandler"},
            "energyHandler": {"object": "Map", "component": "EnergyHandler"},
            "achievementAndMissionManager": {"object": "Map", "component": "AchievmentAndMissionManager"},
            "loadingScreen": "Canvas/Loading Screen",
            "fillLoadingImage": {"object": "Canvas/Loading Screen/Bar Track/Bar Fill", "component": "Image"},
            "LoadingText": {"object": "Canvas/Loading Screen/Percent", "component": "Text"},
        }},
        {"class": "LevelManager", "fields": {
            "levelAndUpgradeManager": {"object": "Map", "component": "LevelAndUpgradeManager"},
            ("eventLevels" if event else "level"): node_refs,
            "scrollValueBar": {"object": "Map", "component": "Scrollbar"},
            "coinsForAnimation": "Canvas/Arrival/Arrival Coins",
            "gemsForAnimation": "Canvas/Arrival/Arrival Gems",
            "coinsForAnimationPos": "Canvas/Arrival/Arrival Coins Points",
            "gemsForAnimationPos": "Canvas/Arrival/Arrival Gems Points",
        }},
        {"class": "GiftManager", "fields": {
            "levelAndUpgradeMAnager": {"object": "Map", "component": "LevelAndUpgradeManager"},
            ("eventGifts" if event else "gift"): [{"object": f"{col_path}/Gate {g[0]}", "component": "EventGift" if event else "Gift"}
                                                  for g in gates],
        }},
        {"class": "UpgradeItemsManager", "fields": {
            "upgradeItemsAndLevelManager": {"object": "Map", "component": "LevelAndUpgradeManager"},
            "upgradeItems": upgrade_item_refs(),
        }},
        {"class": "BoostsManager", "fields": boosts_manager_fields()},
        {"class": "CupCakeHandler", "fields": maker_fields},
        {"class": "EnergyHandler", "fields": {
            "ui": UI,
            "energyBuyDialogue": ENERGY_DIALOG,
            "watchVideoButton": f"{ENERGY_DIALOG}/Video Button",
            "energyForShowOnBar": {"object": "Canvas/HUD/Energy/Energy Icon", "component": "Image"},
            "textForEnergy": {"object": "Canvas/HUD/Energy/Energy Count", "component": "Text"},
            "textForEnergyRefillTimer": {"object": "Canvas/HUD/Energy/Energy Timer", "component": "Text"},
            "buyButtonOfBuyEnergy": {"object": f"{ENERGY_DIALOG}/Buy", "component": "Button"},
            "energyBuyInfo": {"object": f"{ENERGY_DIALOG}/Buy/Buy Price", "component": "Text"},
            "fullEnergyText": {"object": f"{ENERGY_DIALOG}/Full Energy", "component": "Text"},
            "gemsPerEnergy": 5, "energyRefillTimer": 20, "energyBuyAndAdd": 5,
        }},
        {"class": "AchievmentAndMissionManager", "fields": {
            "levelAndUpgradeManager": {"object": "Map", "component": "LevelAndUpgradeManager"}, **rows_fields}},
        {"class": "Scrollbar", "fields": {"size": 0.1}},
        {"class": "MapScroll", "fields": {
            "scrollbar": {"object": "Map", "component": "Scrollbar"},
            "column": col_path,
            "startY": start_y,
            "endY": round(end_y, 2),
            "wheelStep": round(min(0.2, 2.0 * SPACING / column_span(count)), 4),
            "blockers": [f"Canvas/{b}" for b in blockers],
        }},
    ]

    arrival = []
    for kind, icon in (("Coins", "coin_icon"), ("Gems", "gem_icon")):
        arrival.append(obj(f"Arrival {kind}", (0, 0), (0, 0), None,
                           [sprite_obj(f"{kind} {k + 1}", icon, (70, 70), active=False) for k in range(6)]))
        arrival.append(obj(f"Arrival {kind} Points", (0, 0), (0, 0), None,
                           [obj(f"Point {k + 1}", (0, 0), (round(90 * math.cos(k * 1.05 + (0 if kind == "Coins" else 0.5)), 1),
                                                           round(90 * math.sin(k * 1.05 + (0 if kind == "Coins" else 0.5)), 1)))
                            for k in range(6)]))
    canvas_children = [
        obj("Background", (1920, 1080), (0, 0), [image(bg, tap=False)]),
        obj("Map View", (1920, 1080), (0, 0), None, [obj("Column", (0, 0), (0, start_y), None, column_objs)]),
        obj("Arrival", (0, 0), (0, 0), None, arrival),
        hud_with_wheel(event, map_name),
        cupcake_corner(),
        achievements_button(),
        *dialogs,
        loading_screen(),
    ]
    canvas = {"name": "Canvas", "size": [1920, 1080], "components": [{"class": "UpgradesAndLevelUI", "fields": ui_fields}],
              "children": canvas_children}
    overlay = {"prefab": "Tutorial Overlay", "overrides": [
        {"component": "Tutorial", "field": "objectsForTutorial",
         "value": [f"{t}/Upgrade Button"]}]}
    objects = service_objects()
    objects.append({"name": "Map", "components": map_components})
    objects.append(canvas)
    objects.append(overlay)
    return {"objects": objects}


# ---- Restaurant 1's upgrade entries: one prefab with a card per entry, in two rows of eight

# (entry class, its title, picture name under data/sprites as r1_upgrade_<picture>_<stage>, kind,
#  the level a locked entry names or 0). Row 1: the ingredients; row 2: stations, plates, makers
# and their products' coins entries, each maker beside its coins entry.
R1_ENTRIES = [
    ("Table1_OctopusUpgrade", "Octopus", "octopus", "price", 0),
    ("Table1_CuttleFishUpgrade", "Cuttlefish", "cuttlefish", "price", 0),
    ("Table1_Octopus_SandwichUpgrade", "Octopus Sandwich", "octopus_sandwich", "price", 3),
    ("Table1_CuttleFish_BreadUpgrade", "Cuttlefish Bread", "cuttlefish_bread", "price", 4),
    ("Table1_Octopus_SaladUpgrade", "Octopus Salad", "octopus_salad", "price", 5),
    ("Table1_CuttleFish_SaladUpgrade", "Cuttlefish Salad", "cuttlefish_salad", "price", 7),
    ("Table1_Octopus_FriesUpgrade", "Octopus Fries", "octopus_fries", "price", 9),
    ("Table1_CuttleFish_SauceUpgrade", "Cuttlefish Sauce", "cuttlefish_sauce", "price", 10),
    ("Table1_Octopus_StoveUpgrade", "Octopus Stoves", "octopus_stoves", "station", 0),
    ("Table1_CuttleFish_StoveUpgrade", "Cuttlefish Stoves", "cuttlefish_stoves", "station", 0),
    ("Table1_Octopus_PlateUpgrade", "Octopus Plates", "octopus_plates", "plate", 0),
    ("Table1_CuttleFish_PlatesUpgrade", "Cuttlefish Plates", "cuttlefish_plates", "plate", 0),
    ("Table1_Cake_MakerUpgrade", "Cake Maker", "cake_maker", "maker", 0),
    ("Table1_Cake_CoinsUpgrade", "Cake", "cake_coins", "coins", 0),
    ("Table1_Juicer_MachineUpgrade", "Juicer", "juicer", "maker", 0),
    ("Table1_Glass_CoinsUpgrade", "Juice", "juice_coins", "coins", 0),
]
# A maker's coins entry and the kitchen's picture of its product, handed over by machine stage.
R1_HAND_OFF = {
    "Table1_Cake_MakerUpgrade": ("cakeCoinsUpgrade", "Cake", "Table1_Cake_CoinsUpgrade", "upgradedCakeImages", "cake_glass_full"),
    "Table1_Juicer_MachineUpgrade": ("glassCoinsUpgrade", "Juice", "Table1_Glass_CoinsUpgrade", "upgradedGlassImages", "juice_glass_full"),
}
# The upgrade dialog's rows by kind: (advantage icons, quantity icons); none hides the row.
DIALOG_ICONS = {
    "price": (["coin_icon", "coin_icon"], []),
    "coins": (["coin_icon", "coin_icon"], []),
    "station": (["timer_icon", "timer_icon"], ["stove", "stove"]),
    "plate": ([], ["plate", "plate"]),
    "maker": (["timer_icon", "timer_icon"], ["glass", "glass"]),
}
# Price faces: locked, not affordable yet, affordable. Locked also shows a lock and the level, and
# every state is named in words on the card, so none rests on colour.
PRICE_FACES = ["button_grey", "button_blue", "button_green"]
R1_PREFAB = "Table 1 Upgrades"
CARD = (188, 340)
CARD_STEP = 198
CARD_ROWS = (182, -158)
PICTURE_Y = 92  # the entry's picture within its card; the entry's other parts sit below it


def card_place(k):
    return (-3.5 * CARD_STEP + CARD_STEP * (k % 8), CARD_ROWS[k // 8])


def upgrade_card(k, cls, title, picture, kind, shown):
    card = f"{title} Card"
    e = f"{R1_PREFAB}/{card}/{title}"
    below = -PICTURE_Y  # the card's centre, seen from the entry
    price_y = below - 125
    advantage, quantity = DIALOG_ICONS[kind]
    fields = {
        "upgradeImages": [f"r1_upgrade_{picture}_{s}" for s in range(3)],
        "advantageImage": advantage,
        "quantityImage": quantity,
        "differentButtons": PRICE_FACES,
        "finishUpgradeImage": {"object": f"{e}/Done", "component": "Image"},
        "priceInfo": f"{e}/Price",
        "coinsInfoText": {"object": f"{e}/Price/Price Text", "component": "Text"},
        "boxImage": {"object": f"{e}/Box", "component": "Image"},
        "tableNumber": 0,
        "nameOfItem": title,
    }
    if cls in R1_HAND_OFF:
        ref, coins_title, coins_cls, images, product = R1_HAND_OFF[cls]
        fields[ref] = {"object": f"{R1_PREFAB}/{coins_title} Card/{coins_title}", "component": coins_cls}
        fields[images] = [product, f"{product}_1", f"{product}_2"]  # the kitchen's full glass of each machine stage
    face = obj("Face", CARD, (0, below), [
        {"class": "Image", "fields": {"color": [1, 1, 1, 0]}},  # the whole card takes the entry's taps
        {"class": "UpgradeItemLabels", "fields": {
            "entry": {"object": e, "component": "UpgradeItems"},
            "nameText": {"object": f"{e}/Face/Name", "component": "Text"},
            "stageText": {"object": f"{e}/Face/Stage", "component": "Text"}}}], [
        text("Name", title, (180, 70), (0, -6), 28, INK, display=True),
        text("Stage", "", (180, 34), (0, -62), 26, INK, wrap=False),
        sprite_obj("Marker", "badge_exclaim", (64, 64), (CARD[0] / 2 - 30, CARD[1] / 2 - 30), active=False),
    ])
    price = obj("Price", (170, 64), (0, price_y), [{"class": "Image", "fields": {
        "sprite": PRICE_FACES[1], "sliced": True, "sliceBorder": 44, "sliceScale": 0.5}}], [
        sprite_obj("Price Coin", "coin_icon", (50, 50), (-56, 0)),
        text("Price Text", "0", (100, 60), (22, 0), 36, WHITE, display=True, wrap=False),
    ])
    done = sprite_obj("Done", "check_icon", (70, 70), (0, price_y), active=False)
    box_children = [text("Unlocks", f"LEVEL {shown}", (160, 60), (0, price_y), 32, WHITE, display=True, wrap=False)] if shown else []
    box = sprite_obj("Box", "lock_icon", (96, 96), (0, 0), active=bool(shown), children=box_children)
    entry = obj(title, (128, 128), (0, PICTURE_Y),
                [image(f"r1_upgrade_{picture}_0"), {"class": "Button"}, {"class": cls, "fields": fields}],
                [face, price, done, box])
    return obj(card, CARD, card_place(k), [{"class": "Image", "fields": {
        "sprite": "panel_cream", "sliced": True, "sliceBorder": 44, "sliceScale": 0.5, "raycastTarget": False}}], [entry])


def r1_upgrades_prefab():
    cards = [upgrade_card(k, *row) for k, row in enumerate(R1_ENTRIES)]
    return obj(R1_PREFAB, (1600, 690), (0, 0), None, cards)


def r1_entry_paths():
    """Each entry's path inside its prefab."""
    return [f"{title} Card/{title}" for _, title, _, _, _ in R1_ENTRIES]


UPGRADE_ENTRIES[0] = [(R1_PREFAB, [
    {"path": p, "component": cls, "field": "upgradeItemsManager", "value": {"object": "Map", "component": "UpgradeItemsManager"}}
    for p, (cls, *_) in zip(r1_entry_paths(), R1_ENTRIES)])]
PREFABS = {R1_PREFAB: r1_upgrades_prefab}


def upgrade_item_refs():
    """Every entry of every window, for the scene's upgrade manager."""
    refs = []
    for r in range(7):
        for prefab, _ in UPGRADE_ENTRIES[r]:
            if prefab == R1_PREFAB:
                refs += [{"object": f"Canvas/Upgrade Backdrop/Upgrade Window {r}/Entries/{prefab}/{p}", "component": "UpgradeItems"}
                         for p in r1_entry_paths()]
    return refs


MAPS = ["Level Map From Table 1 to 4", "Level Map From Table 6", "Event 1"]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="compare with the committed scenes instead of writing")
    args = ap.parse_args()
    outputs = [(name, os.path.join(SCENES, name + ".json"), lambda name=name: build(name)) for name in MAPS]
    outputs += [(name, os.path.join(PREFABS_DIR, name + ".json"), make) for name, make in PREFABS.items()]
    differ = write_or_check(((name, path, make()) for name, path, make in outputs), args.check)
    if differ:
        print("out of date: " + ", ".join(differ), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
