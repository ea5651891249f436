#pragma once
// The weighing record: the recording statement Q_PrincipalGrava that writes
// one piece (the composite box consumed, the automatic quartering with its
// box, the hook-rack tare of the box, the weighing row and the box the piece
// came from consumed), the capote registration after each piece, the next
// weighing number of an order, the quartering box number and the log row of
// a questioned weighing. Every statement runs in whatever transaction is
// open; a piece's recording is one call of the host's procedure, so one
// round trip, and a failure anywhere in it raises the database's error.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace db { class Query; }

// Q_PrincipalGrava's parameters for one piece, named as the statement names
// them. Made fresh for every piece: what the piece does not supply stays
// null and the three switches 0, so nothing carries over from an earlier
// piece or weighing.
struct ParametrosGravacao {
    using Numero = std::optional<double>;
    using Texto = std::optional<QString>;
    using Data = std::optional<QDate>;
    using DataHora = std::optional<QDateTime>;
    using Inteiro = std::optional<qint32>;

    // 1: the composite box read with the piece leaves stock first.
    int PRODUTO_COMPOSTO = 0;
    Numero ID_LOTE_ENTRADA_COMPOSTO;
    Texto especie_movimento_composicao;
    Numero peso_composicao;
    Texto tipo_movimento_composicao;
    Texto numero_caixa_composicao;
    Numero id_parametro_lote_composicao;
    Numero quantidade_composicao;
    Numero id_linha_producao_composicao;
    Numero codigo_almoxarifado_composicao;

    // 1: a quartering is recorded with its box, whose key is
    // id_lote_entrada_quarteio when the piece consumes a box read (that new
    // box consumed with it), otherwise ID_LOTE_ENTRADA.
    int INSERE_QUARTEIO = 0;
    Numero id_quarteio;
    Numero id_lote_entrada_quarteio;
    Numero codigo_almoxarifado;
    Numero id_carcaca_pesagem;
    Numero tara;
    Numero id_linha_producao;
    Texto forma_pesagem;
    Numero tipo_peca;
    Texto numero_caixa;
    Numero tipo_movimento;
    Texto especie_movimento;
    Data data_validade;
    Numero quantidade;
    Numero tipo_embalagem;
    Numero tara_total;
    Numero tara_embalagem;
    Numero tara_caixa;
    Texto codigo_sif;
    Numero id_tabela_pcp_tendal;
    // Takes precedence over ID_ENDERECO_ALMOXARIFADO for the quartering and
    // its box; the weighing screen leaves it null.
    Numero id_endereco_almoxarifado_abate;

    // 1 (without a quartering): the box ID_LOTE_ENTRADA gets TARA_GANCHEIRA
    // as its total tare.
    int ATUALIZA_TARA_GANCHEIRA = 0;

    // The weighing record. FORMA_ENTRADA null is stored as 'B', the four
    // tares null as 0; the box ID_LOTE_ENTRADA, when given, is consumed.
    Numero NUMERO;
    Numero PESO;
    Numero ID_PESAGEM_DESOSSA;
    Numero ID_ORDEM_PRODUCAO;
    Numero ID_QUALIDADE_CARCACA;
    Numero ID_TIPIFICACAO_GADO;
    Numero ID_ESPECIE_GADO;
    Numero SEQUENCIAL_PRODUTO;
    Numero ID_PARAMETRO_LOTE;
    Numero ID_LOTE_ENTRADA;
    Numero ID_ENDERECO_ALMOXARIFADO;
    Numero ID_REGISTRO_ABATE;
    Numero BANDA;
    Numero TARA_GANCHEIRA;
    Numero TARA_CARRETILHA;
    Numero TARA_GANCHEIRA_PRODUTO;
    Numero TARA_CARRETILHA_PRODUTO;
    Numero ID_RECIPIENTE_INDUSTRIAL;
    Numero PESO_RECIPIENTE;
    Numero QTDE_VARA;
    Numero TARA_TOTAL_VARA;
    Numero TARA_BALANCIM;
    Texto USUARIO;
    Texto FORMA_ENTRADA;
    Texto ETIQUETA_RASTREABILIDADE;
    Texto NOME_TERMINAL;
    DataHora DATA_MOVIMENTO;
    Inteiro ID_LOCAL_PRODUCAO;
};

namespace gravacao {

// Q_PrincipalGrava: records one piece. Throws the database's error.
void PrincipalGrava(const ParametrosGravacao& parametros);
// The same inside a unit, sent with the connection's next statement (the
// label's read, the commit): its failure is thrown by that statement and the
// unit fails whole. Outside a transaction it runs at once.
void PrincipalGravaAdiada(const ParametrosGravacao& parametros);

// Q_PesagemCapote: the capote registration of the weighing just handled
// (also when its recording did not run). Inside a unit it goes with the
// connection's next statement, whose failure it then is.
void PesagemCapote(double idPesagemDesossa);

// Q_NumeroPesagem: the number the next weighing of the order gets, the
// highest number + 1; 1 for an order without weighings.
double ProximoNumeroPesagem(double idOrdemProducao);
// The same read with other statements: the query bound, and its answer once read.
void PreparaNumeroPesagem(db::Query& q, double idOrdemProducao);
double NumeroPesagemLido(const db::Query& q);

// The quartering box number: the sequence value in the company's mask
// ("00000000" when it has none), followed by the line key as "000" when
// the company prints it in its numbers.
QString FormataNumeroCaixaQuarteio(const QString& mascara, bool imprimeEmpresa, double valorSequencia,
                                   double idLinhaProducao);
// The same with the next value of ZENTA_PCP.SQ_NUMERO_CAIXA and the
// company's label-number parameters, the open Q_ParametroNumeroEtiqueta.
QString NumeroCaixaQuarteio(const db::Query& parametroNumeroEtiqueta, double idLinhaProducao);

// Q_GravaLog: the log row of a questioned weighing, released (LIBERACAO 1),
// dated with the workstation's clock; the text is cut to 250 characters.
void GravaLog(double idPesagemDesossa, const QString& usuario, const QString& mensagem, double idOrdemProducao);

} // namespace gravacao
