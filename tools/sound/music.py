"""The game's music: the menu theme and the two battle loops.

All three are in D minor at 96 beats a minute, eight bars long, and loop without a seam: notes and
echoes that run past the end continue at the start. The two battle loops share their chords bar for
bar, so the mixer can pause one and resume the other at any point and stay in key.

MUSIC maps a clip name to a recipe that takes a seeded `random.Random` and returns (left, right).
"""

import math

from dsp import add_wrapped, lowpass, samples
from voices import bass, brass, cymbal, hihat, kick, pad, snare, strings_stab, timpani, tom

BPM = 96.0
BEAT = 60.0 / BPM
BARS = 8

# One chord per bar: i - VI - iv - V, twice. Voicings (MIDI) and bass roots.
CHORDS = [
    ((62, 65, 69), 38),  # D minor
    ((58, 62, 65), 34),  # B flat
    ((55, 58, 62), 43),  # G minor
    ((57, 61, 64), 45),  # A major
    ((62, 65, 69), 38),
    ((58, 62, 65), 34),
    ((55, 58, 62), 43),
    ((57, 61, 64), 45),
]


class Track:
    """A stereo loop of whole bars; notes are placed by beat and wrap around the end."""

    def __init__(self, rng, bars=BARS):
        self.rng = rng
        self.length = samples(bars * 4 * BEAT)
        self.left = [0.0] * self.length
        self.right = [0.0] * self.length
        self._cache = {}

    def note(self, key, make):
        """A rendered note, made once per key and reused (a loop repeats its notes exactly)."""
        if key not in self._cache:
            self._cache[key] = make()
        return self._cache[key]

    def place(self, signal, beat, level, pan=0.0):
        """Adds a note at `beat` (from the loop's start), panned from -1 (left) to 1 (right)."""
        angle = (pan + 1.0) * math.pi / 4.0
        offset = samples(beat * BEAT)
        add_wrapped(self.left, signal, offset, level * math.cos(angle))
        add_wrapped(self.right, signal, offset, level * math.sin(angle))

    def room(self, wet=0.22):
        """A small hall: echoes a few tens of milliseconds apart, darker than the dry sound, different
        on each side for width; they wrap around like the notes."""
        taps_left = ((0.031, 0.5), (0.067, 0.38), (0.113, 0.3), (0.171, 0.22), (0.241, 0.15), (0.337, 0.1))
        taps_right = ((0.037, 0.5), (0.073, 0.38), (0.127, 0.3), (0.187, 0.22), (0.263, 0.15), (0.353, 0.1))
        self.left = self._with_room(self.left, self.right, taps_left, wet)
        self.right = self._with_room(self.right, self.left, taps_right, wet)

    def _with_room(self, dry, other, taps, wet):
        n = len(dry)
        source = [0.7 * a + 0.3 * b for a, b in zip(dry, other)]
        shifted = []
        for delay, _ in taps:
            d = samples(delay) % n
            shifted.append(source[n - d:] + source[:n - d])
        g = [level for _, level in taps]
        echoes = [g[0] * a + g[1] * b + g[2] * c + g[3] * d + g[4] * e + g[5] * f
                  for a, b, c, d, e, f in zip(*shifted)]
        # Two passes of the filter so the filter's own start does not show at the seam.
        dark = lowpass(echoes + echoes, 2500.0)[n:]
        return [a + wet * b for a, b in zip(dry, dark)]


def _seconds(beats):
    return beats * BEAT


def _pad_chord(chord, rng):
    """A bar-long string chord: the pad voice on each note of the chord, summed."""
    notes = [pad(p, _seconds(4.0), rng) for p in chord]
    return [a + b + c for a, b, c in zip(*notes)]


def _melody(track, notes, voice_level, octave=0, pan=-0.15, bright=0.8):
    """Places a brass line: notes are (beat, midi, beats held) with midi None for a rest."""
    for beat, midi, held in notes:
        if midi is None:
            continue
        m = midi + 12 * octave
        sig = track.note(("brass", m, held, bright), lambda: brass(m, _seconds(held) * 0.95, track.rng, bright=bright, release=0.18))
        track.place(sig, beat, voice_level, pan)


