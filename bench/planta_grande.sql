-- A plant with a year of history: the demo plant (its last 60 days and today,
-- unchanged) plus closed production tables, orders and weighings for the 305
-- days before them, until the plant holds :pesagens weighings in all
-- (2 000 000 unless told), and 500 000 raw-material boxes in stock. Run by scripts/bench.sh on a copy of the demo
-- template, as the superuser.
\set ON_ERROR_STOP on
\if :{?pesagens}
\else
  \set pesagens 2000000
\endif

BEGIN;
-- The rows are consistent by construction: no per-row foreign key checks.
SET LOCAL session_replication_role = replica;

-- What each line makes, as the demo plant programmes it.
CREATE TEMP TABLE hist_linha_produto AS
SELECT DISTINCT t.id_linha_producao, o.sequencial_produto, o.codigo_unidade_medida, t.id_familia,
       l.codigo_empresa, l.tipo_processo
  FROM zenta_pcp.ordem_producao o
  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  JOIN zenta_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao;

-- One lot a day.
INSERT INTO zenta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao)
SELECT 1000 - d, 1, to_char(current_date + d, 'YYYYMMDD'), 'LOTE DE ' || to_char(current_date + d, 'DD/MM/YYYY')
  FROM generate_series(-365, -61) d;

-- Three production tables a day on every line, all closed.
CREATE TEMP TABLE hist_tabela AS
SELECT (SELECT max(id_tabela_pcp) FROM zenta_pcp.tabela_pcp)
         + row_number() OVER (ORDER BY d, l.id_linha_producao, n) AS id_tabela_pcp,
       l.id_linha_producao, l.tipo_processo, (current_date + d)::timestamp AS dia, d, n
  FROM zenta_pcp.linha_producao l
 CROSS JOIN generate_series(-365, -61) d
 CROSS JOIN generate_series(1, 3) n;

INSERT INTO zenta_pcp.tabela_pcp (id_tabela_pcp, descricao, id_linha_producao, data_programacao, id_familia,
       origem, prioridade, operacao, lote_abate_etiqueta, data_inicio, data_encerramento)
SELECT t.id_tabela_pcp,
       CASE t.tipo_processo WHEN 'D' THEN 'DESOSSA' WHEN 'T' THEN 'CONGELAMENTO' WHEN 'I' THEN 'PRODUÇÃO' ELSE 'MIÚDOS' END
         || ' ' || to_char(t.dia, 'DD/MM') || ' - ' || t.n || 'º TURNO',
       t.id_linha_producao, t.dia,
       (SELECT min(p.id_familia) FROM hist_linha_produto p WHERE p.id_linha_producao = t.id_linha_producao),
       'P', t.n, 'R', 'L' || to_char(t.dia, 'YYMMDD'),
       t.dia + (t.n * 5 + 1) * interval '1 hour', t.dia + (t.n * 5 + 5) * interval '1 hour'
  FROM hist_tabela t;

INSERT INTO zenta_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, data_hora, situacao, motivo, usuario)
SELECT nextval('zenta_pcp.sq_historico_horas_tabela_pcp'), h.*
  FROM (SELECT t.id_tabela_pcp, t.data_inicio, 'E', 'Início da produção', 'supervisor'
          FROM zenta_pcp.tabela_pcp t JOIN hist_tabela USING (id_tabela_pcp)
        UNION ALL
        SELECT t.id_tabela_pcp, t.data_encerramento, 'D', 'Produção Finalizada', 'supervisor'
          FROM zenta_pcp.tabela_pcp t JOIN hist_tabela USING (id_tabela_pcp)) h;

INSERT INTO zenta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda)
SELECT (SELECT max(id_item_tabela_pcp) FROM zenta_pcp.item_tabela_pcp) + row_number() OVER (ORDER BY t.id_tabela_pcp, p.sequencial_produto),
       t.id_tabela_pcp, p.sequencial_produto,
       CASE WHEN p.sequencial_produto IN (1, 4) THEN 5000 + t.id_tabela_pcp END
  FROM hist_tabela t JOIN hist_linha_produto p USING (id_linha_producao);

-- One closed order per product of the table; k numbers them from 0.
CREATE TEMP TABLE hist_ordem AS
SELECT (SELECT max(id_ordem_producao) FROM zenta_pcp.ordem_producao)
         + row_number() OVER (ORDER BY t.id_tabela_pcp, p.sequencial_produto) AS id_ordem_producao,
       row_number() OVER (ORDER BY t.id_tabela_pcp, p.sequencial_produto) - 1 AS k,
       t.id_tabela_pcp, t.dia, t.d, t.n, t.tipo_processo, p.sequencial_produto, p.codigo_unidade_medida, p.codigo_empresa,
       t.id_linha_producao
  FROM hist_tabela t JOIN hist_linha_produto p USING (id_linha_producao);

