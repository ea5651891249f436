-- What the demo plant's weighing screen works with: operators with and
-- without the manual rights, species, typification and quality, warehouses
-- and their addresses, materials, product tares and average weights,
-- industrial containers, and the companies' weighing parameters.

UPDATE zenta.config_zenta SET imprimir_etq_quarteio = 1, arquivo_balanca_desossa = NULL;
UPDATE zenta_fis.empresa SET sif = CASE codigo_empresa WHEN 1 THEN '1234' ELSE '4321' END;

-- "operador" may weigh by hand and switch the automatic weighing; the
-- supervisor may not weigh by hand. The third has no login.
INSERT INTO zenta_rh.funcionario (id_funcionario, nome, username, permite_pesagem_desossa_manual,
       pesagem_desossa_manual, permitir_pesagem_desossa_aut, pesagem_desossa_leitor)
VALUES (1, 'JOÃO CARLOS DA SILVA', 'operador', 1, 1, 1, 1),
       (2, 'MARIA APARECIDA SOUZA', 'supervisor', 0, 0, 1, 0),
       (3, 'PEDRO HENRIQUE LIMA', NULL, 1, 1, 1, 1);

INSERT INTO zenta_pec.especie_gado VALUES (1, 'BOVINO'), (2, 'BUBALINO'), (3, 'SUÍNO'), (4, 'OVINO');
INSERT INTO zenta_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto, sigla) VALUES
  (1, 'MACHO INTEIRO', 0, 'M'), (2, 'MACHO CASTRADO', 0, 'C'), (3, 'NOVILHA', 0, 'N'),
  (4, 'VACA', 2.5, 'V'), (5, 'TOURO', 5, 'T');
INSERT INTO zenta_pec.qualidade_carcaca VALUES (1, 'PRIMEIRA'), (2, 'SEGUNDA'), (3, 'INDUSTRIAL');
INSERT INTO zenta_pec.parametros (codigo_empresa, habilitado_ue) VALUES (1, 0), (2, 0);

-- The weighings of the plant's history (050_producao.sql) carry the species
-- of their cut (pork cuts and the sausage from pigs, the rest from cattle)
-- and a carcass quality, mostly PRIMEIRA, as the screen records them: the
-- analytic report lists their weights.
UPDATE zenta_pec.pesagem_desossa
   SET id_especie_gado = CASE WHEN sequencial_produto IN (16, 17, 18, 19, 23) THEN 3 ELSE 1 END,
       id_qualidade_carcaca = (ARRAY[1, 1, 1, 2, 2, 3])[1 + ((id_ordem_producao + numero * 5) % 6)::int];

-- The lines' production warehouses and addresses (db/demo/050_producao.sql
-- names them), and the warehouse where returns wait for quality control.
INSERT INTO zenta_mat.almoxarifado (codigo_almoxarifado, descricao, devolucao) VALUES
  (10, 'ALMOXARIFADO DE PRODUÇÃO', 0),
  (20, 'CÂMARA DE CONGELADOS', 0),
  (30, 'ALMOXARIFADO DE INDUSTRIALIZADOS', 0),
  (90, 'DEVOLUÇÃO - CONTROLE DE QUALIDADE', 1);
INSERT INTO zenta_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, busca, descricao) VALUES
  (101, 10, 'PRD.01.01', 'DESOSSA BOVINOS - DOCA 1'),
  (104, 10, 'PRD.01.02', 'DESOSSA BOVINOS - DOCA 2'),
  (102, 10, 'PRD.02.01', 'DESOSSA SUÍNOS'),
  (103, 10, 'PRD.03.01', 'MIÚDOS'),
  (111, 10, 'PRD.09.01', 'FILIAL ENCANTADO - DESOSSA'),
  (201, 20, 'CON.01.01', 'TÚNEL 1'),
  (202, 20, 'CON.01.02', 'TÚNEL 2'),
  (301, 30, 'IND.01.01', 'EXPEDIÇÃO DE INDUSTRIALIZADOS'),
  (901, 90, 'DEV.01.01', 'QUARENTENA');
INSERT INTO zenta_ven.parametros (codigo_empresa, almoxarifado_devolucao) VALUES (1, 90), (2, 90);

INSERT INTO zenta_mat.tipo_movimentacao VALUES (30, 'Entrada de quarteio', 'EQA');

