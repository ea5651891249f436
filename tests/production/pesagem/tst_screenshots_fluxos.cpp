// The weighing screen's later workflows drawn offscreen to PNG under
// <build>/screenshots for the operator's guide, on the demo plant's own data:
// a whole pallet read (db/demo/091_pallets.sql) while its boxes are checked,
// the grouped labels' search and the grouped feed it loads, and the reversal
// of a box weighed on the screen (F10's question, the Alt+F10 dialog with
// the box's details).
#include "Fotografia.h"
#include "PlantaDemoTela.h"
#include "common/GuardaEventos.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/PalletLoteAgrupado.h"
#include "production/pesagem/TF_PesagemDesossaDetalheEstorno.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {
using Tipo = InteracaoTeste::Tipo;

// The module's question boxes as the operator sees them: the real ones build
// the box, which is drawn and answered No; the test's records the question.
class InteracaoComPerguntas : public InteracaoTeste {
public:
    QString fotografia; // the picture of the next question; empty: none
    QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone, QMessageBox::StandardButtons botoes,
                                            const QString& titulo = QString()) override
    {
        if (!fotografia.isEmpty()) {
            Janelas janelas;
            janelas.nome = std::exchange(fotografia, QString());
            janelas.mensagemDlg(texto, icone, botoes, titulo);
        }
        return InteracaoTeste::mensagemDlg(texto, icone, botoes, titulo);
    }

private:
    struct Janelas : InteracaoJanelas {
        QString nome;
        int exibirModal(QDialog& janela) override
        {
            fotografa(janela, nome);
            return QMessageBox::No;
        }
    };
};

const QString etiquetaOP = QStringLiteral("OP00000048200001006"); // the demo's grouped label of 1006
const QString caixaEstornada = QStringLiteral("00000002001");     // a box of quarters in the demo's stock
} // namespace

class TstScreenshotsFluxos : public QObject, PlantaDemoTela {
    Q_OBJECT

    // The messages shown, without the missing demo devices and the windows run.
    static QStringList avisos(const InteracaoTeste& i)
    {
        QStringList t;
        for (const auto& r : mostrados(i))
            if (r.tipo != Tipo::Modal)
                t << r.texto;
        return t + i.erros;
    }
    // The screen of today's first order of the product, at the size of the guide's other pictures.
    void abrir(AberturaTela& a, const QString& produto)
    {
        abrirProduto(a, produto);
        a.tela->setWindowState(Qt::WindowNoState);
        a.tela->resize(1366, 768);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(configuracao->pasta.filePath(QStringLiteral("impressora")));
    }

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { admin(plantaDemo); }

    // P100001 (four boxes of 1008) read on 1008's screen, drawn while its
    // boxes are checked; the whole pallet is then recorded.
    void palletInteiro()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008");
        bool desenhou = false;
        connect(a.w<QProgressBar>("ProgressBarProgressoValidacao"), &QProgressBar::valueChanged, this, [&](int v) {
            if (v != 2 || desenhou || !a.tela->estado.ValidandoPallet)
                return;
            desenhou = true;
            grava(*a.tela, QStringLiteral("TF_PesagemDesossaDetalhe_pallet"));
        });
        a.tela->leitor.LerCodigoBarraAcumulado(QStringLiteral("P100001"));
        QVERIFY2(avisos(interacao).isEmpty(), tudo(interacao));
        QVERIFY(desenhou);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"), qint64(0));
    }

    // On 1006's screen, the product typed ("Leitor e Balança"), the Pallet
    // button (F3 in the label field) lists the grouped labels; the one
    // chosen loads its boxes, waiting for the scale.
    void loteAgrupado()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006");
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1006"));
        a.tela->ordem.Edit3Exit();
        QCOMPARE(a.modo(), int(feLeitorBalanca));
        interacao.aoExibirModal = [&](QDialog& janela) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(janela);
            for (int i = 0; i < pesquisa.Query.recordCount(); ++i)
                if (pesquisa.Query.valueAt(i, 3).asString() == etiquetaOP)
                    pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(i, 0));
            pesquisa.resize(900, 300);
            fotografa(pesquisa, QStringLiteral("TF_PesquisaGlobal5_agrupados"));
            return int(QDialog::Accepted);
        };
        a.w<QPushButton>("btnOp")->click();
        interacao.aoExibirModal = nullptr;
        QVERIFY2(a.tela->estado.vLendoPalletAgrupadoPorLote, tudo(interacao));
        QCOMPARE(a.tela->pallets.cdsPalletAgrupadoPorLote.size(), 3);
        fotografa(*a.tela, QStringLiteral("TF_PesagemDesossaDetalhe_lote_agrupado"));
        QVERIFY2(avisos(interacao).isEmpty(), tudo(interacao));
    }

    // A box of quarters read and weighed on 1002's screen; F10 asks (and is
    // answered No), Alt+F10's dialog shows the box read and is cancelled:
    // the weighing stays.
    void estorno()
    {
        InteracaoComPerguntas interacao;
        AberturaTela a;
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1"); // the demo's own: the box's product
        abrir(a, "1002");
        a.tela->cxRadioGroup1->button(feLeitorBalanca)->click();
        a.tela->leitor.LerCodigoBarraAcumulado(caixaEstornada);
        QVERIFY2(!a.tela->estado.v_erro, tudo(interacao));
        const qint64 antes = contar("SELECT count(*) FROM zenta_pec.pesagem_desossa");
        confirmar(a, 101.2);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa"), antes + 1);
        QVERIFY2(avisos(interacao).isEmpty(), tudo(interacao));

        interacao.fotografia = QStringLiteral("pergunta_estorno_ultima");
        interacao.respostasDlg.enqueue(QMessageBox::No);
        executarGuardado([&] { a.tela->teclas.executar(AcaoTecla::EstornaUltima); });
        QCOMPARE(interacao.textos(Tipo::Dlg).filter("estornar").size(), 1);

        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& janela) {
            auto& d = static_cast<TF_PesagemDesossaDetalheEstorno&>(janela);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            d.ComDataPacket1Packet(caixaEstornada);
            QCOMPARE(d.detalhe("Label10"), caixaEstornada);
            fotografa(d, QStringLiteral("TF_PesagemDesossaDetalheEstorno"));
            d.reject();
        });
        executarGuardado([&] { a.tela->teclas.executar(AcaoTecla::EstornaEtiquetas); });
        QCOMPARE(interacao.janelasModais(), QStringList{"F_PesagemDesossaDetalheEstorno"});
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa"), antes + 1);
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
    }
};

QTEST_MAIN_TELA_DO_TERMINAL(TstScreenshotsFluxos)
#include "tst_screenshots_fluxos.moc"
