#pragma once
// What the slaughter destinations of the screen's order require of the raw
// material (Q_VerificaDestino), and the checks that apply it to the box and
// carcass of a label. A check that refuses shows its message, sets the
// screen's error flags and returns false (ConferirProcedencia: true).
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

#include <QString>
#include <QStringList>
#include <optional>

struct ParametrosGravacao;
class LeiturasAntecipadas;
struct DestinoEtiqueta;

class RequisitosDestino : public ParteTela {
public:
    explicit RequisitosDestino(TF_PesagemDesossaDetalhe& tela);

    // Stay open after a check; the next one reopens them with its own
    // parameters. Q_RegistroAbate is the screen's current carcass.
    db::Query Q_VerificaDestino;
    db::Query Q_RegistroAbate;
    db::Query Q_VerificaPH;
    db::Query Q_VerificaDesclassificacao;
    db::Query Q_ClassificacaoChile;
    // The motives of the last disqualification refused, joined.
    QString v_mensagens_motivos;

    // Reopens Q_VerificaDestino for the order (ID_ORDEM_PRODUCAO).
    void abreVerificaDestino(const db::Value& idOrdemProducao);
    // The same, bound and not run, for the screen's opening to send with its
    // other reads (counted as an opening for that order).
    db::Query& PreparaVerificaDestino(const db::Value& idOrdemProducao);
    // Q_VerificaDestino for the screen's order read with the confirmation's
    // other statements: the next opening for that order takes it instead of
    // reading again, unless esqueceAntecipado() came first.
    void antecipaVerificaDestino(LeiturasAntecipadas& leituras);
    void esqueceAntecipado();
    // Reopens it unless it was opened for that order since the count of
    // openings was `desde` (a unit that just read it reads it as it stands).
    void abreVerificaDestinoSeNaoLido(const db::Value& idOrdemProducao, quint64 desde);
    quint64 aberturasVerificaDestino() const { return aberturasVerificaDestino_; }
    // The label layout of the order's destinations (0 when none has one).
    double layoutDoDestino(const db::Value& idOrdemProducao);
    // The same layout from Q_VerificaDestino as it was last read.
    double layoutLido() const;

    // The box and carcass of the screen meet every requirement (band "1",
    // "2", or another text as it is).
    bool ValidarExigenciasDestino(const QString& banda);
    // The same for the box of a label code and the carcass given.
    bool ValidarExigenciasDestinoEtiqueta(const QString& etiqueta, qint64 idRegistroAbate, const QString& banda,
                                          qint64 idCarcacaPesagem);
    // Records the piece (Q_PrincipalGrava) only when its label passes the
    // checks; false: refused (the check showed its message), nothing recorded.
    bool GravarComExigenciasDestino(const ParametrosGravacao& parametros);
    // The raw material must come from the weighing list's slaughter date.
    bool DestinoExigeDataAbate();
    // The box read may be weighed as to its slaughter date.
    bool ConferirDataAbateCaixa();
    // The box read is refused for its procedence (true: refused).
    bool ConferirProcedencia();
    bool ProcedenciaPermitida(double idOrdemProducao, double idProcedencia);
    // The destination label of the current order and carcass, for the print.
    DestinoEtiqueta destinoEtiqueta();

private:
    struct ChavesCarcaca {
        qint64 idRegistroAbate;
        qint64 idCarcacaPesagem;
    };
    // The checks in their order, on the box in Q_LoteEntrada; with the keys
    // of a label (chaves) in place of the screen's.
    bool conferirExigencias(const QString& banda, const std::optional<ChavesCarcaca>& chaves);
    bool conferirLote();
    bool conferirProcedencias(const QString& letra);
    bool conferirDataAbate();
    bool conferirPH();
    bool conferirValoresPH();
    bool conferirDesclassificacao(const QString& letra);
    bool conferirCronologia();
    // The screen's carcass keys from the quartering of the box read.
    void buscaCarcacaPorQuarteio();
    // Reopens Q_RegistroAbate for the screen's carcass and box; without a band
    // the one it last had stays.
    void abreRegistroAbate(const std::optional<QString>& banda);
    bool temRegistro() const;
    db::Value registro(const QString& coluna) const;
    db::Value ordemProducao() const;
    int exige(const char* coluna) const;
    double valorDestino(const char* coluna) const;
    // The refusal: the message in large type, the error sound when asked,
    // erroEtqGancheira when asked during a hook rack, erroUSB and v_erro; false.
    bool recusar(const QString& texto, int fonte, bool som, bool sinalizaGancheira = false);

    // The checks run for a piece being recorded (GravarComExigenciasDestino).
    bool recusandoPeca_ = false;
    quint64 aberturasVerificaDestino_ = 0;
    std::optional<double> antecipadoPara_;
    double ordemVerificaDestino_ = 0;
};

// The band letter bound as :banda: "1" is "A", "2" is "B", any other text as it is.
QString letraBanda(const QString& banda);
// The allowed procedences as the message lists them: joined with commas, an
// entry with a blank, a comma or a double quote in double quotes.
QString listaProcedencias(const QStringList& siglas);
