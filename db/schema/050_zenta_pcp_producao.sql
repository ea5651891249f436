-- ZENTA_PCP: production lines, production tables and orders, processes,
-- company production parameters, production locations and stops.

CREATE TABLE zenta_pcp.parametros (
  id_parametros                   numeric(10) PRIMARY KEY,
  codigo_empresa                  numeric(10) NOT NULL UNIQUE REFERENCES zenta_fis.empresa,
  producao_por_local              numeric(1) DEFAULT 0,
  controla_producao_terminal      numeric(1) DEFAULT 0,
  reclas_produtos_entr_desossa    numeric(1) DEFAULT 0,
  localiza_materia_prima_desossa  numeric(1) DEFAULT 0,
  utiliza_controle_paradas        numeric(1) DEFAULT 0,
  tempo_ocioso_ctrl_paradas       numeric(5),           -- minutes
  data_abate_mercado_destino      numeric(1) DEFAULT 0,  -- 1: only destinations that ask for it require the slaughter date
  exige_produto_materia_prima_op  numeric(1) DEFAULT 0,   -- 1: only the order's own raw material
  utiliza_controle_producao       numeric(1) DEFAULT 0,   -- 1: a closed list order may still be opened for weighing
  limite_peso_minimo              numeric(7,3),           -- % of the product's gross weight
  limite_peso_maximo              numeric(7,3),           -- % above the product's gross weight
  hora_inicio_dia                 varchar(5),             -- 'HH24:MI'; earlier weighings belong to the day before
  tipo_mov_quarteio_entrada       numeric(10) REFERENCES zenta_mat.tipo_movimentacao,
  especie_relacionada_quarteio    varchar(10),
  utiliza_quebra_frio_desossa     numeric(1) DEFAULT 0,
  pecas_maxima_gancheira          numeric(5) DEFAULT 1,   -- most pieces on one hook rack
  tara_fixa_desossa               numeric(1) DEFAULT 0,   -- 1: the tares below are fixed
  tara_carretilha                 numeric(12,3),
  tara_gancheira                  numeric(12,3)
);

CREATE TABLE zenta_pcp.local_producao (
  id_local_producao  numeric(10) PRIMARY KEY,
  codigo_empresa     numeric(10) NOT NULL REFERENCES zenta_fis.empresa,
  descricao          varchar(100) NOT NULL
);

CREATE TABLE zenta_pcp.local_producao_usuario (
  id_local_producao_usuario  numeric(10) PRIMARY KEY,
  id_parametros              numeric(10) NOT NULL REFERENCES zenta_pcp.parametros,
  id_local_producao          numeric(10) NOT NULL REFERENCES zenta_pcp.local_producao,
  usuario                    varchar(30) NOT NULL
);

CREATE TABLE zenta_pcp.linha_producao (
  id_linha_producao               numeric(10) PRIMARY KEY,
  codigo_empresa                  numeric(10) NOT NULL REFERENCES zenta_fis.empresa,
  descricao                       varchar(100) NOT NULL,
  ativa                           numeric(1) NOT NULL DEFAULT 1,
  tipo_processo                   varchar(1) NOT NULL,   -- 'D' deboning, 'T', 'I', 'M'
  codigo_almoxarifado_producao    numeric(10),
  id_endereco_almoxarifado        numeric(10),
  forma_entrada_padrao            varchar(1),
  codigo_fabrica                  varchar(10),
  utiliza_retorno_materia_prima   numeric(1) DEFAULT 0,
  tp_mov_entrada_retorno_des      numeric(10) REFERENCES zenta_mat.tipo_movimentacao,
  possui_etapas_producao          numeric(1) DEFAULT 0,
  localiza_op_said_prod_codbarra  numeric(1) DEFAULT 0,
  id_layout_etq_entrada_desossa   numeric(10) REFERENCES zenta_ven.layout_exp,
  gera_materia_prima_produto      numeric(1) DEFAULT 0,
  exibir_qntd_prog_ent_prod       numeric(1) DEFAULT 1,
  permitir_subst_mp_ent_prod      numeric(1) DEFAULT 0,
  bloqueia_materia_prima_vencida  numeric(1) DEFAULT 0,
  ativar_validacao_procedencia    numeric(1) DEFAULT 0   -- 1: an order takes only its listed procedences
);

