// The reversal of raw-material returns ("Estorno Pesagem", Ctrl+F2 in the
// return window) on the demo plant: the newest return shown and reversed by
// F5 with its box and its second copies, a return chosen by its label, the
// refusals of a shipped or used box and of an unknown label, the dialog
// closing after any OK, and a connection lost at each statement of the unit.
#include "Fotografia.h"
#include "../pesagem/EventoNaUnidade.h"
#include "../pesagem/OutroTerminal.h"
#include "RetornoTeste.h"
#include "production/retorno/TF_PesagemDesossaRetornoEstorno.h"

#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {
const QString kSucesso = QStringLiteral("Estorno realizado com sucesso!");
const QString kInexistente = QStringLiteral("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
} // namespace

class TstRetornoEstorno : public QObject, RetornoTeste {
    Q_OBJECT

    // The boxes of the order's returns, newest first.
    static QStringList caixas()
    {
        db::Query q;
        q.setSql("SELECT l.numero_caixa FROM zenta_pec.entrada_desossa_retorno e"
                 " JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = e.id_lote_entrada_retorno"
                 " ORDER BY e.id_entrada_desossa_retorno DESC");
        q.open();
        QStringList r;
        for (; !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    }
    // Two returns of the knuckle (1014) order: 12.5 kg of box 901, then 8.25 kg of box 902.
    void doisRetornos(InteracaoTeste& interacao, AberturaTela& a)
    {
        abrir(a);
        retorno(interacao, a, [](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            pesaEConfirma(j, "00000901001", 12.5);
            pesaEConfirma(j, "00000902001", 8.25);
        });
        QCOMPARE(caixas().size(), 2);
    }
    // Ctrl+F2 in the return window, the dialog driven by conduz.
    void estorno(InteracaoTeste& interacao, AberturaTela& a, std::function<void(TF_PesagemDesossaRetornoEstorno&)> conduz)
    {
        retorno(interacao, a, [](TF_PesagemDesossaRetorno& j) { j.btnEstornoClick(); },
                {{"F_PesagemDesossaRetornoEstorno", [conduz](QDialog& d) {
                      auto& e = static_cast<TF_PesagemDesossaRetornoEstorno&>(d);
                      e.FormShow();
                      conduz(e);
                  }}});
    }
    static QStringList mensagensDoEstorno(const InteracaoTeste& i)
    {
        return i.textos(Tipo::Mensagem) + i.textos(Tipo::ImpressaoEtiquetas);
    }

private slots:
    void initTestCase() { prepararRetornos(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { limparRetornos(); }

    // With the serial reader the dialog opens on the newest return; F5 at
    // once reverses it, its box and its second copy go, the older one stays.
    void ultimaPesagemComF5()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        doisRetornos(interacao, a);
        const QStringList antes = caixas();
        admin(QStringLiteral("INSERT INTO zenta_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao)"
                             " SELECT id_lote_entrada, 1, 'DESOSSA01' FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1'")
                  .arg(antes[0]));
        interacao.registros.clear();
        bool fechou = false;
        estorno(interacao, a, [&](TF_PesagemDesossaRetornoEstorno& e) {
            QVERIFY(e.rdbEntradaLeitor->isChecked());
            QVERIFY(!e.rdbUltimaPesagem->isEnabled());
            QCOMPARE(e.edtEtiqueta->text(), antes[0]);
            QCOMPARE(e.detalhe("lblPeso"), QString("8.250"));
            QCOMPARE(e.detalhe("lblPecas"), QString("1"));
            QVERIFY(e.detalhe("lblProduto").startsWith("9001 - "));
            QVERIFY(e.SpeedButton2->isEnabled());
            fotografa(e, QStringLiteral("TF_PesagemDesossaRetornoEstorno"));
            e.SpeedButton2->click();
            fechou = e.result() == QDialog::Accepted;
        });
        QVERIFY(fechou);
        QCOMPARE(mensagensDoEstorno(interacao), QStringList{kSucesso});
        QCOMPARE(caixas(), QStringList{antes[1]});
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1'").arg(antes[0])), 0);
    }

    // OK pressed again and a label read while the reversal records: the
    // second OK is refused with the beep, the code is dropped (the dialog
    // closes with its reversal); one return is reversed, once.
    void entradaDuranteOEstorno()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        doisRetornos(interacao, a);
        const QStringList antes = caixas();
        interacao.registros.clear();
        estorno(interacao, a, [&](TF_PesagemDesossaRetornoEstorno& e) {
            bool chegou = false;
            noMeioDaUnidade([&] {
                chegou = true;
                e.SpeedButton2->click();
                emit e.leitor.codigo(antes[1]);
                QCoreApplication::processEvents();
            });
            const auto desliga = qScopeGuard([] { db::Database::byName("Data_Base").beforeStatement = nullptr; });
            e.SpeedButton2->click();
            QVERIFY(chegou);
        });
        QVERIFY(interacao.bipes >= 1);
        QCOMPARE(mensagensDoEstorno(interacao), QStringList{kSucesso});
        QCOMPARE(caixas(), QStringList{antes[1]});
    }

    // Typed by hand: the return of that label; a label not among the order's
    // returns cannot be reversed. The dialog closes after any OK.
    void etiquetaManual_data()
    {
        QTest::addColumn<bool>("conhecida");
        QTest::newRow("do retorno mais antigo") << true;
        QTest::newRow("desconhecida") << false;
    }
    void etiquetaManual()
    {
        QFETCH(bool, conhecida);
        admin("UPDATE zenta_pcp.parametro_balanca SET tipo_leitor = 'L' WHERE id_parametro_balanca = 1");
        InteracaoTeste interacao;
        AberturaTela a;
        doisRetornos(interacao, a);
        const QStringList antes = caixas();
        interacao.registros.clear();
        bool fechou = false;
        estorno(interacao, a, [&](TF_PesagemDesossaRetornoEstorno& e) {
            QVERIFY(e.rdbEntradaManual->isChecked() && !e.rdbEntradaLeitor->isEnabled());
            QVERIFY(e.rdbUltimaPesagem->isChecked());
            QCOMPARE(e.edtEtiqueta->text(), antes[0]);
            e.rdbEtiqueta->setChecked(true);
            QVERIFY(e.edtEtiqueta->text().isEmpty() && !e.edtEtiqueta->isReadOnly());
            e.edtEtiqueta->setText(conhecida ? antes[1] : QStringLiteral("99999999001"));
            e.edtEtiquetaExit();
            QCOMPARE(e.SpeedButton2->isEnabled(), conhecida);
            e.SpeedButton2Click();
            fechou = e.result() == QDialog::Accepted;
        });
        QVERIFY(fechou);
        if (conhecida) {
            QCOMPARE(mensagensDoEstorno(interacao), QStringList{kSucesso});
            QCOMPARE(caixas(), QStringList{antes[0]});
        } else {
            QCOMPARE(mensagensDoEstorno(interacao), (QStringList{kInexistente, kInexistente}));
            QCOMPARE(caixas(), antes);
        }
    }

    // A return whose box was shipped, or used in a deboning entry (cancelled), stays.
    void caixaRecusada_data()
    {
        QTest::addColumn<QString>("alteracao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("expedida") << "expedido = 1"
                                  << "Operação não permitida! Esta Etiqueta já foi baixada no estoque!";
        QTest::newRow("utilizada") << "cancelado = 1"
                                   << "Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!";
    }
    void caixaRecusada()
    {
        QFETCH(QString, alteracao);
        QFETCH(QString, mensagem);
        InteracaoTeste interacao;
        AberturaTela a;
        doisRetornos(interacao, a);
        const QStringList antes = caixas();
        interacao.registros.clear();
        bool fechou = false;
        estorno(interacao, a, [&](TF_PesagemDesossaRetornoEstorno& e) {
            QCOMPARE(e.edtEtiqueta->text(), antes[0]);
            // Changed after the dialog listed it: the unit reads the box again.
            admin(QStringLiteral("UPDATE zenta_pcp.lote_entrada SET %1 WHERE numero_caixa = '%2'").arg(alteracao, antes[0]));
            e.SpeedButton2->click();
            fechou = e.result() == QDialog::Accepted;
        });
        QVERIFY(fechou);
        QCOMPARE(mensagensDoEstorno(interacao), QStringList{mensagem});
        QCOMPARE(caixas(), antes);
    }

    // Another terminal reverses the return shown (its row and its box go)
    // while this one's OK waits for it: this one says the return is no longer
    // there, not that its label left stock, and reverses nothing more.
    void retornoJaEstornadoEmOutroTerminal()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        doisRetornos(interacao, a);
        const QStringList antes = caixas();
        interacao.registros.clear();
        OutroTerminal outro(*banco);
        estorno(interacao, a, [&](TF_PesagemDesossaRetornoEstorno& e) {
            QCOMPARE(e.edtEtiqueta->text(), antes[0]);
            outro.alteraAteOModuloEsperar(
                {QStringLiteral("CREATE TEMP TABLE outro AS SELECT e.id_lote_entrada_retorno FROM"
                                " zenta_pec.entrada_desossa_retorno e JOIN zenta_pcp.lote_entrada l"
                                " ON l.id_lote_entrada = e.id_lote_entrada_retorno WHERE l.numero_caixa = '%1'")
                     .arg(antes[0]),
                 QStringLiteral("DELETE FROM zenta_pec.entrada_desossa_retorno WHERE id_lote_entrada_retorno IN"
                                " (SELECT id_lote_entrada_retorno FROM outro)"),
                 QStringLiteral("DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada IN"
                                " (SELECT id_lote_entrada_retorno FROM outro)")});
            e.SpeedButton2->click();
        });
        QCOMPARE(mensagensDoEstorno(interacao),
                 QStringList{"Operação não permitida! Este retorno já foi estornado em outro terminal!"});
        QVERIFY(outro.terminar());
        QCOMPARE(caixas(), QStringList{antes[1]});
    }

    // No return for the order: Ctrl+F2 says so and opens nothing.
    void semRetornos()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        estorno(interacao, a, [](TF_PesagemDesossaRetornoEstorno&) { QFAIL("o diálogo abriu"); });
        QVERIFY2(interacao.textos(Tipo::Padrao).contains(QStringLiteral("ATENÇÃO! Não existe(m) pesagem(s) para esta operação.")),
                 qPrintable(interacao.textos().join(u'|')));
        QVERIFY(!interacao.janelasModais().contains("F_PesagemDesossaRetornoEstorno"));
    }

