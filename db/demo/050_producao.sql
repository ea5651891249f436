-- The demo plant's production: lines of every type, two months of production
-- tables, orders and weighings up to today, and the stop catalogue. Dates are
-- relative to the day the plant is loaded; zenta.demo_trazer_para_hoje()
-- moves them forward on later days.

INSERT INTO zenta_mat.tipo_movimentacao VALUES
  (10, 'Entrada de produção', 'EPR'),
  (20, 'Retorno de matéria-prima da desossa', 'RMP');

INSERT INTO zenta_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, codigo_unidade_medida) VALUES
  (1, '1001', 'PICANHA BOVINA RESFRIADA', 'P', 'KG'),
  (2, '1002', 'ALCATRA COMPLETA BOVINA', 'P', 'KG'),
  (3, '1003', 'CONTRA-FILÉ BOVINO', 'P', 'KG'),
  (4, '1004', 'FILÉ MIGNON BOVINO', 'P', 'KG'),
  (5, '1005', 'MAMINHA BOVINA', 'P', 'KG'),
  (6, '1006', 'FRALDINHA BOVINA', 'P', 'KG'),
  (7, '1007', 'CUPIM BOVINO', 'P', 'KG'),
  (8, '1008', 'ACÉM BOVINO', 'P', 'KG'),
  (9, '1009', 'PALETA BOVINA', 'P', 'KG'),
  (10, '1010', 'MÚSCULO BOVINO', 'P', 'KG'),
  (11, '1011', 'COSTELA BOVINA EM TIRAS', 'P', 'KG'),
  (12, '1012', 'COXÃO MOLE BOVINO', 'P', 'KG'),
  (13, '1013', 'COXÃO DURO BOVINO', 'P', 'KG'),
  (14, '1014', 'PATINHO BOVINO', 'P', 'KG'),
  (15, '1015', 'LAGARTO BOVINO', 'P', 'KG'),
  (16, '2001', 'PERNIL SUÍNO SEM OSSO', 'P', 'KG'),
  (17, '2002', 'LOMBO SUÍNO', 'P', 'KG'),
  (18, '2003', 'BARRIGA SUÍNA', 'P', 'KG'),
  (19, '2004', 'COPA LOMBO SUÍNA', 'P', 'KG'),
  (20, '3001', 'CAIXA DE MIÚDOS BOVINOS', 'U', 'CX'),
  (21, '3002', 'FÍGADO BOVINO', 'P', 'KG'),
  (22, '4001', 'HAMBÚRGUER BOVINO 56G', 'U', 'UN'),
  (23, '4002', 'LINGUIÇA TOSCANA', 'P', 'KG'),
  (24, '9001', 'TRASEIRO BOVINO', 'P', 'KG'),
  (25, '9002', 'DIANTEIRO BOVINO', 'P', 'KG');

INSERT INTO zenta_pcp.parametros (id_parametros, codigo_empresa, producao_por_local, controla_producao_terminal,
       reclas_produtos_entr_desossa, localiza_materia_prima_desossa, utiliza_controle_paradas, tempo_ocioso_ctrl_paradas)
VALUES (1, 1, 0, 0, 0, 1, 1, 10),
       (2, 2, 1, 1, 0, 0, 0, NULL);

INSERT INTO zenta_pcp.local_producao VALUES
  (1, 2, 'Sala de desossa A'),
  (2, 2, 'Sala de desossa B');
INSERT INTO zenta_pcp.local_producao_usuario VALUES (1, 2, 1, 'supervisor');

INSERT INTO zenta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,
       codigo_almoxarifado_producao, id_endereco_almoxarifado, forma_entrada_padrao, codigo_fabrica,
       utiliza_retorno_materia_prima, tp_mov_entrada_retorno_des, possui_etapas_producao,
       id_layout_etq_entrada_desossa, gera_materia_prima_produto, exibir_qntd_prog_ent_prod)
