#!/usr/bin/env python3
"""Writes the restaurants' play scenes ("Table 1" …) into data/scenes/ and the kitchen screens
they share into data/prefabs/.

    tools/make_kitchens.py            # write every kitchen scene and the shared screen prefabs
    tools/make_kitchens.py --check    # exit 1 when a written file differs from what it would write

Design
------
A kitchen scene is four roots over the single services: the wall behind the counter, the
"Kitchen" (the restaurant's Table, its managers, customers, counter places and stations), the
"Canvas" (the in-level screens and the UiMAnager that drives them) and the tutorial overlay.

- The in-level screens (top bar, pause with the boost bar, exit, warning, second chance, rate,
  candy purchase, results, loading, combo, treat buttons) are the same in every restaurant, so
  each is one prefab written here ("Kitchen Top Bar" …). Inside a prefab paths start at its own
  root; what a screen needs from outside (the UiMAnager on "Canvas", the Table on "Kitchen", the
  top bar's boost slots) is listed once per prefab beside its builder in SCREENS and set by
  overrides where the scene places it.
  Every placement keeps the root names of the screens, so scripts reach the same paths in every
  restaurant ("Canvas/Pause Backdrop/Pause/Continue").
- Customers and counter places are shared too: kitchen_customers() builds them from the
  restaurant's figure count, place count and customer looks. There are always more figures than
  places, since a leaver still walks out when the next send comes.
- What differs between restaurants is one RESTAURANTS entry: the scene name, the Table and
  manager classes, the map the results return to, the tutorial levels, a station function that
  lays out its stoves, plates, tiles and machines, and TUTORIAL_TARGETS, the objects the guided
  steps point at by index. Restaurant 2 … 7 add an entry and a station function.
- Object names of unlockable objects carry the restaurant ("Table1 Octopus Sandwich"): the unlock
  key is the name, so names are unique over the whole game. The unlock list (the Table's
  unlockItemsbyLevel) is in the order tools/make_levels.py indexes it by.

Layout: the canvas is 1920 x 1080 with (0, 0) at the centre and y up. The top bar takes the top
120 units, customers stand in front of the wall above the counter, and the stations sit on the
counter below: each line's plates above its stoves, its add-on tiles beside the plates, its raw
tile beside the stoves, the machines at the ends of the counter top with their glass holders.
Everything tapped is at least 120 units across.
"""

import argparse
import os
import sys

from scene_parts import PREFABS_DIR as PREFABS, ROOT, SCENES, obj, service_objects, write_or_check

# ---- Colours and text styles

INK = [0.36, 0.22, 0.13, 1]
WHITE = [1, 1, 1, 1]
DIM = [0, 0, 0, 0.55]
OUTLINE_DARK = [0.24, 0.14, 0.07, 1]
OUTLINE = {"button_green": [0.08, 0.3, 0.1, 1], "button_red": [0.45, 0.06, 0.06, 1],
           "button_blue": [0.05, 0.2, 0.45, 1], "button_orange": [0.45, 0.2, 0.02, 1],
           "button_purple": [0.25, 0.1, 0.4, 1]}
CENTRE = 4
SLICE = 44

# The roots every kitchen scene names its objects under.
KITCHEN = "Kitchen"
UI = {"object": "Canvas", "component": "UiMAnager"}
RESULTS = {"object": "Canvas/Results", "component": "GameComplete"}


# ---- Building blocks

def image(sprite=None, color=None, tap=True, fill=None, origin=None, sliced=None, aspect=False, amount=None):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not tap:
        f["raycastTarget"] = False
    if fill is not None:
        f["fillMethod"] = fill
    if origin is not None:
        f["fillOrigin"] = origin
    if amount is not None:
        f["fillAmount"] = amount
    if sliced:
        f["sliced"] = True
        f["sliceBorder"] = sliced[0]
        if len(sliced) > 1:
            f["sliceScale"] = sliced[1]
    if aspect:
        f["preserveAspect"] = True
    return {"class": "Image", "fields": f} if f else {"class": "Image"}


HORIZONTAL, VERTICAL, RADIAL = 1, 2, 3
BOTTOM = 2


def pic(name, sprite, size, pos=(0, 0), active=True, tap=False, children=None, scale=None, color=None):
    return obj(name, size, pos, [image(sprite, color=color, tap=tap, aspect=True)], children, active, scale)


def text(name, value, size, pos=(0, 0), font_size=36, color=INK, display=True, outline=None, wrap=True):
    f = {"text": value, "fontSize": font_size, "color": color, "alignment": CENTRE}
    if display:
        f["font"] = 1
    if outline:
        f["outlineColor"] = outline
        f["outlineWidth"] = 4
    if not wrap:
        f["wrap"] = False
    return obj(name, size, pos, [{"class": "Text", "fields": f}])


def action(op, target=None, object_arg=None, number=None):
    f = {"action": op}
    if target is not None:
        f["target"] = target
    if object_arg is not None:
        f["object"] = object_arg
    if number is not None:
        f["number"] = number
    return {"class": "ButtonAction", "fields": f}


def button(name, label, pos, op, sprite="button_green", size=(320, 120), target=None, object_arg=None, icon=None,
           interactable=True, active=True):
    """An art button with an outlined caption. target None: wired where the screen is placed."""
    children = []
    if icon:
        children.append(pic("Icon", icon, (size[1] * 0.7, size[1] * 0.7), (-size[0] / 2 + size[1] * 0.55, 0)))
    if label is not None:
        shift = size[1] * 0.3 if icon else 0
        children.append(text("Caption", label, (size[0] - 24 - 2 * shift, size[1]), (shift, 0), 42, WHITE,
                             outline=OUTLINE.get(sprite, OUTLINE_DARK), wrap=False))
    comps = [image(sprite, sliced=(SLICE,) if sprite.startswith("button_") and "round" not in sprite else None),
             {"class": "Button", "fields": {} if interactable else {"interactable": False}},
             action(op, target, object_arg)]
    return obj(name, size, pos, comps, children, active)


def backdrop(name, panel):
    """A dimming backdrop that takes the taps meant for the kitchen below, over its dialog panel."""
    return obj(name, (1920, 1080), (0, 0), [image(color=DIM)], [panel], active=False)


def panel(name, size, children):
    return obj(name, size, (0, 0), [image("panel_cream", tap=False, sliced=(SLICE,))], children, active=False)


def ref(path, component=None, index=None):
    if component is None:
        return path
    r = {"object": path, "component": component}
    if index is not None:
        r["index"] = index
    return r


# ---- Shared kitchen screens (prefabs)

def counter_pill(name, icon, pos, width=230):
    """A dark pill with an icon at its left end, behind a number of the top bar."""
    return [obj(name + " Back", (width, 80), pos, [image("bar_back", tap=False, sliced=(60, 0.32))]),
            pic(name + " Icon", icon, (84, 84), (pos[0] - width / 2 + 10, pos[1]))]


def number_text(name, value, size, pos):
    return text(name, value, size, pos, 44, WHITE, outline=OUTLINE_DARK, wrap=False)


