#include "production/pesagem/ConfirmacaoPesagem.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasConfirmacaoPesagem.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QCoreApplication>
#include <QThread>
#include <QHash>
#include <QScopeGuard>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
const QString MsgProcessoCancelado = QStringLiteral("Problemas ao confirmar processo. Processo cancelado!");
const QString TituloErro = QStringLiteral(".:: Erro ::.");

QString S(const char* t) { return QString::fromUtf8(t); }

// The single-message protocol's pause after a confirmation: it blocks the
// screen, as the scale needs it before the next read request.
void esperaProtocolo()
{
    QThread::msleep(3000);
}

} // namespace

ConfirmacaoPesagem::ConfirmacaoPesagem(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    Q_VerificaQuarteioAutomatico.setSql(consultas::confirmacao::verificaQuarteioAutomatico());
}

ConfirmacaoPesagem::~ConfirmacaoPesagem() = default;

// ---------------------------------------------------------------- checks

void ConfirmacaoPesagem::B_ConfirmaClick(bool doPacoteBalanca)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    const auto fim = qScopeGuard([this] { encerramento(); });

    if (u.pnlParar->isVisible())
        QCoreApplication::postEvent(&tela(), new QEvent(QEvent::Type(1025)));

    if (e.parametroPeriferico.protocoloBalancaPrix == 1) {
        if (!doPacoteBalanca) {
            if (u.SpeedButton10->text() != ModosEntrada::CaptionAbrir) {
                e.Nova_Pesagem = true;
                e.Pesando = false;
                tela().balancas.SolicitaLeitura();
            } else {
                recusaGrande(S("É Necessário abrir a pesagem! "), 27, true);
            }
            return;
        }
        u.lblAguardandoPesagem->setVisible(false);
        QCoreApplication::processEvents();
    }

    // A connection lost during the last weighing's clean-up left the totals
    // closed: the screen is made whole again before this one is checked.
    recuperaConexao();
    tela().taras.AtualizaGridsPendentes();
    if (!tela().taras.Q_Total.active())
        tela().taras.AtualizaGrids();
    if (!verificacoes())
        return;
    registraPesagem();
}

