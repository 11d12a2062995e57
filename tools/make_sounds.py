#!/usr/bin/python3
"""Synthesises Gemrush's sound cues into assets/sounds/.

Run from the repository root:  /usr/bin/python3 tools/make_sounds.py

Standard library only, and every random source is seeded, so two runs on the
same machine give byte-identical WAV files (the committed files are the
output of this script; regenerate instead of editing them by hand).
"""

import math
import os
import random
import struct
import sys
import wave

SR = 22050
NYQUIST = SR / 2.0
TWO_PI = 2.0 * math.pi
PEAK = 23000  # about -3 dBFS: headroom for the mixer and for resampling

OUT_DIR = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), os.pardir, "assets", "sounds")


# ---------------------------------------------------------------- helpers --

def note(name):
    """'A4', 'C#5', 'Bb3' -> Hz (equal temperament, A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    semis += (int(rest) - 4) * 12
    return 440.0 * 2.0 ** (semis / 12.0)


def samples(seconds):
    return int(round(seconds * SR))


def silence(seconds):
    return [0.0] * samples(seconds)


def mix_into(dst, src, start_s=0.0, gain=1.0):
    """Adds src into dst at start_s; whatever runs past dst's end is dropped
    so a late tail can never change a cue's length."""
    off = samples(start_s)
    n = min(len(src), len(dst) - off)
    for i in range(max(0, n)):
        dst[off + i] += src[i] * gain


def edge_env(i, n, attack_n, release_n):
    """Raised-cosine ramps at both ends: the shape that keeps every note
    free of clicks regardless of what the oscillator is doing there."""
    g = 1.0
    if attack_n > 0 and i < attack_n:
        g = 0.5 - 0.5 * math.cos(math.pi * i / attack_n)
    r = n - 1 - i
    if release_n > 0 and r < release_n:
        g *= 0.5 - 0.5 * math.cos(math.pi * max(r, 0) / release_n)
    return g


def band_taper(f):
    """Eases partials out as they near Nyquist, so a glide or vibrato that
    carries one across the limit cannot switch it off with a click."""
    lo, hi = NYQUIST * 0.7, NYQUIST * 0.9
    if f <= lo:
        return 1.0
    if f >= hi:
        return 0.0
    return 0.5 + 0.5 * math.cos(math.pi * (f - lo) / (hi - lo))


def as_fn(x):
    return x if callable(x) else (lambda t, v=x: v)


# ------------------------------------------------------------ oscillators --

def partials_voice(freq, dur, partials, attack=0.003, release=0.03,
                   amp_env=None, vibrato=None):
    """Additive voice.  partials: (ratio, amplitude, decay_tau or None).
    freq may be a function of time so glides keep phase-continuity."""
    f_of = as_fn(freq)
    n = samples(dur)
    a_n, r_n = samples(attack), samples(release)
    phases = [0.0] * len(partials)
    out = [0.0] * n
    decays = [math.exp(-1.0 / (tau * SR)) if tau else 1.0
              for (_, _, tau) in partials]
    levels = [amp for (_, amp, _) in partials]
    for i in range(n):
        t = i / SR
        f = f_of(t)
        if vibrato:
            rate, depth, delay = vibrato
            ramp = min(1.0, max(0.0, (t - delay) / 0.25))
            f *= 1.0 + depth * ramp * math.sin(TWO_PI * rate * t)
        s = 0.0
        for k, (ratio, _, _) in enumerate(partials):
            fk = f * ratio
            if fk < NYQUIST * 0.9:
                s += levels[k] * band_taper(fk) * math.sin(phases[k])
            phases[k] += TWO_PI * fk / SR
            levels[k] *= decays[k]
        g = edge_env(i, n, a_n, r_n)
        if amp_env:
            g *= amp_env(t)
        out[i] = s * g
    return out


