// An order's yield and pace where the line's leader reads them: the weighing
// list's two columns, the weighing screen's panel and the yield report by
// raw material, all against figures worked out by hand for one order built
// here: boxes consumed, a weighing without a box, a reversal (F10) and a
// return of part of a box.
#include "DocumentoPdf.h"
#include "EstornoTeste.h"
#include "Fotografia.h"
#include "common/Relatorio.h"
#include "production/GradeOrdens.h"
#include "production/RelatorioPesagemDesossa.h"
#include "production/TF_PesagemDesossaImpressao.h"

#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

class TstRendimentoOrdem : public QObject, EstornoTeste {
    Q_OBJECT
    QTemporaryDir pasta;

    // The list's cell of an order under a caption, as the grid shows it.
    static QString celula(TF_PesagemDesossa& lista, double idOrdem, const QString& titulo)
    {
        ModeloAgrupado* m = lista.grade()->modeloAgrupado();
        int coluna = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == titulo)
                coluna = c;
        if (coluna < 0)
            return QStringLiteral("<no column>");
        ListaPesagemDesossa& l = lista.lista();
        for (int i = 0; i < l.Q_PesagemDesossa.recordCount(); ++i) {
            l.Q_PesagemDesossa.moveTo(i);
            if (l.Q_PesagemDesossa.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat() == idOrdem) {
                return m->data(m->indiceDaLinhaFonte(i, coluna)).toString();
            }
        }
        return QStringLiteral("<order not listed>");
    }
    // The yield report of the order as the window exports it, as text.
    QString relatorio(double idOrdem)
    {
        FiltroRelatorioPesagem filtro;
        filtro.idOrdemProducao = idOrdem;
        filtro.codigoEmpresa = chave(QStringLiteral("SELECT codigo_empresa::bigint FROM zenta_pcp.ordem_producao"
                                                    " WHERE id_ordem_producao = %1").arg(qint64(idOrdem)));
        db::Query q;
        q.setSql(QStringLiteral("SELECT data FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = %1").arg(qint64(idOrdem)));
        q.open();
        filtro.data = q.field(0).asDate();
        TF_PesagemDesossaImpressao janela(nullptr, filtro);
        janela.findChild<QRadioButton*>(QStringLiteral("rbRendimento"))->setChecked(true);
        const QString pdf = pasta.filePath(QStringLiteral("rendimento.pdf"));
        if (!janela.exportarPdf(pdf))
            return {};
        // its first page for the operator's guide
        janela.produzir()->pagina(1, 1.5).save(QStringLiteral(DESOSSA_BUILD_DIR "/relatorio-rendimento.png"));
        return textoPdf(pdf);
    }
    static bool temLinha(const QString& texto, const QStringList& partes)
    {
        QStringList escapadas;
        for (const QString& p : partes)
            escapadas << QRegularExpression::escape(p);
        return texto.contains(QRegularExpression(QStringLiteral("^\\s*") + escapadas.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$"),
                                                 QRegularExpression::MultilineOption));
    }

    // A weighing that consumes no box, at the server's time, by the recording statement.
    void gravaSemCaixa(double idOrdem, double peso)
    {
        ParametrosGravacao p;
        p.ID_PESAGEM_DESOSSA = ProximoValorSequencia(QStringLiteral("zenta_pec.sq_pesagem_desossa"));
        p.NUMERO = gravacao::ProximoNumeroPesagem(idOrdem);
        p.ID_ORDEM_PRODUCAO = idOrdem;
        p.SEQUENCIAL_PRODUTO = chave(QStringLiteral("SELECT sequencial_produto::bigint FROM zenta_pcp.ordem_producao"
                                                    " WHERE id_ordem_producao = %1").arg(qint64(idOrdem)));
        p.PESO = peso;
        p.USUARIO = QStringLiteral("OPERADOR");
        p.FORMA_ENTRADA = QStringLiteral("B");
        p.NOME_TERMINAL = QStringLiteral("DESOSSA01");
        p.DATA_MOVIMENTO = DataHoraServidor();
        gravacao::PrincipalGrava(p);
    }