bool ConfirmacaoPesagem::verificacoes()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    const int m = modo();
    const QString produto = u.Edit3->text().trimmed();
    auto ordem = [this](const char* c) { return tela().ordem.ordemAtual(QString::fromLatin1(c)); };

    if (!VerificaRecepcaoProduto(produto, ordem("ID_ORDEM_PRODUCAO").asFloat(), ordem("ID_TABELA_PCP").asFloat())) {
        lembraCodigo();
        return false;
    }
    e.PermiteGravar = true;
    if (!VerificaFamiliaProduto(produto)) {
        rearmaLeitor();
        e.v_erro = true;
        return false;
    }
    const db::Value tabela = lista().ordem(QStringLiteral("ID_TABELA_PCP"));
    if (!tabela.isNull()) {
        db::Query q;
        q.setSql(consultas::confirmacao::tabelaPcp());
        q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(tabela);
        q.open();
        if (!q.eof() && q.fieldByName(QStringLiteral("SITUACAO")).asString() == u"C") {
            recusaGrande(S("Operação não Permitida! Ordem de Produção já conclúida! "), 27, true);
            return false;
        }
    }
    if ((u.Edit6->isEnabled() || !e.leitor_usb) && u.Edit6->text().trimmed().isEmpty() && u.Panel_Etiqueta->isVisible()) {
        recusaGrande(S("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "), 27, true);
        return false;
    }
    if (e.vLendoPalletTendal) {
        ConfirmarPesagemPalletTendal(e.Peso_Gravar);
        return false;
    }
    if (m == feLeitorBalanca && !e.LeuEtiquetaRastreabilidade && !e.LeuProdutoCompostoBalanca &&
        !e.vLendoPalletAgrupadoPorLote &&
        tela().ciclo.parametro(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).asInteger() == 0) {
        recusaGrande(S("É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!"),
                     27, false);
        return false;
    }
    if (e.LeuProdutoCompostoBalanca && m != feLeitorBalanca) {
        recusaGrande(S("É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com "
                       "produto composto!"), 27, true);
        return false;
    }
    if (produto.isEmpty()) {
        recusaGrande(S("É necessário informar o produto!"), 27, false);
        return false;
    }
    if (!u.B_Confirma->isEnabled()) {
        lembraCodigo();
        return false;
    }
    if (m < 0) {
        Interacao::Pedido p;
        p.texto = S("Informe a \"Forma de Entrada\" para continuar !");
        p.fonte = 20;
        p.linhas = true;
        Interacao::atual().mensagem(p);
        tela().ciclo.TocarSom(1);
        e.v_erro = true;
        return false;
    }
    if (modoComLeitor(m)) {
        const QString banda = e.banda == 1 || e.banda == 2 ? QString::number(int(e.banda)) : QString::number(e.banda);
        if (!tela().destino.ValidarExigenciasDestino(banda) || !tela().destino.ConferirDataAbateCaixa()) {
            e.v_erro = true;
            return false;
        }
    }
    e.Mensagem.clear();
    if (m == feManual || m == feLeitor || u.ChkPesagemManual->isChecked())
        e.Peso_Gravar = u.Edit2->Value();

    const int n = NumeroPecas();
    const bool industria = ordem("ORIGEM").asString() == u"I";
    const bool esgotada = (!industria && tela().taras.Q_Total.fieldByName(QStringLiteral("QTDE_RESTANTE_PRODUTO")).asFloat() < n) ||
                          (industria && tela().taras.Q_Total.fieldByName(QStringLiteral("RESTANTES")).asFloat() <= 0);
    if (esgotada && (e.exigeMateriaPrimaOP == 1 || e.versaoControleEstoque == 2)) {
        ExibeMensagemGrande(S("Operação não Permitida! Quantidade de peças esgotada! "), 27);
        if (e.lendo_gancheira) {
            e.erroEtqGancheira = true;
            u.Edit6->setEnabled(true);
            u.Edit6->clear();
            e.CodBarra.clear();
            u.Edit6->setFocus(Qt::OtherFocusReason);
        }
        e.Pesando = false;
        e.erroUSB = true;
        e.v_erro = true;
        return false;
    }
    if (e.vLendoPalletAgrupadoPorLote) {
        if (u.ChkPesagemManual->isChecked())
            e.Peso_Gravar = u.Edit2->Value();
        ConfirmarPesagemAgrupada(e.Peso_Gravar);
        u.Edit6->clear();
        if (leitorTecladoAtivo() && m == feLeitorBalanca)
            e.leitor_usb = true;
        if (u.Panel_Etiqueta->isVisible() && u.Edit6->isEnabled())
            u.Edit6->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

int ConfirmacaoPesagem::NumeroPecas() const
{
    auto& u = ui();
    if (u.cbGancheira->isChecked())
        return u.SpinGancheira->value();
    if (modo() == feManual && u.pnlQtdManual->isVisible())
        return qMax(1, int(u.nEdtQtdManual->Value()));
    return 1;
}

regras::LimitesPeso ConfirmacaoPesagem::LimitesDoProduto() const
{
    const auto& c = tela().ciclo;
    return regras::CalculaLimites(estado().PesoMedioProduto, c.parametro(QStringLiteral("LIMITE_PESO_MINIMO")).asFloat(),
                                  c.parametro(QStringLiteral("LIMITE_PESO_MAXIMO")).asFloat());
}

// ---------------------------------------------------------------- recording

void ConfirmacaoPesagem::registraPesagem()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    const int n = NumeroPecas();
    const double y = regras::PesoPeca(e.Peso_Gravar, n);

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
            promptPesagem(S("É necessário informar o Lote!!!"), 20);
            return;
        }
        if (!lotePermitido(u.DBLookupComboBox1->currentData().toDouble())) {
            executaF1();
            u.Edit4->setFocus(Qt::OtherFocusReason);
            e.Mensagem = regras::TextoLog(0, e.numero_carcaca, y, false);
            promptPesagem(S("Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de "
                            "Lote!!!"), 12);
            return;
        }
        if (modo() != feLeitor && tela().leitura.Q_LoteEntrada.active())
            tela().leitura.reabreLoteEntrada();
    }
    double idPesagem = ProximoValorSequencia(QStringLiteral("ZENTA_PEC.SQ_PESAGEM_DESOSSA"));
    const bool semLimites = modo() == feManual || modo() == feLeitor || (u.cbGancheira->isChecked() && n != 1);
    e.PermiteGravar = semLimites || confereLimites(y, idPesagem);
    if ((!e.Nova_Pesagem && !u.ChkPesagemManual->isChecked()) || !e.PermiteGravar || y <= 0) {
        e.numero_carcaca = gravacao::ProximoNumeroPesagem(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
        posPesagem();
        return;
    }

    recuperaConexao();
    std::optional<db::Transaction> transacao;
    transacao_ = &transacao;
    const auto semTransacao = qScopeGuard([this] { transacao_ = nullptr; });
    criouQuarteio_ = false;
    idLoteQuarteio_ = 0;
    bool gravou = false;
    try {
        if (!e.lendo_gancheira && !e.lendo_pallet && !db::Database::byName(QStringLiteral("Data_Base")).inTransaction())
            transacao.emplace();
        e.Nova_Pesagem = false;
        u.B_Confirma->setEnabled(tela().modos.confirmacaoLiberada());
        QCoreApplication::processEvents();
        const double sequencial = sequencialDoProduto();
        bool recusada = false;
        for (int i = 1; i <= n && !recusada; ++i)
            recusada = !gravaPeca(i, n, y, idPesagem, sequencial);
        if (recusada) {
            limpeza();
            return;
        }
        imprimeEtiquetas();
        // The weighing and its labels stand or fall together: only a
        // committed weighing is announced.
        if (transacao) {
            transacao->commit();
            transacao.reset();
        }
        gravou = true;
    } catch (const std::exception& erro) {
        transacao.reset(); // rolls back
        // A connection the server dropped is made again for the clean-up below.
        recuperaConexao();
        if (e.lendo_gancheira || e.lendo_pallet)
            qCWarning(lcProduction).noquote() << TextoExcecao(erro);
        mensagemErro(erro);
    }
    if (gravou) {
        tela().ciclo.MostraPesoConfirmado();
        if (u.pnlMensagem->isVisible())
            u.pnlMensagem->setVisible(false);
    }
    limpeza();
    posPesagem();
}

