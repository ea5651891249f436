// The preview window's navigation over a three-page report: the page
// buttons, the page field with a number beyond the last page, and the keys
// of the page field at the top and bottom of a page.
#include "Filho.h"
#include "InteracaoTeste.h"
#include "common/Relatorio.h"
#include "common/TF_Preview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

class TstPreview : public QObject {
    Q_OBJECT

    // Three pages, each filled with lines.
    static std::unique_ptr<Relatorio> relatorio()
    {
        auto r = std::make_unique<Relatorio>(QStringLiteral("Três páginas"));
        for (int pagina = 1; pagina <= 3; ++pagina) {
            if (pagina > 1)
                r->novaPagina();
            for (int linha = 0; linha < 40; ++linha)
                r->acrescentar(Relatorio::linha({{QStringLiteral("Página %1, linha %2").arg(pagina).arg(linha), 0, 300}}));
        }
        return r;
    }

    // Runs the preview of the report with the checks given, on a shown,
    // active window whose report is produced.
    static void conduzir(const std::function<void(TF_Preview&)>& checar)
    {
        InteracaoTeste interacao;
        const auto r = relatorio();
        bool conduzido = false;
        interacao.aoExibirModal = [&](QDialog& d) {
            auto& preview = static_cast<TF_Preview&>(d);
            preview.show();
            preview.activateWindow();
            if (!QTest::qWaitForWindowActive(&preview))
                return int(QDialog::Rejected);
            QLabel* pagina = filho<QLabel>(preview, "lblPagina");
            filho<QWidget>(preview, "NumEdit1")->setFocus();
            for (int i = 0; i < 250 && pagina->pixmap().isNull(); ++i)
                QTest::qWait(20);
            if (!pagina->pixmap().isNull()) {
                checar(preview);
                conduzido = true;
            }
            return int(QDialog::Rejected);
        };
        TF_Preview preview;
        preview.Execute(*r);
        QVERIFY2(conduzido, "the preview never showed its first page");
    }

private slots:
    void botoesECampoDaPagina()
    {
        conduzir([](TF_Preview& p) {
            auto* campo = filho<QLineEdit>(p, "NumEdit1");
            auto* status = filho<QLabel>(p, "lblStatus");
            QCOMPARE(filho<QComboBox>(p, "cbZoom")->currentText(), QStringLiteral("Largura da Página"));
            QCOMPARE(status->text(), QStringLiteral("Página 1 de 3"));
            filho<QToolButton>(p, "btnUltima")->click();
            QCOMPARE(p.paginaAtual(), 3);
            filho<QToolButton>(p, "btnProxima")->click();
            QCOMPARE(p.paginaAtual(), 3);
            filho<QToolButton>(p, "btnAnterior")->click();
            QCOMPARE(p.paginaAtual(), 2);
            QCOMPARE(campo->text(), QStringLiteral("2"));
            filho<QToolButton>(p, "btnPrimeira")->click();
            filho<QToolButton>(p, "btnAnterior")->click();
            QCOMPARE(p.paginaAtual(), 1);
            // a number beyond the last page stays on a page that exists
            campo->setFocus();
            campo->selectAll();
            QTest::keyClicks(campo, QStringLiteral("99"));
            QTest::keyClick(campo, Qt::Key_Return);
            QCOMPARE(p.paginaAtual(), 3);
            QCOMPARE(campo->text(), QStringLiteral("3"));
            QCOMPARE(status->text(), QStringLiteral("Página 3 de 3"));
            // Ctrl+Z to the zoom list; a new zoom gives the focus back to the page field
            QTest::keyClick(&p, Qt::Key_Z, Qt::ControlModifier);
            QTRY_VERIFY(filho<QComboBox>(p, "cbZoom")->hasFocus());
            filho<QComboBox>(p, "cbZoom")->setCurrentText(QStringLiteral("50%"));
            QTRY_VERIFY(campo->hasFocus());
            QTest::keyClick(&p, Qt::Key_Z, Qt::ControlModifier);
            QTRY_VERIFY(!campo->hasFocus());
            QTest::keyClick(&p, Qt::Key_G, Qt::ControlModifier);
            QTRY_VERIFY(campo->hasFocus());
        });
    }

    void teclasDoCampoDaPagina()
    {
        conduzir([](TF_Preview& p) {
            auto* campo = filho<QLineEdit>(p, "NumEdit1");
            filho<QComboBox>(p, "cbZoom")->setCurrentText(QStringLiteral("150%"));
            QTRY_VERIFY(campo->hasFocus());
            QScrollBar* barra = filho<QScrollArea>(p, "ppViewer1")->verticalScrollBar();
            QVERIFY2(barra->maximum() > 400, "the page at 150% should be taller than the window");
            auto tecla = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(campo, k, m); };

            tecla(Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(p.paginaAtual(), 3);
            tecla(Qt::Key_End);
            QCOMPARE(barra->value(), barra->maximum());
            // Page Down on the last page's bottom does nothing more
            tecla(Qt::Key_PageDown);
            QCOMPARE(p.paginaAtual(), 3);
            QCOMPARE(barra->value(), barra->maximum());
            // at the top, Page Up goes to the previous page's bottom
            tecla(Qt::Key_Home);
            QCOMPARE(barra->value(), barra->minimum());
            tecla(Qt::Key_PageUp);
            QCOMPARE(p.paginaAtual(), 2);
            QCOMPARE(barra->value(), barra->maximum());
            // at the bottom, Page Down goes to the next page's top
            tecla(Qt::Key_PageDown);
            QCOMPARE(p.paginaAtual(), 3);
            QCOMPARE(barra->value(), barra->minimum());
            // within a page, Page Down scrolls ten steps and an arrow one
            tecla(Qt::Key_PageDown);
            const int dezPassos = barra->value();
            QVERIFY(dezPassos > 0);
            tecla(Qt::Key_Down);
            QCOMPARE(barra->value(), dezPassos + dezPassos / 10);
            tecla(Qt::Key_Up);
            QCOMPARE(barra->value(), dezPassos);
            QCOMPARE(p.paginaAtual(), 3);
            // the arrows never change the page
            tecla(Qt::Key_Home);
            tecla(Qt::Key_Up);
            QCOMPARE(p.paginaAtual(), 3);
            tecla(Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(p.paginaAtual(), 1);
        });
    }
};

QTEST_MAIN(TstPreview)
#include "tst_preview.moc"