CREATE TABLE zenta_pcp.usuario_linha_producao (
  id_linha_producao  numeric(10) NOT NULL REFERENCES zenta_pcp.linha_producao,
  usuario            varchar(30) NOT NULL,
  PRIMARY KEY (usuario, id_linha_producao)
);

CREATE TABLE zenta_pcp.processo (
  id_processo  numeric(10) PRIMARY KEY,
  descricao    varchar(100) NOT NULL
);

CREATE TABLE zenta_pcp.linha_producao_processo (
  id_linha_producao_processo  numeric(10) PRIMARY KEY,
  id_linha_producao           numeric(10) NOT NULL REFERENCES zenta_pcp.linha_producao,
  id_processo                 numeric(10) NOT NULL REFERENCES zenta_pcp.processo,
  sequencia                   numeric(5) NOT NULL,
  pesagem_entrada             varchar(1),       -- 'A' automatic, else manual
  pesagem_saida               varchar(1),
  agrupar                     numeric(1) DEFAULT 0,
  imprimir_etiqueta           numeric(1) DEFAULT 1
);

-- Shifts, for the rule that hides orders of another shift.
CREATE TABLE zenta_pcp.turno (
  id_turno     numeric(5) PRIMARY KEY,
  descricao    varchar(30) NOT NULL,
  hora_inicio  time NOT NULL,
  hora_fim     time NOT NULL
);

CREATE TABLE zenta_pcp.familia (
  id_familia  numeric(10) PRIMARY KEY,
  descricao   varchar(100) NOT NULL,
  referencia_rastreabilidade  numeric(1)   -- piece type of traceability labels: 1 hindquarter, 2 flank, 3 forequarter
);

CREATE TABLE zenta_pcp.procedencia (
  id_procedencia  numeric(10) PRIMARY KEY,
  descricao       varchar(100) NOT NULL
);

CREATE TABLE zenta_pcp.parametro_lote (
  id_parametro_lote  numeric(10) PRIMARY KEY,
  codigo_empresa     numeric(10) NOT NULL REFERENCES zenta_fis.empresa,
  numero_lote        varchar(30) NOT NULL,
  descricao          varchar(100),
  origem             varchar(1),
  operacao           varchar(1),
  sobra_producao     numeric(1) DEFAULT 0   -- 1: a leftover lot; an order asking for leftover raw material takes only such boxes
);

-- A production table: the day's programme of a line.
CREATE TABLE zenta_pcp.tabela_pcp (
  id_tabela_pcp        numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  id_linha_producao    numeric(10) NOT NULL REFERENCES zenta_pcp.linha_producao,
  data_programacao     timestamp(0) NOT NULL,
  id_familia           numeric(10) REFERENCES zenta_pcp.familia,
  origem               varchar(1),
  prioridade           numeric(5) DEFAULT 0,
  operacao             varchar(1),       -- 'R' realised, ...
  lote_abate_etiqueta  varchar(30),
  id_turno             numeric(5) REFERENCES zenta_pcp.turno,
  data_inicio          timestamp(0),     -- started by production control
  data_encerramento    timestamp(0),
  situacao             varchar(1)        -- 'C' concluded: nothing more is weighed for it
);
CREATE INDEX tabela_pcp_linha_data ON zenta_pcp.tabela_pcp (id_linha_producao, data_programacao);
CREATE INDEX tabela_pcp_data ON zenta_pcp.tabela_pcp (data_programacao);

