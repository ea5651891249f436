-- ZENTA_VEN: the traceable composition of a product: the component products
-- whose carcass parts a product made on the deboning line takes with it, so
-- that reading one part's traceability label also checks that the other
-- parts of the same side were not read already.
CREATE TABLE zenta_ven.composicao_rastreabilidade (
  sequencial_produto             numeric(10) NOT NULL REFERENCES zenta_ven.produto,
  sequencial_produto_componente  numeric(10) NOT NULL REFERENCES zenta_ven.produto,
  PRIMARY KEY (sequencial_produto, sequencial_produto_componente)
);
