-- ZENTA_VEN: what the weighing screen knows of a product (its material,
-- average weight and tares), product compositions, and the company's sales
-- parameters.

ALTER TABLE zenta_ven.produto
  ADD COLUMN codigo_material                numeric(10) REFERENCES zenta_mat.material,
  ADD COLUMN peso_bruto                     numeric(12,3),    -- average gross weight; the weight limits are percentages of it
  ADD COLUMN tara_carretilha                numeric(12,3),    -- trolley tare
  ADD COLUMN tara_gancheira                 numeric(12,3),    -- hook-rack tare
  ADD COLUMN tara_balancim                  numeric(12,3),    -- balance-beam tare
  ADD COLUMN utiliza_recipiente_industrial  numeric(1) NOT NULL DEFAULT 0,   -- 1: weighed in an industrial container with rods
  ADD COLUMN tara_vara                      numeric(12,3),    -- tare of one rod of the container
  ADD COLUMN apuracao_quantidade_expedida   numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN romaneio_composicao            numeric(1) NOT NULL DEFAULT 0;
CREATE INDEX produto_material ON zenta_ven.produto (codigo_material);

-- The products a product is made of.
CREATE TABLE zenta_ven.composicao (
  sequencial_produto        numeric(10) NOT NULL REFERENCES zenta_ven.produto,
  sequencial_produto_filho  numeric(10) NOT NULL REFERENCES zenta_ven.produto,
  quantidade                numeric(14,3) NOT NULL DEFAULT 1,
  PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);
CREATE INDEX composicao_filho ON zenta_ven.composicao (sequencial_produto_filho);

CREATE TABLE zenta_ven.parametros (
  codigo_empresa          numeric(10) PRIMARY KEY REFERENCES zenta_fis.empresa,
  almoxarifado_devolucao  numeric(10) REFERENCES zenta_mat.almoxarifado   -- where returned boxes wait for quality control
);
