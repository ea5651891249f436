// The order, lot and product fields of the weighing screen on the demo
// plant: the screen's order list, the product check with its refusals, the
// order switched by the product, the lot check and the raw-material lookup.
#include "Auditoria.h"
#include "Filho.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/TF_PesquisaGlobal5.h"
#include "production/GradeOrdens.h"
#include "production/ListaPesagemDesossa.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {


// Today's first production table of the beef line (started), and the second (not started).
qint64 tabelaDoDia(int prioridade)
{
    return contar(QStringLiteral("SELECT id_tabela_pcp FROM zenta_pcp.tabela_pcp WHERE id_linha_producao = 1 "
                                 "AND data_programacao = current_date AND prioridade = %1").arg(prioridade));
}

// The weighing list on the beef line and the weighing screen of one of its orders.
struct TelaAberta {
    std::unique_ptr<TF_PesagemDesossa> janela;
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela; // goes before the list it reads

    TF_PesagemDesossaDetalhe& operator*() const { return *tela; }
    TF_PesagemDesossaDetalhe* operator->() const { return tela.get(); }
};

// Opens the screen on the list's first order whose column has the value.
TelaAberta abrir(const char* coluna, const QString& valor)
{
    TelaAberta t;
    t.janela = std::make_unique<TF_PesagemDesossa>();
    t.janela->show();
    ListaPesagemDesossa& lista = t.janela->lista();
    for (int i = 0; i < lista.Q_PesagemDesossa.recordCount(); ++i) {
        lista.Q_PesagemDesossa.moveTo(i);
        if (lista.ordem(QLatin1String(coluna)).asString() == valor) {
            t.janela->grade()->selecionarLinha(i);
            break;
        }
    }
    if (lista.ordem(QLatin1String(coluna)).asString() != valor)
        qFatal("sem a ordem %s = %s", coluna, qPrintable(valor));
    t.tela = std::make_unique<TF_PesagemDesossaDetalhe>(t.janela.get());
    t.tela->show();
    return t;
}

// The operator enters a field and leaves it for the weight field.
void sairDoCampo(TF_PesagemDesossaDetalhe& tela, QWidget* campo)
{
    tela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    campo->setFocus(Qt::TabFocusReason);
    QVERIFY(campo->hasFocus());
    filho<QWidget>(tela, "Edit2")->setFocus(Qt::TabFocusReason);
}

// The operator types into a field and leaves it.
void digitarESair(TF_PesagemDesossaDetalhe& tela, const char* campo, const QString& texto)
{
    auto* edit = filho<QLineEdit>(tela, campo);
    edit->setText(texto);
    sairDoCampo(tela, edit);
}

// Answers the search dialog with the row whose first column is the value;
// the values of that column offered are kept in oferecidos.
std::function<int(QDialog&)> escolher(const QString& valor, QStringList& oferecidos)
{
    return [valor, &oferecidos](QDialog& janela) {
        auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(janela);
        int escolhida = -1;
        for (int i = 0; i < pesquisa.Query.recordCount(); ++i) {
            oferecidos << pesquisa.Query.valueAt(i, 0).asString();
            if (oferecidos.last() == valor)
                escolhida = i;
        }
        if (escolhida < 0)
            return int(QDialog::Rejected);
        pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(escolhida, 0));
        return int(QDialog::Accepted);
    };
}

} // namespace

