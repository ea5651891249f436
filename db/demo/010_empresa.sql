-- The demo plant's company, its settings and who may work with it.
\set logotipo_b64 `base64 -w0 demo/logotipo.png`

INSERT INTO zenta_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cidade, uf, logotipo)
VALUES (1, 'Frigorífico Vale do Taquari Ltda', 'Frigorífico Vale', '12.345.678/0001-90', 'Lajeado', 'RS',
        decode(:'logotipo_b64', 'base64')),
       (2, 'Frigorífico Vale do Taquari Ltda - Filial Encantado', 'Vale Encantado', '12.345.678/0002-71',
        'Encantado', 'RS', NULL);

-- Stock control version 1: the scale's stable weight is offered as it comes,
-- so a box put on the demo's simulated scale is weighed and labelled out of
-- the box. The tests of version 2 (weights offered only while the screen's
-- message panel shows) set it themselves.
INSERT INTO zenta.config_zenta (versao_controle_estoque, utiliza_rendimento) VALUES (1, 1);

INSERT INTO zenta.usuario_empresa (usuario, codigo_empresa) VALUES
  ('operador', 1), ('supervisor', 1), ('supervisor', 2);

INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao) VALUES
  (1, 'Etiqueta de caixa 100x80'),
  (2, 'Etiqueta de linha 100x50');
