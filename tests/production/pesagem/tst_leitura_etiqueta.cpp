// The raw-material label reading through the weighing screen on the demo
// plant (db/demo/085_etiquetas_caixa.sql): what a code is by its first
// characters, the box number cut out of a code by its length, every refusal
// of a code with its message and window, the box processing on its own (as
// the rack and pallet readings call it), the order a traceability label
// picks, the check of production control, and a box accepted with its
// product and the weighing open for the scale.
#include "PlantaDemoTela.h"
#include "common/Erro.h"
#include "production/pesagem/TipoCodigoLido.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(TipoCodigo)

namespace {
using Tipo = InteracaoTeste::Tipo;
// The demo company's inspection code and its returns warehouse.
const QString sifDemo = QStringLiteral("1234");
QString dataRelativa(int dias) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }
} // namespace

class TstLeituraEtiqueta : public QObject, PlantaDemoTela {
    Q_OBJECT

    static QByteArray tudo(const InteracaoTeste& i)
    {
        QStringList t;
        for (const auto& r : mostrados(i))
            t << r.texto;
        return (t + i.erros).join(" | ").toUtf8();
    }
    // The screen of the beef order of the rump (1002), in "Leitor" as it
    // opens (slaughter date) or, with the product typed, in "Leitor e Balança".
    void abrir(AberturaTela& a, bool digitaProduto)
    {
        abrirProduto(a, QStringLiteral("1002"));
        QCOMPARE(a.modo(), int(feLeitor));
        if (digitaProduto) {
            a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1002"));
            a.tela->ordem.Edit3Exit();
            QCOMPARE(a.modo(), int(feLeitorBalanca));
        }
    }
    static void ler(AberturaTela& a, const QString& codigo) { a.tela->leitor.LerCodigoBarraAcumulado(codigo); }
    double idCaixa(const QString& numero) const
    {
        return double(contar(QStringLiteral("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada"
                                            " WHERE numero_caixa = '%1' ORDER BY id_lote_entrada DESC LIMIT 1")
                                 .arg(numero)));
    }

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    // The company lets a box's product stand for the order's: with stock
    // control version 2 the quarters are read into the orders of their cut.
    void init()
    {
        admin(plantaDemo);
        admin("UPDATE zenta_pcp.parametros SET reclas_produtos_entr_desossa = 1 WHERE codigo_empresa = 1");
    }
    void cleanup()
    {
        // What a test changed beyond the plant's own fixture.
        admin("UPDATE zenta_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1, ativar_validacao_procedencia = 0"
              " WHERE id_linha_producao = 1;"
              "UPDATE zenta_pcp.parametros SET reclas_produtos_entr_desossa = 0 WHERE codigo_empresa = 1;"
              "UPDATE zenta_pcp.parametros SET controla_producao_terminal = 0 WHERE codigo_empresa = 1;"
              "UPDATE zenta_pcp.ordem_producao SET ignora_leitura_etiqueta = NULL, id_recepcao_produto = NULL;"
              "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 1;"
              "UPDATE zenta_pcp.lote_entrada SET codigo_sif = '1234', id_gancheira = NULL WHERE codigo_sif IS NOT NULL OR id_gancheira IS NOT NULL;"
              "DELETE FROM zenta_ven.parametros;"
              "DELETE FROM zenta_pcp.quarteio WHERE id_quarteio >= 990000;"
              "DELETE FROM zenta_pcp.ordem_producao_terminal;"
              "DELETE FROM zenta_pcp.historico_horas_tabela_pcp WHERE motivo = 'teste';"
              "INSERT INTO zenta_pcp.ordem_producao_lote SELECT o.id_ordem_producao, 1 FROM zenta_pcp.ordem_producao o"
              "  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"
              " WHERE t.id_linha_producao = 1 AND t.data_programacao = current_date ON CONFLICT DO NOTHING;"
              "DELETE FROM zenta_pec.pesagem_desossa WHERE usuario = 'operador' AND nome_terminal = 'DESOSSA01'"
              "   AND id_lote_entrada <> (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000013001');"
              // A box a weighing consumed stays consumed; every other one is back in stock.
              "UPDATE zenta_pcp.lote_entrada l SET cancelado = c.pesada, data_cancelamento = CASE c.pesada WHEN 1 THEN"
              "       coalesce(l.data_cancelamento, zenta.sysdate()) END"
              "  FROM (SELECT x.id_lote_entrada, CASE WHEN EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa d"
              "               WHERE d.id_lote_entrada = x.id_lote_entrada) THEN 1 ELSE 0 END AS pesada"
              "          FROM zenta_pcp.lote_entrada x) c"
              " WHERE c.id_lote_entrada = l.id_lote_entrada AND l.numero_caixa <> '00000007001';");
    }

