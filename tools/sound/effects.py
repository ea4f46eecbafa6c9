"""The game's sound effects, each a recipe from noise, oscillators, envelopes and filters.

EFFECTS maps a clip name to (recipe, kind). A recipe takes a seeded `random.Random` and returns one
mono signal. The kind decides the loudness target (see synth.py): "hit" for short punchy sounds,
"sting" for musical cues, "ui" for interface ticks, "loop" for sounds the game loops (a looping
sound ends where it begins).
"""

import math

from dsp import (
    SAMPLE_RATE,
    add_into,
    adsr,
    bandpass,
    biquad,
    breakpoints,
    brown,
    comb,
    decay,
    echo,
    exp_sweep,
    fade,
    highpass,
    loop_seam,
    lowpass,
    lowpass2,
    mul,
    osc,
    samples,
    saturate,
    silence,
    sweep,
    vibrato,
    white,
)
from voices import bell, brass, hz, snare, timpani, vowel

# ---- Building blocks ---------------------------------------------------------------------------------


def gunshot(rng, body=900.0, body_decay=0.06, crack=0.004, thump=0.8, tail=0.35, length=0.7, drive=2.0):
    """One report: a sharp crack, the barrel's body, a low thump and the field's echo."""
    n = samples(length)
    noise = white(n, rng)
    crack_part = mul(highpass(noise, 1800.0), decay(n, crack))
    body_part = mul(bandpass(white(n, rng), body, 0.9), decay(n, body_decay))
    thump_part = mul(osc("sine", exp_sweep(160.0, 55.0, n)), decay(n, 0.05))
    tail_part = mul(lowpass2(white(n, rng), 1400.0), decay(n, tail))
    tail_part = mul(tail_part, breakpoints(n, [(0.0, 0.0), (0.02, 1.0), (length, 1.0)]))
    shot = [1.2 * a + 1.6 * b + thump * c + 0.35 * d for a, b, c, d in zip(crack_part, body_part, thump_part, tail_part)]
    return fade(saturate(shot, drive), 0.0005, 0.03)


def burst(rng, count, spacing, total, **shot):
    """Several reports in a row (an automatic weapon), in a sound of `total` seconds."""
    out = silence(total)
    one = dict(shot)
    for i in range(count):
        level = 1.0 - 0.08 * i + 0.1 * (rng.random() - 0.5)
        add_into(out, gunshot(rng, **one), samples(i * spacing + 0.004 * rng.random()), level)
    return out


def debris(rng, seconds, density, start=0.05, bright=2500.0, life=0.012):
    """Falling bits after a blast: short crackles, thinning out."""
    n = samples(seconds)
    out = [0.0] * n
    t = start
    while t < seconds:
        grain_n = samples(life * (0.5 + rng.random()))
        grain = mul(bandpass(white(grain_n, rng), bright * (0.6 + 0.8 * rng.random()), 1.5), decay(grain_n, life * 0.4))
        level = (1.0 - t / seconds) ** 1.5 * (0.3 + 0.7 * rng.random())
        add_into(out, grain, samples(t), level)
        t += rng.expovariate(density * (1.0 - 0.7 * t / seconds))
    return out


def explosion(rng, length=2.0, size=1.0, low=260.0, rumble=0.9, debris_level=0.35, metal=0.0):
    """A blast: a transient, a low boom with a sub drop, rumble, and debris."""
    n = samples(length)
    transient = mul(lowpass(white(n, rng), 5000.0), decay(n, 0.015))
    boom = lowpass2(brown(n, rng, 0.01), low)
    boom_env = mul(breakpoints(n, [(0.0, 0.0), (0.006, 1.0), (length, 1.0)]), decay(n, 0.35 * size + 0.1))
    boom = mul(boom, boom_env)
    sub = mul(osc("sine", exp_sweep(70.0, 28.0, n)), decay(n, 0.3 * size))
    roll = mul(lowpass(brown(n, rng, 0.02), 500.0), decay(n, rumble * size))
    roll = mul(roll, breakpoints(n, [(0.0, 0.0), (0.08, 1.0), (length, 1.0)]))
    bits = debris(rng, length, 30.0 * size, bright=2200.0)
    out = [1.0 * a + 2.2 * b + 0.9 * c + 0.8 * d + debris_level * e
           for a, b, c, d, e in zip(transient, boom, sub, roll, bits)]
    if metal > 0:
        clank = metal_debris(rng, length)
        out = [a + metal * b for a, b in zip(out, clank)]
    return fade(saturate(out, 2.5), 0.0005, 0.15)


def metal_debris(rng, seconds):
    """Metal pieces landing: short ringing clanks."""
    n = samples(seconds)
    out = [0.0] * n
    for _ in range(7):
        t = 0.15 + rng.random() * (seconds * 0.7)
        f = 900.0 + 2200.0 * rng.random()
        m = samples(0.25)
        ring = mul(osc("sine", f, m), decay(m, 0.05 + 0.05 * rng.random()))
        ring = [a + 0.6 * b for a, b in zip(ring, mul(osc("sine", f * 2.37, m), decay(m, 0.03)))]
        add_into(out, ring, samples(t), 0.3 + 0.4 * rng.random() * (1.0 - t / seconds))
    return out


