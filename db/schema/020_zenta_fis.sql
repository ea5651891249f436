-- ZENTA_FIS: companies and online-accounting inconsistencies.

CREATE TABLE zenta_fis.empresa (
  codigo_empresa  numeric(10) PRIMARY KEY,
  razao_social    varchar(100) NOT NULL,
  nome_fantasia   varchar(60),
  cnpj            varchar(18),
  cidade          varchar(60),
  uf              varchar(2),
  logotipo        bytea,
  sif             varchar(10)    -- the federal inspection (SIF) number, printed on its labels
);

-- Inconsistencies found by online accounting, recorded for the user to read.
-- A global temporary table in the host: each session sees and clears only
-- its own rows.
CREATE TABLE zenta_fis.inconsistencia_contabilizacao (
  codigo_empresa  numeric(10),
  data            timestamp,
  chave           varchar(100),
  especie         varchar(30),
  documento       varchar(60),
  descricao_erro  varchar(4000),
  sessao          text NOT NULL DEFAULT zenta.sessao_id()
);
ALTER TABLE zenta_fis.inconsistencia_contabilizacao ENABLE ROW LEVEL SECURITY;
CREATE POLICY sessao_propria ON zenta_fis.inconsistencia_contabilizacao
  USING (sessao = (SELECT zenta.sessao_id())) WITH CHECK (sessao = (SELECT zenta.sessao_id()));

-- What the accounting routines found in this session, before it is recorded.
CREATE TABLE zenta_fis.inconsistencia_pendente
  (LIKE zenta_fis.inconsistencia_contabilizacao INCLUDING DEFAULTS INCLUDING CONSTRAINTS);
ALTER TABLE zenta_fis.inconsistencia_pendente ENABLE ROW LEVEL SECURITY;
CREATE POLICY sessao_propria ON zenta_fis.inconsistencia_pendente
  USING (sessao = (SELECT zenta.sessao_id())) WITH CHECK (sessao = (SELECT zenta.sessao_id()));

-- Package ZENTA_FIS.PKG_INCONSISTENCIA_CONTABIL.
CREATE PROCEDURE zenta_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
LANGUAGE sql AS $$
  INSERT INTO zenta_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM zenta_fis.inconsistencia_pendente;
  DELETE FROM zenta_fis.inconsistencia_pendente;
$$;

CREATE PROCEDURE zenta_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
LANGUAGE sql AS $$
  DELETE FROM zenta_fis.inconsistencia_pendente;
$$;
