-- Second copies of box labels: the motives an operator may give, and one row
-- per second copy printed (the box itself carries lote_entrada.segunda_via).

CREATE TABLE zenta_pcp.motivo_segunda_via (
  id_motivo_segunda_via  numeric(10) PRIMARY KEY,
  descricao              varchar(100) NOT NULL
);

CREATE SEQUENCE zenta_pcp.sq_segunda_via;

CREATE TABLE zenta_pcp.segunda_via (
  id_segunda_via         numeric(12) PRIMARY KEY DEFAULT nextval('zenta_pcp.sq_segunda_via'),
  id_lote_entrada        numeric(12) NOT NULL REFERENCES zenta_pcp.lote_entrada,
  id_motivo_segunda_via  numeric(10) NOT NULL REFERENCES zenta_pcp.motivo_segunda_via,
  estacao                varchar(60),
  data_segunda_via       timestamp(0) NOT NULL DEFAULT localtimestamp(0)
);
CREATE INDEX segunda_via_lote_entrada ON zenta_pcp.segunda_via (id_lote_entrada);
