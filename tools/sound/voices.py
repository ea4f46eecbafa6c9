"""Instrument voices shared by the stings and the music: each returns one mono note as a signal.

Pitches are MIDI note numbers (69 = A 440 Hz); durations are seconds of the held note, and a voice
may ring on past them (its release).
"""

from dsp import (
    adsr,
    bandpass,
    biquad,
    decay,
    exp_sweep,
    fade,
    gain,
    glottal,
    highpass,
    lowpass,
    mul,
    osc,
    samples,
    saturate,
    vibrato,
    white,
)


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def brass(midi, seconds, rng, bright=1.0, release=0.12):
    """A horn or trumpet: two detuned saws through a filter that opens with the attack, with vibrato."""
    n = samples(seconds + release)
    f = hz(midi)
    freq = vibrato(f, n, 5.2, 0.006, delay=0.15)
    tone = [a + b for a, b in zip(osc("saw", freq, n), osc("saw", [v * 1.004 for v in freq], n, 0.3))]
    env = adsr(n, 0.035, 0.12, 0.75, release)
    cutoff = [f * (1.5 + 4.5 * bright * e) for e in env]
    tone = biquad(tone, "lowpass", cutoff, 0.9)
    return fade(mul(tone, env), 0.002, 0.01)


def pad(midi, seconds, rng, release=0.6):
    """A soft string pad: three detuned saws, slow attack, dark filter."""
    n = samples(seconds + release)
    f = hz(midi)
    tone = [0.0] * n
    for detune, phase in ((0.997, 0.0), (1.0, 0.33), (1.004, 0.66)):
        v = osc("saw", f * detune, n, phase)
        tone = [a + b for a, b in zip(tone, v)]
    tone = lowpass(lowpass(tone, f * 3.0), f * 4.0)
    env = adsr(n, 0.35, 0.2, 0.85, release)
    return gain(mul(tone, env), 0.4)


def bass(midi, seconds, rng, pluck=0.25):
    """A round bass: square and sine, a short filter pluck."""
    n = samples(seconds + 0.05)
    f = hz(midi)
    tone = [0.6 * a + 0.8 * b for a, b in zip(osc("square", f, n), osc("sine", f, n))]
    env = adsr(n, 0.005, pluck, 0.55, 0.05)
    cutoff = [f * (2.0 + 6.0 * e) for e in env]
    return fade(mul(lowpass(tone, cutoff), env), 0.001, 0.01)


def strings_stab(midi, seconds, rng):
    """A short bowed stab (ostinato): bright saw, fast decay."""
    n = samples(seconds + 0.08)
    f = hz(midi)
    tone = [a + b for a, b in zip(osc("saw", f, n), osc("saw", f * 1.003, n, 0.5))]
    env = mul(adsr(n, 0.008, 0.05, 0.7, 0.08), decay(n, seconds * 1.5 + 0.05))
    return gain(mul(biquad(tone, "lowpass", f * 6.0, 0.8), env), 0.5)


def bell(midi, seconds, rng):
    """A small bell or chime: inharmonic sine partials with their own decays."""
    n = samples(seconds)
    f = hz(midi)
    out = [0.0] * n
    for ratio, level, life in ((1.0, 1.0, 0.6), (2.76, 0.5, 0.3), (5.4, 0.25, 0.15), (8.93, 0.12, 0.08)):
        part = mul(osc("sine", f * ratio, n), decay(n, seconds * life))
        out = [a + level * b for a, b in zip(out, part)]
    return fade(out, 0.001, 0.02)


def timpani(midi, seconds, rng):
    n = samples(seconds)
    f = hz(midi)
    body = mul(osc("sine", exp_sweep(f * 1.25, f, n)), decay(n, seconds * 0.35))
    skin = mul(lowpass(white(n, rng), 900.0), decay(n, 0.05))
    return fade([a + 0.5 * b for a, b in zip(body, skin)], 0.0005, 0.02)


def kick(seconds, rng):
    n = samples(seconds)
    body = mul(osc("sine", exp_sweep(110.0, 42.0, n)), decay(n, 0.16))
    click = mul(lowpass(white(n, rng), 2500.0), decay(n, 0.006))
    return fade([a + 0.4 * b for a, b in zip(body, click)], 0.0005, 0.01)


def snare(seconds, rng, tone=190.0, snap=1.0):
    n = samples(seconds)
    rattle = mul(bandpass(white(n, rng), 3200.0, 0.7), decay(n, 0.09 * snap))
    body = mul(osc("sine", exp_sweep(tone * 1.3, tone, n)), decay(n, 0.05))
    return fade([1.4 * a + 0.6 * b for a, b in zip(rattle, body)], 0.0005, 0.01)


def hihat(seconds, rng, open_=False):
    n = samples(seconds)
    hiss = highpass(white(n, rng), 6000.0)
    return fade(mul(hiss, decay(n, 0.12 if open_ else 0.025)), 0.0005, 0.01)


def cymbal(seconds, rng):
    n = samples(seconds)
    hiss = highpass(white(n, rng), 4000.0)
    metal = mul(osc("square", 437.0, n), osc("square", 893.0, n))
    sound = [0.8 * a + 0.15 * b for a, b in zip(hiss, highpass(metal, 3000.0))]
    return fade(mul(sound, decay(n, seconds * 0.3)), 0.001, 0.05)


def tom(midi, seconds, rng):
    n = samples(seconds)
    f = hz(midi)
    body = mul(osc("sine", exp_sweep(f * 1.6, f, n)), decay(n, 0.18))
    skin = mul(bandpass(white(n, rng), 1200.0, 0.8), decay(n, 0.03))
    return fade([a + 0.4 * b for a, b in zip(body, skin)], 0.0005, 0.01)


def vowel(formants, pitch_from, pitch_to, seconds, rng, breath=0.15):
    """A short voiced sound (a grunt or cry): a glottal buzz through three formant filters."""
    n = samples(seconds)
    source = glottal(exp_sweep(pitch_from, pitch_to, n), n, rng, jitter=0.03)
    source = [a + breath * b for a, b in zip(source, white(n, rng))]
    out = [0.0] * n
    for f, level in zip(formants, (1.0, 0.55, 0.25)):
        part = bandpass(source, f, 5.0)
        out = [a + level * b for a, b in zip(out, part)]
    return saturate(out, 1.5)