# The battle theme (two bars a phrase), shared by both battle loops.
THEME = [
    (0.0, 69, 1.5), (1.5, 70, 0.5), (2.0, 69, 1.0), (3.0, 65, 1.0),
    (4.0, 62, 2.0), (6.0, 65, 1.0), (7.0, 67, 1.0),
    (8.0, 67, 1.5), (9.5, 65, 0.5), (10.0, 62, 1.0), (11.0, 67, 1.0),
    (12.0, 69, 3.0), (15.0, 64, 1.0),
    (16.0, 69, 1.5), (17.5, 70, 0.5), (18.0, 72, 1.0), (19.0, 74, 1.0),
    (20.0, 74, 2.0), (22.0, 72, 1.0), (23.0, 70, 1.0),
    (24.0, 70, 1.5), (25.5, 69, 0.5), (26.0, 67, 1.0), (27.0, 70, 1.0),
    (28.0, 69, 3.0), (31.0, 61, 1.0),
]


def gameplay_bgm(rng):
    """The calm battle loop: strings, a patrol bass, a soft march on the snare and the theme on a horn."""
    t = Track(rng)
    for bar, (chord, root) in enumerate(CHORDS):
        b0 = bar * 4.0
        t.place(t.note(("pad", chord), lambda c=chord: _pad_chord(c, rng)), b0, 0.16, pan=-0.1)
        for k, (beat, pitch) in enumerate(((0.0, root), (2.0, root + 7))):
            sig = t.note(("bass", pitch, 2.0), lambda p=pitch: bass(p, _seconds(1.8), rng, pluck=0.4))
            t.place(sig, b0 + beat, 0.42, pan=0.0)
        sig = t.note(("timp", root), lambda r=root: timpani(r if r >= 40 else r + 12, 1.6, rng))
        t.place(sig, b0, 0.35 if bar % 4 == 0 else 0.22, pan=0.1)
        # A quiet march figure: beat 1, the "and" of 2, a small roll into the next bar.
        sn = t.note("snare", lambda: snare(0.3, rng, snap=0.8))
        for beat, level in ((1.0, 0.16), (2.5, 0.1), (3.0, 0.14), (3.5, 0.08), (3.75, 0.1)):
            t.place(sn, b0 + beat, level, pan=0.25)
    _melody(t, THEME, 0.3, pan=-0.2, bright=0.55)
    t.room(0.25)
    return t.left, t.right


def gameplay_bgm_intense(rng):
    """The intense battle loop: the same chords driven by eighth-note strings and bass, drums, brass
    stabs and the theme an octave up."""
    t = Track(rng)
    for bar, (chord, root) in enumerate(CHORDS):
        b0 = bar * 4.0
        low, mid, high = chord
        for k in range(8):
            pitch = (low, high, mid, high)[k % 4]
            sig = t.note(("stab", pitch), lambda p=pitch: strings_stab(p, _seconds(0.4), rng))
            t.place(sig, b0 + 0.5 * k, 0.2 if k % 2 == 0 else 0.14, pan=-0.45)
            bp = root if k % 4 != 3 else root + 12
            bsig = t.note(("bass8", bp), lambda p=bp: bass(p, _seconds(0.42), rng, pluck=0.12))
            t.place(bsig, b0 + 0.5 * k, 0.4, pan=0.0)
        t.place(t.note(("pad", chord), lambda c=chord: _pad_chord(c, rng)), b0, 0.08, pan=0.4)
        for beat in (0.0, 1.5):
            for pitch in chord:
                sig = t.note(("stabbrass", pitch), lambda p=pitch: brass(p, _seconds(0.3), rng, bright=1.0, release=0.08))
                t.place(sig, b0 + beat, 0.13, pan=0.3)
        k = t.note("kick", lambda: kick(0.4, rng))
        for beat in (0.0, 1.5, 2.0):
            t.place(k, b0 + beat, 0.55, pan=0.0)
        sn = t.note("snare", lambda: snare(0.35, rng, snap=1.0))
        for beat in (1.0, 3.0):
            t.place(sn, b0 + beat, 0.32, pan=0.15)
        hh = t.note("hat", lambda: hihat(0.1, rng))
        for j in range(8):
            t.place(hh, b0 + 0.5 * j, 0.1 if j % 2 else 0.14, pan=0.45)
        if bar % 2 == 1:
            for j, pitch in enumerate((50, 47, 45, 43)):
                sig = t.note(("tom", pitch), lambda p=pitch: tom(p, 0.4, rng))
                t.place(sig, b0 + 3.0 + 0.25 * j, 0.3, pan=-0.3 + 0.2 * j)
        sig = t.note(("timp", root), lambda r=root: timpani(r if r >= 40 else r + 12, 1.2, rng))
        t.place(sig, b0, 0.35, pan=-0.1)
        if bar % 4 == 0:
            c = t.note("crash", lambda: cymbal(2.5, rng))
            t.place(c, b0, 0.2, pan=0.35)
    _melody(t, THEME, 0.3, octave=0, pan=-0.1, bright=1.0)
    _melody(t, THEME, 0.14, octave=-1, pan=0.2, bright=0.7)
    t.room(0.2)
    return t.left, t.right


