-- ZENTA_PCP: what the weighing screen checks a weighing against: who may use
-- a lot and for which species and families, the raw materials of a family,
-- technical sheets with the materials that may replace an item, industrial
-- containers and the label-number parameters.

-- A lot parameter is offered to the logins, for the species and the product
-- families listed here.

CREATE TABLE zenta_pcp.parametro_lote_usuario (
  id_parametro_lote  numeric(10) NOT NULL REFERENCES zenta_pcp.parametro_lote ON DELETE CASCADE,
  usuario            varchar(30) NOT NULL,
  PRIMARY KEY (id_parametro_lote, usuario)
);
CREATE INDEX parametro_lote_usuario_usuario ON zenta_pcp.parametro_lote_usuario (usuario);

CREATE TABLE zenta_pcp.parametro_lote_especie (
  id_parametro_lote  numeric(10) NOT NULL REFERENCES zenta_pcp.parametro_lote ON DELETE CASCADE,
  id_especie_gado    numeric(10) NOT NULL REFERENCES zenta_pec.especie_gado,
  PRIMARY KEY (id_parametro_lote, id_especie_gado)
);

CREATE TABLE zenta_pcp.familia_lote (
  id_familia         numeric(10) NOT NULL REFERENCES zenta_pcp.familia,
  id_parametro_lote  numeric(10) NOT NULL REFERENCES zenta_pcp.parametro_lote ON DELETE CASCADE,
  PRIMARY KEY (id_parametro_lote, id_familia)
);
CREATE INDEX familia_lote_familia ON zenta_pcp.familia_lote (id_familia);

-- The raw materials of a product family.
CREATE TABLE zenta_pcp.familia_materia_prima (
  id_familia       numeric(10) NOT NULL REFERENCES zenta_pcp.familia,
  codigo_material  numeric(10) NOT NULL REFERENCES zenta_mat.material,
  PRIMARY KEY (id_familia, codigo_material)
);

-- Technical sheet of a product: the materials it is made of. An item that
-- production may change (ALTERACAO_PRODUCAO = 1) may be replaced by the
-- materials of its substitutes.
CREATE TABLE zenta_pcp.ficha_tecnica (
  id_ficha_tecnica    numeric(10) PRIMARY KEY,
  sequencial_produto  numeric(10) NOT NULL REFERENCES zenta_ven.produto,
  descricao           varchar(100) NOT NULL,
  ativa               numeric(1) NOT NULL DEFAULT 1
);

CREATE TABLE zenta_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item  numeric(10) PRIMARY KEY,
  id_ficha_tecnica       numeric(10) NOT NULL REFERENCES zenta_pcp.ficha_tecnica ON DELETE CASCADE,
  codigo_material        numeric(10) NOT NULL REFERENCES zenta_mat.material,
  quantidade             numeric(14,3),
  alteracao_producao     numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX ficha_tecnica_item_ficha ON zenta_pcp.ficha_tecnica_item (id_ficha_tecnica);

CREATE TABLE zenta_pcp.ficha_tecnica_item_sub (
  id_ficha_tecnica_item_sub  numeric(10) PRIMARY KEY,
  id_ficha_tecnica_item      numeric(10) NOT NULL REFERENCES zenta_pcp.ficha_tecnica_item ON DELETE CASCADE,
  codigo_material            numeric(10) NOT NULL REFERENCES zenta_mat.material
);
CREATE INDEX ficha_tecnica_item_sub_item ON zenta_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item);

ALTER TABLE zenta_pcp.item_tabela_pcp ADD FOREIGN KEY (id_ficha_tecnica) REFERENCES zenta_pcp.ficha_tecnica;

-- Industrial containers (trolleys, tubs) a product may be weighed in with
-- its rods; PESO is the container's tare.
CREATE TABLE zenta_pcp.recipiente_industrial (
  id_recipiente_industrial  numeric(10) PRIMARY KEY,
  codigo                    numeric(10) NOT NULL UNIQUE,
  descricao                 varchar(60) NOT NULL,
  peso                      numeric(12,3) NOT NULL DEFAULT 0
);

-- How a company numbers its boxes: the number's format and whether the
-- line's factory code is printed inside it.
CREATE TABLE zenta_pcp.parametro_numero_etiqueta (
  codigo_empresa        numeric(10) PRIMARY KEY REFERENCES zenta_fis.empresa,
  formato_numero_caixa  varchar(20),
  imprime_empresa       numeric(1) NOT NULL DEFAULT 0
);