bool ConfirmacaoPesagem::confereLimites(double peso, double idPesagem)
{
    EstadoPesagem& e = estado();
    const regras::LimitesPeso limites = LimitesDoProduto();
    if (limites.aceita(peso))
        return true;
    executaF1();
    e.Mensagem = regras::TextoLog(idPesagem, e.numero_carcaca, peso, true);
    tela().ciclo.TocarSom(1);
    e.v_erro = true;
    rearmaLeitor();
    Interacao::atual().mensagemPesagemDesossa(regras::MensagemPesoInvalido(peso, limites), 16, tela());
    return !e.Cancelou;
}

bool ConfirmacaoPesagem::lotePermitido(double idEspecie)
{
    db::Query q;
    q.setSql(consultas::confirmacao::lote());
    q.paramByName(QStringLiteral("codigo_empresa")).setFloat(tela().ciclo.codigoEmpresa());
    q.paramByName(QStringLiteral("usuario")).setString(RetornaUsuario());
    q.paramByName(QStringLiteral("id_especie_gado")).setFloat(idEspecie);
    q.paramByName(QStringLiteral("id_parametro_lote")).setFloat(estado().id_parametro_lote);
    q.paramByName(QStringLiteral("id_familia")).setFloat(lista().ordem(QStringLiteral("ID_FAMILIA")).asFloat());
    q.open();
    return !q.eof();
}

double ConfirmacaoPesagem::sequencialDoProduto()
{
    db::Query q;
    q.setSql(consultas::confirmacao::produtoPorCodigo());
    q.paramByName(QStringLiteral("codigo_produto")).setString(ui().Edit3->text().trimmed());
    q.open();
    return q.eof() ? 0 : q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
}

int ConfirmacaoPesagem::quarteioAutomatico()
{
    if (!Q_VerificaQuarteioAutomatico.active()) {
        Q_VerificaQuarteioAutomatico.paramByName(QStringLiteral("CODIGO_PRODUTO")).setString(ui().Edit3->text().trimmed());
        Q_VerificaQuarteioAutomatico.open();
    }
    return Q_VerificaQuarteioAutomatico.eof()
               ? 0
               : int(Q_VerificaQuarteioAutomatico.fieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).asInteger());
}

bool ConfirmacaoPesagem::recusaTarasNegativas()
{
    auto& u = ui();
    auto recusa = [&](TNumEdit* campo, const QString& texto) {
        recusaMensagem(texto);
        if (campo->isEnabled())
            campo->setFocus(Qt::OtherFocusReason);
        estado().v_erro = true;
        return true;
    };
    if (u.edtTaraGancheira->Value() < 0)
        return recusa(u.edtTaraGancheira, TarasTotais::MsgTaraGancheiraNegativa);
    if (u.NumEdit1->Value() < 0)
        return recusa(u.NumEdit1, TarasTotais::MsgTaraCarretilhaNegativa);
    return false;
}

