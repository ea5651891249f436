-- ZENTA_PEC: raw material that goes back from the deboning line. Each return
-- weighs part of a box that was entered into deboning under an order (the
-- label read) and makes a new box for what came back (the label created);
-- reversing a return deletes both the record and that new box.
CREATE TABLE zenta_pec.entrada_desossa_retorno (
  id_entrada_desossa_retorno  numeric(12) PRIMARY KEY,
  id_ordem_producao           numeric(10) NOT NULL REFERENCES zenta_pcp.ordem_producao,
  id_lote_entrada_lido        numeric(12) NOT NULL REFERENCES zenta_pcp.lote_entrada,
  peso_retorno                numeric(12,3) NOT NULL,   -- net, kg
  qtde_pecas_retorno          numeric(10),
  id_lote_entrada_retorno     numeric(12) NOT NULL REFERENCES zenta_pcp.lote_entrada,
  id_item_recepcao_produto    numeric(12)
);
CREATE SEQUENCE zenta_pec.sq_entrada_desossa_retorno;
-- The window lists an order's returns; the weight check sums a label's.
CREATE INDEX entrada_desossa_retorno_ordem ON zenta_pec.entrada_desossa_retorno (id_ordem_producao);
CREATE INDEX entrada_desossa_retorno_lido ON zenta_pec.entrada_desossa_retorno (id_lote_entrada_lido);
CREATE UNIQUE INDEX entrada_desossa_retorno_caixa ON zenta_pec.entrada_desossa_retorno (id_lote_entrada_retorno);
