#!/usr/bin/env python3
"""Draws the game's own SVG art: what the emoji set lacks (panels, buttons, bars, badges,
stoves, plates, counters, backdrops, map paths, customer bodies, the reward wheel, medallions), in the set's soft, rounded,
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



# ---- Restaurant 1: the seaside kitchen

def kitchen_wall_sea():
    """The wall behind restaurant 1's counter: sea-green tiles, two portholes on the sea, a shelf."""
    defs = (vgrad("wall", [(0, "#d7efe9"), (1, "#b5ddd3")]) + vgrad("sea", [(0, "#8fd3f4"), (0.55, "#4aa3d8"), (1, "#2b6fa8")]) +
            vgrad("shelf", [(0, "#b07a48"), (1, "#7d5230")]))
    tiles = "".join(f'<rect x="{x + 4}" y="{y + 4}" width="88" height="88" rx="14" fill="#fff" opacity="0.3"/>'
                    for y in range(0, 760, 96) for x in range(0, 1920, 96))
    def porthole(cx, cy):
        return (f'<circle cx="{cx}" cy="{cy}" r="132" fill="#6b4a2e"/><circle cx="{cx}" cy="{cy}" r="116" fill="#c9a36a"/>'
                f'<circle cx="{cx}" cy="{cy}" r="100" fill="url(#sea)"/>'
                f'<path d="M{cx - 100} {cy + 10}q25 -16 50 0t50 0t50 0t50 0" stroke="#fff" stroke-width="6" fill="none" opacity="0.6"/>'
                f'<path d="M{cx - 60} {cy + 50}q10 -12 24 0q-10 12 -24 0z M{cx - 36} {cy + 50}l12 -9v18z" fill="#ffb74d"/>'
                f'<path d="M{cx - 70} {cy - 60}l40 0-30 30z" fill="#fff" opacity="0.4"/>'
                + "".join(f'<circle cx="{cx + 118 * c:.1f}" cy="{cy + 118 * s:.1f}" r="7" fill="#8a6a3e"/>'
                          for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.707, 0.707), (-0.707, 0.707), (0.707, -0.707), (-0.707, -0.707))))
    jars = "".join(f'<rect x="{x}" y="300" width="56" height="70" rx="14" fill="{c}"/><rect x="{x + 6}" y="288" width="44" height="16" rx="6" fill="#8a5a32"/>'
                   for x, c in ((760, "#f6c453"), (840, "#e57373"), (1020, "#81c784"), (1100, "#ffb74d")))
    body = ('<rect width="1920" height="1080" fill="url(#wall)"/>' + tiles +
            porthole(300, 330) + porthole(1620, 330) +
            '<rect x="700" y="370" width="520" height="24" rx="8" fill="url(#shelf)"/>'
            '<rect x="700" y="394" width="520" height="8" fill="#000" opacity="0.12"/>' + jars +
            '<rect x="0" y="0" width="1920" height="70" fill="#2f6f8a"/><rect x="0" y="70" width="1920" height="10" fill="#000" opacity="0.12"/>')
    return doc(body, 1920, 1080, defs)


def counter_front():
    """The counter the stations stand on: a pale worktop with a wooden front of panels."""
    defs = vgrad("front", [(0, "#c98b55"), (1, "#7f4f2a")]) + vgrad("top", [(0, "#f7f4ef"), (1, "#dcd5ca")])
    panels = "".join(f'<rect x="{x}" y="150" width="440" height="380" rx="30" fill="#000" opacity="0.08"/>'
                     f'<rect x="{x + 16}" y="166" width="408" height="348" rx="22" fill="#fff" opacity="0.05"/>'
                     for x in range(20, 1920, 480))
    body = ('<rect x="0" y="60" width="1920" height="500" fill="url(#front)"/>' + panels +
            '<rect x="0" y="0" width="1920" height="80" rx="18" fill="url(#top)"/>'
            '<rect x="0" y="80" width="1920" height="16" fill="#000" opacity="0.18"/>'
            '<rect x="0" y="8" width="1920" height="10" fill="#fff" opacity="0.5"/>')
    return doc(body, 1920, 560, defs)


def timer_disc(face, rim):
    body = (f'<circle cx="64" cy="67" r="60" fill="#000" opacity="0.2"/><circle cx="64" cy="64" r="60" fill="{rim}"/>'
            f'<circle cx="64" cy="64" r="50" fill="{face}"/>')
    return doc(body)


