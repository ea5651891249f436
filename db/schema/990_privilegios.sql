-- Who may do what in the host's schemas, by job (the roles are in
-- db/roles.sql; db/README.md lists every grant with the statement that
-- needs it). Loaded after every table and routine exists.
--
--   desossa_terminal   an operator's terminal: reads the plant, writes only
--                      what a weighing, a reversal, a return, a stop or a
--                      label writes, and only for its user's companies
--   desossa_liberacao  a supervisor: a terminal that may also release
--   desossa_admin      the plant's administration: layouts, parameters,
--                      users, companies, rights; no terminal has it
--
-- A terminal's right to write is one line of the lists below: a table the
-- module starts to write is added there, with its columns when it updates
-- only some of them (an UPDATE right on a column is also what SELECT ... FOR
-- UPDATE needs to lock the row).

GRANT SELECT ON public.dual, public.all_users TO desossa_terminal, desossa_admin;

DO $$
DECLARE s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['zenta','zenta_pcp','zenta_pec','zenta_ven','zenta_fis','zenta_mat','zenta_rh'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO desossa_terminal, desossa_admin', s);
    -- The terminal reads the plant: the module and the stored code it calls
    -- (which runs with the caller's rights) read nearly every table, and a
    -- label layout's data query may read any of them.
    EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO desossa_terminal', s);
    -- Stored code is the terminal's to call, nobody else's unless granted.
    EXECUTE format('REVOKE EXECUTE ON ALL ROUTINES IN SCHEMA %I FROM PUBLIC', s);
    EXECUTE format('GRANT EXECUTE ON ALL ROUTINES IN SCHEMA %I TO desossa_terminal, desossa_admin', s);
    -- The administration keeps the plant's records, sequences included.
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO desossa_admin', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO desossa_admin', s);
  END LOOP;
END $$;

-- What the terminal writes: table, rights, and the columns of an UPDATE
-- (none: every column).
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
    -- per-session scratch rows (each session reaches only its own)
    ('zenta.zenta_session',                        'INSERT, UPDATE, DELETE', NULL),
    ('zenta.clausula_in',                          'INSERT, UPDATE, DELETE', NULL),
    ('zenta_fis.inconsistencia_pendente',          'INSERT, UPDATE, DELETE', NULL),
    ('zenta_fis.inconsistencia_contabilizacao',    'INSERT, UPDATE, DELETE', NULL),
    -- the weighing, its log, its follow-up and its reversal
    ('zenta_pec.pesagem_desossa',                  'INSERT, DELETE', NULL),
    ('zenta_pec.pesagem_desossa',                  'UPDATE', 'sq_conta_corrente_entrada, sq_conta_corrente_saida'),
    ('zenta_pec.pesagem_desossa_log',              'INSERT', NULL),
    ('zenta_pec.registro_capote',                  'INSERT', NULL),
    ('zenta_pec.pesagem_desossa_saida_auto',       'INSERT, DELETE', NULL),
    -- boxes: made (quartering, returns, splits), consumed, reversed, split
    ('zenta_pcp.lote_entrada',                     'INSERT, DELETE', NULL),
    ('zenta_pcp.lote_entrada',                     'UPDATE', 'cancelado, data_cancelamento, usuario_cancelamento, estorno, '
                                                             'segunda_via, tara_total, id_pallet'),
    ('zenta_pcp.lote_entrada_conta_corrente',      'INSERT', NULL),
    ('zenta_pcp.quarteio',                         'INSERT', NULL),
    ('zenta_pcp.quarteio',                         'UPDATE', 'id_lote_entrada, automatico, data_estorno, usuario_estorno'),
    ('zenta_ven.conta_corrente_produto',           'INSERT, DELETE', NULL),
    ('zenta_ven.item_recepcao_produto',            'INSERT, DELETE', NULL),
    ('zenta_ven.item_pedido_lote',                 'DELETE', NULL),
    ('zenta_ven.item_pedido',                      'UPDATE', 'quantidade_lote, peso_lote'),
    -- orders: closed when done; production tables switched off by a stop
    ('zenta_pcp.ordem_producao',                   'UPDATE', 'situacao'),
    ('zenta_pcp.historico_horas_tabela_pcp',       'INSERT', NULL),
    -- production stops
    ('zenta_pcp.controle_parada_producao',         'INSERT', NULL),
    ('zenta_pcp.controle_parada_producao',         'UPDATE', 'operador, data_hora_final, id_categoria_parada_motivo'),
    -- raw-material returns and second copies of their labels
    ('zenta_pec.entrada_desossa_retorno',          'INSERT, DELETE', NULL),
    ('zenta_pcp.segunda_via',                      'INSERT, DELETE', NULL),
    -- graphics sent to a printer
    ('zenta_pcp.arquivos_grf_impressao',           'INSERT', NULL)
  ) AS t(tabela, direitos, colunas) LOOP
    IF r.colunas IS NULL THEN
      EXECUTE format('GRANT %s ON %s TO desossa_terminal', r.direitos, r.tabela);
    ELSE
      EXECUTE format('GRANT %s (%s) ON %s TO desossa_terminal', r.direitos, r.colunas, r.tabela);
    END IF;
  END LOOP;

  -- The sequences the terminal draws from: nextval only (setval needs UPDATE).
  FOR r IN SELECT unnest(ARRAY[
    'zenta_pec.sq_pesagem_desossa', 'zenta_pec.sq_pesagem_desossa_log', 'zenta_pec.sq_pesagem_desossa_saida_auto',
    'zenta_pec.sq_entrada_desossa_retorno', 'zenta_pcp.sq_lote_entrada', 'zenta_pcp.sq_numero_caixa',
    'zenta_pcp.sq_quarteio', 'zenta_pcp.sq_lote_entrada_conta_corrente', 'zenta_pcp.sq_historico_horas_tabela_pcp',
    'zenta_pcp.sq_controle_parada_producao', 'zenta_pcp.sq_segunda_via', 'zenta_pcp.sq_arquivos_grf_impressao',
    'zenta_ven.sq_conta_corrente_produto', 'zenta_ven.sq_item_recepcao_produto'
  ]) AS sequencia LOOP
    EXECUTE format('GRANT USAGE ON SEQUENCE %s TO desossa_terminal', r.sequencia);
  END LOOP;
