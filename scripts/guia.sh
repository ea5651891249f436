#!/usr/bin/env bash
# Renders the pictures of the operator's guide with the tests that draw them
# (windows offscreen, the weighing report, a label through the ZPL renderer;
# the rack's label summary, the return windows and the printer's panel as
# their own tests draw them) and copies them into docs/guia/, so the guide always shows the
# current windows. The return window is the README's picture, which the guide
# shows too. Run by "make guide"; commit docs/ afterwards.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
CTEST_ARGS="-R (screenshots|tst_relatorio_pesagem|tst_etiqueta_renderizada|tst_etiquetas_gancheira|tst_retorno_materia_prima|tst_retorno_estorno|tst_impressora_tela|tst_rendimento_ordem|tst_ritmo_linha)" "$repo/scripts/run-tests.sh"
destino="$repo/docs/guia"
mkdir -p "$destino"
copiar() { cp "$1" "$destino/$2"; realpath --relative-to="$repo" "$destino/$2"; }
fotos="$build/screenshots"
copiar "$fotos/TF_PesagemDesossa.png" lista.png
copiar "$fotos/TF_RitmoLinha_demo.png" ritmo.png
copiar "$fotos/TF_PesagemDesossaDetalhe_balanca.png" tela-balanca.png
copiar "$fotos/TF_PesagemDesossaDetalhe_manual.png" tela-manual.png
copiar "$fotos/TF_PesagemDesossaDetalhe_leitor.png" tela-leitor.png
copiar "$fotos/TF_PesagemDesossaDetalhe_leitor_balanca.png" tela-leitor-balanca.png
copiar "$fotos/TF_ControleParadaProducao.png" parada.png
copiar "$fotos/TF_LoginLiberacaoPesagemDesossa.png" liberacao.png
copiar "$fotos/TF_MensagensPesagemDesossa.png" mensagem-pesagem.png
copiar "$build/relatorio-pesagem.png" relatorio.png
copiar "$build/relatorio-rendimento.png" relatorio-rendimento.png
copiar "$fotos/TF_PesagemDesossa_rendimento.png" lista-rendimento.png
copiar "$fotos/TF_PesagemDesossaDetalhe_rendimento.png" tela-rendimento.png
copiar "$build/etiquetas/caixa-1.png" etiqueta-caixa.png
copiar "$build/etiquetas/linha.png" etiqueta-linha.png
copiar "$fotos/TF_PesagemDesossaDetalhe_pallet.png" pallet.png
copiar "$fotos/TF_PesquisaGlobal5_agrupados.png" lote-agrupado-pesquisa.png
copiar "$fotos/TF_PesagemDesossaDetalhe_lote_agrupado.png" lote-agrupado.png
copiar "$fotos/TF_PesagemDesossaLeituraEtiqueta.png" etiquetas-lidas.png
copiar "$fotos/pergunta_estorno_ultima.png" estorno-ultima.png
copiar "$fotos/TF_PesagemDesossaDetalheEstorno.png" estorno-etiqueta.png
copiar "$fotos/TF_PesagemDesossaRetorno.png" ../retorno-materia-prima.png
copiar "$fotos/TF_PesagemDesossaRetornoEstorno.png" retorno-estorno.png
copiar "$fotos/TF_VerificaSenha.png" verifica-senha.png
copiar "$fotos/TF_Impressao2Via_retorno.png" segunda-via.png
copiar "$fotos/TF_PesagemDesossaDetalhe_impressora.png" impressora-tela.png
for estado in sem-papel sem-ribbon cabeca-aberta pausada buffer-cheio mudo; do
  copiar "$fotos/impressora_$estado.png" "impressora-$estado.png"
done
