"""Renders each clip, brings it to its loudness and writes it to assets/audio/."""

import itertools
import math
import re
import sys
import tempfile
from array import array
from pathlib import Path

import band
import foley
import synth
import voices
from band import run

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "audio"
RAW = ("-t", "f32", "-r", synth.RATE, "-c", 1)

# In decibels below full scale: a tune on average, an effect in its loudest tenth of a second.
MUSIC, BACKGROUND, EFFECT, VOICE, JINGLE = -28, -23, -19, -19, -17
HIGHEST_PEAK = -5
INAUDIBLE = -46
JINGLE_TAIL = 0.8
# Each voice of a tune: its level against the lead, its place from left to right, and how much room it gets.
DESK = {"Lead": (0, -0.1, 55), "Second": (-4, 0.35, 65), "Chords": (-6, -0.35, 40), "Bass": (-1, 0, 5),
        "Drums": (-9, 0.1, 25)}


def gain(decibels):
    return 10 ** (decibels / 20)


def level_of(wav, *effects):
    return float(re.search(r"RMS lev dB +(\S+)", run("sox", wav, "-n", *effects, "stats"))[1])


def encode(wav, clip, quality):
    run("oggenc", "-Q", "-q", quality, "--serial", 1, "-o", OUTPUT / f"{clip}.ogg", wav)


def render_tune(clip, abc, work):
    tempo, *parts = tracks = band.tracks_of(abc, work)
    stems = []
    for name, part in zip(re.findall(r"^V:(\w+)", abc, re.M), parts, strict=True):
        level, pan, reverb = DESK[name]
        played, placed = work / "played.wav", work / f"{name}.wav"
        band.perform([tempo, part], played, reverb)
        # Its rests are left out of the measure, or a voice that seldom plays would shout when it does.
        level += MUSIC - level_of(played, "silence", 1, 0.01, "-55d", -1, 0.3, "-55d")
        run("sox", played, placed, "vol", f"{level}dB", "remix", f"1v{1 - pan}", f"2v{1 + pan}", "highpass", 45)
        stems += ["-v", 1, placed]
    mixed, tail, loop, final = (work / f"{name}.wav" for name in ("mixed", "tail", "loop", "final"))
    run("sox", "-m", *stems, mixed)

    # What rings on past the last bar is laid over the first, which makes the join seamless.
    length = f"{synth.count(band.seconds_of(abc, tracks))}s"
    run("sox", mixed, tail, "trim", length)
    run("sox", "-m", "-v", 1, mixed, "-v", 1, tail, loop, "trim", 0, length)
    run("sox", "-R", loop, "-b", 16, final, "vol", f"{MUSIC - level_of(loop)}dB")
    encode(final, clip, 2.5)


def play_jingle(abc, work):
    tracks = band.tracks_of(abc, work)
    band.perform(tracks, work / "played.wav", reverb=35)
    end = band.seconds_of(abc, tracks) + JINGLE_TAIL
    run("sox", work / "played.wav", *RAW, work / "played.raw", "highpass", 60, "fade", "h", 0, end, JINGLE_TAIL)
    return list(array("f", (work / "played.raw").read_bytes()))


def render_effect(clip, sound, loudness, work):
    peak, window = max(map(abs, sound)), synth.count(0.1)
    audible = [i for i, sample in enumerate(sound) if abs(sample) > peak * gain(INAUDIBLE)]
    sound = sound[audible[0]:audible[-1]]
    energy = [0, *itertools.accumulate(sample**2 for sample in sound + [0] * window)]
    loudest = math.sqrt(max(after - before for before, after in zip(energy, energy[window:])) / window)
    scale = min(gain(loudness) / loudest, gain(HIGHEST_PEAK) / peak)
    (work / "effect.raw").write_bytes(array("f", (sample * scale for sample in sound)).tobytes())
    run("sox", "-R", *RAW, work / "effect.raw", "-b", 16, work / "effect.wav", "fade", 0.0005, 0, 0.03, "pad", 0.002, 0.01)
    encode(work / "effect.wav", clip, 3)


def main(prefixes):
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        jingles = {re.search(r"^T:(.*)", abc, re.M)[1]: lambda abc=abc: play_jingle(abc, work)
                   for abc in (HERE / "jingles.abc").read_text().split("\n\n")[1:]}
        for loudness, clips in ((JINGLE, jingles), (EFFECT, foley.MENUS | foley.HANDLING),
                                (BACKGROUND, foley.BACKGROUND), (VOICE, voices.clips())):
            for clip, make in clips.items():
                if clip.startswith(prefixes):
                    synth.dice.seed(clip)
                    render_effect(clip, make(), loudness, work)
        for tune in sorted((HERE / "tunes").glob("*.abc")):
            if tune.stem.startswith(prefixes):
                render_tune(tune.stem, tune.read_text(), work)


if __name__ == "__main__":
    main(tuple(sys.argv[1:]) or "")
