-- ZENTA_VEN: product compositions and the company's sales parameters; the
-- product's material (its table comes after the product's).

ALTER TABLE zenta_ven.produto ADD FOREIGN KEY (codigo_material) REFERENCES zenta_mat.material;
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
