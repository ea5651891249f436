// The weighing unit on the demo plant: a box another terminal consumes
// while this one weighs it is refused, not consumed twice; nothing starts
// inside a unit in progress (F5 and clicks are refused with the beep, a
// scale message offers nothing and changes no weight, a reader code waits
// and is read after the unit); labels that went out for a unit that was
// then not committed are listed to the operator and logged.
#include "EventoNaUnidade.h"
#include "Fotografia.h"
#include "OutroTerminal.h"
#include "PlantaDemoTela.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"
#include "shell/TF_Mensagem.h"
#include "tools/comum/QuadroBalanca.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {
// The demo line prints its label after each weighing, to the screen's printer.
const char* const linhaImprime =
    "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2, localiza_op_said_prod_codbarra = 1"
    " WHERE id_linha_producao = 1;"
    "UPDATE zenta_ven.layout_exp SET ativo = 1;";
// The demo terminal's serial scale with the generic layout.
const char* const balancaGenerica =
    "UPDATE zenta_pcp.parametro_balanca SET balanca = 'GENÉRICA' WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET id_balanca = 1 WHERE id_parametro_balanca = 1;";

} // namespace

class TstUnidadePesagem : public QObject, PlantaDemoTela {
    Q_OBJECT
    QString porta;
    qint64 base = 0; // the highest weighing key of the demo plant

