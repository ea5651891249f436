-- The demo plant's label layouts.
--
-- Layout 1, "Etiqueta de caixa 100x80": a template layout, the ZPL of the box
-- label for 203 dpi and 300 dpi printers (the demo terminal prints at 203 dpi,
-- RESOLUCAO_IMPRESSORA_ZEBRA '1'). Its data query takes the box label's
-- parameters (product, lot, weights, dates, box number, company); the label
-- shows product, lot, net and tare weights, production and expiry dates, the
-- box number as a Code 128 barcode, the inspection (S.I.F.) stamp and the
-- company logo; the two pictures are graphics the printer keeps in memory
-- (SIF.GRF, LOGO.GRF: the demo's graphics packages, sent with "&Carregar
-- GRF"). Texts go out in UTF-8 (^CI28).
--
-- Layout 2, "Etiqueta de linha 100x50": a field layout, one ZPL command per
-- record, printed by the weighing screen for the production line with the
-- parameters ID_ORDEM_PRODUCAO and ID_PESAGEM_DESOSSA: the weighing of that
-- key (the one the screen just recorded; with none given, the order's
-- latest), with the same contents and the logo but no stamp. Its lines go out in the ANSI code page (^CI27). The
-- box number is the order and the weighing's number, six digits each.

UPDATE zenta_ven.layout_exp SET
  novo_layout = 1,
  sql = $sql$
SELECT p.codigo_produto AS "CODIGO_PRODUTO",
       p.descricao AS "PRODUTO",
       zenta.to_char(:NUMERO_LOTE::numeric, 'FM999999999999', NULL) AS "LOTE",
       zenta.to_char(:PESO_LIQUIDO::numeric, 'FM999G990D000', 'NLS_NUMERIC_CHARACTERS='',.''') AS "PESO_LIQUIDO",
       zenta.to_char(:TARA_CAIXA::numeric, 'FM990D000', 'NLS_NUMERIC_CHARACTERS='',.''') AS "TARA",
       to_char(:DATA_PRODUCAO::timestamp, 'DD/MM/YYYY') AS "DATA_PRODUCAO",
       to_char(:DATA_VALIDADE::timestamp, 'DD/MM/YYYY') AS "DATA_VALIDADE",
       :NUMERO_CAIXA::varchar AS "NUMERO_CAIXA",
       e.razao_social AS "EMPRESA",
       e.cnpj AS "CNPJ"
  FROM zenta_ven.produto p
  JOIN zenta_fis.empresa e ON e.codigo_empresa = :CODIGO_EMPRESA
 WHERE p.sequencial_produto = :SEQUENCIAL_PRODUTO
$sql$,
  layout_etiqueta = $zpl$^XA
^CI28
^PW800
^LL640
^LH0,0
^FO24,20^A0N,26,26^FD<<EMPRESA>>^FS
^FO24,50^A0N,20,20^FDCNPJ <<CNPJ>>^FS
^FO24,78^GB752,3,3^FS
^FO24,96^A0N,44,44^FB560,2,0,L^FD<<PRODUTO>>^FS
^FO24,196^A0N,26,26^FDCódigo <<CODIGO_PRODUTO>>   Lote <<LOTE>>^FS
^FO24,232^A0N,26,26^FDProdução <<DATA_PRODUCAO>>   Validade <<DATA_VALIDADE>>^FS
^FO24,272^A0N,40,40^FDPeso líquido <<PESO_LIQUIDO>> kg^FS
^FO24,318^A0N,26,26^FDTara <<TARA>> kg^FS
^FO610,96^XGR:SIF.GRF,1,1^FS
^FO536,270^XGR:LOGO.GRF,1,1^FS
^FO24,368^GB752,3,3^FS
^FO60,392^BY3^BCN,150,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
  layout_etiqueta_300dpi = $zpl$^XA
^CI28
^PW1200
^LL960
^LH0,0
^FO36,30^A0N,39,39^FD<<EMPRESA>>^FS
^FO36,75^A0N,30,30^FDCNPJ <<CNPJ>>^FS
^FO36,117^GB1128,4,4^FS
^FO36,144^A0N,66,66^FB840,2,0,L^FD<<PRODUTO>>^FS
^FO36,294^A0N,39,39^FDCódigo <<CODIGO_PRODUTO>>   Lote <<LOTE>>^FS
^FO36,348^A0N,39,39^FDProdução <<DATA_PRODUCAO>>   Validade <<DATA_VALIDADE>>^FS
^FO36,408^A0N,60,60^FDPeso líquido <<PESO_LIQUIDO>> kg^FS
^FO36,477^A0N,39,39^FDTara <<TARA>> kg^FS
^FO915,144^XGR:SIF.GRF,1,1^FS
^FO900,405^XGR:LOGO.GRF,1,1^FS
^FO36,552^GB1128,4,4^FS
^FO90,588^BY4^BCN,225,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$
WHERE id_layout_exp = 1;

UPDATE zenta_ven.layout_exp SET
  novo_layout = 0,
  sql = $sql$
SELECT p.codigo_produto AS "CODIGO_PRODUTO",
       p.descricao AS "PRODUTO",
       l.numero_lote AS "LOTE",
       pd.peso AS "PESO_LIQUIDO",
       pd.tara_gancheira + pd.tara_carretilha + coalesce(pd.tara_total_vara, 0)
         + coalesce(pd.peso_recipiente, 0) AS "TARA",
       o.data AS "DATA_PRODUCAO",
       (o.data + interval '90 days')::timestamp(0) AS "DATA_VALIDADE",
       to_char(o.id_ordem_producao, 'FM000000') || to_char(pd.numero, 'FM000000') AS "NUMERO_CAIXA"
  FROM zenta_pcp.ordem_producao o
  JOIN zenta_pec.pesagem_desossa pd ON pd.id_ordem_producao = o.id_ordem_producao
  JOIN zenta_ven.produto p ON p.sequencial_produto = coalesce(pd.sequencial_produto, o.sequencial_produto)
  LEFT JOIN zenta_pcp.parametro_lote l ON l.id_parametro_lote = coalesce(pd.id_parametro_lote, o.id_parametro_lote)
 WHERE o.id_ordem_producao = :ID_ORDEM_PRODUCAO
   AND (:ID_PESAGEM_DESOSSA::numeric IS NULL OR pd.id_pesagem_desossa = :ID_PESAGEM_DESOSSA)
 ORDER BY pd.numero DESC
 LIMIT 1
$sql$
WHERE id_layout_exp = 2;

INSERT INTO zenta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, descricao, fixo) VALUES
  (1, 2, 1, 'Início', 0),
  (2, 2, 2, 'Produto', 0),
  (3, 2, 3, 'Código e lote', 0),
  (4, 2, 4, 'Datas', 0),
  (5, 2, 5, 'Pesos', 0),
  (6, 2, 6, 'Número da caixa', 0),
  (7, 2, 7, 'Fim', 0);

