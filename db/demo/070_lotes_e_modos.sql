-- Lots of the demo plant with their logins, species and families, and the
-- orders' entry settings that let every mode of the weighing screen be tried
-- on the terminal DESOSSA01 (db/README.md, "The demo plant's weighing screen").

-- The day's lots (050_producao.sql) serve every line of company 1: both
-- logins, cattle and pigs, every family. Two more lots: buffalo, offered to
-- "operador" only, and pigs from a partner plant; one lot for company 2.
-- No lot lists sheep, so the screen never offers that species.
INSERT INTO zenta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao) VALUES
  (100, 1, '5001', 'LOTE BUBALINOS - ABATE PRÓPRIO'),
  (101, 1, '5002', 'LOTE SUÍNOS - FRIGORÍFICO PARCEIRO'),
  (102, 2, '6001', 'LOTE BOVINOS - FILIAL ENCANTADO');

INSERT INTO zenta_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
SELECT l.id_parametro_lote, u.usuario
  FROM zenta_pcp.parametro_lote l CROSS JOIN (VALUES ('operador'), ('supervisor')) u(usuario)
 WHERE l.id_parametro_lote < 100
UNION ALL VALUES (100, 'operador'), (101, 'operador'), (101, 'supervisor'), (102, 'supervisor');

INSERT INTO zenta_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado)
SELECT l.id_parametro_lote, e.id
  FROM zenta_pcp.parametro_lote l CROSS JOIN (VALUES (1), (3)) e(id)
 WHERE l.id_parametro_lote < 100
UNION ALL VALUES (100, 2), (101, 3), (102, 1);

INSERT INTO zenta_pcp.familia_lote (id_familia, id_parametro_lote)
SELECT f.id_familia, l.id_parametro_lote
  FROM zenta_pcp.parametro_lote l CROSS JOIN zenta_pcp.familia f
 WHERE l.id_parametro_lote < 100
UNION ALL VALUES (1, 100), (2, 101), (1, 102);

-- Entry modes. An order with a slaughter date opens in "Leitor"; without
-- one, a line's default 'B' opens in "Balança" and 'M' in "Manual". Once a
-- product is typed, the stock control of the plant (version 2) picks the
-- mode by the order: labels not read ("Balança"), read without weighing
-- again ("Leitor"), or read and weighed ("Leitor e Balança").
--   line 1, beef: picanha (the list's first order) without a slaughter date
--     and without label reading, the scale mode; cuts 1002 to 1007 and the
--     ribs 1011 (hung on rods in a container) read and weighed; the other
--     cuts read only;
--   line 2, pork: no slaughter dates, no label reading;
--   line 5, offal (default 'M', listed with stock control version 1): no
--     slaughter dates, so "Manual" for an operator with the manual rights
--     and "Balança" for the supervisor.
UPDATE zenta_pcp.ordem_producao o
   SET data_abate = NULL, ignora_leitura_etiqueta = 1
  FROM zenta_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp = o.id_tabela_pcp
   AND ((t.id_linha_producao = 1 AND o.sequencial_produto = 1) OR t.id_linha_producao = 2);
UPDATE zenta_pcp.ordem_producao o
   SET ignora_pesagem_conferencia = 1
  FROM zenta_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp = o.id_tabela_pcp
   AND t.id_linha_producao = 1 AND o.sequencial_produto BETWEEN 8 AND 15 AND o.sequencial_produto <> 11;
UPDATE zenta_pcp.ordem_producao o
   SET data_abate = NULL
  FROM zenta_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.id_linha_producao = 5;
