-- Yesterday's slaughter behind the demo boxes: one lot of three carcasses
-- (young steers, 24 to 30 months) from a Brazilian procedence listed for the
-- European Union; each raw-material box of db/demo/080_caixas.sql is a
-- quarter of side A of one carcass, so boxes 1 and 4, 2 and 5, 3 and 6 come
-- from the same animal. The carcasses matured 30 hours in chamber 3 with pH
-- 5.7 and no anomaly, so they meet what the beef orders' destination asks.

UPDATE zenta_mat.almoxarifado SET codigo_empresa = 1;

INSERT INTO zenta_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, mercado_interno)
VALUES (10, 'BR-UE', 'BRASIL - LISTA TRACES', 'P', 0),
       (11, 'BR', 'BRASIL - NÃO HABILITADO', 'P', 0);
INSERT INTO zenta_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir,
       exige_classificacao_chile, classificacoes_permitidas)
VALUES (1, 10, 1, 0, NULL), (1, 11, 1, 0, NULL),
       (2, 10, 1, 0, NULL), (2, 11, 0, 0, NULL),
       (3, 10, 1, 1, 'V;A;B');

INSERT INTO zenta_pec.idade (id_idade, descricao, meses_inicio, meses_fim)
VALUES (1, 'DENTE DE LEITE', 0, 24), (2, '2 DENTES', 24, 30), (3, '4 DENTES', 30, 36), (4, 'BOCA CHEIA', 36, 99);
INSERT INTO zenta_pec.dia (id_dia, numero_dia) VALUES (1, '1'), (2, '2'), (3, '3');

INSERT INTO zenta_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, sequencia, data_abate, id_destino_abate)
VALUES (1, 1, to_char(current_date - 1, 'YYYYMMDD'), 1, current_date - 1, 10);

INSERT INTO zenta_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, sequencia_abate,
       data_abate, numero_brinco, id_idade, id_dia, id_especie_gado, sexo, peso_a, peso_b,
       procedencia_final, procedencia_final_b, classificacao_chile_a, classificacao_chile_b, resultado_classificacao)
SELECT 100000000000 + n, 5000 + n, 1, n, current_date - 1, 'BR' || lpad((77000 + n)::text, 13, '0'), 2, 1 + (n - 1) % 3, 1,
       'M', 120 + n, 119 + n, 10, 10, 'V', 'V', 'EX'
  FROM generate_series(1, 3) n;

INSERT INTO zenta_pcp.quarteio (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto,
       id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca,
       id_registro_abate, banda, origem, nome_terminal, id_lote_entrada)
SELECT nextval('zenta_pcp.sq_quarteio'), l.codigo_almoxarifado, l.id_endereco_almoxarifado, l.sequencial_produto,
       5000 + c.carcaca, l.data_etiqueta, l.peso, l.tara_total, 'operador', 1, 'Q',
       CASE l.sequencial_produto WHEN 24 THEN 1 ELSE 3 END, 100000000000 + c.carcaca, 1, 'D', 'QUARTEIO01',
       l.id_lote_entrada
  FROM (VALUES ('00000001001', 1), ('00000002001', 2), ('00000003001', 3),
               ('00000004001', 1), ('00000005001', 2), ('00000006001', 3)) c(numero_caixa, carcaca)
  JOIN zenta_pcp.lote_entrada l ON l.numero_caixa = c.numero_caixa;

INSERT INTO zenta_mat.camara (id_camara, numero_camara, descricao)
VALUES (1, '01', 'RESFRIAMENTO 1'), (3, '03', 'MATURAÇÃO');
INSERT INTO zenta_pec.historico_abertura_camara (id_historico_abertura_camara, id_camara, data_fechamento_camara,
       data_abertura_camara, data_abate, maturacao)
VALUES (1, 3, current_date - 1 + time '14:00', current_date + time '20:00', current_date - 1, 1);
INSERT INTO zenta_pec.historico_abertura_camara_item (id_historico_abertura_camara_item, id_historico_abertura_camara,
       id_registro_abate, valor_ph, resultado_classificacao)
SELECT n, 1, 100000000000 + n, 5.7, 'EX' FROM generate_series(1, 3) n;

INSERT INTO zenta_pec.destino_abate_motivo (id_destino_abate_motivo, id_destino_abate, id_anomalia,
       motivo_desclassificacao, desclassifica)
VALUES (1, 2, 31, 'ABSCESSO', 1), (2, 2, 32, 'CONTUSÃO', 1), (3, 3, 31, 'ABSCESSO', 1), (4, 2, 40, 'HEMATOMA LEVE', 0);

-- The box labels: the box number alone (11 characters: 8 digits of the
-- number and the line's 3, which company 1 prints inside its numbers), and
-- the long label with a 2-character prefix and 9 characters of weight and
-- date after the number (22 characters).
INSERT INTO zenta_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao)
VALUES (1, 11, 'CAIXA - NÚMERO'), (2, 22, 'CAIXA - ETIQUETA COMPLETA');
INSERT INTO zenta_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
       coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 1, 'NUMERO_CAIXA', 1, 8), (2, 1, 'CODIGO_FABRICA', 9, 3),
       (3, 2, 'NUMERO_CAIXA', 3, 8), (4, 2, 'CODIGO_FABRICA', 11, 3), (5, 2, 'PESO', 14, 6), (6, 2, 'DIA', 20, 3);
