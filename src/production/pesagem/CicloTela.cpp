/*
 * Opens the weighing screen, closes it and gives its short signals: sounds, the confirmed-weight
 * label and the production stop. FormShow drives the opening. It first has leAbertura send the
 * reads in two batches, then runs steps that take the answers from abertura_ and the Q_ queries
 * and put them into the shared EstadoPesagem and the widgets. Those steps depend on their order:
 * abertura_ exists from leAbertura until FormShow returns, and several steps adjust widgets that
 * an earlier one has set. The other parts of the screen (scales, tares, modes, order, printer) are
 * reached through tela() and do their own share when called.
 */
#include "production/pesagem/CicloTela.h"

#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Sons.h"
#include "common/TNumEdit.h"
#include "db/Batch.h"
#include "devices/RotinasPortas.h"
#include "production/ListaPesagemDesossa.h"
#include "production/TF_ControleParadaProducao.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/ConsultasCicloTela.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QScopeGuard>
#include <QTimer>
#include <optional>

namespace {
// ID_ENDERECO serves twice: as the key column of the address list in abreParametros and as the
// column of the list's row that preselecionaEndereco looks up in it.
const QString ID_ESPECIE = QStringLiteral("ID_ESPECIE_GADO");
const QString ID_TIPIFICACAO = QStringLiteral("ID_TIPIFICACAO_GADO");
const QString ID_QUALIDADE = QStringLiteral("ID_QUALIDADE_CARCACA");
const QString ID_ENDERECO = QStringLiteral("ID_ENDERECO_ALMOXARIFADO");
const QString DESCRICAO = QStringLiteral("DESCRICAO");
} // namespace

// Only the statements are set here. leAbertura binds their parameters and opens them at each
// showing, because the company, the user and the order come from the list at that moment.
CicloTela::CicloTela(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    Q_Parametros.setSql(consultas::ciclo::parametrosProducao());
    Q_ParametrosVendas.setSql(consultas::ciclo::parametrosVendas());
    Q_ParametrosEtiqueta.setSql(consultas::ciclo::parametrosNumeroEtiqueta());
    Q_Funcionario.setSql(consultas::ciclo::funcionario());
    Q_Especie.setSql(consultas::ciclo::especies());
    Q_Tipificacao.setSql(consultas::ciclo::tipificacoes());
    Q_Qualidade.setSql(consultas::ciclo::qualidades());
    Q_Enderecos.setSql(consultas::ciclo::enderecosAlmoxarifado());
}

qint32 CicloTela::codigoEmpresa() const { return qint32(lista().linha(QStringLiteral("CODIGO_EMPRESA")).asInteger()); }

// Returns an empty value when the query is closed, has no row or lacks the column, so callers need
// no check of their own. They do have to cope with the empty value, as leConfiguracoes does for
// UTILIZA_CONTROLE_PRODUCAO.
db::Value CicloTela::parametro(const QString& coluna) const
{
    if (!Q_Parametros.active() || Q_Parametros.eof() || !Q_Parametros.hasField(coluna))
        return {};
    return Q_Parametros.fieldByName(coluna);
}

void CicloTela::FormCreate()
{
    tela().balancas.AjustarSeparadores();
    estado().vUltimoCodigoBarraConfirmado.clear();
    estado().PastaTemp = PastaTemporaria();
    tela().impressora.CriaEscolhaImpressora();
    tela().leitor.CriaTabelasPallet();
    ui().Label8->setText(QStringLiteral("0"));
    estado().id_tabela_pcp_tendal = 0;
}

