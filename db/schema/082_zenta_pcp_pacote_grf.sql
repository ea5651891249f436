-- Label graphics (GRF files: logos, inspection stamps) the label printers keep
-- in memory, grouped in packages and linked to the layouts that use them, and
-- the log of the files sent to a printer.

CREATE TABLE zenta_pcp.pacote_grf (
  id_pacote_grf  numeric(10) PRIMARY KEY,
  descricao      varchar(100) NOT NULL
);

CREATE TABLE zenta_pcp.arquivos_grf (
  id_arquivos_grf  numeric(10) PRIMARY KEY,
  id_pacote_grf    numeric(10) NOT NULL REFERENCES zenta_pcp.pacote_grf,
  nome_arquivo     varchar(100) NOT NULL,
  arquivo          text
);
CREATE INDEX arquivos_grf_pacote ON zenta_pcp.arquivos_grf (id_pacote_grf);

CREATE TABLE zenta_ven.layout_exp_grf (
  id_layout_exp  numeric(10) NOT NULL REFERENCES zenta_ven.layout_exp,
  id_pacote_grf  numeric(10) NOT NULL REFERENCES zenta_pcp.pacote_grf,
  PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

CREATE TABLE zenta_pcp.arquivos_grf_impressao (
  id_arquivos_grf_impressao  numeric(12) PRIMARY KEY,
  id_arquivos_grf            numeric(10),
  descricao_pacote           varchar(100),
  nome_arquivo               varchar(100),
  data_impressao             timestamp(0),
  usuario_impressao          varchar(30),
  estacao_trabalho           varchar(60),
  porta_impressao            varchar(100)
);
CREATE SEQUENCE zenta_pcp.sq_arquivos_grf_impressao;
