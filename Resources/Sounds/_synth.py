"""A tiny synthesiser: instruments that return mono samples, and a track that mixes them to mp3."""

import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def edges(samples, attack, release):
    """Fades the two ends, so that neither clicks."""
    time = np.arange(len(samples)) / RATE
    ramp = np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)
    return (samples.T * ramp).T


def struck(frequency, partials, seconds, attack=0.002):
    """A sum of dying sines; each partial is (frequency ratio, level, seconds to fall to 1/e)."""
    time = clock(seconds)
    sines = (
        level * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-time / decay)
        for ratio, level, decay in partials
    )
    return edges(sum(sines), attack, seconds / 4)


def noise(seconds, centre, octaves, seed=0):
    """A band of noise around `centre` hertz, with a peak of 1."""
    white = np.random.default_rng(seed).standard_normal(len(clock(seconds)))
    distance = np.log2(np.maximum(np.fft.rfftfreq(len(white), 1 / RATE), 1) / centre) / octaves
    band = np.fft.irfft(np.fft.rfft(white) * np.exp(-(distance**2)), len(white))
    return band / np.abs(band).max()


def burst(decay, centre, octaves=1, seed=0):
    seconds = decay * 6
    return edges(noise(seconds, centre, octaves, seed) * np.exp(-clock(seconds) / decay), 0.001, decay)


def marimba(note):
    return struck(pitch(note), [(1, 1, 0.26), (2, 0.08, 0.12), (4, 0.22, 0.05), (9.2, 0.04, 0.015)], 1.1)


def bell(note):
    return struck(pitch(note), [(1, 1, 0.36), (2, 0.25, 0.2), (3, 0.08, 0.1), (5.4, 0.04, 0.04)], 1.3)


def string(note):
    return struck(pitch(note), [(n, 1 / n**1.5, 0.24 / n**0.7) for n in range(1, 9)], 0.6, 0.003)


def bass(note):
    return struck(pitch(note), [(1, 1, 0.34), (2, 0.5, 0.2), (3, 0.2, 0.1), (4, 0.07, 0.06)], 0.55, 0.008)


def knock(frequency, decay):
    """Something small and hard that meets the table."""
    modes = [(1, 1, decay), (1.58, 0.5, decay * 0.6), (2.71, 0.25, decay * 0.35)]
    return struck(frequency, modes, decay * 7, 0.0006)


def bubble(start, end, seconds):
    """A round blip that glides between two frequencies."""
    time = clock(seconds)
    frequency = end + (start - end) * np.exp(-5 * time / seconds)
    tone = np.sin(2 * np.pi * np.cumsum(frequency) / RATE)
    return edges(tone * np.exp(-4 * time / seconds), 0.003, seconds / 4)


class Track:
    """Stereo samples. In a loop, what rings past the end is heard at the start."""

    def __init__(self, seconds, loop=False):
        self.samples = np.zeros((len(clock(seconds)), 2))
        self.loop = loop

    def add(self, at, sound, level=1.0, pan=0.0):
        places = round(at * RATE) + np.arange(len(sound))
        if self.loop:
            places %= len(self.samples)
        inside = places < len(self.samples)
        self.samples[places[inside]] += level * np.outer(sound[inside], [1 - pan, 1 + pan])

    def add_room(self, level, decay=0.22):
        """Reverberation: a convolution with dying noise, different for each ear."""
        length = len(self.samples)
        size = length if self.loop else length + len(clock(decay * 6))
        for ear in range(2):
            echo = burst(decay, 1400, 2.2, seed=ear)
            spectrum = np.fft.rfft(self.samples[:, ear], size) * np.fft.rfft(echo / np.linalg.norm(echo), size)
            self.samples[:, ear] += level * np.fft.irfft(spectrum, size)[:length]

    def save(self, path, peak_db):
        # LAME notes its padding in a header, which lets the player loop without a gap. It writes
        # that header only to a file, never to a pipe.
        samples = edges(self.samples, 0.002, 0.002) if self.loop else edges(self.samples, 0.0005, 0.04)
        samples *= 10 ** (peak_db / 20) / np.abs(samples).max()
        with tempfile.NamedTemporaryFile(suffix=".wav") as raw:
            with wave.open(raw.name, "wb") as sound:
                sound.setparams((2, 2, RATE, 0, "NONE", ""))
                sound.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
            subprocess.run(["lame", "--quiet", "-b", "160", raw.name, path], check=True)
