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
  utiliza_gancheira      numeric(1)
);
CREATE INDEX produto_codigo ON zenta_ven.produto (codigo_produto);

CREATE TABLE zenta_mat.tipo_movimentacao (
  codigo_tipo_movimentacao  numeric(10) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  especie_relacionada       varchar(10)
);
