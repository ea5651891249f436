/*
 * Reads the peripheral settings of one terminal from the database into a
 * TParametrizacaoPeriferico. CarregarParametrizacaoPeriferico builds and binds the statement,
 * opens it and copies the row; a caller that runs the statement itself uses
 * PrepararParametrizacaoPeriferico before and ParametrizacaoPerifericoLida after, so both routes
 * share one SQL text and one row reader. The choice between a scale item's value and the
 * terminal's is settled inside the SQL, and the reader sees only the result. The column names
 * produced by montarSql and those asked for in lerRegistro therefore have to change together.
 */
#include "devices/ParametrizacaoPeriferico.h"

#include "db/Query.h"

#include <QStringList>

// Any word outside the four listed, an empty one included, comes out as ppEspaco, not as the
// ppNenhum a fresh record holds. "par" gives ppPar, while "IMPAR" without its accent gives
// ppEspaco.
TParidadePeriferico ParidadeDaPalavra(const QString& palavra)
{
    const QString p = palavra.toUpper();
    if (p == u"NENHUM") return ppNenhum;
    if (p == u"PAR") return ppPar;
    if (p == u"ÍMPAR") return ppImpar;
    if (p == u"MARCA") return ppMarca;
    return ppEspaco;
}

// Here the fallback is the neutral value: an empty or unlisted word means cfNenhum, so only the
// two handshake names switch flow control on.
TControleFluxo ControleFluxoDaPalavra(const QString& palavra)
{
    const QString p = palavra.toUpper();
    if (p == u"HARDWARE") return cfHardware;
    if (p == u"SOFTWARE") return cfSoftware;
    return cfNenhum;
}

