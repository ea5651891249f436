-- ZENTA_PEC: the slaughter record of each carcass with its lot, age and day,
-- the chambers where carcasses mature and their pH readings, the
-- disqualifications of carcasses and lots for a destination, the procedences
-- a destination accepts; ZENTA_VEN/ZENTA_PCP: the receptions of raw material
-- bought with its traceable items, the procedences an order accepts, the
-- barcode parameters of box labels and the pallets.

-- A slaughter lot: the animals of one supplier slaughtered together.
CREATE TABLE zenta_pec.lote_abate (
  id_lote_abate     numeric(12) PRIMARY KEY,
  codigo_empresa    numeric(10) REFERENCES zenta_fis.empresa,
  numero_lote       varchar(30) NOT NULL,
  sequencia         numeric(5),
  data_abate        timestamp(0),
  id_destino_abate  numeric(10) REFERENCES zenta_pec.destino_abate   -- the lot's procedence
);

-- Age bands of the animals (dentition), in months.
CREATE TABLE zenta_pec.idade (
  id_idade      numeric(10) PRIMARY KEY,
  descricao     varchar(60) NOT NULL,
  meses_inicio  numeric(3),
  meses_fim     numeric(3)
);

-- The day mark of an animal, printed on the destination's label.
CREATE TABLE zenta_pec.dia (
  id_dia      numeric(10) PRIMARY KEY,
  numero_dia  varchar(10) NOT NULL
);

