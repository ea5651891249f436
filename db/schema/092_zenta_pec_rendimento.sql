-- ZENTA_PEC: an order's yield and pace, as the line's leader reads them.
--
-- Produced: the net weight of the order's weighings. Consumed: the raw-
-- material boxes those weighings consumed, each box once however many
-- weighings of one unit share it, less what went back from it as a return
-- under the order. A reversed weighing is deleted with what it wrote, so it
-- counts on neither side; a reversed return is deleted too and no longer
-- reduces the box. The yield is produced over consumed in percent, null
-- while no weighing consumed a box (or what they consumed all went back).
-- The pace is the kilograms weighed in the last 60 minutes of the server's
-- clock (read once for the statement: the clock runs on while it sums).
--
-- With a production location, only the weighings the weighing list counts
-- for it (those of the location or of none); without one, every weighing.
-- It also gives the weighings' count, so the list reads an order's
-- weighings once for its realised quantity and these figures.
--
-- Plain SQL with the caller's rights, so the planner inlines it into the
-- list's statement and the terminal's row security still applies.

CREATE FUNCTION zenta_pec.rendimento_ordem(p_id_ordem_producao numeric, p_id_local_producao numeric DEFAULT NULL)
RETURNS TABLE (peso_produzido numeric, peso_consumido numeric, caixas_consumidas bigint,
               rendimento numeric, peso_ultima_hora numeric, pesagens bigint)
LANGUAGE sql STABLE AS $$
  SELECT P.PRODUZIDO, C.CONSUMIDO, C.CAIXAS,
         CASE WHEN C.CONSUMIDO > 0 THEN ROUND(100 * P.PRODUZIDO / C.CONSUMIDO, 2) END,
         P.ULTIMA_HORA, P.PESAGENS
    FROM (SELECT COALESCE(SUM(PD.PESO), 0) AS PRODUZIDO, COUNT(*) AS PESAGENS,
                 COALESCE(SUM(PD.PESO) FILTER (WHERE PD.DATA_MOVIMENTO > (SELECT zenta.sysdate()) - interval '60 minutes'), 0)
                   AS ULTIMA_HORA
            FROM zenta_pec.pesagem_desossa PD
           WHERE PD.ID_ORDEM_PRODUCAO = p_id_ordem_producao
             AND (p_id_local_producao IS NULL
                  OR COALESCE(PD.ID_LOCAL_PRODUCAO, p_id_local_producao) = p_id_local_producao)) P
   CROSS JOIN (
          SELECT COUNT(*) AS CAIXAS, COALESCE(SUM(GREATEST(LE.PESO - COALESCE(RET.PESO, 0), 0)), 0) AS CONSUMIDO
            FROM (SELECT DISTINCT PD.ID_LOTE_ENTRADA
                    FROM zenta_pec.pesagem_desossa PD
                   WHERE PD.ID_ORDEM_PRODUCAO = p_id_ordem_producao
                     AND PD.ID_LOTE_ENTRADA IS NOT NULL
                     AND (p_id_local_producao IS NULL
                          OR COALESCE(PD.ID_LOCAL_PRODUCAO, p_id_local_producao) = p_id_local_producao)) B
            JOIN zenta_pcp.lote_entrada LE ON LE.ID_LOTE_ENTRADA = B.ID_LOTE_ENTRADA
            LEFT JOIN LATERAL (SELECT SUM(R.PESO_RETORNO) AS PESO
                                 FROM zenta_pec.entrada_desossa_retorno R
                                WHERE R.ID_LOTE_ENTRADA_LIDO = B.ID_LOTE_ENTRADA
                                  AND R.ID_ORDEM_PRODUCAO = p_id_ordem_producao) RET ON true) C
$$;

-- The same figures by raw material: one line per raw-material lot and
-- carcass class (the typification the weighings recorded), the box counted
-- under the class of the first weighing that consumed it. Weighings that
-- consumed no box make a line of their own with nothing consumed, so the
-- lines add up to the order's figures above.
CREATE FUNCTION zenta_pec.rendimento_materia_prima(p_id_ordem_producao numeric)
RETURNS TABLE (numero_lote varchar, classe varchar, caixas bigint, peso_consumido numeric,
               peso_produzido numeric, rendimento numeric)
LANGUAGE sql STABLE AS $$
  WITH PESAGENS AS (
    SELECT PD.ID_PESAGEM_DESOSSA, PD.PESO, PD.ID_LOTE_ENTRADA,
           COALESCE(LE.NUMERO_LOTE, PL.NUMERO_LOTE)::varchar AS NUMERO_LOTE,
           COALESCE(TG.SIGLA, TG.DESCRICAO)::varchar AS CLASSE,
           LE.PESO AS PESO_CAIXA,
           ROW_NUMBER() OVER (PARTITION BY PD.ID_LOTE_ENTRADA ORDER BY PD.ID_PESAGEM_DESOSSA) AS ORDEM_NA_CAIXA
      FROM zenta_pec.pesagem_desossa PD
      LEFT JOIN zenta_pcp.lote_entrada LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
      LEFT JOIN zenta_pcp.parametro_lote PL ON PL.ID_PARAMETRO_LOTE = LE.ID_PARAMETRO_LOTE
      LEFT JOIN zenta_pec.tipificacao_gado TG ON TG.ID_TIPIFICACAO_GADO = PD.ID_TIPIFICACAO_GADO
     WHERE PD.ID_ORDEM_PRODUCAO = p_id_ordem_producao),
  CONSUMO AS (
    SELECT P.ID_PESAGEM_DESOSSA,
           GREATEST(P.PESO_CAIXA - COALESCE((SELECT SUM(R.PESO_RETORNO)
                                               FROM zenta_pec.entrada_desossa_retorno R
                                              WHERE R.ID_LOTE_ENTRADA_LIDO = P.ID_LOTE_ENTRADA
                                                AND R.ID_ORDEM_PRODUCAO = p_id_ordem_producao), 0), 0) AS PESO
      FROM PESAGENS P
     WHERE P.ID_LOTE_ENTRADA IS NOT NULL AND P.ORDEM_NA_CAIXA = 1)
  SELECT P.NUMERO_LOTE, P.CLASSE, COUNT(C.ID_PESAGEM_DESOSSA),
         COALESCE(SUM(C.PESO), 0), COALESCE(SUM(P.PESO), 0),
         CASE WHEN SUM(C.PESO) > 0 THEN ROUND(100 * COALESCE(SUM(P.PESO), 0) / SUM(C.PESO), 2) END
    FROM PESAGENS P
    LEFT JOIN CONSUMO C ON C.ID_PESAGEM_DESOSSA = P.ID_PESAGEM_DESOSSA
   GROUP BY P.ID_LOTE_ENTRADA IS NULL, P.NUMERO_LOTE, P.CLASSE
   ORDER BY P.ID_LOTE_ENTRADA IS NULL, P.NUMERO_LOTE, P.CLASSE
$$;
