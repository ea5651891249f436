/*
 * Finds the stock box or carcass behind a code and picks the reading that takes it. LerCodigo runs
 * the first stage and then ProcessarCodigoBarras, which checks the order, resets what the last
 * code left and dispatches by kind; box and traceability codes go on to processaCaixaOuRastreio,
 * which opens Q_LoteEntrada and splits by versaoControleEstoque. Refusals travel mostly through
 * v_erro in the shared EstadoPesagem, not through return values, so callers look there after a
 * product check or a reading. The order of calls matters, because the product's check can clear
 * v_erro.
 */
#include "production/pesagem/LeituraEtiqueta.h"

#include "common/GuardaEventos.h"
#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/TipoCodigoLido.h"
#include "shell/RotinasTexto.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

namespace {
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");
const QString ID_TABELA_PCP = QStringLiteral("ID_TABELA_PCP");
} // namespace

LeituraEtiqueta::LeituraEtiqueta(TF_PesagemDesossaDetalhe& tela)
    : ParteTela(tela), conferencia(tela), id_carcaca_pesagem(estado().id_carcaca_pesagem),
      id_registro_abate(estado().id_registro_abate)
{
    // The two statements are set once here; later openings only change their parameters.
    Q_LoteEntrada.setSql(consultas::leitura::loteEntrada());
    Q_ParametoCodigoBarras.setSql(consultas::leitura::parametoCodigoBarras());
}

void LeituraEtiqueta::abreLoteEntrada(const QString& numeroCaixa)
{
    // Closed before the new parameters go in, so an empty number cannot leave the previous box
    // open under them.
    Q_LoteEntrada.close();
    Q_LoteEntrada.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(numeroCaixa);
    Q_LoteEntrada.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(tela().ciclo.codigoEmpresa());
    abreSeHaNumero();
}

void LeituraEtiqueta::reabreLoteEntrada()
{
    if (!Q_LoteEntrada.hasParam(QStringLiteral("NUMERO_CAIXA")))
        return;
    Q_LoteEntrada.close();
    abreSeHaNumero();
}

// An empty box number names no box (the plant's database reads it as null,
// which equals nothing): the record stays closed, as one without a row, and
// the server is not asked.
void LeituraEtiqueta::abreSeHaNumero()
{
    if (!Q_LoteEntrada.paramByName(QStringLiteral("NUMERO_CAIXA")).value().asString().isEmpty())
        Q_LoteEntrada.open();
}

// A query left closed (empty number) and one opened without a row both count as no box.
bool LeituraEtiqueta::temCaixa() const { return Q_LoteEntrada.active() && !Q_LoteEntrada.eof(); }

db::Value LeituraEtiqueta::caixa(const QString& coluna) const
{
    return temCaixa() ? Q_LoteEntrada.fieldByName(coluna) : db::Value();
}

void LeituraEtiqueta::LocalizaParametros(const QString& coluna, int comprimento)
{
    Q_ParametoCodigoBarras.close();
    Q_ParametoCodigoBarras.paramByName(QStringLiteral("CAMPO_CHAVE")).setInteger(comprimento);
    Q_ParametoCodigoBarras.paramByName(QStringLiteral("COLUNA_RELACIONADA")).setString(coluna);
    Q_ParametoCodigoBarras.open();
}

// Returns the field's number of digits, or 0 when the code length has no such field. In that case
// posicao is left untouched, so the caller's initial value stands.
int LeituraEtiqueta::campoCodigo(const QString& coluna, int comprimento, int* posicao)
{
    LocalizaParametros(coluna, comprimento);
    if (Q_ParametoCodigoBarras.eof())
        return 0;
    if (posicao)
        *posicao = int(Q_ParametoCodigoBarras.fieldByName(QStringLiteral("POSICAO")).asInteger());
    return int(Q_ParametoCodigoBarras.fieldByName(QStringLiteral("QTD_DIGITOS")).asInteger());
}

