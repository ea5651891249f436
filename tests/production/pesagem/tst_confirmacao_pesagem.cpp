// The weighing confirmation through the screen's widgets on the demo plant:
// the weight limits with their prompt and log, the split over the pieces of
// a hook rack, the refusals before the recording, a refusal in a later piece
// keeping the earlier ones, the labels printed inside the unit (a failed
// print rolls the weighing back), the date by the line's day-start hour, the
// single-message protocol (on a pseudo-terminal and with the scale simulator),
// the whole path from the scale on a pseudo-terminal to the committed rows and
// the label at the port, the pallet-rail feed, and a connection lost in the
// middle of a confirmation at each statement in turn.
#include "PlantaDemoTela.h"
#include "common/TNumEdit.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/UnidadePesagem.h"
#include "tests/devices/AmbienteDispositivos.h"
#include "tools/comum/PtySimulado.h"
#include "tools/comum/QuadroBalanca.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <libpq-fe.h>

namespace {
// The demo line prints its label after each weighing, to the screen's printer.
const char* const linhaImprime =
    "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2, localiza_op_said_prod_codbarra = 1"
    " WHERE id_linha_producao = 1;"
    "UPDATE zenta_ven.layout_exp SET ativo = 1;";
// A 20 kg picanha weighed from 50 % below to 20 % above: 10 to 24 kg.
const char* const limites2050 =
    "UPDATE zenta_pcp.parametros SET limite_peso_minimo = 50, limite_peso_maximo = 20 WHERE codigo_empresa = 1;"
    "UPDATE zenta_ven.produto SET peso_bruto = 20 WHERE codigo_produto = '1001';";
// The demo terminal's serial scale with the generic layout; stock-control
// version 1 offers the scale's weight without a label.
const char* const balancaGenerica =
    "UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
    "UPDATE zenta_pcp.parametro_balanca SET balanca = 'GENÉRICA' WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET id_balanca = 1 WHERE id_parametro_balanca = 1;";
// The operator loses the right to the demo's lots (cleanup gives it back).
const QString semDireitoAoLote =
    QStringLiteral("UPDATE zenta_pcp.parametro_lote_usuario SET usuario = 'sem-lote' WHERE usuario = 'operador';");

// The demo scale's messages: the generic layout, 'E' stable.
using quadroBalanca::QuadroGenerico;
} // namespace

class TstConfirmacaoPesagem : public QObject, PlantaDemoTela {
    Q_OBJECT
    QString porta;
    double ordem = 0;
    QString restaurar; // statements that undo a test's change of the demo plant

