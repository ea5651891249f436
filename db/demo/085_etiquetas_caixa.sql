-- Raw-material labels for the reader: the quarters of db/demo/080_caixas.sql
-- are raw material of the beef family, today's beef orders take yesterday's
-- slaughter lot, and more boxes show every refusal of the label reading:
-- one expiring today (accepted), one expired yesterday and one past its
-- date by a week (refused where the line blocks expired raw material), one
-- shipped, one already deboned this morning, one blocked by quality
-- control with its history. `scripts/etiquetas-demo.sh` prints their codes.

-- The quarters are the raw material of the beef cuts: family 1 takes them
-- (stock control version 1 weighs a box's own product when it belongs to
-- the order's family), and each has one composition row, its main cut (the
-- hindquarter the rump, the forequarter the chuck), so a company that lets
-- a box's product stand for the order's (reclassification) reads it into
-- those orders with version 2. Boxes read in "Leitor e Balança" are weighed
-- again on the scale for the cold loss, without a traceability label.
INSERT INTO zenta_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (1, 24), (1, 25);
INSERT INTO zenta_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (24, 2, 1), (25, 8, 1);
UPDATE zenta_pcp.parametros SET utiliza_quebra_frio_desossa = 1 WHERE codigo_empresa = 1;

-- Today's beef orders take the carcasses of yesterday's slaughter lot.
INSERT INTO zenta_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate)
SELECT o.id_ordem_producao, 1
  FROM zenta_pcp.ordem_producao o
  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
 WHERE t.id_linha_producao = 1 AND t.data_programacao = current_date;

-- The beef line refuses raw material past its expiry date.
UPDATE zenta_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1 WHERE id_linha_producao = 1;

-- Boxes 9 to 14 of the line, numbered as those of 080_caixas.sql.
INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, data_abate,
       sequencial_produto, peso, quantidade, tipo_movimento, especie_movimento, tipo_embalagem,
       tara_total, tara_embalagem, tara_caixa, codigo_almoxarifado, id_endereco_almoxarifado,
       id_tabela_pcp, id_linha_producao, id_parametro_lote, numero_lote, codigo_sif,
       data_impressa, data_etiqueta, usuario_criacao, nome_terminal, producao, quarteio, origem,
       liberado, expedido, bloqueado)
SELECT nextval('zenta_pcp.sq_lote_entrada'),
       to_char(nextval('zenta_pcp.sq_numero_caixa'), 'FM00000000') || '001',
       current_date - 1, c.validade, current_date - 1,
       c.produto, c.peso, 1, 30, 'EQA', 1,
       2.0, 0.4, 1.6, 10, 101,
       t.id_tabela_pcp, 1, l.id_parametro_lote, l.numero_lote, e.sif,
       current_date - 1 + time '16:00', current_date - 1 + time '16:00' + c.n * interval '40 seconds',
       'operador', 'QUARTEIO01', 1, 1, 'QA',
       1, c.expedido, c.bloqueado
  FROM (VALUES (9, 24, 97.300, current_date, 0, NULL::numeric),     -- expires today
               (10, 25, 86.950, current_date - 1, 0, NULL),         -- expired yesterday
               (11, 24, 93.120, current_date - 7, 0, NULL),         -- expired a week ago
               (12, 24, 96.480, current_date + 6, 1, NULL),         -- shipped
               (13, 25, 89.770, current_date + 6, 0, NULL),         -- deboned this morning
               (14, 24, 94.005, current_date + 6, 0, 1))            -- blocked by quality control
       c(n, produto, peso, validade, expedido, bloqueado)
  JOIN zenta_pcp.tabela_pcp t ON t.id_linha_producao = 1 AND t.data_programacao = current_date AND t.prioridade = 1
  JOIN zenta_pcp.parametro_lote l ON l.codigo_empresa = 1 AND l.numero_lote = to_char(current_date, 'YYYYMMDD')
 CROSS JOIN zenta_fis.empresa e
 WHERE e.codigo_empresa = 1
 ORDER BY c.n;

-- Box 13 was weighed on the line this morning, and that weighing consumed it.
INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, usuario,
       sequencial_produto, data_movimento, forma_entrada, id_lote_entrada, nome_terminal)
SELECT nextval('zenta_pec.sq_pesagem_desossa'), 1, 12.340, o.id_ordem_producao, 'operador', o.sequencial_produto,
       current_date + time '06:45', 'L', l.id_lote_entrada, 'DESOSSA01'
  FROM zenta_pcp.lote_entrada l
  JOIN zenta_pcp.tabela_pcp t ON t.id_linha_producao = 1 AND t.data_programacao = current_date AND t.prioridade = 2
  JOIN zenta_pcp.ordem_producao o ON o.id_tabela_pcp = t.id_tabela_pcp
  JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto AND p.codigo_produto = '1008'
 WHERE l.numero_caixa = '00000013001';
UPDATE zenta_pcp.lote_entrada
   SET cancelado = 1, data_cancelamento = current_date + time '06:45', usuario_cancelamento = 'operador'
 WHERE numero_caixa = '00000013001';

-- Box 14 is held by quality control.
INSERT INTO zenta_pcp.bloqueio_lote_entrada (id_bloqueio_lote_entrada, id_lote_entrada, codigo_setor, setor,
       codigo_motivo, motivo, data_bloqueio)
SELECT nextval('zenta_pcp.sq_bloqueio_lote_entrada'), l.id_lote_entrada, 4, 'QUALIDADE', 12, 'TEMPERATURA ELEVADA',
       current_date + time '05:50'
  FROM zenta_pcp.lote_entrada l
 WHERE l.numero_caixa = '00000014001';

-- Traceability labels of yesterday's carcass 1 ("R", its 13-digit slaughter
-- record, band and piece): the received hindquarter and forequarter of side
-- A, in stock under their label. Codes of 16 characters are box numbers whole.
INSERT INTO zenta_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao)
VALUES (3, 16, 'RASTREABILIDADE');
INSERT INTO zenta_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
       coluna_relacionada, posicao, qtd_digitos)
VALUES (7, 3, 'NUMERO_CAIXA', 1, 16);

INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, data_abate,
       sequencial_produto, peso, quantidade, tipo_movimento, especie_movimento, tipo_embalagem,
       tara_total, codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, codigo_sif,
       data_etiqueta, usuario_criacao, nome_terminal, producao, liberado)
SELECT nextval('zenta_pcp.sq_lote_entrada'), 'R' || lpad(r.id_registro_abate::text, 13, '0') || '1' || c.peca,
       current_date - 1, current_date + 6, r.data_abate, c.produto, c.peso, 1, 30, 'EQA', 1,
       0, 10, 101, 1, e.sif, current_date - 1 + time '17:00', 'operador', 'QUARTEIO01', 0, 1
  FROM (VALUES (1, 24, 61.300), (3, 25, 58.950)) c(peca, produto, peso)
 CROSS JOIN zenta_pec.registro_abate r
 CROSS JOIN zenta_fis.empresa e
 WHERE r.id_registro_abate = 100000000001 AND e.codigo_empresa = 1
 ORDER BY c.peca;
