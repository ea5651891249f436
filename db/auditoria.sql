-- The plant's integrity audit: every breach of what the weighing screen and
-- its workflows must never leave behind, one row per breach (its kind and
-- what it concerns), nothing when the plant's data agrees with itself.
-- It only reads: `make audit` runs it in a read-only session on the demo
-- database or on any database given (scripts/auditoria.sh), and the tests
-- run it on their plant when they end. One statement, no psql commands.
--
-- A confirmation is one database transaction: the pieces of one unit share
-- the ID_TRANSACAO their weighing rows were written with (and may share
-- their box); two transactions never consume one box.
WITH
-- Boxes as the plant's stock sees them.
caixa AS (
  SELECT l.id_lote_entrada, l.numero_caixa, l.peso,
         coalesce(l.cancelado, 0) = 1 AND coalesce(l.estorno, 0) = 0 AS consumida,
         coalesce(l.cancelado, 0) = 0 AS em_estoque
    FROM zenta_pcp.lote_entrada l
),
rotulo AS (
  SELECT p.id_pesagem_desossa,
         'pesagem ' || p.id_pesagem_desossa || ' (nº ' || p.numero || ' da ordem ' || p.id_ordem_producao || ')' AS texto
    FROM zenta_pec.pesagem_desossa p
),
-- The box account of each box in order, to see it go in and out in turn.
conta_caixa AS (
  SELECT c.id_lote_entrada, c.id_lote_entrada_conta_corrente, c.entrada_saida,
         lag(c.entrada_saida) OVER w AS anterior,
         row_number() OVER (PARTITION BY c.id_lote_entrada ORDER BY c.id_lote_entrada_conta_corrente DESC) AS recente
    FROM zenta_pcp.lote_entrada_conta_corrente c
  WINDOW w AS (PARTITION BY c.id_lote_entrada ORDER BY c.id_lote_entrada_conta_corrente)
),
violacao (tipo, chave, descricao) AS (
  -- A box consumed by more than one confirmation.
  SELECT 'caixa consumida duas vezes', p.id_lote_entrada::text,
         'caixa ' || coalesce(c.numero_caixa, '?') || ' (id ' || p.id_lote_entrada || ') consumida por '
         || count(DISTINCT p.id_transacao) || ' confirmações: '
         || string_agg(r.texto, ', ' ORDER BY p.id_pesagem_desossa)
    FROM zenta_pec.pesagem_desossa p
    JOIN rotulo r USING (id_pesagem_desossa)
    LEFT JOIN caixa c ON c.id_lote_entrada = p.id_lote_entrada
   WHERE p.id_lote_entrada IS NOT NULL
   GROUP BY p.id_lote_entrada, c.numero_caixa
  HAVING count(DISTINCT p.id_transacao) > 1

  UNION ALL
  -- A weighing number given twice within an order.
  SELECT 'número repetido', p.id_ordem_producao || '/' || p.numero,
         'número ' || p.numero || ' da ordem ' || p.id_ordem_producao || ' dado ' || count(*) || ' vezes: pesagens '
         || string_agg(p.id_pesagem_desossa::text, ', ' ORDER BY p.id_pesagem_desossa)
    FROM zenta_pec.pesagem_desossa p
   GROUP BY p.id_ordem_producao, p.numero
  HAVING count(*) > 1

  UNION ALL
  -- A weighing whose box did not leave stock, or is gone.
  SELECT 'pesagem sem movimento de estoque', p.id_pesagem_desossa::text,
         r.texto || CASE WHEN c.id_lote_entrada IS NULL THEN ': a caixa ' || p.id_lote_entrada || ' não existe'
                         ELSE ': a caixa ' || c.numero_caixa || ' (id ' || c.id_lote_entrada || ') continua em estoque' END
    FROM zenta_pec.pesagem_desossa p
    JOIN rotulo r USING (id_pesagem_desossa)
    LEFT JOIN caixa c ON c.id_lote_entrada = p.id_lote_entrada
   WHERE p.id_lote_entrada IS NOT NULL AND (c.id_lote_entrada IS NULL OR c.em_estoque)

  UNION ALL
  -- A weighing pointing at a product movement that is not its own.
  SELECT 'pesagem sem movimento de estoque', p.id_pesagem_desossa::text,
         r.texto || ': o movimento ' || m.id_conta_corrente_produto || ' (' || m.operacao || ') que ela aponta é '
         || coalesce('da pesagem ' || m.id_pesagem_desossa, 'de nenhuma pesagem')
    FROM zenta_pec.pesagem_desossa p
    JOIN rotulo r USING (id_pesagem_desossa)
    JOIN zenta_ven.conta_corrente_produto m
      ON m.id_conta_corrente_produto IN (p.sq_conta_corrente_entrada, p.sq_conta_corrente_saida)
   WHERE m.id_pesagem_desossa IS DISTINCT FROM p.id_pesagem_desossa
      OR m.operacao <> CASE WHEN m.id_conta_corrente_produto = p.sq_conta_corrente_entrada THEN 'E' ELSE 'S' END

  UNION ALL
  -- A product movement posted for a weighing that is gone.
  SELECT 'movimento sem pesagem', m.id_conta_corrente_produto::text,
         'movimento de estoque ' || m.id_conta_corrente_produto || ' (' || m.operacao || ', ' || m.quantidade
         || ' kg) da pesagem ' || m.id_pesagem_desossa || ', que não existe'
    FROM zenta_ven.conta_corrente_produto m
   WHERE m.id_pesagem_desossa IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa p WHERE p.id_pesagem_desossa = m.id_pesagem_desossa)

  UNION ALL
  -- A return weighed from a box its order never deboned.
  SELECT 'movimento sem pesagem', 'retorno ' || d.id_entrada_desossa_retorno,
         'retorno ' || d.id_entrada_desossa_retorno || ' da caixa ' || coalesce(c.numero_caixa, '?') || ' (id '
         || d.id_lote_entrada_lido || '), que a ordem ' || d.id_ordem_producao || ' não pesou'
    FROM zenta_pec.entrada_desossa_retorno d
    LEFT JOIN caixa c ON c.id_lote_entrada = d.id_lote_entrada_lido
   WHERE NOT EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa p
                      WHERE p.id_lote_entrada = d.id_lote_entrada_lido AND p.id_ordem_producao = d.id_ordem_producao)

  UNION ALL
  -- A box out of stock that no weighing consumed. A label cancelled as
  -- reversed (ESTORNO) or shipped stood for nothing on the line; a
  -- composite box consumed with a weighing left through the exit posted in
  -- its own account; the quarter an automatic quartering made beside a box
  -- read went into deboning with the weighing its quartering names.
  SELECT 'caixa consumida sem pesagem', c.id_lote_entrada::text,
         'caixa ' || c.numero_caixa || ' (id ' || c.id_lote_entrada || ') consumida sem pesagem que a consumisse'
    FROM caixa c
    JOIN zenta_pcp.lote_entrada l USING (id_lote_entrada)
   WHERE c.consumida AND coalesce(l.expedido, 0) = 0
     AND NOT EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa p WHERE p.id_lote_entrada = c.id_lote_entrada)
     AND NOT EXISTS (SELECT 1 FROM conta_caixa k
                      WHERE k.id_lote_entrada = c.id_lote_entrada AND k.recente = 1 AND k.entrada_saida = 'S')
     AND NOT EXISTS (SELECT 1 FROM zenta_pcp.quarteio q
                       JOIN zenta_pec.pesagem_desossa p ON p.id_pesagem_desossa = q.id_pesagem_desossa
                      WHERE q.id_lote_entrada = c.id_lote_entrada)

  UNION ALL
  -- A box account that enters or leaves twice in a row.
  SELECT 'saldo que não fecha', k.id_lote_entrada || '/' || k.id_lote_entrada_conta_corrente,
         'caixa ' || coalesce(c.numero_caixa, '?') || ' (id ' || k.id_lote_entrada || '): '
         || CASE k.entrada_saida WHEN 'E' THEN 'entrou' ELSE 'saiu' END
         || ' duas vezes seguidas na conta da caixa (movimento ' || k.id_lote_entrada_conta_corrente || ')'
    FROM conta_caixa k
    LEFT JOIN caixa c USING (id_lote_entrada)
   WHERE k.entrada_saida = k.anterior

  UNION ALL
  -- A box in stock whose account says it left.
  SELECT 'saldo que não fecha', k.id_lote_entrada::text,
         'caixa ' || c.numero_caixa || ' (id ' || c.id_lote_entrada || ') em estoque, mas a sua conta termina numa saída'
    FROM conta_caixa k
    JOIN caixa c USING (id_lote_entrada)
   WHERE k.recente = 1 AND k.entrada_saida = 'S' AND c.em_estoque

  UNION ALL
  -- A product entry of another weight than the weighing recorded.
  SELECT 'saldo que não fecha', p.id_pesagem_desossa::text,
         r.texto || ': pesou ' || p.peso || ' kg e deu entrada de ' || m.quantidade || ' kg no estoque do produto'
    FROM zenta_pec.pesagem_desossa p
    JOIN rotulo r USING (id_pesagem_desossa)
    JOIN zenta_ven.conta_corrente_produto m ON m.id_conta_corrente_produto = p.sq_conta_corrente_entrada
   WHERE m.quantidade IS DISTINCT FROM p.peso

  UNION ALL
  -- Returns that together weigh more than the box weighed on its order.
  SELECT 'saldo que não fecha', 'retorno ' || d.id_ordem_producao || '/' || d.id_lote_entrada_lido,
         'caixa ' || coalesce(c.numero_caixa, '?') || ' (id ' || d.id_lote_entrada_lido || '): retornados '
         || sum(d.peso_retorno) || ' kg de ' || max(w.peso) || ' kg pesados na ordem ' || d.id_ordem_producao
    FROM zenta_pec.entrada_desossa_retorno d
    JOIN (SELECT p.id_ordem_producao, p.id_lote_entrada, sum(p.peso) AS peso
            FROM zenta_pec.pesagem_desossa p WHERE p.id_lote_entrada IS NOT NULL
           GROUP BY p.id_ordem_producao, p.id_lote_entrada) w
      ON w.id_ordem_producao = d.id_ordem_producao AND w.id_lote_entrada = d.id_lote_entrada_lido
    LEFT JOIN caixa c ON c.id_lote_entrada = d.id_lote_entrada_lido
   GROUP BY d.id_ordem_producao, d.id_lote_entrada_lido, c.numero_caixa
  HAVING sum(d.peso_retorno) > max(w.peso)
)
SELECT tipo || ': ' || descricao AS violacao
  FROM violacao
 ORDER BY tipo, chave;