def timer_ring(color):
    """The countdown ring drawn over the disc; a radial fill shows how far it has run."""
    return doc(f'<circle cx="64" cy="64" r="55" fill="none" stroke="{shade(color, -0.3)}" stroke-width="14"/>'
               f'<circle cx="64" cy="64" r="55" fill="none" stroke="{color}" stroke-width="10"/>')


def tile_tray():
    """A wooden crate on ice that a raw item is taken from."""
    defs = vgrad("wood", [(0, "#d9a066"), (1, "#9c6234")])
    body = ('<rect x="8" y="40" width="184" height="140" rx="22" fill="#000" opacity="0.18"/>'
            '<rect x="6" y="30" width="188" height="140" rx="22" fill="url(#wood)"/>'
            '<rect x="20" y="42" width="160" height="70" rx="16" fill="#e3f4fb"/>'
            '<path d="M30 60l18 -10 14 14 20 -12 16 14 22 -10 16 12 22 -8 12 10" stroke="#fff" stroke-width="6" fill="none" stroke-linecap="round"/>'
            '<rect x="6" y="118" width="188" height="14" fill="#7d4c26" opacity="0.6"/>'
            '<rect x="6" y="146" width="188" height="10" fill="#7d4c26" opacity="0.4"/>')
    return doc(body, 200, 190, defs)


def tile_board():
    """A round wooden board an add-on tile sits on."""
    defs = vgrad("wood", [(0, "#e1b27a"), (1, "#a8703e")])
    body = ('<circle cx="65" cy="70" r="60" fill="#000" opacity="0.18"/><circle cx="65" cy="65" r="60" fill="url(#wood)"/>'
            '<circle cx="65" cy="65" r="48" fill="none" stroke="#8a5a32" stroke-width="3" opacity="0.5"/>')
    return doc(body, 130, 130, defs)


GLASS = "M34 18h60l-8 96a8 8 0 0 1-8 7H50a8 8 0 0 1-8-7z"
CUP = "M20 44h88l-10 62a16 16 0 0 1-16 14H46a16 16 0 0 1-16-14z"


def juice_glass(stage, full=False):
    """A tall glass; stage 1 adds a straw, stage 2 a straw and an orange slice on the rim."""
    fill = juice_liquid(stage, wrap=False) if full else ""
    straw = ('<path d="M76 4l-14 98" stroke="#e53935" stroke-width="7" stroke-linecap="round"/>'
             '<path d="M76 4l-14 98" stroke="#fff" stroke-width="7" stroke-dasharray="8 8" stroke-linecap="round" opacity="0.8"/>') if stage >= 1 else ""
    slice_ = ('<circle cx="34" cy="20" r="17" fill="#ef6c00"/><circle cx="34" cy="20" r="13" fill="#ffcc80"/>'
              '<path d="M34 7v26M21 20h26M25 11l18 18M43 11l-18 18" stroke="#ef6c00" stroke-width="2"/>') if stage >= 2 else ""
    body = (f'<path d="{GLASS}" fill="#e8f6fc" opacity="0.7"/>' + fill + straw +
            f'<path d="{GLASS}" fill="none" stroke="#6aa7bf" stroke-width="4"/>'
            '<path d="M44 28l4 80" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>' + slice_)
    return doc(body)


def juice_liquid(stage, wrap=True):
    color = ("#ffa726", "#ff9800", "#fb8c00")[stage]
    body = (f'<path d="M39 32h50l-7 80a6 6 0 0 1-6 5H52a6 6 0 0 1-6-5z" fill="{color}"/>'
            f'<path d="M39 32h50l-1 8H40z" fill="{shade(color, 0.35)}"/>'
            '<circle cx="70" cy="70" r="4" fill="#fff" opacity="0.5"/><circle cx="60" cy="92" r="3" fill="#fff" opacity="0.5"/>')
    return doc(body) if wrap else body


def cake_glass(stage, full=False):
    """A dessert cup the cake maker fills; a stand from stage 1, a gold rim at stage 2."""
    fill = cake_layers(stage, wrap=False) if full else ""
    stand = '<path d="M52 120h24l8 6H44z" fill="#b0bec5"/><rect x="60" y="112" width="8" height="10" fill="#b0bec5"/>' if stage >= 1 else ""
    rim = '<rect x="18" y="40" width="92" height="8" rx="4" fill="#f4b400"/>' if stage >= 2 else ""
    body = (stand + f'<path d="{CUP}" fill="#eef7fb" opacity="0.75"/>' + fill +
            f'<path d="{CUP}" fill="none" stroke="#7fa9bb" stroke-width="4"/>'
            '<path d="M32 54l6 46" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>' + rim)
    return doc(body)


