/*
 * Checks the traceability labels read for a weighing, gathers those of a hook rack until every
 * piece has one, and weighs all the boxes of a rack in one unit. A label passes format, duplicate
 * and carcass checks; its data then goes to the screen's lookup boxes or into the summary window's
 * list, and a complete list lets the weighing go on. The weighing reads that list back piece by
 * piece. The list lives in resumo_, which may be null or cancelled, so it is tested before use.
 * Rack boxes go through the ordinary box reading, which reports refusals through flags in the
 * screen's state.
 */
#include "production/pesagem/EtiquetasGancheira.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Database.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasConfirmacaoPesagem.h"
#include "production/pesagem/ConsultasEtiquetasGancheira.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "production/pesagem/TipoCodigoLido.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QScopeGuard>
#include <optional>

namespace {
using Janela = LeituraEtiqueta::Janela;
const QString ID_LOTE_ENTRADA = QStringLiteral("ID_LOTE_ENTRADA");

// The code with its side as a digit: "A" is read as "1" and "B" as "2"
// (the first 14 characters, the side, then the 16th character).
QString comBandaNumerica(const QString& codigo)
{
    // The side is the 15th character (index 14) and the piece the 16th: "R0000000012345A2" becomes
    // "R000000001234512". A side that is neither letter passes unchanged, so confereEtiqueta can
    // name it in its refusal.
    QString banda = codigo.mid(14, 1);
    if (banda.compare(u"A", Qt::CaseInsensitive) == 0)
        banda = QStringLiteral("1");
    else if (banda.compare(u"B", Qt::CaseInsensitive) == 0)
        banda = QStringLiteral("2");
    // Characters after the 16th are dropped; a shorter code stays short and fails the length tests
    // that follow.
    return codigo.left(14) + banda + codigo.mid(15, 1);
}

// A key of the label as bound: 0 is none.
std::optional<double> chaveOuNula(double chave) { return chave != 0 ? std::optional<double>(chave) : std::nullopt; }

db::Database& banco() { return db::Database::byName(QStringLiteral("Data_Base")); }

// Selects the row of that key in a lookup box.
void seleciona(QComboBox* combo, double chave)
{
    // findData gives -1 when no row carries the key, and the box then keeps the row it had.
    const int indice = combo->findData(chave);
    if (indice >= 0)
        combo->setCurrentIndex(indice);
}
} // namespace

// The callback reads resumo_ at each call, so its answer follows the window as it opens, is
// cancelled or is released. It captures this, so the part must live as long as the callback can be
// called.
EtiquetasGancheira::EtiquetasGancheira(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    // The rack cannot change while its labels are being read or wait for the weighing.
    tela.taras.LeituraEtiquetasAberta = [this] { return resumo_ && !resumo_->cancelada(); };
}

// After LiberaResumo the pointer is null and the delete does nothing, so a window already handed
// to deleteLater is not deleted a second time here.
EtiquetasGancheira::~EtiquetasGancheira() { delete resumo_.data(); }

// ---------------------------------------------------------------- the summary window

void EtiquetasGancheira::OcultaResumo()
{
    // Hiding keeps the window and the labels in it; coletaNaGancheira shows the same list again at
    // the next label.
    if (resumo_)
        resumo_->hide();
}

void EtiquetasGancheira::LiberaResumo()
{
    if (!resumo_)
        return;
    // It may be the window whose event brought the weighing here.
    resumo_->hide();
    // The deletion waits for the event loop, because a handler of this window may still be running
    // further up the call stack.
    resumo_->deleteLater();
    // Cleared at once, not when the window dies: from here on there is no summary for the other
    // methods, and the next rack label creates a new one.
    resumo_ = nullptr;
}

bool EtiquetasGancheira::faltamEtiquetas() const
{
    // With 3 labels read for 4 pieces this is true. False does not by itself mean a full rack: it
    // is also the answer with no window or a cancelled one.
    return resumo_ && !resumo_->cancelada() && resumo_->qEtq.size() < resumo_->qtd_registros;
}

