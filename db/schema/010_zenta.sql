-- ZENTA: the host's session tables, global settings, company context,
-- error translation and NLS set-up.

-- Per-session key/value table; each session sees only its own rows.
CREATE TABLE zenta.zenta_session (
  name     varchar(100) NOT NULL,
  c_value  varchar(4000),
  n_value  numeric,
  d_value  timestamp,
  sessao   text NOT NULL DEFAULT zenta.sessao_id()
);
CREATE INDEX zenta_session_sessao ON zenta.zenta_session (sessao, name);
ALTER TABLE zenta.zenta_session ENABLE ROW LEVEL SECURITY;
CREATE POLICY sessao_propria ON zenta.zenta_session
  USING (sessao = (SELECT zenta.sessao_id())) WITH CHECK (sessao = (SELECT zenta.sessao_id()));

-- Per-session value lists that feed IN conditions.
CREATE TABLE zenta.clausula_in (
  chave     numeric NOT NULL,
  numero    numeric,
  data      timestamp,
  caracter  varchar(4000),
  sessao    text NOT NULL DEFAULT zenta.sessao_id()
);
CREATE INDEX clausula_in_sessao ON zenta.clausula_in (sessao, chave);
ALTER TABLE zenta.clausula_in ENABLE ROW LEVEL SECURITY;
CREATE POLICY sessao_propria ON zenta.clausula_in
  USING (sessao = (SELECT zenta.sessao_id())) WITH CHECK (sessao = (SELECT zenta.sessao_id()));

-- Global settings: one row, one column per setting.
CREATE TABLE zenta.config_zenta (
  versao_controle_estoque  numeric(1) NOT NULL DEFAULT 2,
  utiliza_rendimento       numeric(1) NOT NULL DEFAULT 0,
  gerar_estoque_abate      varchar(1),                     -- 'X': slaughter stock, products may be quartered automatically
  imprimir_etq_quarteio    numeric(1),                    -- labels of quartering boxes print unless 0 (null prints)
  arquivo_balanca_desossa  varchar(255)                   -- file through which a scale program delivers the weight; null: the screen reads the scale
);

-- Companies each login may work with.
CREATE TABLE zenta.usuario_empresa (
  usuario         varchar(30) NOT NULL,
  codigo_empresa  numeric(10) NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);

-- Package ZENTA.PKG_ZENTA: the session's current company.
CREATE PROCEDURE zenta.pkg_zenta__set_empresa(p_empresa numeric)
LANGUAGE sql AS $$
  SELECT set_config('zenta_pkg_zenta.empresa', p_empresa::text, false)
$$;

CREATE FUNCTION zenta.pkg_zenta__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('zenta_pkg_zenta.empresa', true), '')::numeric
$$;

CREATE FUNCTION zenta.permissao_empresa(p_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zenta.usuario_empresa u
                            WHERE u.usuario = session_user AND u.codigo_empresa = p_empresa)
              THEN 1 ELSE 0 END::numeric
$$;

-- The companies the session's user may work with, read with the owner's
-- rights: the row-security policies of the company tables ask for them once
-- per statement.
CREATE FUNCTION zenta.empresas_usuario() RETURNS numeric[]
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT coalesce(array_agg(u.codigo_empresa), '{}') FROM zenta.usuario_empresa u WHERE u.usuario = session_user
$$;

-- The one company the session's user may work with, as the weighings carry
-- it; null when the user has several (or none).
CREATE FUNCTION zenta.empresa_unica_usuario() RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT CASE WHEN count(*) = 1 THEN min(u.codigo_empresa)::bigint END
    FROM zenta.usuario_empresa u WHERE u.usuario = session_user
$$;

-- The session's date and number formats; also forgets the per-session rows
-- of sessions that have ended (Oracle drops them with the session).
CREATE PROCEDURE zenta.set_nls_parameters()
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('lc_numeric', 'C', false);
  DELETE FROM zenta.zenta_session WHERE sessao NOT IN (SELECT zenta.sessoes_vivas());
  DELETE FROM zenta.clausula_in WHERE sessao NOT IN (SELECT zenta.sessoes_vivas());
  DELETE FROM zenta_fis.inconsistencia_pendente WHERE sessao NOT IN (SELECT zenta.sessoes_vivas());
  DELETE FROM zenta_fis.inconsistencia_contabilizacao WHERE sessao NOT IN (SELECT zenta.sessoes_vivas());
END $$;

-- Error texts the users read, by pattern of the server's message.
CREATE TABLE zenta.mensagem_erro (
  ordem     numeric(5) PRIMARY KEY,
  padrao    varchar(400) NOT NULL,   -- a LIKE pattern on the raw text
  mensagem  varchar(4000) NOT NULL
);

-- Package zenta.pkg_erro: the user's text for a raw error; a message raised
-- by the host's own code (after "ERRO:") is shown as it stands.
CREATE FUNCTION zenta.pkg_erro__mensagem_erro(p_texto text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE v text;
BEGIN
  SELECT m.mensagem INTO v FROM zenta.mensagem_erro m
   WHERE p_texto LIKE m.padrao ORDER BY m.ordem LIMIT 1;
  IF v IS NOT NULL THEN
    RETURN v;
  END IF;
  RETURN trim(regexp_replace(coalesce(p_texto, ''), '^(ERRO|ERROR|ORA-[0-9]+):[[:space:]]*', ''));
END $$;

INSERT INTO zenta.mensagem_erro (ordem, padrao, mensagem) VALUES
  (10, '%duplicate key value%', 'Registro já cadastrado.'),
  (20, '%violates foreign key constraint%', 'Registro relacionado a outro cadastro: operação não permitida.'),
  (30, '%violates not-null constraint%', 'Campo obrigatório não informado.'),
  (40, '%could not connect%', 'Não foi possível conectar ao banco de dados.'),
  (50, '%permission denied%', 'Usuário sem permissão para esta operação.');