CREATE TABLE zenta_pcp.item_tabela_pcp (
  id_item_tabela_pcp  numeric(10) PRIMARY KEY,
  id_tabela_pcp       numeric(10) NOT NULL REFERENCES zenta_pcp.tabela_pcp,
  sequencial_produto  numeric(10) REFERENCES zenta_ven.produto,
  id_ordem_venda      numeric(10),
  id_ficha_tecnica    numeric(10),   -- the technical sheet it is made by (zenta_pcp.ficha_tecnica)
  id_idioma           numeric(5)     -- language of the item's labels
);
CREATE INDEX item_tabela_pcp_tabela ON zenta_pcp.item_tabela_pcp (id_tabela_pcp);

-- Activation history of a production table's entry: 'A' active, 'E' entry
-- active, 'S' output active, 'D' deactivated.
CREATE TABLE zenta_pcp.historico_horas_tabela_pcp (
  id_historico_horas_tabela_pcp  numeric(10) PRIMARY KEY,
  id_tabela_pcp                  numeric(10) NOT NULL REFERENCES zenta_pcp.tabela_pcp,
  data_hora                      timestamp(0) NOT NULL,
  situacao                       varchar(1) NOT NULL,
  motivo                         varchar(200),
  usuario                        varchar(30),
  data_fim                       timestamp(0)   -- when the period ended; null while it runs
);
CREATE INDEX historico_horas_tabela ON zenta_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_hora DESC, id_historico_horas_tabela_pcp DESC);
CREATE SEQUENCE zenta_pcp.sq_historico_horas_tabela_pcp;

CREATE TABLE zenta_pcp.ordem_producao (
  id_ordem_producao      numeric(10) PRIMARY KEY,
  id_tabela_pcp          numeric(10) NOT NULL REFERENCES zenta_pcp.tabela_pcp,
  id_procedencia         numeric(10) REFERENCES zenta_pcp.procedencia,
  codigo_empresa         numeric(10) NOT NULL REFERENCES zenta_fis.empresa,
  data                   timestamp(0) NOT NULL,
  data_abate             timestamp(0),
  quantidade             numeric(14,3),
  situacao               varchar(1) NOT NULL DEFAULT 'P',   -- 'P' open, 'A' closed
  placa                  varchar(10),
  numero_certificado     varchar(30),                       -- the raw material's sanitary certificate
  codigo_unidade_medida  varchar(6),
  observacao             varchar(2000),
  id_local_producao      numeric(10) REFERENCES zenta_pcp.local_producao,
  sequencial_produto     numeric(10) REFERENCES zenta_ven.produto,
  id_parametro_lote      numeric(10) REFERENCES zenta_pcp.parametro_lote,
  id_processo            numeric(10) REFERENCES zenta_pcp.processo,
  sobra                  numeric(1),                -- 1: a leftover order, out of the family check
  ignora_leitura_etiqueta     numeric(1),     -- its boxes are entered without reading their labels
  ignora_pesagem_conferencia  numeric(1),     -- ... without weighing them again
  id_recepcao_produto         numeric(10),    -- the reception they came from
  id_recepcao_item_rastreado  numeric(10)
);
CREATE INDEX ordem_producao_tabela ON zenta_pcp.ordem_producao (id_tabela_pcp);
CREATE INDEX ordem_producao_dia ON zenta_pcp.ordem_producao ((data::date));

-- Orders a terminal may work on, when the company controls production by terminal.
CREATE TABLE zenta_pcp.ordem_producao_terminal (
  id_ordem_producao     numeric(10) NOT NULL REFERENCES zenta_pcp.ordem_producao,
  id_parametro_balanca  numeric(10) NOT NULL REFERENCES zenta_pcp.parametro_balanca,
  PRIMARY KEY (id_ordem_producao, id_parametro_balanca)
);

-- Production stops of a work station.
CREATE TABLE zenta_pcp.categoria_parada (
  id_categoria_parada  numeric(10) PRIMARY KEY,
  descricao            varchar(60) NOT NULL
);

CREATE TABLE zenta_pcp.categoria_parada_motivo (
  id_categoria_parada_motivo  numeric(10) PRIMARY KEY,
  id_categoria_parada         numeric(10) NOT NULL REFERENCES zenta_pcp.categoria_parada,
  descricao                   varchar(60) NOT NULL
);

