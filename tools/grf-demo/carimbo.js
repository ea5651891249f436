#!/usr/bin/env node
// Draws the demo plant's inspection stamp (S.I.F. with the establishment's
// number, "INSPECIONADO" above and "BRASIL" below, inside a double ring) as a
// black and white PNG, for the demo's graphics packages.
//   node carimbo.js carimbo.png [numero] [tamanho]
"use strict";
const fs = require("node:fs");
const { PNG } = require("pngjs");

// 5 x 7 dot letters of the stamp's texts.
const letras = {
  "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
  "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
  "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
  "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
  "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
  "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
  "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
  "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
  "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
  "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
  "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
  "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
  "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
  ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
  "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
  "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
  "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
  "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
  "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
  "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
  "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
  "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
  "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
  "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
};

function desenhar(numero, tamanho) {
  const png = new PNG({ width: tamanho, height: tamanho });
  png.data.fill(255);
  const ponto = (x, y) => {
    if (x < 0 || y < 0 || x >= tamanho || y >= tamanho) return;
    const i = (y * tamanho + x) * 4;
    png.data[i] = png.data[i + 1] = png.data[i + 2] = 0;
  };
  const c = (tamanho - 1) / 2;
  const anel = (raio, espessura) => {
    for (let y = 0; y < tamanho; ++y)
      for (let x = 0; x < tamanho; ++x) {
        const d = Math.hypot(x - c, y - c);
        if (d <= raio && d > raio - espessura) ponto(x, y);
      }
  };
  // A text centred on the line y, each dot a square of the scale.
  const texto = (t, y, escala) => {
    const largura = t.length * 6 * escala - escala;
    let x0 = Math.round(c - largura / 2);
    for (const ch of t) {
      const letra = letras[ch];
      if (!letra) throw new Error(`letra sem desenho: ${ch}`);
      letra.forEach((linha, ly) => [...linha].forEach((bit, lx) => {
        if (bit !== "1") return;
        for (let dy = 0; dy < escala; ++dy)
          for (let dx = 0; dx < escala; ++dx) ponto(x0 + lx * escala + dx, y + ly * escala + dy);
      }));
      x0 += 6 * escala;
    }
  };
  const u = tamanho / 160;
  anel(c, Math.max(3, Math.round(5 * u)));
  anel(c - 10 * u, Math.max(2, Math.round(2 * u)));
  texto("INSPECIONADO", Math.round(28 * u), Math.max(1, Math.round(1.4 * u)));
  texto("S.I.F.", Math.round(50 * u), Math.max(2, Math.round(3 * u)));
  texto(numero, Math.round(82 * u), Math.max(2, Math.round(3 * u)));
  texto("BRASIL", Math.round(112 * u), Math.max(1, Math.round(2 * u)));
  return PNG.sync.write(png);
}

const [saida, numero = "1234", tamanho = "160"] = process.argv.slice(2);
if (!saida) {
  console.error("uso: carimbo.js carimbo.png [numero] [tamanho]");
  process.exit(2);
}
fs.writeFileSync(saida, desenhar(numero, Number(tamanho)));
