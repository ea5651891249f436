-- Why a box label is printed again.
INSERT INTO zenta_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
  (1, 'Etiqueta danificada'),
  (2, 'Etiqueta ilegível'),
  (3, 'Etiqueta extraviada');
