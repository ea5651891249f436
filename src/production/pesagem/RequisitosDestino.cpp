/*
 * Decides whether a carcass or box may enter the current production order, by checking it against
 * what the order's destination demands. The demands are read into Q_VerificaDestino and the
 * carcass's slaughter register into Q_RegistroAbate; the single checks rely on both being opened
 * first. The two validation entry points prepare the label's data and run the chain in
 * conferirExigencias, where the first failed check ends in recusar and stops the rest.
 * GravarComExigenciasDestino puts a piece through the same chain before handing it on to be
 * recorded. The box date and provenance checks stand outside the chain and signal a refusal in
 * their own ways.
 */
#include "production/pesagem/RequisitosDestino.h"

#include "common/Interacao.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasRequisitosDestino.h"
#include "production/pesagem/EtiquetasTela.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QLocale>
#include <QScopeGuard>

namespace {

const QString DATA_ABATE = QStringLiteral("DATA_ABATE");
const QString ID_ORDEM_PRODUCAO = QStringLiteral("ID_ORDEM_PRODUCAO");
const QString ID_DESTINO_ABATE = QStringLiteral("ID_DESTINO_ABATE");
const QString ID_DESTINO_PROCEDENCIA = QStringLiteral("ID_DESTINO_PROCEDENCIA");
const QString ID_REGISTRO_ABATE = QStringLiteral("ID_REGISTRO_ABATE");
const QString BANDA = QStringLiteral("BANDA");

// A null date gives an empty text, so a message shows a blank in its place.
QString dataTexto(const db::Value& v) { return v.isNull() ? QString() : v.asDate().toString(QStringLiteral("dd/MM/yyyy")); }

// The shortest general decimal form, with the locale's separator (6, 5.8).
QString numeroTexto(double v) { return QLocale().toString(v, 'g', QLocale::FloatingPointShortest); }

// An empty text is bound as null, as the host's database reads it.
db::Value textoOuNulo(const QString& texto) { return texto.isEmpty() ? db::Value() : db::Value(texto); }

} // namespace

// Any text other than "1" or "2" comes back unchanged, so an empty band stays empty and a letter
// stays that letter.
QString letraBanda(const QString& banda)
{
    if (banda == u"1")
        return QStringLiteral("A");
    if (banda == u"2")
        return QStringLiteral("B");
    return banda;
}

QString listaProcedencias(const QStringList& siglas)
{
    QStringList entradas;
    for (const QString& sigla : siglas) {
        // A name with a space, comma or quote is put in quotes, with its inner quotes doubled, so
        // the commas between entries stay unambiguous: AB and C D give AB,"C D".
        const bool aspas = sigla.contains(u' ') || sigla.contains(u',') || sigla.contains(u'"');
        entradas << (aspas ? u'"' + QString(sigla).replace(u'"', QStringLiteral("\"\"")) + u'"' : sigla);
    }
    return entradas.join(u',').trimmed();
}

RequisitosDestino::RequisitosDestino(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    // The statements are set once here; the methods below close a query, bind its parameters and
    // open it again for each use.
    Q_VerificaDestino.setSql(consultas::destino::verificaDestino());
    Q_VerificaDestino.setPrepared(true); // read for every piece: planned once per session
    Q_RegistroAbate.setSql(consultas::destino::registroAbate());
    Q_VerificaPH.setSql(consultas::destino::verificaPH());
    Q_VerificaDesclassificacao.setSql(consultas::destino::verificaDesclassificacao());
    Q_ClassificacaoChile.setSql(consultas::destino::classificacaoChile());
}

// Hands the query over to be read together with others and notes the order it was bound for, so
// that abreVerificaDestino can recognise the result as its own.
void RequisitosDestino::antecipaVerificaDestino(LeiturasAntecipadas& leituras)
{
    const db::Value idOrdemProducao = ordemProducao();
    Q_VerificaDestino.close();
    Q_VerificaDestino.paramByName(ID_ORDEM_PRODUCAO).setValue(idOrdemProducao);
    leituras.antecipaPropria(Q_VerificaDestino);
    antecipadoPara_ = idOrdemProducao.asFloat();
}

// After this the next abreVerificaDestino reads the database itself, even if the query is still
// open for the same order.
void RequisitosDestino::esqueceAntecipado() { antecipadoPara_.reset(); }

