// The weighing confirmation's entry point and its recording: the unit that
// holds the pieces and the labels, the refusals' messages, and the calls the
// label reading and the feeds make into it. Its checks, its piece steps and
// its endings live beside it (VerificacoesConfirmacao, PecasConfirmacao,
// EncerramentoConfirmacao).
#include "production/pesagem/ConfirmacaoPesagem.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Database.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasConfirmacaoPesagem.h"
#include "production/pesagem/EtiquetasTela.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QCoreApplication>
#include <QScopeGuard>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

ConfirmacaoPesagem::ConfirmacaoPesagem(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    Q_VerificaQuarteioAutomatico.setSql(consultas::confirmacao::verificaQuarteioAutomatico());
}

ConfirmacaoPesagem::~ConfirmacaoPesagem() = default;

// ---------------------------------------------------------------- entry point

void ConfirmacaoPesagem::B_ConfirmaClick(bool doPacoteBalanca)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    esperouProtocolo_ = false;
    const auto fim = qScopeGuard([this] { encerramento(); });

    tela().ciclo.SinalizaAtividade();

    // Nothing is recorded for a label the printer cannot print.
    if (!tela().estadoImpressora.PermiteImprimir()) {
        e.PermiteGravar = false;
        recusaGrande(TextoPesagem::tr("Não é possível confirmar a pesagem! %1").arg(tela().estadoImpressora.TextoAtual()), 27, true);
        return;
    }

    if (e.parametroPeriferico.protocoloBalancaPrix == 1) {
        if (!doPacoteBalanca) {
            if (u.SpeedButton10->text() != ModosEntrada::CaptionAbrir) {
                e.Nova_Pesagem = true;
                e.Pesando = false;
                tela().balancas.SolicitaLeitura();
            } else {
                recusaGrande(TextoPesagem::tr("É Necessário abrir a pesagem! "), 27, true);
            }
            return;
        }
        u.lblAguardandoPesagem->setVisible(false);
        QCoreApplication::processEvents();
    }

    // A connection lost during the last weighing's clean-up left the totals
    // closed: the screen is made whole again before this one is checked (the
    // database layer makes a session the server ended again first).
    tela().taras.AtualizaGridsPendentes();
    if (!tela().taras.Q_Total.active())
        tela().taras.AtualizaGrids();
    const auto semAntecipadas = qScopeGuard([this] {
        leituras_.descarta();
        tela().destino.esqueceAntecipado();
    });
    antecipaLeituras();
    if (!verificacoes())
        return;
    registraPesagem();
}

// ---------------------------------------------------------------- recording