def falling_whistle(rng, start_hz, end_hz, length, noise=0.1):
    """A shell or bomb falling: a descending whistle that swells as it comes near."""
    n = samples(length)
    freq = exp_sweep(start_hz, end_hz, n)
    tone = osc("sine", freq, n)
    tone = [a + 0.2 * b for a, b in zip(tone, osc("triangle", [f * 2.0 for f in freq], n))]
    air = mul(bandpass(white(n, rng), start_hz, 2.0), [noise] * n)
    env = breakpoints(n, [(0.0, 0.0), (0.1, 0.25), (length * 0.85, 1.0), (length, 0.9)])
    return fade(mul([a + b for a, b in zip(tone, air)], env), 0.01, 0.03)


def engine(rng, seconds, firing, rough=0.4, cutoff=500.0):
    """An engine's drone: a firing pulse, a growl of noise bursts at the same rate, filtered dark.
    `firing` is the firing frequency in Hz (or a list per sample)."""
    n = samples(seconds)
    pulse = osc("pulse25", firing, n)
    harm = osc("saw", [f * 0.5 for f in firing] if isinstance(firing, list) else firing * 0.5, n, 0.25)
    growl = mul(lowpass(white(n, rng), 800.0), [0.5 + 0.5 * v for v in osc("sine", firing, n)])
    sound = [0.7 * a + 0.5 * b + rough * c for a, b, c in zip(pulse, harm, growl)]
    return lowpass2(sound, cutoff)


def clank(rng, f=2600.0, life=0.03):
    m = samples(0.09)
    hit = mul(bandpass(white(m, rng), f, 2.5), decay(m, life))
    return fade(comb(hit, 1.0 / (f * 0.37), 0.5, 0.4), 0.0005, 0.02)


def knock(rng, f=240.0, life=0.05):
    """A wooden knock: a low resonance struck by a short noise."""
    m = samples(0.18)
    body = mul(osc("sine", exp_sweep(f * 1.3, f, m)), decay(m, life))
    hit = mul(bandpass(white(m, rng), 1800.0, 1.2), decay(m, 0.006))
    return fade([a + 0.7 * b for a, b in zip(body, hit)], 0.0005, 0.05)


def whoosh(rng, seconds, low, high, q=1.2, shape=None):
    """Air rushing past: band noise whose centre sweeps from low to high."""
    n = samples(seconds)
    centre = exp_sweep(low, high, n)
    env = shape or breakpoints(n, [(0.0, 0.0), (seconds * 0.3, 1.0), (seconds, 0.0)])
    return mul(bandpass(white(n, rng), centre, q), env)


def radio_static(rng, seconds):
    n = samples(seconds)
    hiss = bandpass(white(n, rng), 2400.0, 0.8)
    crackle = debris(rng, seconds, 25.0, start=0.0, bright=3000.0, life=0.004)
    return [0.35 * a + b for a, b in zip(hiss, crackle)]


def beeps(rng, pattern, f):
    """Radio beeps: pattern is a list of (start seconds, length seconds)."""
    length = max(t + d for t, d in pattern) + 0.05
    out = silence(length)
    for t, d in pattern:
        m = samples(d)
        tone = mul(osc("square", f, m), adsr(m, 0.003, 0.0, 1.0, 0.004))
        add_into(out, lowpass(tone, 2500.0), samples(t), 0.5)
    return out


def radio_voice(rng, seconds):
    """Muffled radio chatter: a buzz with moving formants, band-limited like a handset."""
    n = samples(seconds)
    out = [0.0] * n
    t = 0.05
    while t < seconds - 0.1:
        syl = 0.07 + 0.09 * rng.random()
        formants = [(500, 1500, 2500), (700, 1100, 2400), (350, 2000, 2700), (600, 1000, 2300)][rng.randrange(4)]
        pitch = 140.0 + 40.0 * rng.random()
        add_into(out, fade(vowel(formants, pitch, pitch * 0.9, syl, rng, breath=0.3), 0.01, 0.02), samples(t), 0.6)
        t += syl + (0.02 if rng.random() < 0.7 else 0.12)
    return bandpass(out, 1500.0, 0.7)


# ---- Weapons -----------------------------------------------------------------------------------------


def shot_rifle(rng):
    return gunshot(rng, body=850.0, body_decay=0.07, crack=0.004, thump=0.9, tail=0.3, length=0.7)


def shot_pistol(rng):
    return gunshot(rng, body=1300.0, body_decay=0.04, crack=0.003, thump=0.4, tail=0.18, length=0.45)


def shot_sniper(rng):
    shot = gunshot(rng, body=700.0, body_decay=0.09, crack=0.006, thump=1.2, tail=0.5, length=0.9, drive=2.6)
    return fade(echo(shot, [(0.32, 0.22), (0.61, 0.1)], tail=0.5), 0.0, 0.2)


