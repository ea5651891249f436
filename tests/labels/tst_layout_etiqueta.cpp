// Label layouts on a copy of the plant: template layouts (resolution,
// placeholders, one label per row, the usage record, every message) and
// field layouts (expressions in the full and the short form, records by rows,
// unicode mode, numbers with a decimal comma, quoting), printed to a port
// that is a file.
#include "BancoTeste.h"
#include "LayoutsTeste.h"
#include "common/Erro.h"
#include "db/Query.h"
#include "labels/ComposicaoLayout.h"
#include "labels/LayoutZPL.h"
#include "labels/ParametrosEtiqueta.h"

#include <QTemporaryDir>
#include <QtTest>

// QtTest stores column values in QVariant, so types used with addColumn and QFETCH are declared
// here, at global scope and ahead of their first use.
Q_DECLARE_METATYPE(FormaCampo)
Q_DECLARE_METATYPE(CampoTeste)

namespace {

// The data query every field-format case reads.
const QString kDadosFormatos = QStringLiteral(
    "SELECT 1234.5::numeric AS \"NUM\", 42 AS \"INT\", timestamp '2026-03-07 08:05:00' AS \"DT\","
    " date '2026-03-07' AS \"D\", '  ab  '::varchar AS \"S\", 'q'::varchar AS \"A\"\"B\"");

// Gives the message of the exception the action throws. When nothing is thrown it returns a fixed
// text, so an expected error that does not come fails the comparison and shows why.
QString mensagemDe(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        return TextoExcecao(e);
    }
    return QStringLiteral("(sem erro)");
}

} // namespace

