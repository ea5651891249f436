-- ZENTA_PEC: the slaughter destinations ("Mercado Destino") a production
-- order produces for, through the sales orders behind its table's items, and
-- what each destination requires of the raw material.

CREATE TABLE zenta_pec.destino_abate (
  id_destino_abate         numeric(10) PRIMARY KEY,
  sigla                    varchar(10) NOT NULL,
  descricao                varchar(60) NOT NULL,
  tipo_destino             varchar(1),                 -- 'D' destination, 'P' procedence
  mercado_interno          numeric(1) NOT NULL DEFAULT 0,
  data_abate               numeric(1) DEFAULT 0,       -- 1: the carcass must come from the order's slaughter date
  ph                       numeric(1) DEFAULT 0,       -- 1: the pH window applies
  minimo_ph                numeric(4,2),
  limite_ph                numeric(4,2),
  minimo_ph_maturado       numeric(4,2),
  limite_ph_maturado       numeric(4,2),
  tempo_maturacao          numeric(1) DEFAULT 0,       -- 1: the carcass must mature quantidade_tempo hours
  quantidade_tempo         numeric(6),
  classificado_abate       numeric(1) DEFAULT 0,       -- 1: disqualifications of the carcass are checked
  exigencia_cronologia     numeric(1) DEFAULT 0,       -- 1: the age band applies
  mes_minino_cronologia    numeric(3),
  mes_maximo_cronologia    numeric(3),
  modelo_rastreabilidade   varchar(1),                 -- 'S', 'B' or 'N'
  imprime_etiqueta         numeric(1) DEFAULT 0,       -- 1: the destination's label is printed after each weighing
  layout_etiqueta          numeric(10) REFERENCES zenta_ven.layout_exp
);

CREATE TABLE zenta_ven.ordem_venda (
  id_ordem_venda    numeric(10) PRIMARY KEY,
  numero            varchar(20),
  id_destino_abate  numeric(10) REFERENCES zenta_pec.destino_abate
);
