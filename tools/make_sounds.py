#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/. Every run writes the same files.

A sound is a list of samples, mixed from gliding tones and bursts of filtered noise.
Times are in seconds and pitches in hertz.
"""

import argparse
import math
import random
import struct
import wave
from pathlib import Path

RATE = 44100
PEAK_DB = -6.0
LOUDNESS_DB = -19.0
LOUDNESS_WINDOW = 0.1
FADE_IN = 0.001
FADE_OUT = 0.03


def times(length):
    return [index / RATE for index in range(round(length * RATE))]


def glide(start, end, time):
    """A pitch that leaves `start` for `end`, most of the way within `time`."""
    return lambda t: end + (start - end) * math.exp(-t / time)


def wobble(pitch, rate, depth, time):
    """`pitch` with a vibrato that dies away."""
    return lambda t: pitch(t) * (1 + depth * math.exp(-t / time) * math.sin(math.tau * rate * t))


def envelope(t, attack, decay):
    return (1 - math.exp(-t / attack)) * math.exp(-t / decay)


def ring_time(decay):
    """How long an envelope takes to fall by about 50 dB."""
    return 6 * decay


def scaled(samples, gain):
    return [sample * gain for sample in samples]


def peak(samples):
    return max(map(abs, samples))


def tone(pitch, decay, partials=(1.0,), attack=0.002):
    """A pitched note. Its higher partials die sooner, as they do in anything soft."""
    samples = []
    phase = 0.0
    for t in times(ring_time(decay)):
        phase += math.tau * pitch(t) / RATE
        samples.append(sum(level * math.sin(number * phase) * envelope(t, attack, decay / number**0.5)
                           for number, level in enumerate(partials, start=1)))
    return scaled(samples, 1 / peak(samples))


def noise(pitch, decay, resonance=1.0, attack=0.001, seed=0):
    """A burst of noise, band-passed around `pitch` by a state-variable filter."""
    source = random.Random(seed)
    samples = []
    low = band = softened = 0.0
    for t in times(ring_time(decay)):
        step = 2 * math.sin(math.pi * pitch(t) / RATE)
        low += step * band
        band += step * (2 * source.random() - 1 - low - band / resonance)
        # The band-pass alone leaves a hiss above its centre.
        softened += min(1.0, step) * (band - softened)
        samples.append(softened * envelope(t, attack, decay))
    return scaled(samples, 1 / peak(samples))


def mix(*layers):
    """Sums layers of (start time, gain, samples)."""
    result = [0.0] * max(round(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for index, sample in enumerate(faded(samples), start=round(start * RATE)):
            result[index] += gain * sample
    return result


def high_passed(samples, cutoff):
    keep = math.exp(-math.tau * cutoff / RATE)
    result = []
    previous = output = 0.0
    for sample in samples:
        output = keep * (output + sample - previous)
        previous = sample
        result.append(output)
    return result


def faded(samples):
    last = len(samples) - 1
    fade_out = min(FADE_OUT * RATE, last / 3)
    return [sample * min(1.0, index / (FADE_IN * RATE), (last - index) / fade_out)
            for index, sample in enumerate(samples)]


def loudness(samples):
    """The level of the loudest stretch, without the bass that a phone's speaker loses."""
    audible = high_passed(samples, 200)
    window = round(LOUDNESS_WINDOW * RATE)
    energy = max(sum(sample * sample for sample in audible[start:start + window])
                 for start in range(0, len(audible), window // 20))
    return math.sqrt(energy / window)


def mastered(samples):
    """Removes the offset and brings the sound to the common loudness, as far as its peak allows."""
    samples = faded(high_passed(samples, 40))
    gain = min(10**(LOUDNESS_DB / 20) / loudness(samples), 10**(PEAK_DB / 20) / peak(samples))
    return scaled(samples, gain)


def sponge_drop():
    """A foam thud, a puff of air and a small second bounce."""
    return mix((0, 1.0, tone(glide(290, 125, 0.035), 0.055, (1, 0.45, 0.2), attack=0.005)),
               (0, 0.45, noise(glide(1100, 380, 0.04), 0.04, attack=0.006, seed=1)),
               (0.15, 0.25, tone(glide(300, 170, 0.03), 0.035, (1, 0.35), attack=0.005)))


def sponge_jump():
    """A rising boing."""
    spring = wobble(glide(170, 470, 0.11), rate=19, depth=0.17, time=0.25)
    return mix((0, 1.0, tone(spring, 0.095, (1, 0.35, 0.14), attack=0.006)),
               (0, 0.6, tone(glide(210, 130, 0.02), 0.022)),
               (0, 0.15, noise(glide(500, 1700, 0.08), 0.05, attack=0.02, seed=2)))


def stamp():
    """The thump of rubber, the knock of its wooden handle, and the tack as it lifts."""
    return mix((0, 1.0, tone(glide(230, 105, 0.02), 0.055, (1, 0.55, 0.3))),
               (0.002, 0.6, tone(glide(470, 390, 0.01), 0.035, (1, 0.3, 0.15), attack=0.001)),
               (0, 0.55, noise(glide(1900, 700, 0.012), 0.016, seed=3)),
               (0.17, 0.12, noise(glide(900, 2200, 0.02), 0.014, resonance=3, attack=0.004, seed=4)))


def cut():
    """Blades slide and meet, and the band twangs slack."""
    slack = wobble(glide(520, 190, 0.07), rate=31, depth=0.07, time=0.2)
    return mix((0, 0.5, noise(glide(2600, 5000, 0.02), 0.016, resonance=2, attack=0.008, seed=5)),
               (0.035, 0.9, noise(glide(4200, 2800, 0.01), 0.008, resonance=3, seed=6)),
               (0.042, 0.8, tone(slack, 0.07, (1, 0.55, 0.35, 0.2, 0.1))))


def snap(semitones):
    """The slap of a band, its note as it tightens, and the squish of the foam under it."""
    lift = 2**(semitones / 12)
    tightening = wobble(glide(200 * lift, 294 * lift, 0.018), rate=38, depth=0.04, time=0.08)
    squish = wobble(glide(1900 * lift, 650 * lift, 0.06), rate=45, depth=0.25, time=0.2)
    return mix((0, 0.9, noise(glide(3000 * lift, 1500 * lift, 0.006), 0.007, seed=7 + semitones)),
               (0.002, 0.85, tone(tightening, 0.045, (1, 0.5, 0.25, 0.12), attack=0.001)),
               (0.02, 0.35, noise(squish, 0.045, resonance=4, attack=0.02, seed=20 + semitones)))


def write(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parent.parent / "assets" / "sounds",
                        help="the folder to write to")
    folder = parser.parse_args().out
    folder.mkdir(parents=True, exist_ok=True)
    sounds = {
        "sponge_drop": sponge_drop(),
        "sponge_jump": sponge_jump(),
        "stamp": stamp(),
        "cut": cut(),
        # A major triad, so that snaps in any order sound well together.
        "snap_1": snap(0),
        "snap_2": snap(4),
        "snap_3": snap(7),
    }
    for name, samples in sounds.items():
        write(folder / f"{name}.wav", mastered(samples))


if __name__ == "__main__":
    main()
