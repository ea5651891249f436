// The weighing list, the stop window and the login windows drawn offscreen
// to PNG under <build>/screenshots, on the demo plant.
#include "BancoTeste.h"
#include "Fotografia.h"
#include "InteracaoTeste.h"
#include "production/TF_ControleParadaProducao.h"
#include "production/TF_LoginLiberacaoPesagemDesossa.h"
#include "production/TF_PesagemDesossa.h"
#include "production/TF_VerificaSenha.h"
#include "pesagem/TelaPesagemTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

// Photographs the production windows in chosen states, all against the one demo database made in
// initTestCase. Each slot builds its interaction helper before the window, brings the window to a
// state by calling its handlers or buttons directly, and passes it to fotografa with the picture's
// name. The list and weighing slots also require that no error was collected on the way. Database
// settings and rows a window depends on are written before that window opens.
class TstScreenshotsProducao : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase()
    {
        // The station name matches the one in the stop row inserted by paradaDeProducao, so that
        // row belongs to this terminal.
        qputenv("ClientName", "DESOSSA01");
        banco = std::make_unique<BancoTeste>();
    }
    void cleanupTestCase() { banco.reset(); }

    void listaDePesagem()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.resize(1280, 760);
        fotografa(janela, "TF_PesagemDesossa");
        auto* linha = janela.findChild<QComboBox*>("DBLookupComboBox2");
        linha->setCurrentIndex(linha->findText("INDUSTRIALIZADOS"));
        // Changing the index from code closes no popup, so the handler an operator would set off
        // by choosing a line is called by hand.
        janela.DBLookupComboBox2CloseUp();
        fotografa(janela, "TF_PesagemDesossa_industrializados");
        QVERIFY(interacao.erros.isEmpty());
    }

    void paradaDeProducao()
    {
        banco->admin("INSERT INTO zenta_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
                     " id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada)"
                     " SELECT 1, 1, min(id_tabela_pcp), 'DESOSSA01', zenta.sysdate() - interval '12 minutes 7 seconds', 'operador', 0"
                     "   FROM zenta_pcp.tabela_pcp WHERE id_linha_producao = 1");
        InteracaoTeste interacao;
        TF_ControleParadaProducao parada;
        // Must be set before gerenciarParada, because the picture can only be taken while the
        // modal window is up. Rejected is then handed back as the window's result.
        interacao.aoExibirModal = [&](QDialog& janela) {
            janela.show(); // maximised on the terminal's screen
            parada.categoriaClick(0);
            parada.motivoClick(0, 1);
            fotografa(janela, "TF_ControleParadaProducao");
            return int(QDialog::Rejected);
        };
        parada.gerenciarParada(TPrograma::EntradaProducao, 1);
        QCOMPARE(interacao.janelasModais(), QStringList{"F_ControleParadaProducao"});
    }

    // The weighing screen in each entry mode (stock control version 1 shows the selector).
    void telaDePesagem()
    {
        ConfiguracaoTeste configuracao;
        banco->admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1");
        InteracaoTeste interacao;
        AberturaTela a;
        QVERIFY(a.irParaProduto("1001"));
        TF_PesagemDesossaDetalhe& tela = a.abrir();
        tela.setWindowState(Qt::WindowNoState);
        // The order's product typed, as the operator starts.
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
        tela.ordem.Edit3Exit();
        // Indexed by the mode's own value, so the names must stay in the order of the fe
        // constants, and those must lie within 0 to 3.
        const char* fotos[] = {"TF_PesagemDesossaDetalhe_balanca", "TF_PesagemDesossaDetalhe_manual",
                               "TF_PesagemDesossaDetalhe_leitor", "TF_PesagemDesossaDetalhe_leitor_balanca"};
        // On a terminal's usual screens; the window keeps its size whatever the mode.
        for (const QSize tamanho : {QSize(1366, 768), QSize(1920, 1080)}) {
            // The 1366 pictures keep the plain name; at 1920 the manual mode becomes
            // TF_PesagemDesossaDetalhe_manual_1920. Two sizes by four modes give eight files.
            const QString sufixo = tamanho.width() == 1366 ? QString() : QStringLiteral("_%1").arg(tamanho.width());
            tela.resize(tamanho);
            for (int modo : {feBalanca, feManual, feLeitor, feLeitorBalanca}) {
                tela.cxRadioGroup1->button(modo)->click();
                QCOMPARE(a.modo(), modo);
                fotografa(tela, QLatin1String(fotos[modo]) + sufixo);
                QCOMPARE(tela.size(), tamanho);
            }
        }
        banco->admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 2");
        QVERIFY(interacao.erros.isEmpty());
    }

    void logins()
    {
        InteracaoTeste interacao;
        TF_LoginLiberacaoPesagemDesossa liberacao;
        fotografa(liberacao, "TF_LoginLiberacaoPesagemDesossa");
        TF_VerificaSenha verifica;
        fotografa(verifica, "TF_VerificaSenha");
    }
};

QTEST_MAIN_TELA_DO_TERMINAL(TstScreenshotsProducao)
#include "tst_screenshots_producao.moc"
