// Hook racks and traceability labels on the demo plant
// (db/demo/092_gancheiras_rastreabilidade.sql): a rack read whole in
// "Leitor" records one weighing per box in one transaction, or nothing of
// it (a refused box, a connection lost in the middle); traceability labels
// checked part by part, collected on a rack of several pieces in the label
// reading summary and weighed one weighing per piece.
#include "PlantaDemoTela.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/TF_PesagemDesossaLeituraEtiqueta.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QtTest>
#include <libpq-fe.h>

namespace {
using Tipo = InteracaoTeste::Tipo;
} // namespace

class TstEtiquetasGancheira : public QObject, PlantaDemoTela {
    Q_OBJECT
    QString porta;
    qint64 base = 0; // the highest weighing key of the demo plant

    static QByteArray tudo(const InteracaoTeste& i)
    {
        QStringList t;
        for (const auto& r : i.registros)
            t << r.texto;
        return (t + i.erros).join(" | ").toUtf8();
    }
    QStringList pesagensNovas() const
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT p.etiqueta_rastreabilidade || ' ' || l.numero_caixa || ' ' || p.forma_entrada"
                                "       || ' ' || p.peso FROM zenta_pec.pesagem_desossa p"
                                "  LEFT JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = p.id_lote_entrada"
                                " WHERE p.id_pesagem_desossa > %1 ORDER BY p.id_pesagem_desossa").arg(base));
        q.open();
        QStringList r;
        for (; !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    }
    void abrir(AberturaTela& a, const QString& produto)
    {
        abrirProduto(a, produto);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
    }
    static void ler(AberturaTela& a, const QString& codigo) { a.tela->leitor.LerCodigoBarraAcumulado(codigo); }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        porta = configuracao->pasta.filePath(QStringLiteral("impressora"));
        base = contar("SELECT coalesce(max(id_pesagem_desossa), 0)::bigint FROM zenta_pec.pesagem_desossa");
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1");
    }
    void cleanup()
    {
        admin(QStringLiteral(
                  "DELETE FROM zenta_pec.registro_capote WHERE id_pesagem_desossa > %1;"
                  "DELETE FROM zenta_pec.pesagem_desossa_log;"
                  "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1;"
                  "DELETE FROM zenta_pcp.lote_entrada_conta_corrente;"
                  "UPDATE zenta_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL"
                  " WHERE numero_caixa <> '00000007001';")
                  .arg(base));
    }

    void gancheiraInteira()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008");
        QCOMPARE(a.modo(), int(feLeitor));
        interacao.registros.clear();
        ler(a, "G000000000000501");
        qWarning("%s", tudo(interacao).constData());
        qWarning("%s", pesagensNovas().join("\n").toUtf8().constData());
    }
};

QTEST_MAIN(TstEtiquetasGancheira)
#include "tst_etiquetas_gancheira.moc"