    qint64 idCaixa(const QString& numero) const
    {
        return contar(QStringLiteral("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1'")
                          .arg(numero));
    }
    // The weighings recorded by the test, by weight.
    QList<double> pesosNovos() const
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT peso FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1"
                                " ORDER BY id_pesagem_desossa").arg(base));
        q.open();
        QList<double> r;
        for (; !q.eof(); q.next())
            r << q.field(0).asFloat();
        return r;
    }
    void abrir(AberturaTela& a, const QString& produto)
    {
        abrirProduto(a, produto);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
    }
    // The picanha order in "Balança" with its product checked.
    void abrirPicanha(AberturaTela& a)
    {
        abrir(a, "1001");
        QCOMPARE(a.modo(), int(feBalanca));
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
        a.tela->ordem.Edit3Exit();
    }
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
        admin(linhaImprime);
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1");
        QFile::remove(porta);
    }
    void cleanup()
    {
        db::Database::byName("Data_Base").beforeStatement = nullptr;
        admin(QStringLiteral("DELETE FROM zenta_pec.registro_capote WHERE id_pesagem_desossa > %1;"
                             "DELETE FROM zenta_pec.pesagem_desossa_log;"
                             "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1;"
                             "DELETE FROM zenta_pcp.lote_entrada_conta_corrente;"
                             "UPDATE zenta_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL"
                             " WHERE id_gancheira = 501;")
                  .arg(base));
    }

    // Another terminal consumes the rack's second box while this one reads
    // the rack (its row changed and not yet committed when this one reaches
    // it): this terminal waits for it, finds the box gone from stock, refuses
    // it as already read and records nothing of the rack. The box is
    // consumed once.
    void caixaConsumidaPorOutroTerminal()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008");
        QCOMPARE(a.modo(), int(feLeitor));
        const qint64 segunda = idCaixa("00000502001");
        OutroTerminal outro(*banco);
        outro.alteraAteOModuloEsperar(
            {QStringLiteral("UPDATE zenta_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = %1").arg(segunda),
             QStringLiteral("INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
                            " data_movimento, id_lote_entrada)"
                            " SELECT nextval('zenta_pec.sq_pesagem_desossa'), 90000, 96.02, %1, localtimestamp(0), %2")
                 .arg(qint64(a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat()))
                 .arg(segunda)});
        interacao.registros.clear();
        a.tela->leitor.LerCodigoBarraAcumulado(QStringLiteral("G000000000000501"));
        QVERIFY(outro.terminar());
        QVERIFY2(interacao.textos().contains("Etiqueta já lida na Desossa!"), tudo(interacao));
        // Only the other terminal's weighing consumed a box of the rack.
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                        " ON l.id_lote_entrada = p.id_lote_entrada WHERE l.id_gancheira = 501"),
                 1);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_gancheira = 501 AND cancelado = 1"), 1);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
        QVERIFY(!QFile::exists(porta) || QFile(porta).size() == 0);
    }

    // F5 and a click on the confirm button while the weighing records are
    // refused with the beep: one weighing, announced once.
    void f5DuranteAGravacao()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirPicanha(a);
        auto* f5 = a.w<QPushButton>("B_Confirma");
        noMeioDaUnidade([&] {
            QTest::keyClick(a.w<QWidget>("Edit2"), Qt::Key_F5);
            f5->setEnabled(true);
            QTest::mouseClick(f5, Qt::LeftButton);
        });
        interacao.registros.clear();
        confirmar(a, 12);
        QCOMPARE(pesosNovos(), QList<double>{12});
        QCOMPARE(interacao.bipes, 2);
        QVERIFY2(interacao.textos(InteracaoTeste::Tipo::Dlg).isEmpty(), tudo(interacao));
        QCOMPARE(interacao.sons.count(Interacao::Som::Ok), 1);
        QVERIFY(a.w<QLabel>("Label28")->isVisible());
    }

    // A stable weight that arrives while the unit records offers nothing
    // and changes nothing of it: the weight recorded is the one the
    // confirmation started with.
    void balancaDuranteAGravacao()
    {
        admin(balancaGenerica);
        InteracaoTeste interacao;
        AberturaTela a;
        abrirPicanha(a);
        a.tela->estado.Pesando = true;
        if (auto* automatica = a.w<QCheckBox>("CheckBox1"); automatica->isEnabled())
            automatica->setChecked(true);
        noMeioDaUnidade([&] { a.tela->balancas.ComDataPacketBalancaPacket(QString::fromLatin1(quadroBalanca::QuadroGenerico(25))); });
        confirmar(a, 12);
        QCOMPARE(pesosNovos(), QList<double>{12});
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // A code read in the middle of a rack waits: the rack is recorded whole,
    // and the code is read after it (here an unknown rack, refused).
    void codigoDuranteAGancheira()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008");
        const QString outro = QStringLiteral("G000000000000999");
        bool lidoNaUnidade = false;
        noMeioDaUnidade([&] { a.tela->leitor.DataPacketLeitorPacket(outro); });
        db::Database& banco = db::Database::byName("Data_Base");
        auto anterior = banco.beforeStatement;
        banco.beforeStatement = [&, anterior](db::Database& d) {
            anterior(d);
            lidoNaUnidade = lidoNaUnidade || (UnidadePesagem::emCurso() && a.tela->leitor.codigosEncaminhados.contains(outro));
        };
        interacao.registros.clear();
        a.tela->leitor.LerCodigoBarraAcumulado(QStringLiteral("G000000000000501"));
        QCOMPARE(pesosNovos(), (QList<double>{95.150, 96.020, 94.780}));
        QVERIFY(!lidoNaUnidade);
        QTRY_VERIFY(a.tela->leitor.codigosEncaminhados.contains(outro));
        QCOMPARE(a.tela->leitor.codigosEncaminhados.last(), outro);
        QTRY_VERIFY2(interacao.textos().contains("A Etiqueta de Gancheira não Encontrada no Sistema! "), tudo(interacao));
        QCOMPARE(pesosNovos().size(), 3);
    }

    // Labels are sent at the commit, in their order. When a later one
    // cannot be sent the unit is rolled back: the operator is told which
    // labels already went out, to take them off the boxes, and the weighing
    // log keeps it; nothing of the unit stays.
    void etiquetaEnviadaDeUnidadeDesfeita()
    {
        InteracaoTeste interacao;
        const double ordem = contar("SELECT min(id_ordem_producao)::bigint FROM zenta_pcp.ordem_producao");
        double id = 0;
        bool falhou = false;
        try {
            UnidadePesagem unidade;
            id = unidade.novaPesagem();
            ParametrosGravacao p;
            p.ID_PESAGEM_DESOSSA = id;
            p.NUMERO = unidade.proximoNumero(ordem);
            p.ID_ORDEM_PRODUCAO = ordem;
            p.PESO = 10;
            p.DATA_MOVIMENTO = DataHoraServidor();
            gravacao::PrincipalGrava(p);
            unidade.guardaEtiqueta(porta, {"^XA", "^FO40,180^BY3^BCN,150,Y,N,N^FD000001000042^FS", "^XZ"});
            unidade.guardaEtiqueta(configuracao->pasta.filePath("sem-pasta/impressora"), {"^XA", "^XZ"});
            unidade.commit();
        } catch (const std::exception&) {
            falhou = true;
        }
        QVERIFY(falhou);
        QVERIFY(!UnidadePesagem::emCurso());
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = %1").arg(qint64(id))), 0);
        QFile f(porta);
        QVERIFY(f.open(QIODevice::ReadOnly) && f.readAll().contains("^FD000001000042^FS"));
        const QStringList grandes = interacao.textos(InteracaoTeste::Tipo::Grande);
        QCOMPARE(grandes.size(), 1);
        QVERIFY2(grandes.first().endsWith("Retire-as das caixas:\r000001000042"), qPrintable(grandes.first()));
        // The window as the operator sees it, drawn for a look.
        TF_Mensagem janela;
        janela.PreparaLinhas(grandes.first(), 20);
        fotografa(janela, QStringLiteral("etiquetas_sem_gravacao"));
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa_log WHERE id_pesagem_desossa = %1"
                                       " AND strpos(descricao, '000001000042') > 0").arg(qint64(id))),
                 1);
    }

    // Inside a unit the numbers of an order follow what the unit recorded:
    // each recorded weighing takes the next one, a number drawn for a piece
    // that was not recorded is drawn again (no gap), and every order keeps
    // its own count; what the unit committed is numbered so.
    void numeracaoNaUnidade()
    {
        const double ordem = contar("SELECT min(id_ordem_producao)::bigint FROM zenta_pcp.ordem_producao");
        const double outra = contar(QStringLiteral("SELECT min(id_ordem_producao)::bigint FROM zenta_pcp.ordem_producao"
                                                   " WHERE id_ordem_producao > %1").arg(qint64(ordem)));
        auto maior = [](double o) {
            return contar(QStringLiteral("SELECT coalesce(max(numero), 0)::bigint FROM zenta_pec.pesagem_desossa"
                                         " WHERE id_ordem_producao = %1").arg(qint64(o)));
        };
        const qint64 antes = maior(ordem), antesOutra = maior(outra);
        QList<double> ids;
        {
            UnidadePesagem unidade;
            auto grava = [&](double o) {
                ParametrosGravacao p;
                p.ID_PESAGEM_DESOSSA = unidade.novaPesagem();
                p.NUMERO = unidade.proximoNumero(o);
                p.ID_ORDEM_PRODUCAO = o;
                p.PESO = 10;
                p.DATA_MOVIMENTO = DataHoraServidor();
                gravacao::PrincipalGrava(p);
                ids << *p.ID_PESAGEM_DESOSSA;
                return *p.NUMERO;
            };
            QCOMPARE(grava(ordem), double(antes + 1));
            QCOMPARE(grava(ordem), double(antes + 2));
            QCOMPARE(unidade.proximoNumero(ordem), double(antes + 3)); // drawn, never recorded
            QCOMPARE(grava(outra), double(antesOutra + 1));
            QCOMPARE(grava(ordem), double(antes + 3));
            QCOMPARE(unidade.numeroSeguinte(ordem), std::optional<double>(antes + 4));
            unidade.commit();
        }
        QCOMPARE(maior(ordem), antes + 3);
        QCOMPARE(maior(outra), antesOutra + 1);
        QCOMPARE(contar(QStringLiteral("SELECT count(DISTINCT (id_ordem_producao, numero)) FROM zenta_pec.pesagem_desossa"
                                       " WHERE id_pesagem_desossa IN (%1, %2, %3, %4)")
                            .arg(qint64(ids[0])).arg(qint64(ids[1])).arg(qint64(ids[2])).arg(qint64(ids[3]))),
                 qint64(4));
    }

    void codigosDeBarras()
    {
        QCOMPARE(CodigosDeBarrasZpl("^XA^FO10,10^A0N,20,20^FDTexto^FS^FO40,180^BY3^BCN,150,Y,N,N^FD123^FS^BQN,2,4^FDQA,abc^FS^XZ"),
                 (QStringList{"123", "QA,abc"}));
        QCOMPARE(CodigosDeBarrasZpl("^XA^FDsem codigo^FS^XZ"), QStringList());
    }
};

QTEST_MAIN(TstUnidadePesagem)
#include "tst_unidade_pesagem.moc"
