#!/usr/bin/env python3
"""Synthesises the game's sound effects and music into assets/sounds, then measures the files.

Everything is in F major, so any effect may sound over any bar of the music. The mix is set here:
the game plays every file at full volume. The same script always writes the same bytes.

Needs numpy, oggenc and oggdec (Debian: python3-numpy and vorbis-tools).
"""

import argparse
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass
from pathlib import Path

import numpy as np

RATE = 44100
FULL_SCALE = 32767
SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "sounds"


# Signals


def frames(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(frames(seconds)) / RATE


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(signal):
    return np.abs(signal).max()


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def with_peak(signal, level_db):
    return signal * 10 ** (level_db / 20) / peak(signal)


def faded(signal, attack, release):
    """Eases a signal out of and back into silence, which is what keeps it from clicking."""
    t = np.arange(len(signal)) / RATE
    gate = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(gate * np.pi / 2) ** 2


def noise(seconds, centre_hz, octaves, seed):
    """A band of noise with a peak of 1."""
    white = np.random.RandomState(seed).standard_normal(frames(seconds))
    hertz = np.maximum(np.fft.rfftfreq(len(white), 1 / RATE), 1)
    band = np.exp(-((np.log2(hertz / centre_hz) / octaves) ** 2))
    return with_peak(np.fft.irfft(np.fft.rfft(white) * band, len(white)), 0)


def echo(signal, seconds, seed):
    """What a room gives back. A tail that passes the end comes round to the start."""
    room = noise(seconds, 900, 2.2, seed) * np.exp(-6.9 * timeline(seconds) / seconds)
    room = faded(room, 0.03, 0.05)
    room /= np.linalg.norm(room)
    wet = np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(room, len(signal)), len(signal))
    return wet * rms(signal) / rms(wet)


# Instruments


def pitch(note):
    """The frequency of a note of the key, such as "Bb4"."""
    semitones = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10}[note[:-1]]
    return 440 * 2 ** (int(note[-1]) - 4 + (semitones - 9) / 12)


def struck(note, seconds, attack, partials):
    """A note that dies away. Each partial is (frequency ratio, gain, speed of decay)."""
    t = timeline(seconds)
    tone = sum(
        gain * np.sin(2 * np.pi * pitch(note) * ratio * t) * np.exp(-4 * decay * t / seconds)
        for ratio, gain, decay in partials
    )
    return faded(tone, attack, seconds / 4)


def wood(note, seconds):
    return struck(note, seconds, 0.003, [(1, 1, 1), (2, 0.12, 2), (4, 0.14, 4)])


def bell(note, seconds):
    return struck(note, seconds, 0.004, [(1, 1, 1), (2, 0.22, 1.6), (3, 0.06, 3), (4, 0.05, 5)])


def keys(note, seconds):
    partials = [(1, 1, 1), (1.002, 0.25, 1), (2, 0.32, 1.5), (3, 0.1, 2.4), (4, 0.03, 3.5)]
    return struck(note, seconds, 0.012, partials)


def bass(note, seconds):
    # The overtones carry the line on speakers too small for the fundamental.
    return struck(note, seconds, 0.03, [(1, 1, 0.5), (2, 0.45, 0.7), (3, 0.15, 1)])


def pad(note, seconds):
    partials = [(0.9985, 0.3, 0), (1, 1, 0), (1.002, 0.3, 0), (2, 0.15, 0), (3, 0.04, 0)]
    return struck(note, seconds, seconds / 3, partials)


def bubble(first, last, seconds):
    """A drop that slides quickly from one note and settles on another."""
    t = timeline(seconds)
    hertz = pitch(last) + (pitch(first) - pitch(last)) * np.exp(-8 * t / seconds)
    tone = np.sin(2 * np.pi * np.cumsum(hertz) / RATE) * np.exp(-4 * t / seconds)
    return faded(tone, 0.004, seconds / 3)


# Effects


