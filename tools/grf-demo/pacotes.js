#!/usr/bin/env node
// Turns the demo plant's pictures into printer graphic files (GRF, stored in
// the printer's memory with ~DG, ACS-compressed by the npm package zpl-image)
// and writes the SQL of the demo's graphics packages: the files, their
// packages and the links to the demo layouts that print them.
//   node pacotes.js <db/demo folder> <output .sql>
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { PNG } = require("pngjs");
const { rgbaToACS } = require("zpl-image");

// Package, its file in the printer (R: memory, 8-character name), the
// picture, and the layouts that recall it with ^XG.
const pacotes = [
  { id: 1, descricao: "Logotipo da empresa", arquivo: "LOGO.GRF", png: "logotipo.png", layouts: [1, 2] },
  { id: 2, descricao: "Carimbo de inspeção S.I.F.", arquivo: "SIF.GRF", png: "carimbo_sif.png", layouts: [1] },
];

function grf(arquivoPng, nome) {
  const imagem = PNG.sync.read(fs.readFileSync(arquivoPng));
  const r = rgbaToACS(imagem.data, imagem.width, { black: 50, notrim: true });
  return `~DGR:${nome},${r.length},${r.rowlen},${r.acs}`;
}

const literal = (texto) => `'${texto.replace(/'/g, "''")}'`;

function main() {
  const [pasta, saida] = process.argv.slice(2);
  if (!pasta || !saida) {
    console.error("uso: pacotes.js <pasta db/demo> <saida.sql>");
    process.exit(2);
  }
  const linhas = [
    "-- The demo plant's label graphics: the company logo and the inspection",
    "-- stamp as printer graphic files (~DG into the printer's memory), one",
    "-- package each, linked to the layouts that recall them with ^XG (the box",
    "-- label uses both, the line label the logo).",
    "-- Written by tools/grf-demo/pacotes.js from logotipo.png and carimbo_sif.png",
    "-- (make demo-grf); not edited by hand.",
    "",
  ];
  for (const p of pacotes) {
    linhas.push(`INSERT INTO zenta_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (${p.id}, ${literal(p.descricao)});`);
    linhas.push("INSERT INTO zenta_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES");
    linhas.push(`  (${p.id}, ${p.id}, ${literal(p.arquivo)}, ${literal(grf(path.join(pasta, p.png), p.arquivo))});`);
    linhas.push("INSERT INTO zenta_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES "
                + p.layouts.map((l) => `(${l}, ${p.id})`).join(", ") + ";");
    linhas.push("");
  }
  fs.writeFileSync(saida, linhas.join("\n"));
}

main();