CREATE TABLE zenta_pcp.controle_parada_producao (
  id_controle_parada_producao  numeric(10) PRIMARY KEY,
  id_linha_producao            numeric(10) REFERENCES zenta_pcp.linha_producao,
  id_tabela_pcp                numeric(10) REFERENCES zenta_pcp.tabela_pcp,
  estacao_trabalho             varchar(60) NOT NULL,
  data_hora_inicio             timestamp(0) NOT NULL,
  operador                     varchar(30),
  origem_parada                numeric(1) NOT NULL,     -- 0 production entry, 1 production output
  data_hora_final              timestamp(0),
  id_categoria_parada_motivo   numeric(10) REFERENCES zenta_pcp.categoria_parada_motivo
);
CREATE INDEX controle_parada_aberta ON zenta_pcp.controle_parada_producao (estacao_trabalho) WHERE data_hora_final IS NULL;
CREATE SEQUENCE zenta_pcp.sq_controle_parada_producao;

-- Package ZENTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.

-- 'Programada' until production control starts the table, 'Iniciada' while
-- it runs, 'Encerrada' once it is closed.
CREATE FUNCTION zenta_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_encerramento IS NOT NULL THEN 'Encerrada'
              WHEN t.data_inicio IS NOT NULL THEN 'Iniciada'
              ELSE 'Programada' END::varchar
    FROM zenta_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp
$$;

-- The latest activation code of the table's history; null without history.
CREATE FUNCTION zenta_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT h.situacao FROM zenta_pcp.historico_horas_tabela_pcp h
   WHERE h.id_tabela_pcp = p_id_tabela_pcp
   ORDER BY h.data_hora DESC, h.id_historico_horas_tabela_pcp DESC LIMIT 1
$$;

-- Switches the table's entry (p_tipo 'E') or output ('S') on or off.
CREATE PROCEDURE zenta_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(
  p_id_tabela_pcp numeric, p_motivo varchar, p_tipo varchar)
LANGUAGE plpgsql AS $$
DECLARE v_atual varchar := zenta_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp);
BEGIN
  INSERT INTO zenta_pcp.historico_horas_tabela_pcp
         (id_historico_horas_tabela_pcp, id_tabela_pcp, data_hora, situacao, motivo, usuario)
  VALUES (nextval('zenta_pcp.sq_historico_horas_tabela_pcp'), p_id_tabela_pcp, zenta.sysdate(),
          CASE WHEN v_atual IN ('A', 'E', 'S') THEN 'D' ELSE p_tipo END, p_motivo, session_user);
END $$;

-- Package zenta_pcp.pkg_linha_producao: 1 when the table belongs to the shift
-- running now (by the server's clock), null when it has no shift, 0 otherwise.
CREATE FUNCTION zenta_pcp.pkg_linha_producao__visualizaopturno(
  p_id_tabela_pcp numeric, p_id_linha_producao numeric, p_modo varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN tu.id_turno IS NULL THEN NULL
              WHEN tu.hora_inicio <= tu.hora_fim
                   THEN (zenta.sysdate()::time >= tu.hora_inicio AND zenta.sysdate()::time < tu.hora_fim)::int
              ELSE (zenta.sysdate()::time >= tu.hora_inicio OR zenta.sysdate()::time < tu.hora_fim)::int
         END::numeric
    FROM zenta_pcp.tabela_pcp t
    LEFT JOIN zenta_pcp.turno tu ON tu.id_turno = t.id_turno
   WHERE t.id_tabela_pcp = p_id_tabela_pcp
$$;

-- Oracle's user catalogue (a public synonym there): every login of the database.
CREATE VIEW public.all_users AS
  SELECT r.rolname::varchar AS username, r.oid::bigint::numeric AS user_id
    FROM pg_catalog.pg_roles r WHERE r.rolcanlogin;
