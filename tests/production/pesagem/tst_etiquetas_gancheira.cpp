// Hook racks and traceability labels on the demo plant
// (db/demo/092_gancheiras_rastreabilidade.sql), stock control version 1: a
// rack read whole in "Leitor" records one weighing per box in one
// transaction, or nothing of it (a box refused, a connection lost in the
// middle); traceability labels are checked part by part, collected on a
// rack of several pieces in the label reading summary "Etiquetas Lidas" and
// weighed one weighing per piece; the summary's counters, manual entry and
// closing.
#include "BancoTeste.h"
#include "DispositivosDemo.h"
#include "Fotografia.h"
#include "PlantaDemoTela.h"
#include "common/GuardaEventos.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "tests/devices/AmbienteDispositivos.h"
#include "tools/comum/PtySimulado.h"
#include "production/pesagem/TF_PesagemDesossaLeituraEtiqueta.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {
using Tipo = InteracaoTeste::Tipo;
QString ontem() { return QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")); }
const QString carcaca1 = QStringLiteral("R010000000000111"); // side 1, hindquarter, of yesterday's carcasses 1 to 3
const QString carcaca2 = QStringLiteral("R010000000000211");
const QString carcaca3 = QStringLiteral("R010000000000311");
} // namespace

class TstEtiquetasGancheira : public QObject, PlantaDemoTela {
    Q_OBJECT
    QString porta;
    qint64 base = 0; // the highest weighing key of the demo plant

