// The second-copy window on a copy of the plant: the box it shows, the
// boxes it refuses, the motive checks, and a confirmed copy handed to the
// label generator, which marks the box, records the motive and prints.
#include "BancoTeste.h"
#include "Fotografia.h"
#include "InteracaoTeste.h"
#include "LayoutsTeste.h"
#include "db/Query.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/TF_Impressao2Via.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using etiquetaProducao::TEtiqueta;
using etiquetaProducao::TGeraEtiquetaTesteira;

namespace {

// Compared whole with the message shown, so the \r between the two sentences and the final full
// stop are part of the expectation.
const QString kInexistente = QStringLiteral("Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta for "
                                            "expedida, utilize a reimpressão.");
const QString kObrigatorio = QStringLiteral("É obrigatório informar o motivo da 2ª Via da Etiqueta!");
const QString kNaoLocalizado = QStringLiteral("Motivo Impressão 2ª Via não Localizado!");

} // namespace

// All cases share one database and one box, idCaixa, and Qt Test runs the slots in the order they
// are declared. A case that would make a box or product unusable for later ones works on another
// box or puts the values back; the case that marks idCaixa as copied stands last.
class TstImpressao2Via : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoTeste> banco;
    // Renewed by init() before each test function and each data row, so the message lists compared
    // below hold only what that row caused.
    std::unique_ptr<InteracaoTeste> interacao;
    // Removed with its contents when the test object goes; it holds the configuration path and the
    // file that stands for the printer port.
    QTemporaryDir pasta;
    qint64 idCaixa = 0;

    // The condition goes into the WHERE clause as raw SQL. min() makes the choice repeatable: the
    // same data gives the same box.
    qint64 caixa(const QString& condicao)
    {
        return contar(QStringLiteral("SELECT min(id_lote_entrada) FROM zenta_pcp.lote_entrada WHERE %1").arg(condicao));
    }
    // The window after its show, for a box.
    std::unique_ptr<TF_Impressao2Via> janela(qint64 id)
    {
        auto j = std::make_unique<TF_Impressao2Via>();
        // The id must be set before show(), since the window opens its box from it.
        j->idLoteEntrada = db::Value(id);
        j->show();
        // Runs the event loop until the box's query is open. On a timeout it only warns, because
        // QVERIFY returns without a value and cannot be used in a function that returns the
        // window; the caller's own checks then decide.
        if (!QTest::qWaitFor([&j] { return j->Q_Etiqueta.active(); }))
            qWarning("the window did not open its box");
        return j;
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DESOSSA01");
        qputenv("DESOSSA_CONFIG", pasta.filePath("desossa.ini").toLocal8Bit());
        banco = std::make_unique<BancoTeste>();
        // A box the window accepts: not shipped (NULL counts as 0), not tied to an order lot, and
        // numbered, since the last case prints that number.
        idCaixa = caixa("COALESCE(expedido, 0) = 0 AND id_item_pedido_lote IS NULL AND numero_caixa IS NOT NULL");
        // When this fails, Qt Test runs none of the test functions, so they can rely on a real
        // box.
        QVERIFY(idCaixa > 0);
    }
    void cleanupTestCase() { banco.reset(); }
    void init() { interacao = std::make_unique<InteracaoTeste>(); }
    void cleanup() { interacao.reset(); }

    // The box's columns as the window shows them.
    void mostraCaixa()
    {
        banco->admin(QStringLiteral("UPDATE zenta_pcp.lote_entrada SET peso = 1234.5, tara_total = 1.25, quantidade = 12,"
                                    " usuario_criacao = 'OPERADOR', data_producao = '2026-03-07'"
                                    " WHERE id_lote_entrada = %1")
                         .arg(idCaixa));
        auto j = janela(idCaixa);
        QVERIFY(j->isVisible());
        QVERIFY(interacao->registros.isEmpty());
        // Finds a label by its objectName, so a label renamed in the window has to be renamed here
        // too.
        const auto texto = [&j](const char* nome) { return j->findChild<QLabel*>(QLatin1String(nome))->text(); };
        QCOMPARE(texto("txtPesoLiquido"), QString("1,234.500"));
        QCOMPARE(texto("txtTara"), QString("1.250"));
        // The gross weight is not among the columns set above; it is net plus tare, 1234.5 + 1.25
        // = 1235.75, shown with three decimals.
        QCOMPARE(texto("txtPesoBruto"), QString("1,235.750"));
        QCOMPARE(texto("txtQuantidade"), QString("12"));
        QCOMPARE(texto("txtUsuario"), QString("OPERADOR"));
        QCOMPARE(texto("txtDataProducao"), QString("07/03/2026"));
        QCOMPARE(texto("txtNumeroSerie"), j->numeroCaixa());
        QVERIFY(texto("txtProduto").contains(" - "));
        fotografa(*j, QStringLiteral("TF_Impressao2Via"));
    }

    // Boxes that cannot be copied close the window unconfirmed after the message.
    void caixaRecusada_data()
    {
        // Each row is the SET clause of an UPDATE, applied to an acceptable box to spoil it in one
        // way.
        QTest::addColumn<QString>("alteracao");
        QTest::newRow("expedida") << "expedido = 1";
        QTest::newRow("em lote de pedido") << "id_item_pedido_lote = 1";
        QTest::newRow("cancelada") << "cancelado = 1";
        QTest::newRow("consumida por uma pesagem")
            << "cancelado = 1, data_cancelamento = localtimestamp(0), usuario_cancelamento = 'OPERADOR'";
    }
    void caixaRecusada()
    {
        QFETCH(QString, alteracao);
        // An id above idCaixa keeps the shared box out of these changes.
        const qint64 id = caixa(QStringLiteral("id_lote_entrada > %1 AND COALESCE(expedido, 0) = 0").arg(idCaixa));
        banco->admin(QStringLiteral("UPDATE zenta_pcp.lote_entrada SET %1 WHERE id_lote_entrada = %2").arg(alteracao).arg(id));
        auto j = janela(id);
        // Retried, because the window may close only after further events are handled.
        QTRY_VERIFY(!j->isVisible());
        // Rejected is 0, which is also a dialog's result before it closes, so it is the visibility
        // check above that proves the closing.
        QCOMPARE(j->result(), int(QDialog::Rejected));
        QCOMPARE(interacao->textos(), QStringList{kInexistente});
        QVERIFY(interacao->registros[0].botaoOk && !interacao->registros[0].botaoSim && !interacao->registros[0].botaoNao);
        // Resets every column that a row may have set, so the next row can pick the same box
        // again.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.lote_entrada SET expedido = 0, id_item_pedido_lote = NULL,"
                                    " cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL"
                                    " WHERE id_lote_entrada = %1").arg(id));
    }

    // The product's code in five digits at least, never cut.
    void codigoDoProduto_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("curto") << "42" << "00042 - ";
        QTest::newRow("cinco") << "12345" << "12345 - ";
        QTest::newRow("seis") << "123456" << "123456 - ";
    }
    void codigoDoProduto()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, mostrado);
        const qint64 produto = contar(QStringLiteral("SELECT sequencial_produto FROM zenta_pcp.lote_entrada"
                                                     " WHERE id_lote_entrada = %1").arg(idCaixa));
        const QString antes = QString::number(contar(QStringLiteral("SELECT codigo_produto::numeric FROM zenta_ven.produto"
                                                                    " WHERE sequencial_produto = %1").arg(produto)));
        banco->admin(QStringLiteral("UPDATE zenta_ven.produto SET codigo_produto = '%1' WHERE sequencial_produto = %2")
                         .arg(codigo).arg(produto));
        auto j = janela(idCaixa);
        const QString texto = j->findChild<QLabel*>(QStringLiteral("txtProduto"))->text();
        // The old code goes back before the check, because a failed QVERIFY2 leaves the function
        // and later cases would meet the changed product.
        banco->admin(QStringLiteral("UPDATE zenta_ven.produto SET codigo_produto = '%1' WHERE sequencial_produto = %2")
                         .arg(antes).arg(produto));
        QVERIFY2(texto.startsWith(mostrado), qPrintable(texto));
    }
    void caixaDesconhecida()
    {
        auto j = janela(-1);
        QTRY_VERIFY(!j->isVisible());
        QCOMPARE(interacao->textos(), QStringList{kInexistente});
    }

    // The motive typed and OK: what the window says and whether it closes.
    void motivo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("confirmada");
        QTest::newRow("valido") << "1" << QStringList{} << "Etiqueta danificada" << true;
        QTest::newRow("com espacos") << " 3 " << QStringList{} << "Etiqueta extraviada" << true;
        // Zero counts as no motive at all, so it gets the same message as an empty field.
        QTest::newRow("zero") << "0" << QStringList{kObrigatorio} << "" << false;
        QTest::newRow("vazio") << "" << QStringList{kObrigatorio} << "" << false;
        QTest::newRow("inexistente") << "99" << QStringList{kNaoLocalizado} << "" << false;
        // Text that is no number is treated as an unknown code, not as a missing one.
        QTest::newRow("nao numerico") << "x" << QStringList{kNaoLocalizado} << "" << false;
    }
    void motivo()
    {
        QFETCH(QString, codigo);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, descricao);
        QFETCH(bool, confirmada);
        auto j = janela(idCaixa);
        j->edtMotivo->setText(codigo);
        // Called directly, with no focus change before it, so the click itself has to check the
        // motive.
        j->SpeedButton2Click();
        QCOMPARE(interacao->textos(), mensagens);
        QCOMPARE(j->txtMotivo->text(), descricao);
        QCOMPARE(j->result(), confirmada ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // A refused motive leaves the window open for another try; the result alone would not show
        // this, being Rejected from the start.
        QCOMPARE(j->isVisible(), !confirmada);
    }

    // Leaving the field with a motive that does not exist keeps the focus there.
    void motivoInexistenteMantemFoco()
    {
        auto j = janela(idCaixa);
        j->activateWindow();
        j->edtMotivo->setFocus();
        // A widget has focus only in the active window, and activation can take a few events.
        QTRY_VERIFY(j->edtMotivo->hasFocus());
        j->edtMotivo->setText(QStringLiteral("99"));
        j->edtMotivo->clearFocus(); // as when another control is chosen
        QCOMPARE(interacao->textos(), QStringList{kNaoLocalizado});
        // Checked without retrying: the focus has to be back by the time clearFocus() returns.
        QVERIFY(j->edtMotivo->hasFocus());
        QCOMPARE(j->edtMotivo->text(), QString("99"));
        QVERIFY(j->txtMotivo->text().isEmpty());
    }

    // A confirmed copy, through the generator: the box marked, the motive
    // recorded with the terminal, the label with the box's own number.
    void segundaViaConfirmada()
    {
        LayoutsTeste layouts(*banco);
        // One unpadded record with a single field, so the label is exactly one line holding the
        // bound box number.
        layouts.campos(310, "SELECT CAST(:NUMERO_CAIXA AS varchar) AS \"CAIXA\" FROM dual", {{1, 0, {{"V", "CAIXA"}}}});
        auto j = janela(idCaixa);
        j->edtMotivo->setText(QStringLiteral("2"));
        j->SpeedButton2Click();
        QCOMPARE(j->result(), int(QDialog::Accepted));

        TEtiqueta e;
        e.imprimeTesteira = true;
        e.idLayoutImpressao = 310;
        e.portaImpressora = pasta.filePath(QStringLiteral("porta"));
        e.nomeTerminal = QStringLiteral("DESOSSA01");
        // Adds the window's box and motive to the label data filled in above; this must come
        // before the generator gets it.
        j->PreencherSegundaVia(e);
        TGeraEtiquetaTesteira::CriarEtq(e);
        // The port file and the tables are read only after the generator has finished its work.
        QVERIFY(TGeraEtiquetaTesteira::AguardarTodos(60000));

        QCOMPARE(QString::fromUtf8(conteudoPorta(e.portaImpressora)), j->numeroCaixa() + QStringLiteral("\r\n"));
        QCOMPARE(contar(QStringLiteral("SELECT segunda_via FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(idCaixa)), 1);
        // Motive 2 is used by no other case, and a count of exactly one also rules out a copy
        // recorded twice.
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.segunda_via WHERE id_lote_entrada = %1"
                                       " AND id_motivo_segunda_via = 2 AND estacao = 'DESOSSA01'")
                            .arg(idCaixa)),
                 1);
    }
};

// Supplies the QApplication that widgets need; the .moc included below is required because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TstImpressao2Via)
#include "tst_impressao_2via.moc"