END $$;

-- Companies apart: the terminal sees and writes the rows of the companies its
-- user may work with (zenta.usuario_empresa), by the row's company or by its
-- order's (a weighing carries its order's company, so that the list's sums
-- stay index-only scans). The administration sees every row. The companies
-- are read once per statement (an InitPlan), so the list and the screen keep
-- their plans.
--
-- The plant's keys are numeric, and a statement's own conditions may use an
-- index under row security only when their operators are leakproof: the
-- numeric comparisons are (they raise no error and tell nothing but their
-- answer), and are declared so; otherwise every key lookup of a table with a
-- policy would read the whole table.
ALTER FUNCTION pg_catalog.numeric_eq(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_ne(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_lt(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_le(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_gt(numeric, numeric) LEAKPROOF;
ALTER FUNCTION pg_catalog.numeric_ge(numeric, numeric) LEAKPROOF;
DO $$
DECLARE
  r record;
  v_empresa constant text := 'codigo_empresa = ANY ((SELECT zenta.empresas_usuario())::numeric[])';
  -- The weighings: one comparison of a bigint per row for a user of one
  -- company (the list sums tens of thousands of them), the list otherwise.
  v_pesagem constant text :=
    'CASE WHEN (SELECT zenta.empresa_unica_usuario()) IS NOT NULL'
    ' THEN codigo_empresa = (SELECT zenta.empresa_unica_usuario())'
    ' ELSE codigo_empresa = ANY ((SELECT zenta.empresas_usuario()::bigint[])::bigint[]) END';
  v_politica text;
  v_ordem constant text := 'EXISTS (SELECT 1 FROM zenta_pcp.ordem_producao o WHERE o.id_ordem_producao = %s.id_ordem_producao)';
BEGIN
  FOR r IN SELECT * FROM (VALUES
    ('zenta_fis', 'empresa', 'empresa'),
    ('zenta_pcp', 'parametros', 'empresa'),
    ('zenta_pcp', 'parametro_balanca', 'empresa'),
    ('zenta_pcp', 'local_producao', 'empresa'),
    ('zenta_pcp', 'linha_producao', 'empresa'),
    ('zenta_pcp', 'parametro_lote', 'empresa'),
    ('zenta_pcp', 'ordem_producao', 'empresa'),
    ('zenta_pcp', 'parametro_numero_etiqueta', 'empresa'),
    ('zenta_pcp', 'lote_entrada_conta_corrente', 'empresa'),
    ('zenta_mat', 'almoxarifado', 'empresa'),
    ('zenta_pec', 'parametros', 'empresa'),
    ('zenta_pec', 'lote_abate', 'empresa'),
    ('zenta_ven', 'parametros', 'empresa'),
    ('zenta_ven', 'recepcao_produto', 'empresa'),
    ('zenta_ven', 'conta_corrente_produto', 'empresa'),
    ('zenta_pec', 'pesagem_desossa', 'pesagem'),
    ('zenta_pec', 'pesagem_desossa_log', 'ordem'),
    ('zenta_pec', 'entrada_desossa_retorno', 'ordem'),
    ('zenta_pcp', 'ordem_producao_terminal', 'ordem'),
    ('zenta_pcp', 'ordem_producao_procedencia', 'ordem'),
    ('zenta_pcp', 'ordem_producao_lote', 'ordem')
  ) AS t(esquema, tabela, por) LOOP
    EXECUTE format('ALTER TABLE %I.%I ENABLE ROW LEVEL SECURITY', r.esquema, r.tabela);
    v_politica := CASE r.por WHEN 'empresa' THEN v_empresa WHEN 'pesagem' THEN v_pesagem
                              ELSE format(v_ordem, quote_ident(r.tabela)) END;
    EXECUTE format('CREATE POLICY empresa_do_usuario ON %I.%I TO desossa_terminal USING (%s) WITH CHECK (%s)',
                   r.esquema, r.tabela, v_politica, v_politica);
    EXECUTE format('CREATE POLICY administracao ON %I.%I TO desossa_admin USING (true) WITH CHECK (true)',
                   r.esquema, r.tabela);
  END LOOP;
END $$;