// Resets what an earlier showing left behind, reads everything, then applies it: settings, scales,
// parameters, entry mode, tares, classification, lot and visibility. Keep leAbertura ahead of any
// step that uses abertura_ or a query's rows.
void CicloTela::FormShow()
{
    EstadoPesagem& e = estado();
    tela().setWindowState(tela().windowState() | Qt::WindowMaximized);
    e.vTaraCarretilha = 0;
    e.ValidandoPallet = false;
    e.vLendoPallet = false;
    ui().btnOp->setVisible(false);

    // The totals and the weighings grid are refreshed once, for the order,
    // product and mode the opening ends with (before a closed order locks it).
    auto umaAtualizacao = std::make_optional<TarasTotais::AdiaGrids>(tela().taras);
    // What the opening read is for the opening: later a choice reads afresh.
    const auto fimDaAbertura = qScopeGuard([this] {
        // The guard runs on every way out of FormShow, an exception included. After it abertura_
        // is null, so leConfiguracoes and abreParametros, which dereference it, cannot be called
        // outside the opening.
        tela().balancas.EsqueceRegistros();
        abertura_.reset();
    });
    leAbertura();

    const bool terminal = lista().controlaProducaoTerminal();
    ui().lblTerminal->setVisible(terminal);
    ui().txtTerminal->setVisible(terminal);
    ui().txtTerminal->setText(lista().AliasTerminal);
    ui().Label28->setVisible(false);
    // Label28 was just hidden, so a countdown still running from an earlier showing has nothing
    // left to hide.
    tela().Timer1->stop();
    ui().Panel_Etiqueta->setVisible(false);
    e.codigoProdutoOld.clear();

    leConfiguracoes();
    abreBalancas();
    abreParametros();

    // Cleared before the selection below, so that no mode from an earlier showing counts as the
    // previous one.
    e.indexFormaEntradaAntigo = -1;
    tela().modos.SelecionaFormaEntrada(ModosEntrada::FormaEntradaInicial(
        lista().linha(QStringLiteral("FORMA_ENTRADA_PADRAO")).asString(),
        !lista().ordem(QStringLiteral("DATA_ABATE")).isNull(), true));
    tela().impressora.SelecionaPrimeiraImpressora();
    tela().modos.AplicaDireitosOperador();

    // The maximum never drops below 1: a parameter of 0 gives qMax(1, 0) = 1, while 12 gives 12.
    ui().SpinGancheira->setMaximum(qMax(1, int(parametro(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).asInteger())));
    // Needs the address list that abreParametros has filled, and replaces the first entry chosen
    // there.
    preselecionaEndereco();
    e.Usuario_conectado = RetornaUsuario();
    e.AtualizouOrdem = false;
    ui().SpeedButton10->setEnabled(false);

    preparaTaras();

    e.arquivo_balanca = ValorBuscado(abertura_->arquivoBalanca).asString().trimmed();
    e.numero_carcaca = tela().taras.AtualizaNumeroCarcaca();
    ui().Edit1->setValue(e.numero_carcaca);
    tela().taras.SpeedButton4Click(false);

    abreClassificacao();
    somOk_ = SomDisponivel(Interacao::Som::Ok);
    somErro_ = SomDisponivel(Interacao::Som::Erro);
    for (QWidget* w : {ui().DBLookupComboBox1, ui().DBLookupComboBox2, ui().DBLookupComboBox3})
        w->setEnabled(true);

    aplicaLote();
    tela().impressora.LePortaImpressora();

    e.habilitadoUE = ValorBuscado(abertura_->habilitadoUE).asInteger() == 1;
    tela().taras.AtualizaGrids();
    tela().taras.SpeedButton4Click(false);
    tela().modos.cxRadioGroup1Click();

    // Comes after aplicaLote, which enables Edit4 and SpeedButton12 when the yield setting is 1.
    // With version 2 this block has the last word: the button is disabled, and Edit4 can still be
    // enabled but takes no typing.
    if (e.versaoControleEstoque == 2) {
        ui().cxRadioGroup1->setVisible(false);
        ui().lblFormaEntrada->setVisible(false);
        ui().Edit4->setReadOnly(true);
        aparencia::corFundo(ui().Edit4, false);
        ui().SpeedButton12->setEnabled(false);
    }
    tela().ordem.AplicaEdicaoProduto(true);

    aplicaVisibilidades();
    e.FpLayout = tela().destino.layoutLido();
    tela().impressora.PreparaListaGraficos();
    tela().taras.cbGancheiraClick();
    // Destroys the AdiaGrids at this point. Left to the end of the scope, it would go only after
    // BloqueiaOrdemEncerrada below.
    umaAtualizacao.reset();
    // The later steps enable buttons of their own (F10, the return, the tares):
    // a screen locked on a closed order stays locked.
    if (e.bloqueadaOrdemEncerrada)
        tela().modos.BloqueiaOrdemEncerrada();
}