void EtiquetasGancheira::LiberaResumoCancelado()
{
    // coletaNaGancheira creates a window only when there is none, so a cancelled one has to be
    // released for the next rack to start with a new list.
    if (resumo_ && resumo_->cancelada())
        LiberaResumo();
}

// ---------------------------------------------------------------- a traceability label

void EtiquetasGancheira::ProcessarEtiquetaRastreabilidade()
{
    EstadoPesagem& e = estado();
    LeituraEtiqueta& l = tela().leitura;
    auto& u = ui();
    const QString codigo = comBandaNumerica(e.CodBarra);
    // The label field shows the code as it is processed and recorded, so the
    // same part read with its side as a letter is the same label.
    if (u.Edit6->text().trimmed() == e.CodBarra)
        u.Edit6->setText(codigo);
    // Stored before the checks because carcacaDoRegistro copies this field into the label that is
    // later weighed; the digit form must be the one recorded.
    e.CodBarra = codigo;
    // Set before the checks, so it stays true even when the label is refused below.
    e.LeuEtiquetaRastreabilidade = true;
    const int m = modo();
    // The length is settled here for both reader paths: PecaDoCodigo takes the piece from the
    // code, and caixaDoQuarteio makes no length test of its own.
    if (modoComLeitor(m)) {
        if (codigo.trimmed().size() != 16) {
            u.pnlMensagem->setVisible(false);
            l.recusa(TextoPesagem::tr("Etiqueta inválida!"), 27);
            return;
        }
        e.tipo_peca = PecaDoCodigo(codigo);
    }
    if (l.conferencia.recusaSif())
        return;
    // Here the label only leads to the box its quartering produced. The reading goes on as that
    // box's, and the label checks and the rack's list below are not reached.
    if (!e.ProcessoEtiqueta && modoComLeitor(m)) {
        caixaDoQuarteio(codigo);
        return;
    }
    EtiquetaLida etiqueta;
    // The order matters: confereEtiqueta proves that the record's characters are a number before
    // they are converted, and stores the side that carcacaDoRegistro needs.
    if (!confereEtiqueta(codigo) || !carcacaDoRegistro(RegistroAbateDoCodigo(codigo), etiqueta))
        return;
    if (u.Edit3->text().trimmed().isEmpty()) {
        Interacao::atual().mensagemDlg(TextoPesagem::tr("É necessário informar o produto!"), Interacao::Icone::Informacao,
                                       QMessageBox::Ok);
        e.v_erro = true;
        return;
    }
    // A rack of one piece is treated as a plain label. With 4 pieces, the first three labels end
    // here and the fourth, which completes the list, goes on to the weighing.
    if (u.cbGancheira->isChecked() && u.SpinGancheira->value() > 1) {
        if (!coletaNaGancheira(etiqueta))
            return;
    } else {
        dadosDoRegistroNaTela(etiqueta);
    }
    tela().modos.ProsseguePosLeitura();
}

bool EtiquetasGancheira::confereEtiqueta(const QString& codigo)
{
    EstadoPesagem& e = estado();
    LeituraEtiqueta& l = tela().leitura;
    if (modo() != feLeitorBalanca) {
        l.recusa(TextoPesagem::tr("Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário informar a forma "
                   "entrada \"Leitor e Balança\"!"),
                 20);
        return false;
    }
    if (codigo.size() != 16 || !codigo.startsWith(u'R')) {
        l.recusa(TextoPesagem::tr("Código de Barras Inválido!\rCodBar deve ter 16 posições!"), 27);
        return false;
    }
    const QString peca = codigo.mid(15, 1);
    const QString banda = codigo.mid(14, 1);
    if (peca != u"1" && peca != u"2" && peca != u"3") {
        l.recusa(TextoPesagem::tr("Código de Barras com Origem (%1) Inválida!").arg(peca), 23, Janela::Mensagem);
        return false;
    }
    if (banda != u"1" && banda != u"2") {
        l.recusa(TextoPesagem::tr("Código de Barras com Banda (%1) Inválida!").arg(banda), 23);
        return false;
    }
    // Characters 2 to 14 hold the record: "0000000012345" is read as 12345.
    const QString registro = codigo.mid(1, 13);
    bool numero = false;
    const qint64 idRegistroAbate = registro.toLongLong(&numero);
    // A record that is not a number is looked up as 0 here; if this lookup does not refuse it, the
    // test below does.
    if (parteJaLida(numero ? idRegistroAbate : 0, letraBanda(banda), peca.toInt())) {
        l.recusa(TextoPesagem::tr("A Etiqueta já foi lida!"), 23, Janela::Mensagem);
        return false;
    }
    if (!numero) {
        l.recusa(TextoPesagem::tr("Registro Abate(%1) Inválido!").arg(registro), 20);
        return false;
    }
    // Kept in the screen's state for carcacaDoRegistro, which passes it to the destination check
    // and copies it into the label.
    e.banda = banda.toInt();
    // parteJaLida asked about the part; this asks about the code itself, in the order's weighings
    // and in the rack's list, where a label still waiting to be weighed is found.
    if (jaPesada(ui().Edit6->text())) {
        l.recusa(TextoPesagem::tr("Etiqueta já Lida!"), 30, Janela::Mensagem);
        return false;
    }
    return true;
}