    // The weighings recorded by the test: label, box consumed, entry mode, weight.
    QStringList pesagensNovas() const
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT concat_ws(' ', p.etiqueta_rastreabilidade, l.numero_caixa, p.forma_entrada, p.peso)"
                                "  FROM zenta_pec.pesagem_desossa p"
                                "  LEFT JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = p.id_lote_entrada"
                                " WHERE p.id_pesagem_desossa > %1 ORDER BY p.id_pesagem_desossa").arg(base));
        q.open();
        QStringList r;
        for (; !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    }
    void abrir(AberturaTela& a, const QString& produto)
    {
        abrirProduto(a, produto);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
    }
    // The rump order's screen in "Leitor e Balança", the hook rack checked with that many pieces.
    void abrirRastreabilidade(AberturaTela& a, int pecas)
    {
        abrir(a, "1002");
        a.tela->cxRadioGroup1->button(feLeitorBalanca)->click();
        QCOMPARE(a.modo(), int(feLeitorBalanca));
        if (pecas > 1) {
            a.w<QCheckBox>("cbGancheira")->click();
            QVERIFY(a.w<QCheckBox>("cbGancheira")->isChecked());
            a.w<QSpinBox>("SpinGancheira")->setValue(pecas);
        }
    }
    static void ler(AberturaTela& a, const QString& codigo) { a.tela->leitor.LerCodigoBarraAcumulado(codigo); }
    // The traceability processing alone on a code, as the dispatch hands it over.
    static void processa(AberturaTela& a, const QString& codigo)
    {
        a.tela->estado.CodBarra = codigo;
        a.w<QLineEdit>("Edit6")->setText(codigo);
        a.tela->estado.v_erro = false;
        a.tela->gancheira.ProcessarEtiquetaRastreabilidade();
    }
    // F5 with the weight the scale left.
    static void confirmar(AberturaTela& a, double peso)
    {
        a.tela->estado.Peso_Gravar = peso;
        a.tela->estado.Nova_Pesagem = true;
        auto* f5 = a.w<QPushButton>("B_Confirma");
        f5->setEnabled(true);
        f5->click();
    }
    static QStringList contadores(const TF_PesagemDesossaLeituraEtiqueta& r)
    {
        return {r.lblGancheira->text(), r.lblLidas->text(), r.lblRestantes->text()};
    }
    static const InteracaoTeste::Registro* ultimo(const InteracaoTeste& i)
    {
        for (qsizetype n = i.registros.size() - 1; n >= 0; --n)
            if (i.registros[n].tipo != Tipo::Dlg || !i.registros[n].texto.startsWith(QStringLiteral("Leitor Serial")))
                return &i.registros[n];
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        porta = configuracao->pasta.filePath(QStringLiteral("impressora"));
        base = contar("SELECT coalesce(max(id_pesagem_desossa), 0)::bigint FROM zenta_pec.pesagem_desossa");
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1");
    }
    void cleanup()
    {
        admin(QStringLiteral(
                  "DELETE FROM zenta_pec.registro_capote WHERE id_pesagem_desossa > %1;"
                  "DELETE FROM zenta_pec.pesagem_desossa_log;"
                  "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1;"
                  "DELETE FROM zenta_pcp.lote_entrada_conta_corrente;"
                  "UPDATE zenta_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL,"
                  "       tara_total = CASE WHEN numero_caixa LIKE 'R%' THEN 0 ELSE tara_total END"
                  " WHERE numero_caixa <> '00000007001' AND NOT EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa d"
                  "       WHERE d.id_lote_entrada = lote_entrada.id_lote_entrada);"
                  "UPDATE zenta_pec.registro_abate SET a1 = 0, b1 = 0, a3 = CASE id_registro_abate WHEN 100000000002 THEN 1 ELSE 0 END,"
                  "       id_carcaca_pesagem = 5000 + (id_registro_abate - 100000000000), data_abate = current_date - 1;"
                  "UPDATE zenta.config_zenta SET imprimir_etq_quarteio = 1;")
                  .arg(base));
    }

    // ------------------------------------------------------------ hook racks ("G")

    // Rack 501 in "Leitor": every box recorded with its label's weight, as
    // the reversal finds rack weighings (the box number as the label read).
    void gancheiraInteira()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008");
        QCOMPARE(a.modo(), int(feLeitor));
        interacao.registros.clear();
        ler(a, "G000000000000501");
        QVERIFY2(!a.tela->estado.v_erro, tudo(interacao));
        QCOMPARE(pesagensNovas(), (QStringList{"00000501001 00000501001 L 95.150", "00000502001 00000502001 L 96.020",
                                               "00000503001 00000503001 L 94.780"}));
        QVERIFY(!a.tela->estado.lendo_gancheira);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
        // The rack's boxes left stock with their weighings.
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_gancheira = 501 AND cancelado = 1"), 3);
    }

    void gancheiraRecusada_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("fonte");
        QTest::newRow("desconhecida") << "G000000000000999" << "A Etiqueta de Gancheira não Encontrada no Sistema! " << 20;
        QTest::newRow("id não numérico") << "GABC" << "A Etiqueta de Gancheira não Encontrada no Sistema! " << 20;
        QTest::newRow("desmontada") << "G502"
                                    << "Etiqueta da Gancheira já foi desmontada em " + ontem() + " pelo usuário supervisor! "
                                    << 18;
        admin("INSERT INTO zenta_pcp.gancheira (id_gancheira, sequencial_produto, data_criacao, usuario_criacao)"
              " VALUES (599, 24, current_date, 'operador') ON CONFLICT DO NOTHING");
        QTest::newRow("sem caixas") << "G000000000000599" << "A Gancheira 599 não possui caixas para pesar! " << 20;
        // Its third box was weighed, and so consumed, this morning: the first two go back with it.
        QTest::newRow("terceira caixa já pesada") << "G000000000000503" << "Etiqueta Inexistente!" << 24;
    }
    void gancheiraRecusada()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QFETCH(int, fonte);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008");
        const int linhas = a.tela->taras.Q_Principal.recordCount();
        const QString consumidas = "SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_gancheira IS NOT NULL AND cancelado = 1";
        const qint64 consumidasAntes = contar(consumidas);
        interacao.registros.clear();
        ler(a, codigo);
        const auto* r = ultimo(interacao);
        QVERIFY2(r, tudo(interacao));
        QCOMPARE(r->texto, texto);
        QCOMPARE(r->fonte, fonte);
        QVERIFY(a.tela->estado.v_erro);
        QVERIFY(interacao.sons.contains(Interacao::Som::Erro));
        QCOMPARE(pesagensNovas(), QStringList());
        QCOMPARE(contar(consumidas), consumidasAntes);
        // The screen shows the database's weighings again.
        QCOMPARE(a.tela->taras.Q_Principal.recordCount(), linhas);
        QVERIFY(!a.tela->estado.lendo_gancheira);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // A box its confirmation records nothing for (a box of an order's own
    // table weighed at its label's 0 kg) leaves the rack unrecorded, not
    // recorded without it.
    void gancheiraComCaixaNaoGravada()
    {
        admin("UPDATE zenta_pcp.lote_entrada SET peso = 0, id_item_tabela_pcp = 1, id_item_recepcao_produto = 1"
              " WHERE numero_caixa = '00000502001'");
        const auto restaura = qScopeGuard([this] {
            admin("UPDATE zenta_pcp.lote_entrada SET peso = 96.020, id_item_tabela_pcp = NULL,"
                  " id_item_recepcao_produto = NULL WHERE numero_caixa = '00000502001'");
        });
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008");
        ler(a, "G501");
        QCOMPARE(pesagensNovas(), QStringList());
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // The backend terminated from another session before each statement of
    // a rack's reading in turn: the rack is recorded whole or not at all, a
    // cut inside the unit tells the operator the process was cancelled, and
    // the rack is read whole once the server is back.
    void conexaoPerdidaNaGancheira()
    {
        db::Database& banco = db::Database::byName("Data_Base");
        CorteConexao corte(*this->banco);
        int enviados = 0;
        {
            InteracaoTeste interacao;
            AberturaTela a;
            abrir(a, "1008");
            enviados = corte.contar([&] { ler(a, "G501"); });
            QCOMPARE(pesagensNovas().size(), 3);
        }
        QVERIFY(enviados > 10);
        // Every cut near the start and the end, one in three in between.
        for (int alvo = 1; alvo <= enviados; alvo += (alvo < 12 || alvo > enviados - 12) ? 1 : 3) {
            cleanup();
            InteracaoTeste interacao;
            AberturaTela a;
            abrir(a, "1008");
            interacao.registros.clear();
            const bool cortada = corte.cortarEm(alvo, [&] { executarGuardado([&] { ler(a, "G501"); }); });
            QVERIFY2(banco.reconnect(), "o servidor voltou");
            const QByteArray onde = QByteArray::number(alvo) + ": " + tudo(interacao);
            const qsizetype gravadas = pesagensNovas().size();
            QVERIFY2(gravadas == 0 || gravadas == 3, onde.constData());
            QVERIFY2(!banco.inTransaction(), onde.constData());
            QVERIFY2(!a.tela->estado.lendo_gancheira, onde.constData());
            if (gravadas == 0 && cortada) {
                // The operator is told; the rack is read whole on the next try.
                QVERIFY2(!interacao.registros.isEmpty() || !interacao.erros.isEmpty(), onde.constData());
                interacao.registros.clear();
                interacao.erros.clear();
                executarGuardado([&] { ler(a, "G501"); });
                QVERIFY2(pesagensNovas().size() == 3, (onde + " || " + tudo(interacao)).constData());
            }
        }
    }

    // ------------------------------------------------------------ traceability labels ("R")

    // Three hindquarters on one rack: the summary counts them down, the
    // third opens the weighing, and the rack's weight is recorded one
    // weighing per piece, each with its label and its carcass side's box.
    void gancheiraDeRastreabilidade()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirRastreabilidade(a, 3);
        interacao.registros.clear();
        const QList<QStringList> esperados = {{"003", "001", "002"}, {"003", "002", "001"}, {"003", "003", "000"}};
        const QStringList codigos = {carcaca1, carcaca2, carcaca3};
        for (int i = 0; i < 3; ++i) {
            ler(a, codigos[i]);
            QVERIFY2(!a.tela->estado.v_erro, tudo(interacao));
            auto* resumo = a.tela->gancheira.resumo();
            QVERIFY(resumo);
            QCOMPARE(contadores(*resumo), esperados[i]);
            QCOMPARE(resumo->DBGrid1->rowCount(), i + 1);
            QCOMPARE(resumo->DBGrid1->item(i, 1)->text(), codigos[i]);
            // Shown while labels are missing, out of sight once the rack has
            // them all; the scale is not read before.
            QCOMPARE(resumo->isVisible(), i < 2);
            QCOMPARE(a.tela->estado.Pesando, i == 2);
        }
        // The weighing is open for the scale.
        QVERIFY(a.w<QAbstractButton>("SpeedButton10")->isEnabled());
        QCOMPARE(a.w<QAbstractButton>("SpeedButton10")->text(), ModosEntrada::CaptionEncerrar);
        QVERIFY(interacao.registros.isEmpty());
        confirmar(a, 180.5);
        QCOMPARE(pesagensNovas(), (QStringList{carcaca1 + " 00000001001 A 60.166", carcaca2 + " 00000002001 A 60.166",
                                               carcaca3 + " 00000003001 A 60.168"}));
        // Each piece carries its carcass side.
        QCOMPARE(contar(QStringLiteral("SELECT count(DISTINCT id_registro_abate) FROM zenta_pec.pesagem_desossa"
                                       " WHERE id_pesagem_desossa > %1 AND banda = 1").arg(base)), 3);
        QTRY_VERIFY(!a.tela->gancheira.resumo());
    }

    // The same label twice for one order: from the summary list and from the
    // weighing recorded; a label with its side as a letter is the same label.
    void etiquetaJaLida_data()
    {
        QTest::addColumn<bool>("pesada");
        QTest::addColumn<QString>("segunda");
        QTest::newRow("na lista") << false << carcaca1;
        QTest::newRow("na lista, banda A") << false << QStringLiteral("R0100000000001A1");
        QTest::newRow("pesada") << true << carcaca1;
        QTest::newRow("pesada, banda A") << true << QStringLiteral("R0100000000001A1");
    }
    void etiquetaJaLida()
    {
        QFETCH(bool, pesada);
        QFETCH(QString, segunda);
        InteracaoTeste interacao;
        AberturaTela a;
        abrirRastreabilidade(a, pesada ? 1 : 3);
        ler(a, carcaca1);
        QVERIFY2(!a.tela->estado.v_erro, tudo(interacao));
        if (pesada) {
            confirmar(a, 61.2);
            QCOMPARE(pesagensNovas(), QStringList{carcaca1 + " 00000001001 A 61.200"});
        }
        interacao.registros.clear();
        if (segunda == carcaca1)
            ler(a, segunda);
        else
            processa(a, segunda); // no box is in stock under the letter
        const auto* r = ultimo(interacao);
        QVERIFY2(r, tudo(interacao));
        QCOMPARE(r->texto, QStringLiteral("Etiqueta já Lida!"));
        QCOMPARE(r->fonte, 30);
        QCOMPARE(int(r->tipo), int(Tipo::Mensagem));
        QVERIFY(a.tela->estado.v_erro);
        if (!pesada)
            QCOMPARE(a.tela->gancheira.resumo()->qEtq.size(), 1);
        QCOMPARE(pesagensNovas().size(), pesada ? 1 : 0);
    }

    // The refusals of a traceability label, with their windows and sizes.
    void recusas_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("janela");
        QTest::addColumn<int>("fonte");
        const int G = int(Tipo::Grande), M = int(Tipo::Mensagem);
        const int LB = feLeitorBalanca;
        QTest::newRow("15 caracteres") << "" << LB << "R01000000000011" << "Etiqueta inválida!" << G << 27;
        QTest::newRow("fora do Leitor e Balança") << "" << int(feLeitor) << carcaca1
            << "Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário informar a forma entrada "
               "\"Leitor e Balança\"!" << G << 20;
        QTest::newRow("peça inválida") << "" << LB << "R010000000000114" << "Código de Barras com Origem (4) Inválida!" << M << 23;
        QTest::newRow("banda inválida") << "" << LB << "R010000000000131" << "Código de Barras com Banda (3) Inválida!" << G << 23;
        // The part was read elsewhere: its flag is named by the side's letter.
        QTest::newRow("parte já lida") << "UPDATE zenta_pec.registro_abate SET a1 = 1 WHERE id_registro_abate = 100000000001"
                                       << LB << carcaca1 << "A Etiqueta já foi lida!" << M << 23;
        QTest::newRow("parte já lida, banda A") << "UPDATE zenta_pec.registro_abate SET a1 = 1 WHERE id_registro_abate = 100000000001"
                                                << LB << "R0100000000001A1" << "A Etiqueta já foi lida!" << M << 23;
        QTest::newRow("parte já lida, lado B") << "UPDATE zenta_pec.registro_abate SET b1 = 1 WHERE id_registro_abate = 100000000001"
                                               << LB << "R010000000000121" << "A Etiqueta já foi lida!" << M << 23;
        QTest::newRow("parte já lida na demo") << "" << LB << "R010000000000213" << "A Etiqueta já foi lida!" << M << 23;
        QTest::newRow("registro não numérico") << "" << LB << "R01000000000X111" << "Registro Abate(01000000000X1) Inválido!" << G << 20;
        QTest::newRow("registro inexistente") << "" << LB << "R099999999999911" << "Registro Abate (999999999999) não encontrado!" << M << 20;
        QTest::newRow("carcaça sem pesagem") << "UPDATE zenta_pec.registro_abate SET id_carcaca_pesagem = NULL WHERE id_registro_abate = 100000000001"
            << LB << carcaca1 << "Não foi encontrada a pesagem da carcaça para esta etiqueta lida!" << G << 20;
        QTest::newRow("outro abate") << "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 2 WHERE id_registro_abate = 100000000001"
            << LB << carcaca1
            << "Operação não permitida!\rEsta etiqueta pertence ao abate de \"" +
                   QDate::currentDate().addDays(-2).toString("dd/MM/yyyy") +
                   "\", diferente da data de abate informada no lote \"" + ontem() + "\"!" << G << 20;
        // Labels not printed at quartering: the label stands for its quartering's box.
        QTest::newRow("sem quarteio") << "UPDATE zenta.config_zenta SET imprimir_etq_quarteio = 0" << LB << "R010000000000121"
            << "Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!" << G << 20;
    }
    void recusas()
    {
        QFETCH(QString, antes);
        QFETCH(int, modo);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QFETCH(int, janela);
        QFETCH(int, fonte);
        if (!antes.isEmpty())
            admin(antes);
        InteracaoTeste interacao;
        AberturaTela a;
        abrirRastreabilidade(a, 1);
        if (modo != feLeitorBalanca)
            a.tela->cxRadioGroup1->button(modo)->click();
        // The product and the box of the label, as the first stage leaves them.
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("9001"));
        a.tela->leitura.abreLoteEntrada(carcaca1);
        interacao.registros.clear();
        interacao.sons.clear();
        processa(a, codigo);
        const auto* r = ultimo(interacao);
        QVERIFY2(r, tudo(interacao));
        QCOMPARE(r->texto, texto);
        QCOMPARE(int(r->tipo), janela);
        QCOMPARE(r->fonte, fonte);
        QVERIFY(a.tela->estado.v_erro);
        QVERIFY(interacao.sons.contains(Interacao::Som::Erro));
        QVERIFY(!a.tela->gancheira.resumo());
        QVERIFY(!a.w<QAbstractButton>("SpeedButton10")->isEnabled()); // the weighing stays closed
    }

    // Labels not printed at quartering: the quartering's box is read instead.
    void semEtiquetaNoQuarteio()
    {
        admin("UPDATE zenta.config_zenta SET imprimir_etq_quarteio = 0");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirRastreabilidade(a, 1);
        ler(a, carcaca1);
        QVERIFY2(!a.tela->estado.v_erro, tudo(interacao));
        QCOMPARE(a.tela->estado.id_lote_entrada,
                 double(contar("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001'")));
    }

    // A rack whose labels are all read takes no more.
    void gancheiraCompleta()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirRastreabilidade(a, 2);
        ler(a, carcaca1);
        ler(a, carcaca2);
        interacao.registros.clear();
        ler(a, carcaca3);
        const auto* r = ultimo(interacao);
        QVERIFY2(r, tudo(interacao));
        QCOMPARE(r->texto, QStringLiteral("Já foram lidas todas as 2 etiquetas informadas na Gancheira!\rPese o Produto ou "
                                          "aumente a quantidade de Peças da Gancheira."));
        QCOMPARE(r->fonte, 20);
        QCOMPARE(a.tela->gancheira.resumo()->qEtq.size(), 2);
        // Until the rack is weighed it cannot be changed.
        interacao.registros.clear();
        a.w<QCheckBox>("cbGancheira")->click();
        QVERIFY(a.w<QCheckBox>("cbGancheira")->isChecked());
        QCOMPARE(interacao.registros.size(), 1);
        QCOMPARE(interacao.registros[0].texto, QStringLiteral("Está iniciado a leitura de Etiquetas da Rastreabilidade!\r"
                                                              "Termine esse processo para poder alterar a gancheira!"));
        // Nor with F8: refused once, the rack and its pieces as they were.
        interacao.registros.clear();
        QTest::keyClick(a.w("Edit6"), Qt::Key_F8);
        QVERIFY(a.w<QCheckBox>("cbGancheira")->isChecked());
        QCOMPARE(a.w<QSpinBox>("SpinGancheira")->value(), 2);
        QCOMPARE(interacao.textos(), QStringList{TarasTotais::MsgGancheiraEmLeitura()});
        QCOMPARE(a.tela->gancheira.resumo()->qEtq.size(), 2);
    }

    // ------------------------------------------------------------ the summary window

    // OK refuses only fewer labels than pieces.
    void okDoResumo_data()
    {
        QTest::addColumn<int>("pecas");
        QTest::addColumn<int>("lidas");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("menos") << 3 << 2 << false;
        QTest::newRow("todas") << 3 << 3 << true;
        QTest::newRow("mais") << 2 << 3 << true;
    }
    void okDoResumo()
    {
        QFETCH(int, pecas);
        QFETCH(int, lidas);
        QFETCH(bool, fecha);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        TF_PesagemDesossaLeituraEtiqueta resumo(*a.tela);
        resumo.qtd_registros = pecas;
        for (int i = 0; i < lidas; ++i) {
            EtiquetaLida e;
            e.CODBAR_ETIQUETA = QStringLiteral("R01000000000%1%2").arg(i + 1).arg(QStringLiteral("11"));
            resumo.adiciona(e);
        }
        QCOMPARE(resumo.qEtq.last().ID_ETIQUETA, lidas);
        resumo.show();
        interacao.registros.clear();
        resumo.SpeedButton2->click();
        QCOMPARE(resumo.isVisible(), !fecha);
        if (fecha) {
            QCOMPARE(resumo.result(), int(QDialog::Accepted));
            QVERIFY(interacao.registros.isEmpty());
        } else {
            QCOMPARE(interacao.registros.size(), 1);
            QCOMPARE(interacao.registros[0].texto,
                     QStringLiteral("Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\rCancele a "
                                    "operação ou complete a leitura!"));
            QCOMPARE(interacao.registros[0].fonte, 20);
            // No close box: any other close is refused until OK or Cancel.
            interacao.registros.clear();
            resumo.close();
            QVERIFY(resumo.isVisible());
            QCOMPARE(interacao.registros.size(), 1);
            QCOMPARE(interacao.registros[0].texto,
                     QStringLiteral("Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" "
                                    "para sair desse tela!"));
            resumo.SpeedButton1->click();
            QVERIFY(!resumo.isVisible());
            QVERIFY(resumo.cancelada());
        }
    }

    // A label typed in the summary goes through the reader input: one that
    // is refused stays as typed, one that is taken joins the list. A
    // cancelled summary is dropped at the next code.
    void entradaManual()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirRastreabilidade(a, 3);
        ler(a, carcaca1);
        auto* resumo = a.tela->gancheira.resumo();
        QVERIFY(resumo);
        QVERIFY(!resumo->edtCodBarManual->isEnabled());
        resumo->cbCodBarManual->click(); // F12
        QVERIFY(resumo->edtCodBarManual->isEnabled());
        resumo->edtCodBarManual->setText(QStringLiteral("R099999999999911"));
        interacao.registros.clear();
        resumo->edtCodBarManualExit();
        QVERIFY2(!interacao.registros.isEmpty(), tudo(interacao));
        QCOMPARE(resumo->edtCodBarManual->text(), QStringLiteral("R099999999999911"));
        QCOMPARE(resumo->qEtq.size(), 1);
        resumo->edtCodBarManual->clear();
        QTest::keyClicks(resumo->edtCodBarManual, carcaca2.toLower());
        QCOMPARE(resumo->edtCodBarManual->text(), carcaca2); // upper case
        resumo->edtCodBarManualExit();
        QCOMPARE(resumo->qEtq.size(), 2);
        QVERIFY(resumo->edtCodBarManual->text().isEmpty());
        QCOMPARE(contadores(*resumo), (QStringList{"003", "002", "001"}));
        resumo->cbCodBarManual->click();
        QVERIFY(!resumo->edtCodBarManual->isEnabled());

        resumo->SpeedButton1->click();
        ler(a, carcaca3);
        QTRY_VERIFY(a.tela->gancheira.resumo() != resumo);
        QCOMPARE(a.tela->gancheira.resumo()->qEtq.size(), 1);
    }

    void fotografia()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirRastreabilidade(a, 3);
        ler(a, carcaca1);
        ler(a, carcaca2);
        fotografa(*a.tela->gancheira.resumo(), QStringLiteral("TF_PesagemDesossaLeituraEtiqueta"));
    }

    // ------------------------------------------------------------ end to end (last: it changes the devices)

    // The reader simulator on a pseudo-terminal sends the labels of three
    // hindquarters hung on one rack; the summary counts them down; the
    // scale's stable weight on another pseudo-terminal is recorded one
    // weighing per piece and the line's label reaches the printer's port.
    void leitorEBalancaNaGancheira()
    {
        admin(dispositivosDemo);
        PtySimulado balanca;
        QString erro;
        QVERIFY2(balanca.criar(configuracao->pasta.filePath(QStringLiteral("com1")), &erro), qPrintable(erro));
        Simulador leitor("simulador-leitor", {"--pty", configuracao->pasta.filePath(QStringLiteral("com2"))});
        QVERIFY(!leitor.aguardarSaida("porta serial").isEmpty());
        QFile::remove(porta);

        InteracaoTeste interacao;
        AberturaTela a;
        abrirRastreabilidade(a, 3);
        QVERIFY(a.tela->leitor.leitorSerial.aberto());
        if (auto* automatica = a.w<QCheckBox>("CheckBox1"); automatica->isVisible() && automatica->isEnabled())
            automatica->setChecked(true);
        interacao.registros.clear();
        const QStringList restantes = {"002", "001"};
        for (int i = 0; i < 2; ++i) {
            leitor.digitar(QStringList{carcaca1, carcaca2}[i].toLatin1());
            QTRY_VERIFY_WITH_TIMEOUT(a.tela->gancheira.resumo() && a.tela->gancheira.resumo()->qEtq.size() == i + 1, 10000);
            QCOMPARE(a.tela->gancheira.resumo()->lblRestantes->text(), restantes[i]);
            // A stable weight on the scale is not taken while labels are missing.
            balanca.escrever(QuadroGenerico(180.5));
            QTest::qWait(200);
            QCOMPARE(pesagensNovas(), QStringList());
        }
        leitor.digitar(carcaca3.toLatin1());
        QTRY_COMPARE_WITH_TIMEOUT(a.w<QAbstractButton>("SpeedButton10")->text(), ModosEntrada::CaptionEncerrar, 10000);
        QVERIFY2(interacao.registros.isEmpty(), tudo(interacao));
        for (int i = 0; i < 80 && pesagensNovas().isEmpty(); ++i) {
            balanca.escrever(QuadroGenerico(180.5));
            QTest::qWait(100);
        }
        // 180.5 kg less the trolley's and the rack's tares, shared over the pieces.
        const double liquido = 180.5 - a.tela->taras.TaraTotal();
        const QString peca = QString::number(liquido / 3, 'f', 3);
        QCOMPARE(pesagensNovas(), (QStringList{carcaca1 + " 00000001001 A " + peca, carcaca2 + " 00000002001 A " + peca,
                                               carcaca3 + " 00000003001 A " + peca}));
        QTRY_VERIFY(QFileInfo(porta).size() > 0);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }
};

QTEST_MAIN(TstEtiquetasGancheira)
#include "tst_etiquetas_gancheira.moc"
