"""Plays ABC notation on the General MIDI instruments."""

import re
import struct
import subprocess

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_QUARTER = 480
# Two bars of nothing, so that the last notes and the room ring out.
RING_OUT = b"\x9e\x00\xff\x01\x00" + b"\x00\xff\x2f\x00"


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=True)
    return result.stdout + result.stderr


def tracks_of(abc, work):
    """The MIDI tracks of a piece: its tempo, then one for each voice."""
    (work / "piece.abc").write_text(abc)
    report = run("abc2midi", work / "piece.abc", "-o", work / "piece.mid")
    if "Error" in report:
        raise SystemExit(report)
    rest, tracks = (work / "piece.mid").read_bytes()[14:], []
    while rest:
        end = 8 + int.from_bytes(rest[4:8], "big")
        tracks.append(rest[8:end])
        rest = rest[end:]
    return tracks


def perform(tracks, wav, reverb):
    tracks = [track[:-3] + b"\xff\x01\x00" + RING_OUT for track in tracks]
    send = b"".join(bytes((0, 0xB0 + channel, 91, reverb)) for channel in range(16))
    tracks[0] = send + tracks[0]
    midi = wav.with_suffix(".mid")
    midi.write_bytes(struct.pack(">4sIHHH", b"MThd", 6, 1, len(tracks), TICKS_PER_QUARTER)
                     + b"".join(struct.pack(">4sI", b"MTrk", len(track)) + track for track in tracks))
    run("fluidsynth", "-niq", "-r", 44100, "-g", 0.5, "-C", 0, "-O", "float", "-o", "synth.dynamic-sample-loading=1",
        "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.damp=0.4", "-F", wav, SOUND_FONT, midi)


def seconds_of(abc, tracks):
    """The written length, to the nearest semiquaver."""
    count, unit, beats_per_minute = map(int, re.search(r"^Q:(\d+)/(\d+)=(\d+)", abc, re.M).groups())
    semibreves = round(4 * max(map(ticks_of, tracks)) / TICKS_PER_QUARTER) / 16
    return semibreves * unit / count * 60 / beats_per_minute


def ticks_of(track):
    data, ticks = iter(track), 0

    def number(byte):
        value = byte & 0x7F
        while byte & 0x80:
            byte = next(data)
            value = value << 7 | byte & 0x7F
        return value

    for first in data:
        ticks += number(first)
        status, _ = next(data), next(data)
        further = number(next(data)) if status == 0xFF else 0 if status >> 4 in (0xC, 0xD) else 1
        for _ in range(further):
            next(data)
    return ticks
