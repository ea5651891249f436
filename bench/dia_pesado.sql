-- A heavy day on top of the large plant: 20 000 weighings today (unless told
-- by :pesagens_dia) on the operator's default deboning line, spread over the
-- day's open orders, made by the demo terminal. What each order gained is
-- kept in bench_dia_pesado, so that the benchmark can check the list's
-- realised quantities against it. Run by scripts/bench.sh as the superuser.
\set ON_ERROR_STOP on
\if :{?pesagens_dia}
\else
  \set pesagens_dia 20000
\endif

BEGIN;
SET LOCAL session_replication_role = replica;

-- The line the list opens on for the demo operator: the first active
-- deboning line of company 1 by description that the operator works on.
CREATE TEMP TABLE dia_ordem AS
SELECT o.id_ordem_producao, o.sequencial_produto, o.id_parametro_lote, o.codigo_unidade_medida,
       row_number() OVER (ORDER BY o.id_ordem_producao) - 1 AS k
  FROM zenta_pcp.ordem_producao o
  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
 WHERE t.data_programacao = current_date
   AND t.data_encerramento IS NULL
   AND t.id_linha_producao = (SELECT l.id_linha_producao
                                FROM zenta_pcp.linha_producao l
                               WHERE l.tipo_processo = 'D' AND l.ativa = 1 AND l.codigo_empresa = 1
                                 AND EXISTS (SELECT 1 FROM zenta_pcp.usuario_linha_producao u
                                              WHERE u.id_linha_producao = l.id_linha_producao AND u.usuario = 'operador')
                               ORDER BY l.descricao LIMIT 1);

DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM dia_ordem) THEN
    RAISE EXCEPTION 'no open orders today on the default line';
  END IF;
END $$;

CREATE TABLE bench_dia_pesado AS
SELECT 0::bigint AS id_ordem_producao, 0::numeric AS peso, 0::bigint AS pesagens WHERE false;
GRANT SELECT ON bench_dia_pesado TO PUBLIC;

WITH novas AS (
  INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, usuario, sequencial_produto,
         id_parametro_lote, data_movimento, forma_entrada, nome_terminal, tara_gancheira, tara_carretilha)
  SELECT (SELECT coalesce(max(id_pesagem_desossa), 0) FROM zenta_pec.pesagem_desossa) + g.i,
         100000 + g.i,
         round((18 + ((g.i * 104729) % 1400) / 100.0)::numeric, 3),
         o.id_ordem_producao, 'operador', o.sequencial_produto, o.id_parametro_lote,
         current_date + interval '6 hours' + (g.i * 2) * interval '1 second',
         'B', 'DESOSSA01', 0, 0
    FROM generate_series(1, :pesagens_dia) g(i)
    JOIN dia_ordem o ON o.k = g.i % (SELECT count(*) FROM dia_ordem)
  RETURNING id_ordem_producao, peso)
INSERT INTO bench_dia_pesado
SELECT id_ordem_producao, sum(peso), count(*) FROM novas GROUP BY id_ordem_producao;

DO $$ BEGIN
  PERFORM setval('zenta_pec.sq_pesagem_desossa', (SELECT max(id_pesagem_desossa) FROM zenta_pec.pesagem_desossa)::bigint);
END $$;

COMMIT;