def shot_smg(rng):
    return burst(rng, 3, 0.075, 0.55, body=1200.0, body_decay=0.035, crack=0.003, thump=0.4, tail=0.12, length=0.3)


def shot_machine_gun(rng):
    return burst(rng, 4, 0.085, 0.7, body=950.0, body_decay=0.045, crack=0.004, thump=0.8, tail=0.15, length=0.35)


def shot_aircraft(rng):
    return burst(rng, 6, 0.06, 0.75, body=1100.0, body_decay=0.03, crack=0.003, thump=0.5, tail=0.1, length=0.3)


def shot_rifle_grenade(rng):
    pop = gunshot(rng, body=500.0, body_decay=0.05, crack=0.003, thump=1.0, tail=0.1, length=0.3)
    out = silence(0.8)
    add_into(out, pop, 0, 1.0)
    add_into(out, whoosh(rng, 0.6, 600.0, 1800.0), samples(0.05), 0.5)
    return fade(out, 0.0, 0.05)


def shot_bazooka(rng):
    out = silence(1.1)
    add_into(out, gunshot(rng, body=400.0, body_decay=0.08, crack=0.005, thump=1.3, tail=0.2, length=0.5), 0, 1.0)
    n = samples(0.95)
    roar = mul(lowpass(white(n, rng), 2500.0), breakpoints(n, [(0.0, 0.0), (0.03, 1.0), (0.95, 0.0)]))
    add_into(out, roar, samples(0.02), 0.6)
    return fade(saturate(out, 1.5), 0.0, 0.05)


def rocket_launch(rng):
    n = samples(1.4)
    hiss = bandpass(white(n, rng), exp_sweep(900.0, 2800.0, n), 0.8)
    rumble = lowpass2(white(n, rng), 300.0)
    env = breakpoints(n, [(0.0, 0.0), (0.04, 1.0), (0.5, 0.8), (1.4, 0.0)])
    ignite = mul(highpass(white(n, rng), 1500.0), decay(n, 0.01))
    out = [0.8 * e * (a + 1.2 * b) + c for a, b, c, e in zip(hiss, rumble, ignite, env)]
    return fade(saturate(out, 1.8), 0.0005, 0.05)


def shot_tank_cannon(rng):
    out = silence(1.7)
    add_into(out, gunshot(rng, body=320.0, body_decay=0.12, crack=0.008, thump=2.0, tail=0.6, length=1.6, drive=3.0), 0, 1.0)
    n = samples(1.2)
    add_into(out, mul(osc("sine", exp_sweep(60.0, 32.0, n)), decay(n, 0.25)), 0, 0.9)
    return fade(saturate(out, 1.5), 0.0, 0.2)


def shot_field_gun(rng):
    out = silence(1.6)
    add_into(out, gunshot(rng, body=380.0, body_decay=0.1, crack=0.007, thump=1.8, tail=0.55, length=1.5, drive=2.8), 0, 1.0)
    return fade(echo(out, [(0.45, 0.18)], tail=0.0), 0.0, 0.2)


def shot_mortar(rng):
    n = samples(0.8)
    thoonk = mul(osc("sine", exp_sweep(180.0, 70.0, n)), decay(n, 0.08))
    pop = mul(bandpass(white(n, rng), 700.0, 1.2), decay(n, 0.03))
    tube = comb(pop, 1.0 / 210.0, 0.6, 0.3)
    tail = mul(lowpass(white(n, rng), 900.0), decay(n, 0.25))
    out = [1.4 * a + 0.9 * b + 0.25 * c for a, b, c in zip(thoonk, tube, tail)]
    return fade(saturate(out, 2.0), 0.0005, 0.05)


def shot_boss(rng):
    out = silence(1.9)
    add_into(out, gunshot(rng, body=260.0, body_decay=0.14, crack=0.008, thump=2.2, tail=0.7, length=1.8, drive=3.2), 0, 1.0)
    n = samples(1.0)
    ring = mul([a + 0.6 * b for a, b in zip(osc("sine", 310.0, n), osc("sine", 737.0, n))], decay(n, 0.25))
    add_into(out, ring, samples(0.01), 0.3)
    return fade(saturate(out, 1.4), 0.0, 0.2)


def flame_burst(rng):
    n = samples(1.1)
    roar = lowpass2(white(n, rng), 1200.0)
    hiss = highpass(white(n, rng), 3000.0)
    flutter = [0.75 + 0.25 * math.sin(math.tau * 11.0 * i / SAMPLE_RATE + 2.0 * math.sin(math.tau * 3.0 * i / SAMPLE_RATE)) for i in range(n)]
    env = breakpoints(n, [(0.0, 0.0), (0.06, 1.0), (0.75, 0.85), (1.1, 0.0)])
    ignite = mul(bandpass(white(n, rng), 400.0, 1.0), decay(n, 0.04))
    out = [e * f * (1.6 * a + 0.25 * b) + 1.2 * c for a, b, c, e, f in zip(roar, hiss, ignite, env, flutter)]
    return fade(saturate(out, 1.6), 0.001, 0.05)


