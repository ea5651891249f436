// Pallets and grouped lots on the demo plant (db/demo/091_pallets.sql).
#include "PlantaDemoTela.h"
#include "db/Database.h"

#include <QLineEdit>
#include <QtTest>

namespace {
using Tipo = InteracaoTeste::Tipo;
} // namespace

class TstPalletLoteAgrupado : public QObject, PlantaDemoTela {
    Q_OBJECT

    static QByteArray tudo(const InteracaoTeste& i)
    {
        QStringList t;
        for (const auto& r : i.registros)
            t << r.texto;
        return (t + i.erros).join(" | ").toUtf8();
    }
    void abrir(AberturaTela& a, const QString& produto, bool digitaProduto)
    {
        abrirProduto(a, produto);
        if (digitaProduto) {
            a.w<QLineEdit>("Edit3")->setText(produto);
            a.tela->ordem.Edit3Exit();
        }
    }
    static void ler(AberturaTela& a, const QString& codigo) { a.tela->leitor.LerCodigoBarraAcumulado(codigo); }

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { admin(plantaDemo); }

    void explora()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008", false);
        qDebug() << "modo" << a.modo();
        ler(a, "P100001");
        qDebug() << contar("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE etiqueta_rastreabilidade BETWEEN '00000015001' AND '00000018001'");
        qDebug() << tudo(interacao) << a.tela->estado.v_erro;
        qDebug() << contar("SELECT count(*) FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l USING (id_lote_entrada) WHERE l.id_pallet IS NULL AND l.numero_caixa BETWEEN '00000015001' AND '00000018001'");
        interacao.registros.clear();
        AberturaTela b;
        abrir(b, "1003", false);
        qDebug() << "modo" << b.modo();
        ler(b, "P100002");
        qDebug() << tudo(interacao) << b.tela->estado.v_erro << b.tela->estado.vLendoPalletTendal << b.tela->estado.cdsPalletTendal.size();
        interacao.registros.clear();
        AberturaTela c;
        abrir(c, "1006", true);
        ler(c, "OP00000048200001006");
        qDebug() << tudo(interacao) << c.tela->estado.v_erro << c.tela->estado.vLendoPalletAgrupadoPorLote << c.tela->pallets.cdsPalletAgrupadoPorLote.size() << c.w<QLineEdit>("Edit3")->text() << c.modo();
    }
};

QTEST_MAIN(TstPalletLoteAgrupado)
#include "tst_pallet_lote_agrupado.moc"
