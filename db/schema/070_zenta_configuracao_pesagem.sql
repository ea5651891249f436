-- Global settings and company data the weighing screen reads when it opens.

-- Labels of quartering boxes are printed unless this is 0 (null prints).
ALTER TABLE zenta.config_zenta ADD COLUMN imprimir_etq_quarteio numeric(1);
-- File through which a scale program on the terminal delivers the weight;
-- null when the screen reads the scale itself.
ALTER TABLE zenta.config_zenta ADD COLUMN arquivo_balanca_desossa varchar(255);

-- The company's federal inspection (SIF) number, printed on its labels.
ALTER TABLE zenta_fis.empresa ADD COLUMN sif varchar(10);
