// The weighing screen's rules that need no window: the mode an order opens
// in, the terminal's configuration each mode needs, and the function keys
// with their modifiers.
#include "devices/ParametrizacaoPeriferico.h"
#include "production/pesagem/EstadoPesagem.h"
#include "production/pesagem/ModosEntrada.h"
#include "production/pesagem/TeclasFuncao.h"

#include <QtTest>

// The metatype lets AcaoTecla be a column type in teclas_data and be fetched back by QFETCH. It
// has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(AcaoTecla)

namespace {

// The baseline for recusaConfiguracao: a terminal accepted in the scale and reader modes. Each row
// spoils a fresh copy, so no row sees what another one removed.
TParametrizacaoPeriferico terminalCompleto()
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaComunicacao = QStringLiteral("S");
    p.PortaComunicacao = QStringLiteral("COM1");
    // The IP is filled although the scale is serial. Switching balancaComunicacao to "I" alone
    // therefore gives a complete network terminal, and only the "ip" token makes it incomplete.
    p.balancaIP = QStringLiteral("127.0.0.1");
    p.PortaComunicacaoLeitor = QStringLiteral("COM2");
    p.TipoLeitor = QStringLiteral("S");
    return p;
}

// The three refusals are compared whole, with their leading full stop, so a change of wording in
// the rules has to be repeated here. An accepted configuration gives an empty string.
const QString semPortaBalanca = ". É necessário configurar a porta da Balança em Parâmetros de Produção!!";
const QString semIpBalanca = ". É necessário configurar o IP da Balança em Parâmetros de Produção!!";
const QString semPortaLeitor = ". É necessário configurar a porta do Leitor em Parâmetros de Produção!!";

} // namespace

