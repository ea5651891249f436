-- ZENTA_PEC: what a weighing is classified by (species, typification and
-- carcass quality) and the company's slaughter parameters.

CREATE TABLE zenta_pec.especie_gado (
  id_especie_gado  numeric(10) PRIMARY KEY,
  descricao        varchar(60) NOT NULL
);

CREATE TABLE zenta_pec.tipificacao_gado (
  id_tipificacao_gado  numeric(10) PRIMARY KEY,
  descricao            varchar(60) NOT NULL,
  desconto             numeric(7,3) NOT NULL DEFAULT 0,   -- percentage taken off the price
  sigla                varchar(5)
);

CREATE TABLE zenta_pec.qualidade_carcaca (
  id_qualidade_carcaca  numeric(10) PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);

CREATE TABLE zenta_pec.parametros (
  codigo_empresa  numeric(10) PRIMARY KEY REFERENCES zenta_fis.empresa,
  habilitado_ue   numeric(1) NOT NULL DEFAULT 0   -- 1: the company is enabled for the European Union
);