# ---- Explosions --------------------------------------------------------------------------------------


def explosion_small(rng):
    return explosion(rng, length=1.3, size=0.6, low=380.0, rumble=0.5, debris_level=0.3)


def explosion_large(rng):
    return explosion(rng, length=2.4, size=1.2, low=240.0, rumble=1.0, debris_level=0.4)


def explosion_vehicle(rng):
    return explosion(rng, length=2.2, size=1.0, low=280.0, rumble=0.8, debris_level=0.3, metal=0.5)


def explosion_structure(rng):
    blast = explosion(rng, length=2.4, size=1.0, low=260.0, rumble=0.9, debris_level=0.3)
    crumble = mul(lowpass(debris(rng, 2.4, 60.0, start=0.2, bright=900.0, life=0.03), 2000.0), [1.0] * samples(2.4))
    return fade([a + 0.8 * b for a, b in zip(blast, crumble)], 0.0, 0.2)


def explosion_boss(rng):
    first = explosion(rng, length=3.2, size=1.6, low=200.0, rumble=1.4, debris_level=0.4, metal=0.6)
    second = explosion(rng, length=2.2, size=0.8, low=320.0, rumble=0.6, debris_level=0.3)
    out = list(first)
    add_into(out, second, samples(0.45), 0.6)
    return fade(out, 0.0, 0.3)


def bomb_whistle(rng):
    return falling_whistle(rng, 2100.0, 650.0, 1.7)


def mortar_whistle(rng):
    return falling_whistle(rng, 1700.0, 900.0, 1.0, noise=0.15)


def shell_whistle(rng):
    n = samples(1.3)
    scream = falling_whistle(rng, 1400.0, 700.0, 1.3, noise=0.3)
    rush = bandpass(white(n, rng), exp_sweep(900.0, 500.0, n), 1.0)
    env = breakpoints(n, [(0.0, 0.0), (1.2, 1.0), (1.3, 0.8)])
    return fade([a + 0.5 * b * e for a, b, e in zip(scream, rush, env)], 0.0, 0.03)


def sandbags_break(rng):
    n = samples(0.9)
    thud = mul(osc("sine", exp_sweep(120.0, 60.0, n)), decay(n, 0.07))
    burst_part = mul(lowpass(white(n, rng), 1500.0), decay(n, 0.05))
    sand = mul(bandpass(white(n, rng), 4000.0, 0.6), breakpoints(n, [(0.0, 0.0), (0.05, 0.6), (0.9, 0.0)]))
    grains = debris(rng, 0.9, 80.0, start=0.03, bright=3500.0, life=0.003)
    out = [1.5 * a + 0.9 * b + 0.3 * c + 0.4 * d for a, b, c, d in zip(thud, burst_part, sand, grains)]
    return fade(saturate(out, 1.6), 0.0005, 0.05)


# ---- Soldiers ----------------------------------------------------------------------------------------


def body_fall(rng, at, length):
    out = silence(length)
    add_into(out, knock(rng, 95.0, 0.06), samples(at), 0.7)
    m = samples(0.25)
    add_into(out, mul(bandpass(white(m, rng), 2500.0, 0.8), decay(m, 0.05)), samples(at + 0.01), 0.25)
    return out


def death_cry(rng, formants, pitch_from, pitch_to, seconds, fall_at):
    length = max(seconds, fall_at + 0.3) + 0.05
    out = silence(length)
    add_into(out, fade(vowel(formants, pitch_from, pitch_to, seconds, rng), 0.02, seconds * 0.5), 0, 0.8)
    add_into(out, body_fall(rng, fall_at, length), 0, 1.0)
    return fade(out, 0.0, 0.03)


def death_soldier_1(rng):
    return death_cry(rng, (650.0, 1100.0, 2450.0), 190.0, 120.0, 0.42, 0.38)  # "argh"


def death_soldier_2(rng):
    return death_cry(rng, (330.0, 850.0, 2250.0), 150.0, 95.0, 0.3, 0.25)  # "ugh"


def death_soldier_3(rng):
    return death_cry(rng, (560.0, 1200.0, 2400.0), 230.0, 140.0, 0.55, 0.5)  # "aah"


def footsteps_march(rng):
    """A squad marching: boots on mud at 2 steps a second, a little ragged; loops every 2 seconds."""
    length = 2.0
    out = silence(length + 0.3)
    for step in range(4):
        for man in range(3):
            t = step * 0.5 + 0.015 * man + 0.01 * rng.random()
            m = samples(0.12)
            thud = mul(lowpass(white(m, rng), 500.0 + 200.0 * rng.random()), decay(m, 0.025))
            crunch = mul(bandpass(white(m, rng), 1800.0 + 600.0 * rng.random(), 1.0), decay(m, 0.012))
            gear = mul(bandpass(white(m, rng), 5000.0, 2.0), decay(m, 0.03))
            hit = [1.4 * a + 0.6 * b + 0.15 * c for a, b, c in zip(thud, crunch, gear)]
            add_into(out, hit, samples(t), 0.8 - 0.15 * man)
    return loop_seam(out, 0.3)