-- One row per carcass slaughtered. ID_CARCACA_PESAGEM is the carcass's key
-- in the carcass weighing; sides are A (band 1) and B (band 2).
CREATE TABLE zenta_pec.registro_abate (
  id_registro_abate        numeric(13) PRIMARY KEY,
  id_carcaca_pesagem       numeric(12),
  id_lote_abate            numeric(12) REFERENCES zenta_pec.lote_abate,
  sequencia_abate          numeric(6),
  data_abate               timestamp(0),
  numero_brinco            varchar(20),
  id_idade                 numeric(10) REFERENCES zenta_pec.idade,
  id_dia                   numeric(10) REFERENCES zenta_pec.dia,
  id_especie_gado          numeric(10),
  id_tipificacao_gado      numeric(10),
  id_qualidade_carcaca     numeric(10),
  sexo                     varchar(1),
  peso_a                   numeric(12,3),
  peso_b                   numeric(12,3),
  procedencia_final        numeric(10) REFERENCES zenta_pec.destino_abate,   -- side A (and the carcass)
  procedencia_final_b      numeric(10) REFERENCES zenta_pec.destino_abate,   -- side B
  classificacao_chile_a    varchar(10),
  classificacao_chile_b    varchar(10),
  resultado_classificacao  varchar(2),         -- pH: 'EX' exportable, 'NE' not, 'NR' ...
  id_endereco_almoxarifado numeric(10),        -- where the carcass's quarters are kept
  -- One flag per part of the carcass already read (side letter and piece):
  -- 1 when that part's traceability label was taken.
  a1 numeric(1) NOT NULL DEFAULT 0, a2 numeric(1) NOT NULL DEFAULT 0, a3 numeric(1) NOT NULL DEFAULT 0,
  b1 numeric(1) NOT NULL DEFAULT 0, b2 numeric(1) NOT NULL DEFAULT 0, b3 numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX registro_abate_carcaca ON zenta_pec.registro_abate (id_carcaca_pesagem);
CREATE INDEX registro_abate_lote ON zenta_pec.registro_abate (id_lote_abate);

-- Why a carcass may be disqualified for a destination: an anomaly found at
-- slaughter (ID_ANOMALIA) disqualifies when DESCLASSIFICA is 1.
CREATE TABLE zenta_pec.destino_abate_motivo (
  id_destino_abate_motivo  numeric(10) PRIMARY KEY,
  id_destino_abate         numeric(10) NOT NULL REFERENCES zenta_pec.destino_abate,
  id_anomalia              numeric(10) NOT NULL,
  motivo_desclassificacao  varchar(100) NOT NULL,
  desclassifica            numeric(1) NOT NULL DEFAULT 1
);

-- Anomalies found on a carcass; BANDA 'A', 'B' or 'AB' (both sides).
CREATE TABLE zenta_pec.historico_anomalia (
  id_historico_anomalia  numeric(12) PRIMARY KEY,
  id_registro_abate      numeric(13) NOT NULL REFERENCES zenta_pec.registro_abate,
  id_anomalia            numeric(10) NOT NULL,
  banda                  varchar(2) NOT NULL,
  data_registro          timestamp(0)
);
CREATE INDEX historico_anomalia_registro ON zenta_pec.historico_anomalia (id_registro_abate);

-- Whole slaughter lots disqualified for a destination.
CREATE TABLE zenta_pec.lote_abate_desclassificado (
  id_lote_abate     numeric(12) NOT NULL REFERENCES zenta_pec.lote_abate,
  id_destino_abate  numeric(10) NOT NULL REFERENCES zenta_pec.destino_abate,
  motivo            varchar(100),
  PRIMARY KEY (id_lote_abate, id_destino_abate)
);

-- The procedences (destinations of type 'P') a destination accepts; with
-- EXIGE_CLASSIFICACAO_CHILE the carcass's Chile classification must be one of
-- CLASSIFICACOES_PERMITIDAS (separated by ';').
CREATE TABLE zenta_pec.destino_abate_procedencia (
  id_destino_abate           numeric(10) NOT NULL REFERENCES zenta_pec.destino_abate,
  id_destino_procedencia     numeric(10) NOT NULL REFERENCES zenta_pec.destino_abate,
  permitir                   numeric(1) NOT NULL DEFAULT 1,
  exige_classificacao_chile  numeric(1) NOT NULL DEFAULT 0,
  classificacoes_permitidas  varchar(200),
  PRIMARY KEY (id_destino_abate, id_destino_procedencia)
);

-- The procedences an order accepts, when its line validates them.
CREATE TABLE zenta_pcp.ordem_producao_procedencia (
  id_ordem_producao  numeric(10) NOT NULL REFERENCES zenta_pcp.ordem_producao,
  id_destino_abate   numeric(10) NOT NULL REFERENCES zenta_pec.destino_abate,
  PRIMARY KEY (id_ordem_producao, id_destino_abate)
);

-- Cold chambers, and each closing and opening of one with the carcasses it
-- held and their pH readings.
CREATE TABLE zenta_mat.camara (
  id_camara      numeric(10) PRIMARY KEY,
  numero_camara  varchar(10) NOT NULL,
  descricao      varchar(60) NOT NULL
);

CREATE TABLE zenta_pec.historico_abertura_camara (
  id_historico_abertura_camara  numeric(12) PRIMARY KEY,
  id_camara                     numeric(10) NOT NULL REFERENCES zenta_mat.camara,
  data_fechamento_camara        timestamp(0) NOT NULL,
  data_abertura_camara          timestamp(0),
  data_abate                    timestamp(0),
  maturacao                     numeric(1) NOT NULL DEFAULT 0   -- 1: the chamber matured its carcasses
);

CREATE TABLE zenta_pec.historico_abertura_camara_item (
  id_historico_abertura_camara_item  numeric(12) PRIMARY KEY,
  id_historico_abertura_camara       numeric(12) NOT NULL REFERENCES zenta_pec.historico_abertura_camara,
  id_registro_abate                  numeric(13) NOT NULL REFERENCES zenta_pec.registro_abate,
  valor_ph                           numeric(4,2),
  resultado_classificacao            varchar(2)
);
CREATE INDEX historico_abertura_camara_item_registro ON zenta_pec.historico_abertura_camara_item (id_registro_abate);

-- Raw material received from outside (TIPO_RECEPCAO 'R': traced carcass
-- parts), its items, and the traceable items with their slaughter data.
CREATE TABLE zenta_ven.recepcao_produto (
  id_recepcao_produto  numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(10) REFERENCES zenta_fis.empresa,
  data_recepcao        timestamp(0),
  tipo_recepcao        varchar(1),
  id_destino_abate     numeric(10) REFERENCES zenta_pec.destino_abate   -- procedence of what was received
);

CREATE TABLE zenta_ven.item_recepcao_produto (
  id_item_recepcao_produto   numeric(12) PRIMARY KEY,
  id_recepcao_produto        numeric(10) NOT NULL REFERENCES zenta_ven.recepcao_produto,
  sequencial_produto         numeric(10) REFERENCES zenta_ven.produto,
  sequencial_produto_origem  numeric(10) REFERENCES zenta_ven.produto,   -- set: a composite product
  peso                       numeric(12,3),
  quantidade                 numeric(10),
  numero_caixa               varchar(20)          -- the label of the box the item was received in
);

CREATE TABLE zenta_pcp.recepcao_item_rastreado (
  id_recepcao_item_rastreado  numeric(12) PRIMARY KEY,
  id_item_recepcao_produto    numeric(12) NOT NULL REFERENCES zenta_ven.item_recepcao_produto,
  data_abate                  timestamp(0),
  valor_ph                    numeric(4,2),
  maturacao_sanitaria         numeric(6)          -- hours; null: not matured
);
CREATE INDEX recepcao_item_rastreado_item ON zenta_pcp.recepcao_item_rastreado (id_item_recepcao_produto);

-- Box-label barcodes: one row per code length (CAMPO_CHAVE), its fields at
-- 1-based POSICAO with QTD_DIGITOS characters.
CREATE TABLE zenta_pcp.parametro_codigo_barras (
  id_parametro_codigo_barras  numeric(10) PRIMARY KEY,
  campo_chave                 numeric(4) NOT NULL UNIQUE,
  descricao                   varchar(60)
);

CREATE TABLE zenta_pcp.item_parametro_codigo_barras (
  id_item_parametro_codigo_barras  numeric(10) PRIMARY KEY,
  id_parametro_codigo_barras       numeric(10) NOT NULL REFERENCES zenta_pcp.parametro_codigo_barras,
  coluna_relacionada               varchar(30) NOT NULL,   -- 'NUMERO_CAIXA', 'CODIGO_FABRICA', ...
  posicao                          numeric(4) NOT NULL,
  qtd_digitos                      numeric(4) NOT NULL
);
CREATE INDEX item_parametro_codigo_barras_pai ON zenta_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras);