def top_bar():
    r = "Top Bar"
    y = 0
    kids = []
    kids += counter_pill("Coins", "coin_icon", (-800, y))
    kids.append(number_text("Coins", "0", (160, 64), (-780, y)))
    kids += counter_pill("Gems", "gem_icon", (-530, y))
    kids.append(number_text("Gems", "0", (160, 64), (-510, y)))
    kids += counter_pill("Clock", "clock_icon", (-240, y), 260)
    # The clock counts down seconds in a time job and the customers still to come otherwise; its
    # icon says which.
    kids.append(obj("Clock", (200, 80), (-220, y), [{"class": "TimerOrCustomer", "fields": {
        "textOfTask": f"{r}/Clock/Count", "timeToAdd": 40, "customerOfTimer": f"{r}/Clock Icon",
        "customerOrTimerSprite": ["clock_icon", "customer_2_waiting"]}}],
        [number_text("Count", "", (200, 64), (0, 0))]))
    # The target: what the job asks for, with a bar that fills towards it.
    kids.append(obj("Target Back", (360, 96), (90, y), [image("bar_back", tap=False, sliced=(60, 0.36))]))
    kids.append(pic("Target Icon", "trophy_icon", (84, 84), (-70, y)))
    kids.append(obj("Target", (300, 80), (120, y), [{"class": "TargetedScript", "fields": {
        "targetTotalText": f"{r}/Target/Total", "targetCurrentText": f"{r}/Target/Current",
        "fillBar": f"{r}/Target/Bar", "sideTargetImage": f"{r}/Side Target",
        "sideTargetSprites": [None, "rule_no_angry", "rule_no_burn", "rule_no_bin"]}}], [
        number_text("Current", "0", (120, 56), (-50, 10)),
        number_text("Total", "/0", (120, 56), (60, 10)),
        obj("Bar Track", (230, 20), (0, -26), [image("bar_track", tap=False)]),
        obj("Bar", (230, 20), (0, -26), [image("bar_fill_green", tap=False, fill=HORIZONTAL, sliced=(60, 0.15))]),
    ]))
    # The boosts bought for this job show in these slots.
    slots = [obj(f"Slot {i}", (76, 76), (-160 + 80 * i, 0)) for i in range(5)]
    icons = [pic(f"Icon {i}", s, (76, 76), (-160, 0), active=False)
             for i, s in enumerate(["boost_calm", "boost_no_burn", "boost_instant_cook", "boost_double_coins", "boost_auto_serve"])]
    kids.append(obj("Power Ups", (420, 80), (480, y), children=slots + icons))
    kids.append(side_target_badge())
    kids.append(button("Shop Button", None, (760, y - 6), "openShopDialogue", "shop_icon", (130, 130)))
    kids.append(button("Pause Button", None, (893, y - 6), "clickOnPauseButton", "button_round_blue", (130, 130),
                       interactable=False))
    kids[-1]["children"] = [pic("Icon", "pause_icon", (84, 84))]
    return obj(r, (1920, 140), (0, 470), children=kids)


def side_target_badge():
    """The job's side rule, under the target; shown only on a job that has one. The side-target
    hints point at it."""
    return obj("Side Target", (72, 72), (90, -78), [image("rule_no_angry", tap=False)])


def treat_bar():
    return obj("Treat Bar", (300, 150), children=[
        {"prefab": "Candy Button", "transform": {"position": [-75, 0]}},
        {"prefab": "Cupcake Button", "transform": {"position": [75, 0]}},
    ])


def combo():
    r = "Combo"
    # Between combos nothing shows: the circle is empty and the stars are off. A combo fills the
    # circle, which drains over its window, and lights one star per step.
    steps = []
    for i in range(3):
        step = pic(f"Step {i + 1}", "star_icon", (50, 50), (-55 + 55 * i, -62))
        step["components"][0]["enabled"] = False
        steps.append(step)
    return obj(r, (200, 160), children=[
        obj("Circle", (110, 110), components=[image("badge_gold", tap=False, fill=RADIAL, amount=0)]),
    ] + steps, components=[{"class": "Combo", "fields": {
        "comboTimer": 5.0, "animateCircle": f"{r}/Circle",
        "comboCounterImages": [f"{r}/Step {i + 1}" for i in range(3)]}}])


def pause_dialog():
    r = "Pause Backdrop"
    p = f"{r}/Pause"
    kids = [
        text("Title", "PAUSED", (500, 80), (0, 300), 60),
        text("Level", "", (500, 60), (0, 220), 40, display=False),
        button("Continue", "Continue", (-190, 100), "clickOnContineuButton", "button_green", object_arg=p),
        button("Exit", "Exit", (190, 100), "clickOnExitButton", "button_red"),
        text("Boosts Title", "Boosts for this job", (700, 56), (0, -50), 36),
        {"prefab": "Boost Bar", "transform": {"position": [0, -200]}},
    ]
    dialog = panel("Pause", (980, 820), kids)
    b = backdrop(r, dialog)
    b["children"] += [{"prefab": "Boost Dialog"}, {"prefab": "Boost Information"}]
    return b


def exit_dialog():
    r = "Exit Backdrop"
    return backdrop(r, panel("Exit", (900, 560), [
        pic("Icon", "exit_icon", (130, 130), (0, 150)),
        text("Question", "Leave the kitchen? It costs one energy.", (800, 120), (0, 20), 40),
        button("Yes", "Yes", (-200, -170), "clickOnYesEnergyButton", "button_red"),
        button("No", "No", (200, -170), "clickOnContineuButton", "button_green", object_arg=f"{r}/Exit"),
    ]))


def warning_dialog():
    r = "Warning Backdrop"
    return backdrop(r, panel("Warning", (900, 640), [
        pic("Icon", "hourglass_icon", (110, 110), (0, 220)),
        text("Heading", "", (760, 64), (0, 120), 44),
        text("Question", "", (800, 100), (0, 20), 36, display=False),
        pic("Count Icon", "gift_icon", (64, 64), (-50, -70)),
        text("Count", "", (160, 56), (30, -70), 40),
        button("Buy", "Buy", (-200, -200), "clickOnBuyButtonOfWarningDialogue", "button_green"),
        button("No", "No", (200, -200), "clickOnNoButtonOfWarningDialogues", "button_red", object_arg=f"{r}/Warning"),
    ]))


def second_chance_dialog():
    r = "Second Chance Backdrop"
    return backdrop(r, panel("Second Chance", (900, 640), [
        pic("Icon", "heart_icon", (110, 110), (0, 220)),
        text("Message", "", (800, 120), (0, 90), 40),
        pic("Count Icon", "heart_icon", (64, 64), (-50, -40)),
        text("Count", "", (160, 56), (30, -40), 40),
        button("Buy", "Buy", (-200, -200), "clickOnBuyButtonOfSecondChanceDialogue", "button_green"),
        button("No", "No", (200, -200), "clickOnNoButtonOfWarningDialogues", "button_red",
               object_arg=f"{r}/Second Chance"),
    ]))


def rate_dialog():
    r = "Rate Backdrop"
    return backdrop(r, panel("Rate", (1100, 560), [
        pic("Icon", "star_glow", (120, 120), (0, 160)),
        text("Question", "Do you like cooking here?", (900, 80), (0, 40), 44),
        button("Like", "Like", (-340, -160), "clickOnLikeButton", "button_green", icon="thumbs_up"),
        button("Dislike", "Dislike", (0, -160), "clickOnDontLikeButton", "button_red", icon="thumbs_down"),
        button("Not Now", "Not now", (340, -160), "clickOnNotNow", "button_blue"),
    ]))