namespace {

// The scale values an item may override; the terminal row gives the rest.
const char* const kItemSobreTerminal[] = {
    "ARMAZENA_BUFFER", "BITS_DADOS", "BITS_PARADA", "BITS_SEGUNDOS", "CARACTER_ESTAB", "CARACTER_ZERADA",
    "CASAS_DECIMAIS_ARREDONDA_PESO", "CONTROLE_FLUXO", "FIM_STRING", "INICIO_STRING", "INTERVALO_PESO",
    "MASCARA_STRING_PESO", "NUMERO_DECIMAIS", "PARIDADE", "PORTA", "POSICOES_ESTAB", "POSICOES_PESO",
    "QUANTIDADE_VERIFICACAO_PESO", "SLEEP", "TAMANHO_STRING", "UTILIZA_ESTABILIZACAO_BALANCA",
    "VARIACAO_VERIFICACAO_PESO"};

// Builds the statement in two shapes that differ only in the last condition. Both carry the same
// three parameters, which lets the caller bind them without knowing which shape was chosen.
void montarSql(db::Query& q, bool itemInformado)
{
    // The caller's query may already hold a statement; without this the new lines would be
    // appended to it.
    q.sql().clear();
    q.addLine(QStringLiteral("SELECT /*ROTINASBALANCA*/"));
    // One marker fills all three places, so "PORTA" becomes COALESCE(PBI.PORTA, P.PORTA) PORTA.
    // Only a null in the item falls back to the terminal: an item value of 0 is a value and wins.
    // Each line ends in a comma, so the fixed column list has to follow. A name added to the array
    // must exist as a column in both tables.
    for (const char* c : kItemSobreTerminal)
        q.addLine(QStringLiteral("       COALESCE(PBI.%1, P.%1) %1,").arg(QLatin1String(c)));
    // The joins are outer joins so that a terminal without scale items still yields its row, with
    // the PBI and B columns null. The defaults then apply: the model name comes from P.BALANCA,
    // the routine is 'G' and the buffer size is 0. The last three columns fall back from the item
    // to the scale model in B, not to the terminal.
    q.addLine(QStringLiteral(
        "       COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA,\n"
        "       COALESCE(B.ROTINA, 'G') ROTINA,\n"
        "       P.PORTA_LEITOR, P.TIPO_LEITOR, P.STRING_INICIO_LEITOR, P.STRING_FIM_LEITOR,\n"
        "       P.BITS_SEGUNDOS_LEITOR, P.BITS_DADOS_LEITOR, P.BITS_PARADA_LEITOR, P.PARIDADE_LEITOR,\n"
        "       P.CONTROLE_FLUXO_LEITOR, P.ENVIAR_FEEDBACK_LEITOR_SERIAL,\n"
        "       P.UTILIZA_ESTABILIZACAO_BALANCAO,\n"
        "       P.PORTA_LEITOR_PH, P.TIPO_LEITOR_PH, P.BITS_SEGUNDOS_LEITOR_PH, P.BITS_DADOS_LEITOR_PH,\n"
        "       P.BITS_PARADA_LEITOR_PH, P.PARIDADE_LEITOR_PH, P.CONTROLE_FLUXO_LEITOR_PH, P.UTILIZA_LEITOR_PH,\n"
        "       P.STRING_INICIO_LEITOR_PH, P.STRING_FIM_LEITOR_PH, P.TAMANHO_MEDICAO_PH,\n"
        "       P.POSICAO_INICIO_MEDICAO_PH, P.NUMERO_DECIMAIS_MEDICAO_PH, P.TAMANHO_STRING_LEITOR_PH,\n"
        "       P.USA_SPOOL_IMPRESSAO_ETIQUETA, P.TERMINAL_SEM_PORTA_SERIAL, P.UTILIZA_RFID,\n"
        "       P.EQUIP_CLAS_UTILIZA, P.EQUIP_CLAS_CONFIRMACAO_AUTO, P.EQUIP_CLAS_CARC_INI_STR,\n"
        "       P.EQUIP_CLAS_CARC_FIM_STR, P.EQUIP_CLAS_PORTA, P.EQUIP_CLAS_BITS_SEGUNDOS,\n"
        "       P.EQUIP_CLAS_BITS_DADOS, P.EQUIP_CLAS_BITS_PARADA, P.EQUIP_CLAS_PARIDADE,\n"
        "       P.EQUIP_CLAS_CONTROLE_FLUXO, P.EQUIP_CLAS_INICIO_TOUCINHO, P.EQUIP_CLAS_TAMANHO_TOUCINHO,\n"
        "       P.EQUIP_CLAS_INICIO_LOMBO, P.EQUIP_CLAS_TAMANHO_LOMBO, P.EQUIP_CLAS_INICIO_PCM,\n"
        "       P.EQUIP_CLAS_TAMANHO_PCM,\n"
        "       PBI.COMANDO_LEITURA_BALANCA, PBI.PROTOCOLO_CAPTURA_PESO, P.TROCAR_PROD_BALANCA_ZERADA,\n"
        "       PBI.COMUNICACAO, PBI.id_parametro_balanca_item, PBI.detectar_porta_serial,\n"
        "       PBI.IP, PBI.IP_PORTA, P.PORTA_IMPRESSORA_1, P.PORTA_IMPRESSORA_2, P.TERMINAL_DIF,\n"
        "       PBI.ID_PARAMETRO_BALANCA_ITEM,\n"
        "       COALESCE(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER,\n"
        "       P.ATIVA_LEITOR_2, P.PORTA_LEITOR_2, P.TIPO_LEITOR_2, P.STRING_INICIO_LEITOR_2,\n"
        "       P.STRING_FIM_LEITOR_2, P.BITS_SEGUNDOS_LEITOR_2, P.BITS_DADOS_LEITOR_2,\n"
        "       P.BITS_PARADA_LEITOR_2, P.PARIDADE_LEITOR_2, P.CONTROLE_FLUXO_LEITOR_2,\n"
        "       P.ENV_FEEDBACK_LEITOR_SERIAL_2, P.TAMANHO_STRING_LEITOR_2,\n"
        "       P.ID_PARAMETRO_BALANCA,\n"
        "       COALESCE(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) FORMA_ENVIO_PESO,\n"
        "       COALESCE(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) POSICAO_INICIO_SEQ_PESAGEM,\n"
        "       COALESCE(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) TAMANHO_SEQ_PESAGEM\n"
        "  FROM ZENTA_PCP.PARAMETRO_BALANCA P\n"
        "  LEFT JOIN ZENTA_PCP.PARAMETRO_BALANCA_ITEM PBI ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA\n"
        "  LEFT JOIN ZENTA_PCP.BALANCA B ON PBI.ID_BALANCA = B.ID_BALANCA\n"
        " WHERE P.ESTACAO = :NOME_ESTACAO\n"
        "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // Testing a PBI column in the WHERE drops the rows that the outer join filled with nulls, so a
    // terminal that lacks the requested item returns no row at all. The default branch wraps
    // PADRAO in COALESCE to keep those rows, and also accepts items whose PADRAO is null. Its
    // comparison of the parameter with itself filters nothing (0 = 0); it is there so that
    // ITEM_BALANCA exists in both shapes.
    if (itemInformado)
        q.addLine(QStringLiteral("   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA"));
    else
        q.addLine(QStringLiteral("   AND COALESCE(PBI.PADRAO, 1) = 1\n   AND :ITEM_BALANCA = :ITEM_BALANCA"));
}

// Copies the current row and does not move the query. The caller must have checked that there is a
// row; ParametrizacaoPerifericoLida does so.
void lerRegistro(const db::Query& q, TParametrizacaoPeriferico& r)
{
    // These short readers fix the conversion per kind of column. The integer ones narrow to the
    // width of the record's fields, so a value stored through curto has to fit in 16 bits.
    auto texto = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
    auto maiusculo = [&](const char* c) { return texto(c).toUpper(); };
    auto inteiro = [&q](const char* c) { return qint32(q.fieldByName(QLatin1String(c)).asInteger()); };
    auto curto = [&q](const char* c) { return qint16(q.fieldByName(QLatin1String(c)).asInteger()); };
    auto real = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asFloat(); };
    // The stored word goes in as it is, because the conversion functions do their own
    // upper-casing.
    auto paridade = [&](const char* c) { return ParidadeDaPalavra(texto(c)); };
    auto fluxo = [&](const char* c) { return ControleFluxoDaPalavra(texto(c)); };

    // Set only here, so it tells a record read from a row apart from one that merely holds
    // defaults.
    r.Parametrizado = true;
    // Only the value 1 counts as true for the bool fields. Other switches, such as
    // TerminalSemPortaSerial, keep the stored integer, so their readers can tell more than two
    // values apart.
    r.ArmazenaBuffer = inteiro("ARMAZENA_BUFFER") == 1;
    r.Balanca = maiusculo("NOME_MODELO_BALANCA");
    r.TipoRotinaBalanca = maiusculo("ROTINA");
    r.PortaComunicacao = maiusculo("PORTA");
    r.TempoEspera = inteiro("SLEEP");
    // Longer text is cut to its first character, "ST" to "S" for example; an empty column stays
    // empty.
    r.CaracterEstab = texto("CARACTER_ESTAB").left(1);
    r.CaracterOsc = texto("CARACTER_ZERADA").left(1);
    r.MascaraStringPeso = texto("MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = inteiro("UTILIZA_ESTABILIZACAO_BALANCA");
    r.UtilizaEstabilizacaoBalancao = inteiro("UTILIZA_ESTABILIZACAO_BALANCAO");
    r.TamanhoBuffer = inteiro("TAMANHO_BUFFER");
    r.TamanhoString = inteiro("TAMANHO_STRING");
    r.NumeroDecimais = inteiro("NUMERO_DECIMAIS");
    r.CaracterInicio = inteiro("INICIO_STRING");
    r.CaracterFim = inteiro("FIM_STRING");
    r.PosicoesInicioPeso = inteiro("POSICOES_PESO");
    r.PosicoesInicioEstab = inteiro("POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = inteiro("QUANTIDADE_VERIFICACAO_PESO");
    r.VariacaoVerificacaoPeso = inteiro("VARIACAO_VERIFICACAO_PESO");
    r.BitsSegundos = inteiro("BITS_SEGUNDOS");
    r.BitsDados = inteiro("BITS_DADOS");
    // Read as a real number because one and a half stop bits is a possible setting; an integer
    // read would turn 1.5 into 1.
    r.BitsParada = real("BITS_PARADA");
    r.Paridade = paridade("PARIDADE");
    r.ControleFluxo = fluxo("CONTROLE_FLUXO");
    r.IntervaloPeso = inteiro("INTERVALO_PESO");

    // Reader settings come from the terminal row alone, so every scale item of a terminal shares
    // them.
    r.PortaComunicacaoLeitor = maiusculo("PORTA_LEITOR");
    r.TipoLeitor = texto("TIPO_LEITOR");
    r.StringInicioLeitor = texto("STRING_INICIO_LEITOR");
    r.StringFimLeitor = texto("STRING_FIM_LEITOR");
    r.BitsSegundosLeitor = inteiro("BITS_SEGUNDOS_LEITOR");
    r.BitsDadosLeitor = inteiro("BITS_DADOS_LEITOR");
    r.BitsParadaLeitor = real("BITS_PARADA_LEITOR");
    r.ParidadeLeitor = paridade("PARIDADE_LEITOR");
    r.ControleFluxoLeitor = fluxo("CONTROLE_FLUXO_LEITOR");
    r.EnviarFeedBackLeitorSerial = inteiro("ENVIAR_FEEDBACK_LEITOR_SERIAL");
    // These three describe the scale, not the reader: the SQL takes them from the item and
    // otherwise from its scale model.
    r.FormaEnvioPeso = inteiro("FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = inteiro("POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = inteiro("TAMANHO_SEQ_PESAGEM");

    r.AtivaLeitor2 = inteiro("ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = maiusculo("PORTA_LEITOR_2");
    r.TipoLeitor2 = texto("TIPO_LEITOR_2");
    r.StringInicioLeitor2 = texto("STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = texto("STRING_FIM_LEITOR_2");
    r.BitsSegundosLeitor2 = inteiro("BITS_SEGUNDOS_LEITOR_2");
    r.BitsDadosLeitor2 = inteiro("BITS_DADOS_LEITOR_2");
    r.BitsParadaLeitor2 = real("BITS_PARADA_LEITOR_2");
    r.ParidadeLeitor2 = paridade("PARIDADE_LEITOR_2");
    r.ControleFluxoLeitor2 = fluxo("CONTROLE_FLUXO_LEITOR_2");
    r.EnviarFeedBackLeitorSerial2 = inteiro("ENV_FEEDBACK_LEITOR_SERIAL_2");

    // The pH meter block mirrors the reader's and also depends on the terminal row alone,
    // whichever item was asked for.
    r.PortaComunicacaoLeitorPH = maiusculo("PORTA_LEITOR_PH");
    r.TipoLeitorPH = texto("TIPO_LEITOR_PH");
    r.BitsSegundosLeitorPH = inteiro("BITS_SEGUNDOS_LEITOR_PH");
    r.BitsDadosLeitorPH = inteiro("BITS_DADOS_LEITOR_PH");
    r.BitsParadaLeitorPH = real("BITS_PARADA_LEITOR_PH");
    r.ParidadeLeitorPH = paridade("PARIDADE_LEITOR_PH");
    r.ControleFluxoLeitorPH = fluxo("CONTROLE_FLUXO_LEITOR_PH");
    r.TerminalPossuiLeitorPH = inteiro("UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = texto("STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = texto("STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = inteiro("TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = inteiro("POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = inteiro("NUMERO_DECIMAIS_MEDICAO_PH");

    r.UsaSpoolImpressaoEtiqueta = inteiro("USA_SPOOL_IMPRESSAO_ETIQUETA") == 1;
    r.TerminalSemPortaSerial = inteiro("TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = inteiro("UTILIZA_RFID");

    r.EquipClasConfirmacaoAuto = inteiro("EQUIP_CLAS_CONFIRMACAO_AUTO") == 1;
    r.EquipClasCarcIniStr = texto("EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = texto("EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = maiusculo("EQUIP_CLAS_PORTA");
    r.EquipClasBitsSegundos = inteiro("EQUIP_CLAS_BITS_SEGUNDOS");
    r.EquipClasBitsDados = inteiro("EQUIP_CLAS_BITS_DADOS");
    r.EquipClasBitsParada = inteiro("EQUIP_CLAS_BITS_PARADA");
    r.EquipClasParidade = paridade("EQUIP_CLAS_PARIDADE");
    r.EquipClasControleFluxo = fluxo("EQUIP_CLAS_CONTROLE_FLUXO");
    // Start and length pairs for the three measurements of the classification instrument, kept in
    // 16-bit fields.
    r.PosicaoInicialToucinho = curto("EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = curto("EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = curto("EQUIP_CLAS_TAMANHO_LOMBO");
    r.PosicaoCarneMagra = curto("EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = curto("EQUIP_CLAS_TAMANHO_PCM");

    // The read command, the capture protocol, the communication type, the network address and the
    // port search come from the item alone, with no terminal value behind them.
    r.ComandoLeituraPrix = curto("COMANDO_LEITURA_BALANCA");
    r.protocoloBalancaPrix = curto("PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = curto("TROCAR_PROD_BALANCA_ZERADA");
    // The same column also feeds protocoloBalancaPrix, so both fields hold the same number after a
    // read.
    r.protocoloCapturaPeso = curto("PROTOCOLO_CAPTURA_PESO");
    r.portaImpressora1 = texto("PORTA_IMPRESSORA_1");
    r.portaImpressora2 = texto("PORTA_IMPRESSORA_2");
    r.balancaComunicacao = texto("COMUNICACAO");
    r.balancaIP = texto("IP");
    // Converted to an unsigned type on purpose: port 40000 stays 40000, where the signed curto
    // would make it -25536.
    r.balancaIpPorta = quint16(q.fieldByName(QStringLiteral("IP_PORTA")).asInteger());
    r.terminalDIF = curto("TERMINAL_DIF");
    r.detectar_porta_serial = curto("DETECTAR_PORTA_SERIAL");
    // Both identifiers are held as double, which represents whole numbers exactly up to 2^53.
    r.id_parametro_balanca_item = real("ID_PARAMETRO_BALANCA_ITEM");
    r.id_parametro_balanca = real("ID_PARAMETRO_BALANCA");
}

} // namespace

// Leaves the query ready but closed. The statement has to be in place before the parameters are
// set, since they belong to its text.
void PrepararParametrizacaoPeriferico(db::Query& q, qint32 codigoEmpresa, const QString& nomeEstacao, qint32 itemBalanca)
{
    // Zero stands for the default item; any other number, 7 for example, restricts the result to
    // that item.
    montarSql(q, itemBalanca != 0);
    q.paramByName(QStringLiteral("NOME_ESTACAO")).setString(nomeEstacao);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(codigoEmpresa);
    // Bound even when it is 0, because the default shape names the parameter too.
    q.paramByName(QStringLiteral("ITEM_BALANCA")).setInteger(itemBalanca);
}

// Expects a query holding the statement from PrepararParametrizacaoPeriferico, already opened by
// the caller.
TParametrizacaoPeriferico ParametrizacaoPerifericoLida(const db::Query& q)
{
    TParametrizacaoPeriferico r;
    // A query that was never opened, or that returned nothing, yields the record with its defaults
    // and Parametrizado false instead of an error.
    if (q.active() && !q.eof())
        lerRegistro(q, r);
    return r;
}

// Runs the whole sequence on a query of its own. The record is returned by value, so it outlives
// that query.
TParametrizacaoPeriferico CarregarParametrizacaoPeriferico(qint32 codigoEmpresa, const QString& nomeEstacao,
                                                           qint32 itemBalanca)
{
    db::Query q(QStringLiteral("Data_Base"));
    PrepararParametrizacaoPeriferico(q, codigoEmpresa, nomeEstacao, itemBalanca);
    q.open();
    return ParametrizacaoPerifericoLida(q);
}

TParametrizacaoPeriferico CarregarParametrizacaoPeriferico(qint32 codigoEmpresa, const QString& nomeEstacao)
{
    // Passing 0 selects the terminal's default item through the PADRAO condition.
    return CarregarParametrizacaoPeriferico(codigoEmpresa, nomeEstacao, 0);
}