// The record's flags are named by the side's letter and the piece ("A1" to
// "B3"): the side read as a digit is turned back into its letter, or no
// part would ever count as read.
bool EtiquetasGancheira::parteJaLida(qint64 idRegistroAbate, const QString& letra, int peca)
{
    db::Query flag;
    flag.setSql(consultas::gancheira::verificaRegistroAbate());
    // One query serves every part, so it is closed before new values are bound. Side "A" and part
    // 2 ask for the flag "A2".
    auto lida = [&](int parte) {
        flag.close();
        flag.paramByName(QStringLiteral("id_registro_abate")).setInteger(idRegistroAbate);
        flag.paramByName(QStringLiteral("campo")).setString(letra + QString::number(parte));
        flag.open();
        return !flag.eof();
    };
    if (lida(peca))
        return true;
    // The piece also counts as read when a part listed for it in the composition of the product on
    // screen was read. For "A2" with rows 1 and 3, the flags "A1" and "A3" are tested too.
    db::Query componentes;
    componentes.setSql(consultas::gancheira::verificaComposicao());
    componentes.paramByName(QStringLiteral("codigo_produto")).setString(ui().Edit3->text().trimmed());
    componentes.paramByName(QStringLiteral("referencia")).setInteger(peca);
    componentes.open();
    for (; !componentes.eof(); componentes.next())
        if (lida(int(componentes.fieldByName(QStringLiteral("REFERENCIA_RASTREABILIDADE")).asInteger())))
            return true;
    return false;
}