def cake_layers(stage, wrap=True):
    """Sponge and cream in the cup; stage 1 adds a strawberry on top, stage 2 a chocolate stick too."""
    top = ""
    if stage >= 1:
        top += ('<path d="M64 14c-12 0-16 12-10 22 4 6 16 6 20 0 6-10 2-22-10-22z" fill="#e53935"/>'
                '<path d="M56 16l8 6 8-6-8-4z" fill="#43a047"/><circle cx="60" cy="26" r="1.6" fill="#ffeb3b"/><circle cx="68" cy="28" r="1.6" fill="#ffeb3b"/>')
    if stage >= 2:
        top += '<rect x="80" y="8" width="8" height="40" rx="4" fill="#5d4037" transform="rotate(20 84 28)"/>'
    body = ('<path d="M25 48h78l-9 58a14 14 0 0 1-14 12H48a14 14 0 0 1-14-12z" fill="#8d5a3b"/>'
            '<path d="M27 62h74l-2 12H29z" fill="#fff3e0"/><path d="M30 86h68l-2 12H32z" fill="#fff3e0"/>'
            '<path d="M22 40c8-12 20-4 28-10 8 6 20-4 28 4 8-8 20 0 28 6v10H22z" fill="#fffaf0"/>' + top)
    return doc(body) if wrap else body


def pouring_machine(kind, stage):
    """The juicer (an orange press) or the cake maker (a batter dispenser); stars show the stage."""
    base = {"juice": "#ef8a3a", "cake": "#c0789a"}[kind]
    trim = ("#90a4ae", "#cfd8dc", "#f4b400")[stage]
    defs = vgrad("body", [(0, shade(base, 0.2)), (1, shade(base, -0.2))]) + vgrad("trim", [(0, shade(trim, 0.3)), (1, shade(trim, -0.2))])
    if kind == "juice":
        top = ('<circle cx="85" cy="42" r="34" fill="#fb8c00"/><circle cx="85" cy="42" r="26" fill="#ffcc80"/>'
               '<path d="M85 16v52M59 42h52M67 24l36 36M103 24l-36 36" stroke="#fb8c00" stroke-width="4"/>')
    else:
        top = ('<path d="M50 10h70l-10 54H60z" fill="#fff3e0" stroke="#8d6e63" stroke-width="4"/>'
               '<path d="M56 26h58M58 42h54" stroke="#8d5a3b" stroke-width="8"/>')
    stars = "".join(f'<path transform="translate({70 + 30 * i} 145)" d="M0-12l3.5 7.5 8 1-6 5.5 1.5 8-7-4-7 4 1.5-8-6-5.5 8-1z" fill="#fff59d" stroke="#8a6d00" stroke-width="2"/>'
                    for i in range(stage))
    body = (f'<rect x="30" y="70" width="110" height="118" rx="24" fill="#000" opacity="0.18"/>'
            f'<rect x="28" y="64" width="114" height="118" rx="24" fill="url(#body)"/>'
            f'<rect x="28" y="64" width="114" height="24" rx="12" fill="url(#trim)"/>' + top +
            f'<rect x="6" y="100" width="34" height="22" rx="8" fill="url(#trim)"/>'
            f'<rect x="4" y="116" width="18" height="26" rx="6" fill="{shade(trim, -0.3)}"/>'
            f'<rect x="50" y="120" width="70" height="50" rx="14" fill="#fff" opacity="0.25"/>')
    # The juicer stands at the left end of the counter and pours to its right: its spout faces right.
    if kind == "juice":
        body = f'<g transform="translate(170 0) scale(-1 1)">{body}</g>'
    return doc(body + stars, 170, 200, defs)


def stream(color, phase):
    """One of the two frames of the pouring stream."""
    dx = 6 if phase else -6
    body = (f'<path d="M22 0c{dx} 30 {-dx} 60 0 120h16c{-dx}-60 {dx}-90 0-120z" fill="{color}"/>'
            f'<path d="M27 0c{dx} 30 {-dx} 60 0 120" stroke="#fff" stroke-width="3" fill="none" opacity="0.5"/>')
    return doc(body, 60, 120)


