#!/usr/bin/env node
// ZPL file in, PNG out: renders the first label of a ZPL file offline, for
// the label tests and the README's picture (never part of the module).
//   node render.js label.zpl label.png [widthMm heightMm dpmm]
// The defaults are a 100 x 80 mm label at 8 dots per mm (203 dpi). The bytes
// are read as the printer would: Windows-1252 after ^CI27, UTF-8 otherwise
// (the renderer itself takes UTF-8 text, so ^CI27 becomes ^CI28 for it).
"use strict";
const fs = require("node:fs");
// Node 18 (Debian 12's) keeps WebCrypto out of the global scope, where the
// renderer looks for it.
if (!globalThis.crypto) globalThis.crypto = require("node:crypto").webcrypto;

async function main() {
  const [entrada, saida, largura = "100", altura = "80", dpmm = "8"] = process.argv.slice(2);
  if (!entrada || !saida) {
    console.error("uso: render.js etiqueta.zpl etiqueta.png [larguraMm alturaMm dpmm]");
    process.exit(2);
  }
  const { ready } = require("zpl-renderer-js");
  const { api } = await ready;
  const bytes = fs.readFileSync(entrada);
  const ansi = /\^CI27(?![0-9])/.test(bytes.toString("latin1"));
  const zpl = ansi ? bytes.toString("latin1").replace(/\^CI27(?![0-9])/g, "^CI28") : bytes.toString("utf8");
  const png = await api.zplToBase64Async(zpl, Number(largura), Number(altura), Number(dpmm));
  fs.writeFileSync(saida, Buffer.from(png, "base64"));
}

main().then(
  () => process.exit(0),
  (erro) => {
    console.error(String(erro && erro.stack ? erro.stack : erro));
    process.exit(1);
  });
