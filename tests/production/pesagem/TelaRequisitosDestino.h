#pragma once
// What the destination requirement tests share: the demo destinations and
// the fixture every check starts from, and the picanha order's screen opened
// once per program. The demo destinations: MI (domestic, nothing required),
// UE (slaughter date, pH 5.5-5.9 / matured 5.4-6.2, 24 h maturation, age
// 0-30, model 'S') and CHI (pH 5.6-5.8 / 5.5-6.0, age 6-24, model 'B'). The
// picanha order's table has one item, sold to the European Union: box
// 00000001001 is a hindquarter of side A of carcass 100000000001 (yesterday,
// matured 30 h in chamber 03, pH 5.7 'EX', procedence BR-UE), which passes;
// each refusal spoils one thing of that fixture.
#include "PlantaDemoTela.h"
#include "db/Query.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/ConsultasRequisitosDestino.h"
#include "production/pesagem/EtiquetasTela.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "shell/RotinasBanco.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

inline const QString caixa1 = QStringLiteral("00000001001");
inline const QString registro1 = QStringLiteral("100000000001");

// The fixture every screen check starts from (after the demo plant).
inline const char* const fixtureDestino =
    "DELETE FROM zenta_pec.historico_anomalia;"
    "DELETE FROM zenta_pec.destino_abate_motivo WHERE id_destino_abate_motivo >= 90;"
    "DELETE FROM zenta_pec.lote_abate_desclassificado;"
    "DELETE FROM zenta_pcp.ordem_producao_procedencia;"
    "DELETE FROM zenta_pec.destino_abate WHERE id_destino_abate >= 90;"
    "DELETE FROM zenta_pec.destino_abate_procedencia;"
    "INSERT INTO zenta_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir,"
    "       exige_classificacao_chile, classificacoes_permitidas)"
    " VALUES (1, 10, 1, 0, NULL), (1, 11, 1, 0, NULL), (2, 10, 1, 0, NULL), (2, 11, 0, 0, NULL), (3, 10, 1, 1, 'V;A;B');"
    "UPDATE zenta_pec.destino_abate SET data_abate = 0, ph = 0, tempo_maturacao = 0, classificado_abate = 0,"
    "       exigencia_cronologia = 0, modelo_rastreabilidade = 'N' WHERE id_destino_abate = 1;"
    "UPDATE zenta_pec.destino_abate SET data_abate = 1, ph = 1, minimo_ph = 5.5, limite_ph = 5.9,"
    "       minimo_ph_maturado = 5.4, limite_ph_maturado = 6.2, tempo_maturacao = 1, quantidade_tempo = 24,"
    "       classificado_abate = 1, exigencia_cronologia = 1, mes_minino_cronologia = 0, mes_maximo_cronologia = 30,"
    "       modelo_rastreabilidade = 'S' WHERE id_destino_abate = 2;"
    "UPDATE zenta_pec.destino_abate SET data_abate = 1, ph = 1, minimo_ph = 5.6, limite_ph = 5.8,"
    "       minimo_ph_maturado = 5.5, limite_ph_maturado = 6.0, tempo_maturacao = 0, classificado_abate = 1,"
    "       exigencia_cronologia = 1, mes_minino_cronologia = 6, mes_maximo_cronologia = 24,"
    "       modelo_rastreabilidade = 'B' WHERE id_destino_abate = 3;"
    "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 1, classificacao_chile_a = 'V',"
    "       procedencia_final = 10, procedencia_final_b = 10;"
    "UPDATE zenta_pec.historico_abertura_camara SET maturacao = 1,"
    "       data_fechamento_camara = current_date - 1 + time '14:00', data_abertura_camara = current_date + time '20:00';"
    "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 5.7, resultado_classificacao = 'EX';"
    "UPDATE zenta_pcp.lote_entrada SET expedido = 0, id_item_pedido_lote = NULL, id_item_tabela_pcp = NULL, id_item_recepcao_produto = NULL,"
    "       procedencia = NULL,"
    "       data_abate = current_date - 1 WHERE cancelado = 0;"
    "UPDATE zenta_pcp.linha_producao SET ativar_validacao_procedencia = 0;"
    "UPDATE zenta_pcp.parametros SET data_abate_mercado_destino = 0;"
    "UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = 1 WHERE codigo_empresa = 1;"
    "INSERT INTO zenta_pcp.quarteio (id_quarteio, data_movimentacao, id_registro_abate, banda, id_lote_entrada,"
    "       id_carcaca_pesagem)"
    " SELECT 990001, current_date, 100000000001, 1, l.id_lote_entrada, 5001"
    "  FROM zenta_pcp.lote_entrada l WHERE l.numero_caixa = '00000001001'"
    "   AND NOT EXISTS (SELECT 1 FROM zenta_pcp.quarteio q WHERE q.id_lote_entrada = l.id_lote_entrada);"
    "INSERT INTO zenta_pec.historico_abertura_camara_item (id_historico_abertura_camara_item, id_historico_abertura_camara,"
    "       id_registro_abate, valor_ph, resultado_classificacao)"
    " SELECT n, 1, 100000000000 + n, 5.7, 'EX' FROM generate_series(1, 3) n ON CONFLICT DO NOTHING;";