void ConfirmacaoPesagem::bindComum(ParametrosGravacao& p, double sequencialProduto, double idPesagem)
{
    const EstadoPesagem& e = estado();
    static const char* const formas[] = {"B", "M", "L", "A"};
    p.SEQUENCIAL_PRODUTO = sequencialProduto;
    p.NUMERO = e.numero_carcaca;
    p.ID_PESAGEM_DESOSSA = idPesagem;
    p.ID_ORDEM_PRODUCAO = tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    p.USUARIO = e.Usuario_conectado;
    if (modo() >= 0 && modo() <= 3)
        p.FORMA_ENTRADA = QString::fromLatin1(formas[modo()]);
    p.TARA_CARRETILHA_PRODUTO = e.tara_carretilha_produto;
    p.TARA_GANCHEIRA_PRODUTO = e.tara_gancheira_produto;
    if (modoComLeitor(modo()) && e.id_registro_abate != 0)
        p.ID_REGISTRO_ABATE = e.id_registro_abate;
    if (e.banda == 1 || e.banda == 2)
        p.BANDA = e.banda;
    if (lista().UsandoLocalProducao)
        p.ID_LOCAL_PRODUCAO = lista().LocalProducao;
    p.NOME_TERMINAL = e.nomeTerminal;
    if (e.id_tabela_pcp_tendal != 0)
        p.id_tabela_pcp_tendal = e.id_tabela_pcp_tendal;
    bindRecipiente(p);
}

void ConfirmacaoPesagem::bindEspecieEEtiqueta(ParametrosGravacao& p)
{
    const auto& u = ui();
    if (u.pnlDadosEspecie->isVisible()) {
        p.ID_QUALIDADE_CARCACA = u.DBLookupComboBox3->currentData().toDouble();
        p.ID_TIPIFICACAO_GADO = u.DBLookupComboBox2->currentData().toDouble();
        p.ID_ESPECIE_GADO = u.DBLookupComboBox1->currentData().toDouble();
    }
    if (modoComLeitor(modo()))
        p.ETIQUETA_RASTREABILIDADE = u.Edit6->text();
}

void ConfirmacaoPesagem::bindEndereco(ParametrosGravacao& p)
{
    const db::Value escolhido = ui().DBLookupComboBox4->currentIndex() >= 0 ? db::Value(ui().DBLookupComboBox4->currentData().toDouble())
                                                                            : db::Value();
    if (modoComLeitor(modo()) && estado().id_endereco_almoxarifado != 0)
        p.ID_ENDERECO_ALMOXARIFADO = estado().id_endereco_almoxarifado;
    else if (!escolhido.isNull() && escolhido.asFloat() != 0)
        p.ID_ENDERECO_ALMOXARIFADO = escolhido.asFloat();
}

void ConfirmacaoPesagem::bindRecipiente(ParametrosGravacao& p)
{
    auto& u = ui();
    auto& r = tela().taras.Q_Recipiente;
    const int linha = u.cmbRecipienteIndustrial->currentIndex();
    if (r.active() && r.recordCount() > 0 && u.pnlRecipienteIndustrial->isVisible() && linha >= 0 && linha < r.recordCount()) {
        r.moveTo(linha);
        p.ID_RECIPIENTE_INDUSTRIAL = r.fieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).asFloat();
        p.PESO_RECIPIENTE = r.fieldByName(QStringLiteral("PESO")).asFloat();
    }
    p.QTDE_VARA = u.edtVaras->Value();
    p.TARA_TOTAL_VARA = estado().vTaraTotalVara;
}

