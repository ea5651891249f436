#!/usr/bin/env bash
# Prints the demo plant's raw-material box labels as the reader sends them,
# with what the weighing screen does with each, so they can be sent through
# the demo's reader simulator while `make demo` runs:
#   echo "00000001001" > <demo folder>/leitor
# The box number alone (11 characters) and the whole label (22: a prefix, the
# number, the weight and the day) are both box codes; 16-character codes
# beginning with "R" are traceability labels of a carcass (several of them
# hang on one rack of as many pieces in "Leitor e Balança"). Pallet codes
# ("P" and the pallet key) and grouped labels ("OP"/"RP", the order's or the
# goods receiving's key in 9 digits and the product code in 8) follow the
# boxes; then the boxes already deboned whose material may be returned
# ("&Retornar Matéria-Prima" on the order named) with the returns made so
# far, and the hook racks ("G" codes).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/cluster-users.sh"
use_cluster
"$repo/scripts/pg.sh" start >/dev/null
"$repo/scripts/pg.sh" load >/dev/null

"$repo/scripts/pg.sh" psql -X -q -P footer=off -c "
SELECT l.numero_caixa AS \"código\",
       CASE WHEN l.numero_caixa NOT LIKE 'R%' THEN 'AB' || l.numero_caixa || lpad(round(l.peso * 100)::text, 6, '0')
            || to_char(l.data_producao, 'DDD') END AS \"etiqueta completa\",
       p.codigo_produto || ' ' || p.descricao AS produto,
       to_char(l.data_validade, 'DD/MM/YYYY') AS validade,
       CASE WHEN l.cancelado = 1 THEN 'cancelada (consumida): recusada'
            WHEN l.expedido = 1 THEN 'expedida: recusada'
            WHEN EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa d WHERE d.id_lote_entrada = l.id_lote_entrada)
                 THEN 'já lida na desossa: recusada'
            WHEN EXISTS (SELECT 1 FROM zenta_pec.entrada_desossa_retorno r WHERE r.id_lote_entrada_retorno = l.id_lote_entrada)
                 THEN 'caixa de retorno de matéria-prima'
            WHEN coalesce(l.bloqueado, 0) = 1 THEN 'bloqueada: recusada'
            WHEN l.data_validade::date < current_date AND lp.bloqueia_materia_prima_vencida = 1
                 THEN 'vencida: recusada'
            WHEN l.numero_caixa LIKE 'R%' AND 1 = CASE substr(l.numero_caixa, 15, 2)
                 WHEN '11' THEN r.a1 WHEN '12' THEN r.a2 WHEN '13' THEN r.a3
                 WHEN '21' THEN r.b1 WHEN '22' THEN r.b2 WHEN '23' THEN r.b3 END
                 THEN 'parte já lida: recusada'
            WHEN l.numero_caixa LIKE 'R%' THEN 'rastreabilidade da carcaça ' || substr(l.numero_caixa, 2, 13)::bigint
                 || ', lado ' || substr(l.numero_caixa, 15, 1) || ', peça ' || substr(l.numero_caixa, 16, 1)
            WHEN l.id_gancheira IS NOT NULL THEN 'na gancheira ' || l.id_gancheira || ': recusada (leia a gancheira)'
            ELSE 'em estoque' END AS \"na leitura\"
  FROM zenta_pcp.lote_entrada l
  JOIN zenta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN zenta_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
  LEFT JOIN zenta_pec.registro_abate r ON l.numero_caixa LIKE 'R%'
        AND r.id_registro_abate = substr(l.numero_caixa, 2, 13)::bigint
 ORDER BY l.numero_caixa LIKE 'R%', l.numero_caixa"

"$repo/scripts/pg.sh" psql -X -q -P footer=off -c "
SELECT 'P' || l.id_pallet AS \"pallet\",
       string_agg(DISTINCT p.codigo_produto || ' ' || p.descricao, ', ') AS produtos,
       count(*) AS caixas, sum(l.peso) AS peso,
       CASE WHEN bool_and(li.origem = 'T')
                 THEN 'tendal: pesado em Leitor e Balança, na tela da OP de ' || min(p.codigo_produto) || ' (digite o produto antes)'
            WHEN bool_or(p.forma_movimentacao = 'L') THEN 'caixas de um lote agrupado: leia a etiqueta agrupada'
            ELSE 'inteiro em Leitor, na tela da OP de ' || min(p.codigo_produto) END AS \"na leitura\"
  FROM zenta_pcp.lote_entrada l
  JOIN zenta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  LEFT JOIN zenta_ven.linha li ON li.sequencial_linha = p.sequencial_linha
 WHERE l.id_pallet IS NOT NULL AND l.cancelado = 0
   AND NOT EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa d WHERE d.id_lote_entrada = l.id_lote_entrada)
 GROUP BY l.id_pallet
 ORDER BY l.id_pallet"