VALUES
  (1, 1, 'DESOSSA BOVINOS - LINHA 1', 'D', 10, 101, 'B', '01', 1, 20, 0, 1, 0, 1),
  (2, 1, 'DESOSSA SUÍNOS', 'D', 10, 102, 'B', '01', 0, NULL, 0, 1, 0, 1),
  (3, 1, 'TÚNEL DE CONGELAMENTO', 'T', 20, 201, 'B', '01', 0, NULL, 0, 2, 0, 0),
  (4, 1, 'INDUSTRIALIZADOS', 'I', 30, 301, 'B', '01', 0, NULL, 1, 2, 1, 1),
  (5, 1, 'MIÚDOS', 'M', 10, 103, 'M', '01', 0, NULL, 0, 2, 1, 1),
  (6, 2, 'DESOSSA BOVINOS - ENCANTADO', 'D', 10, 111, 'B', '02', 0, NULL, 0, 1, 0, 1);

INSERT INTO zenta_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT l.id_linha_producao, u.usuario
  FROM zenta_pcp.linha_producao l CROSS JOIN (VALUES ('operador'), ('supervisor')) u(usuario);

INSERT INTO zenta_pcp.processo VALUES (1, 'MOAGEM'), (2, 'MISTURA'), (3, 'EMBUTIMENTO');
INSERT INTO zenta_pcp.linha_producao_processo VALUES
  (1, 4, 1, 1, 'A', 'A', 0, 1),
  (2, 4, 2, 2, 'M', 'A', 0, 1),
  (3, 4, 3, 3, 'A', 'M', 1, 1);

INSERT INTO zenta_pcp.turno VALUES
  (1, 'MANHÃ', '05:00', '14:00'), (2, 'TARDE', '14:00', '23:00'), (3, 'NOITE', '23:00', '05:00');

INSERT INTO zenta_pcp.familia VALUES (1, 'CORTES BOVINOS'), (2, 'CORTES SUÍNOS'), (3, 'CONGELADOS'),
  (4, 'INDUSTRIALIZADOS'), (5, 'MIÚDOS');
INSERT INTO zenta_pcp.procedencia VALUES (1, 'ABATE PRÓPRIO'), (2, 'FRIGORÍFICO PARCEIRO'), (3, 'ESTOQUE');

INSERT INTO zenta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao)
SELECT g, 1, to_char(current_date - (60 - g), 'YYYYMMDD'), 'LOTE DE ' || to_char(current_date - (60 - g), 'DD/MM/YYYY')
  FROM generate_series(0, 61) g;

INSERT INTO zenta_pcp.categoria_parada VALUES
  (1, 'MANUTENÇÃO'), (2, 'FALTA DE MATÉRIA-PRIMA'), (3, 'LIMPEZA'), (4, 'INTERVALO'), (5, 'QUALIDADE');
INSERT INTO zenta_pcp.categoria_parada_motivo VALUES
  (1, 1, 'BALANÇA'), (2, 1, 'ESTEIRA'), (3, 1, 'SERRA'), (4, 1, 'IMPRESSORA'),
  (5, 2, 'ATRASO NO ABATE'), (6, 2, 'CÂMARA FRIA'),
  (7, 3, 'HIGIENIZAÇÃO PROGRAMADA'), (8, 3, 'CONTAMINAÇÃO'),
  (9, 4, 'ALMOÇO'), (10, 4, 'GINÁSTICA LABORAL'), (11, 4, 'TROCA DE TURNO'),
  (12, 5, 'INSPEÇÃO SIF'), (13, 5, 'TEMPERATURA');

-- Products each line makes.
CREATE TEMP TABLE demo_linha_produto (id_linha numeric, produto numeric, unidade varchar, familia numeric);
INSERT INTO demo_linha_produto
SELECT 1, p, 'KG', 1 FROM generate_series(1, 15) p
UNION ALL SELECT 2, p, 'KG', 2 FROM generate_series(16, 19) p
UNION ALL SELECT 3, p, 'KG', 3 FROM unnest(ARRAY[1, 3, 4, 16, 17]) p
UNION ALL SELECT 4, 22, 'UN', 4 UNION ALL SELECT 4, 23, 'KG', 4
UNION ALL SELECT 5, 20, 'CX', 5 UNION ALL SELECT 5, 21, 'KG', 5
UNION ALL SELECT 6, p, 'KG', 1 FROM generate_series(1, 6) p;