-- Pallets of boxes; DESMONTAR_AUTOMATICO 1: dismantled when a box of it is read.
CREATE TABLE zenta_pcp.pallet (
  id_pallet             numeric(12) PRIMARY KEY,
  data_montagem         timestamp(0),
  desmontar_automatico  numeric(1) NOT NULL DEFAULT 0
);

-- ZENTA.DIFERENCA_DATA_HORA: the time from the second moment to the first,
-- as text "hours:minutes:seconds" (hours may pass 24; negative with "-").
CREATE FUNCTION zenta.diferenca_data_hora(p_data_final timestamp, p_data_inicial timestamp)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN s < 0 THEN '-' ELSE '' END
         || (abs(s) / 3600)::bigint || ':' || lpad(((abs(s) % 3600) / 60)::text, 2, '0')
         || ':' || lpad((abs(s) % 60)::text, 2, '0')
    FROM (SELECT extract(epoch FROM p_data_final - p_data_inicial)::bigint AS s) x
$$;

-- ZENTA.HORAS: a time "hours:minutes[:seconds]" as a number of hours, as text.
CREATE FUNCTION zenta.horas(p_tempo varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_tempo IS NULL THEN NULL ELSE
         (CASE WHEN left(p_tempo, 1) = '-' THEN -1 ELSE 1 END
          * (abs(split_part(p_tempo, ':', 1)::numeric)
             + coalesce(nullif(split_part(p_tempo, ':', 2), '')::numeric, 0) / 60
             + coalesce(nullif(split_part(p_tempo, ':', 3), '')::numeric, 0) / 3600))::text END
$$;

-- The destinations of an order (its sales orders', and the domestic ones
-- when an item has none) for which the slaughter lot is disqualified, their
-- abbreviations separated by ", "; null when none.
CREATE FUNCTION zenta_pec.desclassifica_destino_abate(p_id_lote_abate numeric, p_id_ordem_producao numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT trim(d.sigla), ', ')
    FROM zenta_pec.lote_abate_desclassificado x
    JOIN zenta_pec.destino_abate d ON d.id_destino_abate = x.id_destino_abate
   WHERE x.id_lote_abate = p_id_lote_abate
     AND (d.id_destino_abate IN (SELECT ov.id_destino_abate
                                   FROM zenta_pcp.ordem_producao o
                                   JOIN zenta_pcp.item_tabela_pcp i ON i.id_tabela_pcp = o.id_tabela_pcp
                                   JOIN zenta_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
                                  WHERE o.id_ordem_producao = p_id_ordem_producao)
          OR (d.mercado_interno = 1 AND d.tipo_destino = 'D'
              AND EXISTS (SELECT 1 FROM zenta_pcp.ordem_producao o
                            JOIN zenta_pcp.item_tabela_pcp i ON i.id_tabela_pcp = o.id_tabela_pcp
                           WHERE o.id_ordem_producao = p_id_ordem_producao AND i.id_ordem_venda IS NULL)))
$$;
