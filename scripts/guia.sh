#!/usr/bin/env bash
# Renders the pictures of the operator's guide with the tests that draw them
# (windows offscreen, the weighing report, a label through the ZPL renderer)
# and copies them into docs/guia/, so the guide always shows the current
# windows. Run by "make guide"; commit docs/guia/ afterwards.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
CTEST_ARGS="-R (screenshots|tst_relatorio_pesagem|tst_etiqueta_renderizada)" "$repo/scripts/run-tests.sh"
destino="$repo/docs/guia"
mkdir -p "$destino"
copiar() { cp "$1" "$destino/$2"; echo "docs/guia/$2"; }
fotos="$build/screenshots"
copiar "$fotos/TF_PesagemDesossa.png" lista.png
copiar "$fotos/TF_PesagemDesossaDetalhe_balanca.png" tela-balanca.png
copiar "$fotos/TF_PesagemDesossaDetalhe_manual.png" tela-manual.png
copiar "$fotos/TF_PesagemDesossaDetalhe_leitor.png" tela-leitor.png
copiar "$fotos/TF_PesagemDesossaDetalhe_leitor_balanca.png" tela-leitor-balanca.png
copiar "$fotos/TF_ControleParadaProducao.png" parada.png
copiar "$fotos/TF_LoginLiberacaoPesagemDesossa.png" liberacao.png
copiar "$fotos/TF_MensagensPesagemDesossa.png" mensagem-pesagem.png
copiar "$build/relatorio-pesagem.png" relatorio.png
copiar "$build/etiquetas/caixa-1.png" etiqueta-caixa.png
copiar "$build/etiquetas/linha.png" etiqueta-linha.png
