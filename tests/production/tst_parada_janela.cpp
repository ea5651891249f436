// The idle stop window as the operator meets it, on an X server without and
// with a window manager: over the weighing screen (shown modally, as
// "I&niciar" runs it) and the screen's own always-on-top dialog, the stop
// window takes the keyboard (a key typed on the server reaches it) and,
// under the window manager, is the active window and the top of the stack,
// under only an error said meanwhile. Skips when Xvfb or openbox cannot start.
#include "pesagem/PlantaDemoTela.h"
#include "ServidorX.h"
#include "production/TF_ControleParadaProducao.h"
#include "production/pesagem/TF_PesagemDesossaLeituraEtiqueta.h"
#include "shell/TF_Erro.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest>

class TstParadaJanela : public QObject, PlantaDemoTela {
    Q_OBJECT
public:
    explicit TstParadaJanela(ServidorX& x) : x_(x) {}

private slots:
    void initTestCase()
    {
        if (!x_.iniciado())
            QSKIP(qPrintable(x_.motivo()));
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        prepararPrograma();
        admin(plantaDemo);
        admin("UPDATE zenta_pcp.parametros SET utiliza_controle_paradas = 1 WHERE codigo_empresa = 1");
    }
    void cleanupTestCase()
    {
        if (x_.iniciado())
            encerrarPrograma();
    }

    void paradaOciosaNaFrenteComOTeclado_data()
    {
        QTest::addColumn<bool>("gerenciador");
        QTest::newRow("sem gerenciador de janelas") << false;
        QTest::newRow("openbox") << true;
    }
    void paradaOciosaNaFrenteComOTeclado()
    {
        QFETCH(bool, gerenciador);
        if (gerenciador)
            QVERIFY2(x_.retomarGerenciador(), qPrintable(x_.motivo()));
        else
            x_.pararGerenciador();
        admin("DELETE FROM zenta_pcp.controle_parada_producao");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, QStringLiteral("1001"));
        // The screen as "I&niciar" runs it, and its rack summary on top of it.
        a.tela->hide();
        a.tela->setWindowModality(Qt::ApplicationModal);
        a.tela->show();
        QVERIFY(QTest::qWaitForWindowActive(a.tela.get()));
        TF_PesagemDesossaLeituraEtiqueta resumo(*a.tela);
        resumo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resumo));
        if (gerenciador)
            QTRY_COMPARE(ServidorX::empilhamento().value(ServidorX::empilhamento().size() - 1), quint64(resumo.winId()));

        TF_ControleParadaProducao* parada = a.lista.F_ControleParadaProducao;
        QVERIFY(parada);
        bool mostrada = false;
        interacao.aoExibirModal = [&](QDialog& janela) {
            if (&janela != parada)
                return int(QDialog::Rejected);
            mostrada = true;
            QTimer::singleShot(0, parada, [&] {
                // Whatever happens, the stop is closed with a motive.
                const auto fecha = qScopeGuard([&] {
                    parada->categoriaClick(0);
                    parada->motivoClick(0, 0);
                    parada->close();
                });
                const quint64 id = parada->winId();
                if (gerenciador) {
                    QTRY_COMPARE_WITH_TIMEOUT(ServidorX::janelaAtiva(), id, 10000);
                    QTRY_COMPARE(ServidorX::empilhamento().value(ServidorX::empilhamento().size() - 1), id);
                }
                QTRY_VERIFY(QGuiApplication::focusWindow() == parada->windowHandle());
                // Esc typed on the keyboard reaches the stop window: it asks for the motive.
                QVERIFY(ServidorX::tecla(QStringLiteral("Escape")));
                QTRY_VERIFY(interacao.textos().contains(QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!")));
                QVERIFY(parada->isVisible());
                // An error said while the station is stopped is in front of the stop window.
                if (gerenciador) {
                    TF_Erro erro;
                    erro.Memo1->setPlainText(QStringLiteral("Falha de teste"));
                    erro.show();
                    QVERIFY(QTest::qWaitForWindowExposed(&erro));
                    QTRY_COMPARE(ServidorX::empilhamento().value(ServidorX::empilhamento().size() - 1), quint64(erro.winId()));
                }
            });
            return janela.exec();
        };
        parada->TimerOciosoTimer(); // the idle time ran out
        QVERIFY(mostrada);
        QVERIFY(!parada->isVisible());
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.controle_parada_producao WHERE estacao_trabalho = 'DESOSSA01'"
                        " AND data_hora_final IS NOT NULL AND id_categoria_parada_motivo IS NOT NULL"),
                 qint64(1));
        // Back to the weighing screen.
        QTRY_VERIFY(QGuiApplication::focusWindow() != parada->windowHandle());
    }

private:
    ServidorX& x_;
};

int main(int argc, char** argv)
{
    ServidorX x; // before the application, which then runs on it
    QApplication aplicacao(argc, argv);
    TstParadaJanela teste(x);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_parada_janela.moc"
