-- A weighing names rows of the catalogues above; they must exist.

ALTER TABLE zenta_pec.pesagem_desossa
  ADD FOREIGN KEY (id_especie_gado) REFERENCES zenta_pec.especie_gado,
  ADD FOREIGN KEY (id_tipificacao_gado) REFERENCES zenta_pec.tipificacao_gado,
  ADD FOREIGN KEY (id_qualidade_carcaca) REFERENCES zenta_pec.qualidade_carcaca,
  ADD FOREIGN KEY (id_recipiente_industrial) REFERENCES zenta_pcp.recipiente_industrial,
  ADD FOREIGN KEY (id_endereco_almoxarifado) REFERENCES zenta_mat.endereco_almoxarifado;
