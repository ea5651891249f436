-- The demo plant's company, its settings and who may work with it.
\set logotipo_b64 `base64 -w0 demo/logotipo.png`

INSERT INTO zenta_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cidade, uf, logotipo)
VALUES (1, 'Frigorífico Vale do Taquari Ltda', 'Frigorífico Vale', '12.345.678/0001-90', 'Lajeado', 'RS',
        decode(:'logotipo_b64', 'base64')),
       (2, 'Frigorífico Vale do Taquari Ltda - Filial Encantado', 'Vale Encantado', '12.345.678/0002-71',
        'Encantado', 'RS', NULL);

INSERT INTO zenta.config_zenta (versao_controle_estoque, utiliza_rendimento) VALUES (2, 1);

INSERT INTO zenta.usuario_empresa (usuario, codigo_empresa) VALUES
  ('operador', 1), ('supervisor', 1), ('supervisor', 2);

INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao) VALUES
  (1, 'Etiqueta de caixa 100x80'),
  (2, 'Etiqueta de linha 100x50');
