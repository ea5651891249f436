-- ZENTA_VEN: label layouts (the usage record of a layout).

CREATE TABLE zenta_ven.layout_exp (
  id_layout_exp     numeric(10) PRIMARY KEY,
  descricao         varchar(100) NOT NULL,
  ativo             numeric(1) NOT NULL DEFAULT 1,
  data_utilizacao   timestamp
);

-- Package zenta_ven.pkg_layout_exp: records that a layout was used.
CREATE PROCEDURE zenta_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp numeric)
LANGUAGE sql AS $$
  UPDATE zenta_ven.layout_exp SET data_utilizacao = zenta.sysdate()
   WHERE id_layout_exp = p_id_layout_exp;
$$;
