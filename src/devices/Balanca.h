#pragma once
// TBalanca: reads a scale's messages one by one by positions (the generic
// layout), keeping the last weight, whether it is stable, and how many
// messages in a row repeated it.
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

struct TParametrizacaoPeriferico;

class TBalanca {
public:
    TBalanca() = default;

    qint16 PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(qint16 v) { FPosicaoCaracterEstabilizacao = v; }
    const QString& CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString& v) { FCaracterPesoEstavel = v; }
    qint16 PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(qint16 v) { FPosicaoInicioPeso = v; }
    qint16 TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(qint16 v) { FTamanhoPeso = v; }
    qint16 CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(qint16 v) { FCasasDecimaisPeso = v; }
    qint16 UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(qint16 v) { FUtilizaEstabilizacaoBalanca = v; }
    qint16 QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(qint16 v) { FQuantidadeVerificacoesPeso = v; }
    bool UtilizaProtocoloPrt1() const { return FUtilizaProtocoloPrt1; }
    void setUtilizaProtocoloPrt1(bool v) { FUtilizaProtocoloPrt1 = v; }

    long double PesoAnterior() const { return FPesoAnterior; }
    long double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool StringProcessada() const { return FStringProcessada; }
    bool PesoEstavelAnterior() const { return FPesoEstavelAnterior; }
    qint32 VezesPesoVerificado() const { return QuantidadeVezesPesoVerificado; }

    // Parses one message into Peso, PesoEstavel and StringProcessada; a
    // message whose field holds no weight is not taken (StringProcessada false).
    void processarString(const QVariant& mensagem);

private:
    // The weight of the message's field; none when the field holds no weight.
    std::optional<long double> pesoDoCampo(const QString& semQuebras) const;
    bool caracterEstavel(const QString& mensagem) const;

    qint16 FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    qint16 FPosicaoInicioPeso = 0;
    qint16 FTamanhoPeso = 0;
    qint16 FCasasDecimaisPeso = 0;
    qint16 FUtilizaEstabilizacaoBalanca = 0;
    qint16 FQuantidadeVerificacoesPeso = 0;
    long double FPesoAnterior = 0;
    long double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;
    bool FUtilizaProtocoloPrt1 = false;
    qint32 QuantidadeVezesPesoVerificado = 0;
};

// The scale parameters of the record put into the reader (16-bit values).
void ConfigurarBalancaGenerica(TBalanca& balanca, const TParametrizacaoPeriferico& r);

// Pascal's Copy: count characters from the 1-based index; an index below 1
// counts as 1, and what lies outside the text is left out.
QString CopiaTexto(const QString& texto, int indice, int quantidade);