def plate_base(rim):
    """A round plate with a coloured rim; the line's emblem is laid on it by tools/art.py."""
    defs = ('<radialGradient id="p" cx="0.5" cy="0.42" r="0.6"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.7" stop-color="#eef3f7"/><stop offset="1" stop-color="#c9d4dd"/></radialGradient>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><defs>{defs}</defs>'
            '<ellipse cx="64" cy="80" rx="62" ry="40" fill="#000" opacity="0.16"/>'
            f'<ellipse cx="64" cy="74" rx="62" ry="40" fill="{rim}"/>'
            '<ellipse cx="64" cy="72" rx="54" ry="34" fill="url(#p)"/>'
            '<ellipse cx="64" cy="72" rx="38" ry="23" fill="none" stroke="#b9c6d1" stroke-width="3"/></svg>\n')


def grill_marks():
    """Dark seared stripes laid over a cooked main item."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">'
            '<path d="M30 52l50-22M34 78l62-28M46 100l50-22" stroke="#5d2f12" stroke-width="9" stroke-linecap="round" opacity="0.8"/>'
            '<path d="M30 52l50-22M34 78l62-28M46 100l50-22" stroke="#a0522d" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
            '</svg>\n')


def sauce_bowl():
    """A small bowl of red sauce with a spoon."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">'
            '<rect x="70" y="10" width="12" height="64" rx="6" fill="#b0bec5" transform="rotate(24 76 42)"/>'
            '<path d="M12 62h104c0 30-22 52-52 52S12 92 12 62z" fill="#eceff1"/>'
            '<path d="M12 62h104c0 6-1 10-3 14H15c-2-4-3-8-3-14z" fill="#cfd8dc"/>'
            '<ellipse cx="64" cy="62" rx="52" ry="14" fill="#c62828"/><ellipse cx="56" cy="58" rx="20" ry="5" fill="#ef5350"/>'
            '</svg>\n')


def raw_sheen():
    """Fresh-from-the-sea drops over a raw main item."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">'
            '<path d="M28 30c-6 8-6 14 0 16s8-8 0-16z" fill="#bfe9ff" stroke="#4fa3d1" stroke-width="2"/>'
            '<path d="M100 18c-6 8-6 14 0 16s8-8 0-16z" fill="#bfe9ff" stroke="#4fa3d1" stroke-width="2"/>'
            '</svg>\n')
def medal(rim, face):
    """A round medallion with a raised rim: the ground of a boost's or a helper's picture."""
    defs = ('<radialGradient id="mface" cx="0.5" cy="0.38" r="0.62">'
            f'<stop offset="0" stop-color="{shade(face, 0.55)}"/><stop offset="1" stop-color="{face}"/></radialGradient>' +
            vgrad("mrim", [(0, shade(rim, 0.25)), (1, shade(rim, -0.25))]))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><defs>' + defs + '</defs>'
            '<circle cx="64" cy="68" r="60" fill="#000" opacity="0.15"/>'
            f'<circle cx="64" cy="64" r="60" fill="url(#mrim)" stroke="{shade(rim, -0.45)}" stroke-width="3"/>'
            '<circle cx="64" cy="64" r="48" fill="url(#mface)"/>'
            f'<circle cx="64" cy="64" r="48" fill="none" stroke="{shade(rim, -0.35)}" stroke-width="2" opacity="0.6"/>'
            '<ellipse cx="52" cy="26" rx="26" ry="8" fill="#fff" opacity="0.4"/>'
            '</svg>\n')


def no_sign():
    """A red ring with a slash, open inside, so the crossed-out thing shows through."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">'
            '<circle cx="64" cy="66" r="52" fill="none" stroke="#000" stroke-width="14" opacity="0.15"/>'
            '<circle cx="64" cy="64" r="52" fill="none" stroke="#e53935" stroke-width="14"/>'
            '<path d="M27.2 27.2L100.8 100.8" stroke="#e53935" stroke-width="14"/>'
            '<circle cx="64" cy="64" r="58" fill="none" stroke="#8e1b17" stroke-width="2" opacity="0.6"/>'
            '<path d="M40 20a52 52 0 0 1 40-4" stroke="#fff" stroke-width="5" stroke-linecap="round" fill="none" opacity="0.45"/>'
            '</svg>\n')


# The wheel's slot colours, by slot; neighbours never share one.
WHEEL_COLOURS = ["#e8402a", "#f4b400", "#2e9e48", "#1e6fc8", "#e8402a", "#f4b400", "#2e9e48", "#1e6fc8"]