void RequisitosDestino::abreVerificaDestino(const db::Value& idOrdemProducao)
{
    // Read with the confirmation's other statements just before: this is that opening.
    const bool antecipado = antecipadoPara_ == idOrdemProducao.asFloat() && Q_VerificaDestino.active();
    // The early reading serves one call only: a second call for the same order reads afresh. An
    // empty antecipadoPara_ equals no order, so without an early reading the query is opened
    // below.
    antecipadoPara_.reset();
    if (antecipado) {
        // Counted just as in PreparaVerificaDestino, so that abreVerificaDestinoSeNaoLido also
        // recognises a reading made ahead.
        ++aberturasVerificaDestino_;
        ordemVerificaDestino_ = idOrdemProducao.asFloat();
        return;
    }
    PreparaVerificaDestino(idOrdemProducao).open();
}

// Leaves the query bound but closed, and the caller has to open it. The opening is already counted
// here, which is why abreVerificaDestinoSeNaoLido tests active() as well.
db::Query& RequisitosDestino::PreparaVerificaDestino(const db::Value& idOrdemProducao)
{
    Q_VerificaDestino.close();
    Q_VerificaDestino.paramByName(ID_ORDEM_PRODUCAO).setValue(idOrdemProducao);
    ++aberturasVerificaDestino_;
    ordemVerificaDestino_ = idOrdemProducao.asFloat();
    return Q_VerificaDestino;
}

// desde is a value of the opening counter noted earlier. If it was 7 and order 120 has been opened
// since, making it 8, a call with 120 and 7 reuses the result; 121 and 7, or 120 and 8, read
// again.
void RequisitosDestino::abreVerificaDestinoSeNaoLido(const db::Value& idOrdemProducao, quint64 desde)
{
    if (aberturasVerificaDestino_ == desde || !Q_VerificaDestino.active() ||
        ordemVerificaDestino_ != idOrdemProducao.asFloat())
        abreVerificaDestino(idOrdemProducao);
}

double RequisitosDestino::layoutDoDestino(const db::Value& idOrdemProducao)
{
    abreVerificaDestino(idOrdemProducao);
    return layoutLido();
}

// Reads the row already there, so the query must have been opened for the right order;
// layoutDoDestino does that first.
double RequisitosDestino::layoutLido() const { return Q_VerificaDestino.fieldByName(QStringLiteral("LAYOUT")).asFloat(); }

db::Value RequisitosDestino::ordemProducao() const
{
    return tela().ordem.Q_OrdemProducao.fieldByName(ID_ORDEM_PRODUCAO);
}

// Takes the value from the current row of Q_VerificaDestino, so the answer belongs to whichever
// order was opened last. Callers mostly compare it with 1.
int RequisitosDestino::exige(const char* coluna) const
{
    return int(Q_VerificaDestino.fieldByName(QLatin1String(coluna)).asInteger());
}

double RequisitosDestino::valorDestino(const char* coluna) const
{
    return Q_VerificaDestino.fieldByName(QLatin1String(coluna)).asFloat();
}

bool RequisitosDestino::temRegistro() const { return Q_RegistroAbate.active() && !Q_RegistroAbate.eof(); }

// Without a register this gives a null value, so callers can read a column without testing
// temRegistro() first.
db::Value RequisitosDestino::registro(const QString& coluna) const
{
    return temRegistro() ? Q_RegistroAbate.fieldByName(coluna) : db::Value();
}

void RequisitosDestino::abreRegistroAbate(const std::optional<QString>& banda)
{
    const LeituraEtiqueta& leitura = tela().leitura;
    Q_RegistroAbate.close();
    // Both keys come from the label reading, so the carcass ids and the box have to be settled
    // before this method is called.
    Q_RegistroAbate.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setFloat(leitura.id_carcaca_pesagem);
    Q_RegistroAbate.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setValue(leitura.caixa(QStringLiteral("ID_LOTE_ENTRADA")), db::ValueType::Float);
    // Three cases: a band given is bound, an empty one is bound as null, and no band at all keeps
    // the one bound by an earlier call, with null only if none was ever bound.
    if (banda)
        Q_RegistroAbate.paramByName(BANDA).setValue(textoOuNulo(*banda), db::ValueType::Text);
    else if (!Q_RegistroAbate.paramByName(BANDA).bound())
        Q_RegistroAbate.paramByName(BANDA).clear(db::ValueType::Text);
    Q_RegistroAbate.open();
}

