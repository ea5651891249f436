/*
 * Reverses weighings already recorded: the last one of the order (F10), the label chosen in a
 * dialog (Alt+F10), or the labels of a whole hook rack. Each path fills one or more TEtiqueta
 * records, including pesagensLidas, the ids of the weighings seen when the label was read. The
 * records then go to estornar, which prepares them outside the transaction, locks the rows,
 * compares them with what was seen and runs the deletions of executa in a single unit. The member
 * Etiqueta is shared with the dialog and is cleared after each reversal attempt, so no
 * confirmation carries over to the next one.
 */
#include "production/pesagem/EstornoPesagem.h"

#include "common/Erro.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasEstornoPesagem.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/TF_PesagemDesossaDetalheEstorno.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QScopeGuard>

namespace {

namespace sql = consultas::estorno;


// The label's columns of Q_Etiqueta or of the box of a weighing.
void preencheDaLinha(const db::Query& q, TEtiqueta& e)
{
    // The query must return all of these columns. CodigoBarras, idQuarteio, idPesagemDesossa and
    // pesagensLidas are not filled here; the callers set them afterwards.
    auto c = [&](const char* nome) { return q.fieldByName(QString::fromLatin1(nome)); };
    e.flagProdutoComposto = int(c("PRODUTO_COMPOSTO").asInteger());
    e.idLoteEntrada = c("ID_LOTE_ENTRADA").asFloat();
    e.especieMovimento = c("ESPECIE_MOVIMENTO").asString();
    e.numeroCaixa = c("NUMERO_CAIXA").asString();
    e.tipoMovimento = c("TIPO_MOVIMENTO").asString();
    e.peso = c("PESO").asFloat();
    e.idParametroLote = c("ID_PARAMETRO_LOTE").asFloat();
    e.quantidade = c("QUANTIDADE").asFloat();
    e.idLinhaProducao = c("ID_LINHA_PRODUCAO").asFloat();
    e.codigoAlmoxarifado = c("CODIGO_ALMOXARIFADO").asFloat();
    e.sequencialProduto = c("SEQUENCIAL_PRODUTO").asFloat();
    e.flagDesossa = int(c("DESOSSA").asInteger());
    e.codigoProduto = c("CODIGO_PRODUTO").asString();
    e.descricaoProduto = c("DESCRICAO_PRODUTO").asString();
    e.dataProducao = c("DATA_PRODUCAO").asDate();
    e.pesoBruto = c("PESO_BRUTO").asFloat();
    e.taraTotal = c("TARA_TOTAL").asFloat();
}

// Goes through an integer because QString::number on a double keeps six significant digits:
// 1234567 would come out as 1.23457e+06, useless in a message or in an SQL list.
QString numero(double chave) { return QString::number(qint64(chave)); }

} // namespace

EstornoPesagem::EstornoPesagem(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) {}

// ------------------------------------------------------------ F10