bool LeituraEtiqueta::imprimeEmpresa()
{
    db::Query q;
    q.setSql(consultas::leitura::imprimeEmpresa());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(tela().ciclo.codigoEmpresa());
    q.open();
    // A company without a row counts as one that does not print its code.
    return !q.eof() && q.fieldByName(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1;
}

// Finds where the box number starts and how long it is from the code's length alone, then cuts it
// out. Outside a pallet the remembered cuts are dropped at every call, so changed parameters take
// effect with the next code; within a pallet each length is looked up once.
QString LeituraEtiqueta::CortarNumeroCaixa(const QString& codigo)
{
    const int comprimento = int(codigo.size());
    // A pallet's boxes share their code's parameters: read once per pallet.
    if (!estado().lendo_pallet)
        cortesDoPallet_.clear();
    int inicio = 0;
    int tamanho = 0;
    if (const auto corte = cortesDoPallet_.constFind(comprimento); corte != cortesDoPallet_.cend()) {
        inicio = corte->first;
        tamanho = corte->second;
    } else {
        tamanho = campoCodigo(QStringLiteral("NUMERO_CAIXA"), comprimento, &inicio);
        if (imprimeEmpresa())
            tamanho += campoCodigo(QStringLiteral("CODIGO_FABRICA"), comprimento);
        // A size of 0 is remembered as well, so a length without parameters is not asked about
        // again for every box.
        if (estado().lendo_pallet)
            cortesDoPallet_.insert(comprimento, {inicio, tamanho});
    }
    // Set before the early return, so a caller can tell a length without parameters (0) from a
    // code too short for them.
    tamanhoNumeroCaixa = tamanho;
    if (tamanho <= 0)
        return {};
    // Positions count from 1, and 0 is taken as 1. With position 3, 8 digits and 2 more for the
    // factory code, this is mid(2, 10): characters 3 to 12. A code of 9 characters would give only
    // 7, fewer than tamanhoNumeroCaixa.
    return codigo.trimmed().mid(qMax(inicio, 1) - 1, tamanho);
}

// ---------------------------------------------------------------- refusals

void LeituraEtiqueta::recusa(const QString& texto, int fonte, Janela janela, bool limpaDados)
{
    EstadoPesagem& e = estado();
    if (janela == Janela::Grande) {
        ExibeMensagemGrande(texto, fonte);
    } else {
        Interacao::Pedido pedido;
        pedido.texto = texto;
        pedido.fonte = fonte;
        Interacao::atual().mensagem(pedido);
    }
    tela().ciclo.TocarSom(1);
    rearmaLeitor();
    // During a rack reading the refusal is also noted apart from v_erro, which later steps may
    // clear.
    if (e.lendo_gancheira)
        e.erroEtqGancheira = true;
    // Only manual entry gets its field emptied and focused here; otherwise the field and CodBarra
    // are left to the caller.
    if (ui().CheckBox2->isChecked()) {
        ui().Edit6->setEnabled(true);
        ui().Edit6->clear();
        e.CodBarra.clear();
        ui().Edit6->setFocus(Qt::OtherFocusReason);
    }
    // Set after the focus has moved: leaving the product field runs its check, which clears v_erro
    // when it passes and would undo the refusal.
    e.v_erro = true;
    if (limpaDados) {
        tela().taras.LimpaDados();
        if (ui().Edit3->isReadOnly())
            ui().Edit3->clear();
    }
}

void LeituraEtiqueta::recusaCaixaLida() { recusa(TextoPesagem::tr("Etiqueta já lida na Desossa!"), 24, Janela::Mensagem); }

// ---------------------------------------------------------------- shared pieces

void LeituraEtiqueta::defineCarcaca(double idRegistroAbate, double idCarcacaPesagem)
{
    id_registro_abate = idRegistroAbate;
    id_carcaca_pesagem = idCarcacaPesagem;
}

bool LeituraEtiqueta::reclassificaProduto() const
{
    return tela().ordem.parametroEmpresa(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")) != 0;
}

void LeituraEtiqueta::preencheProduto(const QString& codigoProduto, const QString& descricao)
{
    // With reclassification allowed, a product already in the field wins over the label's, so
    // afterwards Edit3 need not match the box.
    if (!reclassificaProduto() || ui().Edit3->text().trimmed().isEmpty())
        ui().Edit3->setText(codigoProduto);
    // Null is the default argument and leaves the description shown as it is; an empty text that
    // is not null clears it.
    if (!descricao.isNull())
        ui().Label13->setText(descricao);
}

// Leaves the query open on this product's row, which aplicaQuarteioAutomatico then reads. A
// product without a row gives 0.
int LeituraEtiqueta::quarteioAutomatico(const QString& codigoProduto)
{
    db::Query& q = tela().confirmacao.Q_VerificaQuarteioAutomatico;
    q.close();
    q.paramByName(CODIGO_PRODUTO).setString(codigoProduto);
    q.open();
    return q.eof() ? 0 : int(q.fieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).asInteger());
}

// Needs the row quarteioAutomatico has just opened: call it straight after, before the query is
// reopened for another product.
bool LeituraEtiqueta::aplicaQuarteioAutomatico()
{
    ui().Edit3->setText(tela().confirmacao.Q_VerificaQuarteioAutomatico.fieldByName(CODIGO_PRODUTO).asString());
    tela().ordem.Edit3Exit();
    if (tela().confirmacao.LocalizaTabelaTendal())
        return true;
    estado().v_erro = true;
    return false;
}

bool LeituraEtiqueta::recusaProdutoSemEtiqueta()
{
    // Both columns must match; one alone lets the label through.
    if (caixa(QStringLiteral("FORMA_MOVIMENTACAO")).asString() != u"S" ||
        caixa(QStringLiteral("MOVIMENTACAO_PRODUCAO")).asString() != u"M")
        return false;
    // The product is shown and its check run before recusa, not after, because a check that passes
    // would clear the v_erro that recusa sets.
    ui().Edit3->setText(caixa(CODIGO_PRODUTO).asString());
    tela().ordem.Edit3Exit();
    recusa(TextoPesagem::tr("Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!"),
           20, Janela::Grande, true);
    return true;
}

// ---------------------------------------------------------------- the stages

void LeituraEtiqueta::LerCodigo()
{
    // A refusal of the code before does not stop this one (a rack or pallet
    // code reaches the dispatch without a product check to clear it).
    estado().v_erro = false;
    try {
        // When the first stage returns false the code ends here without a dispatch.
        if (primeiraEtapa())
            ProcessarCodigoBarras();
    } catch (const std::exception& erro) {
        qCWarning(lcProduction).noquote() << TextoExcecao(erro);
        // The refusal is marked and the reader made ready before the error is handed on, so both
        // hold while it is being shown. The handing on has to stay inside the catch block, where
        // current_exception still refers to this error.
        estado().v_erro = true;
        rearmaLeitor();
        TratarExcecao(std::current_exception());
    }
}

bool LeituraEtiqueta::ordemIniciadaPeloControle()
{
    const db::Value tabela = tela().ordem.ordemAtual(ID_TABELA_PCP);
    // An order without a schedule (null) passes as started. Otherwise the schedule's present state
    // is asked for at each call, which is how a stop made after the screen opened is noticed.
    return tabela.isNull() || lista().situacaoAtualTabelaPcp(tabela.asFloat()) == u"Iniciada";
}

void LeituraEtiqueta::ProcessarCodigoBarras()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    // A copy: refusals and readings clear CodBarra on the way, while the dispatch and the
    // comparison with the last confirmed code still need the text.
    const QString codigo = e.CodBarra;
    tela().gancheira.LiberaResumoCancelado();
    // This refusal does not go through recusa: the label field is not emptied or focused, and the
    // focus goes to edtTaraGancheira when that field is enabled.
    if (tela().ordem.ordemAtual(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).asInteger() == 1) {
        Interacao::Pedido pedido;
        pedido.texto = TextoPesagem::tr("Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta Matéria-Prima!")
                           .arg(tela().ordem.ordemAtual(ID_TABELA_PCP).asString());
        pedido.fonte = 14;
        Interacao::atual().mensagem(pedido);
        tela().ciclo.TocarSom(1);
        if (u.edtTaraGancheira->isEnabled())
            u.edtTaraGancheira->setFocus(Qt::OtherFocusReason);
        e.v_erro = true;
        return;
    }
    e.v_erro = false;
    e.vLendoPallet = false;
    // Without production control a closed raw-material lot locks the screen;
    // with it, so does an order whose schedule production control has not
    // started (or has stopped) since the screen opened.
    const bool encerrada = e.utiliza_rendimento != 1 && lista().ordem(QStringLiteral("SITUACAO")).asString() == u"A";
    const bool naoIniciada = e.utiliza_rendimento == 1 && !ordemIniciadaPeloControle();
    if (encerrada || naoIniciada) {
        if (encerrada)
            Interacao::atual().mensagemDlg(TextoPesagem::tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "),
                                           Interacao::Icone::Aviso, QMessageBox::Ok);
        else
            recusa(TextoPesagem::tr("A Ordem de Produção %1 não foi iniciada pelo Controle de Produção! ")
                       .arg(tela().ordem.ordemAtual(ID_TABELA_PCP).asString()),
                   20);
        // The exit button is enabled after the body is disabled; in the reverse order it could be
        // locked with the rest and the screen could not be left by it.
        HabilitaControles(tela().corpo(), false);
        tela().B_Sair->setEnabled(true);
        // The closed-lot branch shows a plain dialog that sets no flag, so the refusal is marked
        // here for both branches.
        e.v_erro = true;
        return;
    }

    // Everything a previous code may have left goes back to zero before the dispatch. A code that
    // names no box or carcass would otherwise be weighed under the keys of the one before.
    e.id_lote_entrada = 0;
    e.palletDesmontarComCaixa = 0;
    e.caixaQueDesmontaPallet = 0;
    e.id_endereco_almoxarifado = 0;
    e.banda = 0;
    e.tipo_peca = 0;
    defineCarcaca(0, 0);
    sobraProducao = 0;
    minimoMesesCronologia = 0;
    maximoMesesCronologia = 0;
    // Closed so that temCaixa is false for rack, pallet and grouped codes until a reading opens a
    // box of its own.
    Q_LoteEntrada.close();

    const TipoCodigo tipo = TipoCodigoLido(codigo);
    if (tipo == TipoCodigo::Pallet) {
        // Kept because checking the pallet's products can run the order selection; a pallet
        // refused for its product family goes back to this order.
        ordemDoPallet = tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
        e.vLendoPallet = true;
    }
    switch (tipo) {
    case TipoCodigo::Gancheira:
        if (modo() == feLeitor)
            LerGancheira();
        else
            recusa(TextoPesagem::tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! "), 20);
        break;
    case TipoCodigo::Pallet:
        LerPallet();
        break;
    case TipoCodigo::Agrupado:
        if (modo() == feLeitorBalanca)
            LerProdutosAgrupadosPorLote();
        else
            recusa(TextoPesagem::tr("É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados "
                     "por Lote! "),
                   20);
        break;
    default:
        processaCaixaOuRastreio(codigo);
    }
    // A refused code names no box whose weighing may dismantle its pallet.
    if (e.v_erro)
        e.palletDesmontarComCaixa = e.caixaQueDesmontaPallet = 0;
    // The same box is not weighed twice from one stable weight.
    if (!e.v_erro && tela().balancas.objBalanca.PesoEstavel() && !codigo.isEmpty() &&
        codigo == e.vUltimoCodigoBarraConfirmado)
        e.Nova_Pesagem = false;
}

void LeituraEtiqueta::processaCaixaOuRastreio(const QString& codigo)
{
    EstadoPesagem& e = estado();
    // The box is opened first, but quartering is decided by the product of the current order, not
    // by that of the box.
    abreLoteEntrada(CortarNumeroCaixa(codigo));
    const int automatico = quarteioAutomatico(tela().ordem.ordemAtual(CODIGO_PRODUTO).asString());
    if (automatico == 1 && !aplicaQuarteioAutomatico())
        return;
    // Reached with quartering 1 only when it was applied. A product with any value other than 0
    // may go on without a stock box; with 0 the reader modes require one.
    if (!temCaixa() && modoComLeitor(modo()) && automatico == 0) {
        recusa(TextoPesagem::tr("Etiqueta não localizada no estoque!"), 27);
        return;
    }
    if (temCaixa()) {
        // The first check that refuses stops the others, so the operator gets a single message.
        if (conferencia.recusaVencida() || conferencia.recusaBloqueada() || conferencia.recusaAlmoxarifadoDevolucao())
            return;
        // The pallet comes apart with the weighing that consumes this box,
        // in its unit: a box refused by a later check, or a weighing that
        // is not recorded, leaves the pallet as it was.
        if (caixa(QStringLiteral("DESMONTAR_AUTOMATICO")).asInteger() == 1) {
            e.palletDesmontarComCaixa = caixa(QStringLiteral("ID_PALLET")).asFloat();
            e.caixaQueDesmontaPallet = caixa(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
        }
    }
    // Any value other than 1 takes this route, not only 2.
    if (e.versaoControleEstoque != 1) {
        despachaVersao2(codigo);
        return;
    }
    // The box must carry the product on screen unless reclassification is allowed. In this route
    // the test comes before the label is processed.
    if (temCaixa() && caixa(CODIGO_PRODUTO).asString() != ui().Edit3->text().trimmed() && !reclassificaProduto()) {
        recusaOutroProduto();
        return;
    }
    const bool rastreio = TipoCodigoLido(codigo) == TipoCodigo::Rastreabilidade;
    // The band is asked for only on a traceability code, because a code without a band digit
    // raises an error. A traceability code whose band is neither 1 nor 2 is processed as a box
    // label.
    const int banda = rastreio ? BandaDoCodigo(codigo) : 0;
    if (!rastreio || (banda != 1 && banda != 2))
        ProcessarEtiquetaCaixa();
    else
        ProcessarEtiquetaRastreabilidade();
}

void LeituraEtiqueta::despachaVersao2(const QString& codigo)
{
    EstadoPesagem& e = estado();
    if (temCaixa()) {
        // Here the box sets the product on screen, and the product's check decides whether the
        // order takes it; a refusal ends the reading before the label is processed.
        preencheProduto(caixa(CODIGO_PRODUTO).asString());
        tela().ordem.Edit3Exit();
        e.id_lote_entrada = caixa(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
        if (e.v_erro)
            return;
    }
    // A copy that may be emptied below, so that the later choice no longer sees a code that was
    // not found.
    QString lido = codigo;
    if (TipoCodigoLido(codigo) == TipoCodigo::Rastreabilidade && codigo.size() == 16) {
        db::Query q;
        q.setSql(consultas::leitura::buscaProdutoQuarteio());
        q.paramByName(QStringLiteral("ID_REGISTRO_ABATE")).setInteger(RegistroAbateDoCodigo(codigo));
        q.paramByName(QStringLiteral("BANDA")).setInteger(BandaDoCodigo(codigo));
        q.paramByName(QStringLiteral("TIPO_PECA")).setInteger(PecaDoCodigo(codigo));
        q.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(codigo);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(tela().ciclo.codigoEmpresa());
        q.open();
        if (!q.eof()) {
            preencheProduto(q.fieldByName(CODIGO_PRODUTO).asString());
            tela().ordem.Edit3Exit();
            ui().Edit6->setText(codigo);
            e.id_lote_entrada = q.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
        } else {
            ExibeMensagemGrande(TextoPesagem::tr("Etiqueta Inválida!"), 16);
            tela().ciclo.TocarSom(1);
            ui().Edit6->clear();
            e.CodBarra.clear();
            lido.clear();
        }
    }
    const int m = modo();
    const bool rastreio = TipoCodigoLido(lido) == TipoCodigo::Rastreabilidade;
    // Reader mode and operation "R" go to the box processing whatever the code. With reader and
    // scale, a traceability code goes there only when its fifteenth character is "0": a "1" at
    // index 14 sends it to the traceability processing, a code of another kind stays with the
    // boxes.
    if (m == feLeitor || lista().ordem(QStringLiteral("OPERACAO")).asString() == u"R" ||
        (m == feLeitorBalanca && (!rastreio || lido.mid(14, 1) == u"0")))
        ProcessarEtiquetaCaixa();
    else
        ProcessarEtiquetaRastreabilidade();
    if (e.v_erro)
        return;
    // Compared after the processing. A box of another product still passes when that product is
    // quartered automatically (1). The lookup comes last because it reopens the quartering query
    // for the box's product.
    if (temCaixa() && caixa(CODIGO_PRODUTO).asString() != ui().Edit3->text().trimmed() && !reclassificaProduto() &&
        quarteioAutomatico(caixa(CODIGO_PRODUTO).asString()) != 1)
        recusaOutroProduto();
}

void LeituraEtiqueta::recusaOutroProduto()
{
    recusa(TextoPesagem::tr("Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2")
               .arg(caixa(CODIGO_PRODUTO).asString(), caixa(QStringLiteral("DESC_PRODUTO")).asString()),
           18);
    // The refused box must not be weighed, so a weighing already announced is called off.
    estado().Pesando = false;
}

// ---------------------------------------------------------------- the workflows of other parts

void LeituraEtiqueta::LerGancheira() { tela().gancheira.LerGancheira(); }

void LeituraEtiqueta::LerPallet() { tela().leituraPallet.LerPallet(); }

void LeituraEtiqueta::LerProdutosAgrupadosPorLote()
{
    // The answer is kept in the state only; the dispatch that called this looks at v_erro alone.
    estado().vLendoPalletAgrupadoPorLote = tela().pallets.alimentarPalletAgrupadoPorLote();
}

void LeituraEtiqueta::ProcessarEtiquetaRastreabilidade() { tela().gancheira.ProcessarEtiquetaRastreabilidade(); }