def parachute_drop(rng):
    n = samples(1.2)
    flutter = [0.6 + 0.4 * math.sin(math.tau * (14.0 + 4.0 * i / n) * i / SAMPLE_RATE) for i in range(n)]
    cloth = mul(lowpass(white(n, rng), 1200.0), flutter)
    env = breakpoints(n, [(0.0, 0.0), (0.1, 0.4), (0.35, 1.0), (0.45, 0.5), (1.2, 0.0)])
    snap = mul(bandpass(white(n, rng), 900.0, 1.5), decay(n, 0.03))
    out = [e * a for a, e in zip(cloth, env)]
    add_into(out, snap, samples(0.35), 1.2)
    return fade(out, 0.01, 0.05)


def spy_whistle(rng):
    """A quiet two-note human whistle."""
    out = silence(0.85)
    for start, midi, length in ((0.0, 86, 0.25), (0.32, 81, 0.45)):
        n = samples(length)
        tone = osc("sine", vibrato(hz(midi), n, 6.0, 0.01), n)
        breath = bandpass(white(n, rng), hz(midi), 8.0)
        env = adsr(n, 0.04, 0.05, 0.8, 0.1)
        add_into(out, mul([a + 0.3 * b for a, b in zip(tone, breath)], env), samples(start), 0.8)
    return out


def grenade_throw(rng):
    out = silence(0.6)
    m = samples(0.06)
    pin = mul(bandpass(white(m, rng), 4200.0, 3.0), decay(m, 0.006))
    add_into(out, fade(comb(pin, 1.0 / 3100.0, 0.5, 0.2), 0.0005, 0.01), 0, 1.0)
    add_into(out, whoosh(rng, 0.4, 300.0, 1200.0, q=1.0), samples(0.12), 0.8)
    return fade(out, 0.0, 0.03)


def mine_arm(rng):
    out = silence(0.5)
    add_into(out, clank(rng, 3000.0, 0.01), 0, 1.0)
    add_into(out, clank(rng, 2200.0, 0.008), samples(0.06), 0.7)
    m = samples(0.12)
    beep = mul(osc("sine", 1760.0, m), adsr(m, 0.005, 0.0, 1.0, 0.02))
    add_into(out, beep, samples(0.22), 0.4)
    return out


def gas_release(rng):
    n = samples(1.6)
    hiss = highpass(white(n, rng), 2500.0)
    body = bandpass(white(n, rng), 1200.0, 0.7)
    env = breakpoints(n, [(0.0, 0.0), (0.08, 1.0), (1.0, 0.7), (1.6, 0.0)])
    pop = mul(lowpass(white(n, rng), 800.0), decay(n, 0.02))
    return fade([e * (a + 0.4 * b) + 0.8 * c for a, b, c, e in zip(hiss, body, pop, env)], 0.001, 0.05)


def build_structure(rng):
    out = silence(1.0)
    for t, f in ((0.0, 240.0), (0.28, 220.0), (0.56, 250.0)):
        add_into(out, knock(rng, f, 0.05), samples(t), 1.0)
    n = samples(0.3)
    add_into(out, mul(lowpass(white(n, rng), 600.0), decay(n, 0.08)), samples(0.7), 0.6)
    return out


def aircraft_call(rng):
    out = silence(1.1)
    add_into(out, radio_static(rng, 1.1), 0, 0.5)
    add_into(out, beeps(rng, [(0.05, 0.08), (0.18, 0.08)], 1200.0), 0, 1.0)
    add_into(out, radio_voice(rng, 0.75), samples(0.32), 1.0)
    return fade(out, 0.01, 0.05)


def artillery_call(rng):
    out = silence(1.1)
    add_into(out, radio_static(rng, 1.1), 0, 0.5)
    add_into(out, beeps(rng, [(0.05, 0.2), (0.3, 0.06), (0.4, 0.06)], 900.0), 0, 1.0)
    add_into(out, radio_voice(rng, 0.55), samples(0.52), 1.0)
    return fade(out, 0.01, 0.05)


# ---- Battle cues -------------------------------------------------------------------------------------


def whistle(rng):
    """A trench whistle: a shrill pea-whistle blast with its trill."""
    n = samples(0.75)
    trill = [1.0 + 0.03 * math.sin(math.tau * 28.0 * i / SAMPLE_RATE) for i in range(n)]
    freq = [2900.0 * t for t in trill]
    tone = osc("sine", freq, n)
    tone = [a + 0.25 * b for a, b in zip(tone, osc("sine", [2.0 * f for f in freq], n))]
    breath = bandpass(white(n, rng), 2900.0, 3.0)
    am = [0.8 + 0.2 * math.sin(math.tau * 28.0 * i / SAMPLE_RATE + 1.0) for i in range(n)]
    env = breakpoints(n, [(0.0, 0.0), (0.03, 1.0), (0.6, 0.9), (0.75, 0.0)])
    return mul([a * m + 0.4 * b for a, b, m in zip(tone, breath, am)], env)