    // ------------------------------------------------------------ what a code is

    void tipoCodigo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<TipoCodigo>("tipo");
        QTest::newRow("pallet") << "P000123" << TipoCodigo::Pallet;
        QTest::newRow("gancheira") << "G000000000000055" << TipoCodigo::Gancheira;
        QTest::newRow("agrupado OP") << "OP0004812" << TipoCodigo::Agrupado;
        QTest::newRow("agrupado RP") << "RP0004812" << TipoCodigo::Agrupado;
        QTest::newRow("rastreabilidade") << "R010000000000111" << TipoCodigo::Rastreabilidade;
        QTest::newRow("caixa") << "00000001001" << TipoCodigo::Caixa;
        QTest::newRow("caixa longa") << "AB000000010011234561234" << TipoCodigo::Caixa;
    }
    void tipoCodigo()
    {
        QFETCH(QString, codigo);
        QFETCH(TipoCodigo, tipo);
        QCOMPARE(TipoCodigoLido(codigo), tipo);
    }

    // The traceability label's parts: record key, band (letters as digits), piece.
    void partesRastreabilidade_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<qint64>("registro");
        QTest::addColumn<int>("banda");
        QTest::addColumn<int>("peca");
        QTest::newRow("banda 1") << "R010000000000111" << qint64(100000000001) << 1 << 1;
        QTest::newRow("banda 2") << "R010000000000223" << qint64(100000000002) << 2 << 3;
        QTest::newRow("banda A") << "R0100000000003A2" << qint64(100000000003) << 1 << 2;
        QTest::newRow("banda B") << "R0100000000003B1" << qint64(100000000003) << 2 << 1;
        QTest::newRow("quarto sem peça") << "R01000000000031" << qint64(100000000003) << 1 << 0;
        QTest::newRow("registro com sinal") << "R-000000000001A1" << qint64(0) << 1 << 1;
    }
    void partesRastreabilidade()
    {
        QFETCH(QString, codigo);
        QFETCH(qint64, registro);
        QFETCH(int, banda);
        QFETCH(int, peca);
        QCOMPARE(RegistroAbateDoCodigo(codigo), registro);
        QCOMPARE(BandaDoCodigo(codigo), banda);
        QCOMPARE(PecaDoCodigo(codigo), peca);
    }
    // A band that is not a digit ends the processing with the conversion error.
    void bandaNaoNumerica() { QVERIFY_THROWS_EXCEPTION(Erro, BandaDoCodigo(QStringLiteral("R0100000000001X1"))); }

    // ------------------------------------------------------------ the box number of a code

    void cortarNumeroCaixa_data()
    {
        QTest::addColumn<int>("imprimeEmpresa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("tamanho");
        // 22 characters: the number at 3 with 8 digits and the factory's 3 after it.
        QTest::newRow("22, com a fábrica") << 1 << "AB00000001001123456789" << "00000001001" << 11;
        QTest::newRow("22, sem a fábrica") << 0 << "AB00000001001123456789" << "00000001" << 8;
        QTest::newRow("11, o número inteiro") << 1 << "00000002001" << "00000002001" << 11;
        QTest::newRow("16, rastreabilidade") << 1 << "R010000000000111" << "R010000000000111" << 16;
        QTest::newRow("comprimento sem parâmetros") << 1 << "12345" << "" << 0;
        // Trimmed before it is cut, counted as read.
        QTest::newRow("22 com espaços") << 1 << " B00000003001123456789" << "00000030011" << 11;
    }
    void cortarNumeroCaixa()
    {
        QFETCH(int, imprimeEmpresa);
        QFETCH(QString, codigo);
        QFETCH(QString, numero);
        QFETCH(int, tamanho);
        admin(QStringLiteral("UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = %1 WHERE codigo_empresa = 1")
                  .arg(imprimeEmpresa));
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, false);
        QCOMPARE(a.tela->leitura.CortarNumeroCaixa(codigo), numero);
        QCOMPARE(a.tela->leitura.tamanhoNumeroCaixa, tamanho);
        admin("UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = 1 WHERE codigo_empresa = 1");
    }

    // ------------------------------------------------------------ refusals of a code read

    void recusas_data()
    {
        QTest::addColumn<bool>("digitaProduto");
        QTest::addColumn<QString>("antes");  // the plant before the screen opens
        QTest::addColumn<QString>("depois"); // ... and once it is open
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("janela"); // Tipo
        QTest::addColumn<int>("fonte");
        const int G = int(Tipo::Grande), M = int(Tipo::Mensagem), D = int(Tipo::Dlg);
        const QString naoLocalizada = QStringLiteral("Etiqueta não localizada no estoque!");

        QTest::newRow("comprimento sem parâmetros") << true << "" << "" << "12345" << naoLocalizada << G << 27;
        QTest::newRow("cancelada") << true << "" << "" << "00000007001" << naoLocalizada << G << 27;
        QTest::newRow("expedida") << true << "" << "" << "00000012001" << naoLocalizada << G << 27;
        QTest::newRow("vencida ontem") << true << "" << "" << "00000010001"
            << "Operação não permitida! Produto com data validade vencida (" + dataRelativa(-1) + ")! Verifique!" << G << 20;
        QTest::newRow("já desossada, ainda em estoque")
            << true << "UPDATE zenta_pcp.lote_entrada SET cancelado = 0 WHERE numero_caixa = '00000013001'" << "" << "00000013001"
            << "Etiqueta já lida na Desossa!" << M << 24;
        QTest::newRow("bloqueada pela qualidade") << true << "" << "" << "00000014001"
            << "Operação não permitida! Esse produto foi bloqueado pelo Setor: 4-QUALIDADE! Pelo motivo: "
               "12-TEMPERATURA ELEVADA! Verifique!" << G << 20;
        QTest::newRow("bloqueada sem histórico") << true << "" << "" << "00000008001"
            << "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste "
               "Pallet! Verifique!" << G << 20;
        QTest::newRow("almoxarifado de devolução")
            << true << "INSERT INTO zenta_ven.parametros VALUES (1, 90); UPDATE zenta_pcp.lote_entrada SET codigo_almoxarifado = 90"
                       " WHERE numero_caixa = '00000002001'" << "" << "00000002001"
            << "Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: \"DEVOLUÇÃO - CONTROLE DE "
               "QUALIDADE\".\r É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o "
               "Almoxarifado de Produção!" << G << 18;
        QTest::newRow("SIF de outra empresa")
            << true << "UPDATE zenta_pcp.lote_entrada SET codigo_sif = '999' WHERE numero_caixa = '00000002001'" << ""
            << "00000002001"
            << "Não é permitido gravar o SIF 999!\rO lote de Matéria-Prima 3011, da Ordem de Produção 481 pertence ao SIF "
                   + sifDemo + "!" << G << 25;
        QTest::newRow("recepção da OP")
            << true << "UPDATE zenta_pcp.ordem_producao SET id_recepcao_produto = 77 WHERE id_ordem_producao = 3011" << ""
            << "00000002001"
            << "Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( 77) " << M << 12;
        QTest::newRow("leitura desativada na OP")
            << false << "UPDATE zenta_pcp.ordem_producao SET ignora_leitura_etiqueta = 1 WHERE id_ordem_producao = 3011"
            << "" << "00000002001"
            << "Leitura de Etiqueta desativada na Ordem de Produção (481) para esta Matéria-Prima!" << M << 14;
        // The check left open, decided: with production control an order
        // whose schedule production control stopped takes no more labels.
        QTest::newRow("OP desativada pelo controle de produção")
            << true << ""
            << "INSERT INTO zenta_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, data_hora,"
               " situacao, motivo) VALUES (nextval('zenta_pcp.sq_historico_horas_tabela_pcp'), 481, zenta.sysdate(), 'D', 'teste')"
            << "00000002001" << "A Ordem de Produção 481 não foi iniciada pelo Controle de Produção! " << G << 20;
        QTest::newRow("lote encerrado sem controle de produção")
            << true << "UPDATE zenta.config_zenta SET utiliza_rendimento = 0;"
                       "UPDATE zenta_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = 3011"
            << "" << "00000002001" << "Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! " << D << 0;

        // Codes of the other workflows, never taken as a box.
        QTest::newRow("gancheira fora do Leitor") << true << "" << "" << "G000000000000055"
            << "É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! " << G << 20;
        QTest::newRow("gancheira desconhecida no Leitor") << false << "" << "" << "G000000000000055"
            << "A Etiqueta de Gancheira não Encontrada no Sistema! " << G << 20;
        QTest::newRow("agrupado fora do Leitor e Balança") << false << "" << "" << "OP0004812"
            << "É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! "
            << G << 20;
        // A grouped label or a pallet that names no box.
        QTest::newRow("agrupado no Leitor e Balança") << true << "" << "" << "RP0004812"
            << "Pallet não Encontrado!" << G << 20;
        QTest::newRow("pallet no Leitor e Balança") << true << "" << "" << "P000123" << "Pallet não Encontrado!" << G << 20;
        QTest::newRow("pallet no Leitor") << false << "" << "" << "P000123"
            << "Não foi encontrado o Pallet 000123, verifique se o mesmo foi desmontado!" << G << 16;

        // Traceability labels: the order of the record's slaughter lot.
        QTest::newRow("rastreabilidade, lote fora das OP")
            << true << "DELETE FROM zenta_pcp.ordem_producao_lote" << "" << "R010000000000111"
            << "O Lote (" + QDate::currentDate().addDays(-1).toString("yyyyMMdd") +
                   ") Sequência ( 1 ) deste Produto não está cadastrado na Matéria-Prima da OP 481" << G << 20;
        // The order of the lot is on another terminal; this one's takes no lot.
        QTest::newRow("rastreabilidade, OP de outro terminal")
            << true << "UPDATE zenta_pcp.parametros SET controla_producao_terminal = 1 WHERE codigo_empresa = 1;"
                       "INSERT INTO zenta_pcp.ordem_producao_terminal VALUES (3011, 1);"
                       "DELETE FROM zenta_pcp.ordem_producao_lote WHERE id_ordem_producao <> 3026" << ""
            << "R010000000000111"
            << "O Lote (" + QDate::currentDate().addDays(-1).toString("yyyyMMdd") +
                   ") Sequência ( 1 ) deste Produto não está cadastrado na Matéria-Prima da OP 481" << G << 20;
        QTest::newRow("rastreabilidade, outra data de abate")
            << true << "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 3" << "" << "R010000000000111"
            << "Data de Abate lido(" + dataRelativa(-3) + ") diferente da Matéria-Prima Informada na OP!" << M << 15;
        QTest::newRow("rastreabilidade sem caixa em estoque") << true << "" << "" << "R010000000000223"
            << naoLocalizada << G << 20;
        // A code that is no carcass label: a record that is not all digits, a side that is none.
        QTest::newRow("rastreabilidade, registro com sinal") << true << "" << "" << "R-000000000001A1"
            << "Etiqueta inválida!" << G << 27;
        QTest::newRow("rastreabilidade, banda 9") << true << "" << "" << "R010000000000191"
            << "Etiqueta inválida!" << G << 27;

        // The line checks the procedence and the order accepts none: the
        // first stage stops the code with its message, the screen does not
        // wait for a weight.
        const QString procedencia = QStringLiteral(
            "Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"BR-UE\" e não está permitida para esta "
            "Ordem de Produção! Procedências permitidas: (Nenhuma Procêdencia permitida para essa Ordem de Produção! Por "
            "favor, verifique.)!");
        const QString validaProcedencia =
            QStringLiteral("UPDATE zenta_pcp.linha_producao SET ativar_validacao_procedencia = 1 WHERE id_linha_producao = 1");
        QTest::newRow("procedência fora da OP, caixa") << true << validaProcedencia << "" << "00000002001" << procedencia << D << 0;
        // The carcass label's box named by the side's quartering, whose record gives the procedence.
        QTest::newRow("procedência fora da OP, rastreabilidade")
            << true
            << validaProcedencia + ";INSERT INTO zenta_pcp.quarteio (id_quarteio, data_movimentacao, id_registro_abate, banda,"
                                   " id_lote_entrada) SELECT 990001, current_date, 100000000001, 1, id_lote_entrada"
                                   " FROM zenta_pcp.lote_entrada WHERE numero_caixa = 'R010000000000111'"
            << "" << "R010000000000111" << procedencia << D << 0;
    }
    void recusas()
    {
        QFETCH(bool, digitaProduto);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QFETCH(int, janela);
        QFETCH(int, fonte);
        if (!antes.isEmpty())
            admin(antes);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, digitaProduto);
        if (!depois.isEmpty())
            admin(depois);
        interacao.registros.clear();
        interacao.sons.clear();
        ler(a, codigo);

        const auto r = mostrados(interacao);
        QVERIFY2(r.size() >= 1, tudo(interacao));
        QCOMPARE(r.last().texto, texto);
        QCOMPARE(int(r.last().tipo), janela);
        QCOMPARE(r.last().fonte, fonte);
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
        QVERIFY(a.tela->estado.v_erro);
        if (janela != int(Tipo::Dlg))
            QVERIFY(interacao.sons.contains(Interacao::Som::Erro));
        // A pallet, rack or grouped code is never taken as a box; nothing is
        // weighed and the reader waits for the next code.
        if (TipoCodigoLido(codigo) != TipoCodigo::Caixa && TipoCodigoLido(codigo) != TipoCodigo::Rastreabilidade)
            QCOMPARE(a.tela->estado.id_lote_entrada, 0.0);
        QVERIFY(!a.tela->estado.Pesando);
        QVERIFY(a.tela->estado.CodBarra.isEmpty());
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE nome_terminal = 'DESOSSA01'"
                        " AND data_movimento >= current_date + time '07:00'"),
                 qint64(0));
        // An order that takes no more labels locks the screen but "&Sair".
        if (texto.startsWith("Não é possível abrir Pesagem!") || texto.contains("Controle de Produção")) {
            QVERIFY(a.w<QLineEdit>("Edit3")->isReadOnly());
            QVERIFY(!a.w<QWidget>("B_Confirma")->isEnabled());
            QVERIFY(a.tela->B_Sair->isEnabled());
        }
    }

    // ------------------------------------------------------------ a box accepted

    void aceitas_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("produto");
        QTest::newRow("em estoque") << "" << "00000002001" << "9001";
        QTest::newRow("dianteiro") << "" << "00000005001" << "9002";
        QTest::newRow("vence hoje") << "" << "00000009001" << "9001";
        QTest::newRow("vencida, linha sem bloqueio")
            << "UPDATE zenta_pcp.linha_producao SET bloqueia_materia_prima_vencida = 0 WHERE id_linha_producao = 1"
            << "00000010001" << "9002";
        // The whole label is no box number: the product typed stays (the
        // company lets a box stand for the order's product).
        QTest::newRow("etiqueta completa de 22") << "" << "AB00000003001009587141" << "1002";
    }
    void aceitas()
    {
        QFETCH(QString, antes);
        QFETCH(QString, codigo);
        QFETCH(QString, produto);
        if (!antes.isEmpty())
            admin(antes);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, true);
        interacao.registros.clear();
        ler(a, codigo);
        QVERIFY2(mostrados(interacao).isEmpty() && interacao.erros.isEmpty(), tudo(interacao));
        QVERIFY(!a.tela->estado.v_erro);
        const QString numero = codigo.size() == 22 ? codigo.mid(2, 11) : codigo;
        QCOMPARE(a.tela->estado.id_lote_entrada, idCaixa(numero));
        QCOMPARE(a.w<QLineEdit>("Edit3")->text(), produto);
        // Ready for the scale: the weighing open and its message panel shown.
        QCOMPARE(a.w<QAbstractButton>("SpeedButton10")->text(), ModosEntrada::CaptionEncerrar);
        QVERIFY(a.tela->estado.Pesando);
        QVERIFY(a.w<QWidget>("pnlMensagem")->isVisibleTo(a.tela.get()));
    }

    // In "Leitor" the reader's code lands in the label field, which the
    // operator may be in (a click, a dialog closed); the reading moves the
    // focus on, and the field's exit must not read the code again (an order
    // that weighs the box with its label's weight then refused the box it
    // had just weighed as not in stock).
    void lidaComFocoNaEtiqueta()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, false);
        ler(a, QStringLiteral("00000002001"));
        a.w<QLineEdit>("Edit6")->setFocus(Qt::MouseFocusReason);
        QVERIFY(a.w<QLineEdit>("Edit6")->hasFocus());
        interacao.registros.clear();
        a.tela->leitor.codigosEncaminhados.clear();
        ler(a, QStringLiteral("00000003001"));
        QVERIFY2(mostrados(interacao).isEmpty() && interacao.erros.isEmpty(), tudo(interacao));
        QVERIFY(!a.tela->estado.v_erro);
        QCOMPARE(a.tela->leitor.codigosEncaminhados, QStringList{"00000003001"});
        QCOMPARE(a.tela->estado.id_lote_entrada, idCaixa(QStringLiteral("00000003001")));
    }

    // ------------------------------------------------------------ the box processing on its own

    // As the rack and pallet readings call it per box: a cancelled or shipped
    // box does not exist, a code too short for its parameters is invalid, a
    // box of a rack belongs to the rack.
    void processarEtiquetaCaixa_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cancelada") << "" << "00000007001" << "Etiqueta Inexistente!";
        QTest::newRow("expedida") << "" << "00000012001" << "Etiqueta Inexistente!";
        QTest::newRow("curta para os parâmetros")
            << "INSERT INTO zenta_pcp.parametro_codigo_barras VALUES (9, 12, 'TESTE');"
               "INSERT INTO zenta_pcp.item_parametro_codigo_barras VALUES (91, 9, 'NUMERO_CAIXA', 5, 8),"
               " (92, 9, 'CODIGO_FABRICA', 13, 3)"
            << "XXXX00000002" << "Código de Barras Inválido!";
        QTest::newRow("de uma gancheira")
            << "UPDATE zenta_pcp.lote_entrada SET id_gancheira = 55 WHERE numero_caixa = '00000002001'" << "00000002001"
            << "Operação não permitida.\r A Etiqueta lida pertence à Gancheira 55 !";
    }
    void processarEtiquetaCaixa()
    {
        QFETCH(QString, antes);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        if (!antes.isEmpty())
            admin(antes);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, true);
        interacao.registros.clear();
        a.tela->estado.CodBarra = codigo;
        a.tela->leitura.ProcessarEtiquetaCaixa();
        admin("DELETE FROM zenta_pcp.item_parametro_codigo_barras WHERE id_parametro_codigo_barras = 9;"
              "DELETE FROM zenta_pcp.parametro_codigo_barras WHERE id_parametro_codigo_barras = 9;");
        const auto r = mostrados(interacao);
        QVERIFY2(r.size() == 1, tudo(interacao));
        QCOMPARE(r.first().texto, texto);
        QCOMPARE(r.first().tipo, Tipo::Mensagem);
        QCOMPARE(r.first().fonte, 24);
        QVERIFY(a.tela->estado.v_erro);
        QCOMPARE(a.tela->estado.id_lote_entrada, 0.0);
    }
};

QTEST_MAIN(TstLeituraEtiqueta)
#include "tst_leitura_etiqueta.moc"