def brass(freq, dur, level=1.0, attack=0.025, release=0.08, sustain=0.75,
          decay=0.15, bright=(0.25, 0.62), scoop=0.02, vibrato=None,
          fade_from=None, fade_tau=0.5, harmonics=12, first_attack=None):
    """A horn-like tone: a 1/n harmonic series whose upper harmonics swell
    and recede with the loudness, the way a real brass tone brightens when
    blown harder, plus a small flat scoop into pitch on the attack."""
    f_of = as_fn(freq)
    n = samples(dur)
    a_n = samples(first_attack if first_attack is not None else attack)
    env_a = samples(attack)
    r_n = samples(release)
    out = [0.0] * n
    phase = [0.0] * (harmonics + 1)
    lo, hi = bright
    d_coef = math.exp(-1.0 / (decay * SR))
    fade_start = samples(fade_from) if fade_from is not None else None
    f_coef = math.exp(-1.0 / (fade_tau * SR))
    env_level = 0.0
    fade = 1.0
    over = 1.0
    for i in range(n):
        t = i / SR
        # loudness contour: linear rise, settle towards sustain
        if i < env_a:
            # a note that opens a cue jumps halfway at once: the cue must
            # be heard the moment the event happens, then blooms as usual
            if first_attack is not None and i < a_n:
                env_level = 0.5 * i / a_n
            elif first_attack is not None:
                env_level = 0.5 + 0.5 * (i - a_n) / max(1, env_a - a_n)
            else:
                env_level = i / env_a
            over = 1.0
        else:
            over = sustain + (over - sustain) * d_coef
            env_level = over
        if fade_start is not None and i >= fade_start:
            fade *= f_coef
        e = env_level * fade
        f = f_of(t)
        if scoop:
            f *= 1.0 - scoop * math.exp(-t / 0.03)
        if vibrato:
            rate, depth, delay = vibrato
            ramp = min(1.0, max(0.0, (t - delay) / 0.3))
            f *= 1.0 + depth * ramp * math.sin(TWO_PI * rate * t)
        b = lo + (hi - lo) * min(1.0, e)
        s = 0.0
        amp = 1.0
        for h in range(1, harmonics + 1):
            fh = f * h
            if fh >= NYQUIST * 0.9:
                break
            s += (amp / h) * band_taper(fh) * math.sin(phase[h])
            phase[h] += TWO_PI * fh / SR
            amp *= b
        out[i] = s * e * level * edge_env(i, n, a_n, r_n)
    return out


def noise(dur, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(dur))]


# ---------------------------------------------------------------- filters --

def one_pole_lp(x, cutoff):
    """cutoff may be a function of time (seconds)."""
    c_of = as_fn(cutoff)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        a = 1.0 - math.exp(-TWO_PI * c_of(i / SR) / SR)
        y += a * (v - y)
        out[i] = y
    return out