def war_horn(rng):
    """A great horn: a low brass drone that swells and bends up into its note."""
    length = 2.6
    n = samples(length)
    base = hz(38)  # D2
    bend = [base * (0.94 + 0.06 * min(1.0, i / (0.25 * SAMPLE_RATE))) for i in range(n)]
    freq = [f * (1.0 + 0.004 * math.sin(math.tau * 4.5 * i / SAMPLE_RATE)) for i, f in enumerate(bend)]
    tone = [a + 0.7 * b + 0.5 * c for a, b, c in zip(osc("saw", freq, n), osc("saw", [f * 1.006 for f in freq], n, 0.4), osc("saw", [f * 2.0 for f in freq], n, 0.1))]
    env = breakpoints(n, [(0.0, 0.0), (0.35, 0.8), (1.2, 1.0), (2.1, 0.9), (2.6, 0.0)])
    cutoff = [180.0 + 900.0 * e for e in env]
    out = mul(biquad(tone, "lowpass", cutoff, 1.2), env)
    return fade(echo(out, [(0.21, 0.25), (0.47, 0.12)], tail=0.0), 0.005, 0.05)


def vehicle_approaching(rng):
    """Trucks and tanks rolling up: engine drone rising in pitch and level, with track clatter."""
    length = 3.5
    n = samples(length)
    firing = sweep(26.0, 38.0, n)
    drone = engine(rng, length, firing, rough=0.6, cutoff=420.0)
    env = breakpoints(n, [(0.0, 0.0), (2.8, 1.0), (3.5, 0.0)])
    out = mul(drone, env)
    t = 0.1
    while t < length - 0.2:
        level = t / length
        add_into(out, clank(rng, 2200.0 + 800.0 * rng.random(), 0.02), samples(t), 0.35 * level)
        t += 0.11 + 0.03 * rng.random()
    return fade(out, 0.05, 0.1)


def tank_tracks(rng):
    """A tank moving: engine drone and the regular clank of the track links; loops every 2 seconds."""
    length = 2.0
    n = samples(length + 0.25)
    drone = engine(rng, length + 0.25, 30.0, rough=0.5, cutoff=380.0)
    squeal = mul(bandpass(white(n, rng), 1400.0, 4.0), [0.12 + 0.08 * math.sin(math.tau * 0.5 * i / SAMPLE_RATE) for i in range(n)])
    out = [a + b for a, b in zip(drone, squeal)]
    links = 16
    for k in range(links + 2):
        t = k * length / links
        add_into(out, clank(rng, 1900.0 + 700.0 * rng.random(), 0.015), samples(t), 0.45 if k % 2 == 0 else 0.3)
    return loop_seam(out, 0.25)


def aircraft(rng):
    """A propeller aircraft passing overhead: engine buzz with a Doppler fall and a swell."""
    length = 3.2
    n = samples(length)
    passing = [math.tanh((i / n - 0.5) * 6.0) for i in range(n)]
    rpm = [95.0 * (1.0 + 0.07 * (-p)) for p in passing]
    buzz = [a + 0.6 * b for a, b in zip(osc("pulse25", rpm, n), osc("saw", [r * 2.0 for r in rpm], n))]
    air = bandpass(white(n, rng), [1200.0 * (1.0 - 0.2 * p) for p in passing], 0.6)
    near = [math.exp(-((i / n - 0.5) ** 2) / 0.03) for i in range(n)]
    cutoff = [500.0 + 3000.0 * v for v in near]
    sound = biquad([a + 0.6 * b for a, b in zip(buzz, air)], "lowpass", cutoff, 0.8)
    env = [0.1 + 0.9 * v for v in near]
    return fade(mul(sound, env), 0.2, 0.3)


# ---- Interface and rewards ---------------------------------------------------------------------------


def button_tap(rng):
    m = samples(0.06)
    click = mul(bandpass(white(m, rng), 3500.0, 1.5), decay(m, 0.004))
    body = mul(osc("sine", exp_sweep(900.0, 600.0, m)), decay(m, 0.012))
    return fade([0.8 * a + b for a, b in zip(click, body)], 0.0005, 0.01)


def spin_tuk(rng):
    m = samples(0.08)
    tick = mul(bandpass(white(m, rng), 2200.0, 2.0), decay(m, 0.005))
    wood = mul(osc("sine", 1100.0, m), decay(m, 0.01))
    return fade([a + 0.8 * b for a, b in zip(tick, wood)], 0.0005, 0.01)


def coin(rng, at, out, level=1.0):
    for midi, offset in ((88, 0.0), (93, 0.07)):  # E6 then A6
        add_into(out, bell(midi, 0.35, rng), samples(at + offset), level)


def coin_collection(rng):
    out = silence(1.0)
    for k in range(5):
        coin(rng, k * 0.1, out, 0.7 - 0.08 * k)
    return fade(out, 0.0, 0.05)