INSERT INTO zenta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_procedencia, codigo_empresa, data, data_abate,
       quantidade, situacao, placa, codigo_unidade_medida, sequencial_produto, id_parametro_lote, id_processo)
SELECT o.id_ordem_producao, o.id_tabela_pcp, 1 + (o.sequencial_produto % 3 = 0)::int, o.codigo_empresa, o.dia,
       o.dia - interval '1 day',
       CASE WHEN o.codigo_unidade_medida = 'KG' THEN 400 + (o.sequencial_produto * 37 + o.id_tabela_pcp * 11) % 1600
            ELSE 20 + (o.id_tabela_pcp % 40) END,
       'A',
       CASE WHEN o.tipo_processo = 'D' THEN (ARRAY['IUK-4J21', 'MLB-2C07', 'IQZ-7H44'])[1 + (o.id_tabela_pcp % 3)::int] END,
       o.codigo_unidade_medida, o.sequencial_produto, 1000 - o.d,
       CASE WHEN o.id_linha_producao = 4 THEN 1 + (o.sequencial_produto % 3) END
  FROM hist_ordem o;

-- The weighings: the count still missing, shared evenly among the orders, and
-- written in the order they happened (the orders of a shift interleave).
INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, usuario, sequencial_produto,
       id_parametro_lote, data_movimento, forma_entrada, nome_terminal, tara_gancheira, tara_carretilha)
SELECT (SELECT coalesce(max(id_pesagem_desossa), 0) FROM zenta_pec.pesagem_desossa)
         + row_number() OVER (ORDER BY w.data_movimento, w.id_ordem_producao, w.numero),
       w.*
  FROM (SELECT g.numero,
               CASE WHEN o.codigo_unidade_medida = 'KG'
                    THEN round((18 + ((o.id_ordem_producao * 7919 + g.numero * 104729) % 1400) / 100.0)::numeric, 3)
                    ELSE 1 END AS peso,
               o.id_ordem_producao, 'operador' AS usuario, o.sequencial_produto, 1000 - o.d AS id_parametro_lote,
               o.dia + (o.n * 5 + 1) * interval '1 hour' + (g.numero * 14400 / c.quantas) * interval '1 second' AS data_movimento,
               (ARRAY['B', 'B', 'B', 'L', 'A', 'M'])[1 + (g.numero % 6)] AS forma_entrada,
               'DESOSSA0' || (1 + o.id_linha_producao % 4) AS nome_terminal, 0 AS tara_gancheira, 0 AS tara_carretilha
          FROM hist_ordem o
         CROSS JOIN (SELECT :pesagens - count(*) AS faltam FROM zenta_pec.pesagem_desossa) f
         CROSS JOIN (SELECT count(*) AS ordens FROM hist_ordem) n
         CROSS JOIN LATERAL (SELECT (f.faltam * (o.k + 1) / n.ordens - f.faltam * o.k / n.ordens)::int AS quantas) c
         CROSS JOIN LATERAL generate_series(1, c.quantas) g(numero)) w;

-- The company lets a box's product stand for the order's, so the quarters
-- are read into the orders of their cut (the label reading's measure).
UPDATE zenta_pcp.parametros SET reclas_produtos_entr_desossa = 1 WHERE codigo_empresa = 1;

-- 500 000 raw-material boxes in stock in the beef line's warehouse, labelled
-- on the second line ("002" after the number), quarters waiting to be deboned.
INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, data_abate,
       sequencial_produto, peso, quantidade, tipo_movimento, especie_movimento, tipo_embalagem, tara_total,
       codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, data_etiqueta, usuario_criacao,
       nome_terminal, producao, quarteio, origem, liberado, cancelado, expedido)
SELECT 1000000 + g, to_char(g, 'FM00000000') || '002', current_date - 1 - g % 20, current_date + 10 + g % 20,
       current_date - 2 - g % 20, 24 + g % 2, 80 + (g % 400) * 0.05, 1, 30, 'EQA', 1, 2.0,
       10, 101, 1, current_date - 1 - g % 20 + time '16:00', 'operador', 'QUARTEIO01', 1, 1, 'QA', 1, 0, 0
  FROM generate_series(1, 500000) g;

DO $$ BEGIN
  PERFORM setval('zenta_pcp.sq_lote_entrada', (SELECT max(id_lote_entrada) FROM zenta_pcp.lote_entrada)::bigint);
  PERFORM setval('zenta_pec.sq_pesagem_desossa', (SELECT max(id_pesagem_desossa) FROM zenta_pec.pesagem_desossa)::bigint);
END $$;

COMMIT;
