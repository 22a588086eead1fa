"""The customers' wordless voices: a buzz for the vocal cords, shaped by the resonances of a moving mouth.

A phrase is a run of syllables, "sounds:seconds:tune", the tune being semitones from the speaker's own pitch.
"""

import math
from typing import NamedTuple

from synth import RATE, along, count, dice, mix, noise, resonate, shaped


class Mouth(NamedTuple):
    formants: tuple
    voiced: float = 1
    breath: float = 0.02


MOUTHS = {
    "a": Mouth((760, 1220, 2550)),
    "e": Mouth((520, 1820, 2500)),
    "i": Mouth((310, 2200, 2900)),
    "o": Mouth((500, 860, 2450)),
    "u": Mouth((330, 800, 2300)),
    "r": Mouth((470, 1250, 1700)),
    "m": Mouth((250, 1050, 2250), voiced=0.6, breath=0),
    "h": Mouth((600, 1400, 2500), voiced=0, breath=0.12),
}


class Speaker(NamedTuple):
    pitch: float
    smallness: float  # of the throat, which raises every formant
    quaver: float  # in semitones
    rasp: float
    hello: str
    happy: str
    angry: str


SPEAKERS = [
    # Pip
    Speaker(330, 1.32, 0.1, 0.01, "hei:.13:0,3 iaa:.18:6,4", "ia:.1:2,5 huuu:.28:9,11,6", "aaouu:.42:3,4,0,-4"),
    # Marnie and Dot
    Speaker(250, 1.18, 0.2, 0.01, "haaii:.34:4,7,3,5", "mm:.13:0,2 hmmm:.28:7,9,5", "aa:.12:2,1 aam:.22:-1,-4"),
    # Theo
    Speaker(135, 1.02, 0.1, 0.02, "heei:.16:3,4 ioou:.22:1,-1", "oou:.14:1,3 ieeaa:.3:6,8,2", "aaoom:.4:2,1,-2,-5"),
    # Granny Wren
    Speaker(270, 1.12, 0.7, 0.04, "iuu:.2:7,8 huuu:.28:4,3", "oo:.13:3,6 hoo:.14:8,7 hoo:.2:6,3", "hmmmh:.34:5,4,-3"),
    # Captain Barnaby
    Speaker(98, 0.92, 0.2, 0.07, "aa:.11:0,1 hooi:.32:5,6,2", "hoo:.15:5,4 hoo:.15:4,2 hoo:.22:2,-2", "aarrr:.46:1,2,-1,-4"),
    # Mr Okada
    Speaker(122, 0.98, 0.1, 0.02, "aa:.1:0,0 hemm:.22:4,1", "aa:.12:0,2 haaa:.28:7,8,3", "hm:.14:2,0 hmmm:.28:0,-2,-5"),
    # Priya
    Speaker(225, 1.15, 0.3, 0.01, "hee:.14:4,5 oou:.26:1,0,4", "uuu:.18:2,9 aa:.1:7,7 aa:.2:9,5", "oo:.13:4,4 oou:.28:1,-1,-4"),
]


def vocal_cords(speaker, tune, length):
    """Each cycle opens slowly and snaps shut; no two are quite alike."""
    sound, phase, waver = [], 0, 1
    for i, semitones in enumerate(along(tune, length)):
        semitones += speaker.quaver * math.sin(math.tau * 6.5 * i / RATE)
        phase += speaker.pitch * waver * 2 ** (semitones / 12) / RATE
        if phase >= 1:
            phase, waver = phase - 1, dice.gauss(1, speaker.rasp / 2)
        opening = phase / 0.65
        sound.append(2 * opening - 3 * opening**2 if opening < 1 else -math.exp((1 - opening) * 22))
    return sound


def syllable(speaker, sounds, seconds, tune):
    mouths = [MOUTHS[letter] for letter in sounds]
    buzz = shaped(vocal_cords(speaker, tune, count(seconds)), [mouth.voiced for mouth in mouths])
    breath = shaped(noise(seconds), [mouth.breath for mouth in mouths])
    sound = [sum(pair) for pair in zip(buzz, breath)]
    for n, width in enumerate((110, 130, 200)):
        sound = resonate(sound, [mouth.formants[n] * speaker.smallness for mouth in mouths], width)
    sound = resonate(resonate(sound, 3400 * speaker.smallness, 400), 4400 * speaker.smallness, 600)
    # The lips pass high frequencies best, which keeps the vowels clear.
    sound = [now - 0.9 * before for now, before in zip(sound, [0] + sound)]
    return shaped(sound, (0, 1, 1, 1, 1, 0.9, 0.8, 0.5, 0))


def say(speaker, phrase):
    layers, start = [], 0
    for text in phrase.split():
        sounds, seconds, tune = text.split(":")
        layers.append((start, 1, syllable(speaker, sounds, float(seconds), [int(note) for note in tune.split(",")])))
        start += float(seconds) - 0.01
    return mix(*layers)


def clips():
    phrases = {"femaleHappy-0": (SPEAKERS[1], "ieei:.36:3,9,7"), "femaleAngry-0": (SPEAKERS[6], "hmmmh:.3:3,2,-4"),
               "maleWaiting-0": (SPEAKERS[2], "hmm:.2:0,0 mm:.14:4,4 mm:.26:2,2")}
    for n, speaker in enumerate(SPEAKERS):
        phrases[f"cusSayHello-{n}"] = speaker, speaker.hello
        phrases[f"custHappy-{n}"] = speaker, speaker.happy
        phrases[f"custAngry-{n}"] = speaker._replace(rasp=speaker.rasp + 0.04), speaker.angry
    return {clip: lambda line=line: say(*line) for clip, line in phrases.items()}