def mix(*parts):
    """Adds up parts given as (start in seconds, gain, signal)."""
    total = np.zeros(max(frames(start) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        total[frames(start) : frames(start) + len(signal)] += gain * signal
    return total


def run(instrument, notes, step, ring):
    """Notes played one after another, `step` seconds apart."""
    return mix(*((i * step, 1, instrument(note, ring)) for i, note in enumerate(notes.split())))


def in_room(signal, tail=0.35):
    dry = np.pad(signal, (0, frames(tail)))
    return faded(dry + 0.2 * echo(dry, tail, seed=1), 0.001, tail)


def effects():
    """Each effect by file name, with its peak in dBFS. The more often it is heard, the softer."""
    fanfare = mix(
        (0, 0.8, run(bell, "F4 A4 C5 F5", 0.1, 0.6)),
        (0.45, 0.7, run(bell, "D5 G5", 0.14, 0.5)),
        (0.75, 0.6, run(bell, "C5 F5 A5", 0.015, 1.3)),
        (0.75, 0.4, run(keys, "F3 C4 A4", 0.01, 1.3)),
        (0.95, 0.18, run(bell, "C6 F6 A6", 0.08, 0.7)),
    )
    unlock = mix(
        (0, 0.8, run(wood, "C4 F4", 0.08, 0.09)),
        (0.2, 0.6, run(bell, "F5 A5 C6 F6", 0.06, 0.75)),
        (0.2, 0.4, keys("F4", 0.9)),
    )
    sweep_away = mix(
        (0, 0.5, faded(noise(0.2, 1600, 0.9, seed=2), 0.06, 0.14)),
        (0.09, 1, bubble("C5", "F4", 0.2)),
    )
    return {
        "button_click": (bubble("A4", "C5", 0.07), -16),
        "highlight": (wood("F5", 0.055), -19),
        "hint": (in_room(run(bell, "C6 G5 D6 A5 F6", 0.055, 0.45)), -14),
        "word_found": (in_room(run(bell, "F5 A5 C6", 0.065, 0.45)), -11),
        "level_completed": (in_room(fanfare), -8),
        "level_failed": (in_room(run(keys, "C5 A4 F4 D4", 0.19, 0.9)), -12),
        "unlock_category": (in_room(unlock), -10),
        "delete_message": (sweep_away, -15),
        "pop": (bubble("C5", "A5", 0.06), -18),
        "level_locked": (run(wood, "D4 C4", 0.11, 0.15), -13),
        "level_start": (in_room(run(wood, "F4 C5 F5", 0.085, 0.35)), -12),
    }


# Music

BEAT = 0.8
BAR = 4 * BEAT

# The bass note, then the four notes that the keys pick from.
CHORDS = {
    "F": "F2 F3 C4 E4 A4",
    "F/A": "A2 F3 C4 F4 G4",
    "Gm": "G2 G3 Bb3 D4 F4",
    "Am": "A2 A3 C4 E4 G4",
    "Bb": "Bb2 F3 Bb3 D4 A4",
    "Csus": "C3 G3 C4 F4 G4",
    "C": "C3 G3 C4 E4 G4",
    "Dm": "D3 A3 C4 F4 A4",
}

# One bar a row: its chord and its melody as note:beats, with "-" for a rest.
THEME = [
    ("F", "A4:1 C5:1 G5:1.5 F5:0.5"),
    ("Am", "E5:1.5 C5:2.5"),
    ("Bb", "-:0.5 Bb4:0.5 D5:1 F5:1.5 D5:0.5"),
    ("F/A", "C5:4"),
    ("Gm", "Bb4:1 D5:1 A5:1.5 G5:0.5"),
    ("Dm", "F5:1.5 D5:1.5 C5:1"),
    ("Bb", "D5:1.5 F5:0.5 D5:1 C5:1"),
    ("Csus", "G4:4"),
]
ANSWER = THEME[:3] + [
    ("Dm", "A5:3 F5:1"),
    ("Gm", "G5:1.5 F5:0.5 D5:1 Bb4:1"),
    ("C", "C5:1.5 D5:0.5 E5:1 G5:1"),
    ("Bb", "F5:2 D5:1 G5:1"),
    ("F", "F5:4"),
]
BRIDGE = [
    ("Dm", "-:1 F5:1 A5:1 C6:1"),
    ("Am", "G5:3 E5:1"),
    ("Bb", "-:1 D5:1 F5:1 A5:1"),
    ("F/A", "G5:1.5 F5:0.5 C5:2"),
    ("Gm", "-:1 Bb4:1 D5:1 F5:1"),
    ("Am", "E5:2 C5:2"),
    ("Bb", "D5:3 F5:1"),
    ("C", "E5:4"),
]
# The melody rests for a while, so that the theme is welcome when it comes round.
BREATHER = [("Dm", "-:4"), ("Bb", "-:2 F5:1 D5:1"), ("Gm", "-:4"), ("Csus", "-:2 C5:1 G4:1")]

# How the keys pick a chord through a bar: (beat, which of its notes, gain).
WALKING = [(0, 0, 1), (1, 1, 0.7), (1.5, 2, 0.6), (2.5, 1, 0.55), (3, 3, 0.6)]
FLOWING = [(i / 2, n, 0.6 if i % 2 else 0.8) for i, n in enumerate([0, 1, 2, 3, 2, 1, 2, 1])]
STILL = [(0, 0, 0.9), (0.08, 1, 0.6), (0.16, 2, 0.6), (1.5, 3, 0.5)]

FORM = [(THEME, WALKING), (ANSWER, FLOWING), (BRIDGE, FLOWING), (BREATHER, STILL)]
BARS = [(chord, melody, picking) for section, picking in FORM for chord, melody in section]
MUSIC_FRAMES = frames(len(BARS) * BAR)
MUSIC_PEAK_DB = -18


def play_bar(chord, melody, picking):
    """Yields the bar's notes as (start in beats, gain, pan from -1 to 1, signal)."""
    root, *voicing = CHORDS[chord].split()
    yield 0, 0.3, 0, bass(root, BAR + 0.3)
    for note, pan in zip(voicing[1:], (-0.6, 0.6, 0)):
        yield -0.4, 0.035, pan, pad(note, BAR + 0.9)
    for beat, index, gain in picking:
        yield beat, 0.26 * gain, 0.2 * index - 0.45, keys(voicing[index], 2.2)
    beat = 0
    for note, beats in (step.split(":") for step in melody.split()):
        if note != "-":
            yield beat, 0.5 if beat % 2 == 0 else 0.42, 0.15, bell(note, 1.4 + 0.5 * float(beats))
        beat += float(beats)


def music():
    """The stereo loop. It is played onto a ring, so the last bar sounds on into the first."""
    ring = np.zeros((MUSIC_FRAMES, 2))
    hand = np.random.RandomState(3)
    for number, bar in enumerate(BARS):
        for beat, gain, pan, signal in play_bar(*bar):
            # A player is never quite on time, nor twice equally loud.
            start = frames(number * BAR + beat * BEAT + hand.uniform(0, 0.012))
            angle = (pan + 1) * np.pi / 4
            sides = gain * hand.uniform(0.9, 1.05) * np.array([np.cos(angle), np.sin(angle)])
            ring[(start + np.arange(len(signal))) % MUSIC_FRAMES] += np.outer(signal, sides)
    for side in range(2):
        ring[:, side] += 0.35 * echo(ring[:, side], 2.4, seed=4 + side)

    # Cut the ring just before the first beat, where both sides cross zero, for a clean start.
    lead_in = ring[-frames(0.25) : -frames(0.05)]
    cut = np.abs(lead_in).max(axis=1).argmin() - frames(0.25)
    return with_peak(np.roll(ring, -cut, axis=0), MUSIC_PEAK_DB)


# Files


def write_wav(path, signal):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(signal.size // len(signal))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(signal * FULL_SCALE).astype("<i2").tobytes())


def write_ogg(path, signal):
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "source.wav"
        write_wav(source, signal)
        # The stream's serial number is random unless it is given.
        subprocess.run(["oggenc", "-Q", "-q", "5", "--serial", "1", "-o", path, source], check=True)


def read_wav(path):
    with wave.open(str(path)) as file:
        samples = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return samples.reshape(-1, file.getnchannels()) / FULL_SCALE


def read_ogg(path):
    with tempfile.TemporaryDirectory() as folder:
        decoded = Path(folder) / "decoded.wav"
        subprocess.run(["oggdec", "-Q", "-o", decoded, path], check=True)
        return read_wav(decoded)


# Measurements


@dataclass
class Figure:
    """A measured value and the range it must lie in."""

    name: str
    value: float
    low: float
    high: float

    def is_off(self):
        return not self.low <= self.value <= self.high

    def __str__(self):
        verdict = f" (OFF: wanted {self.low} to {self.high})" if self.is_off() else ""
        return f"{self.name} {self.value:.4g}{verdict}"


def level_figures(signal, peak_db, edge_limit):
    return [
        Figure("peak dB", decibels(peak(signal)), peak_db - 0.5, min(peak_db + 0.5, -6)),
        Figure("RMS dB", decibels(rms(signal)), -36, -18),
        Figure("first", peak(signal[0]), 0, edge_limit),
        Figure("last", peak(signal[-1]), 0, edge_limit),
    ]


def effect_figures(name, signal, peak_db):
    longest = 0.08 if name in ("button_click", "highlight", "pop") else 2.5
    length = Figure("seconds", len(signal) / RATE, 0.03, longest)
    return [length, *level_figures(signal, peak_db, edge_limit=0)]


def music_figures(signal):
    window = frames(0.04)
    before, after = signal[-window:], signal[:window]
    # A click is a sharp bend in the wave; the music's own sharpest bend is the yardstick.
    seam_bend = peak(np.diff(np.concatenate([before[-2:], after[:2]]), 2, axis=0))
    return [
        Figure("seconds", len(signal) / RATE, 45, 120),
        Figure("frames lost", MUSIC_FRAMES - len(signal), 0, 0),
        *level_figures(signal, MUSIC_PEAK_DB, edge_limit=0.003),
        Figure("seam step", peak(after[0] - before[-1]), 0, 0.003),
        Figure("seam bend ratio", seam_bend / peak(np.diff(signal, 2, axis=0)), 0, 0.5),
        Figure("seam level change dB", decibels(rms(after) / rms(before)), -3, 3),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only measure the existing files")
    should_write = not parser.parse_args().check

    SOUNDS.mkdir(parents=True, exist_ok=True)
    report = {}
    for name, (signal, peak_db) in effects().items():
        path = SOUNDS / f"{name}.wav"
        if should_write:
            write_wav(path, with_peak(signal, peak_db))
        report[path.name] = effect_figures(name, read_wav(path), peak_db)
    path = SOUNDS / "music.ogg"
    if should_write:
        write_ogg(path, music())
    report[path.name] = music_figures(read_ogg(path))

    for file, figures in report.items():
        print(f"{file:20}", ", ".join(map(str, figures)))
    faulty = [file for file, figures in report.items() if any(f.is_off() for f in figures)]
    if faulty:
        sys.exit(f"Out of range: {', '.join(faulty)}")


if __name__ == "__main__":
    main()
