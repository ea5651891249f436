-- Pallets and grouped lots of cuts for the weighing screen, read with the
-- codes `scripts/etiquetas-demo.sh` prints:
--   P100001  four boxes of 1008 ACÉM: an ordinary pallet, read whole in the
--            screen of today's first 1008 order ("Leitor", not weighed again);
--   P100002  three boxes of 1003 CONTRA-FILÉ of 10, 20 and 30 kg, a product of
--            the hanging rail: a pallet-rail feed in "Leitor e Balança", the
--            weight on the scale shared over its boxes (1003's screen);
--   P100003  two boxes of 1008 and two of 1009 PALETA: an ordinary pallet of
--            two products (1008's screen);
--   OP000000482 00001006  the grouped label of the 10, 12 and 15 kg boxes of
--            1006 FRALDINHA (moved by lot) made by today's second beef table
--            (the 10 and 12 kg on pallet 100004, the 15 kg on 100005),
--            weighed in "Leitor e Balança" (1006's screen, F3 in the label
--            field searches them);
--   RP000070001 00001006  the grouped label of goods receiving 70001: boxes
--            of 1006 of 14 and 16 kg received from a supplier.

-- Product lines: the contra-filé hangs on the rail; the fraldinha is moved by lot.
INSERT INTO zenta_ven.linha (sequencial_linha, descricao, origem) VALUES (1, 'CÂMARA', 'C'), (2, 'TENDAL', 'T');
UPDATE zenta_ven.produto SET sequencial_linha = CASE codigo_produto WHEN '1003' THEN 2 ELSE 1 END
 WHERE codigo_produto BETWEEN '1001' AND '1015' OR codigo_produto IN ('9001', '9002');
UPDATE zenta_ven.produto SET forma_movimentacao = 'L' WHERE codigo_produto = '1006';

INSERT INTO zenta_pcp.pallet (id_pallet, data_montagem, desmontar_automatico)
SELECT p, current_date - 1 + time '18:00', 0 FROM generate_series(100001, 100005) p;

INSERT INTO zenta_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, tipo_recepcao)
VALUES (70001, 1, current_date - 1, 'N');
INSERT INTO zenta_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, peso,
       quantidade, numero_caixa)
VALUES (70001, 70001, 6, 14.000, 1, '00007000101'), (70002, 70001, 6, 16.000, 1, '00007000201');

-- The boxes, labelled as those of 080_caixas.sql; c.tabela is the priority
-- of today's beef table that made the box.
INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, data_abate,
       sequencial_produto, peso, quantidade, tipo_movimento, especie_movimento, tipo_embalagem,
       tara_total, tara_embalagem, tara_caixa, codigo_almoxarifado, id_endereco_almoxarifado,
       id_tabela_pcp, id_linha_producao, id_parametro_lote, numero_lote, codigo_sif,
       data_impressa, data_etiqueta, usuario_criacao, nome_terminal, producao, quarteio, origem,
       liberado, id_pallet, data_montagem_pallet, id_item_recepcao_produto)
SELECT nextval('zenta_pcp.sq_lote_entrada'),
       coalesce(c.numero, to_char(nextval('zenta_pcp.sq_numero_caixa'), 'FM00000000') || '001'),
       current_date - 1, current_date + 6, current_date - 1,
       c.produto, c.peso, 1, 30, 'EQA', 1,
       2.0, 0.4, 1.6, 10, 101,
       t.id_tabela_pcp, 1, l.id_parametro_lote, l.numero_lote, e.sif,
       current_date - 1 + time '17:00', current_date - 1 + time '17:00' + c.n * interval '40 seconds',
       'operador', 'DESOSSA02', 1, 0, NULL,
       1, c.pallet, CASE WHEN c.pallet IS NOT NULL THEN current_date - 1 + time '18:00' END, c.item
  FROM (VALUES (1, 8, 24.500, 100001, 1, NULL::varchar, NULL::numeric),
               (2, 8, 25.100, 100001, 1, NULL, NULL),
               (3, 8, 23.800, 100001, 1, NULL, NULL),
               (4, 8, 26.050, 100001, 1, NULL, NULL),
               (5, 3, 10.000, 100002, 1, NULL, NULL),
               (6, 3, 20.000, 100002, 1, NULL, NULL),
               (7, 3, 30.000, 100002, 1, NULL, NULL),
               (8, 8, 31.200, 100003, 1, NULL, NULL),
               (9, 8, 29.900, 100003, 1, NULL, NULL),
               (10, 9, 27.450, 100003, 1, NULL, NULL),
               (11, 9, 28.300, 100003, 1, NULL, NULL),
               (12, 6, 10.000, 100004, 2, NULL, NULL),
               (13, 6, 12.000, 100004, 2, NULL, NULL),
               (14, 6, 15.000, 100005, 2, NULL, NULL),
               (15, 6, 14.000, NULL, NULL, '00007000101', 70001),
               (16, 6, 16.000, NULL, NULL, '00007000201', 70002))
       c(n, produto, peso, pallet, tabela, numero, item)
  LEFT JOIN zenta_pcp.tabela_pcp t ON t.id_linha_producao = 1 AND t.data_programacao = current_date
                                  AND t.prioridade = c.tabela
  JOIN zenta_pcp.parametro_lote l ON l.codigo_empresa = 1 AND l.numero_lote = to_char(current_date, 'YYYYMMDD')
 CROSS JOIN zenta_fis.empresa e
 WHERE e.codigo_empresa = 1
 ORDER BY c.n;