# Ten candies for this many gems; the buy button hands it to the screen controller.
CANDY_PACK = 10
CANDY_PACK_PRICE = 20


def candy_dialog():
    """Opened by the candy button with no candy left: a pack of candies for gems. Short of gems,
    the buy button leads to the shop's gem pane and back here when the shop closes."""
    r = "Candy Backdrop"
    buy = button("Buy", str(CANDY_PACK_PRICE), (0, -250), "buyDazzler", "button_green", (340, 130), icon="gem_icon")
    buy["components"][2]["fields"]["number"] = CANDY_PACK_PRICE
    return backdrop(r, panel("Candy", (900, 760), [
        obj("Ribbon", (640, 160), (0, 360), [image("ribbon_green", tap=False)], [
            text("Title", "SWEET CANDIES", (520, 80), (0, 16), 46, WHITE, outline=OUTLINE["button_green"],
                 wrap=False)]),
        pic("Icon", "candy", (150, 150), (0, 200)),
        text("Effect", "A candy calms every waiting customer at once: their patience fills up and holds for "
             "30 seconds.", (780, 150), (0, 50), 38, display=False),
        pic("Pack Icon", "candy", (80, 80), (-110, -90)),
        text("Pack", f"x {CANDY_PACK}", (200, 70), (20, -90), 48, wrap=False),
        buy,
        button("Close", None, (390, 320), "clickOnCrossOfDialogues", "button_close", (120, 120),
               object_arg=f"{r}/Candy"),
    ]))


def results():
    """The level driver's results object with its two screens: the win and the loss."""
    rows = []
    for i, (name, icon) in enumerate([("Coins Row", "coin_icon"), ("Gems Row", "gem_icon"), ("Key Row", "key_icon"),
                                      ("Combo Row", "fire_icon")]):
        rows.append(obj(name, (600, 70), (0, 150 - 70 * i), children=[
            pic("Icon", icon, (70, 70), (-220, 0)),
            text("Value", "", (400, 64), (20, 0), 44)], active=False))
    complete = panel("Complete", (980, 860), [
        obj("Ribbon", (640, 160), (0, 380), [image("ribbon_green", tap=False)], [
            text("Title", "", (500, 80), (0, 16), 46, WHITE, outline=OUTLINE["button_green"])]),
        pic("Stars", "star_glow", (120, 120), (0, 250)),
    ] + rows + [
        {"prefab": "Video Button", "transform": {"position": [0, -170]}},
        button("Home", "Map", (0, -320), "clickOnHome", "button_blue", target=None, active=False),
    ])
    fail = panel("Fail", (980, 760), [
        obj("Ribbon", (640, 160), (0, 330), [image("ribbon_red", tap=False)], [
            text("Title", "", (500, 80), (0, 16), 46, WHITE, outline=OUTLINE["button_red"])]),
        pic("Icon", "face_sad", (120, 120), (0, 200)),
        pic("Coins Icon", "coin_icon", (70, 70), (-90, 80)),
        text("Coins", "", (200, 64), (30, 80), 44),
        pic("Target Icon", "trophy_icon", (70, 70), (-130, -10)),
        text("Reached", "", (120, 64), (-20, -10), 44),
        text("Wanted", "", (140, 64), (55, -10), 44),
        button("Replay", "Replay", (-200, -230), "clickOnReplay", "button_green"),
        button("Home", "Map", (200, -230), "clickOnHome", "button_blue"),
    ])
    r = "Results"
    c = f"{r}/Complete Backdrop/Complete"
    f = f"{r}/Fail Backdrop/Fail"
    return obj(r, (1920, 1080), components=[{"class": "GameComplete", "fields": {
        "levelCompleteDialogue": c, "levelFailDialogue": f,
        "combinationOfReward": [f"{c}/Coins Row", f"{c}/Gems Row", f"{c}/Key Row", f"{c}/Combo Row"],
        "nextButtons": [f"{c}/Home"], "levelText": [f"{c}/Ribbon/Title", f"{f}/Ribbon/Title"],
        "targetTextForLevelFail": [f"{f}/Reached", f"{f}/Wanted"], "earnedCoinsOnLevelFail": f"{f}/Coins",
        "keyText": f"{c}/Key Row/Value", "gemsText": f"{c}/Gems Row/Value", "totalCoinsText": f"{c}/Coins Row/Value",
        "comboText": f"{c}/Combo Row/Value"}}],
        children=[backdrop("Complete Backdrop", complete), backdrop("Fail Backdrop", fail)])


def loading():
    return obj("Loading", (1920, 1080), components=[image("map_background_loading")], active=False, children=[
        pic("Chef", "cook_icon", (220, 220), (0, 120)),
        text("Tip", "", (1300, 120), (0, -200), 40, WHITE, outline=OUTLINE_DARK),
        obj("Bar Back", (820, 50), (0, -330), [image("bar_back", tap=False, sliced=(60, 0.4))]),
        obj("Bar", (800, 34), (0, -330), [image("bar_fill_green", tap=False, fill=HORIZONTAL, sliced=(60, 0.25))]),
        text("Percent", "", (400, 60), (0, -400), 40, WHITE, outline=OUTLINE_DARK),
    ])