// Piece step 14 (yield, family, date, lot); false: refused.
bool ConfirmacaoPesagem::aplicaRendimento(ParametrosGravacao& p, double idPesagem, double peso)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    if (e.utiliza_rendimento != 1) {
        p.DATA_MOVIMENTO = DataHoraServidor();
        return true;
    }
    const QString produto = u.Edit3->text().trimmed();
    if (modo() == feLeitorBalanca && e.tipo_peca != 0) {
        db::Query q;
        q.setSql(consultas::confirmacao::parametroRendimento());
        q.paramByName(QStringLiteral("tipo_peca")).setInteger(e.tipo_peca);
        q.paramByName(QStringLiteral("codigo_produto")).setString(produto);
        q.open();
        if (q.eof()) {
            static const QHash<int, QString> familias = {
                {1, S(" não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!")},
                {2, S(" não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!")},
                {3, S(" não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!")}};
            const QString sufixo = familias.value(e.tipo_peca);
            const QString texto = sufixo.isEmpty() ? QString()
                                                   : S("O produto ") + produto + S(" - ") + u.Label13->text() + sufixo;
            e.Mensagem = regras::TextoLog(idPesagem, e.numero_carcaca, peso, false);
            tela().ciclo.TocarSom(1);
            rearmaLeitor();
            if (e.erroUSB) {
                u.Edit6->setEnabled(true);
                u.Edit6->setFocus(Qt::OtherFocusReason);
            }
            Interacao::atual().mensagemPesagemDesossa(texto, 14, tela());
            e.v_erro = true;
            return false;
        }
    } else {
        const db::Value familia = lista().ordem(QStringLiteral("ID_FAMILIA"));
        const auto& lote = tela().leitura.Q_LoteEntrada;
        const bool loteComItem = lote.active() && !lote.eof() && !lote.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull();
        if (!familia.isNull() && lista().ordem(QStringLiteral("OPERACAO")).asString() != u"R" &&
            e.vFormaMovimentacao != u"S" && !loteComItem) {
            db::Query q;
            q.setSql(consultas::confirmacao::familia());
            q.paramByName(QStringLiteral("ID_FAMILIA")).setValue(familia);
            q.paramByName(QStringLiteral("CODIGO_PRODUTO")).setString(produto);
            q.open();
            if (q.eof()) {
                executaF1();
                u.Edit4->setFocus(Qt::OtherFocusReason);
                e.Mensagem = regras::TextoLog(idPesagem, e.numero_carcaca, peso, false);
                promptPesagem(S("Produto não permitido porque não pertence à Família ") +
                                  lista().ordem(QStringLiteral("DESC_FAMILIA")).asString() + S("!"),
                              12);
                return false;
            }
        }
    }
    const QString inicioDia = tela().ciclo.parametro(QStringLiteral("HORA_INICIO_DIA")).asString();
    p.DATA_MOVIMENTO = regras::DataMovimento(DataHoraServidor(), e.hora_transacao, inicioDia);
    p.ID_PARAMETRO_LOTE = e.id_parametro_lote;
    return true;
}

