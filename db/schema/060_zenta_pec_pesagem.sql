-- ZENTA_PEC: the deboning weighing record and its log.

CREATE TABLE zenta_pec.pesagem_desossa (
  id_pesagem_desossa        numeric(12) PRIMARY KEY,
  numero                    numeric(10) NOT NULL,
  peso                      numeric(12,3),
  id_ordem_producao         numeric(10) NOT NULL REFERENCES zenta_pcp.ordem_producao,
  id_qualidade_carcaca      numeric(10),
  id_tipificacao_gado       numeric(10),
  id_especie_gado           numeric(10),
  usuario                   varchar(30),
  sequencial_produto        numeric(10) REFERENCES zenta_ven.produto,
  id_parametro_lote         numeric(10) REFERENCES zenta_pcp.parametro_lote,
  data_movimento            timestamp(0) NOT NULL,
  id_local_producao         numeric(10),
  forma_entrada             varchar(1) NOT NULL DEFAULT 'B',   -- 'B' scale, 'M' manual, 'L' reader, 'A' reader and scale
  id_lote_entrada           numeric(12),
  id_endereco_almoxarifado  numeric(10),
  id_registro_abate         numeric(12),
  etiqueta_rastreabilidade  varchar(100),
  banda                     numeric(1),
  tara_gancheira            numeric(12,3) NOT NULL DEFAULT 0,
  tara_carretilha           numeric(12,3) NOT NULL DEFAULT 0,
  tara_gancheira_produto    numeric(12,3) NOT NULL DEFAULT 0,
  tara_carretilha_produto   numeric(12,3) NOT NULL DEFAULT 0,
  nome_terminal             varchar(60),
  id_recipiente_industrial  numeric(10),
  peso_recipiente           numeric(12,3),
  qtde_vara                 numeric(5),
  tara_total_vara           numeric(12,3),
  tara_balancim             numeric(12,3),
  sq_conta_corrente_entrada numeric(12),   -- the product's stock entry posted for the weighing
  sq_conta_corrente_saida   numeric(12),   -- the raw material's stock exit posted for it
  -- The database transaction that wrote the row: the pieces of one weighing
  -- unit share it, so the audit (db/auditoria.sql) tells one confirmation
  -- that consumed a box from two that did.
  id_transacao              numeric(20) NOT NULL DEFAULT txid_current(),
  -- Its order's company, kept by the trigger below for row security, which
  -- compares it on every weighing the list sums: a bigint, cheaper to
  -- compare than the plant's numeric keys.
  codigo_empresa            bigint
);
-- The list sums an order's weighings from the index alone (a heavy day is
-- tens of thousands of them, each checked against the user's companies).
-- Numbers run per order, each given once: the module draws them under the
-- order's advisory lock (pg_advisory_xact_lock on the order's key), and the
-- index refuses a number given twice all the same. The time is there for the
-- order's pace (its kilograms of the last hour), read from the index too.
CREATE UNIQUE INDEX pesagem_desossa_ordem ON zenta_pec.pesagem_desossa (id_ordem_producao, numero)
  INCLUDE (peso, id_local_producao, codigo_empresa, data_movimento);
-- The container suggestion looks for today's weighings of a product.
CREATE INDEX pesagem_desossa_produto_data ON zenta_pec.pesagem_desossa (sequencial_produto, data_movimento);
-- The stop control looks for the terminal's latest weighings.
CREATE INDEX pesagem_desossa_terminal ON zenta_pec.pesagem_desossa (nome_terminal, data_movimento DESC);
CREATE SEQUENCE zenta_pec.sq_pesagem_desossa;

-- A weighing carries its order's company, whoever writes it: the company of
-- the order as it is, read with the owner's rights (a terminal that may not
-- see the order gets it too, and its row security then refuses the row).
CREATE FUNCTION zenta_pec.pesagem_desossa__empresa_da_ordem() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  SELECT o.codigo_empresa INTO NEW.codigo_empresa
    FROM zenta_pcp.ordem_producao o WHERE o.id_ordem_producao = NEW.id_ordem_producao;
  RETURN NEW;
END $$;
CREATE TRIGGER pesagem_desossa_empresa BEFORE INSERT OR UPDATE OF id_ordem_producao, codigo_empresa
  ON zenta_pec.pesagem_desossa FOR EACH ROW EXECUTE FUNCTION zenta_pec.pesagem_desossa__empresa_da_ordem();
-- Also for rows that arrive in replication mode (bulk loads, other sites).
ALTER TABLE zenta_pec.pesagem_desossa ENABLE ALWAYS TRIGGER pesagem_desossa_empresa;

CREATE TABLE zenta_pec.pesagem_desossa_log (
  id_pesagem_desossa_log  numeric(12) PRIMARY KEY,
  id_pesagem_desossa      numeric(12),
  data                    timestamp(0),
  username                varchar(30),
  descricao               varchar(250),
  liberacao               numeric(1),
  id_ordem_producao       numeric(10)
);
CREATE SEQUENCE zenta_pec.sq_pesagem_desossa_log;