def wheel_disc(size, slots, bulbs=True):
    """A prize wheel seen face on: slot 0 at the top, the others clockwise, a rim and a hub."""
    import math
    c = size / 2
    r = size / 2 * 0.92
    step = 360 / slots
    wedges = []
    for i in range(slots):
        mid = -90 + step * i  # degrees clockwise from the right, as the picture draws them
        a0, a1 = math.radians(mid - step / 2), math.radians(mid + step / 2)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        col = WHEEL_COLOURS[i % len(WHEEL_COLOURS)]
        wedges.append(f'<path d="M{c:.1f} {c:.1f}L{x0:.1f} {y0:.1f}A{r:.1f} {r:.1f} 0 0 1 {x1:.1f} {y1:.1f}z" '
                      f'fill="{col}"/>')
        # a lighter inner band, so the slot reads as raised
        ri = r * 0.55
        xi0, yi0 = c + ri * math.cos(a0), c + ri * math.sin(a0)
        xi1, yi1 = c + ri * math.cos(a1), c + ri * math.sin(a1)
        wedges.append(f'<path d="M{xi0:.1f} {yi0:.1f}L{x0:.1f} {y0:.1f}A{r:.1f} {r:.1f} 0 0 1 {x1:.1f} {y1:.1f}'
                      f'L{xi1:.1f} {yi1:.1f}A{ri:.1f} {ri:.1f} 0 0 0 {xi0:.1f} {yi0:.1f}z" fill="#fff" opacity="0.18"/>')
    lines = "".join(
        f'<path d="M{c:.1f} {c:.1f}L{c + r * math.cos(math.radians(-90 + step * (i + 0.5))):.1f} '
        f'{c + r * math.sin(math.radians(-90 + step * (i + 0.5))):.1f}" stroke="#fff8e7" stroke-width="{size * 0.012:.1f}"/>'
        for i in range(slots))
    rim_w = size * 0.06
    lights = ""
    if bulbs:
        for i in range(slots * 2):
            a = math.radians(-90 + step / 2 * i)
            rb = r + rim_w * 0.15
            lights += (f'<circle cx="{c + rb * math.cos(a):.1f}" cy="{c + rb * math.sin(a):.1f}" r="{size * 0.014:.1f}" '
                       f'fill="{"#fffbe0" if i % 2 == 0 else "#ffd54f"}" stroke="#a8521a" stroke-width="{size * 0.004:.1f}"/>')
    defs = ('<radialGradient id="hub" cx="0.45" cy="0.4" r="0.6"><stop offset="0" stop-color="#fff3c4"/>'
            '<stop offset="0.6" stop-color="#f4b400"/><stop offset="1" stop-color="#b8790a"/></radialGradient>')
    body = (f'<circle cx="{c}" cy="{c + size * 0.015:.1f}" r="{r + rim_w:.1f}" fill="#000" opacity="0.18"/>'
            f'<circle cx="{c}" cy="{c}" r="{r + rim_w * 0.6:.1f}" fill="#8a4a1c" stroke="#5e2f10" stroke-width="{size * 0.01:.1f}"/>'
            + "".join(wedges) + lines + lights +
            f'<circle cx="{c}" cy="{c}" r="{r:.1f}" fill="none" stroke="#5e2f10" stroke-width="{size * 0.008:.1f}" opacity="0.5"/>'
            f'<circle cx="{c}" cy="{c}" r="{size * 0.09:.1f}" fill="url(#hub)" stroke="#8a4a1c" stroke-width="{size * 0.012:.1f}"/>'
            f'<circle cx="{c - size * 0.02:.1f}" cy="{c - size * 0.025:.1f}" r="{size * 0.025:.1f}" fill="#fff" opacity="0.6"/>')
    return doc(body, size, size, defs)


def wheel_pointer():
    """The wheel's pointer: a red drop pointing down at the top slot, on a gold cap."""
    defs = vgrad("pface", [(0, "#ff7a5c"), (1, "#c0261a")]) + vgrad("cap", [(0, "#ffe082"), (1, "#d99a06")])
    body = ('<path d="M64 156L22 62a44 44 0 1 1 84 0z" fill="#000" opacity="0.18" transform="translate(3 5)"/>'
            '<path d="M64 156L22 62a44 44 0 1 1 84 0z" fill="url(#pface)" stroke="#7a140c" stroke-width="5" stroke-linejoin="round"/>'
            '<circle cx="64" cy="46" r="22" fill="url(#cap)" stroke="#8a5a06" stroke-width="4"/>'
            '<ellipse cx="46" cy="28" rx="14" ry="7" fill="#fff" opacity="0.35"/>')
    return doc(body, 128, 164, defs)


