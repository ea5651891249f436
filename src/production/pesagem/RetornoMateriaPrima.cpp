#include "production/pesagem/RetornoMateriaPrima.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "production/GradeOrdens.h"
#include "production/ListaPesagemDesossa.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/retorno/TF_PesagemDesossaRetorno.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QScopeGuard>

void RetornoMateriaPrima::btnRetornarMateriaPrimaClick()
{
    if (!ui().btnRetornarMateriaPrima->isEnabled())
        return;
    if (estado().parametroPeriferico.TipoLeitor == u"S")
        tela().leitor.FecharLeitor();
    tela().balancas.LiberaBalanca();
    const auto retoma = qScopeGuard([this] {
        // The window may have moved the list to another order of the table;
        // the screen goes on with its own.
        executarGuardado([this] {
            const int linha = lista().posicionarOrdem(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
            if (GradeOrdens* grade = tela().janelaLista().grade(); grade && linha >= 0)
                grade->selecionarLinha(linha);
        });
        executarGuardado([this] { tela().leitor.AbrirLeitor(); });
        executarGuardado([this] { tela().balancas.RetomaBalanca(); });
        // What went back lies on the scale now: it is no box of this screen.
        tela().modos.AguardaNovaCarga();
    });
    TF_PesagemDesossaRetorno janela(tela());
    Interacao::atual().exibirModal(janela);
}