# prefab name -> (builder, [(path in the prefab, component, field, value)]): the references a
# placed screen takes from the scene. "{canvas}" is the placed canvas path.
SCREENS = {
    "Kitchen Top Bar": (top_bar, [
        ("Clock", "TimerOrCustomer", "uiManager", "{canvas}"),
        ("Shop Button", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Pause Button", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
    ]),
    "Kitchen Treat Bar": (treat_bar, [
        ("Candy Button", "Candy", "coolCandiesManager", "{kitchen}/Treats"),
        ("Candy Button", "Candy", "parent", "{canvas}/Treat Flights"),
        ("Cupcake Button", "CupCakes", "coolCandiesManager", "{kitchen}/Treats"),
        ("Cupcake Button", "CupCakes", "parent", "{canvas}/Treat Flights"),
    ]),
    "Kitchen Combo": (combo, []),
    "Kitchen Pause Dialog": (pause_dialog, [
        ("Pause/Continue", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Pause/Continue", "ButtonAction", "object", "{canvas}/Pause Backdrop/Pause"),
        ("Pause/Exit", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
    ] + [("Pause/Boost Bar", "BoostsManager", f, v) for f, v in [
        ("ui", "{canvas}"),
        ("bootsDialogue", "{canvas}/Pause Backdrop/Boost Dialog"),
        ("dialogueInformationPart", "{canvas}/Pause Backdrop/Boost Dialog/Information Part"),
        ("dialogueInformation", "{canvas}/Pause Backdrop/Boost Information"),
        ("moreGemsRequiredObject", "{canvas}/Pause Backdrop/Boost Dialog/Information Part/More Gems"),
        ("buyGemsButton", "{canvas}/Pause Backdrop/Boost Dialog/Buy Gems"),
        ("buyBoostButton", "{canvas}/Pause Backdrop/Boost Dialog/Buy Boost"),
        ("getFreeButton", "{canvas}/Pause Backdrop/Boost Dialog/Get Free"),
        ("textForStatment", "{canvas}/Pause Backdrop/Boost Dialog/Information Part/Statement"),
        ("textOfInformation", "{canvas}/Pause Backdrop/Boost Dialog/Information Part/Information"),
        ("informationOfunlockItem", "{canvas}/Pause Backdrop/Boost Information/Unlock Text"),
        ("priceText", "{canvas}/Pause Backdrop/Boost Dialog/Price"),
        ("powerUpImages", [f"{{canvas}}/Top Bar/Power Ups/Icon {i}" for i in range(5)]),
        ("positions", [f"{{canvas}}/Top Bar/Power Ups/Slot {i}" for i in range(5)]),
    ]] + [(f"Boost Dialog/{b}", "ButtonAction", "target",
           {"object": "{canvas}/Pause Backdrop/Pause/Boost Bar", "component": "BoostsManager"})
          for b in ("Buy Boost", "Buy Gems", "Get Free", "Close")] + [
        ("Boost Information/Close", "ButtonAction", "target",
         {"object": "{canvas}/Pause Backdrop/Pause/Boost Bar", "component": "BoostsManager"}),
    ]),
    "Kitchen Exit Dialog": (exit_dialog, [
        ("Exit/Yes", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Exit/No", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Exit/No", "ButtonAction", "object", "{canvas}/Exit Backdrop/Exit"),
    ]),
    "Kitchen Warning Dialog": (warning_dialog, [
        ("Warning/Buy", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Warning/No", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Warning/No", "ButtonAction", "object", "{canvas}/Warning Backdrop/Warning"),
    ]),
    "Kitchen Second Chance Dialog": (second_chance_dialog, [
        ("Second Chance/Buy", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Second Chance/No", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Second Chance/No", "ButtonAction", "object", "{canvas}/Second Chance Backdrop/Second Chance"),
    ]),
    "Kitchen Candy Dialog": (candy_dialog, [
        ("Candy/Buy", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Candy/Close", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"}),
        ("Candy/Close", "ButtonAction", "object", "{canvas}/Candy Backdrop/Candy"),
    ]),
    "Kitchen Rate Dialog": (rate_dialog, [
        (f"Rate/{b}", "ButtonAction", "target", {"object": "{canvas}", "component": "UiMAnager"})
        for b in ("Like", "Dislike", "Not Now")]),
    "Kitchen Results": (results, [
        ("", "GameComplete", "table", "{kitchen}"),
        ("Complete Backdrop/Complete/Video Button", "Korvel_Rewarded_Canvas", "gameComplete",
         {"object": "{canvas}/Results", "component": "GameComplete"}),
        ("Complete Backdrop/Complete/Home", "ButtonAction", "target", {"object": "{canvas}/Results", "component": "GameComplete"}),
        ("Fail Backdrop/Fail/Replay", "ButtonAction", "target", {"object": "{canvas}/Results", "component": "GameComplete"}),
        ("Fail Backdrop/Fail/Home", "ButtonAction", "target", {"object": "{canvas}/Results", "component": "GameComplete"}),
    ]),
    "Kitchen Loading": (loading, []),
}


def fill_in(value, names):
    if isinstance(value, str):
        return value.format(**names)
    if isinstance(value, list):
        return [fill_in(v, names) for v in value]
    if isinstance(value, dict):
        return {k: fill_in(v, names) for k, v in value.items()}
    return value


def place(prefab, names, pos=(0, 0), extra=()):
    """A placed screen prefab, wired to the scene by the references SCREENS lists for it."""
    overrides = []
    for path, component, field, value in list(SCREENS[prefab][1]) + list(extra):
        o = {"component": component, "field": field, "value": fill_in(value, names)}
        if path:
            o = {"path": path, **o}
        overrides.append(o)
    p = {"prefab": prefab}
    if tuple(pos) != (0, 0):
        p["transform"] = {"position": list(pos)}
    if overrides:
        p["overrides"] = overrides
    return p


def canvas(r):
    """The in-level screens over the kitchen, with the UiMAnager that opens and closes them."""
    names = {"canvas": "Canvas", "kitchen": "Kitchen"}
    c = "Canvas"
    kids = [
        place("Kitchen Top Bar", names),
        place("Kitchen Treat Bar", names, r["treat_bar_at"]),
        obj("Treat Flights", (1920, 1080)),
        place("Kitchen Combo", names, r["combo_at"]),
        place("Kitchen Pause Dialog", names),
        place("Kitchen Exit Dialog", names),
        place("Kitchen Warning Dialog", names),
        place("Kitchen Second Chance Dialog", names),
        place("Kitchen Rate Dialog", names),
        place("Kitchen Candy Dialog", names),
        place("Kitchen Results", names),
        {"prefab": "Shop Dialog", "overrides": [
            {"path": "Shop", "component": "Shop", "field": "ui", "value": UI},
            {"path": "Shop/Close", "component": "ButtonAction", "field": "target", "value": UI}]},
        place("Kitchen Loading", names),
    ]
    fields = {
        "table": "Kitchen", "gamePlayUI": f"{c}/Top Bar", "pauseButton": f"{c}/Top Bar/Pause Button",
        "timerOrCustomer": f"{c}/Top Bar/Clock", "targetedScript": f"{c}/Top Bar/Target",
        "textForCoins": [f"{c}/Top Bar/Coins"], "textForGems": [f"{c}/Top Bar/Gems"],
        # The bars' numbers are written once per bar icon, so each number needs its icon here.
        "coinsForShowOnBar": [{"object": f"{c}/Top Bar/Coins Icon", "component": "Image"}],
        "gemsForShowOnBar": [{"object": f"{c}/Top Bar/Gems Icon", "component": "Image"}],
        "combo": f"{c}/Combo", "gameComplete": f"{c}/Results",
        "pauseDialogue": f"{c}/Pause Backdrop/Pause", "levelNumberOnPauseDialogue": f"{c}/Pause Backdrop/Pause/Level",
        "boostManager": f"{c}/Pause Backdrop/Pause/Boost Bar",
        "exitDialogue": f"{c}/Exit Backdrop/Exit",
        "warningDialogue": f"{c}/Warning Backdrop/Warning", "warningdialogueText": f"{c}/Warning Backdrop/Warning/Question",
        "warningHeading": f"{c}/Warning Backdrop/Warning/Heading",
        "totalNumberOfAvailableExtraCustomerOrSeconds": f"{c}/Warning Backdrop/Warning/Count",
        "secondChanceDialogue": f"{c}/Second Chance Backdrop/Second Chance",
        "secondChanceText": f"{c}/Second Chance Backdrop/Second Chance/Message",
        "totalNumberOfSecondChance": f"{c}/Second Chance Backdrop/Second Chance/Count",
        "rateDialogue": f"{c}/Rate Backdrop/Rate",
        "buyDazllerDialogue": f"{c}/Candy Backdrop/Candy",
        "shopDialogue": f"{c}/Shop Backdrop/Shop",
        "loading": f"{c}/Loading", "fillLoadingImage": f"{c}/Loading/Bar", "loadingProgessNumber": f"{c}/Loading/Percent",
        "tipsText": f"{c}/Loading/Tip", "Tips": r["tips"],
    }
    return obj(c, (1920, 1080), components=[{"class": "UiMAnager", "fields": fields}], children=kids)


# ---- Customers and counter places (shared)

def kitchen_customers(r, k):
    """Counter places, customer figures and where they come from and go. k: the Kitchen's path."""
    cm = f"{k}/Customers"
    places = []
    for i, x in enumerate(r["places_x"]):
        places.append(obj(f"Place {i + 1}", (10, 10), (x, r["customer_y"]), [{"class": "CustomerStayPosition", "fields": {
            "customerManager": cm, "timeToReachPosition": 1.2, "timeToOutPosition": 1.2}}]))
    figures = []
    looks = r["customer_looks"]
    for i in range(r["figures"]):
        look = looks[i % len(looks)]
        figures.append(customer(f"Customer {i + 1}", cm, look, i % 2 == 0, k))
    kids = [obj("Arrive", (10, 10), (-1200, r["customer_y"])), obj("Leave", (10, 10), (1200, r["customer_y"]))]
    comps = [{"class": r["classes"]["customerManager"], "fields": {
        "table": k, "candyParticles": f"{cm}/Candy Sparkles",
        "customerStayPosition": [f"{cm}/Place {i + 1}" for i in range(len(places))],
        "customer": [f"{cm}/Customer {i + 1}" for i in range(len(figures))]}}]
    kids.append(pic("Candy Sparkles", "sparkles", (1600, 300), (0, r["customer_y"]), active=False))
    return obj("Customers", (1920, 1080), components=comps, children=kids + places + figures)


SLOTS_PER_BUBBLE = 3
ICONS_PER_SLOT = 5


def order_slot(i, y):
    """One dish of an order on a pill of its own: its icons in a row (the plate or glass first,
    larger), and the tick shown when it is served."""
    icons = []
    # The first item sits on the plate, the others follow to its right.
    xs, scales = [-85, -62, -8, 46, 100], [0.95, 0.6, 0.55, 0.55, 0.55]
    for j in range(ICONS_PER_SLOT):
        icons.append(obj(f"Icon {j}", (128, 128), (xs[j], 0), [image(tap=False), {"class": "IngridientName"}],
                         active=False, scale=scales[j]))
    icons.append(pic("Done", "check_icon", (84, 84), (0, 0), active=False))
    return obj(f"Slot {i}", (290, 100), (0, y), [image("panel_cream", tap=False, sliced=(SLICE, 0.5))], icons,
               active=False)


def customer(name, cm, look, is_man, k):
    p = f"{cm}/{name}"
    slots_y = [100, -4, -108]
    box = obj("Order Box", (290, 310), (180, 10), None,
              [order_slot(i, y) for i, y in enumerate(slots_y)] +
              [obj(f"Slot Home {i}", (10, 10), (0, y)) for i, y in enumerate(slots_y)], active=False)
    fields = {
        "customerManager": cm, "orderBox": f"{p}/Order Box", "body": f"{p}/Body",
        "orders": [f"{p}/Order Box/Slot {i}" for i in range(SLOTS_PER_BUBBLE)],
        "ordersPositions": [f"{p}/Order Box/Slot Home {i}" for i in range(SLOTS_PER_BUBBLE)],
        "coinsParticles": f"{p}/Coins", "positionsOfCustomer": [f"{cm}/Leave", f"{cm}/Arrive"],
        "positionsOfMoveTargetImages": [f"{p}/Icon Stop {i}" for i in range(3)],
        "textPositions": [f"{p}/Text Stop {i}" for i in range(2)],
        "patienceBar": f"{p}/Patience/Bar", "targetedImage": f"{p}/Task Icon",
        "coinsText": f"{p}/Combo Text", "coinsCollectText": f"{p}/Payment Text",
        "patienceBars": ["bar_fill_green", "bar_fill_red"],
        "imagesOfTarget": ["coin_icon", "dish_icon", "thumbs_up"],
        "bodySprites": [f"{look}_waiting", f"{look}_pleased", f"{look}_angry"],
        "isMan": is_man,
    }
    kids = [
        pic("Body", f"{look}_waiting", (240, 240)),
        box,
        obj("Patience", (220, 30), (0, 150), children=[
            obj("Track", (220, 30), components=[image("bar_back", tap=False, sliced=(60, 0.24))]),
            obj("Bar", (204, 18), components=[image("bar_fill_green", tap=False, fill=HORIZONTAL, sliced=(60, 0.14))]),
        ], active=False),
        obj("Task Icon", (128, 128), (-95, 95), [image("coin_icon", tap=False)], scale=0.45),
        text("Combo Text", "", (260, 60), (0, 180), 40, WHITE, outline=OUTLINE_DARK),
        text("Payment Text", "", (260, 60), (0, 120), 44, WHITE, outline=OUTLINE["button_green"]),
        pic("Coins", "coin_stack", (90, 90), (0, 60), active=False),
        obj("Icon Stop 0", (10, 10), (-95, 95)), obj("Icon Stop 1", (10, 10), (0, 200)), obj("Icon Stop 2", (10, 10), (0, 140)),
        obj("Text Stop 0", (10, 10), (0, 220)), obj("Text Stop 1", (10, 10), (0, 120)),
    ]
    return obj(name, (240, 240), (-1200, 0), [{"class": "Customer", "fields": fields}], kids, active=False)


# ---- Restaurant 1: octopus and cuttlefish, juice and cake


# The two main-item lines, left (octopus) and right (cuttlefish): (line, raw class, stove class,
# plate class, tile art, raw/cooked/burnt looks, on-plate looks by stage, side).
T1_LINES = [
    {"key": "Octopus", "label": "Octopus", "side": -1, "raw": "Table1_Octopus", "stove": "Table1_OctopusStove",
     "plate": "Table1_OctopusPlate", "plate_art": "plate_octopus",
     "looks": [["octopus_raw", "octopus_cooked", "octopus_burnt"], ["octopus_raw_1", "octopus_cooked_1", "octopus_burnt"],
               ["octopus_raw_2", "octopus_cooked_2", "octopus_burnt"]],
     "tile": ["octopus_tile", "octopus_tile_1", "octopus_tile_2"],
     "in_plate": ["onplate_octopus", "onplate_octopus_1", "onplate_octopus_2"],
     # add-on tiles next to the plates, outermost last
     "addons": [("Table1 Octopus Sandwich", "Table1_OctopusSandwich", "sandwich"),
                ("Table1 Octopus Salad", "Table1_OctopusSalad", "octopus_salad"),
                ("Table1 Octopus Fries", "Table1_OctopusFries", "fries")]},
    {"key": "Cuttle Fish", "label": "Cuttlefish", "side": 1, "raw": "Table1_CuttleFish", "stove": "Table1_CuttleFishStove",
     "plate": "Table1_CuttleFishPlate", "plate_art": "plate_cuttlefish",
     "looks": [["cuttlefish_raw", "cuttlefish_cooked", "cuttlefish_burnt"],
               ["cuttlefish_raw_1", "cuttlefish_cooked_1", "cuttlefish_burnt"],
               ["cuttlefish_raw_2", "cuttlefish_cooked_2", "cuttlefish_burnt"]],
     "tile": ["cuttlefish_tile", "cuttlefish_tile_1", "cuttlefish_tile_2"],
     "in_plate": ["onplate_cuttlefish", "onplate_cuttlefish_1", "onplate_cuttlefish_2"],
     "addons": [("Table1 Cuttle Fish Bread", "Table1_CuttleFishBread", "bread"),
                ("Table1 Cuttle Fish Salad", "Table1_CuttleFishSalad", "tomato_salad"),
                ("Table1 Cuttle Fish Sauce", "Table1_CuttleFishSauce", "red_sauce")]},
]

# The scene's unlockItemsbyLevel: a job's "Unlock Items" numbers index this list, and
# tools/make_levels.py finds its indexes here by object name.
T1_UNLOCKS = ["Table1 Octopus Sandwich", "Table1 Cuttle Fish Bread", "Table1 Octopus Salad",
              "Table1 Cuttle Fish Salad", "Table1 Octopus Fries", "Table1 Cuttle Fish Sauce"]

STOVE_Y, PLATE_Y, COUNTER_Y = -420, -205, -20
STATION_X = (220, 360, 500)       # stoves and plates of a line, from the centre outwards
ADDON_X = (640, 768, 895)         # add-on tiles of a line, from the centre outwards
RAW_X = 730                       # the raw tile beside the stoves
HOLDER_X = (440, 575, 710)        # glass holders, from the centre outwards
MACHINE_X = 860


def stages(base):
    """Per-stage looks of an art name: stage 0 is the name itself."""
    return [base, f"{base}_1", f"{base}_2"]


def t1_stove(line, i):
    side = line["side"]
    name = f"Table1 {line['key']} Stove {i + 1}"
    p = f"{KITCHEN}/Stations/{name}"
    timer = obj("Timer", (128, 128), (0, 92), [image("timer_disc", tap=False)], [
        obj("Ring", (128, 128), components=[image("timer_ring_cook", tap=False, fill=RADIAL)]),
        pic("Sign", "cook_icon", (60, 60)),
    ], active=False)
    kids = [
        obj("Spot", (10, 10), (0, 18)),
        pic("Smoke", "steam_puff", (90, 90), (40, 70), active=False),
        pic("Burnt Smoke", "smoke_puff", (110, 110), (0, 80), active=False),
        timer,
        pic("Lock", "lock_icon", (90, 90), (0, 10)),
    ]
    fields = {
        "stoveManager": f"{KITCHEN}/Stove Manager", "unlockedNumber": i, "isLocked": True, "byDefaultUnlock": True,
        "scaleOfItem": 1.0, "positionOfItem": f"{p}/Spot", "timer": f"{p}/Timer", "lockOfStove": f"{p}/Lock",
        "smoke": [f"{p}/Smoke", f"{p}/Burnt Smoke"],
        "counterImages": ["timer_disc", "timer_disc_burn"], "counterChildImages": ["timer_ring_cook", "timer_ring_burn"],
        "counterChild1Images": ["cook_icon", "fire_icon"],
    }
    return obj(name, (140, 140), (side * STATION_X[i], STOVE_Y),
               [image("stove", tap=False), {"class": line["stove"], "fields": fields}], kids)


def t1_plate(line, i):
    side = line["side"]
    holder = f"Table1 {line['key']} Plate Place {i + 1}"
    name = f"Table1 {line['key']} Plate {i + 1}"
    hp = f"{KITCHEN}/Stations/{holder}"
    p = f"{hp}/{name}"
    x = side * STATION_X[i]
    fields = {"plateManager": f"{KITCHEN}/Plate Manager", "unlockedNumber": i, "isLocked": True, "isClickable": True,
              "originalPosition": f"{hp}/Home", "positionOfItems": f"{p}/Items Spot", "parentOfItems": f"{p}/Items"}
    plate = obj(name, (140, 140), (0, 0), [image(line["plate_art"]), {"class": line["plate"], "fields": fields}],
                [obj("Items Spot", (10, 10), (0, 6)), obj("Items", (140, 140))])
    return obj(holder, (140, 140), (x, PLATE_Y), children=[obj("Home", (10, 10)), plate], active=i == 0)


def t1_raw_tile(line):
    side = line["side"]
    name = f"Table1 {line['key']}"
    fields = {"itemManager": f"{KITCHEN}/Item Manager", "isClickable": True, "byDefaultUnlock": True,
              "Upgraded0mages": line["looks"][0], "Upgraded1Images": line["looks"][1], "upgraded2Images": line["looks"][2],
              "itemUpgradeRaw": line["tile"], "itemUpgradeInPlate": line["in_plate"]}
    tile = obj(name, (150, 150), (0, 6), [image(line["tile"][0]), {"class": line["raw"], "fields": fields}],
               [obj("Cooked", (128, 128), components=[image(line["looks"][0][1], color=[1, 1, 1, 0], tap=False)])])
    return obj(f"Table1 {line['key']} Crate", (200, 190), (side * RAW_X, STOVE_Y),
               [image("tile_tray", tap=False)], [tile, text("Label", line["label"], (200, 40), (0, -78), 30, WHITE,
                                                             outline=OUTLINE_DARK, wrap=False)])


def t1_addon_tile(line, i):
    side = line["side"]
    name, cls, art = line["addons"][i]
    fields = {"itemManager": f"{KITCHEN}/Item Manager", "isClickable": True,
              "itemUpgradeRaw": stages(f"{art}_tile"), "itemUpgradeInPlate": stages(f"onplate_{art}"),
              "unlockParticles": f"{KITCHEN}/Stations/{name} Tray/{name}/Sparkles"}
    tile = obj(name, (120, 120), (0, 4), [image(f"{art}_tile"), {"class": cls, "fields": fields}],
               [obj("Sparkles", (130, 130), components=[image("sparkles", tap=False, aspect=True), {
                   "class": "ParticleEffect", "fields": {"loop": False, "duration": 1.5, "deactivateWhenDone": True}}],
                   active=False)])
    return obj(f"{name} Tray", (130, 130), (side * ADDON_X[i], PLATE_Y),
               [image("tile_tray_small", tap=False)], [pic("Lock", "lock_icon", (64, 64)), tile])


def t1_holder(kind, i):
    """A glass holder on the counter top, its glass standing in it."""
    juice = kind == "juice"
    side = -1 if juice else 1
    cls, glass_cls = ("Tabl1_JuiceHolder", "Table1_Juice") if juice else ("Tabl1_CakeHolder", "Table1_Cake")
    name = f"Table1 {'Juice' if juice else 'Cake'} Holder {i + 1}"
    p = f"{KITCHEN}/Stations/{name}"
    x = side * HOLDER_X[i]
    art = "juice" if juice else "cake"
    glass_fields = {"table": KITCHEN, "readyToserveItemHolder": p, "isClickable": True, "byDefaultUnlock": True,
                    "positionOfJug": f"{p}/Jug Spot", "upgradeImages": stages(f"{art}_glass"),
                    "fillImages": stages(f"{art}_fill"),
                    "maker": f"{KITCHEN}/Stations/{'Table1 Juicer' if juice else 'Table1 Cake Maker'}"}
    if juice:
        glass_fields["isDrink"] = True
    glass = obj("Glass", (128, 128), (0, 40), [image(f"{art}_glass"), {"class": glass_cls, "fields": glass_fields}],
                [obj("Fill", (128, 128), components=[image(f"{art}_fill", tap=False, fill=VERTICAL, origin=BOTTOM,
                                                           amount=0)])])
    fields = {"table": KITCHEN, "readyToServeItemHolderManager": f"{KITCHEN}/Holder Manager", "isLocked": True,
              "unlockNumber": i, "glass": f"{p}/Glass", "itemInHolder": f"{p}/Glass",
              "positionOfItem": [f"{p}/Spot"], "reachingTime": 0.3}
    return obj(name, (130, 60), (x, COUNTER_Y - 40), [image("holder", tap=False), {"class": cls, "fields": fields}],
               [obj("Spot", (10, 10), (0, 40)), obj("Jug Spot", (10, 10), POUR[kind]["jug_spot"]), glass], active=False)


# Where a pouring machine stands over a glass and where its stream hangs, worked out from the
# spout (machine-local (+-72, -40), right for the juicer, left for the cake maker), the machine's
# tilt (-57 and 40 degrees) and a 90-unit stream that ends just inside the glass's rim.
POUR = {
    "juice": {"stream_at": (110, -64), "stream_rotation": 57, "jug_spot": (-6, 242)},
    "cake": {"stream_at": (-101, -74), "stream_rotation": -40, "jug_spot": (29, 237)},
}


def t1_machine(kind):
    juice = kind == "juice"
    side = -1 if juice else 1
    name = "Table1 Juicer" if juice else "Table1 Cake Maker"
    cls = "Table1_Juicer" if juice else "Table1_CakeMaker"
    art = "juicer" if juice else "cake_maker"
    stream = "juice_stream" if juice else "cake_stream"
    p = f"{KITCHEN}/Stations/{name}"
    fields = {"makerManager": f"{KITCHEN}/Maker Manager", "byDefaultUnlock": True, "originalPosition": f"{KITCHEN}/Stations/{name} Home",
              "pouringImages": f"{p}/Stream", "timer": f"{p}/Timer", "upgradeImage": stages(art),
              "spriteOfPouring": [f"{stream}_a", f"{stream}_b"],
              "spriteOf0Pouring": [f"{stream}_a", f"{stream}_b"], "spriteOf1Pouring": [f"{stream}_a", f"{stream}_b"],
              "spriteOf2Pouring": [f"{stream}_a", f"{stream}_b"]}
    at = (side * MACHINE_X, COUNTER_Y + 70)
    # The stream hangs from the spout, turned against the machine's tilt so that it falls straight
    # down into the glass while the machine pours (see POUR).
    pour = POUR[kind]
    machine = obj(name, (170, 200), at, [image(art, tap=False), {"class": cls, "fields": fields}], [
        obj("Stream", (50, 90), pour["stream_at"], [image(f"{stream}_a", tap=False)], active=False,
            rotation=pour["stream_rotation"]),
        obj("Timer", (100, 100), (0, 130), [image("timer_disc", tap=False)], [
            obj("Ring", (100, 100), components=[image("timer_ring_cook", tap=False, fill=RADIAL)])], active=False),
    ])
    return [obj(f"{name} Home", (10, 10), at), machine]


def table1_stations():
    kids = [obj("Counter", (1920, 560), (0, -260), [image("counter_front", tap=False)])]
    for line in T1_LINES:
        kids += [t1_plate(line, i) for i in range(3)]
        kids += [t1_stove(line, i) for i in range(3)]
        kids.append(t1_raw_tile(line))
        kids += [t1_addon_tile(line, i) for i in range(3)]
    kids += [t1_holder("juice", i) for i in range(3)]
    kids += [t1_holder("cake", i) for i in range(3)]
    kids += t1_machine("juice") + t1_machine("cake")
    kids.append(obj("Dustbin", (130, 150), (0, PLATE_Y), [image("dustbin", tap=False), {"class": "Dustbin",
                                                                                        "fields": {"table": KITCHEN}}]))
    return obj("Stations", (1920, 1080), children=kids)


def table1_managers():
    s = f"{KITCHEN}/Stations"
    stoves, plates, items, holders = [], [], [], []
    for line in T1_LINES:
        stoves += [f"{s}/Table1 {line['key']} Stove {i + 1}" for i in range(3)]
        plates += [f"{s}/Table1 {line['key']} Plate Place {i + 1}/Table1 {line['key']} Plate {i + 1}" for i in range(3)]
        items.append(f"{s}/Table1 {line['key']} Crate/Table1 {line['key']}")
        items += [f"{s}/{n} Tray/{n}" for n, _, _ in line["addons"]]
    holders = [f"{s}/Table1 Juice Holder {i + 1}" for i in range(3)] + [f"{s}/Table1 Cake Holder {i + 1}" for i in range(3)]
    icons = {
        "table1OctopusPlateSprite": "plate_octopus", "table1CuttleFishPlateSprite": "plate_cuttlefish",
        "table1OctopusSprite": stages("octopus_cooked"), "table1CuttleFishSprite": stages("cuttlefish_cooked"),
        "table1OctopusSaladSprite": stages("octopus_salad_tile"), "table1CuttleFishSaladSprite": stages("tomato_salad_tile"),
        "table1CuttleFishSauceSprite": stages("red_sauce_tile"), "table1OctopusSandwichSprite": stages("sandwich_tile"),
        "table1juiceSprite": stages("juice_glass_full"), "table1CakeSprite": stages("cake_glass_full"),
        "table1OctopusFriesSprite": stages("fries_tile"), "table1CuttleFishBreadSprite": stages("bread_tile"),
    }
    return [
        obj("Stove Manager", components=[{"class": "Table1_StoveManager", "fields": {"table": KITCHEN, "stoves": stoves}}]),
        obj("Plate Manager", components=[{"class": "Table1_PlateManager", "fields": {"table": KITCHEN, "plates": plates}}]),
        obj("Item Manager", components=[{"class": "Table1_ItemManager", "fields": {"table": KITCHEN, "items": items}}]),
        obj("Holder Manager", components=[{"class": "Table1_ReadyToServeItemHolderManager",
                                           "fields": {"table": KITCHEN, "readyToServeHolder": holders}}]),
        obj("Maker Manager", components=[{"class": "MakerManager", "fields": {
            "table": KITCHEN, "makers": [f"{s}/Table1 Juicer", f"{s}/Table1 Cake Maker"]}}]),
        obj("Order Images", components=[{"class": "Table1_OrderImagesHandler", "fields": icons}]),
        obj("Treats", components=[{"class": "CoolCandiesManager", "fields": {"table": KITCHEN, "coolCandies": [
            {"object": "Canvas/Treat Bar/Candy Button", "component": "Candy"},
            {"object": "Canvas/Treat Bar/Cupcake Button", "component": "CupCakes"}]}}]),
    ]


# Step targets of restaurant 1's guided steps, by index (the overlay's objectsForTutorial):
# what each step's text names and the player taps. The tutorial's wiring reads this list.
TUTORIAL_TARGETS = {
    "Table 1": [
        f"{KITCHEN}/Stations/Table1 Octopus Crate/Table1 Octopus",                          # 0 raw octopus
        f"{KITCHEN}/Stations/Table1 Octopus Stove 1",                                       # 1 cooked octopus on its stove
        f"{KITCHEN}/Stations/Table1 Octopus Plate Place 1/Table1 Octopus Plate 1",          # 2 octopus plate
        f"{KITCHEN}/Stations/Table1 Cuttle Fish Crate/Table1 Cuttle Fish",                  # 3 raw cuttlefish
        f"{KITCHEN}/Stations/Table1 Cuttle Fish Stove 1",                                   # 4 cooked cuttlefish on its stove
        f"{KITCHEN}/Stations/Table1 Cuttle Fish Plate Place 1/Table1 Cuttle Fish Plate 1",  # 5 cuttlefish plate
        f"{KITCHEN}/Stations/Table1 Cake Holder 1/Glass",                                   # 6 cake ("T1_C1")
        f"{KITCHEN}/Stations/Table1 Cake Holder 1/Glass",                                   # 7 cake ("T1_C1_Click")
        f"{KITCHEN}/Stations/Table1 Juice Holder 1/Glass",                                  # 8 juice
        f"{KITCHEN}/Stations/Table1 Octopus Sandwich Tray/Table1 Octopus Sandwich",         # 9 sandwich (slot 2)
        f"{KITCHEN}/Stations/Table1 Cuttle Fish Bread Tray/Table1 Cuttle Fish Bread",       # 10 bread (slot 3)
        f"{KITCHEN}/Stations/Table1 Octopus Salad Tray/Table1 Octopus Salad",               # 11 octopus salad (slot 1)
        f"{KITCHEN}/Stations/Table1 Cuttle Fish Salad Tray/Table1 Cuttle Fish Salad",       # 12 cuttlefish salad (slot 1)
        "Canvas/Top Bar/Side Target",                                                  # 13 side-target hints
        f"{KITCHEN}/Stations/Table1 Octopus Fries Tray/Table1 Octopus Fries",               # 14 fries (slot 3)
        f"{KITCHEN}/Stations/Table1 Cuttle Fish Sauce Tray/Table1 Cuttle Fish Sauce",       # 15 sauce (slot 2)
    ],
}
# Whether the overlay is wired to TUTORIAL_TARGETS: a tutorial level's first play switches every
# listed target off until a step points at it, so a restaurant is wired once its chains are walked.
TUTORIAL_WIRED = {"Table 1": True}

RESTAURANTS = [
    {
        "scene": "Table 1",
        "classes": {"table": "Table1", "customerManager": "Table1_CustomerManager"},
        "map": "Level Map From Table 1 to 4",
        "tutorialLevel": 1,
        "unlockItemTutorialLevels": [3, 4, 5, 7, 9, 10],
        "unlocks": [f"{KITCHEN}/Stations/{n} Tray/{n}" for n in T1_UNLOCKS],
        "table_fields": {"tableJug": f"{KITCHEN}/Stations/Table1 Juicer", "cakeJug": f"{KITCHEN}/Stations/Table1 Cake Maker"},
        "wall": "kitchen_wall_sea",
        "stations": table1_stations,
        "managers": table1_managers,
        "places_x": [-760, -300, 160, 620],
        "figures": 6,
        "customer_y": 190,
        "customer_looks": ["customer_1", "customer_2", "customer_3", "customer_4"],
        "treat_bar_at": (0, STOVE_Y),
        "combo_at": (0, -20),
        "tips": ["Tap a raw octopus to put it on a free stove.", "Tap cooked food to move it to a plate.",
                 "Tap a full plate to serve the customer who ordered it.",
                 "Tap a plate twice quickly to throw a wrong dish away.",
                 "Glasses refill on their own: tap a full one to serve it."],
    },
]


# The overlay's text bar in a kitchen: on the counter top between the first glasses, where it
# covers no station a step points at, three quarters of its size so it fits there.
TUTORIAL_BAR_Y = -20
TUTORIAL_BAR_SCALE = 0.75


def tutorial_overlay(r):
    overrides = [{"path": name, "transform": {"position": [x, TUTORIAL_BAR_Y]}}
                 for name, x in (("Bar Rest Left", -1500), ("Bar Rest Right", 1500), ("Bar Shown", 0))]
    overrides.append({"path": "Text Bar", "transform": {"position": [-1500, TUTORIAL_BAR_Y],
                                                        "scale": TUTORIAL_BAR_SCALE}})
    if TUTORIAL_WIRED.get(r["scene"]):
        overrides.insert(0, {"component": "Tutorial", "field": "objectsForTutorial", "value": TUTORIAL_TARGETS[r["scene"]]})
    return {"prefab": "Tutorial Overlay", "overrides": overrides}


def kitchen_scene(r):
    """A restaurant's play scene. Its "managers" function returns the objects "Stove Manager",
    "Plate Manager", "Item Manager", "Holder Manager", "Maker Manager", "Order Images" and
    "Treats" (with the restaurant's classes), and its "stations" function the "Stations" object
    holding everything on the counter, the "Dustbin" among it."""
    fields = {
        "customerManager": f"{KITCHEN}/Customers", "plateManager": f"{KITCHEN}/Plate Manager", "stoveManager": f"{KITCHEN}/Stove Manager",
        "itemManager": f"{KITCHEN}/Item Manager", "readyToServeItemHolderManager": f"{KITCHEN}/Holder Manager",
        "makerManager": f"{KITCHEN}/Maker Manager", "coolCandiesManager": f"{KITCHEN}/Treats", "dustbin": f"{KITCHEN}/Stations/Dustbin",
        "orderImagesHandler": f"{KITCHEN}/Order Images", "uiManager": "Canvas",
        "levelSceneName": r["map"], "tutorialLevel": r["tutorialLevel"],
        "unlockItemTutorialLevels": r["unlockItemTutorialLevels"], "unlockItemsbyLevel": r["unlocks"],
    }
    fields.update(r["table_fields"])
    kitchen = obj(KITCHEN, (1920, 1080), components=[{"class": r["classes"]["table"], "fields": fields}],
                  children=r["managers"]() + [kitchen_customers(r, KITCHEN), r["stations"]()])
    overlay = tutorial_overlay(r)
    objects = service_objects()
    objects.append(obj("Wall", (1920, 1080), components=[image(r["wall"], tap=False)]))
    objects += [kitchen, canvas(r), overlay]
    return {"objects": objects}


def find_object(doc, path):
    """The object at a scene path in a written scene, looking into the screen prefabs it places."""
    level = doc["objects"]
    found = None
    for name in path.split("/"):
        found = None
        for o in level:
            if "prefab" in o and o["prefab"] in SCREENS:
                o = dict(SCREENS[o["prefab"]][0](), **{k: v for k, v in o.items() if k == "name"})
            if o.get("name") == name:
                found = o
                break
        if found is None:
            return None
        level = found.get("children", [])
    return found


def check_tutorial_targets(r, doc):
    """Every step target names an object of the scene that shows an image for the hand to point at."""
    for i, path in enumerate(TUTORIAL_TARGETS.get(r["scene"], [])):
        o = find_object(doc, path)
        if o is None or not any(c.get("class") == "Image" for c in o.get("components", [])):
            raise SystemExit(f"make_kitchens.py: {r['scene']}: step target {i} ({path}) is not an object with an image")


def outputs():
    """(path, document) of every file this tool writes."""
    out = [(os.path.join(PREFABS, name + ".json"), build()) for name, (build, _) in SCREENS.items()]
    for r in RESTAURANTS:
        doc = kitchen_scene(r)
        check_tutorial_targets(r, doc)
        out.append((os.path.join(SCENES, r["scene"] + ".json"), doc))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    args = ap.parse_args()
    differ = write_or_check(((os.path.relpath(path, ROOT), path, doc) for path, doc in outputs()), args.check)
    if differ:
        print("make_kitchens.py: out of date (run tools/make_kitchens.py): " + ", ".join(differ), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
