-- ZENTA_PCP: what the weighing screen checks a weighing against. The
-- company's weighing parameters, who may use a lot and for which species and
-- families, the raw materials of a family, technical sheets with the
-- materials that may replace an item, the orders' entry settings, industrial
-- containers and the label-number parameters.

ALTER TABLE zenta_pcp.parametros
  ADD COLUMN exige_produto_materia_prima_op  numeric(1) DEFAULT 0,   -- 1: only the order's own raw material
  ADD COLUMN utiliza_controle_producao       numeric(1) DEFAULT 0,   -- 1: a closed list order may still be opened for weighing
  ADD COLUMN limite_peso_minimo              numeric(7,3),           -- % of the product's gross weight
  ADD COLUMN limite_peso_maximo              numeric(7,3),           -- % above the product's gross weight
  ADD COLUMN hora_inicio_dia                 varchar(5),             -- 'HH24:MI'; earlier weighings belong to the day before
  ADD COLUMN tipo_mov_quarteio_entrada       numeric(10) REFERENCES zenta_mat.tipo_movimentacao,
  ADD COLUMN especie_relacionada_quarteio    varchar(10),
  ADD COLUMN utiliza_quebra_frio_desossa     numeric(1) DEFAULT 0,
  ADD COLUMN pecas_maxima_gancheira          numeric(5) DEFAULT 1,   -- most pieces on one hook rack
  ADD COLUMN tara_fixa_desossa               numeric(1) DEFAULT 0,   -- 1: the tares below are fixed
  ADD COLUMN tara_carretilha                 numeric(12,3),
  ADD COLUMN tara_gancheira                  numeric(12,3);

ALTER TABLE zenta_pcp.parametro_lote
  ADD COLUMN origem    varchar(1),
  ADD COLUMN operacao  varchar(1);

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

-- The technical sheet an item of a production table is made by.
ALTER TABLE zenta_pcp.item_tabela_pcp
  ADD COLUMN id_ficha_tecnica  numeric(10) REFERENCES zenta_pcp.ficha_tecnica;

-- How an order's boxes are entered: without reading their labels, without
-- weighing them again, and the reception they came from.
ALTER TABLE zenta_pcp.ordem_producao
  ADD COLUMN ignora_leitura_etiqueta     numeric(1),
  ADD COLUMN ignora_pesagem_conferencia  numeric(1),
  ADD COLUMN id_recepcao_produto         numeric(10),
  ADD COLUMN id_recepcao_item_rastreado  numeric(10);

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