    // The picanha order's screen, printing to the file port, in mode 0 with
    // the weighing open and a new load on the scale.
    void abrir(AberturaTela& a)
    {
        abrirProduto(a, "1001");
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
        ordem = a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        QCOMPARE(a.modo(), int(feBalanca));
        // The operator types the order's product and leaves the field: the product check.
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
        a.tela->ordem.Edit3Exit();
    }
    QList<double> pesos() const
    {
        QList<double> r;
        const QString sql = QStringLiteral("SELECT peso FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1"
                                           " ORDER BY id_pesagem_desossa")
                                .arg(qint64(ordem));
        db::Query q;
        q.setSql(sql);
        q.open();
        for (; !q.eof(); q.next())
            r << q.field(0).asFloat();
        return r;
    }
    qint64 pesagens() const
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                          .arg(qint64(ordem)));
    }
    QByteArray bytesPorta() const
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The picanha's tables produce (not return) for their destinations, which
    // require nothing: the family and the destinations are checked at
    // recording. The cleanup gives the demo's tables and destinations back.
    void picanhaProduz()
    {
        const QString tabelas = "id_tabela_pcp IN (SELECT o.id_tabela_pcp FROM zenta_pcp.ordem_producao o"
                                " JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto WHERE p.codigo_produto = '1001')";
        admin("UPDATE zenta_pcp.tabela_pcp SET operacao = NULL WHERE " + tabelas + ";"
              "UPDATE zenta_pec.destino_abate SET data_abate = 0, ph = 0, tempo_maturacao = 0, exigencia_cronologia = 0"
              " WHERE tipo_destino = 'D'");
        restaurar += "UPDATE zenta_pec.destino_abate d SET data_abate = v.data, ph = v.ph, tempo_maturacao = v.maturacao,"
                     " exigencia_cronologia = v.cronologia FROM (VALUES (1, 0, 0, 0, 0), (2, 1, 1, 1, 1), (3, 1, 1, 0, 1))"
                     " v(id, data, ph, maturacao, cronologia) WHERE d.id_destino_abate = v.id;"
                     "UPDATE zenta_pcp.tabela_pcp SET operacao = 'R' WHERE " + tabelas + ";";
    }
    // The demo terminal's scale on the single-message protocol, on a
    // pseudo-terminal at its port: the scale answers each read request once.
    void ligaMensagemUnica(PtySimulado& balanca)
    {
        admin(balancaGenerica);
        admin("UPDATE zenta_pcp.parametro_balanca_item SET protocolo_captura_peso = 1, comando_leitura_balanca = 5"
              " WHERE id_parametro_balanca_item = 1");
        QString erro;
        QVERIFY2(balanca.criar(configuracao->pasta.filePath(QStringLiteral("com1")), &erro), qPrintable(erro));
    }
    // The order's quantity all produced: nothing remains for another piece.
    void esgotarOrdem(AberturaTela& a)
    {
        const QString quantidade = QString::number(
            contar(QStringLiteral("SELECT coalesce(quantidade, 0)::bigint FROM zenta_pcp.ordem_producao"
                                  " WHERE id_ordem_producao = %1").arg(qint64(ordem))));
        restaurar = QStringLiteral("UPDATE zenta_pcp.ordem_producao SET quantidade = %1 WHERE id_ordem_producao = %2")
                        .arg(quantidade).arg(qint64(ordem));
        admin(QStringLiteral("UPDATE zenta_pcp.ordem_producao SET quantidade = 0 WHERE id_ordem_producao = %1")
                  .arg(qint64(ordem)));
        a.tela->taras.AtualizaGrids();
    }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        porta = configuracao->pasta.filePath(QStringLiteral("impressora"));
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin(linhaImprime);
        admin("DELETE FROM zenta_pec.pesagem_desossa_log;"
              "DELETE FROM zenta_pec.registro_capote;"
              "DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao IN"
              " (SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o"
              "   JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto WHERE p.codigo_produto = '1001')");
        QFile::remove(porta);
    }
    // What a test changed in the demo's orders goes back.
    void cleanup()
    {
        admin("UPDATE zenta_pcp.tabela_pcp SET situacao = NULL WHERE situacao IS NOT NULL;"
              "UPDATE zenta_pcp.parametros SET limite_peso_minimo = 25, limite_peso_maximo = 100;"
              "UPDATE zenta_ven.produto SET peso_bruto = 20 WHERE codigo_produto = '1001';"
              "UPDATE zenta_pcp.parametro_lote_usuario SET usuario = 'operador' WHERE usuario = 'sem-lote'");
        if (!restaurar.isEmpty())
            admin(restaurar);
        restaurar.clear();
    }

    // Mode 0, one piece: 9.99 and 24.01 refused with the weighing prompt
    // (font 16) and logged; 10 and 24 recorded. A product without gross
    // weight refuses every weight as above the maximum.
    void limitesPeso_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<double>("peso");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("9.99") << limites2050 << 9.99 << "Peso Inválido !!! 9.99 abaixo do peso mínimo 10.00";
        QTest::newRow("10") << limites2050 << 10.0 << QString();
        QTest::newRow("24") << limites2050 << 24.0 << QString();
        QTest::newRow("24.01") << limites2050 << 24.01 << "Peso Inválido !!! 24.01 acima do peso máximo 24.00";
        QTest::newRow("sem peso bruto") << "UPDATE zenta_ven.produto SET peso_bruto = NULL WHERE codigo_produto = '1001'"
                                        << 10.0 << "Peso Inválido !!! 10.00 acima do peso máximo 0.00";
    }
    void limitesPeso()
    {
        QFETCH(QString, preparo);
        QFETCH(double, peso);
        QFETCH(QString, recusa);
        admin(preparo);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        interacao.registros.clear();
        confirmar(a, peso);
        const QStringList prompts = interacao.textos(InteracaoTeste::Tipo::PesagemDesossa);
        if (recusa.isEmpty()) {
            QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('|')));
            QVERIFY2(pesos() == QList<double>{peso}, tudo(interacao).constData());
            QVERIFY(!a.tela->estado.v_erro);
        } else {
            QCOMPARE(prompts, QStringList{recusa});
            QCOMPARE(pesagens(), 0);
            QVERIFY(a.tela->estado.v_erro);
            QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa_log WHERE descricao LIKE 'PESO INVÁLIDO - %'"), 1);
        }
    }

    // The limits do not apply in the manual mode nor on a hook rack of more
    // than one piece; the rack's weight is split with the last piece taking the rest.
    void semLimitesEDivisao_data()
    {
        QTest::addColumn<int>("pecas");
        QTest::addColumn<double>("peso");
        QTest::addColumn<QList<double>>("gravados");
        QTest::newRow("10 kg em 3") << 3 << 10.0 << QList<double>{3.333, 3.333, 3.334};
        // The record keeps 3 decimals: the last piece's 3.5015 is stored as 3.502.
        QTest::newRow("7.0015 kg em 2") << 2 << 7.0015 << QList<double>{3.5, 3.502};
        QTest::newRow("60 kg em 2, acima do máximo") << 2 << 60.0 << QList<double>{30, 30};
    }
    void semLimitesEDivisao()
    {
        QFETCH(int, pecas);
        QFETCH(double, peso);
        QFETCH(QList<double>, gravados);
        admin(limites2050);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        a.w<QCheckBox>("cbGancheira")->setChecked(true);
        a.w<QSpinBox>("SpinGancheira")->setValue(pecas);
        interacao.registros.clear();
        confirmar(a, peso);
        QVERIFY(interacao.textos(InteracaoTeste::Tipo::PesagemDesossa).isEmpty());
        QCOMPARE(pesos(), gravados);
        // Each piece its own number, the next one ready.
        QCOMPARE(contar(QStringLiteral("SELECT count(DISTINCT numero) FROM zenta_pec.pesagem_desossa"
                                       " WHERE id_ordem_producao = %1").arg(qint64(ordem))),
                 qint64(pecas));
        QCOMPARE(a.tela->estado.numero_carcaca, double(pecas + 1));
    }

    void manualSemLimites()
    {
        admin(limites2050);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        a.tela->cxRadioGroup1->button(feManual)->click();
        if (a.modo() != feManual)
            QSKIP("o modo manual não está disponível nesta ordem");
        a.w<TNumEdit>("Edit2")->setValue(30);
        confirmar(a, 0);
        QCOMPARE(pesos(), QList<double>{30});
    }

    // A weight the operator is asked about is checked as the plant stands
    // once the answer came: here the operator loses the right to the lot
    // while the question is open, and the weighing is refused with the lot's
    // prompt, nothing recorded.
    void checadoDepoisDaPergunta()
    {
        struct MudaNaPergunta : InteracaoTeste {
            std::function<void()> aoPerguntar;
            QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone, QMessageBox::StandardButtons botoes,
                                                    const QString& titulo) override
            {
                if (aoPerguntar)
                    std::exchange(aoPerguntar, {})();
                return InteracaoTeste::mensagemDlg(texto, icone, botoes, titulo);
            }
        } interacao;
        AberturaTela a;
        abrir(a);
        a.tela->cxRadioGroup1->button(feManual)->click();
        QCOMPARE(a.modo(), int(feManual));
        interacao.aoPerguntar = [this] { admin(semDireitoAoLote); };
        a.w<TNumEdit>("Edit2")->setValue(300); // above ten times the product's 20 kg: asked
        interacao.registros.clear();
        confirmar(a, 0);
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::Dlg).size(), 1);
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::PesagemDesossa),
                 QStringList{"Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!"});
        QCOMPARE(pesagens(), 0);
    }

    // Refusals before the recording: their message, v_erro, nothing recorded.
    void recusasAntesDaGravacao_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ordem concluída")
            << "UPDATE zenta_pcp.tabela_pcp SET situacao = 'C'"
            << "Operação não Permitida! Ordem de Produção já conclúida! ";
        QTest::newRow("quantidade esgotada") << QString() << "Operação não Permitida! Quantidade de peças esgotada! ";
        // Both refuse: the concluded order is checked first and is the one said.
        QTest::newRow("ordem concluída, lote sem direito")
            << "UPDATE zenta_pcp.tabela_pcp SET situacao = 'C';" + semDireitoAoLote
            << "Operação não Permitida! Ordem de Produção já conclúida! ";
    }
    void recusasAntesDaGravacao()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, mensagem);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        if (preparo.isEmpty())
            esgotarOrdem(a);
        else
            admin(preparo);
        interacao.registros.clear();
        confirmar(a, 12);
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::Grande), QStringList{mensagem});
        QVERIFY(interacao.textos(InteracaoTeste::Tipo::PesagemDesossa).isEmpty());
        QVERIFY(a.tela->estado.v_erro);
        QCOMPARE(pesagens(), 0);
    }

    // Stock-control version 1 without EXIGE_PRODUTO_MATERIA_PRIMA_OP: an
    // exhausted quantity does not refuse.
    void quantidadeEsgotadaVersao1()
    {
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
              "UPDATE zenta_pcp.parametros SET exige_produto_materia_prima_op = 0;");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        esgotarOrdem(a);
        confirmar(a, 12);
        QCOMPARE(pesos(), QList<double>{12});
    }

    // The lot refusals: the prompt, and the log text with weighing key 0.
    void recusaLote()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        a.w<QLineEdit>("Edit4")->clear();
        interacao.registros.clear();
        confirmar(a, 12);
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::PesagemDesossa), QStringList{"É necessário informar o Lote!!!"});
        QCOMPARE(pesagens(), 0);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa_log WHERE descricao LIKE ' ID_PESAGEM: 0 %'"), 1);
    }

    // The line's day starts at 06:00: a screen opened before it dates every
    // weighing it records the day before (the server's time less one day),
    // also once the clock has passed 06:00; a screen opened at 06:00 dates
    // them with the server's time. The server's clock is moved for the
    // screen's session (zenta.deslocar_relogio), nothing waits for it.
    void dataPelaHoraInicioDia_data()
    {
        QTest::addColumn<QString>("abertura");
        QTest::addColumn<QString>("pesagem");
        QTest::addColumn<int>("diasAntes");
        QTest::newRow("aberta 05:40, pesada 05:50") << "05:40" << "05:50" << 1;
        QTest::newRow("aberta 05:40, pesada 06:10") << "05:40" << "06:10" << 1;
        QTest::newRow("aberta 06:00, pesada 06:00") << "06:00" << "06:00" << 0;
        QTest::newRow("aberta 06:00, pesada 07:30") << "06:00" << "07:30" << 0;
    }
    void dataPelaHoraInicioDia()
    {
        QFETCH(QString, abertura);
        QFETCH(QString, pesagem);
        QFETCH(int, diasAntes);
        admin("UPDATE zenta_pcp.parametros SET hora_inicio_dia = '06:00'");
        // The screen's session sees today at that hour from now on.
        auto relogio = [](const QString& hora) {
            db::Query q;
            q.setSql(QStringLiteral("CALL zenta.deslocar_relogio((current_date + CAST(:hora AS time))"
                                    " - date_trunc('second', clock_timestamp())::timestamp)"));
            q.paramByName(QStringLiteral("hora")).setString(hora);
            q.execSql();
        };
        const auto volta = qScopeGuard([&] {
            db::Query q;
            q.setSql(QStringLiteral("CALL zenta.deslocar_relogio(interval '0')"));
            q.execSql();
            admin("UPDATE zenta_pcp.parametros SET hora_inicio_dia = CASE codigo_empresa WHEN 2 THEN '05:00' END");
        });
        relogio(abertura);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        QCOMPARE(a.tela->estado.hora_transacao, abertura);
        relogio(pesagem);
        confirmar(a, 12);
        QVERIFY2(pesos() == QList<double>{12}, tudo(interacao).constData());
        // The recorded date and time, as seconds from the expected one (the
        // clock ran on for a moment after it was moved).
        const qint64 desvio = contar(QStringLiteral(
            "SELECT extract(epoch FROM data_movimento - (current_date + CAST('%1' AS time) - %2 * interval '1 day'))::bigint"
            "  FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %3").arg(pesagem).arg(diasAntes).arg(qint64(ordem)));
        QVERIFY2(desvio >= 0 && desvio < 60, qPrintable(QString::number(desvio)));
    }

    // A refusal in the second of three pieces keeps, and commits, the first:
    // the trolley tare turns negative once the first piece is written (the
    // statements of the unit see its own rows), so the second piece is refused.
    void recusaNaSegundaPeca()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        a.w<QCheckBox>("cbGancheira")->setChecked(true);
        a.w<QSpinBox>("SpinGancheira")->setValue(3);
        auto* carretilha = a.w<TNumEdit>("NumEdit1");
        db::Database& banco = db::Database::byName("Data_Base");
        const auto desliga = qScopeGuard([&] { banco.beforeStatement = nullptr; });
        bool olhando = false;
        banco.beforeStatement = [&](db::Database&) {
            if (olhando || carretilha->Value() < 0)
                return;
            olhando = true;
            if (pesagens() == 1)
                carretilha->setValue(-1);
            olhando = false;
        };
        interacao.registros.clear();
        confirmar(a, 10);
        banco.beforeStatement = nullptr;
        QCOMPARE(pesos(), QList<double>{3.333});
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::Mensagem),
                 QStringList{"Valor da tara carretilha não pode ser menor que zero!"});
        QVERIFY(a.tela->estado.v_erro);
        QVERIFY(!banco.inTransaction());
    }

    // A piece the destination refuses as it is recorded (the order's
    // destinations require the slaughter date, and a scale weighing names no
    // carcass) is a refused piece: its message with the error sound, no
    // success, no label for it. The pieces recorded before it stand, and
    // their label reaches the port: the rack's first piece of three here,
    // the requirement switched on once it is written.
    void recusaDoDestinoNaGravacao_data()
    {
        QTest::addColumn<int>("pecas");
        QTest::addColumn<QList<double>>("gravados");
        QTest::newRow("peça única") << 1 << QList<double>{};
        QTest::newRow("segunda de três") << 3 << QList<double>{3.333};
    }
    void recusaDoDestinoNaGravacao()
    {
        QFETCH(int, pecas);
        QFETCH(QList<double>, gravados);
        const QString exigeData = "UPDATE zenta_pec.destino_abate SET data_abate = 1 WHERE tipo_destino = 'D'";
        picanhaProduz();
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        if (pecas > 1) {
            a.w<QCheckBox>("cbGancheira")->setChecked(true);
            a.w<QSpinBox>("SpinGancheira")->setValue(pecas);
        }
        db::Database& banco = db::Database::byName("Data_Base");
        const auto desliga = qScopeGuard([&] { banco.beforeStatement = nullptr; });
        bool olhando = false, exigindo = false;
        if (pecas == 1)
            admin(exigeData);
        else {
            banco.beforeStatement = [&](db::Database&) {
                if (olhando || exigindo)
                    return;
                olhando = true;
                if (pesagens() == 1) {
                    admin(exigeData);
                    exigindo = true;
                }
                olhando = false;
            };
        }
        interacao.registros.clear();
        interacao.sons.clear();
        interacao.bipes = 0;
        confirmar(a, 10);
        banco.beforeStatement = nullptr;
        QVERIFY2(pesos() == gravados, tudo(interacao).constData());
        const QStringList mensagens = interacao.textos(InteracaoTeste::Tipo::Mensagem);
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens.first().startsWith("A etiqueta lida não foi gerada pela pesagem de Quarteio!"), qPrintable(mensagens.first()));
        // The message window's own sound and the screen's error sound; never the success sound.
        QVERIFY(!interacao.sons.contains(Interacao::Som::Ok));
        QCOMPARE(interacao.sons.count(Interacao::Som::Erro) + interacao.bipes, 2);
        QVERIFY(!a.w<QLabel>("Label28")->isVisible());
        QVERIFY(a.tela->estado.v_erro);
        QVERIFY(!banco.inTransaction());
        // The label is the recorded piece's, and only its.
        const QStringList codigos = CodigosDeBarrasZpl(QString::fromUtf8(bytesPorta()));
        if (gravados.isEmpty())
            QCOMPARE(codigos, QStringList());
        else
            QCOMPARE(codigos, QStringList{QStringLiteral("%1%2").arg(qint64(ordem), 6, 10, QChar(u'0')).arg(1, 6, 10, QChar(u'0'))});
    }

    // The labels print inside the unit: the line's label reaches the port
    // after the rows; a port that cannot be opened rolls the weighing back
    // and says so.
    void etiquetaDentroDaUnidade_data()
    {
        QTest::addColumn<bool>("portaValida");
        QTest::newRow("impressa") << true;
        QTest::newRow("falha desfaz") << false;
    }
    void etiquetaDentroDaUnidade()
    {
        QFETCH(bool, portaValida);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        if (!portaValida)
            a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(
                configuracao->pasta.filePath(QStringLiteral("sem-pasta/impressora")));
        interacao.registros.clear();
        confirmar(a, 12);
        const QStringList erros = interacao.textos(InteracaoTeste::Tipo::Dlg);
        if (portaValida) {
            QVERIFY2(erros.isEmpty(), qPrintable(erros.join('|')));
            QCOMPARE(pesos(), QList<double>{12});
            QVERIFY(bytesPorta().startsWith("^XA"));
            QVERIFY(a.w<QLabel>("Label28")->isVisible());
        } else {
            QCOMPARE(erros.size(), 1);
            QVERIFY2(erros.first().endsWith("\rProblemas ao confirmar processo. Processo cancelado!"), qPrintable(erros.first()));
            QCOMPARE(pesagens(), 0);
            QCOMPARE(contar("SELECT count(*) FROM zenta_pec.registro_capote"), 0);
            QVERIFY(!a.w<QLabel>("Label28")->isVisible());
        }
    }

    // The database refuses the weighing's row: the error reaches the
    // operator once with the database's own text, whether the label's read
    // or the commit brought it back; no label leaves, nothing of the weighing
    // stays, nothing announces it, and the next weighing records.
    void gravacaoRecusadaPeloBanco_data()
    {
        QTest::addColumn<bool>("etiquetaDaLinha");
        QTest::newRow("com a etiqueta da linha") << true;
        QTest::newRow("sem etiqueta") << false;
    }
    void gravacaoRecusadaPeloBanco()
    {
        QFETCH(bool, etiquetaDaLinha);
        if (!etiquetaDaLinha)
            admin("UPDATE zenta_pcp.linha_producao SET localiza_op_said_prod_codbarra = 0 WHERE id_linha_producao = 1");
        admin("CREATE FUNCTION zenta_pec.teste_recusa() RETURNS trigger LANGUAGE plpgsql AS $$"
              " BEGIN RAISE EXCEPTION 'falha injetada na pesagem'; END $$;"
              "CREATE TRIGGER teste_recusa BEFORE INSERT ON zenta_pec.pesagem_desossa"
              "  FOR EACH ROW EXECUTE FUNCTION zenta_pec.teste_recusa()");
        const auto tiraGatilho = [this] {
            admin("DROP TRIGGER IF EXISTS teste_recusa ON zenta_pec.pesagem_desossa;"
                  "DROP FUNCTION IF EXISTS zenta_pec.teste_recusa()");
        };
        const auto semGatilho = qScopeGuard(tiraGatilho);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        interacao.registros.clear();
        confirmar(a, 12);
        const QStringList erros = interacao.textos(InteracaoTeste::Tipo::Dlg) + interacao.erros;
        QVERIFY2(erros.size() == 1 && erros.first().contains("falha injetada na pesagem") &&
                     erros.first().endsWith("\rProblemas ao confirmar processo. Processo cancelado!"),
                 tudo(interacao).constData());
        QCOMPARE(pesagens(), 0);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.registro_capote"), 0);
        QVERIFY(bytesPorta().isEmpty());
        QVERIFY(!a.w<QLabel>("Label28")->isVisible());
        QVERIFY(!UnidadePesagem::emCurso());

        tiraGatilho();
        interacao.registros.clear();
        confirmar(a, 13);
        QCOMPARE(pesos(), QList<double>{13});
        QCOMPARE(bytesPorta().startsWith("^XA"), etiquetaDaLinha);
    }

    // The pallet-rail feed: boxes of 10, 20 and 30 kg weighed at 61 kg are
    // recorded as 10.167, 20.333 and 30.5 and the pallet is dismantled; one
    // refused share leaves the whole pallet unrecorded.
    void palletTendal_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QList<double>>("gravados");
        QTest::newRow("todas") << QString() << QList<double>{10.167, 20.333, 30.5};
        QTest::newRow("nenhuma") << QString(limites2050) << QList<double>{};
    }
    void palletTendal()
    {
        QFETCH(QString, preparo);
        QFETCH(QList<double>, gravados);
        if (!preparo.isEmpty())
            admin(preparo);
        // Boxes of the picanha on pallet 77, labelled as the demo's boxes (each is checked as its label).
        admin("DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 880001 AND 880003;"
              "INSERT INTO zenta_pcp.lote_entrada SELECT (jsonb_populate_record(NULL::zenta_pcp.lote_entrada, to_jsonb(c) || jsonb_build_object("
              " 'id_lote_entrada', 880000 + n, 'numero_caixa', 'P' || n, 'peso', 10 * n, 'id_pallet', 77,"
              " 'sequencial_produto', 1))).*"
              " FROM (SELECT * FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001 LIMIT 1) c CROSS JOIN generate_series(1, 3) n;"
              "UPDATE zenta_pcp.lote_entrada SET numero_caixa = '0000008800' || (id_lote_entrada - 880000)"
              " WHERE id_lote_entrada BETWEEN 880001 AND 880003");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        EstadoPesagem& e = a.tela->estado;
        e.vLendoPalletTendal = true;
        e.cdsPalletTendal.clear();
        for (int i = 1; i <= 3; ++i)
            e.cdsPalletTendal.append({QStringLiteral("0000008800%1").arg(i), 880000.0 + i, 10.0 * i, 60, 77});
        a.w<QPushButton>("B_Confirma")->setEnabled(true);
        confirmar(a, 61);
        QVERIFY2(pesos() == gravados, tudo(interacao).constData());
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 77"), gravados.isEmpty() ? 3 : 0);
        QVERIFY(e.cdsPalletTendal.isEmpty());
        QVERIFY(!e.vLendoPalletTendal);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // The single-message protocol: F5 with the weighing closed refuses; with
    // it open only the read command goes to the scale; the scale's answer
    // confirms and records.
    void protocoloMensagemUnica()
    {
        PtySimulado balanca;
        ligaMensagemUnica(balanca);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        QCOMPARE(a.tela->estado.parametroPeriferico.protocoloBalancaPrix, 1);
        auto* f1 = a.w<QAbstractButton>("SpeedButton10");
        auto* f5 = a.w<QPushButton>("B_Confirma");

        if (f1->text() != ModosEntrada::CaptionAbrir)
            f1->click();
        QCOMPARE(f1->text(), ModosEntrada::CaptionAbrir);
        interacao.registros.clear();
        f5->setEnabled(true);
        f5->click();
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::Grande), QStringList{"É Necessário abrir a pesagem! "});
        QVERIFY(a.tela->estado.v_erro);

        f1->click();
        QVERIFY(f1->text() != ModosEntrada::CaptionAbrir);
        a.tela->estado.v_erro = false;
        interacao.registros.clear();
        f5->setEnabled(true);
        f5->click();
        QByteArray pedido;
        QTRY_VERIFY_WITH_TIMEOUT(!(pedido += balanca.ler()).isEmpty(), 10000);
        QCOMPARE(pedido, QByteArray("\x05"));
        QCOMPARE(pesagens(), 0);

        // The scale's one answer is the weighing's weight: it is confirmed
        // and recorded by itself, less the tare shown.
        QSignalSpy lidas(&a.tela->balancas.ComDataPacketBalanca, &PacoteDados::pacote);
        const double tara = a.tela->taras.TaraTotal();
        balanca.escrever(QuadroGenerico(15.3));
        QTRY_VERIFY_WITH_TIMEOUT(lidas.count() >= 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pesagens() > 0 || !interacao.registros.isEmpty(), 15000);
        QVERIFY2(pesos().size() == 1 && qAbs(pesos().first() - (15.3 - tara)) < 1e-9, tudo(interacao).constData());
        QVERIFY2(interacao.registros.isEmpty(), tudo(interacao).constData());
        QVERIFY(a.w<QPushButton>("B_Confirma")->isEnabled());
        QVERIFY(a.w<QLabel>("lblAguardandoPesagem")->isVisibleTo(a.tela.get()));

        // A message the terminal did not ask for is not a weighing's answer:
        // the weighing stays as it was.
        balanca.escrever(QuadroGenerico(16.1));
        QTRY_VERIFY_WITH_TIMEOUT(lidas.count() >= 2, 10000);
        QCOMPARE(pesagens(), 1);
    }

    // The single-message protocol holds the screen 3 s once per confirmation
    // started by the scale's answer, whatever its end: a weighing recorded,
    // a weight refused, a piece refused by the order's family at recording
    // (whose clean-up and closing steps both end in the pause). The screen
    // then waits for the next weighing: F5 enabled, "Aguardando Pesagem ..."
    // shown.
    void pausaDoProtocoloUmaVez_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<double>("peso");
        QTest::addColumn<QString>("recusa"); // the weighing prompt's text; empty: recorded
        QTest::newRow("gravada") << "" << 15.0 << "";
        QTest::newRow("peso acima do máximo") << "" << 50.0 << "Peso Inválido !!! 50.00 acima do peso máximo 40.00";
        QTest::newRow("produto fora da família da ordem")
            << "DELETE FROM zenta_pcp.familia_materia_prima WHERE id_familia = 1 AND codigo_material = 1" << 15.0
            << "Produto não permitido porque não pertence à Família CORTES BOVINOS!";
    }
    void pausaDoProtocoloUmaVez()
    {
        QFETCH(QString, antes);
        QFETCH(double, peso);
        QFETCH(QString, recusa);
        PtySimulado balanca;
        ligaMensagemUnica(balanca);
        // Stock control version 2, where the family is checked at recording.
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 2");
        picanhaProduz();
        restaurar += "INSERT INTO zenta_pcp.familia_materia_prima VALUES (1, 1) ON CONFLICT DO NOTHING;";
        if (!antes.isEmpty())
            admin(antes);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        auto* f1 = a.w<QAbstractButton>("SpeedButton10");
        if (f1->text() == ModosEntrada::CaptionAbrir)
            f1->click();
        interacao.registros.clear();
        interacao.pausas.clear();
        a.tela->estado.Peso_Gravar = peso;
        a.tela->estado.Nova_Pesagem = true;
        a.tela->estado.v_erro = false;
        a.tela->confirmacao.B_ConfirmaClick(true);
        QCOMPARE(interacao.pausas, QList<int>{3000});
        if (recusa.isEmpty()) {
            QVERIFY2(interacao.registros.isEmpty(), tudo(interacao).constData());
            QCOMPARE(pesos(), QList<double>{peso});
        } else {
            QCOMPARE(interacao.textos(InteracaoTeste::Tipo::PesagemDesossa), QStringList{recusa});
            QCOMPARE(pesos(), QList<double>{});
        }
        QVERIFY(a.w<QPushButton>("B_Confirma")->isEnabled());
        QVERIFY(a.w<QLabel>("lblAguardandoPesagem")->isVisibleTo(a.tela.get()));
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // From end to end: the scale's stable weight on the pseudo-terminal is
    // offered and confirmed at once (automatic weighing), the rows are
    // committed, the line's label reaches the port and the totals follow.
    // The single-message protocol end to end with the scale simulator on the
    // demo terminal's port: each F5 sends the read request, the simulator
    // answers once with the weight on it, and that weight less the tare is
    // recorded and its line label printed; a weight typed at the simulator
    // is what the next F5 records.
    void protocoloMensagemUnicaSimulador()
    {
        admin(balancaGenerica);
        admin("UPDATE zenta_pcp.parametro_balanca_item SET protocolo_captura_peso = 1, comando_leitura_balanca = 5"
              " WHERE id_parametro_balanca_item = 1");
        Simulador simulador(QStringLiteral("simulador-balanca"),
                            {"--pty", configuracao->pasta.filePath(QStringLiteral("com1")), "--protocolo-unico",
                             "--comando", "5", "--peso", "15.3"});
        QVERIFY(!simulador.aguardarSaida(QStringLiteral("porta serial")).isEmpty());
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        auto* f1 = a.w<QAbstractButton>("SpeedButton10");
        auto* f5 = a.w<QPushButton>("B_Confirma");
        if (f1->text() == ModosEntrada::CaptionAbrir)
            f1->click();
        const double tara = a.tela->taras.TaraTotal();
        interacao.registros.clear();

        f5->click();
        QTRY_VERIFY_WITH_TIMEOUT(pesagens() == 1 || !interacao.registros.isEmpty(), 15000);
        QVERIFY2(pesos().size() == 1 && qAbs(pesos().first() - (15.3 - tara)) < 1e-9, tudo(interacao).constData());
        QTRY_VERIFY(bytesPorta().endsWith("^XZ\r\n"));
        const qsizetype etiqueta = bytesPorta().size();

        simulador.digitar("17.25");
        QVERIFY(!simulador.aguardarSaida(QStringLiteral("Peso 17.250 kg")).isEmpty());
        QTRY_VERIFY(f5->isEnabled());
        f5->click();
        QTRY_VERIFY_WITH_TIMEOUT(pesagens() == 2 || !interacao.registros.isEmpty(), 15000);
        QVERIFY2(pesos().size() == 2 && qAbs(pesos().last() - (17.25 - tara)) < 1e-9,
                 (tudo(interacao) + " " + QByteArray::number(pesos().last())).constData());
        QTRY_VERIFY(bytesPorta().size() > etiqueta && bytesPorta().endsWith("^XZ\r\n"));
        QVERIFY2(interacao.registros.isEmpty(), tudo(interacao).constData());
    }
    void pontaAPonta()
    {
        admin(balancaGenerica);
        PtySimulado balanca;
        QString erro;
        QVERIFY2(balanca.criar(configuracao->pasta.filePath(QStringLiteral("com1")), &erro), qPrintable(erro));
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        QVERIFY(a.w<QCheckBox>("CheckBox1")->isChecked());
        auto* f1 = a.w<QAbstractButton>("SpeedButton10");
        if (f1->text() == ModosEntrada::CaptionAbrir)
            f1->click();
        QVERIFY(a.tela->estado.Pesando);
        const QString registradoAntes = a.w<QLabel>("lblQtdeRegistradaOP")->text();
        interacao.registros.clear();
        // The scale empty when the weighing opens, then a box put on it that
        // repeats its stable message, as a scale does.
        balanca.escrever(QuadroGenerico(0.0));
        QTRY_COMPARE(a.w<QLabel>("Label8")->text(), QStringLiteral("0.000"));
        for (int i = 0; i < 50 && pesagens() == 0; ++i) {
            balanca.escrever(QuadroGenerico(12.345));
            QTest::qWait(100);
        }
        QVERIFY2(pesagens() == 1, qPrintable(QStringLiteral("%1 bruto %2 peso %3 nova %4 f5 %5").arg(QString::fromUtf8(tudo(interacao)),
                 a.w<QLabel>("Label8")->text()).arg(a.w<TNumEdit>("Edit2")->Value()).arg(a.tela->estado.Nova_Pesagem).arg(a.w<QPushButton>("B_Confirma")->isEnabled())));
        QVERIFY(qAbs(pesos().first() - (12.345 - a.tela->taras.TaraTotal())) < 1e-9);
        QTRY_VERIFY(bytesPorta().endsWith("^XZ\r\n"));
        QVERIFY(a.w<QLabel>("lblQtdeRegistradaOP")->text() != registradoAntes);
        QVERIFY(!a.tela->estado.Nova_Pesagem);
        QCOMPARE(a.tela->estado.Peso_Gravar, 0.0);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
        QVERIFY2(interacao.textos(InteracaoTeste::Tipo::Dlg).isEmpty(), qPrintable(interacao.textos(InteracaoTeste::Tipo::Dlg).join('|')));
    }

    // Two terminals on one order: another terminal reads the order's next
    // number and is about to write it while this screen confirms in full.
    // A number is never given twice: this screen records every weighing, and
    // the other one either records a number of its own or is refused by the
    // database, never left with a repeat.
    void doisTerminaisMesmaOrdem()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        PGconn* outro = banco->novaSessao();
        const auto fecha = qScopeGuard([&] { PQfinish(outro); });
        auto exec = [&](const QString& sql) {
            PGresult* r = PQexec(outro, sql.toUtf8().constData());
            const QByteArray v = PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
            PQclear(r);
            return v;
        };
        const int pares = 20;
        for (int i = 0; i < pares; ++i) {
            // The other terminal reads its number and is about to write it...
            exec("BEGIN");
            const QByteArray numeroOutro = exec(QStringLiteral("SELECT coalesce(max(numero), 0) + 1 FROM"
                                                               " zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                                                    .arg(qint64(ordem)));
            // ...while this one confirms in full...
            confirmar(a, 12);
            // ...and the other one then tries to commit its own.
            exec(QStringLiteral("INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso,"
                                " id_ordem_producao, sequencial_produto, data_movimento)"
                                " SELECT nextval('zenta_pec.sq_pesagem_desossa'), %1, 12, %2, 1, localtimestamp(0)")
                     .arg(QString::fromLatin1(numeroOutro)).arg(qint64(ordem)));
            exec("COMMIT");
        }
        const qint64 repetidos = contar(QStringLiteral("SELECT count(*) FROM (SELECT numero FROM zenta_pec.pesagem_desossa"
                                                       " WHERE id_ordem_producao = %1 GROUP BY numero HAVING count(*) > 1) d")
                                            .arg(qint64(ordem)));
        QCOMPARE(repetidos, qint64(0));
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1"
                                       " AND nome_terminal = 'DESOSSA01'").arg(qint64(ordem))),
                 qint64(pares));
    }

    // The connection lost at the confirmation's COMMIT, after the server
    // committed (its answer lost) and before COMMIT reached it: the module
    // looks the weighing up on a new session and says what happened. Recorded:
    // "Peso Confirmado!", no error, its label at the port. Not recorded: one
    // error, the large message with the label already printed, nothing stays.
    // Either way the next confirmation records and the plant is whole.
    void commitSemResposta_data() { CorteConexao::casosNoCommit(); }
    void commitSemResposta()
    {
        QFETCH(bool, gravado);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        CorteConexao corte(*this->banco);
        interacao.registros.clear();
        corte.cortarNoCommit(gravado, [&] { confirmar(a, 12); });
        const QStringList erros = interacao.textos(InteracaoTeste::Tipo::Dlg) + interacao.erros;
        const QStringList grandes = interacao.textos(InteracaoTeste::Tipo::Grande);
        const QStringList codigos = CodigosDeBarrasZpl(QString::fromUtf8(bytesPorta()));
        QVERIFY(!codigos.isEmpty());
        if (gravado) {
            QVERIFY2(erros.isEmpty() && grandes.isEmpty(), qPrintable((erros + grandes).join('|')));
            QCOMPARE(pesos(), QList<double>{12});
            QVERIFY(a.w<QLabel>("Label28")->isVisible());
        } else {
            QVERIFY2(erros.size() == 1 && erros.first().contains("Conexão com o banco de dados perdida"),
                     qPrintable(erros.join('|')));
            QVERIFY2(grandes.size() == 1 && grandes.first().endsWith("Retire-as das caixas:\r" + codigos.join('\r')),
                     qPrintable(grandes.join('|')));
            QCOMPARE(pesagens(), 0);
            QCOMPARE(contar("SELECT count(*) FROM zenta_pec.registro_capote"), 0);
            QVERIFY(!a.w<QLabel>("Label28")->isVisible());
        }
        interacao.registros.clear();
        confirmar(a, 13);
        const QList<double> esperados = gravado ? QList<double>{12, 13} : QList<double>{13};
        QCOMPARE(pesos(), esperados);
        auditoria::verificar(*banco);
    }

    // The backend terminated from another session before each statement of
    // a confirmation in turn: no row of it stays, one error box, and the next
    // confirmation records once the server is back.
    void conexaoPerdida()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        db::Database& banco = db::Database::byName("Data_Base");
        CorteConexao corte(*this->banco);

        // How many statements one confirmation sends.
        const int enviados = corte.contar([&] { confirmar(a, 12); });
        QCOMPARE(pesos(), QList<double>{12});
        QVERIFY(enviados > 3);

        for (int alvo = 1; alvo <= enviados; ++alvo) {
            admin(QStringLiteral("DELETE FROM zenta_pec.registro_capote; DELETE FROM zenta_pec.pesagem_desossa"
                                 " WHERE id_ordem_producao = %1").arg(qint64(ordem)));
            interacao.registros.clear();
            interacao.erros.clear();
            const bool cortada = corte.cortarEm(alvo, [&] { confirmar(a, 12); });
            QVERIFY2(banco.reconnect(), "o servidor voltou");
            if (!cortada) {
                // This confirmation sent fewer statements than the first one
                // (its numbering was already read): nothing was cut.
                QCOMPARE(pesagens(), 1);
                continue;
            }
            const QStringList erros = interacao.textos(InteracaoTeste::Tipo::Dlg) + interacao.erros;
            const QByteArray onde = (QString::number(alvo) + ": " + erros.join('|')).toUtf8();
            if (pesagens() == 1) {
                // Lost after the commit (the screen's clean-up, outside the
                // unit): the clean-up goes on on a session made again, the
                // weighing stands, and the operator is told nothing went wrong.
                QVERIFY2(erros.isEmpty(), onde.constData());
            } else {
                // Lost before it: one message, and nothing of it stays.
                QVERIFY2(erros.size() == 1, onde.constData());
                QVERIFY2(erros.first().contains("Conexão com o banco de dados perdida"), onde.constData());
                QCOMPARE(pesagens(), 0);
                QCOMPARE(contar("SELECT count(*) FROM zenta_pec.registro_capote"), 0);
            }
            // The connection dropped: the next confirmation records.
            interacao.registros.clear();
            const qint64 antes = pesagens();
            confirmar(a, 12);
            QVERIFY2(pesagens() == antes + 1, (QByteArray::number(alvo) + " " + tudo(interacao)).constData());
        }
    }
};

QTEST_MAIN(TstConfirmacaoPesagem)
#include "tst_confirmacao_pesagem.moc"
