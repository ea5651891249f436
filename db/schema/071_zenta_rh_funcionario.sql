-- ZENTA_RH: the plant's staff. A login (USERNAME) finds its employee row,
-- which carries the operator's rights on the deboning weighing screen.

CREATE TABLE zenta_rh.funcionario (
  id_funcionario                  numeric(10) PRIMARY KEY,
  nome                            varchar(100) NOT NULL,
  username                        varchar(30),             -- database login, lower case
  ativo                           numeric(1) NOT NULL DEFAULT 1,
  -- 1: may weigh without a scale (manual mode with the next right, the
  -- quantity panel, the "Pesagem Manual" option)
  permite_pesagem_desossa_manual  numeric(1) NOT NULL DEFAULT 0,
  pesagem_desossa_manual          numeric(1) NOT NULL DEFAULT 0,   -- 1: manual mode offered
  permitir_pesagem_desossa_aut    numeric(1) NOT NULL DEFAULT 0,   -- 1: automatic weighing offered
  pesagem_desossa_leitor          numeric(1) NOT NULL DEFAULT 0,   -- 1: "Pesagem Manual" in reader-and-scale mode
  permite_impressao_2_via         numeric(1) NOT NULL DEFAULT 0    -- 1: may print second copies of return labels
);
CREATE INDEX funcionario_username ON zenta_rh.funcionario (username);
