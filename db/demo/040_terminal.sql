-- The demo plant's deboning terminal DESOSSA01 (company 1): a serial scale on
-- COM1 (the default), a network scale on 127.0.0.1:40123 and a serial barcode
-- reader on COM2. `make demo` starts the scale and reader simulators there
-- (tools/README.md) and maps COM1/COM2 to their ports.

INSERT INTO zenta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES
  (1, 'GENÉRICA', 'G'),
  (2, 'TOLEDO', 'F'),
  (3, 'LIDER', 'F'),
  (4, 'DIGITRON', 'F');

-- Scale values of the terminal: the simulator's generic message
-- STX, stability ('E' stable), "012,345" (kg with 3 implied decimals), ETX.
INSERT INTO zenta_pcp.parametro_balanca (
  id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca,
  armazena_buffer, bits_dados, bits_parada, bits_segundos, caracter_estab, caracter_zerada,
  casas_decimais_arredonda_peso, controle_fluxo, fim_string, inicio_string, intervalo_peso,
  numero_decimais, paridade, porta, posicoes_estab, posicoes_peso, quantidade_verificacao_peso,
  sleep, tamanho_string, utiliza_estabilizacao_balanca, variacao_verificacao_peso,
  utiliza_estabilizacao_balancao,
  porta_leitor, tipo_leitor, string_inicio_leitor, string_fim_leitor, bits_segundos_leitor,
  bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor,
  enviar_feedback_leitor_serial, ativa_leitor_2, utiliza_leitor_ph, equip_clas_utiliza,
  usa_spool_impressao_etiqueta, porta_impressora_1, resolucao_impressora_zebra,
  terminal_sem_porta_serial, utiliza_rfid, trocar_prod_balanca_zerada, terminal_dif)
VALUES (
  1, 1, 'DESOSSA01', 'Desossa 01 - Linha de cortes', 'GENÉRICA',
  0, 8, 1, 9600, 'E', 'I',
  3, 'Nenhum', 3, 2, 0,
  3, 'Nenhum', 'COM1', 2, 3, 3,
  0, 7, 1, 0,
  1,
  'COM2', 'S', NULL, E'\r', 9600,
  8, 1, 'Nenhum', 'Nenhum',
  0, 0, 0, 0,
  0, 'GENERIC', '1',
  0, 0, 0, 0);

INSERT INTO zenta_pcp.parametro_balanca_item (
  id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, descricao_balanca,
  comunicacao, porta, ip, ip_porta, detectar_porta_serial, comando_leitura_balanca, protocolo_captura_peso)
VALUES
  (1, 1, 1, 1, 'Balança 1 - serial', 'S', 'COM1', NULL, NULL, 0, NULL, 0),
  (2, 1, 1, 0, 'Balança 2 - rede', 'I', NULL, '127.0.0.1', 40123, 0, NULL, 0);

DO $$
BEGIN
  PERFORM setval('zenta_pcp.seq_parametro_balanca', 10);
  PERFORM setval('zenta_pcp.seq_parametro_balanca_item', 10);
END $$;
