#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into data/sounds/ as 16-bit mono WAV.

Only the standard library is used, and the output is deterministic (noise comes from a seeded
generator), so running it again rewrites identical files. Usage: tools/make_sounds.py [OUT_DIR]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050        # effects
MUSIC_RATE = 16000  # music loops: kept small, they are soft pads and plucks anyway
TAU = 2.0 * math.pi


def note(name):
    """Frequency of a note such as 'A4', 'C#5' or 'Bb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + (octave - 4) * 12) / 12.0)


class Track:
    """A float buffer that voices are mixed into."""

    def __init__(self, seconds, rate=RATE):
        self.rate = rate
        self.buf = [0.0] * int(seconds * rate)

    def add(self, start, samples):
        i0 = int(start * self.rate)
        n = min(len(samples), len(self.buf) - i0)
        for i in range(max(0, n)):
            self.buf[i0 + i] += samples[i]

    def add_wrapped(self, start, samples):
        """Mixes with wrap-around, so a tail past the end rings into the loop's start."""
        i0 = int(start * self.rate)
        size = len(self.buf)
        for i, s in enumerate(samples):
            self.buf[(i0 + i) % size] += s

    def write(self, path, peak=0.6):
        top = max(1e-9, max(abs(s) for s in self.buf))
        gain = peak / top
        # Short fades at both ends so nothing clicks when a clip starts or is cut.
        fade = min(len(self.buf) // 4, int(0.004 * self.rate))
        frames = bytearray()
        for i, s in enumerate(self.buf):
            g = gain
            if i < fade:
                g *= i / fade
            elif i >= len(self.buf) - fade:
                g *= (len(self.buf) - 1 - i) / fade
            v = max(-1.0, min(1.0, s * g))
            frames += struct.pack("<h", int(round(v * 32767)))
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(self.rate)
            w.writeframes(bytes(frames))


def envelope(n, rate, attack=0.005, decay=8.0, release=0.02):
    """Fast attack, exponential decay, and a short release to zero at the end."""
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    out = []
    for i in range(n):
        t = i / rate
        e = math.exp(-decay * t)
        if i < a:
            e *= i / a
        if i > n - r:
            e *= max(0.0, (n - i) / r)
        out.append(e)
    return out


def tone(freq, seconds, rate=RATE, harmonics=(1.0, 0.3, 0.12), attack=0.005, decay=8.0,
         glide=0.0, vibrato=0.0, amp=1.0):
    """A soft additive tone. glide: semitones moved over the note; vibrato: depth in semitones."""
    n = int(seconds * rate)
    env = envelope(n, rate, attack, decay)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        semis = glide * (t / seconds) + vibrato * math.sin(TAU * 5.5 * t)
        f = freq * 2.0 ** (semis / 12.0)
        phase += TAU * f / rate
        s = 0.0
        for k, h in enumerate(harmonics, start=1):
            s += h * math.sin(phase * k)
        out.append(amp * env[i] * s)
    return out


def noise(seconds, rng, rate=RATE, colour=0.5, attack=0.01, decay=6.0, amp=1.0, tremolo=0.0):
    """Filtered noise: colour near 1 is dark (rumble), near 0 bright (hiss)."""
    n = int(seconds * rate)
    env = envelope(n, rate, attack, decay)
    out = []
    y = 0.0
    for i in range(n):
        y = colour * y + (1.0 - colour) * rng.uniform(-1.0, 1.0)
        trem = 1.0 - tremolo * (0.5 + 0.5 * math.sin(TAU * 9.0 * i / rate))
        out.append(amp * env[i] * y * trem)
    return out


def bubbles(seconds, rng, count, low, high, rate=RATE, amp=0.5):
    """Short rising sine blips at random times: boiling, frying crackle, fizz."""
    n = int(seconds * rate)
    out = [0.0] * n
    for _ in range(count):
        start = rng.uniform(0.0, seconds - 0.06)
        f = rng.uniform(low, high)
        blip = tone(f, 0.05, rate, harmonics=(1.0,), attack=0.002, decay=50.0, glide=5.0, amp=amp)
        i0 = int(start * rate)
        for i, s in enumerate(blip):
            if i0 + i < n:
                out[i0 + i] += s
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, s in enumerate(p):
            out[i] += s
    return out


def clip(seconds, *voices):
    """voices: (start, samples) pairs mixed into a new effect track."""
    t = Track(seconds)
    for start, samples in voices:
        t.add(start, samples)
    return t


def arpeggio(notes, step, length, **kw):
    return [(i * step, tone(note(n), length, **kw)) for i, n in enumerate(notes)]


def voice(base, contour, seconds, vowel=(700, 1200), amp=1.0):
    """A hummed 'mm-hm' style syllable: a pitch contour (semitones over time) through two
    resonances, so the customers sound like friendly murmurs rather than beeps."""
    n = int(seconds * RATE)
    env = envelope(n, RATE, attack=0.03, decay=2.5, release=0.06)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        pos = t / seconds
        k = min(len(contour) - 2, int(pos * (len(contour) - 1)))
        frac = pos * (len(contour) - 1) - k
        semis = contour[k] + (contour[k + 1] - contour[k]) * frac
        f0 = base * 2.0 ** (semis / 12.0)
        phase += TAU * f0 / RATE
        s = 0.0
        for h in range(1, 12):
            fh = f0 * h
            # Two soft formant bumps shape the harmonics into a vowel.
            w = sum(math.exp(-((fh - fc) / 260.0) ** 2) for fc in vowel) + 0.15 / h
            s += w * math.sin(phase * h) / h
        out.append(amp * env[i] * s)
    return out


def effects(rng):
    fx = {}
    # Interface
    fx["ui_click"] = clip(0.12, (0, tone(note("E6"), 0.12, decay=40, harmonics=(1.0, 0.2))))
    fx["ui_click_soft"] = clip(0.12, (0, tone(note("B5"), 0.12, decay=40, harmonics=(1.0, 0.25))))
    fx["pop_up"] = clip(0.22, (0, tone(note("G5"), 0.22, decay=14, glide=7, harmonics=(1.0, 0.15))))
    fx["pop_up_bright"] = clip(0.22, (0, tone(note("C6"), 0.22, decay=14, glide=5, harmonics=(1.0, 0.15))))
    fx["pop_down"] = clip(0.22, (0, tone(note("D6"), 0.22, decay=14, glide=-7, harmonics=(1.0, 0.15))))
    fx["button_appear"] = clip(0.25, (0, tone(note("A5"), 0.25, decay=12, glide=12, harmonics=(1.0, 0.1))))
    # Coins and rewards
    fx["coins_add"] = clip(0.5, *arpeggio(["E6", "B6"], 0.07, 0.42, decay=9, harmonics=(1.0, 0.0, 0.3, 0.0, 0.1)))
    fx["coins_add_alt"] = clip(0.5, *arpeggio(["D6", "A6"], 0.07, 0.42, decay=9, harmonics=(1.0, 0.0, 0.3, 0.0, 0.1)))
    fx["coin_tick"] = clip(0.1, (0, tone(note("A6"), 0.1, decay=45, harmonics=(1.0, 0.0, 0.2))))
    fx["coins_whoosh"] = clip(0.45, (0, noise(0.45, rng, colour=0.3, attack=0.15, decay=7, amp=0.5)),
                              (0.25, tone(note("E6"), 0.2, decay=18)))
    fx["coins_spend"] = clip(0.35, *arpeggio(["B5", "E5"], 0.08, 0.27, decay=12, harmonics=(1.0, 0.0, 0.25)))
    fx["level_complete"] = clip(1.4, *arpeggio(["C5", "E5", "G5", "C6"], 0.12, 1.0, decay=3.5),
                                (0.48, tone(note("E6"), 0.9, decay=3, amp=0.5)),
                                (0.48, tone(note("G4"), 0.9, decay=3, amp=0.5)))
    fx["level_complete_alt"] = clip(1.4, *arpeggio(["D5", "F#5", "A5", "D6"], 0.11, 1.0, decay=3.5),
                                    (0.44, tone(note("A4"), 0.9, decay=3, amp=0.5)))
    fx["level_fail"] = clip(1.2, *arpeggio(["G4", "E4", "C4"], 0.22, 0.7, decay=4, harmonics=(1.0, 0.35, 0.1)),
                            (0.66, tone(note("B3"), 0.5, decay=3, vibrato=0.25, amp=0.8)))
    fx["sparkle"] = clip(0.6, *[(i * 0.05, tone(note(n), 0.3, decay=14, harmonics=(1.0,), amp=0.6))
                                for i, n in enumerate(["E7", "B6", "G#7", "E7", "B7"])])
    fx["unlock"] = clip(0.7, *arpeggio(["G5", "D6", "G6"], 0.09, 0.5, decay=6),
                        (0.2, noise(0.4, rng, colour=0.1, decay=10, amp=0.15)))
    fx["upgrade"] = clip(0.8, *arpeggio(["C5", "G5", "C6", "E6"], 0.08, 0.5, decay=6, harmonics=(1.0, 0.4, 0.2)))
    fx["power_up"] = clip(0.7, (0, tone(note("C5"), 0.7, decay=4, glide=19, harmonics=(1.0, 0.3, 0.15))),
                          (0.05, tone(note("G5"), 0.6, decay=5, glide=12, amp=0.4)))
    fx["combo"] = clip(0.45, *arpeggio(["A5", "C#6", "E6"], 0.06, 0.3, decay=10))
    fx["clock_tick"] = clip(0.09, (0, tone(1500, 0.09, decay=60, harmonics=(1.0, 0.0, 0.4))),
                            (0, noise(0.02, rng, colour=0.0, decay=80, amp=0.3)))
    # Customers and orders
    fx["door_bell"] = clip(0.9, (0, tone(note("E6"), 0.9, decay=4, harmonics=(1.0, 0.0, 0.4, 0.0, 0.15))),
                           (0.18, tone(note("C6"), 0.7, decay=4, harmonics=(1.0, 0.0, 0.4, 0.0, 0.15))))
    fx["footsteps_out"] = clip(0.5, *[(i * 0.16, noise(0.08, rng, colour=0.85, decay=40, amp=0.9)) for i in range(3)])
    fx["order_whoosh"] = clip(0.35, (0, noise(0.35, rng, colour=0.4, attack=0.12, decay=8, amp=0.6)))
    fx["order_serve"] = clip(0.7, (0, tone(note("A6"), 0.7, decay=5, harmonics=(1.0, 0.0, 0.5, 0.0, 0.2))))
    fx["item_receive"] = clip(0.25, (0, tone(note("F#5"), 0.25, decay=16, glide=4)))
    # Kitchen
    fx["item_tap"] = clip(0.09, (0, tone(note("G5"), 0.09, decay=55, harmonics=(1.0, 0.5))))
    fx["item_pick"] = clip(0.14, (0, tone(note("D5"), 0.14, decay=30, glide=5)))
    fx["item_placed"] = clip(0.18, (0, tone(note("A4"), 0.18, decay=25, harmonics=(1.0, 0.6, 0.2))),
                             (0, noise(0.04, rng, colour=0.6, decay=60, amp=0.4)))
    fx["item_placed_alt"] = clip(0.18, (0, tone(note("C5"), 0.18, decay=25, harmonics=(1.0, 0.6, 0.2))),
                                 (0, noise(0.04, rng, colour=0.6, decay=60, amp=0.4)))
    fx["plate_place"] = clip(0.3, (0, tone(note("E5"), 0.3, decay=14, harmonics=(1.0, 0.0, 0.6, 0.0, 0.3, 0.2))),
                             (0, noise(0.03, rng, colour=0.2, decay=80, amp=0.3)))
    fx["soft_place"] = clip(0.2, (0, noise(0.2, rng, colour=0.9, decay=20, amp=1.0)),
                            (0, tone(note("F4"), 0.15, decay=25, amp=0.5)))
    fx["cook_done"] = clip(0.5, *arpeggio(["E5", "A5"], 0.1, 0.35, decay=8))
    fx["burnt"] = clip(0.6, (0, tone(note("C4"), 0.6, decay=4, glide=-5, harmonics=(1.0, 0.5, 0.3), vibrato=0.3)),
                       (0, noise(0.5, rng, colour=0.5, decay=5, amp=0.3)))
    fx["wrong"] = clip(0.3, (0, tone(note("D4"), 0.3, decay=10, harmonics=(1.0, 0.5, 0.25))),
                       (0.09, tone(note("C#4"), 0.2, decay=12, harmonics=(1.0, 0.5, 0.25))))
    fx["trash"] = clip(0.45, (0, noise(0.45, rng, colour=0.75, decay=9, amp=1.0)),
                       (0, tone(note("A3"), 0.25, decay=14, glide=-4, amp=0.4)))
    fx["trash_alt"] = clip(0.4, (0, noise(0.4, rng, colour=0.7, decay=10, amp=1.0)),
                           (0.05, tone(note("G3"), 0.2, decay=14, glide=-4, amp=0.4)))
    fx["throw"] = clip(0.35, (0, noise(0.3, rng, colour=0.35, attack=0.08, decay=10, amp=0.7)),
                       (0.2, noise(0.1, rng, colour=0.85, decay=30, amp=0.8)))
    fx["boiling"] = clip(1.2, (0, bubbles(1.2, rng, 26, 300, 700, amp=0.5)),
                         (0, noise(1.2, rng, colour=0.9, attack=0.2, decay=1.0, amp=0.3)))
    fx["frying"] = clip(1.2, (0, noise(1.2, rng, colour=0.05, attack=0.1, decay=1.2, amp=0.35, tremolo=0.5)),
                        (0, bubbles(1.2, rng, 30, 1800, 3200, amp=0.25)))
    fx["fry_done"] = clip(0.6, (0, noise(0.5, rng, colour=0.05, decay=9, amp=0.3)),
                          *arpeggio(["G5", "C6"], 0.1, 0.4, decay=8))
    fx["grill"] = clip(0.9, (0, noise(0.9, rng, colour=0.15, attack=0.05, decay=3, amp=0.5, tremolo=0.4)))
    fx["pouring"] = clip(0.9, (0, bubbles(0.9, rng, 22, 500, 1100, amp=0.35)),
                         (0, noise(0.9, rng, colour=0.6, attack=0.1, decay=2.0, amp=0.35)))
    fx["sauce"] = clip(0.6, (0, bubbles(0.6, rng, 10, 250, 500, amp=0.5)),
                       (0, noise(0.6, rng, colour=0.8, attack=0.05, decay=4, amp=0.4)))
    fx["oven_open"] = clip(0.4, (0, tone(note("D3"), 0.4, decay=8, glide=5, harmonics=(1.0, 0.5, 0.3))),
                           (0, noise(0.3, rng, colour=0.8, decay=10, amp=0.4)))
    fx["oven_close"] = clip(0.35, (0, tone(note("A2"), 0.3, decay=14, harmonics=(1.0, 0.6, 0.3))),
                            (0, noise(0.08, rng, colour=0.7, decay=40, amp=0.8)))
    fx["oven_hum"] = clip(1.0, (0, tone(note("A2"), 1.0, attack=0.15, decay=1.5, harmonics=(1.0, 0.5, 0.25))),
                          (0.6, tone(note("E6"), 0.4, decay=8, amp=0.3)))
    fx["steam"] = clip(0.9, (0, noise(0.9, rng, colour=0.02, attack=0.2, decay=3, amp=0.5)))
    fx["juicer"] = clip(1.0, (0, tone(note("C3"), 1.0, attack=0.08, decay=1.5, vibrato=0.8, harmonics=(1.0, 0.6, 0.4, 0.2))),
                        (0, bubbles(1.0, rng, 12, 500, 900, amp=0.3)))
    fx["machine_press"] = clip(0.45, (0, tone(note("G2"), 0.35, decay=12, harmonics=(1.0, 0.7, 0.4))),
                               (0.15, tone(note("G5"), 0.25, decay=14, amp=0.4)))
    fx["salad_mix"] = clip(0.7, *[(i * 0.12, noise(0.1, rng, colour=0.4, decay=30, amp=0.6)) for i in range(5)])
    fx["ice_scrape"] = clip(0.6, (0, noise(0.6, rng, colour=0.0, attack=0.03, decay=4, amp=0.35, tremolo=0.8)))
    # Reward wheel
    fx["wheel_spin"] = clip(1.0, *[(i * 0.09, tone(1200, 0.05, decay=70, harmonics=(1.0, 0.0, 0.3), amp=0.6))
                                   for i in range(11)])
    fx["wheel_stop"] = clip(0.6, *arpeggio(["G5", "B5", "D6"], 0.07, 0.4, decay=7))
    # Customers' voices
    fx["voice_low_wait"] = clip(0.5, (0, voice(140, [0, 2, 0], 0.5, vowel=(600, 1000))))
    fx["voice_low_happy"] = clip(0.5, (0, voice(150, [0, 4, 7], 0.5, vowel=(700, 1200))))
    fx["voice_low_angry"] = clip(0.5, (0, voice(130, [2, 0, -4], 0.5, vowel=(500, 900))))
    fx["voice_high_wait"] = clip(0.5, (0, voice(250, [0, 2, 0], 0.5, vowel=(800, 1500))))
    fx["voice_high_happy"] = clip(0.5, (0, voice(260, [0, 4, 9], 0.5, vowel=(900, 1700))))
    fx["voice_high_angry"] = clip(0.5, (0, voice(235, [2, 0, -4], 0.5, vowel=(700, 1300))))
    return fx


def pluck(freq, seconds, rate, amp=1.0):
    return tone(freq, seconds, rate, harmonics=(1.0, 0.35, 0.12, 0.05), attack=0.004, decay=4.0, amp=amp)


def pad(freq, seconds, rate, amp=1.0):
    return tone(freq, seconds, rate, harmonics=(1.0, 0.2), attack=0.3, decay=0.6, amp=amp)


def song(chords, melody, bpm, rate=MUSIC_RATE, bass_amp=0.5, pad_amp=0.18, lead_amp=0.5, swing=0.0):
    """chords: one chord (list of notes) per bar; melody: (beat, note, beats) in a 4/4 loop."""
    beat = 60.0 / bpm
    bar = 4 * beat
    total = bar * len(chords)
    t = Track(total, rate)
    for b, chord in enumerate(chords):
        start = b * bar
        for n in chord:
            t.add_wrapped(start, pad(note(n), bar, rate, amp=pad_amp))
        root = note(chord[0]) / 2.0
        for k in range(4):
            f = root if k % 2 == 0 else root * 1.5
            t.add_wrapped(start + k * beat, pluck(f, beat * 0.9, rate, amp=bass_amp))
    for at, n, length in melody:
        off = swing * beat if (at * 2) % 2 == 1 else 0.0
        t.add_wrapped(at * beat + off, pluck(note(n), length * beat * 1.6, rate, amp=lead_amp))
    return t


def music():
    tracks = {}
    # Menu: relaxed, a little dreamy.
    tracks["music_menu"] = song(
        [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]],
        [(0, "E5", 1), (1, "G5", 1), (2, "C6", 1.5), (3.5, "B5", 0.5),
         (4, "A5", 1), (5, "E5", 1), (6, "C5", 2),
         (8, "F5", 1), (9, "A5", 1), (10, "C6", 1), (11, "A5", 1),
         (12, "G5", 1.5), (13.5, "F5", 0.5), (14, "D5", 2)],
        bpm=92)
    # Map: bright and walking.
    tracks["music_map"] = song(
        [["G3", "B3", "D4"], ["E3", "G3", "B3"], ["C4", "E4", "G4"], ["D4", "F#4", "A4"]],
        [(0, "D5", 0.5), (0.5, "G5", 0.5), (1, "B5", 1), (2, "A5", 0.5), (2.5, "G5", 0.5), (3, "D5", 1),
         (4, "E5", 0.5), (4.5, "G5", 0.5), (5, "B5", 1), (6, "G5", 2),
         (8, "C6", 0.5), (8.5, "B5", 0.5), (9, "G5", 1), (10, "E5", 1), (11, "G5", 1),
         (12, "F#5", 1), (13, "A5", 1), (14, "D6", 2)],
        bpm=108, swing=0.12)
    # Kitchens: busier, with a bouncing line.
    tracks["music_kitchen_1"] = song(
        [["D4", "F#4", "A4"], ["B3", "D4", "F#4"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"]],
        [(b + 0.5 * k, n, 0.5) for b, ns in ((0, "A5 F#5 A5 B5"), (2, "A5 F#5 E5 D5"),
                                             (4, "F#5 D5 F#5 A5"), (6, "B5 A5 F#5 D5"),
                                             (8, "G5 B5 D6 B5"), (10, "G5 E5 D5 B4"),
                                             (12, "C#5 E5 A5 E5"), (14, "C#6 B5 A5 E5"))
         for k, n in enumerate(ns.split())],
        bpm=124, lead_amp=0.42)
    tracks["music_kitchen_2"] = song(
        [["F4", "A4", "C5"], ["D4", "F4", "A4"], ["Bb3", "D4", "F4"], ["C4", "E4", "G4"]],
        [(0, "C6", 1), (1, "A5", 0.5), (1.5, "F5", 0.5), (2, "G5", 1), (3, "A5", 1),
         (4, "F5", 0.5), (4.5, "A5", 0.5), (5, "D6", 1), (6, "C6", 2),
         (8, "Bb5", 1), (9, "D6", 0.5), (9.5, "C6", 0.5), (10, "Bb5", 1), (11, "F5", 1),
         (12, "G5", 1), (13, "E5", 0.5), (13.5, "G5", 0.5), (14, "C6", 2)],
        bpm=116, swing=0.1)
    tracks["music_kitchen_3"] = song(
        [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"], ["G3", "B3", "D4"]],
        [(b + 0.5 * k, n, 0.5) for b, ns in ((0, "E5 A5 C6 A5"), (2, "B5 G5 E5 G5"),
                                             (4, "F5 A5 C6 F6"), (6, "E6 C6 A5 F5"),
                                             (8, "G5 C6 E6 C6"), (10, "G5 E5 C5 E5"),
                                             (12, "D5 G5 B5 D6"), (14, "B5 G5 D5 B4"))
         for k, n in enumerate(ns.split())],
        bpm=128, lead_amp=0.4)
    return tracks


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sounds")
    os.makedirs(out, exist_ok=True)
    rng = random.Random(20261226)
    for name, track in effects(rng).items():
        track.write(os.path.join(out, name + ".wav"), peak=0.55)
    for name, track in music().items():
        track.write(os.path.join(out, name + ".wav"), peak=0.45)


if __name__ == "__main__":
    main()