// Returns false in every case, so a check can refuse and return in one statement. The reader and
// the flags are set before the message is shown.
bool RequisitosDestino::recusar(const QString& texto, int fonte, bool som, bool sinalizaGancheira)
{
    // recusandoPeca_ forces the sound while GravarComExigenciasDestino runs, even for checks that
    // ask for none, such as conferirLote.
    if (som || recusandoPeca_)
        tela().ciclo.TocarSom(1);
    if (sinalizaGancheira && estado().lendo_gancheira)
        estado().erroEtqGancheira = true;
    rearmaLeitor();
    estado().v_erro = true;
    Interacao::Pedido pedido;
    pedido.texto = texto;
    pedido.fonte = fonte;
    pedido.linhas = true;
    Interacao::atual().mensagem(pedido);
    return false;
}

bool RequisitosDestino::ValidarExigenciasDestino(const QString& banda)
{
    abreVerificaDestino(ordemProducao());
    // In reader mode outside a hook rack the box opened by the reading is used as it stands; in
    // the other cases it is opened again.
    if (modo() != feLeitor || estado().lendo_gancheira)
        tela().leitura.reabreLoteEntrada();
    // Without keys the chain uses the carcass ids that the label reading left in leitura.
    return conferirExigencias(banda, std::nullopt);
}

bool RequisitosDestino::ValidarExigenciasDestinoEtiqueta(const QString& etiqueta, qint64 idRegistroAbate,
                                                         const QString& banda, qint64 idCarcacaPesagem)
{
    LeituraEtiqueta& leitura = tela().leitura;
    abreVerificaDestino(ordemProducao());
    // An empty code holds no box number: there is nothing to cut.
    leitura.abreLoteEntrada(etiqueta.isEmpty() || etiqueta.startsWith(u'R') ? etiqueta : leitura.CortarNumeroCaixa(etiqueta));
    // These keys replace the ids held in leitura if the destination has a demand that needs them.
    return conferirExigencias(banda, ChavesCarcaca{idRegistroAbate, idCarcacaPesagem});
}