    // The connection lost at the reversal's COMMIT: committed with its answer
    // lost, the box is gone and success is said; not committed, the box and
    // its return stay and an error is said.
    void estornoSemResposta_data() { CorteConexao::casosNoCommit(); }
    void estornoSemResposta()
    {
        QFETCH(bool, gravado);
        InteracaoTeste interacao;
        AberturaTela a;
        doisRetornos(interacao, a);
        const QStringList antes = caixas();
        interacao.registros.clear();
        interacao.erros.clear();
        estorno(interacao, a, [&](TF_PesagemDesossaRetornoEstorno& e) {
            cortandoNoCommit(gravado, [&] { e.SpeedButton2->click(); });
        });
        const QByteArray onde = (interacao.textos() + interacao.erros).join('|').toUtf8();
        QVERIFY2(caixas().size() == antes.size() - (gravado ? 1 : 0), onde.constData());
        QVERIFY2(mensagensDoEstorno(interacao).contains(kSucesso) == gravado, onde.constData());
        QVERIFY2(interacao.erros.isEmpty() == gravado, onde.constData());
        QVERIFY2(contar("SELECT count(*) FROM zenta_pec.entrada_desossa_retorno e WHERE NOT EXISTS"
                        " (SELECT 1 FROM zenta_pcp.lote_entrada l WHERE l.id_lote_entrada = e.id_lote_entrada_retorno)") == 0,
                 onde.constData());
        auditoria::verificar(*banco);
    }