private slots:
    void initTestCase() { prepararEstorno(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { iniciarEstorno(); }
    void cleanup() { limparEstorno(); }

    void figurasConferemComAsContasAMao()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const double idOrdem = ordem(a);
        const QString op = QString::number(qint64(idOrdem));
        // The order starts empty; three boxes of known weight and lot.
        admin("DELETE FROM zenta_pec.registro_capote WHERE id_pesagem_desossa IN"
              " (SELECT id_pesagem_desossa FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + op + ");"
              "DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + op + ";"
              "UPDATE zenta_pcp.lote_entrada SET peso = 400, numero_lote = 'LOTE-A' WHERE numero_caixa = '" + numeroCaixa(3) + "';"
              "UPDATE zenta_pcp.lote_entrada SET peso = 500, numero_lote = 'LOTE-B' WHERE numero_caixa = '" + numeroCaixa(4) + "';"
              "UPDATE zenta_pcp.lote_entrada SET peso = 600, numero_lote = 'LOTE-B' WHERE numero_caixa = '" + numeroCaixa(5) + "';");
        a.tela->taras.AtualizaGrids();
        // nothing consumed yet: no yield
        QCOMPARE(a.w<QLabel>("lblRendimentoOP")->text(), QStringLiteral("-"));

        // Box 3 weighed two hours ago (310.1 kg), box 4 ten minutes ago (410.1 kg).
        const double caixa3 = gravaCaixa(idOrdem, numeroCaixa(3));
        const double caixa4 = gravaCaixa(idOrdem, numeroCaixa(4));
        admin(QStringLiteral("UPDATE zenta_pec.pesagem_desossa SET data_movimento = zenta.sysdate() - interval '2 hours'"
                             " WHERE id_pesagem_desossa = %1;"
                             "UPDATE zenta_pec.pesagem_desossa SET data_movimento = zenta.sysdate() - interval '10 minutes'"
                             " WHERE id_pesagem_desossa = %2;")
                  .arg(qint64(caixa3))
                  .arg(qint64(caixa4)));
        // 20 kg now, no box.
        gravaSemCaixa(idOrdem, 20);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + op), 3);
        // Box 5 (510.1 kg), then reversed with F10: on neither side any more.
        const double caixa5 = gravaCaixa(idOrdem, numeroCaixa(5));
        for (int i = 0; i < 4; ++i)
            interacao.respostasDlg << QMessageBox::Yes;
        f10(a);
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = %1")
                            .arg(qint64(caixa5))),
                 0);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + op), 3);
        // 60 kg of box 4 went back from the line as a return: a new box for it.
        admin("INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, sequencial_produto)"
              " SELECT 990001, '99000001001', 60, sequencial_produto FROM zenta_pcp.lote_entrada"
              "  WHERE numero_caixa = '" + numeroCaixa(4) + "';"
              "INSERT INTO zenta_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao,"
              " id_lote_entrada_lido, peso_retorno, id_lote_entrada_retorno)"
              " SELECT 990001, " + op + ", id_lote_entrada, 60, 990001 FROM zenta_pcp.lote_entrada"
              "  WHERE numero_caixa = '" + numeroCaixa(4) + "';");
        const auto semRetorno = qScopeGuard([this] {
            admin("DELETE FROM zenta_pec.entrada_desossa_retorno WHERE id_entrada_desossa_retorno = 990001;"
                  "DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = 990001;");
        });

        // Produced 310.1 + 410.1 + 20 = 740.2 kg; consumed 400 + (500 - 60) = 840 kg;
        // yield 740.2 / 840 = 88.12 %; the last hour 410.1 + 20 = 430.1 kg.
        a.tela->taras.AtualizaGrids();
        QCOMPARE(a.w<QLabel>("lblRendimentoOP")->text(), QStringLiteral("88.12"));
        QCOMPARE(a.w<QLabel>("lblKgHoraOP")->text(), QStringLiteral("430.10"));
        grava(*a.tela, QStringLiteral("TF_PesagemDesossaDetalhe_rendimento"));

        a.lista.B_LocalizaClick();
        QCOMPARE(celula(a.lista, idOrdem, "Rend. %"), QStringLiteral("88.12"));
        QCOMPARE(celula(a.lista, idOrdem, "kg/h"), QStringLiteral("430"));
        grava(a.lista, QStringLiteral("TF_PesagemDesossa_rendimento"));

        // By lot: A 310.1 / 400 = 77.53 %; B only box 4, 410.1 / 440 = 93.20 %;
        // the weighing without a box produced 20 kg of nothing consumed.
        const QString texto = relatorio(idOrdem);
        QVERIFY2(texto.contains("Resumo de Pesagem para Desossa - Rendimento"), qPrintable(texto));
        QVERIFY2(temLinha(texto, {"LOTE-A", "1", "400.000", "310.100", "77.53 %"}), qPrintable(texto));
        QVERIFY2(temLinha(texto, {"LOTE-B", "1", "440.000", "410.100", "93.20 %"}), qPrintable(texto));
        QVERIFY2(temLinha(texto, {"Sem matéria-prima", "0", "0.000", "20.000", "-"}), qPrintable(texto));
        QVERIFY2(temLinha(texto, {"Total Geral", "2", "840.000", "740.200", "88.12 %"}), qPrintable(texto));
        QVERIFY2(!texto.contains("600.000") && !texto.contains("510.100"), qPrintable(texto));
    }
};

QTEST_MAIN(TstRendimentoOrdem)
#include "tst_rendimento_ordem.moc"