-- Weight limits: from 25% of the product's average weight up to twice it,
-- so that the demo scale's box (12.345 kg, 8.750 kg on the network scale)
-- can be recorded for a cut. Company 1 lets the operator type the tares;
-- company 2 fixes them.
UPDATE zenta_pcp.parametros SET
       exige_produto_materia_prima_op = 0, utiliza_controle_producao = 0,
       limite_peso_minimo = 25, limite_peso_maximo = 100,
       hora_inicio_dia = CASE codigo_empresa WHEN 2 THEN '05:00' END,
       tipo_mov_quarteio_entrada = 30, especie_relacionada_quarteio = 'EQA', utiliza_quebra_frio_desossa = 0,
       pecas_maxima_gancheira = CASE codigo_empresa WHEN 1 THEN 8 ELSE 6 END,
       tara_fixa_desossa = CASE codigo_empresa WHEN 1 THEN 0 ELSE 1 END,
       tara_carretilha = 3.3, tara_gancheira = 2.0;

INSERT INTO zenta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
VALUES (1, '00000000', 1), (2, '00000000', 0);

INSERT INTO zenta_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) VALUES
  (1, 1, 'BANDEJA INOX', 1.2),
  (2, 2, 'CAIXA PLÁSTICA 60L', 2.8),
  (3, 3, 'CARRINHO INOX', 18.5);

-- One material per product, labelled with the box layout.
INSERT INTO zenta_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, codigo_unidade_medida)
VALUES (26, '1016', 'PICANHA BOVINA PORCIONADA', 'P', 'KG');
INSERT INTO zenta_mat.material (codigo_material, descricao, id_layout_exp)
SELECT sequencial_produto, descricao, 1 FROM zenta_ven.produto;

-- Average weights and tares: boxed cuts in a plastic box on the trolley,
-- quarters on a hook rack with a balance beam, ribs and pork belly hung on
-- rods in an industrial container.
UPDATE zenta_ven.produto p SET codigo_material = p.sequencial_produto,
       peso_bruto = v.peso_bruto, tara_carretilha = v.tara_carretilha,
       tara_gancheira = v.tara_gancheira, tara_balancim = v.tara_balancim
  FROM (VALUES (1, 15, 20, 0.8, 0, 0), (16, 19, 15, 0.8, 0, 0), (20, 20, 10, 0, 0, 0), (21, 21, 8, 0.8, 0, 0),
               (22, 22, 0.056, 0, 0, 0), (23, 23, 5, 0.8, 0, 0), (24, 24, 60, 0, 4.5, 1.25),
               (25, 25, 50, 0, 4.5, 1.25), (26, 26, 20, 0.8, 0, 0))
       v(primeiro, ultimo, peso_bruto, tara_carretilha, tara_gancheira, tara_balancim)
 WHERE p.sequencial_produto BETWEEN v.primeiro AND v.ultimo;
UPDATE zenta_ven.produto SET utiliza_recipiente_industrial = 1,
       tara_vara = CASE sequencial_produto WHEN 11 THEN 0.5 ELSE 0.45 END
 WHERE sequencial_produto IN (11, 18);

-- The portioned picanha is the whole one, repacked.
INSERT INTO zenta_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (26, 1, 1);

-- Raw materials of each family: what the family's production tables make.
INSERT INTO zenta_pcp.familia_materia_prima (id_familia, codigo_material)
SELECT DISTINCT t.id_familia, p.codigo_material
  FROM zenta_pcp.tabela_pcp t
  JOIN zenta_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
  JOIN zenta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE t.id_familia IS NOT NULL;

-- The hamburger's sheet: chuck, which production may replace by shoulder
-- or shank, and the fat trimmings of the pork belly.
INSERT INTO zenta_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto, descricao)
VALUES (1, 22, 'HAMBÚRGUER BOVINO 56G');
INSERT INTO zenta_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, quantidade, alteracao_producao)
VALUES (1, 1, 8, 0.045, 1), (2, 1, 18, 0.011, 0);
INSERT INTO zenta_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item_sub, id_ficha_tecnica_item, codigo_material)
VALUES (1, 1, 9), (2, 1, 10);
UPDATE zenta_pcp.item_tabela_pcp SET id_ficha_tecnica = 1 WHERE sequencial_produto = 22;