-- Production tables: one or two a day per line, 60 days back and tomorrow.
CREATE TEMP TABLE demo_tabela AS
SELECT row_number() OVER (ORDER BY d, l.id_linha_producao, n)::numeric AS id_tabela_pcp,
       l.id_linha_producao, l.tipo_processo, (current_date + d)::timestamp AS dia, d, n
  FROM zenta_pcp.linha_producao l
 CROSS JOIN generate_series(-60, 1) d
 CROSS JOIN generate_series(1, 2) n
 WHERE n = 1 OR l.id_linha_producao IN (1, 4);

INSERT INTO zenta_pcp.tabela_pcp (id_tabela_pcp, descricao, id_linha_producao, data_programacao, id_familia,
       origem, prioridade, operacao, lote_abate_etiqueta, data_inicio, data_encerramento)
SELECT t.id_tabela_pcp,
       CASE t.tipo_processo WHEN 'D' THEN 'DESOSSA' WHEN 'T' THEN 'CONGELAMENTO' WHEN 'I' THEN 'PRODUÇÃO' ELSE 'MIÚDOS' END
         || ' ' || to_char(t.dia, 'DD/MM') || CASE WHEN t.n = 2 THEN ' - 2º TURNO' ELSE '' END,
       t.id_linha_producao, t.dia,
       (SELECT min(familia) FROM demo_linha_produto p WHERE p.id_linha = t.id_linha_producao),
       'P', t.n, CASE WHEN t.tipo_processo = 'T' AND t.n = 1 AND t.d % 3 = 0 THEN 'E' ELSE 'R' END,
       'L' || to_char(t.dia, 'YYMMDD'),
       -- started at six, or three hours ago when today is younger than that
       CASE WHEN t.d < 0 OR (t.d = 0 AND NOT (t.id_linha_producao = 1 AND t.n = 2))
            THEN LEAST(t.dia + interval '6 hours', localtimestamp(0) - interval '3 hours') END,
       CASE WHEN t.d < 0 THEN t.dia + interval '15 hours' END
  FROM demo_tabela t;

-- Activation history: entry switched on when started, off when closed.
INSERT INTO zenta_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, data_hora, situacao, motivo, usuario)
SELECT nextval('zenta_pcp.sq_historico_horas_tabela_pcp'), id_tabela_pcp, data_inicio, 'E', 'Início da produção', 'supervisor'
  FROM zenta_pcp.tabela_pcp WHERE data_inicio IS NOT NULL
UNION ALL
SELECT nextval('zenta_pcp.sq_historico_horas_tabela_pcp'), id_tabela_pcp, data_encerramento, 'D', 'Produção Finalizada', 'supervisor'
  FROM zenta_pcp.tabela_pcp WHERE data_encerramento IS NOT NULL;
-- Today's second table of the industrial line was switched off mid-day.
INSERT INTO zenta_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, data_hora, situacao, motivo, usuario)
SELECT nextval('zenta_pcp.sq_historico_horas_tabela_pcp'), t.id_tabela_pcp, t.data_inicio + interval '2 hours', 'D', 'Falta de embalagem', 'supervisor'
  FROM zenta_pcp.tabela_pcp t WHERE t.id_linha_producao = 4 AND t.prioridade = 2 AND t.data_programacao = current_date;

INSERT INTO zenta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda)
SELECT row_number() OVER (), t.id_tabela_pcp, p.produto, CASE WHEN p.produto IN (1, 4) THEN 5000 + t.id_tabela_pcp END
  FROM demo_tabela t JOIN demo_linha_produto p ON p.id_linha = t.id_linha_producao;

-- One order per product of the table.
INSERT INTO zenta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_procedencia, codigo_empresa, data, data_abate,
       quantidade, situacao, placa, codigo_unidade_medida, observacao, sequencial_produto, id_parametro_lote, id_processo)
