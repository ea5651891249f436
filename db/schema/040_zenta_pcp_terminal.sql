-- ZENTA_PCP: terminal parameters. One row per company and terminal (ESTACAO)
-- with the terminal-wide device settings and the default scale values; one
-- item per scale of the terminal (its overrides, connection and model); the
-- scale models.

CREATE TABLE zenta_pcp.balanca (
  id_balanca                   numeric(10) PRIMARY KEY,
  nome_modelo_balanca          varchar(60),
  rotina                       varchar(1),       -- 'G' generic reading, anything else a fixed layout
  forma_envio_peso             numeric(5),
  posicao_inicio_seq_pesagem   numeric(5),
  tamanho_seq_pesagem          numeric(5)
);

CREATE TABLE zenta_pcp.parametro_balanca (
  id_parametro_balanca            numeric(10) PRIMARY KEY,
  codigo_empresa                  numeric(10) NOT NULL REFERENCES zenta_fis.empresa,
  estacao                         varchar(60) NOT NULL,
  nome_alias                      varchar(60),
  balanca                         varchar(60),     -- scale model name when the item names no model
  -- default scale values (an item's own value wins when not null)
  armazena_buffer                 numeric(1),
  bits_dados                      numeric(2),
  bits_parada                     numeric(3,1),
  bits_segundos                   numeric(7),
  caracter_estab                  varchar(10),
  caracter_zerada                 varchar(10),
  casas_decimais_arredonda_peso   numeric(2),
  controle_fluxo                  varchar(20),
  fim_string                      numeric(3),      -- character code; 0 = none
  inicio_string                   numeric(3),      -- character code; 0 = none
  intervalo_peso                  numeric(10),
  mascara_string_peso             varchar(60),
  numero_decimais                 numeric(2),
  paridade                        varchar(20),
  porta                           varchar(60),
  posicoes_estab                  numeric(5),
  posicoes_peso                   numeric(5),
  quantidade_verificacao_peso     numeric(5),
  sleep                           numeric(10),
  tamanho_string                  numeric(5),
  utiliza_estabilizacao_balanca   numeric(1),
  variacao_verificacao_peso       numeric(10,3),
  utiliza_estabilizacao_balancao  numeric(1),
  -- barcode reader
  porta_leitor                    varchar(60),
  tipo_leitor                     varchar(1),      -- 'S' serial, 'L' keyboard
  string_inicio_leitor            varchar(20),
  string_fim_leitor               varchar(20),
  bits_segundos_leitor            numeric(7),
  bits_dados_leitor               numeric(2),
  bits_parada_leitor              numeric(3,1),
  paridade_leitor                 varchar(20),
  controle_fluxo_leitor           varchar(20),
  enviar_feedback_leitor_serial   numeric(1),
  -- second barcode reader
  ativa_leitor_2                  numeric(1),
  porta_leitor_2                  varchar(60),
  tipo_leitor_2                   varchar(1),
  string_inicio_leitor_2          varchar(20),
  string_fim_leitor_2             varchar(20),
  bits_segundos_leitor_2          numeric(7),
  bits_dados_leitor_2             numeric(2),
  bits_parada_leitor_2            numeric(3,1),
  paridade_leitor_2               varchar(20),
  controle_fluxo_leitor_2         varchar(20),
  env_feedback_leitor_serial_2    numeric(1),
  tamanho_string_leitor_2         numeric(5),
  -- pH meter
  utiliza_leitor_ph               numeric(1),
  porta_leitor_ph                 varchar(60),
  tipo_leitor_ph                  varchar(1),
  bits_segundos_leitor_ph         numeric(7),
  bits_dados_leitor_ph            numeric(2),
  bits_parada_leitor_ph           numeric(3,1),
  paridade_leitor_ph              varchar(20),
  controle_fluxo_leitor_ph        varchar(20),
  string_inicio_leitor_ph         varchar(20),
  string_fim_leitor_ph            varchar(20),
  tamanho_medicao_ph              numeric(5),
  posicao_inicio_medicao_ph       numeric(5),
  numero_decimais_medicao_ph      numeric(2),
  tamanho_string_leitor_ph        numeric(5),
  -- carcass classification instrument
  equip_clas_utiliza              numeric(1),
  equip_clas_confirmacao_auto     numeric(1),
  equip_clas_carc_ini_str         varchar(20),
  equip_clas_carc_fim_str         varchar(20),
  equip_clas_porta                varchar(60),
  equip_clas_bits_segundos        numeric(7),
  equip_clas_bits_dados           numeric(2),
  equip_clas_bits_parada          numeric(3,1),
  equip_clas_paridade             varchar(20),
  equip_clas_controle_fluxo       varchar(20),
  equip_clas_inicio_toucinho      numeric(5),
  equip_clas_tamanho_toucinho     numeric(5),
  equip_clas_inicio_lombo         numeric(5),
  equip_clas_tamanho_lombo        numeric(5),
  equip_clas_inicio_pcm           numeric(5),
  equip_clas_tamanho_pcm          numeric(5),
  -- printers and the rest of the terminal
  usa_spool_impressao_etiqueta    numeric(1),
  porta_impressora_1              varchar(60),
  porta_impressora_2              varchar(60),
  resolucao_impressora_zebra      varchar(1),      -- '1' 203 dpi, '2' 300 dpi, '3' 600 dpi
  terminal_sem_porta_serial       numeric(1),
  utiliza_rfid                    numeric(1),
  trocar_prod_balanca_zerada      numeric(1),
  terminal_dif                    numeric(1),
  UNIQUE (codigo_empresa, estacao)
);

CREATE TABLE zenta_pcp.parametro_balanca_item (
  id_parametro_balanca_item       numeric(10) PRIMARY KEY,
  id_parametro_balanca            numeric(10) NOT NULL REFERENCES zenta_pcp.parametro_balanca ON DELETE CASCADE,
  id_balanca                      numeric(10) REFERENCES zenta_pcp.balanca,
  padrao                          numeric(1),      -- 1 = default scale; null counts as 1
  descricao_balanca               varchar(60),
  comunicacao                     varchar(1),      -- 'S' serial, 'I' network (TCP)
  porta                           varchar(60),
  ip                              varchar(60),
  ip_porta                        numeric(5),
  detectar_porta_serial           numeric(1),
  comando_leitura_balanca         numeric(3),      -- character code sent as a read request
  protocolo_captura_peso          numeric(1),      -- 1 = one message per weighing
  -- overrides of the terminal's default scale values
  armazena_buffer                 numeric(1),
  bits_dados                      numeric(2),
  bits_parada                     numeric(3,1),
  bits_segundos                   numeric(7),
  caracter_estab                  varchar(10),
  caracter_zerada                 varchar(10),
  casas_decimais_arredonda_peso   numeric(2),
  controle_fluxo                  varchar(20),
  fim_string                      numeric(3),
  inicio_string                   numeric(3),
  intervalo_peso                  numeric(10),
  mascara_string_peso             varchar(60),
  numero_decimais                 numeric(2),
  paridade                        varchar(20),
  posicoes_estab                  numeric(5),
  posicoes_peso                   numeric(5),
  quantidade_verificacao_peso     numeric(5),
  sleep                           numeric(10),
  tamanho_string                  numeric(5),
  utiliza_estabilizacao_balanca   numeric(1),
  variacao_verificacao_peso       numeric(10,3),
  tamanho_buffer                  numeric(10),
  -- overrides of the model's values
  forma_envio_peso                numeric(5),
  posicao_inicio_seq_pesagem      numeric(5),
  tamanho_seq_pesagem             numeric(5)
);
CREATE INDEX parametro_balanca_item_pai ON zenta_pcp.parametro_balanca_item (id_parametro_balanca);

CREATE SEQUENCE zenta_pcp.seq_parametro_balanca;
CREATE SEQUENCE zenta_pcp.seq_parametro_balanca_item;

-- Package ZENTA_PCP.PKG_PARAMETRO_BALANCA_ITEM: the serial port where the
-- scale of an item was found, so that the next load finds it there. With the
-- owner's rights (a terminal may not change its parameters otherwise), and
-- only for a terminal of the user's companies.
CREATE PROCEDURE zenta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
  p_id_parametro_balanca_item numeric, p_porta text)
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog AS $$
  UPDATE zenta_pcp.parametro_balanca_item i
     SET porta = trim(p_porta)
   WHERE i.id_parametro_balanca_item = p_id_parametro_balanca_item
     AND EXISTS (SELECT 1 FROM zenta_pcp.parametro_balanca pb
                  WHERE pb.id_parametro_balanca = i.id_parametro_balanca
                    AND pb.codigo_empresa = ANY (zenta.empresas_usuario()));
$$;