INSERT INTO zenta_ven.layout_exp_campo
  (id_layout_exp_campo, id_layout_exp_registro, ordem, nome, tipo, conteudo, formato, tamanho) VALUES
  (1, 1, 1, 'Início', 'C', '^XA^CI27^PW800^LL400^LH0,0', NULL, NULL),
  (2, 2, 1, 'Fonte', 'C', '^FO20,16^A0N,36,36^FB760,1,0,L^FD', NULL, NULL),
  (3, 2, 2, 'Produto', 'V', 'PRODUTO', NULL, NULL),
  (4, 2, 3, 'Fim', 'C', '^FS', NULL, NULL),
  (5, 3, 1, 'Código', 'C', '^FO20,64^A0N,26,26^FDCódigo ', NULL, NULL),
  (6, 3, 2, 'Código', 'V', 'CODIGO_PRODUTO', NULL, NULL),
  (7, 3, 3, 'Lote', 'C', '   Lote ', NULL, NULL),
  (8, 3, 4, 'Lote', 'V', 'LOTE', NULL, NULL),
  (9, 3, 5, 'Fim', 'C', '^FS', NULL, NULL),
  (10, 4, 1, 'Produção', 'C', '^FO20,98^A0N,26,26^FDProdução ', NULL, NULL),
  (11, 4, 2, 'Produção', 'V', 'DATA_PRODUCAO', 'DD/MM/YYYY', NULL),
  (12, 4, 3, 'Validade', 'C', '   Validade ', NULL, NULL),
  (13, 4, 4, 'Validade', 'V', 'DATA_VALIDADE', 'DD/MM/YYYY', NULL),
  (14, 4, 5, 'Fim', 'C', '^FS', NULL, NULL),
  (15, 5, 1, 'Líquido', 'C', '^FO20,132^A0N,32,32^FDPeso líquido ', NULL, NULL),
  (16, 5, 2, 'Líquido', 'V', 'PESO_LIQUIDO', 'FM999G990D000', NULL),
  (17, 5, 3, 'Tara', 'C', ' kg   Tara ', NULL, NULL),
  (18, 5, 4, 'Tara', 'V', 'TARA', 'FM990D000', NULL),
  (19, 5, 5, 'Fim', 'C', ' kg^FS', NULL, NULL),
  (20, 6, 1, 'Código de barras', 'C', '^FO40,180^BY3^BCN,150,Y,N,N^FD', NULL, NULL),
  (21, 6, 2, 'Número da caixa', 'V', 'NUMERO_CAIXA', NULL, NULL),
  (22, 6, 3, 'Fim', 'C', '^FS', NULL, NULL),
  (24, 7, 0, 'Logotipo', 'C', '^FO540,190^XGR:LOGO.GRF,1,1^FS', NULL, NULL),
  (23, 7, 1, 'Fim', 'C', '^XZ', NULL, NULL);

DO $$
BEGIN
  PERFORM setval('zenta_ven.seq_layout_exp_registro', 100);
  PERFORM setval('zenta_ven.seq_layout_exp_campo', 100);
END $$;

-- The beef line's weighing screen prints the line label.
UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2 WHERE id_linha_producao = 1;
