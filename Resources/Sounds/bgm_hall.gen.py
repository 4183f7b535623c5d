"""The hall's tune: sixteen lightly swung bars for marimba, plucked strings, bass and shaker."""

import sys
from pathlib import Path

from _synth import Track, bass, bell, burst, knock, marimba, string

BEAT = 60 / 105
SWING = 0.58  # where in a beat its second eighth falls
LEAD_IN = 0.03  # puts the loop's seam into the hush before the first note

# A chord's root and fifth for the bass, then its notes for the strings.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E2 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Am": "A2 E2 A3 C4 E4",
}

# A bar's two chords, and its melody in eighths.
BARS = [
    ("C  C ", "E5 .  G5 E5 C5 .  D5 E5"),
    ("Am Am", "A4 .  C5 .  E5 .  .  . "),
    ("F  F ", "F5 .  A5 F5 C5 .  D5 F5"),
    ("G  G ", "D5 .  B4 .  G4 .  .  . "),
    ("C  C ", "E5 .  G5 E5 C6 .  A5 G5"),
    ("Em Em", "B5 .  G5 .  E5 .  .  G5"),
    ("F  G ", "A5 G5 F5 .  D5 E5 F5 D5"),
    ("C  C ", "C5 .  .  E5 C5 .  .  . "),
    ("F  F ", ".  A4 C5 F5 A5 .  G5 F5"),
    ("G  G ", "G5 .  .  D5 B4 .  D5 . "),
    ("Em Em", ".  G4 B4 E5 G5 .  F5 E5"),
    ("Am Am", "E5 .  .  C5 A4 .  C5 . "),
    ("Dm Dm", "D5 F5 A5 .  F5 .  E5 D5"),
    ("G  G ", "B4 D5 G5 .  F5 .  D5 . "),
    ("C  Am", "E5 .  G5 .  E5 C5 A4 . "),
    ("Dm G ", "D5 .  F5 .  B4 .  .  . "),
]


def moment(bar, eighth):
    return LEAD_IN + (bar * 4 + eighth // 2 + eighth % 2 * SWING) * BEAT


def play_melody(track, bar, notes):
    with_bells = bar >= len(BARS) // 2
    for eighth, note in enumerate(notes):
        if note == ".":
            continue
        track.add(moment(bar, eighth), marimba(note), 0.62 if eighth % 2 else 0.8, 0.1)
        if with_bells and eighth % 2 == 0:
            octave_up = f"{note[0]}{int(note[1]) + 1}"
            track.add(moment(bar, eighth), bell(octave_up), 0.1, 0.45)


def play_chords(track, bar, chords):
    for half, chord in enumerate(chords):
        root, fifth, *strings = CHORDS[chord].split()
        repeats = half == 1 and chord == chords[0]
        track.add(moment(bar, half * 4), bass(fifth if repeats else root), 0.6)
        strums = [(2, 0.19), (3, 0.09)] if half == 0 else [(6, 0.19)]
        for eighth, level in strums:
            for order, note in enumerate(strings):
                track.add(moment(bar, eighth) + order * 0.012, string(note), level, -0.35)


def play_percussion(track, bar):
    for eighth in range(8):
        track.add(moment(bar, eighth), burst(0.014, 6500, 0.6, eighth), 0.1 if eighth % 2 else 0.06, 0.4)
    for eighth in (2, 6):
        track.add(moment(bar, eighth), knock(820, 0.012), 0.12, -0.15)


tune = Track(len(BARS) * 4 * BEAT, loop=True)
for number, (bar_chords, melody) in enumerate(BARS):
    play_melody(tune, number, melody.split())
    play_chords(tune, number, bar_chords.split())
    play_percussion(tune, number)
tune.add_room(0.22)
tune.save(Path(sys.argv[1]) / "bgm_hall.mp3", peak_db=-10)
