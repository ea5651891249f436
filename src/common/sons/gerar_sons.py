#!/usr/bin/env python3
"""Writes the module's two default sounds next to this script:
Erro.wav, a low double buzz that is heard over the line's noise, and ok.wav,
a short rising chime. 16-bit mono PCM at 22050 Hz; run again after a change."""
import math
import struct
import wave
from pathlib import Path

TAXA = 22050


def tom(frequencias, duracao, volume=0.6, harmonicos=(1.0,)):
    """A tone gliding through the frequencies, with a soft attack and release."""
    n = int(TAXA * duracao)
    amostras = []
    fase = 0.0
    for i in range(n):
        t = i / n
        pos = t * (len(frequencias) - 1)
        a = int(pos)
        b = min(a + 1, len(frequencias) - 1)
        f = frequencias[a] + (frequencias[b] - frequencias[a]) * (pos - a)
        fase += 2 * math.pi * f / TAXA
        envelope = min(1.0, i / (0.01 * TAXA), (n - i) / (0.03 * TAXA))
        v = sum(h * math.sin(fase * (k + 1)) for k, h in enumerate(harmonicos)) / sum(harmonicos)
        amostras.append(volume * envelope * v)
    return amostras


def silencio(duracao):
    return [0.0] * int(TAXA * duracao)


def gravar(nome, amostras):
    with wave.open(str(Path(__file__).with_name(nome)), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(TAXA)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in amostras))


if __name__ == "__main__":
    buzina = (1.0, 0.5, 0.35, 0.2)
    gravar("Erro.wav", tom([330, 300], 0.22, 0.7, buzina) + silencio(0.06) + tom([330, 260], 0.32, 0.7, buzina))
    gravar("ok.wav", tom([880], 0.09, 0.5) + tom([1320], 0.16, 0.5))