// Qt Test calls each _data slot once to build a table, then runs the slot of the same name once
// per row. The cases use plain values and structs, so no database or screen has to be set up, and
// they can run in any order.
class TstRegrasPesagem : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the precedence: a required slaughter date turns every default except "A" into
    // the reader mode. Without it, "M" holds only with the manual right, while an empty or unknown
    // default opens on the scale.
    void formaEntradaInicial_data()
    {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<bool>("dataAbate");
        QTest::addColumn<bool>("manualPermitido");
        QTest::addColumn<int>("modo");
        QTest::newRow("sem padrão") << "" << false << true << int(feBalanca);
        QTest::newRow("sem padrão, abate") << "" << true << true << int(feLeitor);
        QTest::newRow("B") << "B" << false << true << int(feBalanca);
        QTest::newRow("B, abate") << "B" << true << true << int(feLeitor);
        QTest::newRow("M") << "M" << false << true << int(feManual);
        QTest::newRow("M, abate") << "M" << true << true << int(feLeitor);
        // Without the right, "M" falls back to the scale and not to the reader. In the next row
        // the slaughter date decides, so the right makes no difference.
        QTest::newRow("M sem direito manual") << "M" << false << false << int(feBalanca);
        QTest::newRow("M sem direito, abate") << "M" << true << false << int(feLeitor);
        QTest::newRow("L") << "L" << false << true << int(feLeitor);
        QTest::newRow("A") << "A" << false << true << int(feLeitorBalanca);
        QTest::newRow("A, abate") << "A" << true << true << int(feLeitorBalanca);
        QTest::newRow("outro valor") << "X" << false << true << int(feBalanca);
        QTest::newRow("outro valor, abate") << "X" << true << true << int(feLeitor);
    }
    void formaEntradaInicial()
    {
        QFETCH(QString, padrao);
        QFETCH(bool, dataAbate);
        QFETCH(bool, manualPermitido);
        QFETCH(int, modo);
        QCOMPARE(ModosEntrada::FormaEntradaInicial(padrao, dataAbate, manualPermitido), modo);
    }

    // Each mode is refused only for the device it uses: feManual passes without a scale port, and
    // feLeitor does too. feLeitorBalanca needs both devices.
    void recusaConfiguracao_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mensagem");
        // campo: what the terminal lacks ("" nothing)
        QTest::newRow("completo, balança") << int(feBalanca) << "" << "";
        QTest::newRow("completo, leitor e balança") << int(feLeitorBalanca) << "" << "";
        QTest::newRow("sem porta, balança") << int(feBalanca) << "porta" << semPortaBalanca;
        QTest::newRow("sem porta, leitor e balança") << int(feLeitorBalanca) << "porta" << semPortaBalanca;
        QTest::newRow("sem porta, manual") << int(feManual) << "porta" << "";
        QTest::newRow("sem porta, leitor") << int(feLeitor) << "porta" << "";
        // A terminal declared to have no serial port is not asked for one. The flag does not
        // excuse a network scale from its IP, as the row "rede,ip,semSerial" shows.
        QTest::newRow("sem porta serial no terminal") << int(feBalanca) << "porta,semSerial" << "";
        QTest::newRow("rede sem IP, balança") << int(feBalanca) << "rede,ip" << semIpBalanca;
        QTest::newRow("rede sem IP, sem porta serial") << int(feBalanca) << "rede,ip,semSerial" << semIpBalanca;
        QTest::newRow("rede sem IP, leitor") << int(feLeitor) << "rede,ip" << "";
        // The serial port is cleared but the IP is still there, so a network scale is accepted.
        QTest::newRow("rede sem porta serial é outra coisa") << int(feBalanca) << "rede,porta" << "";
        QTest::newRow("sem leitor, leitor") << int(feLeitor) << "leitor" << semPortaLeitor;
        QTest::newRow("sem leitor, leitor e balança") << int(feLeitorBalanca) << "leitor" << semPortaLeitor;
        QTest::newRow("sem leitor, balança") << int(feBalanca) << "leitor" << "";
        // With TipoLeitor "L" the reader needs no port of its own, so the cleared
        // PortaComunicacaoLeitor is no reason to refuse.
        QTest::newRow("leitor de teclado") << int(feLeitor) << "leitor,teclado" << "";
        // With both devices missing only one message comes back, and the scale's wins.
        QTest::newRow("balança antes do leitor") << int(feLeitorBalanca) << "porta,leitor" << semPortaBalanca;
    }
    void recusaConfiguracao()
    {
        QFETCH(int, modo);
        QFETCH(QString, campo);
        QFETCH(QString, mensagem);
        TParametrizacaoPeriferico p = terminalCompleto();
        // Skipping empty parts makes "" an empty list, so nothing is spoiled. The tokens combine
        // freely: "rede,ip,semSerial" gives a network scale with no IP and the flag at 1, while
        // the port stays COM1.
        const QStringList falta = campo.split(u',', Qt::SkipEmptyParts);
        if (falta.contains("rede"))
            p.balancaComunicacao = "I";
        if (falta.contains("porta"))
            p.PortaComunicacao.clear();
        if (falta.contains("semSerial"))
            p.TerminalSemPortaSerial = 1;
        if (falta.contains("ip"))
            p.balancaIP.clear();
        if (falta.contains("leitor"))
            p.PortaComunicacaoLeitor.clear();
        if (falta.contains("teclado"))
            p.TipoLeitor = "L";
        QCOMPARE(ModosEntrada::RecusaConfiguracao(modo, p), mensagem);
    }

    // A modifier counts only when it matches exactly: Ctrl alone for F2 and F3, Alt alone for F10
    // and F12. Any other combination tested on a function key gives its plain action, so
    // Ctrl+Shift+F2 is still Produto.
    void teclas_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<AcaoTecla>("acao");
        // The streamed values must have exactly the column's type. Holding the modifiers as int
        // keeps combinations such as ctrl | shift int as well.
        const int nenhum = Qt::NoModifier, alt = Qt::AltModifier, ctrl = Qt::ControlModifier,
                  shift = Qt::ShiftModifier, teclado = Qt::KeypadModifier;
        QTest::newRow("F1") << int(Qt::Key_F1) << nenhum << AcaoTecla::AbrirEncerrar;
        QTest::newRow("Ctrl+F1 ignora") << int(Qt::Key_F1) << ctrl << AcaoTecla::AbrirEncerrar;
        QTest::newRow("F2") << int(Qt::Key_F2) << nenhum << AcaoTecla::Produto;
        QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << ctrl << AcaoTecla::FocoLote;
        QTest::newRow("Ctrl+Shift+F2 é F2") << int(Qt::Key_F2) << (ctrl | shift) << AcaoTecla::Produto;
        QTest::newRow("Alt+F2 é F2") << int(Qt::Key_F2) << alt << AcaoTecla::Produto;
        QTest::newRow("F3") << int(Qt::Key_F3) << nenhum << AcaoTecla::Especie;
        QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << AcaoTecla::FocoProduto;
        QTest::newRow("Ctrl+Alt+F3 é F3") << int(Qt::Key_F3) << (ctrl | alt) << AcaoTecla::Especie;
        QTest::newRow("F4") << int(Qt::Key_F4) << nenhum << AcaoTecla::Tipificacao;
        QTest::newRow("Alt+F4 é F4") << int(Qt::Key_F4) << alt << AcaoTecla::Tipificacao;
        QTest::newRow("F5") << int(Qt::Key_F5) << nenhum << AcaoTecla::Confirma;
        QTest::newRow("F6") << int(Qt::Key_F6) << nenhum << AcaoTecla::Qualidade;
        QTest::newRow("F7") << int(Qt::Key_F7) << shift << AcaoTecla::Peso;
        QTest::newRow("F8") << int(Qt::Key_F8) << nenhum << AcaoTecla::Gancheira;
        QTest::newRow("F9") << int(Qt::Key_F9) << nenhum << AcaoTecla::Tara;
        QTest::newRow("F10") << int(Qt::Key_F10) << nenhum << AcaoTecla::EstornaUltima;
        QTest::newRow("Alt+F10") << int(Qt::Key_F10) << alt << AcaoTecla::EstornaEtiquetas;
        QTest::newRow("Ctrl+Alt+F10 é F10") << int(Qt::Key_F10) << (ctrl | alt) << AcaoTecla::EstornaUltima;
        QTest::newRow("F11") << int(Qt::Key_F11) << nenhum << AcaoTecla::Lote;
        QTest::newRow("F12") << int(Qt::Key_F12) << nenhum << AcaoTecla::EtiquetaManual;
        QTest::newRow("Alt+F12") << int(Qt::Key_F12) << alt << AcaoTecla::Parar;
        QTest::newRow("Alt+Shift+F12 é F12") << int(Qt::Key_F12) << (alt | shift) << AcaoTecla::EtiquetaManual;
        QTest::newRow("Ctrl+Shift+E") << int(Qt::Key_E) << (ctrl | shift) << AcaoTecla::CodigoBarras;
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << ctrl << AcaoTecla::Nenhuma;
        QTest::newRow("E") << int(Qt::Key_E) << nenhum << AcaoTecla::Nenhuma;
        // The keypad bit separates this 5 from the one in the number row, which gives Nenhuma two
        // rows below. With Num Lock off the same keypad key can arrive as Key_Clear, hence the
        // next row.
        QTest::newRow("Ctrl+Shift+5 do teclado numérico") << int(Qt::Key_5) << (ctrl | shift | teclado) << AcaoTecla::CodigoBarras;
        QTest::newRow("Ctrl+Shift+Clear do teclado numérico") << int(Qt::Key_Clear) << (ctrl | shift | teclado) << AcaoTecla::CodigoBarras;
        QTest::newRow("Ctrl+Shift+5 da fila de números") << int(Qt::Key_5) << (ctrl | shift) << AcaoTecla::Nenhuma;
        QTest::newRow("Enter") << int(Qt::Key_Return) << nenhum << AcaoTecla::Nenhuma;
    }
    void teclas()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(AcaoTecla, acao);
        QCOMPARE(AcaoDaTecla(tecla, Qt::KeyboardModifiers(modificadores)), acao);
    }

    // The flags build up on one object, so the order of the steps matters. Manual mode needs both
    // flags, while permiteManual still holds in the last step with PESAGEM_DESOSSA_MANUAL back at
    // 0.
    void direitosDoOperador()
    {
        TFuncionario f;
        QVERIFY(!f.modoManualPermitido());
        f.PESAGEM_DESOSSA_MANUAL = 1;
        QVERIFY(!f.modoManualPermitido()); // the right to weigh without a scale comes first
        f.PERMITE_PESAGEM_DESOSSA_MANUAL = 1;
        QVERIFY(f.modoManualPermitido());
        f.PESAGEM_DESOSSA_MANUAL = 0;
        QVERIFY(!f.modoManualPermitido() && f.permiteManual());
    }

    void pareamentoVoltaAoNeutro()
    {
        EstadoPesagem e;
        e.contador = 1;
        // The two weights start equal, as a matched pair would be. A reset that left them alone,
        // or set both to the same value such as 0, would fail the comparison below.
        e.nPeso1 = e.nPeso2 = 12.34;
        e.reiniciarPareamento();
        QCOMPARE(e.contador, 0);
        QVERIFY(e.nPeso1 != e.nPeso2 && e.nPeso2 != e.nPeso3); // a fresh pair never compares equal
    }
};

QTEST_MAIN(TstRegrasPesagem)
#include "tst_regras_pesagem.moc"