def cashbox_pickup(rng):
    """A till: the drawer's mechanical clunk, then its bell."""
    out = silence(1.0)
    add_into(out, knock(rng, 180.0, 0.03), 0, 0.8)
    add_into(out, clank(rng, 2500.0, 0.02), samples(0.05), 0.5)
    add_into(out, bell(91, 0.8, rng), samples(0.12), 0.9)
    add_into(out, bell(96, 0.7, rng), samples(0.12), 0.5)
    return fade(out, 0.0, 0.05)


def crate_reward(rng):
    out = silence(1.4)
    n = samples(0.25)
    creak = mul(bandpass(osc("saw", exp_sweep(140.0, 90.0, n), n), 900.0, 3.0), breakpoints(n, [(0.0, 0.0), (0.05, 1.0), (0.25, 0.0)]))
    add_into(out, creak, 0, 0.7)
    add_into(out, knock(rng, 200.0, 0.06), samples(0.22), 1.0)
    for k, midi in enumerate((86, 90, 93, 98)):
        add_into(out, bell(midi, 0.6, rng), samples(0.3 + 0.08 * k), 0.5)
    add_into(out, whoosh(rng, 0.6, 2000.0, 6000.0, q=1.5), samples(0.28), 0.3)
    return fade(out, 0.0, 0.08)


def upgrade(rng):
    out = silence(1.1)
    for k, midi in enumerate((74, 78, 81, 86)):  # D major, rising
        add_into(out, bell(midi, 0.5, rng), samples(0.07 * k), 0.6)
        add_into(out, brass(midi, 0.09, rng, bright=0.6), samples(0.07 * k), 0.25)
    add_into(out, whoosh(rng, 0.5, 800.0, 5000.0, q=1.5), 0, 0.25)
    return fade(out, 0.0, 0.08)


def appear_fx(rng):
    out = silence(0.9)
    add_into(out, whoosh(rng, 0.5, 500.0, 4000.0, q=1.2), 0, 0.7)
    for k, midi in enumerate((93, 98)):
        add_into(out, bell(midi, 0.5, rng), samples(0.4 + 0.06 * k), 0.4)
    return fade(out, 0.0, 0.05)


def fanfare(rng, notes, length, drum=True):
    """A brass call: notes are (start seconds, midi, held seconds, level)."""
    out = silence(length)
    for start, midi, held, level in notes:
        add_into(out, brass(midi, held, rng), samples(start), level)
        add_into(out, brass(midi - 12, held, rng, bright=0.5), samples(start), level * 0.4)
    if drum:
        for start, _, _, _ in notes:
            add_into(out, snare(0.25, rng), samples(start), 0.25)
    return fade(echo(out, [(0.18, 0.2), (0.41, 0.1)], tail=0.0), 0.0, 0.15)


def go_main(rng):
    """A short bugle call as a unit moves out."""
    return fanfare(rng, [(0.0, 69, 0.1, 0.8), (0.13, 74, 0.3, 1.0)], 0.75, drum=False)


def victory(rng):
    notes = [(0.0, 62, 0.14, 0.8), (0.16, 66, 0.14, 0.8), (0.32, 69, 0.14, 0.9), (0.5, 74, 0.9, 1.0)]
    out = fanfare(rng, notes, 2.0)
    add_into(out, timpani(38, 1.2, rng), samples(0.5), 0.8)
    return out


def victory_2(rng):
    notes = [(0.0, 69, 0.12, 0.8), (0.14, 69, 0.12, 0.8), (0.28, 69, 0.12, 0.8), (0.44, 74, 0.5, 1.0),
             (1.0, 71, 0.14, 0.8), (1.16, 74, 0.14, 0.8), (1.34, 78, 0.9, 1.0)]
    out = fanfare(rng, notes, 2.8)
    for t in (0.44, 1.34):
        add_into(out, timpani(38, 1.0, rng), samples(t), 0.7)
    return out


def defeat(rng):
    notes = [(0.0, 69, 0.35, 0.9), (0.4, 65, 0.35, 0.85), (0.8, 62, 0.35, 0.8), (1.2, 61, 1.1, 0.8)]
    out = fanfare(rng, notes, 2.8, drum=False)
    add_into(out, timpani(38, 1.5, rng), samples(1.2), 0.6)
    return out


# ---- Weather -----------------------------------------------------------------------------------------


def rain(rng):
    """Steady rain: a soft hiss and many drops; loops every 6 seconds."""
    length = 6.0
    n = samples(length + 0.5)
    hiss = lowpass(highpass(white(n, rng), 1500.0), 7000.0)
    body = lowpass(white(n, rng), 600.0)
    out = [0.35 * a + 0.15 * b for a, b in zip(hiss, body)]
    t = 0.0
    while t < length + 0.5:
        m = samples(0.02)
        drop = mul(bandpass(white(m, rng), 2000.0 + 3000.0 * rng.random(), 3.0), decay(m, 0.003))
        add_into(out, drop, samples(t), 0.2 + 0.5 * rng.random())
        t += rng.expovariate(70.0)
    return loop_seam(out, 0.5)


