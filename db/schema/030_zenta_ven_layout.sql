-- ZENTA_VEN: label layouts. A layout has a data query (SQL, with bind
-- parameters written :NAME) and either a ZPL template per printer resolution
-- (NOVO_LAYOUT = 1) or records of fields, each record one line of the label.

CREATE TABLE zenta_ven.layout_exp (
  id_layout_exp            numeric(10) PRIMARY KEY,
  descricao                varchar(100) NOT NULL,
  prefixo                  varchar(20),
  extensao                 varchar(10),
  tipo                     varchar(1),
  id_idioma                numeric(10),
  sql                      text,                 -- the data query
  ativo                    numeric(1) NOT NULL DEFAULT 1,
  novo_layout              numeric(1),           -- 1 template layout; anything else field layout
  layout_etiqueta          text,                 -- ZPL template, 203 dpi
  layout_etiqueta_300dpi   text,
  layout_etiqueta_600dpi   text,
  data_utilizacao          timestamp
);

-- The records of a field layout, printed in ORDEM: one line each.
CREATE TABLE zenta_ven.layout_exp_registro (
  id_layout_exp_registro  numeric(10) PRIMARY KEY,
  id_layout_exp           numeric(10) NOT NULL REFERENCES zenta_ven.layout_exp ON DELETE CASCADE,
  ordem                   numeric(5) NOT NULL,
  descricao               varchar(100),
  fixo                    numeric(1) NOT NULL DEFAULT 0   -- 1: fields padded to their width
);
CREATE INDEX layout_exp_registro_layout ON zenta_ven.layout_exp_registro (id_layout_exp, ordem);
CREATE SEQUENCE zenta_ven.seq_layout_exp_registro;

-- The fields of a record, in ORDEM. TIPO 'V' a column of the data query,
-- 'U' a column holding hexadecimal UTF-16 text, anything else the constant
-- CONTEUDO. FORMATO is an Oracle mask for numbers and dates.
CREATE TABLE zenta_ven.layout_exp_campo (
  id_layout_exp_campo     numeric(10) PRIMARY KEY,
  id_layout_exp_registro  numeric(10) NOT NULL REFERENCES zenta_ven.layout_exp_registro ON DELETE CASCADE,
  ordem                   numeric(5) NOT NULL,
  nome                    varchar(60),
  tipo                    varchar(1),
  conteudo                varchar(4000),
  formato                 varchar(60),
  tamanho                 numeric(5),
  elimina_espaco_vazio    numeric(1) NOT NULL DEFAULT 0   -- 1: trimmed instead of padded
);
CREATE INDEX layout_exp_campo_registro ON zenta_ven.layout_exp_campo (id_layout_exp_registro, ordem);
CREATE SEQUENCE zenta_ven.seq_layout_exp_campo;

-- Package zenta_ven.pkg_layout_exp: records that a layout was used. With the
-- owner's rights: a terminal prints layouts but may not change them.
CREATE PROCEDURE zenta_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp numeric)
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog AS $$
  UPDATE zenta_ven.layout_exp SET data_utilizacao = zenta.sysdate()
   WHERE id_layout_exp = p_id_layout_exp;
$$;