    // The connection lost at each statement of the reversal's unit: the
    // return and its box both stay, or both go.
    void conexaoPerdida()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        doisRetornos(interacao, a);
        int enviadas = 0;
        estorno(interacao, a, [&](TF_PesagemDesossaRetornoEstorno& e) {
            enviadas = instrucoesNaUnidade([&] { e.SpeedButton2->click(); });
        });
        QCOMPARE(caixas().size(), 1);
        QVERIFY(enviadas >= 5);
        for (int alvo = 1; alvo <= enviadas; ++alvo) {
            const QStringList antes = caixas();
            interacao.registros.clear();
            interacao.erros.clear();
            estorno(interacao, a, [&](TF_PesagemDesossaRetornoEstorno& e) {
                derrubandoNaInstrucao(alvo, [&] { e.SpeedButton2->click(); });
            });
            const QByteArray onde = (QString::number(alvo) + ": " + (interacao.textos() + interacao.erros).join('|')).toUtf8();
            QVERIFY2(caixas() == antes, onde.constData());
            QVERIFY2(contar("SELECT count(*) FROM zenta_pec.entrada_desossa_retorno e WHERE NOT EXISTS"
                            " (SELECT 1 FROM zenta_pcp.lote_entrada l WHERE l.id_lote_entrada = e.id_lote_entrada_retorno)") == 0,
                     onde.constData());
            QVERIFY2(!interacao.erros.isEmpty(), onde.constData());
            QVERIFY2(!mensagensDoEstorno(interacao).contains(kSucesso), onde.constData());
        }
    }
};

QTEST_MAIN(TstRetornoEstorno)
#include "tst_retorno_estorno.moc"
