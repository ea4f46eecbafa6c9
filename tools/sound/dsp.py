"""Signal building blocks of the sound synthesiser: noise, oscillators, envelopes, filters, mixing,
loudness and WAV output.

A signal is a plain list of floats at SAMPLE_RATE, nominally within -1..1. Every function returns a
new list (inputs are not changed) unless its name says it works in place. Randomness comes only from
the `random.Random` a caller passes in, so a sound made twice is the same sample for sample.
"""

import array
import math
import sys
import wave
import operator
from itertools import accumulate, repeat

SAMPLE_RATE = 22050
TAU = 2.0 * math.pi


def samples(seconds):
    return max(0, int(round(seconds * SAMPLE_RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


# ---- Sources -----------------------------------------------------------------------------------------


def white(n, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


def brown(n, rng, leak=0.02):
    """Integrated white noise (a deep rumble), kept near zero by a small leak and scaled to about -1..1."""
    r = rng.random
    out = [0.0] * n
    y = 0.0
    keep = 1.0 - leak
    for i in range(n):
        y = y * keep + (2.0 * r() - 1.0) * 0.1
        out[i] = y
    return normalise_peak(out, 1.0)


def phases(freq, n, phase=0.0):
    """The oscillator phase (in cycles) of each sample for a frequency in Hz or a list of Hz."""
    if isinstance(freq, (int, float)):
        step = freq / SAMPLE_RATE
        return [phase + step * i for i in range(n)]
    steps = [f / SAMPLE_RATE for f in freq[:n]]
    return list(accumulate(steps, initial=phase))[:n]


def sweep(start, end, n, curve=1.0):
    """A frequency (or any value) gliding from start to end over n samples; curve > 1 lingers at start."""
    if n <= 1:
        return [float(start)] * n
    return [start + (end - start) * (i / (n - 1)) ** curve for i in range(n)]


def exp_sweep(start, end, n):
    """A geometric glide (even in pitch) from start to end over n samples."""
    if n <= 1:
        return [float(start)] * n
    ratio = math.log(end / start) / (n - 1)
    return [start * math.exp(ratio * i) for i in range(n)]


def osc(shape, freq, n=None, phase=0.0):
    """An oscillator of `shape` ("sine", "saw", "square", "triangle", "pulse25") at freq (Hz, or a
    list of Hz per sample, whose length is then the default length)."""
    if n is None:
        n = len(freq)
    ph = phases(freq, n, phase)
    if shape == "sine":
        sin = math.sin
        return [sin(TAU * p) for p in ph]
    if shape == "saw":
        return [2.0 * (p % 1.0) - 1.0 for p in ph]
    if shape == "square":
        return [1.0 if p % 1.0 < 0.5 else -1.0 for p in ph]
    if shape == "pulse25":
        return [1.0 if p % 1.0 < 0.25 else -0.6 for p in ph]
    if shape == "triangle":
        return [4.0 * f - 1.0 if f < 0.5 else 3.0 - 4.0 * f for f in (p % 1.0 for p in ph)]
    raise ValueError("unknown oscillator shape " + shape)


def vibrato(freq, n, rate, depth, delay=0.0):
    """A list of frequencies around `freq` wobbling by `depth` (a ratio, 0.01 = 1 %) at `rate` Hz."""
    start = samples(delay)
    rise = 0.2 * SAMPLE_RATE
    w = TAU * rate / SAMPLE_RATE
    sin = math.sin
    return [freq * (1.0 + depth * min(1.0, (i - start) / rise) * sin(w * i)) if i > start else freq
            for i in range(n)]


def glottal(freq, n, rng, jitter=0.01):
    """A voice-like buzz: a pulse train with a soft falling edge, slightly irregular."""
    steps = [f / SAMPLE_RATE for f in freq[:n]] if not isinstance(freq, (int, float)) else [freq / SAMPLE_RATE] * n
    out = [0.0] * n
    p = 0.0
    wobble = 1.0
    for i, s in enumerate(steps):
        p += s * wobble
        if p >= 1.0:
            p -= 1.0
            wobble = 1.0 + jitter * (2.0 * rng.random() - 1.0)
        out[i] = (1.0 - p) ** 3 - 0.25
    return out


# ---- Envelopes ---------------------------------------------------------------------------------------


def decay(n, seconds):
    """Exponential decay falling to 1/e after `seconds`."""
    if seconds <= 0 or n <= 0:
        return [0.0] * n
    k = math.exp(-1.0 / (seconds * SAMPLE_RATE))
    return list(accumulate(repeat(k, n - 1), operator.mul, initial=1.0))


def adsr(n, attack, decay_s, sustain, release):
    """Attack to 1, decay to `sustain`, hold, and a release over the last `release` seconds."""
    a = samples(attack)
    d = samples(decay_s)
    e = min(n, a + d)
    r = min(n, samples(release))
    out = [i / a for i in range(min(n, a))]
    out += [1.0 - (1.0 - sustain) * (i - a) / d for i in range(min(n, a), e)]
    out += [sustain] * (n - e)
    if r > 0:
        out[n - r:] = [v * (n - i) / r for i, v in zip(range(n - r, n), out[n - r:])]
    return out


def ramp(n, start, end, curve=1.0):
    return sweep(start, end, n, curve)


def fade(x, fade_in, fade_out):
    """Short linear fades at both ends (seconds), so a sound starts and stops without a click."""
    out = list(x)
    n = len(out)
    a = min(n, samples(fade_in))
    b = min(n, samples(fade_out))
    for i in range(a):
        out[i] *= i / a
    for i in range(b):
        out[n - 1 - i] *= i / b
    return out


def breakpoints(n, points):
    """A piecewise-linear curve through (seconds, value) points (in time order), held flat after the
    last one."""
    pts = [(samples(t), v) for t, v in points]
    out = []
    for j in range(len(pts) - 1):
        (t0, v0), (t1, v1) = pts[j], pts[j + 1]
        lo = len(out)
        hi = min(n, max(lo, t1))
        span = max(1, t1 - t0)
        out += [v0 + (v1 - v0) * (i - t0) / span for i in range(lo, hi)]
    out += [pts[-1][1]] * (n - len(out))
    return out


# ---- Filters -----------------------------------------------------------------------------------------


def _one_pole_coeff(cutoff):
    return 1.0 - math.exp(-TAU * max(1.0, cutoff) / SAMPLE_RATE)


def lowpass(x, cutoff):
    """One-pole low-pass (6 dB per octave); `cutoff` in Hz or a list of cutoffs per sample."""
    out = [0.0] * len(x)
    y = 0.0
    if isinstance(cutoff, (int, float)):
        a = _one_pole_coeff(cutoff)
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
    else:
        for i, v in enumerate(x):
            y += _one_pole_coeff(cutoff[i]) * (v - y)
            out[i] = y
    return out


def lowpass2(x, cutoff):
    return lowpass(lowpass(x, cutoff), cutoff)


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def biquad(x, kind, freq, q=0.707):
    """A second-order filter ("lowpass", "highpass", "bandpass") at freq (Hz or a list per sample)."""
    n = len(x)
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    fixed = isinstance(freq, (int, float))

    def coeffs(f):
        f = min(max(f, 20.0), SAMPLE_RATE * 0.45)
        w = TAU * f / SAMPLE_RATE
        cw = math.cos(w)
        alpha = math.sin(w) / (2.0 * q)
        if kind == "lowpass":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        elif kind == "highpass":
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        elif kind == "bandpass":
            b0, b1, b2 = alpha, 0.0, -alpha
        else:
            raise ValueError("unknown filter " + kind)
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0

    if fixed:
        b0, b1, b2, a1, a2 = coeffs(freq)
        for i, v in enumerate(x):
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out[i] = y
        return out
    # A moving filter: coefficients are refreshed every 16 samples.
    for i, v in enumerate(x):
        if i % 16 == 0:
            b0, b1, b2, a1, a2 = coeffs(freq[i])
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def bandpass(x, freq, q=1.0):
    return biquad(x, "bandpass", freq, q)


def comb(x, delay_seconds, feedback, damping=0.3):
    """A damped feedback comb (a resonant body, a metal ring)."""
    d = max(1, samples(delay_seconds))
    out = list(x)
    low = 0.0
    for i in range(d, len(out)):
        low += (1.0 - damping) * (out[i - d] - low)
        out[i] += feedback * low
    return out


def echo(x, taps, tail=0.0):
    """Adds delayed copies: taps are (seconds, gain). The result is longer by `tail` seconds."""
    n = len(x) + samples(tail)
    out = list(x) + [0.0] * (n - len(x))
    for delay, gain in taps:
        d = samples(delay)
        for i, v in enumerate(x):
            j = i + d
            if j >= n:
                break
            out[j] += gain * v
    return out


# ---- Shaping and mixing ------------------------------------------------------------------------------


def mul(a, b):
    return [p * q for p, q in zip(a, b)]


def gain(x, g):
    return [v * g for v in x]


def mix(length_seconds, *parts):
    """Sums (offset seconds, signal, gain) parts into one signal of the given length."""
    out = silence(length_seconds)
    for offset, signal, g in parts:
        add_into(out, signal, samples(offset), g)
    return out


def add_into(out, signal, offset, g=1.0):
    """Adds signal x gain into `out` (in place) from sample `offset`; what does not fit is dropped."""
    if offset >= len(out) or offset + len(signal) <= 0:
        return
    start = max(0, offset)
    end = min(len(out), offset + len(signal))
    part = signal[start - offset:end - offset]
    out[start:end] = [a + g * b for a, b in zip(out[start:end], part)]


def add_wrapped(out, signal, offset, g=1.0):
    """Adds signal into `out` (in place) as a loop: what runs past the end continues at the start."""
    n = len(out)
    pos = offset % n
    i = 0
    while i < len(signal):
        take = min(len(signal) - i, n - pos)
        out[pos:pos + take] = [a + g * b for a, b in zip(out[pos:pos + take], signal[i:i + take])]
        i += take
        pos = 0


def saturate(x, drive):
    """Soft clipping (tanh) that keeps a level near 1 for small signals."""
    t = math.tanh
    k = 1.0 / t(drive)
    return [t(drive * v) * k for v in x]


def loop_seam(x, overlap_seconds):
    """Makes a signal loop without a click: its last `overlap` seconds are faded into its start and
    dropped, so the end leads into the beginning."""
    o = samples(overlap_seconds)
    n = len(x) - o
    out = x[:n]
    for i in range(o):
        w = i / o
        out[i] = out[i] * w + x[n + i] * (1.0 - w)
    return out


# ---- Loudness and output -----------------------------------------------------------------------------


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def loudest_window_rms(x, window_seconds=0.3):
    """The RMS of the loudest window: the level of a short sound as one hears it."""
    w = max(1, samples(window_seconds))
    if len(x) <= w:
        return rms(x)
    sq = [v * v for v in x]
    acc = sum(sq[:w])
    best = acc
    for i in range(w, len(sq)):
        acc += sq[i] - sq[i - w]
        if acc > best:
            best = acc
    return math.sqrt(max(best, 0.0) / w)


def normalise_peak(x, target):
    p = peak(x)
    return gain(x, target / p) if p > 0 else list(x)


def normalise_loudness(x, target_rms, ceiling, window_seconds=0.3):
    """Scales to the target loudness (RMS of the loudest window); peaks that would pass `ceiling` are
    rounded off by a soft limiter rather than lowering the whole sound."""
    level = loudest_window_rms(x, window_seconds)
    if level <= 0:
        return list(x)
    y = gain(x, target_rms / level)
    knee = ceiling * 0.7
    span = ceiling - knee
    t = math.tanh
    return [v if -knee <= v <= knee else math.copysign(knee + span * t((abs(v) - knee) / span), v) for v in y]


def to_pcm16(x):
    out = array.array("h", bytes(2 * len(x)))
    for i, v in enumerate(x):
        s = int(round(v * 32767.0))
        out[i] = 32767 if s > 32767 else (-32768 if s < -32768 else s)
    if sys.byteorder == "big":
        out.byteswap()
    return out


def write_wav(path, channels):
    """Writes 16-bit PCM: one signal (mono) or two of one length (left, right)."""
    if len(channels) == 1:
        frames = to_pcm16(channels[0])
    else:
        left, right = channels
        frames = to_pcm16([v for pair in zip(left, right) for v in pair])
    with wave.open(path, "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(frames.tobytes())