void EstornoPesagem::SpeedButton11Click()
{
    // The weighing stops first, whatever the answer.
    tela().balancas.LigaBalanca(false);
    // The caption is what tells an open weighing from a closed one, so it is set to the closing
    // one before the click; otherwise the click could open a weighing instead of ending it. If the
    // caption still does not show the closed state afterwards, FechaPesagem closes it directly.
    tela().modos.captionF1(ModosEntrada::CaptionEncerrar);
    tela().modos.SpeedButton10Click();
    if (ui().SpeedButton10->text() != ModosEntrada::CaptionAbrir)
        tela().modos.FechaPesagem();
    estado().Pesando = false;

    if (Interacao::atual().mensagemDlg(TextoPesagem::tr("Deseja estornar a ultima pesagem?"),
                                       Interacao::Icone::Confirmacao, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;

    db::Query ultimo;
    ultimo.setSql(sql::ultimoPeso());
    ultimo.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
        .setFloat(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
    // Place 0 is passed when the list does not work by production place.
    ultimo.paramByName(QStringLiteral("ID_LOCAL_PRODUCAO"))
        .setInteger(lista().UsandoLocalProducao ? lista().LocalProducao : 0);
    ultimo.open();
    if (!ultimo.eof()) {
        auto c = [&](const char* nome) { return ultimo.fieldByName(QString::fromLatin1(nome)); };
        const QString rastreio = c("ETIQUETA_RASTREABILIDADE").asString();
        // The rack of the weighing's box, or of the code read as a box number.
        double gancheira = c("NUMERO_CAIXA").isNull() ? 0 : gancheiraDaCaixa(c("NUMERO_CAIXA").asString());
        // The code read is tried only when the box number gave no rack. A result of 0 from both
        // means the weighing is reversed on its own.
        if (gancheira == 0 && !rastreio.isEmpty())
            gancheira = gancheiraDaCaixa(rastreio);
        if (gancheira != 0) {
            const QString pergunta = TextoPesagem::tr("Esta etiqueta está na gancheira %1. Serão estornadas todas as "
                                                    "etiquetas desta gancheira.\rDeseja continuar?")
                                         .arg(numero(gancheira));
            // A "no" to the question, or a rack with a label that cannot be found, leaves the list
            // unused and nothing is reversed.
            QList<TEtiqueta> etiquetas;
            if (Interacao::atual().mensagemDlg(pergunta, Interacao::Icone::Confirmacao,
                                               QMessageBox::Yes | QMessageBox::No)
                    == QMessageBox::Yes
                && etiquetasDaGancheira(gancheira, etiquetas)) {
                for (TEtiqueta& e : etiquetas)
                    e.tipoEstorno = TTipoEstorno::ULTIMA_PESAGEM;
                estornarGancheira(etiquetas);
            }
        } else {
            TEtiqueta& e = Etiqueta;
            LimparEtiqueta(e);
            // The box's data come first, then the weighing's own fields. A weighing without a box
            // keeps the cleared values.
            if (!c("ID_LOTE_ENTRADA").isNull())
                preencheCaixaDaPesagem(c("ID_LOTE_ENTRADA").asFloat(), e);
            e.tipoEstorno = TTipoEstorno::ULTIMA_PESAGEM;
            e.CodigoBarras = rastreio;
            e.idQuarteio = c("ID_QUARTEIO").asFloat();
            e.idPesagemDesossa = c("ID_PESAGEM_DESOSSA").asFloat();
            // Must follow the assignments above: the lookup uses both idPesagemDesossa and
            // idLoteEntrada.
            e.pesagensLidas = pesagensDaEtiqueta(e, false);
            // The operator's "yes" to the first question is the confirmation that
            // estornarEtiquetas requires.
            e.ConfimadoEstorno = true;
            estornarEtiquetas(e);
        }
    }
    // Reached also when no weighing was found or the rack question was declined, but not when the
    // first question was.
    ui().Edit1->setValue(tela().taras.AtualizaNumeroCarcaca());
}

void EstornoPesagem::preencheCaixaDaPesagem(double idLoteEntrada, TEtiqueta& etiqueta)
{
    db::Query q;
    q.setSql(sql::caixaDaPesagem());
    q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(idLoteEntrada);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(lista().linha(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    q.open();
    // With no row found the label stays as the caller cleared it.
    if (!q.eof())
        preencheDaLinha(q, etiqueta);
}

// ------------------------------------------------------------ Alt+F10

void EstornoPesagem::btnEstornarEtiquetasClick()
{
    tela().leitor.FecharLeitor();
    // The reader is reopened on every way out, an exception included, but only for reader type
    // "S". An exception leaving the scope guard would end the program, hence the guarded call.
    const auto reabre = qScopeGuard([this] {
        if (estado().parametroPeriferico.TipoLeitor == u"S")
            executarGuardado([this] { tela().leitor.AbrirLeitor(); });
    });
    TF_PesagemDesossaDetalheEstorno dialogo(tela());
    Interacao::atual().exibirModal(dialogo);
    // Reverses what the dialog left in Etiqueta; without ConfimadoEstorno set, this only clears
    // it.
    estornarEtiquetas(Etiqueta);
}

// ------------------------------------------------------------ lookups

double EstornoPesagem::gancheiraDaCaixa(const QString& numeroCaixa)
{
    db::Query q;
    q.setSql(consultas::leitura::verificaEtqGancheira());
    q.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(numeroCaixa);
    q.open();
    // Returns 0 for a box number that is in no rack, which the callers test for.
    return q.eof() ? 0 : q.fieldByName(QStringLiteral("ID_GANCHEIRA")).asFloat();
}

QStringList EstornoPesagem::etiquetasGancheira(double idGancheira)
{
    db::Query q;
    q.setSql(sql::etiquetasGancheira());
    q.paramByName(QStringLiteral("ID_GANCHEIRA")).setFloat(idGancheira);
    q.open();
    QStringList numeros;
    for (; !q.eof(); q.next())
        numeros << q.field(0).asString();
    return numeros;
}

bool EstornoPesagem::localizaEtiqueta(const QString& tipo, const QString& codigo, TEtiqueta& etiqueta)
{
    db::Query q;
    q.setSql(sql::etiqueta());
    q.paramByName(QStringLiteral("TIPO_ETIQUETA")).setString(tipo);
    q.paramByName(QStringLiteral("ETIQUETA")).setString(codigo);
    // The screen's own order, whatever row the list has moved to meanwhile.
    q.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
        .setFloat(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
    q.open();
    // A label that is not found leaves the caller's record untouched.
    if (q.eof())
        return false;
    // The kind of reversal and the confirmation belong to the caller, not to the row read, so they
    // are carried across the clearing.
    const TTipoEstorno tipoEstorno = etiqueta.tipoEstorno;
    const bool confirmado = etiqueta.ConfimadoEstorno;
    LimparEtiqueta(etiqueta);
    preencheDaLinha(q, etiqueta);
    etiqueta.tipoEstorno = tipoEstorno;
    etiqueta.ConfimadoEstorno = confirmado;
    etiqueta.CodigoBarras = q.fieldByName(QStringLiteral("ETIQUETA_RASTREABILIDADE")).asString();
    etiqueta.numeroLote = q.fieldByName(QStringLiteral("NUMERO_LOTE")).asString();
    etiqueta.idQuarteio = q.fieldByName(QStringLiteral("ID_QUARTEIO")).asFloat();
    etiqueta.idPesagemDesossa = q.fieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).asFloat();
    // Read without a lock, as nothing is being changed yet. This is the snapshot that estornar
    // later compares with the locked rows.
    etiqueta.pesagensLidas = pesagensDaEtiqueta(etiqueta, false);
    return true;
}

QList<double> EstornoPesagem::pesagensDaEtiqueta(const TEtiqueta& etiqueta, bool trava)
{
    db::Query q;
    // The locking form is for use inside a unit. Both forms must return the ids in the same order,
    // because estornar compares the two lists element by element.
    q.setSql(trava ? sql::travaPesagensDaCaixa() : sql::pesagensDaCaixa());
    q.paramByName(QStringLiteral("ID_PESAGEM_DESOSSA")).setFloat(etiqueta.idPesagemDesossa);
    q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(etiqueta.idLoteEntrada);
    q.open();
    QList<double> ids;
    for (; !q.eof(); q.next())
        ids << q.field(0).asFloat();
    return ids;
}

bool EstornoPesagem::etiquetasDaGancheira(double idGancheira, QList<TEtiqueta>& etiquetas)
{
    etiquetas.clear();
    for (const QString& numeroCaixa : etiquetasGancheira(idGancheira)) {
        TEtiqueta e;
        // All or nothing: one label missing from this order's weighings empties the list, so a
        // rack is not reversed in part.
        if (!localizaEtiqueta(QStringLiteral("C"), numeroCaixa, e)) {
            tela().ciclo.TocarSom(1);
            ExibeMensagemGrande(TextoPesagem::tr("Etiqueta de Gancheira não encontrada nessa Pesagem !"), 27);
            etiquetas.clear();
            return false;
        }
        e.ConfimadoEstorno = true;
        etiquetas << e;
    }
    // A rack without labels also returns false, here without a message.
    return !etiquetas.isEmpty();
}

// ------------------------------------------------------------ the reversal

void EstornoPesagem::estornarEtiquetas(TEtiqueta etiqueta)
{
    // The parameter is a copy, so clearing the member Etiqueta does not affect the reversal under
    // way, even when the caller passed that same member.
    const auto limpa = qScopeGuard([this] { LimparEtiqueta(Etiqueta); });
    if (etiqueta.ConfimadoEstorno)
        estornar({etiqueta});
}

void EstornoPesagem::estornarGancheira(const QList<TEtiqueta>& etiquetas)
{
    const auto limpa = qScopeGuard([this] { LimparEtiqueta(Etiqueta); });
    estornar(etiquetas);
}

EstornoPesagem::Preparado EstornoPesagem::prepara(const TEtiqueta& etiqueta)
{
    // Gathers what executa needs, before the unit begins. It may also change the product shown on
    // the screen, so it is more than a lookup.
    Preparado p;
    p.etiqueta = etiqueta;
    const int automatico =
        etiqueta.codigoProduto.isEmpty() ? 0 : tela().leitura.quarteioAutomatico(etiqueta.codigoProduto);
    const QString codigo = etiqueta.CodigoBarras.trimmed();
    // All of the first three conditions and one of the last three must hold. With stock version 1,
    // an automatic product and idQuarteio 42, the code "R123" is enough even if both flags are 0;
    // with idQuarteio 0 nothing is undone, whatever the code.
    p.estornaQuarteio = estado().versaoControleEstoque == 1 && automatico == 1 && etiqueta.idQuarteio != 0
                        && (codigo.startsWith(u'R') || etiqueta.flagProdutoComposto == 1 || etiqueta.flagDesossa == 1);
    // The quartering is undone for the carcass side it was made for, as
    // the recording wrote it (a side "A" read is 1; a weighing on the scale
    // has no slaughter record and no side), never as a code is spelt.
    if (p.estornaQuarteio) {
        db::Query q;
        q.setSql(sql::ladoDoQuarteio());
        q.paramByName(QStringLiteral("ID_QUARTEIO")).setFloat(etiqueta.idQuarteio);
        q.open();
        if (!q.eof()) {
            p.idRegistroAbate = q.fieldByName(QStringLiteral("ID_REGISTRO_ABATE"));
            p.banda = q.fieldByName(QStringLiteral("BANDA"));
        }
    }
    // The product of an automatic quartering goes back onto the screen.
    if (automatico == 1) {
        ui().Edit3->setText(etiqueta.codigoProduto);
        // Setting the text does not by itself run the field's exit handling, so it is called as if
        // the operator had left the field.
        tela().ordem.Edit3Exit();
    }
    return p;
}

void EstornoPesagem::estornar(const QList<TEtiqueta>& etiquetas)
{
    // Every label is prepared before the first row is locked, which keeps the screen work of
    // prepara out of the unit.
    QList<Preparado> preparados;
    for (const TEtiqueta& e : etiquetas)
        preparados << prepara(e);
    // One label that differs refuses the whole list. If a label showed weighings 10 and 11 and the
    // locked rows are now 10, 11 and 12, nothing is deleted; a label with no weighings read is
    // refused as well.
    bool mudou = false;
    {
        // The enclosing block ends the unit before any message or grid refresh, so neither takes
        // place inside it.
        UnidadePesagem unidade;
        // A reversal stands when the rows it deleted are gone (read under
        // their lock, which the old session holds while it still ends).
        unidade.confereGravacao([preparados] {
            // Looks only for the ids that were read, not for an empty box. If 10 and 11 were
            // deleted and the box now holds a new weighing 12, the reversal stands; if 11 is still
            // there, it does not.
            for (const Preparado& p : preparados)
                for (const double id : pesagensDaEtiqueta(p.etiqueta, true))
                    if (p.etiqueta.pesagensLidas.contains(id))
                        return false;
            return true;
        });
        // The rows to delete are locked first and must be those the label
        // showed: another terminal may have reversed it, and weighed the box
        // again, since it was read.
        for (const Preparado& p : preparados)
            mudou = mudou || p.etiqueta.pesagensLidas.isEmpty() ||
                    pesagensDaEtiqueta(p.etiqueta, true) != p.etiqueta.pesagensLidas;
        // The deletions of all the labels share one commit, so a failure in a later label does not
        // leave the earlier ones committed.
        if (!mudou) {
            for (const Preparado& p : preparados)
                executa(p);
            unidade.commit();
        }
    }
    if (mudou) {
        qCInfo(lcProduction, "estorno recusado: a pesagem %lld mudou desde a leitura",
               qint64(preparados.isEmpty() ? 0 : preparados.first().etiqueta.idPesagemDesossa));
        tela().ciclo.TocarSom(1);
        ExibeMensagemGrande(TextoPesagem::tr("Operação não permitida! Esta pesagem já foi estornada ou alterada em outro "
                                             "terminal. Leia a etiqueta novamente!"),
                            20);
        // The grids are read again on refusal too, so the operator sees what the other terminal
        // changed.
        tela().taras.AtualizaGrids();
        return;
    }
    for (const Preparado& p : preparados)
        qCInfo(lcProduction, "pesagem %lld estornada (caixa %lld)", qint64(p.etiqueta.idPesagemDesossa),
               qint64(p.etiqueta.idLoteEntrada));
    tela().taras.AtualizaGrids();
}

// Runs inside the unit opened by estornar and relies on its row locks. It commits nothing itself,
// and its statements depend on their order.
void EstornoPesagem::executa(const Preparado& p)
{
    const TEtiqueta& e = p.etiqueta;
    // The server's time and the user are fetched only when a quartering is undone; otherwise empty
    // values are bound.
    const QDateTime agora = p.estornaQuarteio ? DataHoraServidor() : QDateTime();
    const QString usuario = p.estornaQuarteio ? RetornaUsuario() : QString();
    // Binds the same full set of values for each statement, so a statement can use any of these
    // names, while a new parameter has to be added here. Returns the number of rows changed.
    auto roda = [&](const QString& texto) {
        db::Query q;
        q.setSql(texto);
        auto par = [&](const char* nome) -> db::Param& { return q.paramByName(QString::fromLatin1(nome)); };
        par("ID_PESAGEM_DESOSSA").setFloat(e.idPesagemDesossa);
        par("ID_LOTE_ENTRADA").setFloat(e.idLoteEntrada);
        par("ID_LOTE_ENTRADA_COMPOSICAO").setFloat(e.idLoteEntrada);
        par("ESPECIE_MOVIMENTO_COMPOSICAO").setString(e.especieMovimento);
        par("PESO_COMPOSICAO").setFloat(e.peso);
        par("SEQUENCIAL_PRODUTO").setFloat(e.sequencialProduto);
        par("TIPO_MOVIMENTO_COMPOSICAO").setString(e.tipoMovimento);
        par("NUMERO_CAIXA_COMPOSICAO").setString(e.numeroCaixa);
        par("ID_PARAMETRO_LOTE_COMPOSICAO").setFloat(e.idParametroLote);
        par("QUANTIDADE_COMPOSICAO").setFloat(e.quantidade);
        par("ID_LINHA_PRODUCAO_COMPOSICAO").setFloat(e.idLinhaProducao);
        par("CODIGO_ALMOXARIFADO_COMPOSICAO").setFloat(e.codigoAlmoxarifado);
        par("ID_QUARTEIO").setFloat(e.idQuarteio);
        par("DATA_ESTORNO").setDateTime(agora);
        par("USUARIO_ESTORNO").setString(usuario);
        par("ID_REGISTRO_ABATE").setValue(p.idRegistroAbate, db::ValueType::Float);
        par("BANDA").setValue(p.banda, db::ValueType::Float);
        q.execSql();
        return q.rowsAffected();
    };

    // A composed label goes back into stock with an entry of its own, once:
    // only a label its weighing took out of stock is put back.
    if (!e.CodigoBarras.trimmed().startsWith(u'R') && e.flagProdutoComposto == 1) {
        // The update doubles as the test: the stock entry is written only if exactly one row
        // changed. A label already put back changes 0 rows and gets no second entry.
        if (roda(sql::composicaoNaoCancelada()) == 1)
            roda(sql::composicaoEntradaEstoque());
    }

    // The weighings the label's reversal deletes (its own and every other
    // weighing of its box, locked when the unit began) are exactly those
    // whose stock movements go: no stock row outlives its weighing.
    QStringList ids;
    // Ids 101 and 102 become the text "101,102". The list is not empty here, because estornar
    // refuses a label whose pesagensLidas is empty.
    for (double id : e.pesagensLidas)
        ids << numero(id);
    const QString filtro = sql::filtroPesagens(ids.join(u','));
    // The current-account rows are released first, then the 'S' and 'E' rows are deleted, and the
    // weighings they belong to go last.
    roda(sql::soltaContaCorrente(filtro));
    roda(sql::apagaContaCorrente(filtro, u'S'));
    roda(sql::apagaContaCorrente(filtro, u'E'));
    roda(sql::apagaPesagens(filtro));

    // Uses the side and slaughter record that prepara read, together with the time and user
    // fetched above.
    if (p.estornaQuarteio) {
        roda(sql::estornaQuarteio());
        roda(sql::estornarQuarteioAutomatico());
    }
    // Runs for every label, composed or not. The row count is not checked, so changing no box is
    // not treated as an error.
    roda(sql::caixaNaoCancelada());
}
