#!/usr/bin/env python3
"""Makes the game's four wave files from noise, clicks and filters.

    python3 scripts/make_sounds.py [folder]      (default: resources/)

Only the Python standard library is used; a fixed seed makes the files the
same on every run, so they can be committed and rebuilt. To look at them:
    sox resources/chips.wav -n spectrogram -o chips.png
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at_seconds, gain=1.0):
    start = int(at_seconds * RATE)
    need = start + len(sound)
    if need > len(into):
        into.extend([0.0] * (need - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v * gain


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def biquad(samples, kind, freq, q):
    """A second-order filter (the usual audio cookbook forms)."""
    w = 2 * math.pi * freq / RATE
    alpha = math.sin(w) / (2 * q)
    cw = math.cos(w)
    if kind == "low":
        b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
    elif kind == "high":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
    else:  # band pass, 0 dB peak
        b = [alpha, 0.0, -alpha]
    a = [1 + alpha, -2 * cw, 1 - alpha]
    b = [x / a[0] for x in b]
    a1, a2 = a[1] / a[0], a[2] / a[0]
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in samples:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a1 * y1 - a2 * y2
        out.append(y)
        x2, x1, y2, y1 = x1, x, y1, y
    return out


def envelope(samples, attack, decay):
    """Linear attack, then exponential decay with time constant decay."""
    out = []
    na = max(1, int(attack * RATE))
    for i, v in enumerate(samples):
        t = i / RATE
        g = i / na if i < na else math.exp(-(t - attack) / decay)
        out.append(v * g)
    return out


def burst(rng, kind, freq, q, attack, decay):
    """Filtered noise struck once; long enough to die away without a click."""
    seconds = attack + 8 * decay
    return envelope(biquad(noise(seconds, rng), kind, freq, q), attack, decay)


def ring(freqs, seconds, decay, phase_rng):
    """Decaying partials: a hard little object struck once."""
    n = int(seconds * RATE)
    parts = [(f, phase_rng.uniform(0, 2 * math.pi), 1.0 / (k + 1)) for k, f in enumerate(freqs)]
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * f * t + p) for f, p, a in parts)
        out.append(v * math.exp(-t / decay))
    return out


def thump(freq, seconds, decay):
    return [math.sin(2 * math.pi * freq * i / RATE) * math.exp(-(i / RATE) / decay)
            for i in range(int(seconds * RATE))]


def finish(samples, peak=0.8, fade=0.004):
    top = max(abs(v) for v in samples) or 1.0
    out = [v * peak / top for v in samples]
    nf = int(fade * RATE)
    for i in range(min(nf, len(out))):
        out[-1 - i] *= i / nf
    return out


def card_shuffle(rng):
    """A riffle: card edges flapping off the thumbs, faster then slower,
    a soft rustle under them, then the halves squared with a tap."""
    out = silence(1.0)
    t = 0.04
    flaps = 0
    while t < 0.78:
        progress = (t - 0.04) / 0.74
        gap = 0.021 - 0.011 * math.sin(math.pi * progress)
        flap = burst(rng, "band", rng.uniform(2600, 5200), 1.1, 0.0004, rng.uniform(0.0012, 0.0025))
        mix(out, flap, t, rng.uniform(0.45, 1.0))
        flaps += 1
        t += gap * rng.uniform(0.7, 1.3)
    rustle = biquad(noise(0.78, rng), "band", 2200, 0.7)
    for i in range(len(rustle)):
        x = i / len(rustle)
        rustle[i] *= 0.10 * math.sin(math.pi * x) ** 0.6
    mix(out, rustle, 0.03)
    # The riffled halves fall together and are squared.
    cascade = burst(rng, "band", 1800, 0.8, 0.004, 0.03)
    mix(out, cascade, 0.80, 0.5)
    tap = burst(rng, "low", 900, 0.9, 0.0008, 0.009)
    mix(out, tap, 0.93, 1.0)
    mix(out, thump(140, 0.06, 0.012), 0.93, 0.35)
    return finish(out)


def card_place(rng):
    """A card slid across the cloth and laid down."""
    out = silence(0.2)
    slide = biquad(noise(0.085, rng), "band", 1500, 0.6)
    for i in range(len(slide)):
        x = i / len(slide)
        slide[i] *= 0.2 * math.sin(math.pi * x) ** 1.5
    mix(out, slide, 0.0)
    mix(out, burst(rng, "low", 1100, 0.8, 0.0006, 0.008), 0.085)
    mix(out, thump(160, 0.05, 0.010), 0.085, 0.4)
    return finish(out)


def card_flip(rng):
    """A card turned over: a quick snap of the edge, then the face slapped down."""
    out = silence(0.14)
    mix(out, burst(rng, "high", 2500, 0.9, 0.0003, 0.0035), 0.0, 0.9)
    whoosh = biquad(noise(0.04, rng), "band", 2800, 0.8)
    for i in range(len(whoosh)):
        whoosh[i] *= 0.25 * math.sin(math.pi * i / len(whoosh))
    mix(out, whoosh, 0.004)
    mix(out, burst(rng, "low", 1400, 0.8, 0.0005, 0.007), 0.045)
    mix(out, thump(190, 0.04, 0.008), 0.045, 0.35)
    return finish(out)


def chips(rng):
    """Clay chips dropped on a stack: a few bright clicks that ring briefly."""
    out = silence(0.32)
    hits = [0.0, 0.038, 0.071, 0.118, 0.152, 0.205]
    for k, at in enumerate(hits):
        f0 = rng.uniform(2300, 3300)
        partials = [f0, f0 * 1.58, f0 * 2.37, f0 * 3.11]
        decay = rng.uniform(0.010, 0.018)
        body = ring(partials, 8 * decay, decay, rng)
        click = burst(rng, "high", 4000, 0.7, 0.0002, 0.0007)
        gain = (1.0 - 0.12 * k) * rng.uniform(0.75, 1.0)
        mix(out, body, at, 0.55 * gain)
        mix(out, click, at, 0.8 * gain)
    return finish(out)


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources")
    os.makedirs(folder, exist_ok=True)
    sounds = {
        "cardshuf.wav": card_shuffle,
        "cardplac.wav": card_place,
        "cardflip.wav": card_flip,
        "chips.wav": chips,
    }
    for seed, (name, make) in enumerate(sounds.items()):
        samples = make(random.Random(1000 + seed))
        write(os.path.join(folder, name), samples)
        print(f"{name}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