def snow_wind(rng):
    """A cold wind: band noise whose pitch and strength drift slowly, with gusts; loops every 8 seconds."""
    length = 8.0
    n = samples(length + 1.0)
    period = length
    drift = [math.sin(math.tau * i / (period * SAMPLE_RATE)) for i in range(n)]
    gust = [math.sin(math.tau * 3.0 * i / (period * SAMPLE_RATE) + 1.3) for i in range(n)]
    centre = [500.0 + 250.0 * d + 150.0 * g for d, g in zip(drift, gust)]
    howl = bandpass(white(n, rng), centre, 6.0)
    rush = bandpass(white(n, rng), [c * 2.5 for c in centre], 1.0)
    level = [0.6 + 0.25 * d + 0.15 * g for d, g in zip(drift, gust)]
    out = [(1.6 * a + 0.4 * b) * v for a, b, v in zip(howl, rush, level)]
    return loop_seam(out, 1.0)


def sea_sound(rng):
    """Surf on a shore: waves every few seconds that swell, break and wash back; loops every 8 seconds."""
    length = 8.0
    n = samples(length + 1.0)
    out = [0.15 * v for v in lowpass2(white(n, rng), 350.0)]
    for start, size in ((0.0, 1.0), (2.9, 0.8), (5.4, 0.9), (8.0, 1.0)):
        m = samples(3.2)
        swell = breakpoints(m, [(0.0, 0.0), (1.1, 0.5), (1.4, 1.0), (3.2, 0.0)])
        cutoff = [300.0 + 2200.0 * s for s in swell]
        wave_part = mul(lowpass(white(m, rng), cutoff), swell)
        add_into(out, wave_part, samples(start), size)
    return loop_seam(out, 1.0)


EFFECTS = {
    # Weapons (records' attack and projectile sounds).
    "shot_rifle": (shot_rifle, "hit"),
    "shot_pistol": (shot_pistol, "hit"),
    "shot_sniper": (shot_sniper, "hit"),
    "shot_smg": (shot_smg, "hit"),
    "shot_machine_gun": (shot_machine_gun, "hit"),
    "shot_aircraft": (shot_aircraft, "hit"),
    "shot_rifle_grenade": (shot_rifle_grenade, "hit"),
    "shot_bazooka": (shot_bazooka, "hit"),
    "rocket_launch": (rocket_launch, "hit"),
    "shot_tank_cannon": (shot_tank_cannon, "hit"),
    "shot_field_gun": (shot_field_gun, "hit"),
    "shot_mortar": (shot_mortar, "hit"),
    "shot_boss": (shot_boss, "hit"),
    "flame_burst": (flame_burst, "hit"),
    "explosion_small": (explosion_small, "hit"),
    "explosion_large": (explosion_large, "hit"),
    "bomb_whistle": (bomb_whistle, "hit"),
    "mortar_whistle": (mortar_whistle, "hit"),
    "shell_whistle": (shell_whistle, "hit"),
    # Deaths.
    "death_soldier_1": (death_soldier_1, "hit"),
    "death_soldier_2": (death_soldier_2, "hit"),
    "death_soldier_3": (death_soldier_3, "hit"),
    "explosion_vehicle": (explosion_vehicle, "hit"),
    "explosion_structure": (explosion_structure, "hit"),
    "explosion_boss": (explosion_boss, "hit"),
    "sandbags_break": (sandbags_break, "hit"),
    # Drops and walking.
    "aircraft_call": (aircraft_call, "hit"),
    "artillery_call": (artillery_call, "hit"),
    "build_structure": (build_structure, "hit"),
    "gas_release": (gas_release, "hit"),
    "grenade_throw": (grenade_throw, "hit"),
    "mine_arm": (mine_arm, "hit"),
    "parachute_drop": (parachute_drop, "hit"),
    "spy_whistle": (spy_whistle, "hit"),
    "footsteps_march": (footsteps_march, "loop"),
    "tank_tracks": (tank_tracks, "loop"),
    # Battle cues.
    "go_main": (go_main, "sting"),
    "whistle": (whistle, "hit"),
    "war_horn": (war_horn, "sting"),
    "vehicle_approaching": (vehicle_approaching, "hit"),
    "aircraft": (aircraft, "hit"),
    # Interface, rewards and results.
    "button_tap": (button_tap, "ui"),
    "spin_tuk": (spin_tuk, "ui"),
    "coin_collection": (coin_collection, "sting"),
    "cashbox_pickup": (cashbox_pickup, "sting"),
    "crate_reward": (crate_reward, "sting"),
    "upgrade": (upgrade, "sting"),
    "appear_fx": (appear_fx, "sting"),
    "victory": (victory, "sting"),
    "victory_2": (victory_2, "sting"),
    "defeat": (defeat, "sting"),
    # Weather of the stage backdrops.
    "rain": (rain, "loop"),
    "snow_wind": (snow_wind, "loop"),
    "sea_sound": (sea_sound, "loop"),
}
