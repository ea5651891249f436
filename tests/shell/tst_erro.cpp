// The error window: the database's translation with the raw text kept, the
// clipboard text, the accounting path "CTB_ONLINE" with its list, clearing
// and printed report, and unhandled errors reaching the window.
#include "BancoTeste.h"
#include "DocumentoPdf.h"
#include "InteracaoTeste.h"
#include "common/Erro.h"
#include "common/GuardaEventos.h"
#include "db/Query.h"
#include "shell/Modulo.h"
#include "shell/TF_Erro.h"
#include "shell/TF_ProcessarContabilizacaoInconsistencia.h"
#include "tests/common/JanelasSemBloqueio.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <libpq-fe.h>

namespace {

// 260 filler characters plus a 17 character ending make 277. The grid's 250 character cut
// therefore loses the ending, while the printed report must still contain it.
const QString TextoLongo = QString(260, u'x') + QStringLiteral(" FIM DA DESCRICAO");

// Counts through db::Query, the way the module reads, and returns text, so callers compare with
// "0". The table name goes into the SQL as it is.
QString contar(BancoTeste& banco, const QString& tabela)
{
    db::Query q;
    q.setSql("select count(*) from " + tabela);
    q.open();
    Q_UNUSED(banco);
    return q.field(0).asString();
}

// Row i is dated i days back, so the highest number is the oldest: with 3 rows, PESAGEM 3 comes
// first by date and PESAGEM 1 last. Only PESAGEM 1 carries the long description. Zero inserts
// nothing.
void pendentes(BancoTeste& banco, int quantas)
{
    for (int i = 1; i <= quantas; ++i)
        banco.executar(QStringLiteral("insert into zenta_fis.inconsistencia_pendente "
                                      "(codigo_empresa, data, chave, especie, documento, descricao_erro) values "
                                      "(1, timestamp '2026-12-15 10:00' - interval '%1 day', 'PESAGEM %1', 'PRODUCAO', 'OP 12345', '%2')")
                           .arg(i)
                           .arg(i == 1 ? TextoLongo : QStringLiteral("Conta contábil não encontrada")));
}

} // namespace

