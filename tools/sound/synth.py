"""The building blocks of the synthesised sounds. A sound is a list of samples, a curve a list of evenly spaced values."""

import math
import random

RATE = 44100
dice = random.Random()


def count(seconds):
    return round(seconds * RATE)


def along(curve, length):
    """Stretches a curve, or a single number, over `length` samples."""
    points = list(curve) if isinstance(curve, (list, tuple)) else [curve]
    points.append(points[-1])
    step = (len(points) - 2) / max(length - 1, 1)
    for i in range(length):
        whole, part = divmod(i * step, 1)
        yield points[int(whole)] * (1 - part) + points[int(whole) + 1] * part


def shaped(sound, curve):
    return [sample * gain for sample, gain in zip(sound, along(curve, len(sound)))]


def struck(sound, attack=0.002):
    """Starts sharply and dies away by the end."""
    return [sample * min(1, i / count(attack)) * math.exp(-6 * i / len(sound)) for i, sample in enumerate(sound)]


def mix(*layers):
    """Each layer is (start in seconds, its peak level, sound)."""
    total = [0.0] * max(count(start) + len(sound) for start, _, sound in layers)
    for start, level, sound in layers:
        gain = level / max(map(abs, sound))
        for i, sample in enumerate(sound, count(start)):
            total[i] += sample * gain
    return total


def tone(seconds, pitch, harmonics=(1,)):
    sound, phase = [], 0
    for hertz in along(pitch, count(seconds)):
        phase += math.tau * hertz / RATE
        sound.append(sum(level * math.sin(phase * n) for n, level in enumerate(harmonics, 1)))
    return sound


def resonate(sound, centre, width):
    """A resonance that passes low frequencies unchanged, as the throat's do."""
    result, last, before = [], 0, 0
    radius = math.exp(-math.pi * width / RATE)
    for sample, hertz in zip(sound, along(centre, len(sound))):
        feedback = 2 * radius * math.cos(math.tau * hertz / RATE)
        last, before = (1 - feedback + radius**2) * sample + feedback * last - radius**2 * before, last
        result.append(last)
    return result


def band(sound, centre, width):
    """The same resonance without the low frequencies."""
    ringing = resonate(sound, centre, width)
    return [now - before for now, before in zip(ringing, [0] + ringing)]


def noise(seconds):
    return [dice.uniform(-1, 1) for _ in range(count(seconds))]


def hiss(seconds, centre, width):
    return resonate(band(noise(seconds), centre, width), 6000, 7000)


def ring(seconds, pitch, overtones):
    """A struck thing. Its overtones are the weaker and the shorter the higher they lie."""
    return mix(*[(0, 1 / ratio, struck(tone(seconds / ratio**0.7, pitch * ratio), 0.001)) for ratio in overtones])


def scatter(seconds, times, make):
    """So many sounds from `make`, at uneven moments and levels."""
    return mix(*[((i + dice.random()) * seconds / times, dice.uniform(0.3, 1), make()) for i in range(times)])


def repeat(sound, starts):
    return mix(*[(start, dice.uniform(0.75, 1), sound) for start in starts])