bool EtiquetasGancheira::jaPesada(const QString& codigo)
{
    // Made an integer because the key goes into the condition as text: QString::number would write
    // the double 1234567 as "1.23457e+06".
    const qint64 ordem = qint64(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
    const db::Value pesagem = BuscaCampo(QStringLiteral("ZENTA_PEC.PESAGEM_DESOSSA"), QStringLiteral("ID_PESAGEM_DESOSSA"),
                                         QStringLiteral("ETIQUETA_RASTREABILIDADE"), db::Value(codigo),
                                         QStringLiteral("id_ordem_producao = ") + QString::number(ordem));
    // The search is limited to the current order, so a weighing of the same code in another order
    // does not count here.
    return !pesagem.isNull() || (resumo_ && resumo_->contem(codigo));
}

// The label is filled only at the end, so a refusal leaves it untouched. The age limits, the
// carcass and the storage address in the shared state may already have changed by then.
bool EtiquetasGancheira::carcacaDoRegistro(qint64 idRegistroAbate, EtiquetaLida& etiqueta)
{
    EstadoPesagem& e = estado();
    LeituraEtiqueta& l = tela().leitura;
    db::Query registro;
    registro.setSql(consultas::gancheira::registroAbateEtiqueta());
    registro.paramByName(QStringLiteral("id_registro_abate")).setInteger(idRegistroAbate);
    registro.open();
    if (registro.eof()) {
        l.recusa(TextoPesagem::tr("Registro Abate (%1) não encontrado!").arg(idRegistroAbate), 20, Janela::Mensagem);
        return false;
    }
    auto campo = [&](const char* nome) { return registro.fieldByName(QString::fromLatin1(nome)); };

    db::Query recepcao;
    recepcao.setSql(consultas::leitura::tipoRecepcao());
    recepcao.paramByName(ID_LOTE_ENTRADA).setValue(l.caixa(ID_LOTE_ENTRADA), db::ValueType::Float);
    recepcao.open();
    // "X" stands for no reception row. It matches none of the types below, so a record without a
    // carcass weighing is then refused.
    const QString tipo = recepcao.eof() ? QStringLiteral("X") : recepcao.fieldByName(QStringLiteral("TIPO_RECEPCAO")).asString();
    double carcaca = campo("ID_CARCACA_PESAGEM").asFloat();
    // For these reception types a missing carcass weighing is no refusal: the key becomes 1,
    // passes the test below and is the value the label carries.
    if (carcaca == 0 && (tipo == u"R" || tipo == u"E" || tipo == u"C"))
        carcaca = 1;
    l.minimoMesesCronologia = campo("IDADE_MINIMA").asFloat();
    l.maximoMesesCronologia = campo("IDADE_MAXIMA").asFloat();
    if (carcaca == 0) {
        l.recusa(TextoPesagem::tr("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20);
        return false;
    }
    l.defineCarcaca(double(idRegistroAbate), carcaca);
    // A record without an address leaves the one in the state as it was, while the label takes the
    // record's value, 0 included.
    if (campo("ID_ENDERECO_ALMOXARIFADO").asFloat() != 0)
        e.id_endereco_almoxarifado = campo("ID_ENDERECO_ALMOXARIFADO").asFloat();

    const QDate doRegistro = campo("DATA_ABATE").asDate();
    const QDate daLista = lista().ordem(QStringLiteral("DATA_ABATE")).asDate();
    // Without a valid date in the order list nothing is compared. With one, a record that has no
    // valid date differs from it and is refused.
    if (daLista.isValid() && doRegistro != daLista) {
        const QString formato = QStringLiteral("dd/MM/yyyy");
        l.recusa(TextoPesagem::tr("Operação não permitida!\rEsta etiqueta pertence ao abate de \"%1\", diferente da data de abate "
                              "informada no lote \"%2\"!")
                     .arg(doRegistro.toString(formato), daLista.toString(formato)),
                 20);
        return false;
    }
    if (!tela().destino.ValidarExigenciasDestino(QString::number(int(e.banda))))
        return false;

    etiqueta.ID_REGISTRO_ABATE = double(idRegistroAbate);
    etiqueta.ID_ESPECIE = campo("ID_ESPECIE").asFloat();
    etiqueta.ID_TIPIFICACAO = campo("ID_TIPIFICACAO").asFloat();
    etiqueta.ID_QUALIDADE = campo("ID_QUALIDADE").asFloat();
    etiqueta.CODBAR_ETIQUETA = e.CodBarra;
    etiqueta.BANDA = e.banda;
    etiqueta.TIPO_PECA = e.tipo_peca;
    etiqueta.ID_ENDERECO_ALMOXARIFADO = campo("ID_ENDERECO_ALMOXARIFADO").asFloat();
    etiqueta.ID_CARCACA_PESAGEM = carcaca;
    // Product and order are fixed at reading time; bindEtiquetaDaPeca binds these and does not ask
    // the screen again.
    etiqueta.SEQUENCIAL_PRODUTO = tela().ordem.ordemAtual(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    etiqueta.ID_ORDEM_PRODUCAO = tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    // A box already in the state goes before the current box row. bindEtiquetaDaPeca falls back on
    // this key when the label has no quartering.
    etiqueta.ID_LOTE_ENTRADA = e.id_lote_entrada != 0 ? e.id_lote_entrada : l.caixa(ID_LOTE_ENTRADA).asFloat();
    return true;
}

bool EtiquetasGancheira::coletaNaGancheira(const EtiquetaLida& etiqueta)
{
    if (!resumo_)
        resumo_ = new TF_PesagemDesossaLeituraEtiqueta(tela());
    resumo_->show();
    resumo_->raise();
    const int pecas = ui().SpinGancheira->value();
    // Taken from the screen at each label, so raising the rack from 3 to 4 pieces after three
    // readings lets a fourth label in.
    resumo_->qtd_registros = pecas;
    resumo_->AtualizaResumoEtiquetas();
    // Tested before adding, so the list never grows past the count through this method; the extra
    // label is refused and the weighing is not started by it.
    if (resumo_->qEtq.size() >= pecas) {
        tela().leitura.recusa(TextoPesagem::tr("Já foram lidas todas as %1 etiquetas informadas na Gancheira!\rPese o Produto ou "
                                                       "aumente a quantidade de Peças da Gancheira.")
                                  .arg(pecas),
                              20);
        return false;
    }
    resumo_->adiciona(etiqueta);
    return resumo_->qEtq.size() >= pecas;
}

void EtiquetasGancheira::dadosDoRegistroNaTela(const EtiquetaLida& etiqueta)
{
    auto& u = ui();
    if (etiqueta.ID_REGISTRO_ABATE == 0)
        return;
    seleciona(u.DBLookupComboBox1, etiqueta.ID_ESPECIE);
    seleciona(u.DBLookupComboBox2, etiqueta.ID_TIPIFICACAO);
    seleciona(u.DBLookupComboBox3, etiqueta.ID_QUALIDADE);
    // Locked so that the operator cannot change what the label determined, even where a key had no
    // row and the earlier selection stayed.
    for (auto* combo : {u.DBLookupComboBox1, u.DBLookupComboBox2, u.DBLookupComboBox3})
        combo->setEnabled(false);
}

void EtiquetasGancheira::caixaDoQuarteio(const QString& codigo)
{
    EstadoPesagem& e = estado();
    LeituraEtiqueta& l = tela().leitura;
    // Only the slaughter record is new; the carcass weighing handed over is the one already held.
    l.defineCarcaca(double(RegistroAbateDoCodigo(codigo)), l.id_carcaca_pesagem);
    e.banda = BandaDoCodigo(codigo);
    db::Query quarteio;
    quarteio.setSql(consultas::confirmacao::registroQuarteio());
    bindQuarteio(quarteio, e.id_registro_abate, e.tipo_peca, e.banda, codigo);
    quarteio.open();
    if (quarteio.eof()) {
        l.recusa(TextoPesagem::tr("Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!"), 20);
        return;
    }
    // ProcessarEtiquetaCaixa takes no argument and works on the code in the state, so the box's
    // code has to replace the label's before the call.
    e.CodBarra = quarteio.fieldByName(QStringLiteral("CodBarra")).asString();
    l.ProcessarEtiquetaCaixa();
}

// ---------------------------------------------------------------- the weighing of a rack's labels

const EtiquetaLida* EtiquetasGancheira::etiquetaDaPeca(int i) const
{
    // The labels of a summary the operator cancelled are not weighed.
    if (modo() != feLeitorBalanca || ui().SpinGancheira->value() <= 1 || !resumo_ || resumo_->cancelada())
        return nullptr;
    return resumo_->etiqueta(i);
}

// Shared by the reading, which passes the screen's state, and the weighing, which passes a stored
// label, so both look for a quartering by the same four keys.
void EtiquetasGancheira::bindQuarteio(db::Query& quarteio, double idRegistroAbate, int tipoPeca, double banda,
                                      const QString& numeroCaixa)
{
    quarteio.paramByName(QStringLiteral("ID_REGISTRO_ABATE")).setFloat(idRegistroAbate);
    quarteio.paramByName(QStringLiteral("TIPO_PECA")).setInteger(tipoPeca);
    quarteio.paramByName(QStringLiteral("BANDA")).setFloat(banda);
    quarteio.paramByName(QStringLiteral("numero_caixa")).setString(numeroCaixa);
}

void EtiquetasGancheira::quarteioDaEtiqueta(db::Query& quarteio, const EtiquetaLida& etiqueta)
{
    bindQuarteio(quarteio, etiqueta.ID_REGISTRO_ABATE, etiqueta.TIPO_PECA, etiqueta.BANDA, etiqueta.CODBAR_ETIQUETA);
}

void EtiquetasGancheira::bindEtiquetaDaPeca(ParametrosGravacao& p, const EtiquetaLida& etiqueta, int n)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    // The screen's state describes the last label read, so each piece takes its keys from its own
    // stored label.
    p.SEQUENCIAL_PRODUTO = etiqueta.SEQUENCIAL_PRODUTO;
    p.ID_ORDEM_PRODUCAO = etiqueta.ID_ORDEM_PRODUCAO;
    // With the panel hidden, these three parameters keep what the caller put in them.
    if (u.pnlDadosEspecie->isVisible()) {
        p.ID_QUALIDADE_CARCACA = chaveOuNula(etiqueta.ID_QUALIDADE);
        p.ID_TIPIFICACAO_GADO = chaveOuNula(etiqueta.ID_TIPIFICACAO);
        p.ID_ESPECIE_GADO = chaveOuNula(etiqueta.ID_ESPECIE);
    }
    p.ETIQUETA_RASTREABILIDADE = etiqueta.CODBAR_ETIQUETA;
    p.id_carcaca_pesagem = chaveOuNula(etiqueta.ID_CARCACA_PESAGEM);
    p.ID_REGISTRO_ABATE = chaveOuNula(etiqueta.ID_REGISTRO_ABATE);
    p.BANDA = etiqueta.BANDA;
    p.ATUALIZA_TARA_GANCHEIRA = 1;
    // The rack's tare is shared equally: 12 over 4 pieces gives 3 for each. n must not be 0.
    p.TARA_GANCHEIRA = u.edtTaraGancheira->Value() / n;

    // Each piece consumes the box of its own label: its quartering's, or the
    // box the reading found for it (never the box of another piece).
    db::Query quarteio;
    quarteio.setSql(consultas::confirmacao::registroQuarteio());
    quarteioDaEtiqueta(quarteio, etiqueta);
    quarteio.open();
    // This overwrites the shared box key for every piece, so the caller has to use it before
    // binding the next one.
    e.id_lote_entrada = quarteio.eof() ? etiqueta.ID_LOTE_ENTRADA : quarteio.fieldByName(ID_LOTE_ENTRADA).asFloat();

    // Checked for each piece, since labels on one rack can differ in species. The exception keeps
    // the caller from recording a piece whose lot was refused; the message has been shown by then.
    if (e.utiliza_rendimento == 1 && !tela().confirmacao.lotePermitido(etiqueta.ID_ESPECIE)) {
        const QString texto = TextoPesagem::tr("Lote Informado não permitido para o usuário ou Espécie de Gado código %1. Checar "
                                               "Cadastro de permissões do Lote e Espécies de Gado!!!")
                                  .arg(QString::number(etiqueta.ID_ESPECIE, 'g', 15));
        tela().ciclo.TocarSom(1);
        ExibeMensagemGrande(texto, 20);
        throw Erro(texto);
    }
}

// ---------------------------------------------------------------- a hook rack

void EtiquetasGancheira::LerGancheira()
{
    LeituraEtiqueta& l = tela().leitura;
    // Skips the first character and takes up to 15 after it: "000000000000042" is rack 42.
    const QString id = estado().CodBarra.mid(1, 15).trimmed();
    bool numero = false;
    const qint64 idGancheira = id.toLongLong(&numero);
    db::Query gancheira;
    gancheira.setSql(consultas::gancheira::verificaGancheira());
    gancheira.paramByName(QStringLiteral("ID_GANCHEIRA")).setInteger(idGancheira);
    // Opened only for a numeric key; the test below checks the number first, so eof is never asked
    // of a query that was not opened.
    if (numero)
        gancheira.open();
    if (!numero || gancheira.eof()) {
        l.recusa(TextoPesagem::tr("A Etiqueta de Gancheira não Encontrada no Sistema! "), 20);
        return;
    }
    const db::Value desmontada = gancheira.fieldByName(QStringLiteral("DATA_DESMONTAGEM"));
    if (!desmontada.isNull()) {
        l.recusa(TextoPesagem::tr("Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! ")
                     .arg(desmontada.asDate().toString(QStringLiteral("dd/MM/yyyy")),
                          gancheira.fieldByName(QStringLiteral("USUARIO_DESMONTAGEM")).asString()),
                 18);
        return;
    }
    const QStringList caixas = tela().estorno.etiquetasGancheira(double(idGancheira));
    if (caixas.isEmpty()) {
        l.recusa(TextoPesagem::tr("A Gancheira %1 não possui caixas para pesar! ").arg(idGancheira), 20);
        return;
    }
    leCaixasDaGancheira(idGancheira, caixas);
}

bool EtiquetasGancheira::caixaPesada(qint64 idGancheira, const QString& caixa)
{
    db::Query q;
    q.setSql(consultas::gancheira::caixaDaGancheiraPesada());
    q.paramByName(QStringLiteral("ID_GANCHEIRA")).setInteger(idGancheira);
    q.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(caixa);
    q.open();
    // Called while the rack's unit is open, so the answer has to include weighings written but not
    // yet committed.
    return !q.eof();
}

void EtiquetasGancheira::leCaixasDaGancheira(qint64 idGancheira, const QStringList& caixas)
{
    EstadoPesagem& e = estado();
    // Optional, so that the unit can be ended before the method returns; ending it without a
    // commit rolls it back.
    std::optional<UnidadePesagem> unidade;
    e.lendo_gancheira = true;
    // A refusal left over from an earlier rack would stop this one at its first box.
    e.erroEtqGancheira = false;
    const auto fim = qScopeGuard([&e] { e.lendo_gancheira = false; });
    // After a rollback the weighings shown and the numbering are the database's again.
    auto desfaz = [&] {
        // The rollback comes first: grids and numbering refreshed before it could still show the
        // weighings being discarded.
        unidade.reset();
        e.lendo_gancheira = false;
        banco().reconnect();
        tela().taras.AtualizaGrids();
        tela().taras.AtualizaNumeroCarcaca();
        tela().taras.LimpaDados();
    };
    try {
        unidade.emplace();
        // All or nothing: a box of the rack refused (blocked, expired, read
        // before, not recorded) refuses the whole rack, and the boxes read
        // before it are rolled back with it.
        for (const QString& caixa : caixas) {
            e.CodBarra = caixa;
            ui().Edit6->setText(caixa);
            // The call returns no result, so the outcome is read from the error flag and from the
            // database. With boxes 1, 2 and 3 and the second refused, the third is not read and
            // the first is rolled back.
            tela().leitura.ProcessarEtiquetaCaixa();
            // A box its confirmation did not record (even without a refusal of
            // its own) leaves the rack incomplete: none of it is recorded.
            if (!e.erroEtqGancheira && !caixaPesada(idGancheira, caixa))
                e.erroEtqGancheira = true;
            if (e.erroEtqGancheira)
                break;
        }
        if (e.erroEtqGancheira) {
            qCInfo(lcProduction).noquote() << QStringLiteral("Gancheira recusada: nada gravado");
            desfaz();
            return;
        }
        // The boxes' labels go out now, all of them, and the rack is committed.
        unidade->commit();
        // The unit ends before the refresh. If the refresh throws, desfaz finds no unit to roll
        // back and the committed rack stays recorded.
        unidade.reset();
        tela().taras.AtualizaGrids();
    } catch (const std::exception& erro) {
        // The undoing reconnects and queries, so it can fail too. That second error is only
        // logged, and the operator still gets the first, which explains the refusal.
        try {
            desfaz();
        } catch (const std::exception& outro) {
            qCWarning(lcProduction).noquote() << TextoExcecao(outro);
        }
        // Shown after the undoing, so the unit is not held open while the operator reads the
        // message.
        tela().confirmacao.mensagemErro(erro);
    }
}