SELECT row_number() OVER (ORDER BY t.id_tabela_pcp, p.produto),
       t.id_tabela_pcp, 1 + (p.produto::int % 3 = 0)::int, l.codigo_empresa, t.dia, t.dia - interval '1 day',
       CASE WHEN p.unidade = 'KG' THEN 400 + (p.produto * 37 + t.id_tabela_pcp * 11) % 1600 ELSE 20 + (t.id_tabela_pcp % 40) END,
       CASE WHEN t.d < 0 THEN 'A' ELSE 'P' END,
       CASE WHEN t.tipo_processo = 'D' THEN (ARRAY['IUK-4J21', 'MLB-2C07', 'IQZ-7H44'])[1 + (t.id_tabela_pcp::int % 3)] END,
       p.unidade,
       CASE WHEN p.produto = 1 THEN 'Padrão exportação: capa de gordura entre 3 e 5 mm. Embalar a vácuo.' END,
       p.produto, 60 + t.d - 1,
       CASE WHEN t.id_linha_producao = 4 THEN 1 + (p.produto::int % 2) END
  FROM demo_tabela t
  JOIN demo_linha_produto p ON p.id_linha = t.id_linha_producao
  JOIN zenta_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
 WHERE t.d >= -60 AND 60 + t.d - 1 BETWEEN 0 AND 61;

-- Weighings: every past order fully produced; today's started orders halfway.
INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, usuario, sequencial_produto,
       id_parametro_lote, data_movimento, forma_entrada, nome_terminal, tara_gancheira, tara_carretilha)
SELECT nextval('zenta_pec.sq_pesagem_desossa'), w.numero,
       CASE WHEN o.codigo_unidade_medida = 'KG' THEN round((18 + ((o.id_ordem_producao * 7919 + w.numero * 104729) % 1400) / 100.0)::numeric, 3)
            ELSE 1 END,
       o.id_ordem_producao, 'operador', o.sequencial_produto, o.id_parametro_lote,
       t.data_inicio + w.numero * interval '50 seconds',
       (ARRAY['B', 'B', 'B', 'L', 'A', 'M'])[1 + (w.numero % 6)],
       'DESOSSA01', 0, 0
  FROM zenta_pcp.ordem_producao o
  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
 CROSS JOIN LATERAL generate_series(1,
       CASE WHEN t.data_encerramento IS NOT NULL THEN
              CASE WHEN o.codigo_unidade_medida = 'KG' THEN ceil(o.quantidade / 25.0)::int ELSE o.quantidade::int END
            WHEN t.data_inicio IS NOT NULL AND t.data_programacao = current_date THEN
              CASE WHEN o.codigo_unidade_medida = 'KG' THEN ceil(o.quantidade / 50.0)::int ELSE (o.quantidade / 2)::int END
            ELSE 0 END) AS w(numero);

-- Dates of the plant are moved forward to the current day on later days.
CREATE TABLE zenta.demo_base (data date NOT NULL);
INSERT INTO zenta.demo_base VALUES (current_date);

CREATE PROCEDURE zenta.demo_trazer_para_hoje()
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE dias int;
        desloc interval;
BEGIN
  SELECT current_date - data INTO dias FROM zenta.demo_base;
  IF coalesce(dias, 0) = 0 THEN
    RETURN;
  END IF;
  -- Timestamps and dates both move by whole days (a timestamp takes no
  -- integer of days).
  desloc := make_interval(days => dias);
  UPDATE zenta_pcp.tabela_pcp SET data_programacao = data_programacao + desloc,
         data_inicio = data_inicio + desloc, data_encerramento = data_encerramento + desloc;
  UPDATE zenta_pcp.ordem_producao SET data = data + desloc, data_abate = data_abate + desloc;
  UPDATE zenta_pcp.historico_horas_tabela_pcp SET data_hora = data_hora + desloc;
  UPDATE zenta_pec.pesagem_desossa SET data_movimento = data_movimento + desloc;
  UPDATE zenta_pcp.lote_entrada SET data_producao = data_producao + desloc, data_validade = data_validade + desloc,
         data_abate = data_abate + desloc, data_impressa = data_impressa + desloc, data_etiqueta = data_etiqueta + desloc,
         data_cancelamento = data_cancelamento + desloc;
  UPDATE zenta_pcp.controle_parada_producao SET data_hora_inicio = data_hora_inicio + desloc,
         data_hora_final = data_hora_final + desloc;
  UPDATE zenta.demo_base SET data = current_date;
END $$;
