-- Destinations of the demo plant: the domestic market and two export markets;
-- the export tables' items come from sales orders to the European Union.
INSERT INTO zenta_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, mercado_interno, data_abate, ph,
       minimo_ph, limite_ph, minimo_ph_maturado, limite_ph_maturado, tempo_maturacao, quantidade_tempo,
       classificado_abate, exigencia_cronologia, mes_minino_cronologia, mes_maximo_cronologia, modelo_rastreabilidade,
       imprime_etiqueta, layout_etiqueta)
VALUES
  (1, 'MI', 'MERCADO INTERNO', 'D', 1, 0, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, 0, NULL, NULL, 'N', 0, NULL),
  (2, 'UE', 'UNIÃO EUROPEIA', 'D', 0, 1, 1, 5.5, 5.9, 5.4, 6.2, 1, 24, 1, 1, 0, 30, 'S', 0, NULL),
  (3, 'CHI', 'CHILE', 'D', 0, 1, 1, 5.6, 5.8, 5.5, 6.0, 0, NULL, 1, 1, 6, 24, 'B', 0, NULL);

INSERT INTO zenta_ven.ordem_venda (id_ordem_venda, numero, id_destino_abate)
SELECT DISTINCT i.id_ordem_venda, 'OV-' || i.id_ordem_venda, 2
  FROM zenta_pcp.item_tabela_pcp i WHERE i.id_ordem_venda IS NOT NULL;