bool RequisitosDestino::conferirExigencias(const QString& banda, const std::optional<ChavesCarcaca>& chaves)
{
    LeituraEtiqueta& leitura = tela().leitura;
    const QString letra = letraBanda(banda);

    // Operation R and movement form S are exempt from the whole chain. This return, like the next
    // one, comes before abreRegistroAbate, so Q_RegistroAbate keeps what an earlier call read.
    if (lista().ordem(QStringLiteral("OPERACAO")).asString() == u"R" || estado().vFormaMovimentacao == u"S")
        return true;
    // A box tied to a PCP table item or a reception item passes unchecked, unless its number
    // begins with R or it has a quartering id.
    if (leitura.temCaixa() &&
        (!leitura.caixa(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull() ||
         !leitura.caixa(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).isNull()) &&
        !leitura.caixa(QStringLiteral("NUMERO_CAIXA")).asString().startsWith(u'R') &&
        leitura.caixa(QStringLiteral("ID_QUARTEIO")).isNull())
        return true;

    // Only these four demands need the carcass to be identified; without them an unknown register
    // id is no reason to refuse.
    if (exige("DATA_ABATE") == 1 || exige("PH") == 1 || exige("TEMPO_MATURACAO") == 1 || exige("EXIGENCIA_CRONOLOGIA") == 1) {
        bool buscar = leitura.id_registro_abate <= 0;
        // Given keys overwrite the ids of the reading, and one missing key is enough to start a
        // search: 350 and 0 searches, 350 and 12 does not. Without keys only the register id
        // decides.
        if (chaves) {
            leitura.id_registro_abate = double(chaves->idRegistroAbate);
            leitura.id_carcaca_pesagem = double(chaves->idCarcacaPesagem);
            buscar = chaves->idRegistroAbate <= 0 || chaves->idCarcacaPesagem <= 0;
        }
        if (buscar)
            buscaCarcacaPorQuarteio();
        // The search may have found nothing. Keys 350 and 0 then still pass with register 350,
        // while 0 and 0 are refused here.
        if (leitura.id_registro_abate <= 0)
            return recusar(TextoPesagem::tr(
                               "A etiqueta lida não foi gerada pela pesagem de Quarteio!\rNão é possível obter dados "
                               "necessários para validação de exigências do destino informado nos Itens da Ordem de Venda "
                               "desta O.P. !\rEsta etiqueta não pode ser lida nesta O.P.!"),
                           16, true);
    }

    // Opened only now, because it binds the carcass id that the search above may have changed.
    abreRegistroAbate(letra);
    // The && stops at the first refusal, so a single message is shown and the later checks do not
    // run.
    return conferirLote() && conferirProcedencias(letra) && conferirDataAbate() && conferirPH() &&
           conferirDesclassificacao(letra) && conferirCronologia();
}

void RequisitosDestino::buscaCarcacaPorQuarteio()
{
    LeituraEtiqueta& leitura = tela().leitura;
    db::Query q;
    q.setSql(consultas::destino::carcacaPorQuarteio());
    q.paramByName(QStringLiteral("NUMERO_CAIXA")).setValue(leitura.caixa(QStringLiteral("NUMERO_CAIXA")), db::ValueType::Text);
    q.open();
    // With no match both ids keep their values, and conferirExigencias judges by them.
    if (q.eof())
        return;
    leitura.id_registro_abate = q.fieldByName(ID_REGISTRO_ABATE).asFloat();
    leitura.id_carcaca_pesagem = q.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asFloat();
}

bool RequisitosDestino::conferirLote()
{
    db::Query q;
    q.setSql(consultas::destino::desclassificaLote());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setInteger(registro(QStringLiteral("ID_LOTE_ABATE")).asInteger());
    q.paramByName(ID_ORDEM_PRODUCAO).setInteger(ordemProducao().asInteger());
    q.open();
    const QString desclassifica = q.fieldByName(QStringLiteral("DESCLASSIFICA_LOTE")).asString();
    // The column holds the market named in the message; an empty text means the lot is not
    // disqualified for this order.
    if (desclassifica.isEmpty())
        return true;
    return recusar(TextoPesagem::tr("Operação não permitida!\rEsta carcaça pertence a um lote desclassificado para o Mercado de "
                                    "Destino %1!")
                       .arg(desclassifica),
                   18, false);
}

bool RequisitosDestino::conferirProcedencias(const QString& letra)
{
    // Without a register there is no provenance to compare, so this check lets the piece pass.
    if (!temRegistro())
        return true;
    db::Query q;
    q.setSql(consultas::destino::procedenciasPermitidas());
    q.paramByName(ID_ORDEM_PRODUCAO).setValue(ordemProducao(), db::ValueType::Float);
    q.paramByName(ID_DESTINO_PROCEDENCIA).setValue(registro(ID_DESTINO_PROCEDENCIA), db::ValueType::Float);
    q.open();
    // habilitadoUE governs only two refusals, for missing rows and for PERMITIR at 0. The Chile
    // classification is checked with or without it.
    const bool ue = estado().habilitadoUE;
    if (q.eof() && ue)
        return recusar(TextoPesagem::tr("Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta "
                                      "Ordem de Produção.\rAcesse o cadastro de \"Destino Abate\" e informe as procedências "
                                      "permitidas!!!"),
                       18, false, true);
    // Each row has to pass: one refusing row is enough, and the rows after it are not read.
    for (; !q.eof(); q.next()) {
        auto t = [&](const char* coluna) { return q.fieldByName(QLatin1String(coluna)).asString(); };
        if (q.fieldByName(QStringLiteral("PERMITIR")).asInteger() == 0 && ue)
            return recusar(TextoPesagem::tr("O Mercado Destino \"%1\" - %2 da O.V. não permite carcaças habilitada para \"%3\" - %4")
                               .arg(t("SIGLA_DESTINO"), t("DESCRICAO_DESTINO"), t("SIGLA_PROCEDENCIA"), t("DESCRICAO_PROCEDENCIA")),
                           18, false);
        if (q.fieldByName(QStringLiteral("EXIGE_CLASSIFICACAO_CHILE")).asInteger() == 1) {
            // Band A reads the classification of side A; any other text, an empty one included,
            // reads that of side B.
            const QString classificacao =
                registro(letra == u"A" ? QStringLiteral("CLASSIFICACAO_CHILE_A") : QStringLiteral("CLASSIFICACAO_CHILE_B")).asString();
            Q_ClassificacaoChile.close();
            Q_ClassificacaoChile.paramByName(ID_DESTINO_PROCEDENCIA).setValue(q.fieldByName(ID_DESTINO_PROCEDENCIA), db::ValueType::Float);
            Q_ClassificacaoChile.paramByName(ID_DESTINO_ABATE).setValue(q.fieldByName(ID_DESTINO_ABATE), db::ValueType::Float);
            Q_ClassificacaoChile.paramByName(QStringLiteral("CLASSIFICACAO")).setValue(textoOuNulo(classificacao), db::ValueType::Text);
            Q_ClassificacaoChile.open();
            // The query looks for the classification among those accepted for this provenance and
            // destination, so finding no row is the refusal.
            if (Q_ClassificacaoChile.eof())
                return recusar(TextoPesagem::tr("O Mercado Destino \"%1\" da O.V. não permite a Classificação Chile \"%2\"")
                                   .arg(t("DESCRICAO_DESTINO"), classificacao),
                               18, false);
        }
    }
    return true;
}

bool RequisitosDestino::conferirDataAbate()
{
    if (exige("DATA_ABATE") != 1)
        return true;
    const db::Value dataLista = lista().ordem(DATA_ABATE);
    // An order without a date is refused before any comparison, with a message that says where to
    // enter it.
    if (dataLista.isNull())
        return recusar(TextoPesagem::tr("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção "
                                      "na Aba \"Lote Matéria-Prima\"."),
                       20, true);
    const db::Value dataRegistro = registro(DATA_ABATE);
    // A missing register counts as a different date: the piece is refused and the message shows a
    // blank for the carcass. The comparison includes any time of day held in the values.
    if (temRegistro() && dataRegistro.asDateTime() == dataLista.asDateTime())
        return true;
    // ORDEM_EXPORTACAO changes only the wording here; the refusal is already decided.
    const QString exigencia = exige("ORDEM_EXPORTACAO") == 1
                                  ? TextoPesagem::tr("E o destino informado na Ordem de Venda exige que essas datas sejam iguais!")
                                  : TextoPesagem::tr("E o destino M.I. exige que essas datas sejam iguais!");
    return recusar(TextoPesagem::tr("A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). \r%3")
                       .arg(dataTexto(dataLista), dataTexto(dataRegistro), exigencia),
                   20, true);
}

bool RequisitosDestino::conferirPH()
{
    const bool ph = exige("PH") == 1, maturacao = exige("TEMPO_MATURACAO") == 1;
    if (!ph && !maturacao)
        return true;
    Q_VerificaPH.close();
    Q_VerificaPH.paramByName(ID_REGISTRO_ABATE).setFloat(tela().leitura.id_registro_abate);
    Q_VerificaPH.open();
    // One reading serves both demands, so a carcass with no pH row is refused even when only
    // maturation is demanded.
    if (Q_VerificaPH.eof())
        return recusar(TextoPesagem::tr("PH não informado para esta Carcaça!\rData Abate: %1\rSequência: %2")
                           .arg(dataTexto(registro(DATA_ABATE)), registro(QStringLiteral("SEQUENCIA_ABATE")).asString()),
                       22, true);
    auto leituraPH = [&](const char* coluna) { return Q_VerificaPH.fieldByName(QLatin1String(coluna)); };
    if (ph && !conferirValoresPH())
        return false;
    if (maturacao) {
        // conferirValoresPH may have walked to the last row and beyond, so the query goes back to
        // the first one, from which maturation and hours are taken.
        Q_VerificaPH.first();
        if (leituraPH("MATURACAO").asInteger() == 0)
            return recusar(TextoPesagem::tr("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!"),
                           22, true);
        const double horas = leituraPH("HORAS").asFloat(), exigidas = valorDestino("QTDE_TEMPO_MATURACAO");
        // Reaching the exact time passes: with 24 hours demanded, 24 is accepted and 23.5 is
        // refused.
        if (horas < exigidas)
            return recusar(TextoPesagem::tr("A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o fechamento e "
                                            "a abertura da câmara (%2) - %3 hora(s) -. \rE o destino informado na Ordem de Venda "
                                            "exige que seja maior ou igual.!!")
                               .arg(numeroTexto(exigidas), leituraPH("CAMARA").asString(), numeroTexto(horas)),
                           20, true);
    }
    return true;
}

bool RequisitosDestino::conferirValoresPH()
{
    Q_VerificaPH.first();
    const QString resultado = Q_VerificaPH.fieldByName(QStringLiteral("RESULTADO_CLASSIFICACAO")).asString();
    // Without habilitadoUE the measured values are not compared: the result text of the first row
    // decides. Model 2 and above accept only EX, model 1 refuses only NE, and a lower model
    // accepts anything.
    if (!estado().habilitadoUE) {
        const int modelo = exige("MODELO_RASTREABILIDADE");
        if (modelo >= 2 && resultado != u"EX")
            return recusar(TextoPesagem::tr("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \rE o "
                                          "destino informado na Ordem de Venda exige que o PH seja verificado.!!"),
                           20, true);
        if (modelo == 1 && resultado == u"NE")
            return recusar(TextoPesagem::tr("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável "
                                          "na Digitação de PH. \rE o destino informado na Ordem de Venda exige que o PH seja "
                                          "verificado.!!"),
                           20, true);
        return true;
    }
    // The first row's maturation flag picks the range that is then used for all rows.
    const bool maturada = Q_VerificaPH.fieldByName(QStringLiteral("MATURACAO")).asInteger() == 1;
    const double minimo = valorDestino(maturada ? "MINIMO_PH_MATURADO" : "MINIMO_PH");
    const double maximo = valorDestino(maturada ? "MAXIMO_PH_MATURADO" : "MAXIMO_PH");
    for (; !Q_VerificaPH.eof(); Q_VerificaPH.next()) {
        const db::Value valor = Q_VerificaPH.fieldByName(QStringLiteral("VALOR_PH"));
        // Both limits are included: with a range of 5.4 to 5.8, a reading of 5.8 passes and 5.9 is
        // refused. One reading outside it refuses the carcass.
        if (valor.asFloat() < minimo || valor.asFloat() > maximo)
            return recusar(TextoPesagem::tr("Esta carcaça não está classificada por PH!\rPH Carcaça = %1\rPH Mercado Destino = %2 a %3")
                               .arg(valor.asString(), numeroTexto(minimo), numeroTexto(maximo)),
                           22, true);
    }
    return true;
}

bool RequisitosDestino::conferirDesclassificacao(const QString& letra)
{
    // Runs if either the destination asks for it or habilitadoUE is on.
    if (exige("CLASSIFICADO_ABATE") != 1 && !estado().habilitadoUE)
        return true;
    Q_VerificaDesclassificacao.close();
    Q_VerificaDesclassificacao.paramByName(ID_REGISTRO_ABATE).setFloat(tela().leitura.id_registro_abate);
    Q_VerificaDesclassificacao.paramByName(ID_ORDEM_PRODUCAO).setValue(ordemProducao(), db::ValueType::Float);
    Q_VerificaDesclassificacao.paramByName(BANDA).setValue(textoOuNulo(letra), db::ValueType::Text);
    Q_VerificaDesclassificacao.open();
    // Each row is one reason for disqualification, so no rows means the carcass passes.
    if (Q_VerificaDesclassificacao.eof())
        return true;
    // The text is a member and outlives the call, so it is emptied first; otherwise reasons of an
    // earlier carcass would be joined to these.
    v_mensagens_motivos.clear();
    QString sigla;
    for (; !Q_VerificaDesclassificacao.eof(); Q_VerificaDesclassificacao.next()) {
        const QString motivo = Q_VerificaDesclassificacao.fieldByName(QStringLiteral("MOTIVO_DESCLASSIFICACAO")).asString();
        v_mensagens_motivos += (v_mensagens_motivos.size() < 2 ? QString() : QStringLiteral(" , ")) + motivo;
        sigla = Q_VerificaDesclassificacao.fieldByName(QStringLiteral("SIGLA_MERCADO")).asString();
    }
    return recusar(TextoPesagem::tr("Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino %1\rMotivo(s) :%2")
                       .arg(sigla, v_mensagens_motivos),
                   18, false);
}

bool RequisitosDestino::conferirCronologia()
{
    if (exige("EXIGENCIA_CRONOLOGIA") != 1)
        return true;
    const LeituraEtiqueta& leitura = tela().leitura;
    const double minimo = valorDestino("MES_MININO_CRONOLOGIA"), maximo = valorDestino("MES_MAXIMO_CRONOLOGIA");
    // The carcass's whole range of months must lie inside the destination's, ends included: 20 to
    // 30 fits into 0 to 30, while 20 to 36 does not.
    if (minimo <= leitura.minimoMesesCronologia && maximo >= leitura.maximoMesesCronologia)
        return true;
    return recusar(TextoPesagem::tr("Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda que prevê "
                                    "Cronologia de \"%3 à %4\". \rO destino informado na Ordem de Venda exige que a Cronologia "
                                    "seja válida!!")
                       .arg(numeroTexto(leitura.minimoMesesCronologia), numeroTexto(leitura.maximoMesesCronologia),
                            Q_VerificaDestino.fieldByName(QStringLiteral("MES_MININO_CRONOLOGIA")).asString(),
                            Q_VerificaDestino.fieldByName(QStringLiteral("MES_MAXIMO_CRONOLOGIA")).asString()),
                   18, true);
}

bool RequisitosDestino::GravarComExigenciasDestino(const ParametrosGravacao& parametros)
{
    // A piece refused as it is recorded is a weighing refused: always with the error sound.
    recusandoPeca_ = true;
    // Clears the flag on every way out, the early return included, so that later refusals go back
    // to their own choice of sound.
    const auto fim = qScopeGuard([this] { recusandoPeca_ = false; });
    // A piece without a band gives an empty text, which is later bound as null; band 1 becomes "1"
    // and then the letter A.
    const QString banda = parametros.BANDA ? QString::number(qint64(*parametros.BANDA)) : QString();
    // A missing register becomes 0, which conferirExigencias takes as unknown and looks up by box
    // number when the destination needs it.
    const double registro = parametros.ID_REGISTRO_ABATE.value_or(0);
    // Only a quartering binds the carcass weighing: a piece of the screen's
    // carcass is checked with the carcass its label reading found.
    const double carcaca = parametros.id_carcaca_pesagem.value_or(registro == estado().id_registro_abate ? estado().id_carcaca_pesagem : 0);
    if (!ValidarExigenciasDestinoEtiqueta(parametros.ETIQUETA_RASTREABILIDADE.value_or(QString()), qint64(registro), banda,
                                          qint64(carcaca)))
        return false;
    // Reached only after the whole chain has passed; a refused piece is not handed on.
    gravacao::PrincipalGravaAdiada(parametros);
    return true;
}

bool RequisitosDestino::DestinoExigeDataAbate()
{
    // Besides answering, this leaves Q_VerificaDestino open for the current order, replacing what
    // was read before.
    abreVerificaDestino(ordemProducao());
    // Unless the parameter is 1, the date is demanded whatever the destination says.
    if (tela().ciclo.parametro(QStringLiteral("DATA_ABATE_MERCADO_DESTINO")).asInteger() != 1)
        return true;
    // An export order goes by its destination's own flag; for the others the domestic market
    // setting below decides.
    if (exige("ORDEM_EXPORTACAO") != 0)
        return exige("DATA_ABATE") == 1;
    db::Query q;
    q.setSql(consultas::destino::dataAbateMercadoInterno());
    q.open();
    // With no setting stored the date is demanded.
    return q.eof() || q.fieldByName(DATA_ABATE).asInteger() == 1;
}

bool RequisitosDestino::ConferirDataAbateCaixa()
{
    const LeituraEtiqueta& leitura = tela().leitura;
    const db::Value dataLista = lista().ordem(DATA_ABATE);
    const db::Value dataCaixa = leitura.caixa(DATA_ABATE);
    // With either date missing there is nothing to compare, and the box passes.
    if (dataLista.isNull() || dataCaixa.isNull())
        return true;
    db::Query q;
    q.setSql(consultas::destino::caixaDeQuarteioComRegistro());
    q.paramByName(QStringLiteral("NUMERO_CAIXA")).setValue(leitura.caixa(QStringLiteral("NUMERO_CAIXA")), db::ValueType::Text);
    q.open();
    // A box found by this query passes here without its date being compared.
    if (!q.eof())
        return true;
    // The destination is asked first, so Q_VerificaDestino is opened again even when the dates
    // turn out equal.
    if (!DestinoExigeDataAbate() || dataLista.asDateTime() == dataCaixa.asDateTime())
        return true;

    // This refusal does not go through recusar and leaves v_erro alone, so the caller has to act
    // on the false returned.
    tela().ciclo.TocarSom(1);
    rearmaLeitor();
    if (estado().lendo_gancheira)
        estado().erroEtqGancheira = true;
    Interacao::Pedido pedido;
    pedido.texto = TextoPesagem::tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(dataTexto(dataCaixa));
    pedido.fonte = 15;
    Interacao::atual().mensagem(pedido);
    // With CheckBox2 ticked the code field is emptied and enabled for another read; it takes the
    // focus only if it can be seen.
    if (ui().CheckBox2->isChecked()) {
        ui().Edit6->setEnabled(true);
        ui().Edit6->clear();
        estado().CodBarra.clear();
        if (ui().Edit6->isVisible())
            ui().Edit6->setFocus();
    }
    return false;
}

// Returns true when the provenance is refused. The message has been shown by then, but clearing
// the code and setting v_erro are left to the caller.
bool RequisitosDestino::ConferirProcedencia()
{
    // No band is given, so the one last bound stays in force. The register is opened before the
    // line's setting is read and stays open even when validation is off.
    abreRegistroAbate(std::nullopt);
    db::Query q;
    q.setSql(consultas::destino::ativarValidacaoProcedencia());
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")), db::ValueType::Float);
    q.open();
    if (q.eof() || q.fieldByName(QStringLiteral("ATIVAR_VALIDACAO_PROCEDENCIA")).asInteger() != 1)
        return false;
    if (ProcedenciaPermitida(ordemProducao().asFloat(), registro(ID_DESTINO_PROCEDENCIA).asFloat()))
        return false;
    ui().Edit6->setEnabled(true);
    return true;
}

// Silent when the provenance is permitted; otherwise it shows the message itself, naming the
// provenance and those the order accepts.
bool RequisitosDestino::ProcedenciaPermitida(double idOrdemProducao, double idProcedencia)
{
    db::Query q;
    q.setSql(consultas::destino::procedenciaDaOrdem());
    // The provenance id is bound as a slaughter destination id, here and in the look-up of its
    // name below.
    q.paramByName(ID_DESTINO_ABATE).setFloat(idProcedencia);
    q.paramByName(ID_ORDEM_PRODUCAO).setFloat(idOrdemProducao);
    q.open();
    if (!q.eof())
        return true;

    // The same query object is used for a second statement, so it is closed before its text
    // changes.
    q.close();
    q.setSql(consultas::destino::siglaDestino());
    q.paramByName(ID_DESTINO_ABATE).setFloat(idProcedencia);
    q.open();
    const QString sigla = q.eof() ? QString() : q.fieldByName(QStringLiteral("SIGLA")).asString().trimmed();

    db::Query siglas;
    siglas.setSql(consultas::destino::siglasProcedenciasDaOrdem());
    siglas.paramByName(ID_ORDEM_PRODUCAO).setFloat(idOrdemProducao);
    siglas.open();
    // Inside this function the local name hides the method lista().
    QStringList lista;
    for (; !siglas.eof(); siglas.next())
        lista << siglas.fieldByName(QStringLiteral("SIGLA")).asString();
    // With no provenance permitted, a sentence takes the place of the list inside the message.
    const QString permitidas = lista.isEmpty()
                                   ? TextoPesagem::tr("Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.")
                                   : listaProcedencias(lista);
    Interacao::atual().mensagemDlg(TextoPesagem::tr("Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"%1\" e não "
                                                    "está permitida para esta Ordem de Produção! Procedências permitidas: (%2)!")
                                       .arg(sigla, permitidas),
                                   Interacao::Icone::Erro, QMessageBox::Ok);
    tela().setFocus();
    return false;
}

// Opens nothing: it gathers what the last destination and register readings left, so it should
// follow the checks of the same piece. Without an open destination row, layout and ativo keep
// their defaults; without a register its two values are null.
DestinoEtiqueta RequisitosDestino::destinoEtiqueta()
{
    DestinoEtiqueta destino;
    if (Q_VerificaDestino.active() && !Q_VerificaDestino.eof()) {
        destino.layout = Q_VerificaDestino.fieldByName(QStringLiteral("LAYOUT"));
        destino.ativo = Q_VerificaDestino.fieldByName(QStringLiteral("ATIVO"));
    }
    destino.loteEtiqueta = registro(QStringLiteral("LOTE_ETIQUETA"));
    destino.dia = registro(QStringLiteral("DIA"));
    destino.dataProducao = lista().ordem(QStringLiteral("DATA")).asDate();
    destino.dataAbate = lista().ordem(DATA_ABATE).asDate();
    return destino;
}
