-- ZENTA_PCP: what the raw-material label reading needs besides the box
-- record: the slaughter lots an order takes, the blocking history of boxes
-- with the messages the weighing screen shows, and whether a lot parameter
-- marks leftover production.

-- The slaughter lots whose carcasses an order takes (traceability labels
-- choose their order by it).
CREATE TABLE zenta_pcp.ordem_producao_lote (
  id_ordem_producao  numeric(10) NOT NULL REFERENCES zenta_pcp.ordem_producao,
  id_lote_abate      numeric(12) NOT NULL REFERENCES zenta_pec.lote_abate,
  PRIMARY KEY (id_ordem_producao, id_lote_abate)
);
CREATE INDEX ordem_producao_lote_lote ON zenta_pcp.ordem_producao_lote (id_lote_abate);

-- Who blocked a box and why; the block in force has no DATA_DESBLOQUEIO.
CREATE TABLE zenta_pcp.bloqueio_lote_entrada (
  id_bloqueio_lote_entrada  numeric(12) PRIMARY KEY,
  id_lote_entrada           numeric(12) NOT NULL REFERENCES zenta_pcp.lote_entrada,
  codigo_setor              numeric(10) NOT NULL,
  setor                     varchar(60) NOT NULL,
  codigo_motivo             numeric(10) NOT NULL,
  motivo                    varchar(100) NOT NULL,
  data_bloqueio             timestamp(0) NOT NULL,
  data_desbloqueio          timestamp(0)
);
CREATE SEQUENCE zenta_pcp.sq_bloqueio_lote_entrada;
CREATE INDEX bloqueio_lote_entrada_lote ON zenta_pcp.bloqueio_lote_entrada (id_lote_entrada);

-- The block in force of each box with the texts the reading shows, for a
-- box read on its own and for a box inside a pallet.
CREATE VIEW zenta_pcp.v_hist_bloqueio_lote_entrada AS
SELECT b.id_lote_entrada, b.codigo_setor, b.setor, b.codigo_motivo, b.motivo, b.data_bloqueio,
       'Operação não permitida! Esse produto foi bloqueado pelo Setor: ' || b.codigo_setor || '-' || b.setor ||
       '! Pelo motivo: ' || b.codigo_motivo || '-' || b.motivo || '! Verifique!' AS mensagem_erro,
       'Operação não permitida! Existem etiquetas bloqueadas pelo Setor: ' || b.codigo_setor || '-' || b.setor ||
       '! Pelo motivo: ' || b.codigo_motivo || '-' || b.motivo || '! dentro deste Pallet! Verifique!' AS mensagem_erro_pallet
  FROM zenta_pcp.bloqueio_lote_entrada b
 WHERE b.data_desbloqueio IS NULL;

-- A box read is refused when a deboning weighing already consumed it: the
-- weighings are looked up by the box they consumed.
CREATE INDEX pesagem_desossa_lote_entrada ON zenta_pec.pesagem_desossa (id_lote_entrada) INCLUDE (codigo_empresa)
 WHERE id_lote_entrada IS NOT NULL;