void ConfirmacaoPesagem::registraPesagem()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    // The weight recorded is the one this confirmation started with: scale
    // messages that arrive meanwhile change nothing of it.
    const double pesoGravar = e.Peso_Gravar;
    const int n = NumeroPecas();
    const double y = regras::PesoPeca(pesoGravar, n);

    if (lista().parametro_balanca && e.arquivo_balanca.isEmpty()) {
        e.nPeso1 = 0;
        e.nPeso2 = 0;
        e.nPeso3 = 0;
    }
    if (e.utiliza_rendimento == 1 && tela().ordem.ordemAtual(QStringLiteral("ORIGEM")).asString() != u"T") {
        if (u.Edit4->text().trimmed().isEmpty()) {
            executaF1();
            u.Edit4->setFocus(Qt::OtherFocusReason);
            e.Mensagem = regras::TextoLog(0, e.numero_carcaca, y, false);
            promptPesagem(TextoPesagem::tr("É necessário informar o Lote!!!"), 20);
            return;
        }
        if (!lotePermitido(u.DBLookupComboBox1->currentData().toDouble())) {
            executaF1();
            u.Edit4->setFocus(Qt::OtherFocusReason);
            e.Mensagem = regras::TextoLog(0, e.numero_carcaca, y, false);
            promptPesagem(TextoPesagem::tr("Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de "
                            "Lote!!!"), 12);
            return;
        }
        if (modo() != feLeitor && tela().leitura.Q_LoteEntrada.active())
            tela().leitura.reabreLoteEntrada();
    }
    double idPesagem = novaChavePesagem();
    const bool semLimites = modo() == feManual || modo() == feLeitor || (u.cbGancheira->isChecked() && n != 1);
    e.PermiteGravar = semLimites || confereLimites(y, idPesagem);
    if ((!e.Nova_Pesagem && !u.ChkPesagemManual->isChecked()) || !e.PermiteGravar || y <= 0) {
        e.numero_carcaca = gravacao::ProximoNumeroPesagem(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
        posPesagem();
        return;
    }

    std::optional<UnidadePesagem> unidade;
    unidade_ = &unidade;
    const auto semUnidade = qScopeGuard([this] { unidade_ = nullptr; });
    criouQuarteio_ = false;
    idLoteQuarteio_ = 0;
    try {
        unidade.emplace();
        e.Nova_Pesagem = false;
        u.B_Confirma->setEnabled(tela().modos.confirmacaoLiberada());
        QCoreApplication::processEvents();
        const double sequencial = sequencialDoProduto();
        const quint64 destinoLido = tela().destino.aberturasVerificaDestino();
        int gravadas = 0;
        double ultimaGravada = 0;
        DestinoEtiqueta destinoGravado;
        while (gravadas < n && gravaPeca(gravadas + 1, n, pesoGravar, idPesagem, sequencial)) {
            ++gravadas;
            ultimaGravada = idPesagem;
            destinoGravado = tela().destino.destinoEtiqueta();
        }
        // The labels are those of the pieces recorded. After a refused piece
        // the ones before it stand and are committed, so they are labelled
        // as a weighing that ended with its last recorded piece; the refused
        // piece prints nothing.
        if (gravadas > 0) {
            unidade->adotaPesagem(ultimaGravada);
            imprimeEtiquetas(destinoLido, destinoGravado);
        }
        if (gravadas < n) {
            limpeza();
            return;
        }
        // The weighing and its labels stand or fall together: only a
        // committed weighing is announced.
        anunciaGravacao(*unidade);
        unidade->commit();
        unidade.reset();
    } catch (const std::exception& erro) {
        unidade.reset(); // rolls back (or dooms the rack's or pallet's unit)
        if (e.lendo_gancheira || e.lendo_pallet)
            qCWarning(lcProduction).noquote() << TextoExcecao(erro);
        // The rack's reading owns the unit: it rolls the whole rack back.
        if (e.lendo_gancheira)
            e.erroEtqGancheira = true;
        mensagemErro(erro);
    }
    limpeza();
    posPesagem();
}

void ConfirmacaoPesagem::anunciaGravacao(UnidadePesagem& unidade)
{
    unidade.aposGravar(QStringLiteral("pesoConfirmado"), [this] {
        tela().ciclo.MostraPesoConfirmado();
        if (ui().pnlMensagem->isVisible())
            ui().pnlMensagem->setVisible(false);
        tela().ciclo.TocarSom(0);
    });
}

void ConfirmacaoPesagem::imprimeEtiquetas(quint64 destinoLido, const DestinoEtiqueta& daUltimaPeca)
{
    auto& destino = tela().destino;
    // The pieces' destination checks read it for the order within this unit.
    destino.abreVerificaDestinoSeNaoLido(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")), destinoLido);
    if (!destino.Q_VerificaDestino.eof() && destino.Q_VerificaDestino.fieldByName(QStringLiteral("IMPRIME_ETIQUETA")).asInteger() == 1) {
        // The carcass is the last recorded piece's, not a refused one's read after it.
        DestinoEtiqueta etiqueta = destino.destinoEtiqueta();
        etiqueta.loteEtiqueta = daUltimaPeca.loteEtiqueta;
        etiqueta.dia = daUltimaPeca.dia;
        tela().etiquetas.ImprimirEtiquetaDestino(etiqueta);
    }
    if (lista().linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).asInteger() == 1)
        tela().etiquetas.ImprimirEtiquetaLinha();
}

