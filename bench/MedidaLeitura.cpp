/*
 * Times how long a box label takes from the reader's last byte until the weighing screen has
 * handled it. Box numbers are picked from the plant's stock first; then, with the screen open on
 * the rump's order, each number is written to the simulated serial reader and the event loop runs
 * until the screen has forwarded one more code. After each read the screen's state is checked, so
 * a refused box ends the measure with an exception instead of giving a time.
 */
#include "MedidaLeitura.h"

#include "Filho.h"
#include "InteracaoTeste.h"
#include "MedidaTela.h"
#include "PlantaMedida.h"
#include "PtySimulado.h"
#include "SessaoBench.h"
#include "db/Database.h"
#include "db/Query.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStringList>
#include <stdexcept>

LeiturasEtiqueta MedirLeituraEtiqueta(MedidaTela& medida, PlantaMedida& planta, int n)
{
    LeiturasEtiqueta r;
    planta.ativar();
    // Different boxes of the line's stock, in no order the plant keeps.
    QStringList caixas;
    {
        db::Query q;
        // Ordering by the md5 of the number shuffles the boxes but gives the same order on each
        // run over the same stock. Only numbers ending in 002 are taken.
        q.setSql(QStringLiteral("SELECT numero_caixa FROM zenta_pcp.lote_entrada"
                                " WHERE cancelado = 0 AND expedido = 0 AND numero_caixa LIKE '%002'"
                                " ORDER BY md5(numero_caixa) LIMIT :N"));
        q.paramByName(QStringLiteral("N")).setInteger(n);
        q.open();
        for (; !q.eof(); q.next())
            caixas << q.field(0).asString();
        db::Query total;
        total.setSql(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE cancelado = 0 AND expedido = 0"));
        total.open();
        r.caixas = total.field(0).asInteger();
    }
    // Each sample needs a box of its own, so a short list stops the measure before the screen is
    // opened.
    if (caixas.size() < n)
        throw std::runtime_error("the plant has too few boxes in stock");

    // The cast holds only while the test's own Interacao is the current one; its recorded texts
    // explain a refusal below.
    auto& interacao = static_cast<InteracaoTeste&>(Interacao::atual());
    medida.naTela(planta, [&](TF_PesagemDesossaDetalhe& tela) {
        // The rump's order, whose raw material is read (the list's first order, the picanha, reads no labels).
        db::Query& ordens = tela.ordem.Q_OrdemProducao;
        db::Value rump;
        // The loop ends at the first order of product 1002; rump stays null when there is none.
        for (ordens.first(); !ordens.eof() && rump.isNull(); ordens.next())
            if (ordens.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() == u"1002")
                rump = ordens.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"));
        if (rump.isNull() || !tela.ordem.SelecionaOrdemProducao(rump))
            throw std::runtime_error("the screen lists no rump order");
        // "Leitor" opens the serial reader; "Leitor e Balança" keeps it and connects the scale.
        tela.cxRadioGroup1->button(feLeitor)->click();
        tela.cxRadioGroup1->button(feLeitorBalanca)->click();
        if (!tela.leitor.leitorSerial.aberto())
            throw std::runtime_error("the screen did not open the reader");
        const QLineEdit* produto = filho<QLineEdit>(tela, "Edit3");
        QElapsedTimer t;
        double ms = 0;
        // Reads one label and leaves its time in ms. The count of forwarded codes is taken before
        // writing, so its growth marks the end of this read and not of an earlier one.
        const auto ler = [&](const QString& numero) {
            const qsizetype lidos = tela.leitor.codigosEncaminhados.size();
            medida.leitor().escrever(numero.toLatin1());
            QCoreApplication::processEvents();   // the code is in before its stop byte
            medida.leitor().escrever("\r");
            t.start();
            while (tela.leitor.codigosEncaminhados.size() == lidos) {
                if (t.elapsed() > 5000)
                    throw std::runtime_error(("the label " + numero + " never reached the screen").toStdString());
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            ms = t.nsecsElapsed() / 1e6;
        };
        for (const QString& numero : caixas) {
            // The first box is read inside the statement counter, the others directly. idasEVoltas
            // runs the read itself, so the first box gives a time like the others.
            if (&numero == &caixas.first())
                r.idasEVoltas = idasEVoltas(db::Database::byName(QStringLiteral("Data_Base")).handle(), [&] { ler(numero); });
            else
                ler(numero);
            // A forwarded code is not yet an accepted box: there must be no error, a stock entry
            // found, a product shown and the weighing open.
            if (tela.estado.v_erro || tela.estado.id_lote_entrada == 0 || produto->text().isEmpty() ||
                !tela.estado.Pesando)
                throw std::runtime_error(("the box " + numero + " was not accepted: " +
                                          (interacao.textos() + interacao.erros).join(" | "))
                                             .toStdString());
            r.ms << ms;
        }
    });
    return r;
}
