"""The nine sound effects. Each function's name is its file's name."""

import sys
from pathlib import Path

import numpy as np
from _synth import Track, bell, bubble, burst, edges, knock, marimba, noise, string


def click():
    """A soft pop."""
    track = Track(0.12)
    track.add(0, bubble(950, 620, 0.07))
    track.add(0, burst(0.002, 3000), 0.2)
    return track


def chess_move():
    """A wooden piece that hops and lands."""
    track = Track(0.24)
    track.add(0, bubble(330, 700, 0.11))
    track.add(0.085, knock(560, 0.018), 0.75)
    return track


def dice_roll():
    """A die that bounces across the table, ever quicker and lighter."""
    track = Track(0.68)
    chance = np.random.default_rng(6)
    at, gap, level = 0.0, 0.115, 1.0
    for bounce in range(10):
        pan = bounce / 18 - 0.25
        track.add(at, knock(chance.uniform(1150, 1900), 0.008), level, pan)
        track.add(at, knock(chance.uniform(280, 340), 0.016), level * 0.5, pan)
        track.add(at, burst(0.004, 2800, seed=bounce), level * 0.5, pan)
        at, gap, level = at + gap * chance.uniform(0.8, 1.2), gap * 0.84, level * 0.87
    return track


def pass_():
    """Two knocks on the table, as players pass, with a falling shrug."""
    track = Track(0.6)
    for at, note in [(0, "G4"), (0.16, "D4")]:
        track.add(at, knock(210, 0.028))
        track.add(at, burst(0.006, 900), 0.4)
        track.add(at, edges(marimba(note)[:18000], 0.002, 0.25), 0.5)
    return track


def round_end():
    """A chime that comes to rest."""
    track = Track(1.6)
    for step, note in enumerate(["G5", "E5", "G5", "C6"]):
        track.add(step * 0.12, bell(note), 0.7, step * 0.1 - 0.15)
    for note in ["C4", "G4", "E5"]:
        track.add(0.36, marimba(note), 0.4)
    track.add_room(0.25)
    return track


def cheer():
    """A little fanfare over applause."""
    track = Track(2.6)
    for step, note in enumerate(["G4", "C5", "E5", "G5", "E5", "G5"]):
        track.add(step * 0.095, marimba(note), 0.7)
        track.add(step * 0.095, string(note), 0.35)
    for step, note in enumerate(["C4", "G4", "E5", "C6", "E6", "G6"]):
        track.add(0.62 + step * 0.018, bell(note), 0.4, step * 0.1 - 0.25)

    chance = np.random.default_rng(3)
    for seed, at in enumerate(chance.triangular(0.45, 0.9, 2.4, 170)):
        clap = burst(0.009, chance.uniform(1000, 2300), 0.8, seed)
        track.add(at, clap, chance.uniform(0.12, 0.3) * (2.7 - at) / 1.8, chance.uniform(-0.7, 0.7))
    track.add_room(0.3)
    return track


def fill_card():
    """Tiles that slide over felt and close ranks."""
    track = Track(0.42)
    track.add(0, edges(noise(0.26, 1500, 1.1), 0.1, 0.16), 0.4)
    for tile in range(4):
        track.add(0.1 + tile * 0.055, knock(1500 + tile * 170, 0.007), 0.6 + tile * 0.1, tile * 0.15 - 0.22)
    return track


def play_card():
    """A tile put down, which then touches its neighbour."""
    track = Track(0.24)
    track.add(0, knock(1050, 0.012))
    track.add(0, knock(190, 0.026), 0.8)
    track.add(0, burst(0.004, 2400), 0.6)
    track.add(0.045, knock(2100, 0.006), 0.35)
    return track


def select():
    """A light, rising blip."""
    track = Track(0.2)
    track.add(0, bubble(700, 880, 0.07), 0.7)
    track.add(0.045, bubble(1050, 1320, 0.12))
    return track


PEAKS_DB = {
    click: -12,
    chess_move: -10,
    dice_roll: -6,
    pass_: -8,
    round_end: -9,
    cheer: -7,
    fill_card: -9,
    play_card: -6,
    select: -14,
}

for effect, peak in PEAKS_DB.items():
    effect().save(Path(sys.argv[1]) / f"{effect.__name__.rstrip('_')}.mp3", peak)