// ---------------------------------------------------------------- refusals

void ConfirmacaoPesagem::recusaGrande(const QString& texto, int fonte, bool erroGancheira)
{
    EstadoPesagem& e = estado();
    tela().ciclo.TocarSom(1);
    ExibeMensagemGrande(texto, fonte);
    rearmaLeitor();
    if (erroGancheira && e.lendo_gancheira)
        e.erroEtqGancheira = true;
    e.v_erro = true;
}

// Unlike recusaGrande this does not set v_erro or rearm the reader; the callers do what they need
// of that themselves.
void ConfirmacaoPesagem::recusaMensagem(const QString& texto)
{
    Interacao::Pedido p;
    p.texto = texto;
    p.fonte = 20;
    Interacao::atual().mensagem(p);
    tela().ciclo.TocarSom(1);
}

// The caller fills Mensagem beforehand. The reader is rearmed and the gancheira marked before the
// prompt, because the call returns only after the operator has answered.
void ConfirmacaoPesagem::promptPesagem(const QString& texto, int fonte)
{
    EstadoPesagem& e = estado();
    tela().ciclo.TocarSom(1);
    rearmaLeitor();
    if (e.lendo_gancheira)
        e.erroEtqGancheira = true;
    Interacao::atual().mensagemPesagemDesossa(texto, fonte, tela());
    e.v_erro = true;
}

void ConfirmacaoPesagem::mensagemErro(const std::exception& e)
{
    const QString texto = TextoExcecao(e) + u'\r' + TextoPesagem::tr("Problemas ao confirmar processo. Processo cancelado!");
    qCWarning(lcProduction).noquote() << texto;
    Interacao::atual().mensagemDlg(texto, Interacao::Icone::Erro, QMessageBox::Ok, TextoPesagem::tr(".:: Erro ::."));
}

// ---------------------------------------------------------------- called by the label reading and the feeds

bool ConfirmacaoPesagem::LocalizaTabelaTendal()
{
    const qint32 empresa = tela().ciclo.codigoEmpresa();
    db::Query q;
    q.setSql(consultas::confirmacao::tabelaTendal());
    q.paramByName(QStringLiteral("codigo_empresa")).setInteger(empresa);
    q.open();
    if (!q.eof()) {
        estado().id_tabela_pcp_tendal = q.fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat();
        return true;
    }
    tela().ciclo.TocarSom(1);
    ExibeMensagemGrande(TextoPesagem::tr("Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção Tendal ativa  para a "
                                         "empresa %1 !")
                            .arg(QString::number(empresa)),
                        27);
    estado().id_tabela_pcp_tendal = 0;
    return false;
}

void ConfirmacaoPesagem::DesmontaPallet(double idPallet)
{
    db::Query q;
    q.setSql(consultas::confirmacao::desmontaPallet());
    q.paramByName(QStringLiteral("ID_PALLET")).setFloat(idPallet);
    q.execSql();
}

void ConfirmacaoPesagem::LiberaMemoria()
{
#if defined(__GLIBC__)
    // Hands unused heap memory back to the system; the call exists in glibc alone, hence the
    // condition around it.
    malloc_trim(0);
#endif
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- the weighing prompt's log

void ConfirmacaoPesagem::GravaLog()
{
    // The grid follows the weighings query's current row; an empty grid names no weighing.
    const db::Query& pesagens = tela().taras.Q_Principal;
    const double idPesagem = pesagens.eof() ? 0 : pesagens.fieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).asFloat();
    // Writes the Mensagem left by the refusal that opened the prompt; verificacoes empties it on
    // each confirmation that passes its earlier checks.
    gravacao::GravaLog(idPesagem, estado().Usuario_conectado, estado().Mensagem,
                       tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
}

QString ConfirmacaoPesagem::NumeroCaixaQuarteio() const
{
    // Relies on Q_ParametrosEtiqueta, which CicloTela opens when the screen is shown.
    return gravacao::NumeroCaixaQuarteio(tela().ciclo.Q_ParametrosEtiqueta,
                                         lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat());
}