// The slots run in the order declared and share one database session, so a slot that leaves a
// transaction open or rows behind would disturb the later ones.
class TstErro : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        // A pattern whose translation is empty, used by the "traducao vazia" row: a match with no
        // text must show an empty message, not fall back to the raw one.
        banco->admin("insert into zenta.mensagem_erro (ordem, padrao, mensagem) values (1, '%SEM TEXTO%', '')");
    }
    void cleanupTestCase() { banco.reset(); }

    void traducao_data()
    {
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("traduzido");
        QTest::newRow("traduzido pelo banco")
            << "duplicate key value violates unique constraint \"pesagem_desossa_pkey\"" << "Registro já cadastrado.";
        // The "ERRO:" prefix and its blanks are dropped from what is shown, but stay in the
        // technical text.
        QTest::newRow("mensagem do proprio host") << "ERRO:  Lote 123 bloqueado" << "Lote 123 bloqueado";
        QTest::newRow("duas linhas") << "Caixa já lida\nLeia outra" << "Caixa já lida\nLeia outra";
        QTest::newRow("traducao vazia") << "erro SEM TEXTO aqui" << "";
    }
    void traducao()
    {
        QFETCH(QString, bruto);
        QFETCH(QString, traduzido);
        InteracaoTeste interacao;
        TF_Erro janela;
        janela.Translate(bruto);
        QCOMPARE(interacao.janelasModais(), QStringList{"F_Erro"});
        QCOMPARE(janela.Memo1->toPlainText(), traduzido);
        QCOMPARE(janela.sMensagemTecnica, bruto);

        janela.CopiarInformacoesTecnicas1->trigger();
        const QString esperado = "****** Mensagem Exibida ******\n" + traduzido + "\n\n****** Mensagem Técnica ******\n" + bruto;
        QCOMPARE(QGuiApplication::clipboard()->text(), esperado);
    }

    void semBancoMostraOTextoBruto()
    {
        InteracaoTeste interacao;
        TF_Erro janela;
        // After an error inside an open transaction PostgreSQL refuses every statement until
        // rollback, so the translation cannot be looked up. The division by zero is there only to
        // bring that about, hence the swallowed exception.
        banco->executar("begin");
        try {
            banco->executar("select 1/0");
        } catch (const std::exception&) {
        }
        janela.Translate("division by zero");
        // Rolled back before the comparison, because a failed QCOMPARE leaves the slot at once and
        // the next slots need a working session.
        banco->executar("rollback");
        QCOMPARE(janela.Memo1->toPlainText(), QString("division by zero"));
    }

    void fecharEComEnter()
    {
        JanelasSemBloqueio janelas;
        TF_Erro janela;
        // Set before Translate, which shows the window. A failed QVERIFY here returns only from
        // the lambda, and the key is then not sent.
        janelas.aoExibir = [&](QDialog&) {
            QVERIFY(janela.btnOK->hasFocus());
            QTest::keyClick(&janela, Qt::Key_Return);
        };
        janela.Translate("duplicate key value");
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE(janela.Fechar1->shortcut(), QKeySequence(Qt::Key_Return));
    }

    void contabilMostraAListaSoComLinhas_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::newRow("com inconsistencias") << 3;
        QTest::newRow("sem inconsistencias") << 0;
    }
    void contabilMostraAListaSoComLinhas()
    {
        QFETCH(int, linhas);
        InteracaoTeste interacao;
        pendentes(*banco, linhas);
        // Stays -1 if the list never opens, which tells that case from a list opened with no rows.
        int linhasNaGrade = -1;
        QString descricaoNaGrade;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            // The cast to a reference throws if any other window shows up, so the checks below can
            // only run on the list.
            auto& lista = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(d);
            QCOMPARE(lista.windowTitle(), QString("Inconsistências Contábeis"));
            auto* modelo = lista.cxGrid1->model();
            linhasNaGrade = modelo->rowCount();
            QStringList titulos;
            for (int c = 0; c < modelo->columnCount(); ++c)
                titulos << modelo->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(titulos, QStringList({"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
            QCOMPARE(modelo->index(0, 2).data().toString(), QString("PESAGEM %1").arg(linhas)); // oldest first
            // The last row is the newest, PESAGEM 1, the one with the long description.
            descricaoNaGrade = modelo->index(linhas - 1, 5).data().toString();
        });
        TF_Erro janela;
        janela.Translate("ERRO: CTB_ONLINE falha na contabilização");
        // On the accounting path the list takes the place of F_Erro; with nothing pending, no
        // window opens at all.
        QCOMPARE(interacao.janelasModais(),
                 linhas ? QStringList{"F_ProcessarContabilizacaoInconsistencia"} : QStringList{});
        if (linhas) {
            QCOMPARE(linhasNaGrade, linhas);
            QCOMPARE(descricaoNaGrade, TextoLongo.left(250));
        }
        // Both tables must end empty: the pending rows have been taken over and the listed ones
        // cleared once the list closed.
        QCOMPARE(contar(*banco, "zenta_fis.inconsistencia_contabilizacao"), QString("0"));
        QCOMPARE(contar(*banco, "zenta_fis.inconsistencia_pendente"), QString("0"));
    }

    void contabilLimpaMesmoQuandoAListaFalha()
    {
        InteracaoTeste interacao;
        pendentes(*banco, 2);
        // Showing the list throws, so the clearing must not depend on a normal return, and the
        // Erro must still reach the caller.
        interacao.aoExibirModal = [](QDialog&) -> int { throw Erro("falha ao mostrar"); };
        TF_Erro janela;
        QVERIFY_THROWS_EXCEPTION(Erro, janela.Translate("CTB_ONLINE"));
        QCOMPARE(contar(*banco, "zenta_fis.inconsistencia_contabilizacao"), QString("0"));
    }

    void contabilNaoApagaAsDeOutraSessao()
    {
        InteracaoTeste interacao;
        PGconn* outra = banco->novaSessao();
        // Run outside a transaction, so the row is committed at once under the other session.
        PQclear(PQexec(outra, "insert into zenta_fis.inconsistencia_contabilizacao (codigo_empresa, chave) values (1, 'OUTRA')"));
        pendentes(*banco, 1);
        TF_Erro janela;
        janela.Translate("CTB_ONLINE");
        QCOMPARE(interacao.janelasModais().size(), 1);
        PGresult* r = PQexec(outra, "select count(*) from zenta_fis.inconsistencia_contabilizacao");
        // Counted from the other session: its own row is still there and nothing of this session's
        // is added.
        QCOMPARE(QString(PQgetvalue(r, 0, 0)), QString("1"));
        PQclear(r);
        PQfinish(outra);
    }

    void relatorioImpresso()
    {
        pendentes(*banco, 2);
        // Moves the pending rows into the list's table by hand, since this slot does not go
        // through Translate. For the same reason the slot deletes them itself at the end.
        banco->executar("CALL zenta_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
        TF_ProcessarContabilizacaoInconsistencia lista;
        lista.AbreLista();
        QCOMPARE(lista.textoEmpresa, QString("FRIGORÍFICO VALE DO TAQUARI LTDA"));
        // Taken from the list's own issue date, not the clock, so a run across midnight still
        // agrees. The period starts and ends on that day, whatever the rows' dates.
        const QString hoje = lista.dataEmissao.toString("dd/MM/yyyy");
        QCOMPARE(lista.textoPeriodo, hoje + " a " + hoje);

        QTemporaryDir pasta;
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta.filePath("relacao.pdf"));
        lista.Imprime(impressora);
        // Folding line breaks and repeated blanks into single spaces lets a phrase match even
        // where the page wraps it.
        const QString pagina = textoPdf(pasta.filePath("relacao.pdf")).simplified();
        for (const QString& esperado : {QString("Relação Inconsistências Contabilização"), "Empresa: " + lista.textoEmpresa,
                                        "Período: " + lista.textoPeriodo, "Emissão: " + hoje, QString("Pag.: 1"),
                                        QString("PESAGEM 2"), QString("OP 12345"), QString("FIM DA DESCRICAO")})
            QVERIFY2(pagina.contains(esperado), qPrintable(esperado + " em: " + pagina));
        banco->executar("delete from zenta_fis.inconsistencia_contabilizacao");
    }

    void erroNaoTratadoChegaAJanela()
    {
        modulo::Carregar();
        // Hands the module the test's own session; F_Erro must exist from here until LibExit,
        // which has to set it back to null.
        modulo::DBSync(banco->database().handle());
        QVERIFY(F_Erro);
        JanelasSemBloqueio janelas;
        QString mostrado;
        janelas.aoExibir = [&](QDialog& d) {
            // The error must reach the module's one shared window, not a new one.
            QCOMPARE(&d, static_cast<QDialog*>(F_Erro));
            mostrado = F_Erro->Memo1->toPlainText();
            F_Erro->btnOK->click();
        };
        // executarGuardado must catch the exception, show it and return false, so nothing escapes
        // to the caller.
        QVERIFY(!executarGuardado([] { throw Erro("duplicate key value violates unique constraint \"x\""); }));
        QCOMPARE(mostrado, QString("Registro já cadastrado."));
        modulo::LibExit();
        QVERIFY(!F_Erro);
    }
};

QTEST_MAIN(TstErro)
#include "tst_erro.moc"