// Gathers the opening's reads into two round trips. The Prepara calls bind the statements and hand
// them over, run() sends them together, and ValorBuscado takes the single values out afterwards.
// No answer may be used before the run() of its own batch.
void CicloTela::leAbertura()
{
    abertura_ = std::make_unique<LeiturasAbertura>();
    LeiturasAbertura& a = *abertura_;
    const double empresa = codigoEmpresa();
    PreparaBuscaConfiguracao(a.versaoControleEstoque, QStringLiteral("VERSAO_CONTROLE_ESTOQUE"));
    PreparaBuscaConfiguracao(a.utilizaRendimento, QStringLiteral("COALESCE(UTILIZA_RENDIMENTO, 0)"));
    PreparaBuscaConfiguracao(a.imprimirEtiquetaQuarteio, QStringLiteral("IMPRIMIR_ETQ_QUARTEIO"));
    PreparaBuscaConfiguracao(a.arquivoBalanca, QStringLiteral("ARQUIVO_BALANCA_DESOSSA"));
    PreparaBuscaCampo(a.habilitadoUE, QStringLiteral("ZENTA_PEC.PARAMETROS"), QStringLiteral("HABILITADO_UE"),
                      QStringLiteral("CODIGO_EMPRESA"), db::Value(empresa));
    PreparaDataHoraServidor(a.horaServidor);
    // Closed before binding, since a screen shown again still has these queries open with the
    // previous answers.
    for (db::Query* q : {&Q_Parametros, &Q_ParametrosVendas, &Q_ParametrosEtiqueta}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(empresa);
    }
    Q_Enderecos.close();
    Q_Enderecos.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setFloat(lista().linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")).asFloat());
    Q_Funcionario.close();
    Q_Funcionario.paramByName(QStringLiteral("USUARIO")).setString(consultas::ciclo::padraoUsuario(RetornaUsuario()));
    Q_Tipificacao.close();
    Q_Qualidade.close();

    // None of these depends on another's answer: one round trip.
    db::Batch configuracoes;
    // The order query joins the batch only when PreparaOrdens returns true.
    if (tela().ordem.PreparaOrdens())
        configuracoes.open(tela().ordem.Q_OrdemProducao);
    for (db::Query* q : {&a.versaoControleEstoque, &a.utilizaRendimento, &a.imprimirEtiquetaQuarteio, &a.arquivoBalanca,
                         &Q_Parametros, &a.horaServidor, &Q_ParametrosVendas, &Q_ParametrosEtiqueta, &Q_Enderecos,
                         &Q_Funcionario, &a.habilitadoUE, &Q_Tipificacao, &Q_Qualidade})
        configuracoes.open(*q);
    for (db::Query* q : tela().balancas.PreparaListaBalancas())
        configuracoes.open(*q);
    configuracoes.run();
    // Everything the screen does while it opens (the number, the mode's
    // product, the totals) is for the order it was opened for.
    tela().ordem.MostraOrdens();

    // What needs the answers above: the species the operator's lots allow (by
    // the yield setting), the records of the terminal's scales and the layouts
    // of the materials the order's weighings consumed.
    estado().utiliza_rendimento = int(ValorBuscado(a.utilizaRendimento).asInteger());
    // The yield setting was stored just above because this query binds it. leConfiguracoes later
    // assigns the same value again from the same answer.
    Q_Especie.close();
    Q_Especie.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(empresa);
    Q_Especie.paramByName(QStringLiteral("USUARIO")).setString(consultas::ciclo::padraoUsuario(RetornaUsuario()));
    // The family is passed on as it was read, with its type named, so a null is not first turned
    // into a number.
    Q_Especie.paramByName(QStringLiteral("FAMILIA")).setValue(lista().ordem(QStringLiteral("ID_FAMILIA")), db::ValueType::Float);
    Q_Especie.paramByName(QStringLiteral("UTILIZA_RENDIMENTO")).setInteger(estado().utiliza_rendimento);
    Q_Especie.paramByName(QStringLiteral("ORIGEM")).setString(lista().ordem(QStringLiteral("ORIGEM")).asString());
    db::Batch dependentes;
    dependentes.open(Q_Especie);
    for (db::Query* q : tela().balancas.PreparaRegistros())
        dependentes.open(*q);
    dependentes.open(tela().impressora.PreparaEtiquetasMaterial());
    // Takes the order's id from Q_OrdemProducao, which is why it belongs in the second batch,
    // after MostraOrdens.
    dependentes.open(tela().destino.PreparaVerificaDestino(tela().ordem.Q_OrdemProducao.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"))));
    dependentes.open(tela().taras.PreparaTaraParametros());
    dependentes.run();
}

void CicloTela::leConfiguracoes()
{
    EstadoPesagem& e = estado();
    const LeiturasAbertura& a = *abertura_;
    e.versaoControleEstoque = int(ValorBuscado(a.versaoControleEstoque).asInteger());
    e.utiliza_rendimento = int(ValorBuscado(a.utilizaRendimento).asInteger());
    // Columns of the production parameters' row, read once with the rest of it.
    e.exigeMateriaPrimaOP = int(parametro(QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP")).asInteger());
    e.utiliza_controle_producao = parametro(QStringLiteral("UTILIZA_CONTROLE_PRODUCAO"));
    // A null, from a missing row or column or from the column itself, becomes 0, so later readers
    // find a number.
    if (e.utiliza_controle_producao.isNull())
        e.utiliza_controle_producao = db::Value(0);
    e.vTaraBalancim = 0;
    e.v_apuracao_quantidade_expedida = 0;
    e.v_tipo_classificacao = QStringLiteral("CSO");
}

// The order matters: the list must be filled before itemEscolhido can name a scale, and that
// scale's record must be in the state before DefinirDelimitadores takes the start and stop
// characters from it. During the opening registro() answers from the records leAbertura fetched,
// without another read.
void CicloTela::abreBalancas()
{
    EstadoPesagem& e = estado();
    BalancasTela& balancas = tela().balancas;
    balancas.AbrirListaBalancas();
    balancas.ExibeSeletorBalanca();
    e.parametroPeriferico = balancas.registro(balancas.itemEscolhido());
    balancas.DefinirDelimitadores();
    if (e.parametroPeriferico.TerminalSemPortaSerial == 0)
        tela().leitor.AbrirLeitor();
    balancas.MontarListaBalancas();
}

void CicloTela::abreParametros()
{
    // The production day of the weighings is decided by the time the parameters were read.
    estado().hora_transacao = DataHoraServidorLida(abertura_->horaServidor).toString(QStringLiteral("HH:mm"));
    // A null setting counts as yes: null and 1 give true, only 0 gives false.
    const db::Value etiqueta = ValorBuscado(abertura_->imprimirEtiquetaQuarteio);
    estado().ProcessoEtiqueta = etiqueta.isNull() || etiqueta.asInteger() != 0;
    preencheCombo(ui().DBLookupComboBox4, Q_Enderecos, ID_ENDERECO, QStringLiteral("BUSCA"));
    leFuncionario();
}

// Builds a fresh TFuncionario and replaces the whole record, so a user without a row keeps no
// rights from an earlier showing.
void CicloTela::leFuncionario()
{
    TFuncionario f;
    if (!Q_Funcionario.eof()) {
        f.Encontrado = true;
        f.PERMITE_PESAGEM_DESOSSA_MANUAL = int(Q_Funcionario.fieldByName(QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL")).asInteger());
        f.PESAGEM_DESOSSA_MANUAL = int(Q_Funcionario.fieldByName(QStringLiteral("PESAGEM_DESOSSA_MANUAL")).asInteger());
        f.PERMITIR_PESAGEM_DESOSSA_AUT = int(Q_Funcionario.fieldByName(QStringLiteral("PERMITIR_PESAGEM_DESOSSA_AUT")).asInteger());
        f.PESAGEM_DESOSSA_LEITOR = int(Q_Funcionario.fieldByName(QStringLiteral("PESAGEM_DESOSSA_LEITOR")).asInteger());
    }
    estado().funcionario = f;
}

// findData returns -1 when the address is not in the list, and setCurrentIndex(-1) then leaves the
// combo without a choice. The key is compared as a double because preencheCombo stored it as one.
void CicloTela::preselecionaEndereco()
{
    const double endereco = lista().linha(ID_ENDERECO).asFloat();
    const int indice = ui().DBLookupComboBox4->findData(endereco);
    ui().DBLookupComboBox4->setCurrentIndex(indice);
}

void CicloTela::preparaTaras()
{
    EstadoPesagem& e = estado();
    TarasTotais& taras = tela().taras;
    // isVisibleTo asks whether the panel would show once the screen does, so the test also works
    // while the screen is still opening. The fixed tares apply only without that panel, and the
    // state takes them back from the fields.
    if (!ui().pnlRecipienteIndustrial->isVisibleTo(&tela())) {
        ui().NumEdit1->setValue(3.3);
        ui().edtTaraGancheira->setValue(0);
        e.tara_carretilha_produto = ui().NumEdit1->Value();
        e.tara_gancheira_produto = ui().edtTaraGancheira->Value();
    }
    taras.CarregaTaraParametros();
    ui().Label8->setText(QStringLiteral("0.0"));
    taras.MostraTaraTotal();
    ui().Label22->setText(ui().Label19->text());
    ui().B_Confirma->setEnabled(false);
}

void CicloTela::abreClassificacao()
{
    preencheCombo(ui().DBLookupComboBox1, Q_Especie, ID_ESPECIE, DESCRICAO);
    preencheCombo(ui().DBLookupComboBox2, Q_Tipificacao, ID_TIPIFICACAO, DESCRICAO);
    preencheCombo(ui().DBLookupComboBox3, Q_Qualidade, ID_QUALIDADE, DESCRICAO);
}

// Expects an open query. It walks all rows, stores each key as a double in the item's data, and
// returns the query to its first row. The first item is chosen, or none (-1) when there are no
// rows.
void CicloTela::preencheCombo(QComboBox* combo, db::Query& q, const QString& chave, const QString& texto)
{
    combo->clear();
    for (int i = 0; i < q.recordCount(); ++i) {
        q.moveTo(i);
        combo->addItem(q.fieldByName(texto).asString(), q.fieldByName(chave).asFloat());
    }
    q.first();
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// Edit4 and its two buttons are enabled only when the yield setting is 1. The focus follows the
// same test, because a disabled field cannot take it: Edit4 with yield, Edit3 without. A lot
// number other than 0 then fills the lot from the order.
void CicloTela::aplicaLote()
{
    const bool rendimento = estado().utiliza_rendimento == 1;
    for (QWidget* w : {static_cast<QWidget*>(ui().Edit4), static_cast<QWidget*>(ui().SpeedButton12),
                       static_cast<QWidget*>(ui().SpeedButton13)})
        w->setEnabled(rendimento);
    (rendimento ? ui().Edit4 : ui().Edit3)->setFocus(Qt::OtherFocusReason);
    if (lista().ordem(QStringLiteral("NUMERO_LOTE")).asFloat() != 0)
        tela().ordem.PreencheLoteDaOrdem();
}

void CicloTela::aplicaVisibilidades()
{
    ui().pnlMensagem->setVisible(false);
    tela().taras.TituloColunaEtiqueta();
    tela().ordem.PosicionaOrdemDaLista();
    estado().nomeTerminal = NomeEstacao();
    tela().taras.AtualizaGrids();
    const bool retorno = lista().linha(QStringLiteral("UTILIZA_RETORNO_MATERIA_PRIMA")).asInteger() == 1;
    ui().btnRetornarMateriaPrima->setVisible(retorno);
    ui().btnRetornarMateriaPrima->setEnabled(retorno);
    ui().pnlParar->setVisible(lista().utilizaControleParadas());
    // The species panel is hidden for orders whose ORIGEM is "I" and shown for any other value, an
    // empty one included.
    ui().pnlDadosEspecie->setVisible(lista().ordem(QStringLiteral("ORIGEM")).asString() != u"I");
}

void CicloTela::FormClose()
{
    estado().Pesando = false;
    if (estado().parametroPeriferico.TipoLeitor == u"S")
        tela().leitor.FecharLeitor();
}

// Type 0 is the success sound and every other number the error sound. Availability was tested once
// in FormShow; a sound that is not there is replaced by a beep, so the operator still hears a
// signal.
void CicloTela::TocarSom(int Tipo)
{
    const bool disponivel = Tipo == 0 ? somOk_ : somErro_;
    if (!disponivel) {
        Interacao::atual().bipe();
        return;
    }
    Interacao::atual().som(Tipo == 0 ? Interacao::Som::Ok : Interacao::Som::Erro);
}

// Starting a timer that is already running begins its interval again, so a second confirmation
// keeps the label up for a full interval. Timer1Timer hides it and stops the timer, which makes
// each start count once.
void CicloTela::MostraPesoConfirmado()
{
    ui().Label28->setVisible(true);
    tela().Timer1->start();
}

void CicloTela::Timer1Timer()
{
    ui().Label28->setVisible(false);
    tela().Timer1->stop();
}

// Signals only while the stop panel is shown, which aplicaVisibilidades ties to the list's use of
// stop control.
void CicloTela::SinalizaAtividade()
{
    if (ui().pnlParar->isVisibleTo(&tela()))
        SinalizarAtividadeProducao(&tela());
}

void CicloTela::b_pararClick()
{
    if (!ui().b_parar->isVisibleTo(&tela()) || !ui().pnlParar->isVisibleTo(&tela()))
        return;
    // The button's caption serves as the state: while it reads CaptionEncerrar, the weighing is
    // closed before the stop begins.
    if (ui().SpeedButton10->text() == ModosEntrada::CaptionEncerrar)
        tela().modos.FechaPesagem();
    TF_ControleParadaProducao* parada = tela().janelaLista().F_ControleParadaProducao;
    // The stop window gets the current order's id before it is activated, so that it does not
    // start with the id of an earlier order.
    parada->setIdTabelaPCP(tela().ordem.ordemAtual(QStringLiteral("ID_TABELA_PCP")).asFloat());
    parada->ativaParadaProducao();
}