bool ConfirmacaoPesagem::gravaPeca(int i, int n, double pesoPeca, double& idPesagem, double sequencialProduto)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    ParametrosGravacao p;

    // 1-3: an existing quartering of the carcass side and the box in use.
    db::Query quarteio;
    quarteio.setSql(consultas::confirmacao::registroQuarteio());
    quarteio.paramByName(QStringLiteral("ID_REGISTRO_ABATE")).setFloat(e.id_registro_abate);
    quarteio.paramByName(QStringLiteral("TIPO_PECA")).setInteger(e.tipo_peca);
    quarteio.paramByName(QStringLiteral("BANDA")).setFloat(e.banda);
    quarteio.paramByName(QStringLiteral("numero_caixa")).setString(e.CodBarra);
    quarteio.open();
    const int automatico = quarteioAutomatico();
    if (e.id_lote_entrada == 0 && !quarteio.eof())
        e.id_lote_entrada = quarteio.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
    const auto& lote = tela().leitura.Q_LoteEntrada;
    if (e.id_lote_entrada == 0 && lote.active() && !lote.eof())
        e.id_lote_entrada = lote.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();

    // 4: an automatic quartering with its box.
    if (quarteio.eof() && automatico == 1 && e.vFormaMovimentacao != u"S") {
        p.numero_caixa = NumeroCaixaQuarteio();
        if (e.LeuProdutoCompostoBalanca && lote.active() && !lote.eof()) {
            auto c = [&](const char* nome) { return lote.fieldByName(QString::fromLatin1(nome)); };
            p.PRODUTO_COMPOSTO = 1;
            p.ID_LOTE_ENTRADA_COMPOSTO = c("ID_LOTE_ENTRADA").asFloat();
            p.especie_movimento_composicao = c("ESPECIE_MOVIMENTO").asString();
            p.numero_caixa_composicao = c("NUMERO_CAIXA").asString();
            p.tipo_movimento_composicao = c("TIPO_MOVIMENTO").asString();
            p.peso_composicao = c("PESO").asFloat();
            p.id_parametro_lote_composicao = c("ID_PARAMETRO_LOTE").asFloat();
            p.quantidade_composicao = c("QUANTIDADE").asFloat();
            p.id_linha_producao_composicao = c("ID_LINHA_PRODUCAO").asFloat();
            p.codigo_almoxarifado_composicao = c("CODIGO_ALMOXARIFADO").asFloat();
        }
        p.id_quarteio = ProximoValorSequencia(QStringLiteral("Zenta_Pcp.SQ_quarteio"));
        idLoteQuarteio_ = ProximoValorSequencia(QStringLiteral("zenta_pcp.sq_lote_entrada"));
        criouQuarteio_ = true;
        p.INSERE_QUARTEIO = 1;
        p.codigo_almoxarifado = lista().linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")).asFloat();
        if (e.id_carcaca_pesagem != 0)
            p.id_carcaca_pesagem = e.id_carcaca_pesagem;
        p.tara = u.Label19->text().toDouble();
        p.id_linha_producao = lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
        p.forma_pesagem = QStringLiteral("Q");
        p.tipo_peca = e.tipo_peca;
        p.tipo_movimento = tela().ciclo.parametro(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA")).asFloat();
        p.especie_movimento = tela().ciclo.parametro(QStringLiteral("ESPECIE_RELACIONADA_QUARTEIO")).asString();
        const double dias = BuscaCampo(QStringLiteral("ZENTA_VEN.PRODUTO"), QStringLiteral("DIAS_VALIDADE"),
                                       QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto).asFloat();
        p.data_validade = lista().ordem(QStringLiteral("DATA")).asDateTime().date().addDays(qint64(dias));
        p.quantidade = 1;
        p.tipo_embalagem = 1;
        db::Query tara;
        tara.setSql(consultas::confirmacao::tara());
        tara.paramByName(QStringLiteral("sequencial_produto")).setFloat(sequencialProduto);
        tara.paramByName(QStringLiteral("p_qtd_pc")).setInteger(1);
        tara.paramByName(QStringLiteral("p_qtd_cx")).setInteger(1);
        tara.open();
        auto t = [&](const char* nome) { return tara.eof() ? 0.0 : tara.fieldByName(QString::fromLatin1(nome)).asFloat(); };
        p.tara_embalagem = t("EMBALAGEM_COLETIVA") + t("EMBALAGEM_INDIVIDUAL") * n;
        if (t("TARA_TOTAL") < 0) {
            recusaMensagem(S("Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as "
                             "embalagens cadastradas, embalagem individual e coletiva!"));
            e.v_erro = true;
            return false;
        }
        p.tara_total = t("TARA_TOTAL");
        p.tara_caixa = t("PESO_EMBALAGEM");
        p.codigo_sif = tela().ciclo.Q_ParametrosEtiqueta.fieldByName(QStringLiteral("SIF")).asString();
    }

    // 5-9.
    tela().taras.AtualizaNumeroCarcaca();
    if (recusaTarasNegativas())
        return false;
    bindComum(p, sequencialProduto, idPesagem);
    p.TARA_CARRETILHA = u.NumEdit1->Value();
    p.TARA_BALANCIM = u.edtTaraBalancim->Value();
    if (n <= 1)
        p.TARA_GANCHEIRA = u.edtTaraGancheira->Value();
    p.PESO = regras::PesoDaPeca(e.Peso_Gravar, n, i);
    Q_UNUSED(pesoPeca);

    // 10 (without the label reading summary): the species and the label.
    bindEspecieEEtiqueta(p);

    // 11-13.
    bindEndereco(p);
    if (modo() == feBalanca)
        e.id_lote_entrada = 0;
    if (modoComLeitor(modo()) && e.id_lote_entrada != 0)
        p.ID_LOTE_ENTRADA = e.id_lote_entrada;
    else if (criouQuarteio_)
        p.ID_LOTE_ENTRADA = idLoteQuarteio_;
    else if (e.id_lote_entrada != 0)
        p.ID_LOTE_ENTRADA = e.id_lote_entrada;

    // 14.
    if (!aplicaRendimento(p, idPesagem, *p.PESO)) {
        limpeza();
        return false;
    }

    // 16: the carcass side was already shipped.
    if (e.id_registro_abate != 0) {
        db::Query expedido;
        expedido.setSql(consultas::confirmacao::expedido());
        expedido.paramByName(QStringLiteral("id_registro_abate")).setFloat(e.id_registro_abate);
        expedido.paramByName(QStringLiteral("banda")).setFloat(e.banda);
        expedido.paramByName(QStringLiteral("tipo_peca")).setInteger(e.tipo_peca);
        expedido.paramByName(QStringLiteral("codigo_empresa")).setFloat(tela().ciclo.codigoEmpresa());
        const bool loteAberto = modoComLeitor(modo()) && lote.active() && !lote.eof();
        expedido.paramByName(QStringLiteral("id_lote_entrada"))
            .setFloat(loteAberto ? lote.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat() : 0);
        expedido.open();
        if (!expedido.eof()) {
            recusaMensagem(S("Esta etiqueta ja foi expedida no sistema!!"));
            rearmaLeitor();
            if (e.lendo_gancheira)
                e.erroEtqGancheira = true;
            if (u.CheckBox2->isChecked()) {
                u.Edit6->setEnabled(true);
                u.Edit6->clear();
                e.CodBarra.clear();
                u.Edit6->setFocus(Qt::OtherFocusReason);
            }
            e.v_erro = true;
            return false;
        }
    }

    // 18-22.
    if (automatico == 1)
        p.ID_ENDERECO_ALMOXARIFADO = lista().linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat();
    tela().destino.GravarComExigenciasDestino(p);
    gravacao::PesagemCapote(idPesagem);
    tela().taras.AtualizaNumeroCarcaca();
    if (i < n)
        idPesagem = ProximoValorSequencia(QStringLiteral("ZENTA_PEC.SQ_PESAGEM_DESOSSA"));
    return true;
}

