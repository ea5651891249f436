#pragma once
// The reversal tests' plant: the demo plant's state a reversal must give
// back, the host's posting of a weighing's stock, and the screen driven to
// weigh and to reverse (F10, the Alt+F10 dialog).
#include "Fotografia.h"
#include "PlantaDemoTela.h"
#include "common/GuardaEventos.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalheEstorno.h"
#include "shell/RotinasBanco.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// The plant's state a reversal must give back: the weighings, the boxes
// (but those a reversal withdrew), the quarterings not reversed, every
// box's stock balance, the products' stock, the follow-up of carcasses and
// the raw-material returns.
// Log rows and the values sequences moved on to are not part of it.
inline const char* const estadoPlanta =
    "SELECT concat_ws(E'\\n',"
    " (SELECT string_agg(t::text, E'\\n' ORDER BY t.id_pesagem_desossa) FROM zenta_pec.pesagem_desossa t),"
    " (SELECT string_agg((to_jsonb(t) - %1)::text, E'\\n' ORDER BY t.id_lote_entrada) FROM zenta_pcp.lote_entrada t"
    "   WHERE coalesce(t.estorno, 0) = 0),"
    " (SELECT string_agg(t::text, E'\\n' ORDER BY t.id_quarteio) FROM zenta_pcp.quarteio t WHERE t.data_estorno IS NULL),"
    " (SELECT string_agg(s.id_lote_entrada || ':' || s.saldo, ',' ORDER BY s.id_lote_entrada) FROM"
    "   (SELECT id_lote_entrada, sum(CASE entrada_saida WHEN 'E' THEN peso ELSE -peso END) saldo"
    "      FROM zenta_pcp.lote_entrada_conta_corrente GROUP BY id_lote_entrada) s WHERE s.saldo <> 0),"
    " (SELECT string_agg(t::text, E'\\n' ORDER BY t.id_conta_corrente_produto) FROM zenta_ven.conta_corrente_produto t),"
    " (SELECT string_agg(t.id_pesagem_desossa::text, ',' ORDER BY t.id_pesagem_desossa) FROM zenta_pec.registro_capote t),"
    " (SELECT string_agg(t::text, E'\\n' ORDER BY t.id_entrada_desossa_retorno) FROM zenta_pec.entrada_desossa_retorno t))";

// The host posts the stock of a weighing: the product made in, the box's
// product out; the weighing points at both. Only weighings above a key.
inline const char* const postaEstoque =
    "WITH e AS (INSERT INTO zenta_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento,"
    "  codigo_empresa, sequencial_produto, codigo_almoxarifado, id_lote_entrada, id_pesagem_desossa, operacao,"
    "  quantidade, quantidade_2, historico)"
    " SELECT nextval('zenta_ven.sq_conta_corrente_produto'), w.data_movimento, 1, w.sequencial_produto, 10,"
    "        w.id_lote_entrada, w.id_pesagem_desossa, 'E', w.peso, 1, 'DESOSSA'"
    "   FROM zenta_pec.pesagem_desossa w WHERE w.id_pesagem_desossa > %1 AND w.sq_conta_corrente_entrada IS NULL"
    " RETURNING id_conta_corrente_produto, id_pesagem_desossa)"
    " UPDATE zenta_pec.pesagem_desossa p SET sq_conta_corrente_entrada = e.id_conta_corrente_produto"
    "   FROM e WHERE p.id_pesagem_desossa = e.id_pesagem_desossa;"
    "WITH s AS (INSERT INTO zenta_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento,"
    "  codigo_empresa, sequencial_produto, codigo_almoxarifado, id_lote_entrada, id_pesagem_desossa, operacao,"
    "  quantidade, quantidade_2, historico)"
    " SELECT nextval('zenta_ven.sq_conta_corrente_produto'), w.data_movimento, 1, l.sequencial_produto, 10,"
    "        l.id_lote_entrada, w.id_pesagem_desossa, 'S', l.peso, 1, l.numero_caixa"
    "   FROM zenta_pec.pesagem_desossa w JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = w.id_lote_entrada"
    "  WHERE w.id_pesagem_desossa > %1 AND w.sq_conta_corrente_saida IS NULL"
    " RETURNING id_conta_corrente_produto, id_pesagem_desossa)"
    " UPDATE zenta_pec.pesagem_desossa p SET sq_conta_corrente_saida = s.id_conta_corrente_produto"
    "   FROM s WHERE p.id_pesagem_desossa = s.id_pesagem_desossa;";

