-- What the reversal of a weighing reaches in the host: the products' stock
-- account with the movements posted for a weighing, the hook racks whose
-- boxes are reversed together, and the undoing of an automatic quartering.

-- Products' stock account: one row per movement, 'E' entry or 'S' exit. The
-- movements a weighing posted carry its key and are pointed at by the
-- weighing's SQ_CONTA_CORRENTE_ENTRADA and SQ_CONTA_CORRENTE_SAIDA.
CREATE TABLE zenta_ven.conta_corrente_produto (
  id_conta_corrente_produto  numeric(12) PRIMARY KEY,
  data_movimento             timestamp(0) NOT NULL,
  codigo_empresa             numeric(10) NOT NULL,
  sequencial_produto         numeric(10) NOT NULL REFERENCES zenta_ven.produto,
  codigo_almoxarifado        numeric(10),
  id_lote_entrada            numeric(12),
  id_pesagem_desossa         numeric(12),
  operacao                   varchar(1) NOT NULL CHECK (operacao IN ('E', 'S')),
  quantidade                 numeric(14,3),            -- kg
  quantidade_2               numeric(14,3),            -- pieces
  historico                  varchar(100),
  usuario                    varchar(30) NOT NULL DEFAULT session_user
);
CREATE SEQUENCE zenta_ven.sq_conta_corrente_produto;
CREATE INDEX conta_corrente_produto_pesagem ON zenta_ven.conta_corrente_produto (id_pesagem_desossa)
  WHERE id_pesagem_desossa IS NOT NULL;

ALTER TABLE zenta_pec.pesagem_desossa
  ADD FOREIGN KEY (sq_conta_corrente_entrada) REFERENCES zenta_ven.conta_corrente_produto,
  ADD FOREIGN KEY (sq_conta_corrente_saida) REFERENCES zenta_ven.conta_corrente_produto;

-- A hook rack: boxes of one product hung together (LOTE_ENTRADA.ID_GANCHEIRA),
-- labelled "G" and the rack id; dismantled racks keep who and when.
CREATE TABLE zenta_pcp.gancheira (
  id_gancheira         numeric(12) PRIMARY KEY,
  sequencial_produto   numeric(10) REFERENCES zenta_ven.produto,
  data_criacao         timestamp(0) NOT NULL,
  usuario_criacao      varchar(30),
  id_idioma            numeric(5),
  data_desmontagem     timestamp(0),
  usuario_desmontagem  varchar(30)
);
CREATE SEQUENCE zenta_pcp.sq_gancheira;

-- Package ZENTA_PCP.PKG_QUARTEIO: undoes the automatic quartering of a
-- carcass side once its caller has marked the quartering reversed
-- (DATA_ESTORNO): the quartering is no longer the rule's, and the box it
-- made leaves stock as reversed, since it stood for nothing before. The side
-- is matched as the quartering was made (gerar_quarteio_automatico), also
-- for a weighing with no carcass read (no slaughter record, no side).
CREATE PROCEDURE zenta_pcp.pkg_quarteio__estornar_quarteio_automatico(p_id_registro_abate numeric, p_banda numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zenta_pcp.lote_entrada l
     SET cancelado = 1, estorno = 1, data_cancelamento = zenta.sysdate(), usuario_cancelamento = trim(session_user)
   WHERE l.id_lote_entrada IN (SELECT q.id_lote_entrada FROM zenta_pcp.quarteio q
                                WHERE q.id_registro_abate IS NOT DISTINCT FROM p_id_registro_abate
                                  AND q.banda IS NOT DISTINCT FROM p_banda
                                  AND q.automatico = 1 AND q.data_estorno IS NOT NULL);
  UPDATE zenta_pcp.quarteio q SET automatico = 0
   WHERE q.id_registro_abate IS NOT DISTINCT FROM p_id_registro_abate AND q.banda IS NOT DISTINCT FROM p_banda
     AND q.automatico = 1 AND q.data_estorno IS NOT NULL;
END $$;