def one_pole_hp(x, cutoff):
    lp = one_pole_lp(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def svf_bandpass(x, centre, q):
    """Chamberlin state-variable band-pass; centre may vary with time,
    which is what makes noise sound like air rushing past."""
    c_of = as_fn(centre)
    low = band = 0.0
    damp = 1.0 / q
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        fc = min(c_of(i / SR), SR / 6.5)  # stay where this topology is stable
        f = 2.0 * math.sin(math.pi * fc / SR)
        high = v - low - damp * band
        band += f * high
        low += f * band
        out[i] = band
    return out


def reverb(x, wet, room=0.78, damp=0.35):
    """A small Schroeder room (four damped combs, two all-passes) shared by
    every cue so they sound as if they come from the same cave."""
    comb_lens = [557, 593, 641, 683]
    ap_lens = [277, 211]
    combs = []
    for L in comb_lens:
        buf = [0.0] * L
        idx = 0
        store = 0.0
        combs.append([buf, idx, store])
    out_wet = [0.0] * len(x)
    for i, v in enumerate(x):
        acc = 0.0
        for c in combs:
            buf, idx, store = c
            y = buf[idx]
            store = y * (1.0 - damp) + store * damp
            buf[idx] = v * 0.015 + store * room
            c[1] = (idx + 1) % len(buf)
            c[2] = store
            acc += y
        out_wet[i] = acc
    for L in ap_lens:
        buf = [0.0] * L
        idx = 0
        res = [0.0] * len(out_wet)
        for i, v in enumerate(out_wet):
            b = buf[idx]
            res[i] = -v + b
            buf[idx] = v + b * 0.5
            idx = (idx + 1) % L
        out_wet = res
    return [d + wet * w for d, w in zip(x, out_wet)]


# ------------------------------------------------------------- finishing --

def finish(x, length_s, wet=0.15, warmth=7000.0):
    """Common master chain: room, a gentle top-end roll-off (the 'warm'
    house sound), DC removal, click-proof file edges, peak normalisation."""
    n = samples(length_s)
    x = (x + [0.0] * n)[:n]
    if wet:
        x = reverb(x, wet)
    x = one_pole_lp(x, warmth)
    x = one_pole_hp(x, 20.0)
    fade_in, fade_out = samples(0.0015), samples(0.015)
    x = [v * edge_env(i, n, fade_in, fade_out) for i, v in enumerate(x)]
    peak = max(abs(v) for v in x) or 1.0
    scale = PEAK / peak
    return [int(round(v * scale)) for v in x]


def write_wav(name, pcm):
    os.makedirs(OUT_DIR, exist_ok=True)
    path = os.path.join(OUT_DIR, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(struct.pack("<%dh" % len(pcm), *pcm))
    return path


# ------------------------------------------------------------------ cues --

def cue_diamond():
    # A rising fifth, kept mostly to fundamental and octave: bright enough to
    # read as "treasure" but soft enough to be heard hundreds of times.
    length = 0.45
    out = silence(length)
    bell = [(1.0, 1.0, 0.16), (2.0, 0.22, 0.07), (3.01, 0.06, 0.04),
            (4.17, 0.025, 0.025)]
    mix_into(out, partials_voice(note("C6"), 0.40, bell, attack=0.002,
                                 release=0.05), 0.0, 0.8)
    bell2 = [(1.0, 1.0, 0.2), (2.0, 0.2, 0.08), (3.01, 0.05, 0.04),
             (4.17, 0.02, 0.025)]
    mix_into(out, partials_voice(note("G6"), 0.385, bell2, attack=0.002,
                                 release=0.06), 0.065, 0.7)
    return finish(out, length, wet=0.12)


def cue_key():
    # Free-bar ratios (1, 2.76, 5.40, 8.93) give the glockenspiel/metal
    # colour; a tiny high tick on each note adds the "keys on a ring" jingle.
    length = 0.56
    rng = random.Random(1102)
    out = silence(length)
    glock = [(1.0, 1.0, 0.18), (2.76, 0.32, 0.07), (5.40, 0.12, 0.035),
             (8.93, 0.04, 0.02)]
    seq = [("G5", 0.000, 0.18), ("C6", 0.075, 0.18), ("E6", 0.150, 0.18),
           ("G6", 0.225, 0.335)]
    for i, (name, start, dur) in enumerate(seq):
        last = i == len(seq) - 1
        partials = [(r, a, tau * (1.8 if last else 1.0))
                    for (r, a, tau) in glock]
        v = partials_voice(note(name), dur, partials, attack=0.002,
                           release=0.05 if last else 0.03)
        mix_into(out, v, start, 0.65)
        tick = one_pole_hp(noise(0.012, rng), 4000.0)
        tick = [s * math.exp(-j / (0.003 * SR)) * edge_env(j, len(tick), 8, 30)
                for j, s in enumerate(tick)]
        mix_into(out, tick, start, 0.12)
    return finish(out, length, wet=0.14)


def cue_rock():
    # A thud you feel (sinking sine body), a rumble you hear (low-passed
    # noise with a grainy amplitude flutter) and a short gritty crunch so it
    # still reads on small speakers that cannot reproduce the body.
    length = 0.95
    rng = random.Random(4242)
    out = silence(length)

    body_f = lambda t: 42.0 + 30.0 * math.exp(-t / 0.12)
    body = partials_voice(body_f, length, [(1.0, 1.0, 0.28), (2.0, 0.35, 0.14),
                                           (3.0, 0.12, 0.08)],
                          attack=0.003, release=0.2)
    mix_into(out, body, 0.0, 0.9)

    raw = noise(length, rng)
    rumble = one_pole_lp(one_pole_lp(raw, lambda t: 150 + 350 * math.exp(-t / 0.25)),
                         lambda t: 150 + 350 * math.exp(-t / 0.25))
    # slow random bumps: a boulder grinding rather than steady hiss
    bumps = one_pole_lp(one_pole_lp(noise(length, rng), 25.0), 25.0)
    bpk = max(abs(b) for b in bumps) or 1.0
    n = len(rumble)
    rumble = [s * (0.7 + 0.3 * bumps[i] / bpk) * math.exp(-i / (0.32 * SR))
              * edge_env(i, n, samples(0.004), samples(0.25))
              for i, s in enumerate(rumble)]
    rpk = max(abs(v) for v in rumble) or 1.0
    mix_into(out, [v / rpk for v in rumble], 0.0, 0.75)

    crunch = svf_bandpass(noise(0.12, rng), 1100.0, 1.5)
    cn = len(crunch)
    crunch = [s * math.exp(-i / (0.025 * SR)) * edge_env(i, cn, samples(0.002), samples(0.03))
              for i, s in enumerate(crunch)]
    cpk = max(abs(v) for v in crunch) or 1.0
    mix_into(out, [v / cpk for v in crunch], 0.0, 0.35)
    return finish(out, length, wet=0.12, warmth=5000.0)


def cue_cage():
    # Two strikes on an inharmonic bar (a clank and its rattle-back) while a
    # breathy, wavering voice sighs downward and dissolves into the room.
    length = 1.0
    rng = random.Random(777)
    out = silence(length)

    bar = [(1.0, 1.0, 0.30), (1.47, 0.7, 0.22), (2.09, 0.55, 0.16),
           (2.56, 0.40, 0.12), (3.36, 0.30, 0.08), (4.71, 0.2, 0.05),
           (6.10, 0.12, 0.03)]
    mix_into(out, partials_voice(330.0, 0.9, bar, attack=0.001, release=0.1),
             0.0, 0.55)
    bar2 = [(r * 1.06, a, tau * 0.7) for (r, a, tau) in bar]
    mix_into(out, partials_voice(330.0, 0.6, bar2, attack=0.001, release=0.1),
             0.085, 0.3)
    for start, g in ((0.0, 0.45), (0.085, 0.25)):
        hit = one_pole_hp(noise(0.03, rng), 2500.0)
        hn = len(hit)
        hit = [s * math.exp(-i / (0.005 * SR)) * edge_env(i, hn, 10, 60)
               for i, s in enumerate(hit)]
        mix_into(out, hit, start, g)

    wail_start, wail_len = 0.12, 0.88

    def wail_f(t):
        rise = 740.0 + 60.0 * math.sin(math.pi * min(t, 0.25) / 0.5)
        return rise * (440.0 / 800.0) ** max(0.0, (t - 0.2) / 0.68)

    def wail_env(t):
        a = min(1.0, t / 0.12)
        return a * max(0.0, 1.0 - t / wail_len) ** 1.6

    voice = partials_voice(wail_f, wail_len, [(1.0, 1.0, None), (2.0, 0.25, None),
                                              (3.0, 0.08, None)],
                           attack=0.02, release=0.1, amp_env=wail_env,
                           vibrato=(5.5, 0.018, 0.05))
    mix_into(out, voice, wail_start, 0.32)
    # a second voice a minor third up, slightly detuned, for the eerie beat
    voice2 = partials_voice(lambda t: wail_f(t) * 1.19 * 1.004, wail_len,
                            [(1.0, 1.0, None), (2.0, 0.15, None)],
                            attack=0.02, release=0.1, amp_env=wail_env,
                            vibrato=(6.3, 0.022, 0.05))
    mix_into(out, voice2, wail_start, 0.16)
    breath = svf_bandpass(noise(wail_len, rng), lambda t: wail_f(t) * 1.5, 6.0)
    bn = len(breath)
    bpk = max(abs(v) for v in breath) or 1.0
    breath = [s / bpk * wail_env(i / SR) * edge_env(i, bn, 200, 2000)
              for i, s in enumerate(breath)]
    mix_into(out, breath, wail_start, 0.08)
    return finish(out, length, wet=0.3)


def cue_transport():
    # Air rushing past (band-passed noise swept upward) under a cloud of
    # tremolo tones and sparkles that climb two octaves; it starts with a
    # soft blip so the effect is heard the instant the player vanishes.
    length = 1.5
    rng = random.Random(31337)
    out = silence(length)

    sweep = lambda t: 260.0 * (4200.0 / 260.0) ** min(1.0, t / 1.15)
    whoosh = svf_bandpass(noise(length, rng), sweep, 2.2)
    wpk = max(abs(v) for v in whoosh) or 1.0
    n = len(whoosh)

    def whoosh_env(t):
        if t < 0.6:
            return 0.45 + 0.55 * (t / 0.6)
        return max(0.0, 1.0 - (t - 0.6) / 0.9) ** 1.5

    whoosh = [s / wpk * whoosh_env(i / SR) * edge_env(i, n, samples(0.003), samples(0.1))
              for i, s in enumerate(whoosh)]
    mix_into(out, whoosh, 0.0, 0.55)

    blip = partials_voice(lambda t: 660.0 * (1.0 + 1.5 * t / 0.12), 0.12,
                          [(1.0, 1.0, 0.05), (2.0, 0.2, 0.03)],
                          attack=0.002, release=0.03)
    mix_into(out, blip, 0.0, 0.35)

    glide = lambda t: 330.0 * 4.0 ** (t / 1.3)

    def shimmer_env(t):
        a = min(1.0, t / 0.25)
        return a * max(0.0, 1.0 - max(0.0, t - 0.7) / 0.75)

    for ratio, rate, g in ((1.0, 13.0, 0.35), (1.5, 17.0, 0.25),
                           (2.0, 11.0, 0.22), (3.0, 19.0, 0.14)):
        ph = rng.uniform(0, TWO_PI)
        trem = (lambda t, r=rate, p=ph:
                shimmer_env(t) * (0.55 + 0.45 * math.sin(TWO_PI * r * t + p)))
        tone = partials_voice(lambda t, k=ratio: glide(t) * k, length - 0.02,
                              [(1.0, 1.0, None)], attack=0.01, release=0.15,
                              amp_env=trem)
        mix_into(out, tone, 0.0, g)

    sparkle = [(1.0, 1.0, 0.05), (2.76, 0.25, 0.02)]
    t = 0.05
    while t < 1.2:
        pitch = glide(t) * rng.choice((2.0, 3.0, 4.0)) * rng.uniform(0.98, 1.02)
        ping = partials_voice(pitch, 0.15, sparkle, attack=0.002, release=0.05)
        mix_into(out, ping, t, 0.12 * shimmer_env(t) + 0.03)
        t += rng.uniform(0.035, 0.075)
    return finish(out, length, wet=0.25)


def cue_end():
    # Ta-ta-ta-taaa over I-IV-V-I, in soft brass, landing on a held tonic
    # that swells once and then fades into the room.
    length = 4.0
    u = 0.14
    out = silence(length)
    melody = [
        ("G4", 0, 1), ("C5", 1, 1), ("E5", 2, 1), ("G5", 3, 3),
        ("A5", 6, 1), ("F5", 7, 1), ("A5", 8, 1), ("C6", 9, 2),
        ("B5", 11, 1), ("C6", 12, 1), ("D6", 13, 2), ("G5", 15, 1),
    ]
    for i, (name, start, dur) in enumerate(melody):
        mix_into(out, brass(note(name), dur * u + 0.02, level=0.5,
                            attack=0.02, release=0.05, sustain=0.7,
                            first_attack=0.004 if i == 0 else None),
                 start * u)
    final_t = 16 * u
    mix_into(out, brass(note("C6"), length - final_t, level=0.55,
                        attack=0.03, release=0.3, sustain=0.8, decay=0.3,
                        vibrato=(5.2, 0.006, 0.35), fade_from=0.7,
                        fade_tau=0.45), final_t)
    mix_into(out, brass(note("C5"), length - final_t, level=0.22,
                        attack=0.03, release=0.3, sustain=0.8, decay=0.3,
                        fade_from=0.7, fade_tau=0.45), final_t)

    chords = [
        (0, 6, ["C4", "E4", "G4"], "C3"),
        (6, 11, ["C4", "F4", "A4"], "F2"),
        (11, 16, ["B3", "D4", "G4"], "G2"),
    ]
    for start, end, tones, bass in chords:
        dur = (end - start) * u + 0.03
        for name in tones:
            mix_into(out, brass(note(name), dur, level=0.16, attack=0.04,
                                release=0.06, sustain=0.8, bright=(0.2, 0.45),
                                first_attack=0.004 if start == 0 else None),
                     start * u)
        # bass pulses on the beat keep the march moving
        for b in range(start, end, 2):
            mix_into(out, brass(note(bass), 2 * u, level=0.3, attack=0.01,
                                release=0.06, sustain=0.45, decay=0.08,
                                bright=(0.3, 0.55),
                                first_attack=0.004 if b == 0 else None),
                     b * u)
    tail = length - final_t
    for name in ("C4", "E4", "G4"):
        mix_into(out, brass(note(name), tail, level=0.16, attack=0.05,
                            release=0.3, sustain=0.85, bright=(0.2, 0.45),
                            fade_from=0.8, fade_tau=0.5), final_t)
    mix_into(out, brass(note("C3"), tail, level=0.3, attack=0.02,
                        release=0.3, sustain=0.6, decay=0.2,
                        bright=(0.3, 0.55), fade_from=0.6, fade_tau=0.5),
             final_t)
    # a soft low drum on the landing
    drum = partials_voice(lambda t: 55.0 + 45.0 * math.exp(-t / 0.05), 0.6,
                          [(1.0, 1.0, 0.18), (1.6, 0.3, 0.06)],
                          attack=0.003, release=0.15)
    mix_into(out, drum, final_t, 0.4)
    return finish(out, length, wet=0.2)


def cue_die():
    # A slow minor descent in a muted horn, the last note sagging down a
    # fourth as it fades; the final second is only the room dying away.
    length = 5.1
    out = silence(length)
    step = 0.5
    phrase = [("E5", 0.0), ("D5", 1.0), ("C5", 2.0), ("B4", 3.0)]
    dark = (0.18, 0.42)
    for i, (name, k) in enumerate(phrase):
        dur = step * 1.15 + (0.1 if i == 3 else 0.0)
        mix_into(out, brass(note(name), dur, level=0.5, attack=0.05,
                            release=0.12, sustain=0.8, bright=dark,
                            scoop=0.01, vibrato=(4.8, 0.005, 0.2),
                            first_attack=0.004 if i == 0 else None),
                 k * step)
    glide_start = 4 * step + 0.1
    a4, e4 = note("A4"), note("E4")

    def sag(t):
        x = min(1.0, max(0.0, (t - 0.5) / 1.3))
        x = x * x * (3 - 2 * x)
        return a4 * (e4 / a4) ** x

    mix_into(out, brass(sag, 2.0, level=0.55, attack=0.06, release=0.3,
                        sustain=0.85, decay=0.3, bright=dark, scoop=0.01,
                        vibrato=(4.2, 0.009, 0.3), fade_from=0.6,
                        fade_tau=0.45), glide_start)

    pads = [
        (0.0, 1.05, ["A3", "C4", "E4"], "A2"),
        (1.0, 1.15, ["D3", "F3", "A3"], "D2"),
        (2.1, 2.0, ["A2", "E3", "A3"], "A1"),
    ]
    for i, (start, dur, tones, bass) in enumerate(pads):
        last = i == len(pads) - 1
        for name in tones + [bass]:
            mix_into(out, brass(note(name), dur, level=0.11 if name != bass else 0.16,
                                attack=0.08, release=0.25 if last else 0.1,
                                sustain=0.9, bright=(0.15, 0.3), scoop=0.0,
                                fade_from=0.4 if last else None,
                                fade_tau=0.45,
                                first_attack=0.004 if start == 0 else None),
                     start)

    # the last second must be almost silent whatever the room leaves behind
    fade_begin, fade_end = 3.3, 4.6
    for i in range(len(out)):
        t = i / SR
        if t > fade_begin:
            x = min(1.0, (t - fade_begin) / (fade_end - fade_begin))
            out[i] *= (1.0 - x) ** 3
    return finish(out, length, wet=0.3)


CUES = [
    ("ID_DIAMOND", cue_diamond),
    ("ID_KEY", cue_key),
    ("ID_ROCK", cue_rock),
    ("ID_CAGE", cue_cage),
    ("ID_TRANSPORT", cue_transport),
    ("ID_END", cue_end),
    ("ID_DIE", cue_die),
]


def main(argv):
    wanted = set(argv[1:])
    for name, make in CUES:
        if wanted and name not in wanted:
            continue
        pcm = make()
        path = write_wav(name, pcm)
        print("%-13s %5.3f s  peak %5d  -> %s" % (
            name, len(pcm) / SR, max(abs(v) for v in pcm),
            os.path.relpath(path)))


if __name__ == "__main__":
    main(sys.argv)