# The menu theme: a march tune over the same chords, in a brighter register.
MARCH = [
    (0.0, 62, 0.75), (0.75, 62, 0.25), (1.0, 65, 1.0), (2.0, 69, 1.0), (3.0, 74, 1.0),
    (4.0, 74, 1.5), (5.5, 72, 0.5), (6.0, 70, 1.0), (7.0, 65, 1.0),
    (8.0, 67, 0.75), (8.75, 67, 0.25), (9.0, 70, 1.0), (10.0, 74, 1.0), (11.0, 70, 1.0),
    (12.0, 69, 2.0), (14.0, 73, 1.0), (15.0, 76, 1.0),
    (16.0, 74, 0.75), (16.75, 74, 0.25), (17.0, 77, 1.0), (18.0, 76, 1.0), (19.0, 74, 1.0),
    (20.0, 74, 1.5), (21.5, 72, 0.5), (22.0, 70, 1.0), (23.0, 74, 1.0),
    (24.0, 70, 0.75), (24.75, 70, 0.25), (25.0, 67, 1.0), (26.0, 70, 1.0), (27.0, 69, 1.0),
    (28.0, 69, 2.0), (30.0, 61, 1.0), (31.0, 64, 1.0),
]


# D natural minor by pitch class, for the second horn's thirds; C sharp is the raised seventh.
SCALE = [2, 4, 5, 7, 9, 10, 0]


def _third_below(midi):
    """The note a diatonic third below `midi` in D minor (C sharp counts as the seventh degree; below
    an E, which the tune only holds over the A major chord, the third is that chord's C sharp)."""
    if midi is None:
        return None
    pc = midi % 12
    if pc == 4:
        return midi - 3
    degree = SCALE.index(pc if pc != 1 else 0)
    target = SCALE[(degree - 2) % 7]
    return midi - ((pc - target) % 12)


def bgm(rng):
    """The menu loop: a snare march, bass on the beat, and the march tune on horns in thirds."""
    t = Track(rng)
    for bar, (chord, root) in enumerate(CHORDS):
        b0 = bar * 4.0
        t.place(t.note(("pad", chord), lambda c=chord: _pad_chord(c, rng)), b0, 0.11, pan=0.0)
        for beat in range(4):
            pitch = root if beat % 2 == 0 else root + 7
            sig = t.note(("bass", pitch), lambda p=pitch: bass(p, _seconds(0.8), rng, pluck=0.2))
            t.place(sig, b0 + beat, 0.38, pan=0.0)
        sn = t.note("snare", lambda: snare(0.3, rng, snap=0.9))
        for beat, level in ((0.0, 0.2), (1.0, 0.14), (1.5, 0.1), (1.75, 0.1), (2.0, 0.18), (3.0, 0.14),
                            (3.5, 0.1), (3.75, 0.12)):
            t.place(sn, b0 + beat, level, pan=0.2)
        if bar % 4 == 0:
            c = t.note("crash", lambda: cymbal(2.0, rng))
            t.place(c, b0, 0.12, pan=0.4)
        sig = t.note(("timp", root), lambda r=root: timpani(r if r >= 40 else r + 12, 1.2, rng))
        t.place(sig, b0, 0.25, pan=-0.1)
    _melody(t, MARCH, 0.3, pan=-0.2, bright=0.85)
    _melody(t, [(b, _third_below(m), h) for b, m, h in MARCH], 0.12, pan=0.25, bright=0.6)
    t.room(0.22)
    return t.left, t.right


MUSIC = {
    "bgm": bgm,
    "gameplay_bgm": gameplay_bgm,
    "gameplay_bgm_intense": gameplay_bgm_intense,
}