void ConfirmacaoPesagem::imprimeEtiquetas()
{
    auto& destino = tela().destino;
    destino.abreVerificaDestino(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    if (!destino.Q_VerificaDestino.eof() && destino.Q_VerificaDestino.fieldByName(QStringLiteral("IMPRIME_ETIQUETA")).asInteger() == 1)
        tela().etiquetas.ImprimirEtiquetaDestino(destino.destinoEtiqueta());
    if (lista().linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).asInteger() == 1)
        tela().etiquetas.ImprimirEtiquetaLinha();
}

// ---------------------------------------------------------------- endings

void ConfirmacaoPesagem::limpeza()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    if (transacao_ && transacao_->has_value()) {
        try {
            (*transacao_)->commit();
        } catch (const std::exception& erro) {
            mensagemErro(erro);
        }
        transacao_->reset();
    }
    if (u.ChkPesagemManual->isChecked() && e.leitor_usb) {
        u.Edit6->setEnabled(true);
        u.Edit6->setFocus(Qt::OtherFocusReason);
    }
    tela().leitor.OcultaResumoLeitura();
    u.Edit6->clear();
    e.CodBarra.clear();
    tela().taras.LimpaDados();
    tela().taras.TestaNumeracaoPecas();
    if (e.parametroPeriferico.protocoloBalancaPrix == 1) {
        esperaProtocolo();
        u.B_Confirma->setEnabled(true);
        u.lblAguardandoPesagem->setVisible(true);
    }
}

void ConfirmacaoPesagem::posPesagem()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    const int m = modo();
    tela().ciclo.TocarSom(0);
    e.Peso_Gravar = 0;
    if (m == feManual || m == feLeitor) {
        if (u.Edit2->isEnabled())
            u.Edit2->setFocus(Qt::OtherFocusReason);
        u.B_Confirma->setEnabled(true);
        e.Nova_Pesagem = true;
    } else if (m == feLeitorBalanca) {
        u.SpeedButton10->setText(ModosEntrada::CaptionEncerrar);
        executaF1();
        u.SpeedButton10->setEnabled(false);
    }
    if (leitorTecladoAtivo())
        e.leitor_usb = true;
    e.LeuEtiquetaRastreabilidade = false;
    lembraCodigo();
}

void ConfirmacaoPesagem::encerramento()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && (e.v_erro || e.erroUSB)) {
        esperaProtocolo();
        u.B_Confirma->setEnabled(true);
        e.Pesando = true;
        u.lblAguardandoPesagem->setVisible(true);
    }
    if (modoComLeitor(modo()) && e.parametroPeriferico.TipoLeitor == u"L") {
        e.erroUSB = true;
        u.Edit6->setEnabled(true);
        if (u.Edit6->isVisible())
            u.Edit6->setFocus(Qt::OtherFocusReason);
    }
}

void ConfirmacaoPesagem::lembraCodigo() { estado().vUltimoCodigoBarraConfirmado = estado().CodBarra; }

void ConfirmacaoPesagem::executaF1() { tela().modos.SpeedButton10Click(); }

