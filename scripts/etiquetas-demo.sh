#!/usr/bin/env bash
# Prints the demo plant's raw-material box labels as the reader sends them,
# with what the weighing screen does with each, so they can be sent through
# the demo's reader simulator while `make demo` runs:
#   echo "00000001001" > <demo folder>/leitor
# The box number alone (11 characters) and the whole label (22: a prefix, the
# number, the weight and the day) are both box codes; 16-character codes
# beginning with "R" are traceability labels of a carcass. Pallet codes ("P"
# and the pallet key) and grouped labels ("OP"/"RP", the order's or the goods
# receiving's key in 9 digits and the product code in 8) follow the boxes.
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
            WHEN coalesce(l.bloqueado, 0) = 1 THEN 'bloqueada: recusada'
            WHEN l.data_validade::date < current_date AND lp.bloqueia_materia_prima_vencida = 1
                 THEN 'vencida: recusada'
            WHEN l.numero_caixa LIKE 'R%' THEN 'rastreabilidade da carcaça ' || substr(l.numero_caixa, 2, 13)::bigint
            ELSE 'em estoque' END AS \"na leitura\"
  FROM zenta_pcp.lote_entrada l
  JOIN zenta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN zenta_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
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
