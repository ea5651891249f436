-- ZENTA_VEN products and ZENTA_MAT stock movement types.

CREATE TABLE zenta_ven.produto (
  sequencial_produto     numeric(10) PRIMARY KEY,
  codigo_produto         varchar(20) NOT NULL,
  descricao              varchar(120) NOT NULL,
  forma_movimentacao     varchar(1),              -- 'P' by weight, 'U' by unit
  movimentacao_producao  varchar(1),              -- 'M': moved through production with its label
  tipo_classificacao     varchar(3),
  codigo_unidade_medida  varchar(6),
  ativo                  numeric(1) NOT NULL DEFAULT 1,
  dias_validade          numeric(5),              -- shelf life from the production date
  embalagem_individual   numeric(12,3),           -- packaging weight of one piece
  embalagem_coletiva     numeric(12,3),           -- packaging weight of the box
  id_embalagem           numeric(10),             -- the box's packaging (zenta_ven.embalagem)
  utiliza_gancheira      numeric(1),
  codigo_material                numeric(10),      -- its material (zenta_mat.material, whose foreign key comes with that table)
  peso_bruto                     numeric(12,3),    -- average gross weight; the weight limits are percentages of it
  tara_carretilha                numeric(12,3),    -- trolley tare
  tara_gancheira                 numeric(12,3),    -- hook-rack tare
  tara_balancim                  numeric(12,3),    -- balance-beam tare
  utiliza_recipiente_industrial  numeric(1) NOT NULL DEFAULT 0,   -- 1: weighed in an industrial container with rods
  tara_vara                      numeric(12,3),    -- tare of one rod of the container
  apuracao_quantidade_expedida   numeric(1) NOT NULL DEFAULT 0,
  romaneio_composicao            numeric(1) NOT NULL DEFAULT 0,
  imprimir_etiqueta_producao     numeric(1) NOT NULL DEFAULT 0,   -- 1: its production boxes (raw-material returns) are labelled
  sequencial_linha               numeric(10)       -- its product line (zenta_ven.linha; 'T' the hanging rail)
);
CREATE INDEX produto_codigo ON zenta_ven.produto (codigo_produto);

CREATE TABLE zenta_mat.tipo_movimentacao (
  codigo_tipo_movimentacao  numeric(10) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  especie_relacionada       varchar(10)
);