class TstOrdemLoteProduto : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

    void configurar(int versao, int rendimento, int exige, int reclassifica)
    {
        banco->admin(QStringLiteral("UPDATE zenta.config_zenta SET versao_controle_estoque = %1, utiliza_rendimento = %2")
                         .arg(versao)
                         .arg(rendimento));
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametros SET exige_produto_materia_prima_op = %1, "
                                    "reclas_produtos_entr_desossa = %2 WHERE codigo_empresa = 1")
                         .arg(exige)
                         .arg(reclassifica));
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "ORDEM01");
        banco = std::make_unique<BancoTeste>();
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
        // A started table of the beef line today with one order without a product.
        banco->admin(QStringLiteral(
            "INSERT INTO zenta_pcp.tabela_pcp (id_tabela_pcp, descricao, id_linha_producao, data_programacao, id_familia,"
            " origem, prioridade, operacao, data_inicio)"
            " VALUES (9000, 'DESOSSA SEM PRODUTO', 1, current_date, 1, 'P', 3, 'R', localtimestamp(0));"
            "INSERT INTO zenta_pcp.historico_horas_tabela_pcp VALUES (9000, 9000, localtimestamp(0), 'E', 'teste', 'supervisor');"
            "INSERT INTO zenta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, quantidade,"
            " codigo_unidade_medida, id_parametro_lote)"
            " VALUES (90000, 9000, 1, current_date, 100, 'KG', 59)"));
    }
    void init() { configurar(2, 1, 0, 0); }
    void cleanupTestCase()
    {
        auditoria::verificar(*banco);
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        banco.reset();
    }

    // The screen lists the started orders of the list's line and day only,
    // described by table and product, and stands on the list's order.
    void listaOrdensIniciadasDaLinhaEDia()
    {
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1003");
        auto* combo = filho<QComboBox>(*tela, "cmbOrdemProducao");
        const qint64 iniciada = tabelaDoDia(1);
        const qint64 esperadas = contar(QStringLiteral(
            "SELECT count(*) FROM zenta_pcp.ordem_producao o JOIN zenta_pcp.tabela_pcp t USING (id_tabela_pcp)"
            " WHERE t.id_linha_producao = 1 AND o.data::date = current_date AND t.id_tabela_pcp IN (%1, 9000)").arg(iniciada));
        QCOMPARE(combo->count(), int(esperadas));
        QVERIFY(tabelaDoDia(2) > 0); // today's second table, not started, is left out
        for (int i = 0; i < combo->count(); ++i) {
            QVERIFY2(combo->itemText(i).startsWith(QStringLiteral("OP: %1 - ").arg(iniciada)) ||
                         combo->itemText(i).startsWith(QStringLiteral("OP: 9000 - ")),
                     qPrintable(combo->itemText(i)));
        }
        QCOMPARE(combo->currentText(), QStringLiteral("OP: %1 -  Produto: 1003 - CONTRA-FILÉ BOVINO").arg(iniciada));
        QCOMPARE(filho<QLabel>(*tela, "txtOrdemProducao")->text(), QString::number(iniciada));
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1003"));
        QVERIFY(combo->findText("OP: 9000 - DESOSSA SEM PRODUTO") >= 0);
    }

    // Choosing another order in the combo box makes it the list's order too.
    void trocaDeOrdemPosicionaALista()
    {
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1003");
        auto* combo = filho<QComboBox>(*tela, "cmbOrdemProducao");
        const int outra = combo->findText("1005", Qt::MatchContains);
        QVERIFY(outra >= 0);
        combo->setCurrentIndex(outra);
        tela->ordem.cmbOrdemProducaoClick();
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1005"));
        QCOMPARE(tela.janela->lista().ordem("CODIGO_PRODUTO").asString(), QString("1005"));
    }

    // Each refusal of the product check, with its message.
    void recusasDoProduto_data()
    {
        QTest::addColumn<int>("versao");
        QTest::addColumn<int>("exige");
        QTest::addColumn<QString>("ordem");   // the list's order, by its product ("" for none)
        QTest::addColumn<QString>("produto"); // typed
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("v2, fora da OP") << 2 << 0 << "1001" << "2001"
                                        << "O Produto 2001 não está cadastrado como Matéria-Prima na OP %1! Verifique!";
        QTest::newRow("v2, OP sem produtos") << 2 << 0 << "" << "1001"
                                             << "Este Produto não está cadastrado como Matéria-Prima na OP 9000! Verifique!";
        QTest::newRow("v1 exigindo, outro produto") << 1 << 1 << "1001" << "1002"
                                                   << "O Produto 1002 não está cadastrado como Matéria-Prima na OP %1! Verifique!";
        QTest::newRow("v1 exigindo, OP sem produto")
            << 1 << 1 << "" << "1001"
            << "Este Produto não pertence à Família CORTES BOVINOS ou não é o produto selecionado na Ordem de Produção!";
        QTest::newRow("v1, fora da família") << 1 << 0 << "1001" << "2001"
                                             << "O Produto 2001 não está cadastrado como Matéria-Prima na OP %1! Verifique!";
    }
    void recusasDoProduto()
    {
        QFETCH(int, versao);
        QFETCH(int, exige);
        QFETCH(QString, ordem);
        QFETCH(QString, produto);
        QFETCH(QString, mensagem);
        configurar(versao, 1, exige, 0);
        InteracaoTeste interacao;
        const TelaAberta tela = ordem.isEmpty() ? abrir("ID_ORDEM_PRODUCAO", "90000") : abrir("CODIGO_PRODUTO", ordem);
        interacao.registros.clear();
        tela->estado.v_erro = false;
        digitarESair(*tela, "Edit3", produto);
        if (mensagem.contains("%1"))
            mensagem = mensagem.arg(tabelaDoDia(1));
        QCOMPARE(interacao.textos(), QStringList{mensagem});
        QCOMPARE(interacao.registros.first().tipo, InteracaoTeste::Tipo::Grande);
        QCOMPARE(interacao.registros.first().fonte, 20);
        QVERIFY(tela->estado.v_erro);
        if (mensagem.startsWith("Este")) // no product of the table: F1 disabled
            QVERIFY(!filho<QToolButton>(*tela, "SpeedButton10")->isEnabled());
        if (versao == 1 && mensagem.startsWith("Este"))
            QVERIFY(filho<QLineEdit>(*tela, "Edit3")->hasFocus());
    }

    // A product of the order is taken: its description, average weight and minimum.
    void produtoAceito()
    {
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1003");
        interacao.registros.clear();
        tela->estado.v_erro = true;
        digitarESair(*tela, "Edit3", "1003");
        QVERIFY(!tela->estado.v_erro);
        QCOMPARE(filho<QLabel>(*tela, "Label13")->text(), QString("CONTRA-FILÉ BOVINO"));
        QCOMPARE(tela->estado.PesoMedioProduto, 20.0);
        QCOMPARE(tela->estado.PesoMinimo, 5.0); // 25% of 20 kg
        QCOMPARE(tela->estado.PesoMinimoBalanca, 5.0);
        QCOMPARE(tela->estado.vFormaMovimentacao, QString("P"));
    }

    // "0" (or nothing) in the product field is no product: nothing happens.
    void zeroNoProdutoEIgnorado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << "0";
        QTest::newRow("vazio") << "";
    }
    void zeroNoProdutoEIgnorado()
    {
        QFETCH(QString, texto);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1003");
        interacao.registros.clear();
        filho<QLabel>(*tela, "Label13")->setText("antes");
        tela->estado.v_erro = true;
        digitarESair(*tela, "Edit3", texto);
        QVERIFY(interacao.registros.isEmpty());
        QVERIFY(interacao.erros.isEmpty());
        QVERIFY(tela->estado.v_erro);
        QCOMPARE(filho<QLabel>(*tela, "Label13")->text(), QString("antes"));
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1003"));
    }

    // A product code is text, as the product table holds it (letters
    // included): one that names no product of the order (letters, a quote,
    // "inf") is refused by the product check with its message, never taken
    // as a number nor raised as an error.
    void codigoDesconhecidoRecusado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("aspas") << "1003' OR '1'='1";
        QTest::newRow("letras") << "abc";
        QTest::newRow("infinito") << "inf";
    }
    void codigoDesconhecidoRecusado()
    {
        QFETCH(QString, texto);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1003");
        interacao.registros.clear();
        digitarESair(*tela, "Edit3", texto);
        QVERIFY2(interacao.erros.isEmpty(), qPrintable(interacao.erros.join('|')));
        QCOMPARE(interacao.textos(), QStringList{"O Produto " + texto + " não está cadastrado como Matéria-Prima na OP " +
                                                 QString::number(tabelaDoDia(1)) + "! Verifique!"});
        QVERIFY(tela->estado.v_erro);
    }

    // Stock-control version 2: typing the product of another order of the
    // same table makes that order the current one, on the screen and in the list.
    void versao2TrocaAOrdemPeloProduto()
    {
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        auto* combo = filho<QComboBox>(*tela, "cmbOrdemProducao");
        digitarESair(*tela, "Edit3", "1004");
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1004"));
        QVERIFY(combo->currentText().endsWith("Produto: 1004 - FILÉ MIGNON BOVINO"));
        QCOMPARE(tela.janela->lista().ordem("CODIGO_PRODUTO").asString(), QString("1004"));
        QCOMPARE(filho<QLabel>(*tela, "txtOrdemProducao")->text(), QString::number(tabelaDoDia(1)));
        QCOMPARE(filho<QLabel>(*tela, "Label13")->text(), QString("FILÉ MIGNON BOVINO"));
    }

    // With version 1 the product does not pick the order.
    void versao1NaoTrocaAOrdem()
    {
        configurar(1, 1, 0, 0);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        digitarESair(*tela, "Edit3", "1004");
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1001"));
        QCOMPARE(filho<QLabel>(*tela, "Label13")->text(), QString("FILÉ MIGNON BOVINO"));
    }

    // The composition parent (the portioned picanha of the whole one) is a
    // candidate only while the company lets the product be reclassified.
    void produtoCompostoComReclassificacao_data()
    {
        QTest::addColumn<int>("reclassifica");
        QTest::newRow("com") << 1;
        QTest::newRow("sem") << 0;
    }
    void produtoCompostoComReclassificacao()
    {
        QFETCH(int, reclassifica);
        configurar(2, 1, 0, reclassifica);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        interacao.registros.clear();
        digitarESair(*tela, "Edit3", "1016");
        QCOMPARE(tela->estado.v_erro, reclassifica == 0);
        if (reclassifica)
            QCOMPARE(filho<QLabel>(*tela, "Label13")->text(), QString("PICANHA BOVINA PORCIONADA"));
    }

    // Version 1 requiring the order's raw material: where the line allows it,
    // the substitutes of a technical-sheet item that production may change
    // (the hamburger's chuck by shoulder or shank) are taken too.
    void substitutosDaFichaTecnica_data()
    {
        QTest::addColumn<int>("rendimento");
        QTest::addColumn<int>("permite");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("família, substituto") << 1 << 1 << "1009" << true;
        QTest::newRow("família, outro substituto") << 1 << 1 << "1010" << true;
        QTest::newRow("família, não substituto") << 1 << 1 << "1011" << false;
        QTest::newRow("família, linha sem substituição") << 1 << 0 << "1009" << false;
        QTest::newRow("sem rendimento, substituto da família") << 0 << 1 << "1009" << true;
        QTest::newRow("sem rendimento, o da ordem") << 0 << 1 << "1008" << true;
        QTest::newRow("sem rendimento, linha sem substituição") << 0 << 0 << "1010" << false;
    }
    void substitutosDaFichaTecnica()
    {
        QFETCH(int, rendimento);
        QFETCH(int, permite);
        QFETCH(QString, produto);
        QFETCH(bool, aceito);
        configurar(1, rendimento, 1, 0);
        // The chuck's order on the table whose hamburger item follows the sheet.
        struct Fixture {
            BancoTeste& banco;
            ~Fixture()
            {
                banco.admin("DELETE FROM zenta_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 90000;"
                            "DELETE FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = 90002;"
                            "UPDATE zenta_pcp.linha_producao SET permitir_subst_mp_ent_prod = 0 WHERE id_linha_producao = 1");
            }
        } fixture{*banco};
        banco->admin(QStringLiteral(
            "INSERT INTO zenta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, quantidade,"
            " codigo_unidade_medida, sequencial_produto) VALUES (90002, 9000, 1, current_date, 10, 'KG', 8);"
            "INSERT INTO zenta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ficha_tecnica)"
            " VALUES (90000, 9000, 22, 1);"
            "UPDATE zenta_pcp.linha_producao SET permitir_subst_mp_ent_prod = %1 WHERE id_linha_producao = 1").arg(permite));
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("ID_ORDEM_PRODUCAO", "90002");
        interacao.registros.clear();
        digitarESair(*tela, "Edit3", produto);
        QCOMPARE(tela->estado.v_erro, !aceito);
        QCOMPARE(interacao.registros.isEmpty(), aceito);
    }

    // Version 1 without a required raw material and without yield control
    // names no candidate set: any product is taken.
    void semConjuntoQualquerProduto()
    {
        configurar(1, 0, 0, 0);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        interacao.registros.clear();
        digitarESair(*tela, "Edit3", "2001");
        QVERIFY(!tela->estado.v_erro);
        QCOMPARE(filho<QLabel>(*tela, "Label13")->text(), QString("PERNIL SUÍNO SEM OSSO"));
    }

    // The lot check (version 1): with yield control the lot must be linked
    // to the order's family; without it any lot of the company is found by
    // its number (compared as text).
    void conferenciaDoLote_data()
    {
        QTest::addColumn<int>("rendimento");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<double>("idLote");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("família, lote dela") << 1 << "5001" << 100.0 << "LOTE BUBALINOS - ABATE PRÓPRIO" << "";
        QTest::newRow("família, lote de outra") << 1 << "5002" << 0.0 << "LOTE SUÍNOS - FRIGORÍFICO PARCEIRO"
                                                << "Este Lote não pertence à Família CORTES BOVINOS!";
        QTest::newRow("família, lote de outra empresa") << 1 << "6001" << 0.0 << ""
                                                        << "Este Lote não pertence à Família CORTES BOVINOS!";
        QTest::newRow("sem família") << 0 << "5002" << 101.0 << "LOTE SUÍNOS - FRIGORÍFICO PARCEIRO" << "";
        QTest::newRow("sem família, desconhecido") << 0 << "999" << 0.0 << "" << "";
    }
    void conferenciaDoLote()
    {
        QFETCH(int, rendimento);
        QFETCH(QString, lote);
        QFETCH(double, idLote);
        QFETCH(QString, descricao);
        QFETCH(QString, mensagem);
        configurar(1, rendimento, 0, 0);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        interacao.registros.clear();
        filho<QLineEdit>(*tela, "Edit4")->setEnabled(true);
        digitarESair(*tela, "Edit4", lote);
        QCOMPARE(tela->estado.id_parametro_lote, idLote);
        QCOMPARE(filho<QLabel>(*tela, "Label16")->text(), descricao);
        QCOMPARE(interacao.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty())
            QVERIFY(!filho<QToolButton>(*tela, "SpeedButton10")->isEnabled());
    }

    // The product search offers the products of the order's table; the one
    // chosen is checked (and, with version 2, picks its order).
    void pesquisaDeProduto()
    {
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        QStringList oferecidos;
        interacao.aoExibirModal = escolher("1007", oferecidos);
        QVERIFY(filho<QToolButton>(*tela, "SpeedButton1")->isEnabled());
        filho<QToolButton>(*tela, "SpeedButton1")->click();
        oferecidos.sort();
        QCOMPARE(oferecidos, QStringList({"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010",
                                          "1011", "1012", "1013", "1014", "1015"}));
        QCOMPARE(filho<QLineEdit>(*tela, "Edit3")->text(), QString("1007"));
        QCOMPARE(filho<QLabel>(*tela, "Label13")->text(), QString("CUPIM BOVINO"));
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1007"));
    }

    // The lot search offers the company's lots of the session user for the
    // chosen species (and the order's family); the one chosen is checked.
    void pesquisaDeLote()
    {
        configurar(1, 1, 0, 0);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        auto* especie = filho<QComboBox>(*tela, "DBLookupComboBox1");
        especie->setCurrentIndex(especie->findText("BUBALINO"));
        QVERIFY(especie->currentIndex() >= 0);
        QStringList oferecidos;
        interacao.aoExibirModal = escolher("5001", oferecidos);
        filho<QToolButton>(*tela, "SpeedButton12")->click();
        QCOMPARE(oferecidos, QStringList{"5001"}); // the buffalo lot of the beef family
        QCOMPARE(filho<QLineEdit>(*tela, "Edit4")->text(), QString("5001"));
        QCOMPARE(tela->estado.id_parametro_lote, 100.0);
        QCOMPARE(filho<QLabel>(*tela, "Label16")->text(), QString("LOTE BUBALINOS - ABATE PRÓPRIO"));
    }

    // Version 2: the order's way of entry picks the mode once its product is typed.
    void versao2FormaDeEntradaDaOrdem_data()
    {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("leitor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem leitura") << "1001" << int(feBalanca) << false << "";
        QTest::newRow("lida e pesada") << "1002" << int(feLeitorBalanca) << true << "Aguardando Pesagem";
        QTest::newRow("lida sem pesar") << "1008" << int(feLeitor) << true << "";
    }
    void versao2FormaDeEntradaDaOrdem()
    {
        QFETCH(QString, produto);
        QFETCH(int, modo);
        QFETCH(bool, leitor);
        QFETCH(QString, mensagem);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1003");
        digitarESair(*tela, "Edit3", produto);
        QCOMPARE(tela->cxRadioGroup1->checkedId(), modo);
        QCOMPARE(filho<QToolButton>(*tela, "B_ConfLeitor")->isVisibleTo(tela.tela.get()), leitor);
        QCOMPARE(filho<QLabel>(*tela, "lblMensagem")->text(), mensagem);
    }

    // Version 2: an order of a table that is not realised ('R') takes no
    // other product; entering the product turns the scale off.
    void versao2ProdutoFixoDaOrdem()
    {
        banco->admin("UPDATE zenta_pcp.tabela_pcp SET operacao = 'E' WHERE id_tabela_pcp = 9000");
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("ID_ORDEM_PRODUCAO", "90000");
        banco->admin("UPDATE zenta_pcp.tabela_pcp SET operacao = 'R' WHERE id_tabela_pcp = 9000");
        QVERIFY(filho<QLineEdit>(*tela, "Edit3")->isReadOnly());
        QVERIFY(!filho<QToolButton>(*tela, "SpeedButton1")->isEnabled());
    }

    void entrarNoProdutoDesligaABalanca()
    {
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        auto* liga = filho<QPushButton>(*tela, "b_Liga");
        liga->setChecked(true);
        tela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tela.tela.get()));
        filho<QWidget>(*tela, "Edit3")->setFocus(Qt::TabFocusReason);
        QVERIFY(!liga->isChecked());
    }

    // The order's lot comes back with each new product, but not for the
    // product it was last filled for: a lot the operator chose stays.
    void loteDaOrdemSoParaProdutoNovo()
    {
        configurar(1, 1, 0, 0);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        const QString loteDaOrdem = tela.janela->lista().ordem("NUMERO_LOTE").asString();
        auto* lote = filho<QLineEdit>(*tela, "Edit4");
        digitarESair(*tela, "Edit3", "1001");
        digitarESair(*tela, "Edit4", "5001");
        QCOMPARE(tela->estado.id_parametro_lote, 100.0);
        digitarESair(*tela, "Edit3", "1001");
        QCOMPARE(lote->text(), QString("5001"));
        QCOMPARE(tela->estado.id_parametro_lote, 100.0);
        digitarESair(*tela, "Edit3", "1002");
        QCOMPARE(lote->text(), loteDaOrdem);
        QCOMPARE(tela->estado.id_parametro_lote, tela.janela->lista().ordem("ID_PARAMETRO_LOTE").asFloat());
        QCOMPARE(filho<QLabel>(*tela, "Label16")->text(), tela.janela->lista().ordem("DESCRICAO_LOTE").asString());
    }

    // F11 closes the weighing and puts the operator on the lot.
    void f11FocaOLote()
    {
        configurar(1, 1, 0, 0);
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        tela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tela.tela.get()));
        filho<QPushButton>(*tela, "b_Liga")->setChecked(true);
        QTest::keyClick(filho<QWidget>(*tela, "Edit2"), Qt::Key_F11);
        QVERIFY(filho<QLineEdit>(*tela, "Edit4")->hasFocus());
        QVERIFY(!filho<QPushButton>(*tela, "b_Liga")->isChecked());
    }

    // With version 2 the lot is the order's: read-only, and leaving it checks nothing.
    void versao2LoteSomenteLeitura()
    {
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        auto* lote = filho<QLineEdit>(*tela, "Edit4");
        QVERIFY(lote->isReadOnly());
        QVERIFY(!filho<QToolButton>(*tela, "SpeedButton12")->isEnabled());
        const double antes = tela->estado.id_parametro_lote;
        QVERIFY(antes > 0);
        interacao.registros.clear();
        sairDoCampo(*tela, lote);
        QCOMPARE(tela->estado.id_parametro_lote, antes);
        QVERIFY(interacao.registros.isEmpty());
    }

    // A raw-material label of a product with one started order of the line
    // and day picks that order and its product; a product without one changes nothing.
    void materiaPrimaLocalizaAOrdem()
    {
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        interacao.registros.clear();
        tela->ordem.LocalizaOPMateriaPrima(16); // pork: no order on the beef line
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1001"));
        QVERIFY(interacao.registros.isEmpty());
        tela->ordem.LocalizaOPMateriaPrima(5);
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1005"));
        QCOMPARE(tela.janela->lista().ordem("CODIGO_PRODUTO").asString(), QString("1005"));
        QVERIFY(filho<QComboBox>(*tela, "cmbOrdemProducao")->currentText().endsWith("Produto: 1005 - MAMINHA BOVINA"));
        QCOMPARE(filho<QLineEdit>(*tela, "Edit3")->text(), QString("1005"));
        QCOMPARE(filho<QLabel>(*tela, "Label13")->text(), QString("MAMINHA BOVINA"));
    }

    // Two started orders for the same raw material are refused, both named.
    void materiaPrimaEmDuasOrdensERecusada()
    {
        struct Fixture {
            BancoTeste& banco;
            ~Fixture() { banco.admin("DELETE FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = 90001"); }
        } fixture{*banco};
        banco->admin("INSERT INTO zenta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data,"
                     " quantidade, codigo_unidade_medida, sequencial_produto) VALUES (90001, 9000, 1, current_date, 10, 'KG', 5)");
        InteracaoTeste interacao;
        const TelaAberta tela = abrir("CODIGO_PRODUTO", "1001");
        interacao.registros.clear();
        tela->ordem.LocalizaOPMateriaPrima(5);
        const QString t = QString::number(tabelaDoDia(1));
        QCOMPARE(interacao.textos(),
                 QStringList{"Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima O.P: " + t +
                             " - " + "DESOSSA " + QDate::currentDate().toString("dd/MM") +
                             ", Matéria-Prima: MAMINHA BOVINA,\rO.P: 9000 - DESOSSA SEM PRODUTO, Matéria-Prima: MAMINHA BOVINA"});
        QVERIFY(tela->estado.v_erro);
        QCOMPARE(tela->ordem.ordemAtual("CODIGO_PRODUTO").asString(), QString("1001"));
    }
};

QTEST_MAIN(TstOrdemLoteProduto)
#include "tst_ordem_lote_produto.moc"
