#!/usr/bin/env python3
"""Draws the game's own SVG art: what the emoji set lacks (panels, buttons, bars, badges,
stoves, plates, counters, backdrops, map paths, customer bodies), in the set's soft, rounded,
lightly shaded style. Output goes to data/sprites/ and is committed.

    tools/draw_art.py            # write every sprite below
    tools/draw_art.py --list     # the sprite names with their slice borders

Each entry of ART is one sprite: name -> (function drawing it, its arguments). Sliced art
(panels, buttons, bars) is drawn 128 x 128 with its rounded corners inside a border of
SLICE art pixels, so a scene sets "sliced": true, "sliceBorder": SLICE[name] and stretches it
to any size. Customer bodies are parts (tools/art_parts/) that tools/art.py lays an emoji face
on, so the mood shows in the face.
"""

import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, "data", "sprites")
PARTS = os.path.join(ROOT, "tools", "art_parts")
MARK = "<!-- tools/draw_art.py: the game's own art -->\n"


def hex2rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def shade(h, f):
    """Lighter (f > 0, towards white) or darker (f < 0, towards black)."""
    r, g, b = hex2rgb(h)
    if f >= 0:
        r, g, b = (round(c + (255 - c) * f) for c in (r, g, b))
    else:
        r, g, b = (round(c * (1 + f)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def doc(body, w=128, h=128, defs=""):
    return (MARK + f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>\n")


def vgrad(gid, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{s}</linearGradient>'


def button(color):
    """A rounded, raised button face: a darker rim below, a soft highlight above."""
    defs = vgrad("face", [(0, shade(color, 0.10)), (0.5, color), (1, shade(color, -0.12))])
    body = (f'<rect x="6" y="12" width="116" height="112" rx="36" fill="#000" opacity="0.18"/>'
            f'<rect x="4" y="8" width="120" height="112" rx="36" fill="{shade(color, -0.38)}"/>'
            f'<rect x="4" y="4" width="120" height="106" rx="34" fill="url(#face)"/>'
            f'<rect x="14" y="10" width="100" height="22" rx="11" fill="#fff" opacity="0.22"/>'
            f'<rect x="4.5" y="4.5" width="119" height="105" rx="33.5" fill="none" stroke="{shade(color, -0.3)}" stroke-width="1"/>')
    return doc(body, defs=defs)


def round_button(color):
    defs = vgrad("face", [(0, shade(color, 0.12)), (0.55, color), (1, shade(color, -0.15))])
    body = (f'<circle cx="64" cy="70" r="58" fill="#000" opacity="0.18"/>'
            f'<circle cx="64" cy="68" r="58" fill="{shade(color, -0.38)}"/>'
            f'<circle cx="64" cy="62" r="56" fill="url(#face)"/>'
            f'<ellipse cx="64" cy="28" rx="32" ry="13" fill="#fff" opacity="0.25"/>')
    return doc(body, defs=defs)


def close_button():
    """A red round button with a white cross: the dialogs' close."""
    color = "#c62828"
    defs = vgrad("face", [(0, shade(color, 0.10)), (0.55, color), (1, shade(color, -0.15))])
    body = (f'<circle cx="64" cy="68" r="58" fill="{shade(color, -0.4)}"/>'
            f'<circle cx="64" cy="62" r="56" fill="url(#face)"/>'
            f'<ellipse cx="64" cy="28" rx="30" ry="12" fill="#fff" opacity="0.22"/>'
            f'<path d="M44 42L84 82M84 42L44 82" stroke="#5a0f0f" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M44 42L84 82M84 42L44 82" stroke="#fff" stroke-width="13" stroke-linecap="round"/>')
    return doc(body, defs=defs)


def panel(face, rim):
    """A dialog panel: a soft drop shadow, a rim and a lightly shaded face."""
    defs = vgrad("face", [(0, shade(face, 0.3)), (1, shade(face, -0.04))])
    body = (f'<rect x="4" y="10" width="120" height="116" rx="34" fill="#000" opacity="0.22"/>'
            f'<rect x="2" y="2" width="124" height="118" rx="34" fill="{rim}"/>'
            f'<rect x="10" y="10" width="108" height="102" rx="27" fill="url(#face)"/>'
            f'<rect x="10.5" y="10.5" width="107" height="101" rx="26.5" fill="none" stroke="{shade(rim, -0.2)}" stroke-opacity="0.35"/>')
    return doc(body, defs=defs)


def field_box():
    """An inset box for text fields and drop-downs."""
    body = ('<rect x="2" y="2" width="124" height="124" rx="26" fill="#8a6a4a"/>'
            '<rect x="6" y="8" width="116" height="114" rx="22" fill="#fffdf8"/>'
            '<rect x="6" y="6" width="116" height="10" rx="5" fill="#000" opacity="0.08"/>')
    return doc(body)


def bar_back():
    body = ('<rect x="2" y="2" width="124" height="124" rx="62" fill="#4a2f1d"/>'
            '<rect x="10" y="14" width="108" height="104" rx="52" fill="#2b1a10"/>'
            '<rect x="10" y="14" width="108" height="20" rx="10" fill="#000" opacity="0.25"/>')
    return doc(body)


def bar_fill(color):
    defs = vgrad("face", [(0, shade(color, 0.25)), (0.5, color), (1, shade(color, -0.2))])
    body = (f'<rect x="0" y="0" width="128" height="128" rx="64" fill="url(#face)"/>'
            f'<rect x="20" y="14" width="88" height="26" rx="13" fill="#fff" opacity="0.35"/>')
    return doc(body, defs=defs)


def ribbon(color):
    """A title banner with folded ends."""
    dark = shade(color, -0.35)
    defs = vgrad("face", [(0, shade(color, 0.15)), (1, shade(color, -0.08))])
    body = (f'<path d="M0 40h40v70H0l14-35z" fill="{dark}"/><path d="M256 40h-40v70h40l-14-35z" fill="{dark}"/>'
            f'<path d="M28 96l20 14V90z" fill="#000" opacity="0.3"/><path d="M228 96l-20 14V90z" fill="#000" opacity="0.3"/>'
            f'<rect x="24" y="14" width="208" height="82" rx="18" fill="url(#face)"/>'
            f'<rect x="36" y="22" width="184" height="14" rx="7" fill="#fff" opacity="0.25"/>')
    return doc(body, 256, 128, defs)


def badge(color):
    """A round badge with a scalloped edge, for levels and counts."""
    import math
    pts = []
    for i in range(48):
        a = math.pi * 2 * i / 48
        r = 60 if i % 2 == 0 else 54
        pts.append(f"{64 + r * math.cos(a):.1f},{64 + r * math.sin(a):.1f}")
    defs = vgrad("face", [(0, shade(color, 0.2)), (1, shade(color, -0.15))])
    body = (f'<polygon points="{" ".join(pts)}" fill="{shade(color, -0.35)}"/>'
            f'<circle cx="64" cy="62" r="46" fill="url(#face)"/>'
            f'<ellipse cx="64" cy="36" rx="26" ry="10" fill="#fff" opacity="0.3"/>')
    return doc(body, defs=defs)


def awning():
    """Red and cream stripes with a scalloped hem, as wide as the canvas."""
    colors = ("#d84a3a", "#fff4e2")
    stripes = "".join(f'<rect x="{x}" y="0" width="60" height="120" fill="{colors[x // 60 % 2]}"/>' for x in range(0, 1920, 60))
    hem = "".join(f'<circle cx="{x + 30}" cy="120" r="30" fill="{colors[x // 60 % 2]}"/>' for x in range(0, 1920, 60))
    body = (stripes + hem + '<rect x="0" y="0" width="1920" height="26" fill="#9c2f24"/>'
            '<rect x="0" y="26" width="1920" height="12" fill="#000" opacity="0.12"/>')
    return doc(body, 1920, 160)


def menu_backdrop():
    """The restaurant's front: a warm wall, a window with plants, a wooden floor."""
    defs = (vgrad("wall", [(0, "#ffe9c4"), (1, "#f5cf98")]) + vgrad("floor", [(0, "#a86b3c"), (1, "#7a4a26")]) +
            vgrad("glass", [(0, "#bfe6f5"), (1, "#8fcbe6")]))
    tiles = "".join(f'<rect x="{x}" y="{y}" width="118" height="58" rx="10" fill="#fff" opacity="0.14"/>'
                    for y in range(150, 760, 64) for x in range((y // 64 % 2) * -60, 1920, 124))
    planks = "".join(f'<rect x="0" y="{y}" width="1920" height="6" fill="#5e391d" opacity="0.5"/>' for y in (840, 920, 1000))
    body = ('<rect width="1920" height="1080" fill="url(#wall)"/>' + tiles +
            '<rect x="0" y="760" width="1920" height="320" fill="url(#floor)"/>' + planks +
            '<rect x="0" y="750" width="1920" height="20" fill="#6b3f1f"/>'
            '<rect x="90" y="250" width="420" height="380" rx="40" fill="#8a5a32"/>'
            '<rect x="112" y="272" width="376" height="336" rx="26" fill="url(#glass)"/>'
            '<path d="M300 272v336M112 440h376" stroke="#8a5a32" stroke-width="14"/>'
            '<path d="M130 300l80 0-60 60z" fill="#fff" opacity="0.35"/>'
            '<rect x="1410" y="250" width="420" height="380" rx="40" fill="#8a5a32"/>'
            '<rect x="1432" y="272" width="376" height="336" rx="26" fill="url(#glass)"/>'
            '<path d="M1620 272v336M1432 440h376" stroke="#8a5a32" stroke-width="14"/>'
            '<path d="M1450 300l80 0-60 60z" fill="#fff" opacity="0.35"/>'
            '<ellipse cx="300" cy="640" rx="240" ry="22" fill="#6b3f1f"/>'
            '<ellipse cx="1620" cy="640" rx="240" ry="22" fill="#6b3f1f"/>')
    return doc(body, 1920, 1080, defs)


def kitchen_backdrop():
    """The kitchen behind the counter: tiled wall, shelf, and the counter top in front."""
    defs = (vgrad("wall", [(0, "#e6f2ee"), (1, "#c8e0d8")]) + vgrad("counter", [(0, "#c98b55"), (1, "#8c5a31")]) +
            vgrad("top", [(0, "#f4f1ec"), (1, "#d9d3ca")]))
    tiles = "".join(f'<rect x="{x + 3}" y="{y + 3}" width="74" height="74" rx="12" fill="#fff" opacity="0.35"/>'
                    for y in range(0, 600, 80) for x in range(0, 1920, 80))
    body = ('<rect width="1920" height="1080" fill="url(#wall)"/>' + tiles +
            '<rect x="0" y="250" width="1920" height="26" rx="8" fill="#9c6a3e"/>'
            '<rect x="0" y="276" width="1920" height="10" fill="#000" opacity="0.1"/>'
            '<rect x="0" y="600" width="1920" height="480" fill="url(#counter)"/>'
            '<rect x="0" y="580" width="1920" height="60" rx="14" fill="url(#top)"/>'
            '<rect x="0" y="640" width="1920" height="14" fill="#000" opacity="0.15"/>'
            + "".join(f'<rect x="{x}" y="690" width="300" height="340" rx="24" fill="#000" opacity="0.1"/>'
                      for x in range(60, 1920, 380)))
    return doc(body, 1920, 1080, defs)


def counter():
    """A stretch of the serving counter (tiles sideways)."""
    defs = vgrad("front", [(0, "#c98b55"), (1, "#8c5a31")]) + vgrad("top", [(0, "#f4f1ec"), (1, "#d9d3ca")])
    body = ('<rect x="0" y="24" width="128" height="104" fill="url(#front)"/>'
            '<rect x="0" y="8" width="128" height="30" rx="10" fill="url(#top)"/>'
            '<rect x="0" y="38" width="128" height="8" fill="#000" opacity="0.15"/>'
            '<rect x="14" y="58" width="100" height="58" rx="14" fill="#000" opacity="0.1"/>')
    return doc(body, defs=defs)


def stove():
    """A hob with a glowing ring, seen from the front and slightly above."""
    defs = (vgrad("body", [(0, "#8d99a6"), (1, "#5b6570")]) +
            '<radialGradient id="ring" cx="0.5" cy="0.5" r="0.5"><stop offset="0.55" stop-color="#3a3f45"/>'
            '<stop offset="0.7" stop-color="#ff7a2f"/><stop offset="0.82" stop-color="#c0392b"/><stop offset="1" stop-color="#3a3f45"/></radialGradient>')
    body = ('<rect x="8" y="28" width="112" height="94" rx="20" fill="url(#body)"/>'
            '<rect x="8" y="20" width="112" height="40" rx="16" fill="#c4ccd4"/>'
            '<ellipse cx="64" cy="40" rx="42" ry="14" fill="url(#ring)"/>'
            '<rect x="20" y="78" width="88" height="30" rx="10" fill="#3a3f45"/>'
            '<circle cx="40" cy="93" r="8" fill="#e8ecef"/><circle cx="64" cy="93" r="8" fill="#e8ecef"/><circle cx="88" cy="93" r="8" fill="#ffb74d"/>')
    return doc(body, defs=defs)


def fryer():
    defs = vgrad("body", [(0, "#b0bec5"), (1, "#6f7f88")]) + vgrad("oil", [(0, "#ffd54f"), (1, "#f9a825")])
    body = ('<rect x="10" y="30" width="108" height="92" rx="18" fill="url(#body)"/>'
            '<rect x="18" y="22" width="92" height="34" rx="12" fill="#546e7a"/>'
            '<rect x="24" y="28" width="80" height="20" rx="8" fill="url(#oil)"/>'
            '<circle cx="40" cy="36" r="3" fill="#fff" opacity="0.7"/><circle cx="70" cy="40" r="2.5" fill="#fff" opacity="0.7"/>'
            '<rect x="30" y="74" width="68" height="10" rx="5" fill="#37474f"/>'
            '<rect x="56" y="4" width="16" height="30" rx="6" fill="#37474f"/>')
    return doc(body, defs=defs)


def oven():
    defs = vgrad("body", [(0, "#ef8a5a"), (1, "#c25a2e")]) + vgrad("glass", [(0, "#5d4037"), (1, "#2e1f1a")])
    body = ('<rect x="10" y="10" width="108" height="112" rx="20" fill="url(#body)"/>'
            '<rect x="22" y="20" width="84" height="16" rx="8" fill="#7a2f14" opacity="0.6"/>'
            '<circle cx="34" cy="28" r="5" fill="#fff3e0"/><circle cx="94" cy="28" r="5" fill="#fff3e0"/>'
            '<rect x="22" y="46" width="84" height="64" rx="14" fill="url(#glass)"/>'
            '<rect x="30" y="52" width="68" height="12" rx="6" fill="#ffb74d" opacity="0.5"/>'
            '<rect x="36" y="40" width="56" height="8" rx="4" fill="#fff3e0"/>')
    return doc(body, defs=defs)


def machine():
    """A drinks machine with a spout and a drip tray."""
    defs = vgrad("body", [(0, "#80cbc4"), (1, "#3f8f87")])
    body = ('<rect x="18" y="6" width="92" height="116" rx="20" fill="url(#body)"/>'
            '<rect x="30" y="18" width="68" height="34" rx="10" fill="#e0f2f1"/>'
            '<rect x="56" y="52" width="16" height="16" rx="4" fill="#37474f"/>'
            '<rect x="26" y="98" width="76" height="14" rx="7" fill="#37474f"/>'
            '<circle cx="44" cy="35" r="7" fill="#ff8a65"/><circle cx="84" cy="35" r="7" fill="#aed581"/>')
    return doc(body, defs=defs)


def plate():
    defs = ('<radialGradient id="p" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.7" stop-color="#eef3f7"/><stop offset="1" stop-color="#c9d4dd"/></radialGradient>')
    body = ('<ellipse cx="64" cy="78" rx="60" ry="34" fill="#000" opacity="0.15"/>'
            '<ellipse cx="64" cy="72" rx="60" ry="34" fill="url(#p)"/>'
            '<ellipse cx="64" cy="70" rx="40" ry="21" fill="none" stroke="#b9c6d1" stroke-width="3"/>')
    return doc(body, defs=defs)


def glass():
    body = ('<path d="M34 18h60l-8 96a8 8 0 0 1-8 7H50a8 8 0 0 1-8-7z" fill="#dff3fb" opacity="0.85"/>'
            '<path d="M34 18h60l-8 96a8 8 0 0 1-8 7H50a8 8 0 0 1-8-7z" fill="none" stroke="#7fb6cc" stroke-width="4"/>'
            '<path d="M44 28l4 80" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    return doc(body)


def holder():
    """A wooden tray that holds a ready item."""
    defs = vgrad("wood", [(0, "#d9a066"), (1, "#a86b3c")])
    body = ('<rect x="6" y="58" width="116" height="46" rx="16" fill="#000" opacity="0.15"/>'
            '<rect x="6" y="50" width="116" height="46" rx="16" fill="url(#wood)"/>'
            '<rect x="16" y="58" width="96" height="22" rx="10" fill="#8a5a32" opacity="0.5"/>')
    return doc(body, defs=defs)


def dustbin():
    defs = vgrad("bin", [(0, "#90a4ae"), (1, "#546e7a")])
    body = ('<path d="M26 34h76l-8 84a6 6 0 0 1-6 6H40a6 6 0 0 1-6-6z" fill="url(#bin)"/>'
            '<rect x="18" y="20" width="92" height="18" rx="8" fill="#37474f"/>'
            '<rect x="52" y="8" width="24" height="14" rx="6" fill="#37474f"/>'
            '<path d="M50 52v56M64 52v56M78 52v56" stroke="#37474f" stroke-width="6" stroke-linecap="round" opacity="0.5"/>')
    return doc(body, defs=defs)


def body_part(shirt, skin):
    """A customer's body from the shoulders down: arms, shirt and apron strap; the head is an emoji face."""
    defs = vgrad("shirt", [(0, shade(shirt, 0.15)), (1, shade(shirt, -0.15))])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><defs>{defs}</defs>'
            f'<path d="M20 128v-30c0-22 18-36 44-36s44 14 44 36v30z" fill="url(#shirt)"/>'
            f'<path d="M44 66c6 8 34 8 40 0" stroke="{shade(shirt, -0.35)}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            f'<rect x="54" y="56" width="20" height="14" rx="6" fill="{skin}"/>'
            f'<circle cx="22" cy="116" r="10" fill="{skin}"/><circle cx="106" cy="116" r="10" fill="{skin}"/>'
            f'</svg>\n')


def burnt_smoke():
    """Dark smoke puffs over burnt food."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">'
            '<circle cx="22" cy="40" r="14" fill="#4a4a4a" opacity="0.8"/><circle cx="36" cy="30" r="16" fill="#5c5c5c" opacity="0.8"/>'
            '<circle cx="46" cy="16" r="11" fill="#707070" opacity="0.7"/><circle cx="30" cy="12" r="8" fill="#808080" opacity="0.6"/>'
            '</svg>\n')


def maker_body(face, trim):
    """The map's cupcake maker: a little baking machine with a round window where the batch shows,
    a dial and a chimney. Its window is left empty for tools/art.py to put the emoji cupcake in."""
    defs = (vgrad("body", [(0, shade(face, 0.18)), (1, shade(face, -0.18))]) +
            vgrad("top", [(0, shade(trim, 0.25)), (1, shade(trim, -0.1))]) +
            '<radialGradient id="glass" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#fff6e6"/>'
            '<stop offset="1" stop-color="#f2c98f"/></radialGradient>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><defs>{defs}</defs>'
            f'<rect x="88" y="6" width="18" height="26" rx="5" fill="{shade(trim, -0.3)}"/>'
            f'<rect x="84" y="2" width="26" height="10" rx="5" fill="{shade(trim, -0.15)}"/>'
            f'<ellipse cx="64" cy="122" rx="56" ry="6" fill="#000" opacity="0.18"/>'
            f'<rect x="10" y="30" width="108" height="90" rx="22" fill="{shade(face, -0.4)}"/>'
            f'<rect x="10" y="26" width="108" height="88" rx="22" fill="url(#body)"/>'
            f'<rect x="6" y="20" width="116" height="24" rx="12" fill="url(#top)"/>'
            f'<rect x="16" y="24" width="96" height="6" rx="3" fill="#fff" opacity="0.4"/>'
            f'<circle cx="58" cy="76" r="30" fill="{shade(face, -0.45)}"/>'
            f'<circle cx="58" cy="76" r="25" fill="url(#glass)"/>'
            f'<path d="M42 62a22 22 0 0 1 18-8" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.7"/>'
            f'<circle cx="102" cy="62" r="8" fill="#fff3e0" stroke="{shade(face, -0.45)}" stroke-width="3"/>'
            f'<path d="M102 62l3-5" stroke="{shade(face, -0.45)}" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="96" y="80" width="12" height="22" rx="6" fill="{shade(trim, -0.1)}"/>'
            f'</svg>\n')


def batch_tray():
    """The baking tray a ready batch stands on."""
    defs = vgrad("tray", [(0, "#d7dde2"), (1, "#8e99a3")])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><defs>{defs}</defs>'
            '<ellipse cx="64" cy="112" rx="60" ry="8" fill="#000" opacity="0.18"/>'
            '<path d="M6 88h116l-10 20a8 8 0 0 1-7 4H23a8 8 0 0 1-7-4z" fill="url(#tray)"/>'
            '<rect x="2" y="82" width="124" height="12" rx="6" fill="#eef2f5" stroke="#7b8791" stroke-width="2"/>'
            '</svg>\n')


def achievement_row():
    """One row of the achievements list: a light card with a soft rim (sliced)."""
    defs = vgrad("face", [(0, "#fffdf6"), (1, "#f6e8c8")])
    body = ('<rect x="3" y="7" width="122" height="118" rx="30" fill="#000" opacity="0.12"/>'
            '<rect x="2" y="2" width="124" height="118" rx="30" fill="#c9a574"/>'
            '<rect x="6" y="6" width="116" height="110" rx="26" fill="url(#face)"/>'
            '<rect x="16" y="12" width="96" height="10" rx="5" fill="#fff" opacity="0.6"/>')
    return doc(body, defs=defs)


# sprite -> (drawing, arguments)
ART = {
    "button_green": (button, ("#2e7d32",)),
    "button_blue": (button, ("#1565c0",)),
    "button_red": (button, ("#c62828",)),
    "button_orange": (button, ("#c45100",)),
    "button_purple": (button, ("#6a3d9a",)),
    "button_grey": (button, ("#7a7068",)),
    "button_round_yellow": (round_button, ("#f4b400",)),
    "button_round_blue": (round_button, ("#1e6fc8",)),
    "button_round_green": (round_button, ("#2e7d32",)),
    "button_round_purple": (round_button, ("#6a3d9a",)),
    "button_close": (close_button, ()),
    "panel_cream": (panel, ("#fff3dc", "#8a5a32")),
    "panel_blue": (panel, ("#e3f0fb", "#2f5f8a")),
    "field_box": (field_box, ()),
    "bar_back": (bar_back, ()),
    "bar_fill_green": (bar_fill, ("#43a047",)),
    "bar_fill_orange": (bar_fill, ("#fb8c00",)),
    "bar_fill_red": (bar_fill, ("#e53935",)),
    "ribbon_red": (ribbon, ("#d84a3a",)),
    "ribbon_green": (ribbon, ("#2e7d32",)),
    "badge_gold": (badge, ("#f4b400",)),
    "badge_blue": (badge, ("#1e6fc8",)),
    "awning": (awning, ()),
    "menu_backdrop": (menu_backdrop, ()),
    "kitchen_backdrop": (kitchen_backdrop, ()),
    "counter": (counter, ()),
    "stove": (stove, ()),
    "fryer": (fryer, ()),
    "oven": (oven, ()),
    "machine": (machine, ()),
    "plate": (plate, ()),
    "glass": (glass, ()),
    "holder": (holder, ()),
    "dustbin": (dustbin, ()),
    "achievement_row": (achievement_row, ()),
}

# Slice borders (art pixels) of the sliced art above.
SLICE = {name: 44 for name in ART if name.startswith(("button_", "panel_", "field_", "achievement_row"))}
SLICE.update({"bar_back": 60, "bar_fill_green": 60, "bar_fill_orange": 60, "bar_fill_red": 60})
SLICE.pop("button_close", None)
for n in [n for n in SLICE if n.startswith("button_round")]:
    SLICE.pop(n)

# tools/art_parts/<name>.svg -> (drawing, arguments): shapes tools/art.py composes with emoji.
PARTS_ART = {
    "body_red": (body_part, ("#e05a47", "#f6c99f")),
    "body_blue": (body_part, ("#3f7fd0", "#e0ac7e")),
    "body_green": (body_part, ("#4caf50", "#c68a5c")),
    "body_purple": (body_part, ("#8e5cc2", "#f2c7a5")),
    "burnt_smoke": (burnt_smoke, ()),
    "maker_body": (maker_body, ("#f48fb1", "#fff0d6")),
    "maker_body_closed": (maker_body, ("#a49a94", "#e6e0da")),
    "batch_tray": (batch_tray, ()),
    # stations as tools/art.py lays them out in restaurant 1's upgrade pictures
    "stove": (stove, ()),
    "plate": (plate, ()),
    "machine": (machine, ()),
}


def main():
    ap = argparse.ArgumentParser(description="Draw the game's own SVG art into data/sprites.")
    ap.add_argument("--list", action="store_true")
    args = ap.parse_args()
    if args.list:
        for name in ART:
            print(f"{name:<22} {'sliceBorder ' + str(SLICE[name]) if name in SLICE else ''}")
        return 0
    os.makedirs(SPRITES, exist_ok=True)
    for name, (draw, params) in ART.items():
        with open(os.path.join(SPRITES, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(draw(*params))
    os.makedirs(PARTS, exist_ok=True)
    for name, (draw, params) in PARTS_ART.items():
        with open(os.path.join(PARTS, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(draw(*params))
    print(f"draw_art.py: wrote {len(ART)} sprites and {len(PARTS_ART)} parts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
