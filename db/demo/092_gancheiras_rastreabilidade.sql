-- Hook racks and traceability labels for the reader (`make demo-etiquetas`
-- lists them): racks of hindquarters read whole in "Leitor" ("G" and the
-- rack id: every box recorded in one transaction, or none), and the
-- traceability labels of yesterday's carcasses to hang on one rack of
-- several pieces in "Leitor e Balança" (the label reading summary counts
-- them down; the rack's weight is then shared over its pieces).

-- Boxes 501 to 506 of the line (numbered apart from the boxes the
-- sequence numbers): hindquarters of yesterday's slaughter.
INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, data_abate,
       sequencial_produto, peso, quantidade, tipo_movimento, especie_movimento, tipo_embalagem,
       tara_total, tara_embalagem, tara_caixa, codigo_almoxarifado, id_endereco_almoxarifado,
       id_tabela_pcp, id_linha_producao, id_parametro_lote, numero_lote, codigo_sif,
       data_impressa, data_etiqueta, usuario_criacao, nome_terminal, producao, quarteio, origem, liberado)
SELECT nextval('zenta_pcp.sq_lote_entrada'),
       to_char(486 + c.n, 'FM00000000') || '001',
       current_date - 1, current_date + 6, current_date - 1,
       24, c.peso, 1, 30, 'EQA', 1,
       2.0, 0.4, 1.6, 10, 101,
       t.id_tabela_pcp, 1, l.id_parametro_lote, l.numero_lote, e.sif,
       current_date - 1 + time '16:30', current_date - 1 + time '16:30' + c.n * interval '40 seconds',
       'operador', 'QUARTEIO01', 1, 1, 'QA', 1
  FROM (VALUES (15, 95.150), (16, 96.020), (17, 94.780), (18, 95.600), (19, 93.940), (20, 96.310)) c(n, peso)
  JOIN zenta_pcp.tabela_pcp t ON t.id_linha_producao = 1 AND t.data_programacao = current_date AND t.prioridade = 1
  JOIN zenta_pcp.parametro_lote l ON l.codigo_empresa = 1 AND l.numero_lote = to_char(current_date, 'YYYYMMDD')
 CROSS JOIN zenta_fis.empresa e
 WHERE e.codigo_empresa = 1
 ORDER BY c.n;

-- Rack 501 holds boxes 501 to 503; rack 502 was dismantled yesterday; rack
-- 503 holds boxes 504 to 506, of which box 506 was already weighed (and so
-- consumed) on the line: the rack is refused at its third box and nothing
-- of it stays.
INSERT INTO zenta_pcp.gancheira (id_gancheira, sequencial_produto, data_criacao, usuario_criacao,
       data_desmontagem, usuario_desmontagem)
VALUES (501, 24, current_date - 1 + time '17:00', 'operador', NULL, NULL),
       (502, 24, current_date - 2 + time '17:00', 'operador', current_date - 1 + time '09:15', 'supervisor'),
       (503, 24, current_date - 1 + time '17:05', 'operador', NULL, NULL);
UPDATE zenta_pcp.lote_entrada l
   SET id_gancheira = CASE WHEN l.numero_caixa < '00000504001' THEN 501 ELSE 503 END, quantidade_gancheira = 3
 WHERE l.numero_caixa BETWEEN '00000501001' AND '00000506001';

INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, usuario,
       sequencial_produto, data_movimento, forma_entrada, id_lote_entrada, etiqueta_rastreabilidade, nome_terminal)
SELECT nextval('zenta_pec.sq_pesagem_desossa'), 2, 11.870, o.id_ordem_producao, 'operador', o.sequencial_produto,
       current_date + time '06:50', 'L', l.id_lote_entrada, l.numero_caixa, 'DESOSSA01'
  FROM zenta_pcp.lote_entrada l
  JOIN zenta_pcp.tabela_pcp t ON t.id_linha_producao = 1 AND t.data_programacao = current_date AND t.prioridade = 2
  JOIN zenta_pcp.ordem_producao o ON o.id_tabela_pcp = t.id_tabela_pcp
  JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto AND p.codigo_produto = '1008'
 WHERE l.numero_caixa = '00000506001';
UPDATE zenta_pcp.lote_entrada
   SET cancelado = 1, data_cancelamento = current_date + time '06:50', usuario_cancelamento = 'operador'
 WHERE numero_caixa = '00000506001';

-- The hindquarters (piece 1) of side A of carcasses 2 and 3 and of side B
-- of carcass 1, in stock under their traceability labels, beside carcass
-- 1's side A of db/demo/085_etiquetas_caixa.sql: four hindquarters to hang
-- on one rack. The forequarter (piece 3) of side A of carcass 2 is in stock
-- too, but its part was already read on another line (flag A3).
INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, data_abate,
       sequencial_produto, peso, quantidade, tipo_movimento, especie_movimento, tipo_embalagem,
       tara_total, codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, codigo_sif,
       data_etiqueta, usuario_criacao, nome_terminal, producao, liberado)
SELECT nextval('zenta_pcp.sq_lote_entrada'), 'R' || lpad(r.id_registro_abate::text, 13, '0') || c.banda || c.peca,
       current_date - 1, current_date + 6, r.data_abate, c.produto, c.peso, 1, 30, 'EQA', 1,
       0, 10, 101, 1, e.sif, current_date - 1 + time '17:10', 'operador', 'QUARTEIO01', 0, 1
  FROM (VALUES (100000000002, 1, 1, 24, 62.100), (100000000003, 1, 1, 24, 60.850),
               (100000000001, 2, 1, 24, 61.040), (100000000002, 1, 3, 25, 57.400)) c(registro, banda, peca, produto, peso)
  JOIN zenta_pec.registro_abate r ON r.id_registro_abate = c.registro
 CROSS JOIN zenta_fis.empresa e
 WHERE e.codigo_empresa = 1
 ORDER BY c.registro, c.banda, c.peca;
UPDATE zenta_pec.registro_abate SET a3 = 1 WHERE id_registro_abate = 100000000002;

-- The yield parameters of traceability labels: the hindquarter is the
-- raw material of the piece 1 ("Traseiro"), the forequarter of the piece 3
-- ("Dianteiro").
INSERT INTO zenta_pcp.familia (id_familia, descricao, referencia_rastreabilidade)
VALUES (6, 'TRASEIRO BOVINO', 1), (7, 'DIANTEIRO BOVINO', 3);
INSERT INTO zenta_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (6, 24), (7, 25);
