-- Raw-material returns on the beef line (which uses them): quarters already
-- deboned this morning under today's first table, whose material may come
-- back from the line. Boxes 00000901001 and 00000902001 were entered into the
-- knuckle (1014, patinho) order, box 00000903001 into the eye round (1015, lagarto) order of
-- the same table; `scripts/etiquetas-demo.sh` lists them. Their products
-- label production boxes, and the supervisor may print second copies of
-- return labels.
UPDATE zenta_ven.produto SET imprimir_etiqueta_producao = 1 WHERE codigo_produto IN ('9001', '9002');
UPDATE zenta_rh.funcionario SET permite_impressao_2_via = 1 WHERE username = 'supervisor';
UPDATE zenta_pcp.item_tabela_pcp SET id_idioma = 1
 WHERE id_tabela_pcp IN (SELECT id_tabela_pcp FROM zenta_pcp.tabela_pcp WHERE id_linha_producao = 1);

INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, data_abate,
       sequencial_produto, peso, quantidade, tipo_movimento, especie_movimento, tipo_embalagem,
       tara_total, tara_embalagem, tara_caixa, codigo_almoxarifado, id_endereco_almoxarifado,
       id_tabela_pcp, id_linha_producao, id_parametro_lote, numero_lote, codigo_sif,
       data_impressa, data_etiqueta, usuario_criacao, nome_terminal, producao, quarteio, origem,
       liberado, cancelado, data_cancelamento, usuario_cancelamento)
SELECT nextval('zenta_pcp.sq_lote_entrada'), c.numero, current_date - 1, current_date + 6, current_date - 1,
       c.produto, c.peso, 1, 30, 'EQA', 1,
       2.0, 0.4, 1.6, 10, 101,
       t.id_tabela_pcp, 1, l.id_parametro_lote, l.numero_lote, e.sif,
       current_date - 1 + time '16:00', current_date - 1 + time '16:30', 'operador', 'QUARTEIO01', 1, 1, 'QA',
       1, 1, current_date + time '07:00', 'operador'
  FROM (VALUES ('00000901001', 24, 95.400), ('00000902001', 24, 90.000), ('00000903001', 25, 88.000))
       c(numero, produto, peso)
  JOIN zenta_pcp.tabela_pcp t ON t.id_linha_producao = 1 AND t.data_programacao = current_date AND t.prioridade = 1
  JOIN zenta_pcp.parametro_lote l ON l.codigo_empresa = 1 AND l.numero_lote = to_char(current_date, 'YYYYMMDD')
 CROSS JOIN zenta_fis.empresa e
 WHERE e.codigo_empresa = 1
 ORDER BY c.numero;

-- Their weighings: each box weighed whole into its order.
INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, usuario,
       sequencial_produto, data_movimento, forma_entrada, id_lote_entrada, nome_terminal)
SELECT nextval('zenta_pec.sq_pesagem_desossa'),
       (SELECT coalesce(max(d.numero), 0) FROM zenta_pec.pesagem_desossa d WHERE d.id_ordem_producao = o.id_ordem_producao)
         + row_number() OVER (PARTITION BY o.id_ordem_producao ORDER BY l.numero_caixa),
       l.peso, o.id_ordem_producao, 'operador', o.sequencial_produto,
       current_date + time '07:00', 'L', l.id_lote_entrada, 'DESOSSA01'
  FROM (VALUES ('00000901001', '1014'), ('00000902001', '1014'), ('00000903001', '1015')) c(numero, produto)
  JOIN zenta_pcp.lote_entrada l ON l.numero_caixa = c.numero
  JOIN zenta_pcp.tabela_pcp t ON t.id_linha_producao = 1 AND t.data_programacao = current_date AND t.prioridade = 1
  JOIN zenta_pcp.ordem_producao o ON o.id_tabela_pcp = t.id_tabela_pcp
  JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto AND p.codigo_produto = c.produto;
