-- ZENTA_MAT: materials (what a product is made of, and its label layout),
-- warehouses and their storage addresses.

CREATE TABLE zenta_mat.material (
  codigo_material  numeric(10) PRIMARY KEY,
  descricao        varchar(120) NOT NULL,
  id_layout_exp    numeric(10) REFERENCES zenta_ven.layout_exp,  -- label layout of its boxes
  codigo_almoxarifado  numeric(10)   -- warehouse of boxes that name none of their own
);

CREATE TABLE zenta_mat.almoxarifado (
  codigo_almoxarifado  numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  codigo_empresa       numeric(10) REFERENCES zenta_fis.empresa,   -- the company whose stock it holds
  devolucao            numeric(1) NOT NULL DEFAULT 0,   -- 1: returns held for quality control
  ativo                numeric(1) NOT NULL DEFAULT 1
);

-- Where in a warehouse a box is put; the weighing screen offers the
-- addresses of the line's production warehouse, ordered by BUSCA.
CREATE TABLE zenta_mat.endereco_almoxarifado (
  id_endereco_almoxarifado  numeric(10) PRIMARY KEY,
  codigo_almoxarifado       numeric(10) NOT NULL REFERENCES zenta_mat.almoxarifado,
  busca                     varchar(30) NOT NULL,      -- the address as it is searched and sorted
  descricao                 varchar(100),
  ativo                     numeric(1) NOT NULL DEFAULT 1
);
CREATE INDEX endereco_almoxarifado_busca ON zenta_mat.endereco_almoxarifado (codigo_almoxarifado, busca);