class TelaRequisitosDestino : protected PlantaDemoTela {
protected:
    double ordem = 0, tabela = 0;
    std::unique_ptr<InteracaoTeste> interacao;
    std::unique_ptr<AberturaTela> abertura;
    double ordemTela = 0, tabelaTela = 0;

    TF_PesagemDesossaDetalhe& tela() { return *abertura->tela; }
    RequisitosDestino& destino() { return tela().destino; }

    // The items of a production table: the sales orders given, 0 for an item
    // without one, keyed from `primeiro` on.
    void itensDaTabela(double tabelaPcp, const QList<int>& vendas, int primeiro)
    {
        QString sql = QStringLiteral("DELETE FROM zenta_pcp.item_tabela_pcp WHERE id_tabela_pcp = %1;").arg(tabelaPcp);
        int id = primeiro;
        for (int ov : vendas)
            sql += QStringLiteral("INSERT INTO zenta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda)"
                                  " VALUES (%1, %2, %3);").arg(id++).arg(tabelaPcp).arg(ov ? QString::number(ov) : "NULL");
        admin(sql);
    }
    // The items of the screen's table.
    void itensDaTela(const QList<int>& vendas) { itensDaTabela(tabelaTela, vendas, 991001); }
    // The list's order rows read again, the screen's order still current.
    void releLista()
    {
        auto& l = abertura->lista.lista();
        l.Q_PesagemDesossa.close();
        l.Q_PesagemDesossa.open();
        QVERIFY(abertura->irParaOrdem([&](ListaPesagemDesossa& x) {
            return x.ordem("ID_ORDEM_PRODUCAO").asFloat() == ordemTela;
        }));
    }
    void releParametros()
    {
        tela().ciclo.Q_Parametros.close();
        tela().ciclo.Q_Parametros.open();
    }
    // The screen as a box label read leaves it: the box, no carcass keys yet, the animal's age.
    void leCaixa(const QString& numero, double mesesMinimo = 24, double mesesMaximo = 30)
    {
        auto& leitura = tela().leitura;
        leitura.abreLoteEntrada(numero);
        leitura.id_registro_abate = 0;
        leitura.id_carcaca_pesagem = 0;
        leitura.minimoMesesCronologia = mesesMinimo;
        leitura.maximoMesesCronologia = mesesMaximo;
        tela().estado.v_erro = false;
        tela().estado.erroEtqGancheira = false;
        interacao->registros.clear();
        interacao->sons.clear();
    }
    // The picanha order's screen, opened once for the screen checks.
    void abrirTela()
    {
        abertura = std::make_unique<AberturaTela>();
        abrirProduto(*abertura, "1001");
        ordemTela = tela().ordem.Q_OrdemProducao.fieldByName("ID_ORDEM_PRODUCAO").asFloat();
        db::Query q;
        q.setSql("SELECT id_tabela_pcp FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = :o");
        q.paramByName("o").setFloat(ordemTela);
        q.open();
        tabelaTela = q.fieldByName("ID_TABELA_PCP").asFloat();
        QVERIFY(ordemTela > 0);
    }
    // Every text the screen showed, in order.
    QStringList mostradas() const { return interacao->textos(); }

    // Q_VerificaDestino of the order, opened again.
    void verifica(db::Query& q)
    {
        q.close();
        q.setSql(consultas::destino::verificaDestino());
        q.paramByName("ID_ORDEM_PRODUCAO").setFloat(ordem);
        q.open();
    }


    // The program's start: the demo plant, the screen, the first order of the
    // plant and the two export sales orders.
    void iniciarPrograma()
    {
        prepararPrograma();
        interacao = std::make_unique<InteracaoTeste>();
        admin(plantaDemo);
        abrirTela();
        db::Query q;
        q.setSql("SELECT id_ordem_producao, id_tabela_pcp FROM zenta_pcp.ordem_producao ORDER BY id_ordem_producao LIMIT 1");
        q.open();
        ordem = q.fieldByName("ID_ORDEM_PRODUCAO").asFloat();
        tabela = q.fieldByName("ID_TABELA_PCP").asFloat();
        admin("INSERT INTO zenta_ven.ordem_venda (id_ordem_venda, numero, id_destino_abate)"
                     " VALUES (9002, 'UE', 2), (9003, 'CHI', 3)");
    }
    void encerrarProgramaDestino()
    {
        abertura.reset();
        interacao.reset();
        encerrarPrograma();
    }
    // Before each case: the fixture, the screen's table sold to the European Union.
    void prepararCaso()
    {
        admin(plantaDemo);
        admin(fixtureDestino);
        admin(QStringLiteral("UPDATE zenta_pcp.tabela_pcp SET operacao = NULL WHERE id_tabela_pcp = %1;"
                             "UPDATE zenta_pcp.ordem_producao SET data_abate = current_date - 1 WHERE id_ordem_producao = %2")
                  .arg(tabelaTela).arg(ordemTela));
        itensDaTela({9002});
        releLista();
        releParametros();
        tela().estado.habilitadoUE = false;
        tela().estado.vFormaMovimentacao = "P";
        tela().estado.lendo_gancheira = false;
    }
};