class TstLayoutEtiqueta : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    // Holds a reference to the database object, so it is created after banco and released before
    // it.
    std::unique_ptr<LayoutsTeste> layouts;
    QTemporaryDir pasta;
    QString porta;

    // Counts the usage records since init(). The trigger made in initTestCase() fires whenever an
    // UPDATE sets data_utilizacao, even to the value it already had, so several labels printed at
    // the same moment are still counted one by one.
    qint64 utilizacoes() { return contar("SELECT count(*) FROM public.utilizacao_teste"); }
    // A null QString stores NULL, while an empty one would be stored as an empty text. The row
    // "nula" depends on this difference.
    void resolucaoTerminal(const QString& valor)
    {
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_balanca SET resolucao_impressora_zebra = %1"
                                    " WHERE estacao = 'DESOSSA01' AND codigo_empresa = 1")
                         .arg(valor.isNull() ? QStringLiteral("NULL") : LiteralSql(valor)));
    }
    // Returns only the separate lines. A unicode label is held in the texto member instead, so the
    // test for it calls ComporTextoLayout itself.
    QStringList linhas(double id, const QString& sql, FormaCampo forma, const TParametrosEtiquetaList& p = {})
    {
        return ComporTextoLayout(id, sql, p, forma).linhas;
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DESOSSA01");
        qputenv("DESOSSA_CONFIG", pasta.filePath("desossa.ini").toLocal8Bit());
        porta = pasta.filePath("porta");
        banco = std::make_unique<BancoTeste>();
        layouts = std::make_unique<LayoutsTeste>(*banco);
        // Every call of the usage record, counted.
        banco->admin("CREATE TABLE public.utilizacao_teste (id_layout_exp numeric);"
                     "GRANT SELECT ON public.utilizacao_teste TO zenta_user;"
                     "CREATE FUNCTION public.conta_utilizacao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS"
                     " $$ BEGIN INSERT INTO public.utilizacao_teste VALUES (NEW.id_layout_exp); RETURN NEW; END $$;"
                     "CREATE TRIGGER conta_utilizacao AFTER UPDATE OF data_utilizacao ON zenta_ven.layout_exp"
                     " FOR EACH ROW EXECUTE FUNCTION public.conta_utilizacao();"
                     // A stored long text: a memo (Oracle's CLOB).
                     "CREATE TABLE public.memo_teste (texto text); INSERT INTO public.memo_teste VALUES ('memo');"
                     "GRANT SELECT ON public.memo_teste TO zenta_user");
    }
    void cleanupTestCase()
    {
        layouts.reset();
        banco.reset();
    }
    void init()
    {
        QFile::remove(porta);
        banco->admin("DELETE FROM public.utilizacao_teste");
        resolucaoTerminal("1");
        qputenv("ClientName", "DESOSSA01");
    }

    // The terminal's resolution (or the override) picks the template; a
    // resolution that is none of '1', '2', '3' has no template: an empty label
    // is no label, so it is refused with its message and nothing is sent.
    void modeloDaResolucao_data()
    {
        QTest::addColumn<QString>("terminal");   // "-": the terminal has no row
        QTest::addColumn<QString>("sobrepor");
        QTest::addColumn<QByteArray>("enviado");  // empty: refused
        QTest::newRow("203 dpi") << "1" << "" << QByteArray("A1\r\n");
        QTest::newRow("300 dpi") << "2" << "" << QByteArray("B1\r\n");
        QTest::newRow("600 dpi") << "3" << "" << QByteArray("C1\r\n");
        QTest::newRow("terminal sem linha") << "-" << "" << QByteArray("A1\r\n");
        QTest::newRow("resolucao informada vence") << "1" << "3" << QByteArray("C1\r\n");
        QTest::newRow("desconhecida") << "9" << "" << QByteArray();
        QTest::newRow("informada desconhecida") << "1" << "4" << QByteArray();
        QTest::newRow("nula") << QString() << "" << QByteArray();
    }
    void modeloDaResolucao()
    {
        QFETCH(QString, terminal);
        QFETCH(QString, sobrepor);
        QFETCH(QByteArray, enviado);
        layouts->modelo(100, "SELECT 1 AS \"N\"", "A<<N>>", "B<<N>>", "C<<N>>");
        if (terminal == "-")
            qputenv("ClientName", "OUTRO-TERMINAL");
        else
            resolucaoTerminal(terminal);
        if (!enviado.isEmpty()) {
            QVERIFY(ImprimirLayoutZPL({}, porta, {}, sobrepor, 100));
            QCOMPARE(conteudoPorta(porta), enviado);
            return;
        }
        const QString resolucao = sobrepor.isEmpty() ? terminal : sobrepor;
        try {
            ImprimirLayoutZPL({}, porta, {}, sobrepor, 100);
            QFAIL("an unknown resolution printed");
        } catch (const Erro& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("A resolução da impressora do terminal (%1) não é 1 (203 dpi), 2 (300 dpi)"
                                                  " nem 3 (600 dpi): o Layout Etiqueta (100) não foi impresso. Por favor"
                                                  " verifique.").arg(resolucao));
        }
        QVERIFY(!QFile::exists(porta));
        QCOMPARE(utilizacoes(), 0);
    }

    // Placeholders name the columns whatever their case, and each is filled
    // once from the row: a value is printed as it is, never read again for
    // placeholders, dates in the module's format, and on a ZPL label the
    // row's data never becomes a printer command (^FH hex escapes).
    void marcadores_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("na caixa da coluna") << "^FD<<PRODUTO>>^FS" << "^FDPICANHA^FS";
        QTest::newRow("em outra caixa") << "^FD<<produto>>^FS" << "^FDPICANHA^FS";
        QTest::newRow("consulta em maiusculas sem aspas") << "^FD<<CORTE>>^FS" << "^FDALCATRA^FS";
        QTest::newRow("todas as ocorrencias") << "<<PRODUTO>>/<<Produto>>" << "PICANHA/PICANHA";
        QTest::newRow("nulo fica vazio") << "[<<NADA>>]" << "[]";
        QTest::newRow("sem coluna fica") << "[<<OUTRA>>|<<UNICODE OUTRA>>]" << "[<<OUTRA>>|<<UNICODE OUTRA>>]";
        QTest::newRow("unicode") << "[<<UNICODE HEX>>]" << "[Oç]";
        QTest::newRow("unicode em outra caixa") << "[<<unicode HEX>>]" << "[Oç]";
        QTest::newRow("valor com marcador fica como esta") << "[<<LACO>>]" << "[<<PRODUTO>><<LACO>>]";
        QTest::newRow("marcador dentro de marcador") << "<<<<NADA>>>>" << "<<>>";
        QTest::newRow("data sem hora") << "<<DIA>>" << "07/03/2026";
        QTest::newRow("data com hora") << "<<MOMENTO>>" << "07/03/2026 08:05:09";
        QTest::newRow("zpl: comandos nos dados") << "^XA^FO10,10^FD<<COMANDOS>>^FS^XZ"
                                                 << "^XA^FO10,10^FH_^FDA_5EJUF_7EJR_7E_5FB^FS^XZ";
        QTest::newRow("zpl: indicador que o texto usa") << "^XA^FDLote_<<COMANDOS>>^FS^XZ"
                                                        << "^XA^FH\\^FDLote_A\\5EJUF\\7EJR\\7E_B^FS^XZ";
        QTest::newRow("zpl: ^FH da planta") << "^XA^FH#^FD#41<<COMANDOS>>^FS^XZ"
                                            << "^XA^FH#^FD#41A#5EJUF#7EJR#7E_B^FS^XZ";
        QTest::newRow("zpl: dado fora de campo") << "^XA^FO<<COMANDOS>>^FS^XZ" << "^XA^FOAJUFJR_B^FS^XZ";
        QTest::newRow("zpl: dado sem comandos fica igual") << "^XA^FD<<PRODUTO>>_<<MOMENTO>>^FS^XZ"
                                                           << "^XA^FDPICANHA_07/03/2026 08:05:09^FS^XZ";
    }
    void marcadores()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, texto);
        layouts->modelo(101, "SELECT 'PICANHA'::varchar AS \"PRODUTO\", NULL::varchar AS \"NADA\","
                             " '4F00E700'::varchar AS \"HEX\", '<<PRODUTO>><<LACO>>'::varchar AS \"LACO\","
                             " timestamp '2026-03-07' AS \"DIA\", timestamp '2026-03-07 08:05:09' AS \"MOMENTO\","
                             " 'A^JUF~JR~_B'::varchar AS \"COMANDOS\", 'ALCATRA'::varchar AS CORTE", modelo);
        QVERIFY(ImprimirLayoutZPL({}, porta, {}, {}, 101));
        QCOMPARE(QString::fromUtf8(conteudoPorta(porta)), texto + "\r\n");
    }

    // A value that holds its own placeholders, again and again, is printed as
    // it is: the label is as long as the template and the values.
    void marcadoresNaoSeMultiplicam()
    {
        const QString dez = QStringLiteral("<<A>><<B>><<C>><<D>><<E>>").repeated(2);
        layouts->modelo(105, QStringLiteral("SELECT %1::varchar AS \"A\", %1::varchar AS \"B\", %1::varchar AS \"C\","
                                            " %1::varchar AS \"D\", %1::varchar AS \"E\"").arg(LiteralSql(dez)),
                        dez.repeated(4));
        QVERIFY(ImprimirLayoutZPL({}, porta, {}, {}, 105));
        QCOMPARE(QString::fromUtf8(conteudoPorta(porta)), dez.repeated(40) + "\r\n");
    }

    // One label and one usage record per row of the data query.
    void umaEtiquetaPorLinha_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::newRow("tres linhas") << 3;
        // No rows is not an error: the call still returns true, the port receives nothing and no
        // usage is recorded.
        QTest::newRow("nenhuma linha") << 0;
    }
    void umaEtiquetaPorLinha()
    {
        QFETCH(int, linhas);
        // With 0 the series is empty. The ORDER BY fixes the order in which the labels must reach
        // the port.
        layouts->modelo(102, QStringLiteral("SELECT n AS \"N\" FROM generate_series(1, %1) n ORDER BY n").arg(linhas),
                        "^XA<<N>>^XZ");
        QVERIFY(ImprimirLayoutZPL({}, porta, {}, {}, 102));
        QByteArray esperado;
        for (int n = 1; n <= linhas; ++n)
            esperado += "^XA" + QByteArray::number(n) + "^XZ\r\n";
        QCOMPARE(conteudoPorta(porta), esperado);
        QCOMPARE(utilizacoes(), qint64(linhas));
    }

    // Values reach the data query bound, with their types, names matched
    // ignoring case; a text that looks like SQL stays a text.
    void parametrosVinculados()
    {
        // The names differ in case from those in the list below. The sum and to_char work only if
        // the weight arrives as a number and the date as a timestamp.
        layouts->modelo(103, "SELECT :Produto::varchar AS \"P\", :PESO + 1 AS \"V\","
                             " to_char(:data, 'DD/MM/YYYY HH24:MI') AS \"D\"", "<<P>>|<<V>>|<<D>>");
        TParametrosEtiquetaList p;
        // Pasted into the SQL, the apostrophe would close the literal and the rest would run as a
        // command. The product count at the end shows that the table is still there.
        p.Add("PRODUTO", QString("D'AVILA'; DROP TABLE zenta_ven.produto; --"), db::ValueType::Text);
        p.Add("peso", 12.5, db::ValueType::Float);
        p.Add("DATA", QDateTime(QDate(2026, 3, 7), QTime(8, 5)), db::ValueType::DateTime);
        QVERIFY(ImprimirLayoutZPL(p, porta, {}, {}, 103));
        // A template receives the value as the query gives it: 12.5 + 1 is printed as 13.5, with a
        // point, since no mask is applied.
        QCOMPARE(QString::fromUtf8(conteudoPorta(porta)),
                 QString("D'AVILA'; DROP TABLE zenta_ven.produto; --|13.5|07/03/2026 08:05\r\n"));
        QCOMPARE(contar("SELECT count(*) FROM zenta_ven.produto WHERE sequencial_produto = 1"), 1);
    }

    void sqlInformadoSubstituiODoLayout()
    {
        layouts->modelo(104, "SELECT 'layout'::varchar AS \"T\"", "<<T>>");
        QVERIFY(ImprimirLayoutZPL({}, porta, "SELECT 'informado'::varchar AS \"T\"", {}, 104));
        QCOMPARE(conteudoPorta(porta), QByteArray("informado\r\n"));
    }

    void mensagensDoModelo_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("inexistente") << 999 << "1" << "Layout Etiqueta (999) não localizado. Por favor verifique.";
        // Layout 2 exists in the plant but is a field layout, which template printing reports as
        // not found.
        QTest::newRow("layout de campos") << 2 << "1" << "Layout Etiqueta (2) não localizado. Por favor verifique.";
        // A field with only blanks counts as empty, here and in the templates below.
        QTest::newRow("sql vazio") << 110 << "1"
                                   << "O campo Comando SQL do Layout Etiqueta (110) está vazio. Por favor verifique.";
        QTest::newRow("203 vazio") << 111 << "1"
                                   << "O campo Código ZPL 203 dpi do Layout Etiqueta (111) está vazio. Por favor verifique.";
        QTest::newRow("300 vazio") << 112 << "2"
                                   << "O campo Código ZPL 300 dpi do Layout Etiqueta (112) está vazio. Por favor verifique.";
        // Layout 112 stores a blank in the 300 dpi template and NULL in the 600 dpi one. Both must
        // give the same kind of message.
        QTest::newRow("600 vazio") << 112 << "3"
                                   << "O campo Código ZPL 600 dpi do Layout Etiqueta (112) está vazio. Por favor verifique.";
        // The list also carries a weight of the wrong type, but the parameter missing from the
        // list is the one reported.
        QTest::newRow("parametro nao previsto")
            << 113 << "1"
            << "Parâmetro (Lote) informado no SQL do Layout de Etiqueta (113) não previsto na Rotina de Impressão";
        QTest::newRow("valor do tipo errado") << 114 << "1"
                                              << "Atenção Problemas no parâmetro PESO com valor abc e tipo de dados 2";
    }
    void mensagensDoModelo()
    {
        QFETCH(int, id);
        QFETCH(QString, resolucao);
        QFETCH(QString, mensagem);
        // All the layouts are written for every row, and the id column picks the one to print. 999
        // is never created.
        layouts->modelo(110, "  ", "x");
        layouts->modelo(111, "SELECT 1", " ", "x", "x");
        layouts->modelo(112, "SELECT 1", "x", " ");
        layouts->modelo(113, "SELECT :Lote AS \"L\", :PESO AS \"P\"", "x");
        layouts->modelo(114, "SELECT :PESO AS \"P\"", "x");
        TParametrosEtiquetaList p;
        // A text declared as a number. It matters only to layout 114, since the other cases stop
        // earlier or have no parameter.
        p.Add("peso", QString("abc"), db::ValueType::Float);
        QCOMPARE(mensagemDe([&] { ImprimirLayoutZPL(p, porta, {}, resolucao, id); }), mensagem);
        // An error must come before any output: the port file is not even created, and no usage is
        // recorded.
        QVERIFY(!QFile::exists(porta));
        QCOMPARE(utilizacoes(), 0);
    }

    // Records 1 (two fields) and 2 (one field) by two rows: four lines, the
    // records of the first row, then those of the second.
    void registrosPorLinhas_data()
    {
        // Also supplies the rows of semCampoUtilizavel(), so a form added here is tested there
        // too.
        QTest::addColumn<FormaCampo>("forma");
        QTest::newRow("completa") << FormaCampo::Completa;
        QTest::newRow("curta") << FormaCampo::Curta;
    }
    void registrosPorLinhas()
    {
        QFETCH(FormaCampo, forma);
        // The cast to varchar matters: a text column is a memo, which the short form skips, and r1
        // and r2 would be missing.
        const QString sql = "SELECT n AS \"N\", ('r' || n)::varchar AS \"R\" FROM generate_series(1, 2) n ORDER BY n";
        // The number needs a mask, because a numeric field without one prints nothing. FM0 turns 1
        // into "1" with no blank for the sign, and the constant follows it on the same line.
        layouts->campos(200, sql, {{1, 0, {{"V", "N", "FM0"}, {"C", ":um"}}}, {2, 0, {{"V", "R"}}}});
        const TextoLayout texto = ComporTextoLayout(200, sql, {}, forma);
        QVERIFY(!texto.unicode);
        QCOMPARE(texto.linhas, (QStringList{"1:um", "r1", "2:um", "r2"}));
    }

    // A layout whose fields give no expression: one empty line per row.
    void semCampoUtilizavel_data() { registrosPorLinhas_data(); }
    void semCampoUtilizavel()
    {
        QFETCH(FormaCampo, forma);
        // Boolean and bytea columns give no expression in either form. The three rows must still
        // give three empty lines, not an empty list.
        const QString sql = "SELECT true AS \"B\", '\\x00'::bytea AS \"BIN\" FROM generate_series(1, 3)";
        layouts->campos(201, sql, {{1, 0, {{"V", "B"}, {"V", "BIN"}}}});
        QCOMPARE(linhas(201, sql, forma), (QStringList{"", "", ""}));
    }

    // A 'U' field turns the whole label into one text (full form); the short
    // form knows no 'U' (a constant) and skips memo columns.
    void unicodeEMemo_data()
    {
        QTest::addColumn<FormaCampo>("forma");
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<QStringList>("saida");
        QTest::newRow("completa") << FormaCampo::Completa << true << QStringList{"memo|Oç|4F00E700memo|Oç|4F00E700"};
        QTest::newRow("curta") << FormaCampo::Curta << false << QStringList{"|S|4F00E700", "|S|4F00E700"};
    }
    void unicodeEMemo()
    {
        QFETCH(FormaCampo, forma);
        QFETCH(bool, unicode);
        QFETCH(QStringList, saida);
        const QString sql = "SELECT m.texto AS \"M\", '4F00E700'::varchar AS \"S\" FROM public.memo_teste m,"
                            " generate_series(1, 2)";
        layouts->campos(202, sql, {{1, 0, {{"V", "M"}, {"C", "|"}, {"U", "S"}, {"C", "|"}, {"V", "S"}}}});
        const TextoLayout texto = ComporTextoLayout(202, sql, {}, forma);
        QCOMPARE(texto.unicode, unicode);
        QCOMPARE(unicode ? QStringList{texto.texto} : texto.linhas, saida);
    }

    // A computed text (a concatenation, to_char, lpad, a literal) is typed
    // text like a memo but is none: the short form prints it as the full form
    // does; only a stored text column is a memo, which the short form skips.
    void textosCalculadosNaoSaoMemo()
    {
        const QString sql = "SELECT 'L' || 42 AS \"LOTE\", to_char(7, 'FM000') AS \"SETE\", lpad('5', 3, '0') AS \"CINCO\","
                            " 'literal' AS \"LITERAL\", upper(m.texto) AS \"MAIUSCULO\", m.texto AS \"M\""
                            " FROM public.memo_teste m";
        layouts->campos(203, sql, {{1, 0, {{"V", "LOTE"}, {"C", "|"}, {"V", "SETE"}, {"C", "|"}, {"V", "CINCO"}}},
                                   {2, 0, {{"V", "LITERAL"}, {"C", "|"}, {"V", "MAIUSCULO"}, {"C", "|"}, {"V", "M"}}}});
        QCOMPARE(linhas(203, sql, FormaCampo::Completa), (QStringList{"L42|007|005", "literal|MEMO|memo"}));
        QCOMPARE(linhas(203, sql, FormaCampo::Curta), (QStringList{"L42|007|005", "literal|MEMO|"}));
    }

    // One field between two constants, in every pattern of the builder.
    void formatos_data()
    {
        QTest::addColumn<CampoTeste>("campo");
        QTest::addColumn<int>("fixo");
        QTest::addColumn<FormaCampo>("forma");
        QTest::addColumn<QString>("linha");
        const auto completa = FormaCampo::Completa;
        const auto curta = FormaCampo::Curta;
        // G and D in the mask become the point and the comma: 1234.5 gives 1.234,50. Typed
        // directly, as two rows below, the comma and the point stay where the mask puts them.
        QTest::newRow("decimal com virgula") << CampoTeste{"V", "NUM", "FM999G990D00"} << 0 << completa << "[1.234,50]";
        QTest::newRow("decimal na curta") << CampoTeste{"V", "NUM", "FM999G990D00"} << 0 << curta << "[1.234,50]";
        QTest::newRow("ponto e virgula da mascara") << CampoTeste{"V", "NUM", "FM999,990.00"} << 0 << completa << "[1,234.50]";
        QTest::newRow("inteiro") << CampoTeste{"V", "INT", "FM000"} << 0 << completa << "[042]";
        QTest::newRow("data e hora") << CampoTeste{"V", "DT", "DD/MM/YYYY HH24:MI"} << 0 << completa << "[07/03/2026 08:05]";
        QTest::newRow("data") << CampoTeste{"V", "D", "DD/MM/YYYY"} << 0 << completa << "[07/03/2026]";
        QTest::newRow("texto") << CampoTeste{"V", "S"} << 0 << completa << "[  ab  ]";
        // The six characters of the column, its own blanks included, are filled on the right to
        // the width of 8.
        QTest::newRow("fixo preenche") << CampoTeste{"V", "S", "", 8} << 1 << completa << "[  ab    ]";
        // The mask leaves blanks in front of the number. They are removed first, leaving the six
        // characters of 1234,5, and only then is the field filled to 8.
        QTest::newRow("fixo numero sem brancos") << CampoTeste{"V", "NUM", "99990D0", 8} << 1 << completa << "[1234,5  ]";
        QTest::newRow("fixo constante") << CampoTeste{"C", "x", "", 3} << 1 << completa << "[x  ]";
        QTest::newRow("fixo data") << CampoTeste{"V", "D", "DD/MM", 7} << 1 << completa << "[07/03  ]";
        // Removing blanks wins over the fixed width: the value is trimmed at both ends and not
        // filled to 8 again.
        QTest::newRow("elimina espaco") << CampoTeste{"V", "S", "", 8, 1} << 1 << completa << "[ab]";
        QTest::newRow("elimina sem fixo") << CampoTeste{"V", "S", "", 0, 1} << 0 << completa << "[ab]";
        // The short form ignores the flag, so the same field keeps its blanks and is filled to 8.
        QTest::newRow("curta nao elimina") << CampoTeste{"V", "S", "", 8, 1} << 1 << curta << "[  ab    ]";
        // If the apostrophe were not doubled in the composed SQL, the constant would end early and
        // the || would act as an operator. It must come out exactly as written.
        QTest::newRow("constante com apostrofo") << CampoTeste{"C", "D'AVILA ' || 'x"} << 0 << completa << "[D'AVILA ' || 'x]";
        // The double quotes belong to the to_char mask and mark literal text. The apostrophe
        // inside them has to survive the SQL literal that holds the mask.
        QTest::newRow("mascara com apostrofo") << CampoTeste{"V", "D", "DD\"'\"MM"} << 0 << completa << "[07'03]";
        // The column is named A"B, so the quote has to be doubled in the identifier as well.
        QTest::newRow("coluna com aspas") << CampoTeste{"V", "A\"B"} << 0 << completa << "[q]";
        QTest::newRow("coluna em outra caixa") << CampoTeste{"V", "int", "FM00"} << 0 << curta << "[42]";
        // A number without a mask adds nothing to the line, so only the two brackets remain.
        QTest::newRow("numero sem mascara") << CampoTeste{"V", "NUM"} << 0 << completa << "[]";
    }
    void formatos()
    {
        QFETCH(CampoTeste, campo);
        QFETCH(int, fixo);
        QFETCH(FormaCampo, forma);
        QFETCH(QString, linha);
        // A fixed record pads every field: the brackets are one character wide.
        layouts->campos(203, kDadosFormatos, {{1, fixo, {{"C", "[", "", 1}, campo, {"C", "]", "", 1}}}});
        QCOMPARE(linhas(203, kDadosFormatos, forma), QStringList{linha});
    }

    // Numbers have a decimal comma whatever the session's numeric locale.
    void virgulaComSessaoEmPonto()
    {
        // Makes the session format numbers with a point. The query below confirms it, so the comma
        // in the final result can only come from the composition of the label.
        banco->executar("SET lc_numeric TO 'C'");
        QCOMPARE(db::Query().databaseName(), QString("Data_Base"));
        db::Query q;
        q.setSql("SELECT to_char(1.5, '0D0')");
        q.open();
        QCOMPARE(q.field(0).asString(), QString(" 1.5")); // the session's own D is a point
        layouts->campos(204, kDadosFormatos, {{1, 0, {{"V", "NUM", "9G990D000"}}}});
        // The mask has no FM, so to_char leaves a blank for the sign. The result has none, which
        // shows that blanks are removed from numbers in records that are not fixed too.
        QCOMPARE(linhas(204, kDadosFormatos, FormaCampo::Completa), QStringList{"1.234,500"});
    }

    // A field naming a column the data query lacks stops the label.
    void colunaInexistente()
    {
        layouts->campos(205, kDadosFormatos, {{1, 0, {{"V", "NAO_EXISTE"}}}});
        // Only the column name is looked for, since that is what identifies the wrong field. The
        // rest of the wording is left open.
        QVERIFY(mensagemDe([&] { linhas(205, kDadosFormatos, FormaCampo::Curta); }).contains("NAO_EXISTE"));
    }

    // Bind parameters of the data query reach the composed query too.
    void parametrosNaConsultaComposta()
    {
        // One parameter is in the column list and the other sets the number of rows, so a value
        // lost in the composed query would show in the text or in the line count.
        const QString sql = "SELECT :Codigo::varchar AS \"C\" FROM generate_series(1, :N)";
        layouts->campos(206, sql, {{1, 0, {{"V", "C"}}}});
        TParametrosEtiquetaList p;
        p.Add("CODIGO", QString("x'y"), db::ValueType::Text);
        p.Add("n", 2, db::ValueType::Integer);
        QCOMPARE(linhas(206, sql, FormaCampo::Curta, p), (QStringList{"x'y", "x'y"}));
    }

    // The data layer keeps duplicate column names as they are (the first wins
    // by name); the text is composed by position, with names made unique.
    void nomesDuplicados()
    {
        db::Query q;
        q.setSql("SELECT 'a' AS \"X1\", 'b' AS \"X1\", 'c' AS x1, 'd' AS \"X2\", 'e' AS \"X2_Z\"");
        q.open();
        QCOMPARE(q.fieldNames(), (QStringList{"X1", "X1", "x1", "X2", "X2_Z"}));
        QCOMPARE(q.fieldByName("X1").asString(), QString("a"));
        QCOMPARE(NomesColunasUnicos(q.fieldNames()), (QStringList{"X1", "X1_1", "x1_2", "X2", "X2_Z"}));
        QCOMPARE(LinhasDoResultado(q, {}), (QStringList{"abc", "de"}));
    }

    void listaDeParametros()
    {
        TParametrosEtiquetaList lista;
        // A name that is not in the list gives a null pointer, not an exception.
        QCOMPARE(lista.GetParam("x"), nullptr);
        // Add returns a pointer to the item held by the list. It is still valid after the second
        // Add, as the comparison below requires.
        TParametrosEtiqueta* primeiro = lista.Add("Lote", 1, db::ValueType::Integer);
        lista.Add(std::make_unique<TParametrosEtiqueta>(TParametrosEtiqueta{"LOTE", 2, db::ValueType::Float}));
        QCOMPARE(lista.Count(), 2);
        // Two names that differ only in case are both kept. A search by name gives the first one
        // added, and the second is reached by its index.
        QCOMPARE(lista.Params("lote"), primeiro);
        QCOMPARE(lista.Items(1)->valor.asInteger(), 2);
        // Each name is listed once, in the spelling of its first use. A colon inside a literal, a
        // quoted identifier, a cast or a comment does not start a parameter, so only Lote and Peso
        // remain.
        QCOMPARE(ParametrosDoSql("SELECT :Lote, :lote, ':x', \"a:b\", :Peso::numeric -- :y"),
                 (QStringList{"Lote", "Peso"}));
    }
};

QTEST_MAIN(TstLayoutEtiqueta)
#include "tst_layout_etiqueta.moc"