"$repo/scripts/pg.sh" psql -X -q -P footer=off -c "
SELECT g.tipo || to_char(g.chave, 'FM000000000') || lpad(g.codigo_produto, 8, '0') AS \"etiqueta agrupada\",
       g.codigo_produto || ' ' || g.descricao AS produto, count(*) AS caixas, sum(g.peso) AS peso,
       'Leitor e Balança, na tela da OP de ' || g.codigo_produto AS \"na leitura\"
  FROM (SELECT 'OP' AS tipo, l.id_tabela_pcp AS chave, p.codigo_produto, p.descricao, l.peso
          FROM zenta_pcp.lote_entrada l
          JOIN zenta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
         WHERE p.forma_movimentacao = 'L' AND l.id_tabela_pcp IS NOT NULL AND l.cancelado = 0 AND l.expedido = 0
        UNION ALL
        SELECT 'RP', i.id_recepcao_produto, p.codigo_produto, p.descricao, l.peso
          FROM zenta_pcp.lote_entrada l
          JOIN zenta_ven.item_recepcao_produto i ON i.id_item_recepcao_produto = l.id_item_recepcao_produto
          JOIN zenta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
         WHERE l.cancelado = 0 AND l.expedido = 0) g
 GROUP BY g.tipo, g.chave, g.codigo_produto, g.descricao
 ORDER BY 1"

echo
echo "Raw-material returns (the box read in the return window of its order, and what went back so far):"
"$repo/scripts/pg.sh" psql -X -q -P footer=off -c "
SELECT l.numero_caixa AS \"código\",
       pr.codigo_produto || ' ' || pr.descricao AS \"retorno na ordem do produto\",
       to_char(d.peso, 'FM999990.000') AS \"peso desossado\",
       to_char(coalesce((SELECT sum(r.peso_retorno) FROM zenta_pec.entrada_desossa_retorno r
                          WHERE r.id_lote_entrada_lido = l.id_lote_entrada), 0), 'FM999990.000') AS \"já retornado\",
       CASE WHEN EXISTS (SELECT 1 FROM zenta_pcp.historico_horas_tabela_pcp h
                          WHERE h.id_tabela_pcp = o.id_tabela_pcp AND h.situacao IN ('A', 'E') AND h.data_fim IS NULL)
            THEN 'retorna' ELSE 'recusada: tabela não ativa' END AS \"no retorno\"
  FROM zenta_pec.pesagem_desossa d
  JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = d.id_lote_entrada
  JOIN zenta_pcp.ordem_producao o ON o.id_ordem_producao = d.id_ordem_producao
  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  JOIN zenta_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
  JOIN zenta_ven.produto pr ON pr.sequencial_produto = d.sequencial_produto
 WHERE lp.utiliza_retorno_materia_prima = 1 AND t.data_programacao = current_date
 ORDER BY l.numero_caixa"

echo
# Hook racks: "G" and the rack id, read in "Leitor" (every box weighed with its
# label's weight in one transaction, or none of them).
"$repo/scripts/pg.sh" psql -X -q -P footer=off -c "
SELECT 'G' || lpad(g.id_gancheira::text, 15, '0') AS \"código\",
       string_agg(l.numero_caixa, ' ' ORDER BY l.id_lote_entrada) AS caixas,
       CASE WHEN g.data_desmontagem IS NOT NULL THEN 'desmontada: recusada'
            WHEN bool_or(EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa d WHERE d.id_lote_entrada = l.id_lote_entrada))
                 THEN 'caixa já lida na desossa: nada gravado'
            WHEN bool_or(l.cancelado = 1) THEN 'já consumida'
            ELSE 'no modo Leitor: uma pesagem por caixa' END AS \"na leitura\"
  FROM zenta_pcp.gancheira g
  LEFT JOIN zenta_pcp.lote_entrada l ON l.id_gancheira = g.id_gancheira
 GROUP BY g.id_gancheira, g.data_desmontagem
 ORDER BY g.id_gancheira"