class EstornoTeste : public PlantaDemoTela {
protected:
    using Tipo = InteracaoTeste::Tipo;

    QString porta;
    qint64 base = 0; // the highest weighing key of the demo plant

    // semPallet leaves the boxes' pallet out: a pallet used up is
    // dismantled, and its boxes reversed come back as loose boxes.
    QString estado(bool semPallet = false) const
    {
        db::Query q;
        q.setSql(QString::fromLatin1(estadoPlanta).arg(semPallet ? "'id_pallet'" : "'-'"));
        q.open();
        return q.field(0).asString();
    }
    static double chave(const QString& sql) { return double(contar(sql)); }
    static double idCaixa(const QString& numero)
    {
        return chave(QStringLiteral("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1'")
                         .arg(numero));
    }
    qint64 pesagensNovas() const
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1")
                          .arg(base));
    }
    static QString numeroCaixa(int n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char(u'0')) + QStringLiteral("001"); }

    // The screen of the order of a product, printing to the file port.
    void abrir(AberturaTela& a, const QString& produto)
    {
        abrirProduto(a, produto);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
    }
    double ordem(AberturaTela& a) const
    {
        return a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    }
    // A plain weighing on the picanha order's screen, on the scale.
    void pesagemAvulsa(AberturaTela& a, double peso)
    {
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
        a.tela->ordem.Edit3Exit();
        confirmar(a, peso);
    }
    // A box label read on the rump order's screen and weighed on the scale: the box is consumed.
    // (Stock control version 1: the order takes the box's own product of its family.)
    void pesagemCaixa(AberturaTela& a, const QString& numero, double peso)
    {
        a.tela->cxRadioGroup1->button(feLeitorBalanca)->click();
        a.tela->leitor.LerCodigoBarraAcumulado(numero);
        QVERIFY2(!a.tela->estado.v_erro, qPrintable(numero));
        confirmar(a, peso);
    }
    // A weighing consuming a box as the readings record it (one round trip
    // of the recording statement, no quartering, entry mode 'L').
    double gravaCaixa(double idOrdem, const QString& numero, const QString& forma = QStringLiteral("L"))
    {
        ParametrosGravacao p;
        const double id = ProximoValorSequencia(QStringLiteral("zenta_pec.sq_pesagem_desossa"));
        p.ID_PESAGEM_DESOSSA = id;
        p.NUMERO = gravacao::ProximoNumeroPesagem(idOrdem);
        p.ID_ORDEM_PRODUCAO = idOrdem;
        p.ID_LOTE_ENTRADA = idCaixa(numero);
        p.SEQUENCIAL_PRODUTO = chave(QStringLiteral("SELECT sequencial_produto::bigint FROM zenta_pcp.ordem_producao"
                                                    " WHERE id_ordem_producao = %1").arg(qint64(idOrdem)));
        p.PESO = numero.right(4).toDouble() / 10 + 10;
        p.USUARIO = QStringLiteral("OPERADOR");
        p.FORMA_ENTRADA = forma;
        p.ETIQUETA_RASTREABILIDADE = numero;
        p.NOME_TERMINAL = QStringLiteral("DESOSSA01");
        p.DATA_MOVIMENTO = QDateTime(QDate::currentDate(), QTime(8, 0));
        gravacao::PrincipalGrava(p);
        return id;
    }
    // A hook rack with the boxes of those numbers.
    void gancheira(int id, const QList<int>& caixas)
    {
        QStringList numeros;
        for (int n : caixas)
            numeros << QStringLiteral("'%1'").arg(numeroCaixa(n));
        admin(QStringLiteral("INSERT INTO zenta_pcp.gancheira (id_gancheira, sequencial_produto, data_criacao, usuario_criacao)"
                             " SELECT %1, sequencial_produto, current_date, 'operador' FROM zenta_ven.produto"
                             " WHERE codigo_produto = '9001';"
                             "UPDATE zenta_pcp.lote_entrada SET id_gancheira = %1 WHERE numero_caixa IN (%2)")
                  .arg(id)
                  .arg(numeros.join(u',')));
    }
    // The dialog run by the reversal, driven by the test.
    static void conduzDialogo(InteracaoTeste& interacao, std::function<void(TF_PesagemDesossaDetalheEstorno&)> conduz)
    {
        interacao.aoExibirModal = InteracaoTeste::conduzindo([conduz](QDialog& janela) {
            conduz(static_cast<TF_PesagemDesossaDetalheEstorno&>(janela));
        });
    }
    static void leEOk(TF_PesagemDesossaDetalheEstorno& d, const QString& codigo)
    {
        d.ComDataPacket1Packet(codigo);
        if (d.SpeedButton2->isEnabled())
            d.SpeedButton2->click();
    }
    static void f10(AberturaTela& a)
    {
        executarGuardado([&] { a.tela->teclas.executar(AcaoTecla::EstornaUltima); });
    }
    static void altF10(AberturaTela& a)
    {
        executarGuardado([&] { a.tela->teclas.executar(AcaoTecla::EstornaEtiquetas); });
    }
    static QStringList mostrados(const InteracaoTeste& i, Tipo tipo)
    {
        QStringList t;
        for (const auto& r : i.registros)
            if (r.tipo == tipo)
                t << r.texto;
        return t;
    }
    static QByteArray tudo(const InteracaoTeste& i) { return (i.textos() + i.erros).join(" | ").toUtf8(); }

    // initTestCase: the program, the printer port, the plant's highest
    // weighing and its pallets as the demo assembles them.
    void prepararEstorno()
    {
        prepararPrograma();
        porta = configuracao->pasta.filePath(QStringLiteral("impressora"));
        base = contar("SELECT coalesce(max(id_pesagem_desossa), 0)::bigint FROM zenta_pec.pesagem_desossa");
        admin("CREATE TABLE public.pallets_estorno AS SELECT id_lote_entrada, id_pallet FROM zenta_pcp.lote_entrada"
              " WHERE id_pallet IS NOT NULL;"
              "GRANT SELECT ON public.pallets_estorno TO zenta_user;");
    }
    // init: the demo plant as the screen tests run it.
    void iniciarEstorno()
    {
        admin(plantaDemo);
        admin("UPDATE zenta_pcp.parametros SET reclas_produtos_entr_desossa = 1 WHERE codigo_empresa = 1");
    }
    // cleanup: whatever a test left: its weighings, stock, racks, boxes and
    // pallets, and the automatic quartering it turned on.
    void limparEstorno()
    {
        admin(QStringLiteral(
                  "DELETE FROM zenta_pec.registro_capote WHERE id_pesagem_desossa > %1;"
                  "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1;"
                  "UPDATE zenta_pec.pesagem_desossa SET sq_conta_corrente_entrada = NULL, sq_conta_corrente_saida = NULL;"
                  "DELETE FROM zenta_ven.conta_corrente_produto;"
                  "DELETE FROM zenta_pcp.lote_entrada_conta_corrente;"
                  "UPDATE zenta_pcp.lote_entrada SET id_gancheira = NULL, expedido = 0, id_item_pedido_lote = NULL"
                  " WHERE id_gancheira IS NOT NULL OR numero_caixa IN ('00000002001', '00000003001');"
                  "UPDATE zenta_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL"
                  " WHERE numero_caixa IN ('00000001001', '00000002001', '00000003001', '00000004001', '00000005001',"
                  "                        '00000006001') OR (sequencial_produto = 6 AND id_tabela_pcp IS NOT NULL);"
                  "DELETE FROM zenta_pcp.gancheira;"
                  "UPDATE zenta_pcp.lote_entrada l SET id_pallet = d.id_pallet, cancelado = 0, data_cancelamento = NULL,"
                  "       usuario_cancelamento = NULL FROM public.pallets_estorno d WHERE d.id_lote_entrada = l.id_lote_entrada;"
                  "UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = 1 WHERE codigo_empresa = 1;"
                  "UPDATE zenta_pcp.parametros SET utiliza_quebra_frio_desossa = 1 WHERE codigo_empresa = 1;"
                  "UPDATE zenta.config_zenta SET gerar_estoque_abate = NULL;"
                  "DELETE FROM zenta_pcp.regra_quarteio_automatico;")
                  .arg(base));
    }
};