def prize_glow():
    """Soft golden rays behind a won prize."""
    import math
    rays = []
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        rays.append(f'<path d="M128 128L{128 + 128 * math.cos(a0):.1f} {128 + 128 * math.sin(a0):.1f}'
                    f'L{128 + 128 * math.cos(a1):.1f} {128 + 128 * math.sin(a1):.1f}z" fill="#ffd54f" opacity="0.55"/>')
    defs = ('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff8d0" stop-opacity="1"/>'
            '<stop offset="0.6" stop-color="#ffe082" stop-opacity="0.5"/><stop offset="1" stop-color="#ffe082" stop-opacity="0"/></radialGradient>')
    body = '<circle cx="128" cy="128" r="128" fill="url(#glow)"/>' + "".join(rays)
    return doc(body, 256, 256, defs)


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

    "kitchen_wall_sea": (kitchen_wall_sea, ()),
    "counter_front": (counter_front, ()),
    "timer_disc": (timer_disc, ("#ffffff", "#5b6570")),
    "timer_disc_burn": (timer_disc, ("#fff1e6", "#b23b1e")),
    "timer_ring_cook": (timer_ring, ("#43a047",)),
    "timer_ring_burn": (timer_ring, ("#e53935",)),
    "tile_tray": (tile_tray, ()),
    "tile_tray_small": (tile_board, ()),
    "juice_glass": (juice_glass, (0,)),
    "juice_fill": (juice_liquid, (0,)),
    "juice_glass_full": (juice_glass, (0, True)),
    "cake_glass": (cake_glass, (0,)),
    "cake_fill": (cake_layers, (0,)),
    "cake_glass_full": (cake_glass, (0, True)),
    "juicer": (pouring_machine, ("juice", 0)),
    "cake_maker": (pouring_machine, ("cake", 0)),
    "juice_glass_1": (juice_glass, (1,)),
    "juice_fill_1": (juice_liquid, (1,)),
    "juice_glass_full_1": (juice_glass, (1, True)),
    "cake_glass_1": (cake_glass, (1,)),
    "cake_fill_1": (cake_layers, (1,)),
    "cake_glass_full_1": (cake_glass, (1, True)),
    "juicer_1": (pouring_machine, ("juice", 1)),
    "cake_maker_1": (pouring_machine, ("cake", 1)),
    "juice_glass_2": (juice_glass, (2,)),
    "juice_fill_2": (juice_liquid, (2,)),
    "juice_glass_full_2": (juice_glass, (2, True)),
    "cake_glass_2": (cake_glass, (2,)),
    "cake_fill_2": (cake_layers, (2,)),
    "cake_glass_full_2": (cake_glass, (2, True)),
    "juicer_2": (pouring_machine, ("juice", 2)),
    "cake_maker_2": (pouring_machine, ("cake", 2)),
    "juice_stream_a": (stream, ("#fb8c00", 0)),
    "juice_stream_b": (stream, ("#fb8c00", 1)),
    "cake_stream_a": (stream, ("#fff3e0", 0)),
    "cake_stream_b": (stream, ("#fff3e0", 1)),
    "wheel_face": (wheel_disc, (512, 8)),
    "wheel_icon": (wheel_disc, (128, 8, False)),
    "wheel_pointer": (wheel_pointer, ()),
    "prize_glow": (prize_glow, ()),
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
    # stations, machines and glasses as tools/art.py lays them out in restaurant 1's upgrade pictures
    "stove": (stove, ()),
    "juicer": (pouring_machine, ("juice", 0)),
    "cake_maker": (pouring_machine, ("cake", 0)),
    "juice_glass_full": (juice_glass, (0, True)),
    "cake_glass_full": (cake_glass, (0, True)),
    "plate_base_octopus": (plate_base, ("#3f7fd0",)),
    "plate_base_cuttlefish": (plate_base, ("#e0703a",)),
    "grill_marks": (grill_marks, ()),
    "sauce_bowl": (sauce_bowl, ()),
    "raw_sheen": (raw_sheen, ()),
    "medal_gold": (medal, ("#f4b400", "#fff3dc")),
    "medal_grey": (medal, ("#9e9e9e", "#e0e0e0")),
    "no_sign": (no_sign, ()),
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
