-- Raw-material boxes in the production warehouse of the beef line, waiting to
-- be deboned today: quarters from yesterday's slaughter, received for
-- today's beef orders with the day's lot. Box numbers follow the company's
-- mask ("00000000") with the line key "001" after it, as the quartering
-- boxes the weighing screen makes do. The label of one of them was
-- cancelled this morning (a box that stood for nothing, as a reversed label
-- does) and one is blocked, for the label reading's refusals.
INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, data_abate,
       sequencial_produto, peso, quantidade, tipo_movimento, especie_movimento, tipo_embalagem,
       tara_total, tara_embalagem, tara_caixa, codigo_almoxarifado, id_endereco_almoxarifado,
       id_tabela_pcp, id_linha_producao, id_parametro_lote, numero_lote, codigo_sif,
       data_impressa, data_etiqueta, usuario_criacao, nome_terminal, producao, quarteio, origem,
       liberado, cancelado, estorno, data_cancelamento, usuario_cancelamento, bloqueado)
SELECT nextval('zenta_pcp.sq_lote_entrada'),
       to_char(nextval('zenta_pcp.sq_numero_caixa'), 'FM00000000') || '001',
       current_date - 1, current_date + 6, current_date - 1,
       c.produto, c.peso, 1, 30, 'EQA', 1,
       2.0, 0.4, 1.6, 10, 101,
       t.id_tabela_pcp, 1, l.id_parametro_lote, l.numero_lote, e.sif,
       current_date - 1 + time '16:00', current_date - 1 + time '16:00' + c.n * interval '40 seconds',
       'operador', 'QUARTEIO01', 1, 1, 'QA',
       1, c.cancelado, c.cancelado, CASE WHEN c.cancelado = 1 THEN current_date + time '06:30' END,
       CASE WHEN c.cancelado = 1 THEN 'operador' END, c.bloqueado
  FROM (VALUES (1, 24, 98.450, 0, NULL::numeric), (2, 24, 101.200, 0, NULL), (3, 24, 95.875, 0, NULL),
               (4, 25, 87.300, 0, NULL), (5, 25, 90.125, 0, NULL), (6, 25, 84.660, 0, NULL),
               (7, 24, 99.010, 1, NULL), (8, 25, 88.940, 0, 1)) c(n, produto, peso, cancelado, bloqueado)
  JOIN zenta_pcp.tabela_pcp t ON t.id_linha_producao = 1 AND t.data_programacao = current_date AND t.prioridade = 1
  JOIN zenta_pcp.parametro_lote l ON l.codigo_empresa = 1 AND l.numero_lote = to_char(current_date, 'YYYYMMDD')
 CROSS JOIN zenta_fis.empresa e
 WHERE e.codigo_empresa = 1
 ORDER BY c.n;