void ConfirmacaoPesagem::recuperaConexao()
{
    db::Database& banco = db::Database::byName(QStringLiteral("Data_Base"));
    if (!banco.inTransaction() && !estado().lendo_gancheira && !estado().lendo_pallet)
        banco.reconnect();
}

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

void ConfirmacaoPesagem::recusaMensagem(const QString& texto)
{
    Interacao::Pedido p;
    p.texto = texto;
    p.fonte = 20;
    Interacao::atual().mensagem(p);
    tela().ciclo.TocarSom(1);
}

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
    const QString texto = TextoExcecao(e) + u'\r' + MsgProcessoCancelado;
    qCWarning(lcProduction).noquote() << texto;
    Interacao::atual().mensagemDlg(texto, Interacao::Icone::Erro, QMessageBox::Ok, TituloErro);
}

// ---------------------------------------------------------------- checks of the confirmation only

bool ConfirmacaoPesagem::VerificaRecepcaoProduto(const QString& codigoProduto, double idOrdemProducao, double idTabelaPcp)
{
    db::Query q;
    q.setSql(consultas::confirmacao::recepcoesDaOrdem());
    q.paramByName(QStringLiteral("id_ordem_producao")).setFloat(idOrdemProducao);
    q.paramByName(QStringLiteral("id_tabela_pcp")).setFloat(idTabelaPcp);
    q.open();
    if (q.eof())
        return true;
    LimpaClausulaIn(3);
    QStringList recepcoes;
    for (; !q.eof(); q.next()) {
        const double recepcao = q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).asFloat();
        InsereClausulaIn(3, recepcao);
        recepcoes << QString::number(recepcao, 'g', 15);
    }
    db::Query recebido;
    recebido.setSql(consultas::confirmacao::produtoRecepcionado());
    recebido.paramByName(QStringLiteral("codigo_produto")).setString(codigoProduto);
    recebido.open();
    if (!recebido.eof())
        return true;
    ExibeMensagemGrande(S("Produto não permitido!\rO lote de matéria prima ") +
                            lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asString() + S(" da Ordem de Produção ") +
                            lista().ordem(QStringLiteral("ID_TABELA_PCP")).asString() + S(" está relacionado à recepção [") +
                            recepcoes.join(QStringLiteral(", ")) + S("] e este produto não foi recepcionado!"),
                        18);
    return false;
}

// An order row without a family is not checked: there is no family the
// product could fail to belong to (the family key is bound, never spliced).
bool ConfirmacaoPesagem::VerificaFamiliaProduto(const QString& codigoProduto)
{
    const EstadoPesagem& e = estado();
    if (e.versaoControleEstoque != 1)
        return true;
    const db::Value familia = lista().ordem(QStringLiteral("ID_FAMILIA"));
    const bool aplica = (e.utiliza_rendimento == 1 && !familia.isNull()) || (e.utiliza_rendimento != 1 && !OrdemDeSobra());
    if (!aplica || familia.isNull())
        return true;
    db::Query q;
    q.setSql(consultas::confirmacao::produtoDaFamilia());
    q.paramByName(QStringLiteral("codigo_produto")).setString(codigoProduto);
    q.paramByName(QStringLiteral("id_familia")).setValue(familia);
    q.open();
    if (!q.eof())
        return true;
    ExibeMensagemGrande(S("O Produto ") + codigoProduto + S(" não pertence à Família ") +
                            lista().ordem(QStringLiteral("DESC_FAMILIA")).asString(),
                        27);
    return false;
}

bool ConfirmacaoPesagem::OrdemDeSobra()
{
    db::Query q;
    q.setSql(consultas::confirmacao::ordemDeSobra());
    q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(lista().ordem(QStringLiteral("ID_TABELA_PCP")));
    q.paramByName(QStringLiteral("codigo_produto")).setString(QString::number(ui().Edit3->text().trimmed().toDouble(), 'g', 15));
    q.open();
    return !q.eof() && q.fieldByName(QStringLiteral("SOBRA")).asInteger() == 1;
}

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
    ExibeMensagemGrande(S("Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção Tendal ativa  para a "
                          "empresa ") + QString::number(empresa) + S(" !"),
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
    gravacao::GravaLog(idPesagem, estado().Usuario_conectado, estado().Mensagem,
                       tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
}

QString ConfirmacaoPesagem::NumeroCaixaQuarteio() const
{
    return gravacao::NumeroCaixaQuarteio(tela().ciclo.Q_ParametrosEtiqueta,
                                         lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat());
}
