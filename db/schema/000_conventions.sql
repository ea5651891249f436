-- Schemas of the host database, the Oracle compatibility pieces every other
-- file relies on (see db/README.md), and the session context.

CREATE SCHEMA IF NOT EXISTS zenta;
CREATE SCHEMA IF NOT EXISTS zenta_pcp;
CREATE SCHEMA IF NOT EXISTS zenta_pec;
CREATE SCHEMA IF NOT EXISTS zenta_ven;
CREATE SCHEMA IF NOT EXISTS zenta_fis;
CREATE SCHEMA IF NOT EXISTS zenta_mat;
CREATE SCHEMA IF NOT EXISTS zenta_rh;

DO $$
DECLARE s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['zenta','zenta_pcp','zenta_pec','zenta_ven','zenta_fis','zenta_mat','zenta_rh'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO zenta_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO zenta_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO zenta_user', s);
  END LOOP;
END $$;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- Oracle's one-row table, for statements that keep "FROM DUAL".
CREATE VIEW public.dual AS SELECT 'X'::varchar(1) AS dummy;
GRANT SELECT ON public.dual TO zenta_user;

-- SYSDATE: the server's date and time to the second, shifted by the
-- session's clock offset (tests move the server's clock with it).
-- STABLE, as Oracle's SYSDATE is one value within a statement: the planner
-- then estimates "data_movimento >= trunc(sysdate)" as today's few rows
-- instead of a third of the table, and bounds an index scan with it once.
CREATE FUNCTION zenta.sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
  SELECT (date_trunc('second', clock_timestamp())::timestamp
          + coalesce(nullif(current_setting('zenta.deslocamento_relogio', true), '')::interval, interval '0'))::timestamp(0)
$$;

CREATE PROCEDURE zenta.deslocar_relogio(p_deslocamento interval)
LANGUAGE sql AS $$
  SELECT set_config('zenta.deslocamento_relogio', p_deslocamento::text, false)
$$;

-- The session's key in per-session tables (Oracle's global temporary
-- tables): the backend's pid and start time, so a key is never reused.
-- STABLE: one answer for a whole statement (an index on sessao can use it);
-- the policies still call it as "(SELECT zenta.sessao_id())", an InitPlan
-- run once per statement instead of once per row.
CREATE FUNCTION zenta.sessao_id() RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE v text := current_setting('zenta.sessao', true);
BEGIN
  IF v IS NULL OR v = '' THEN
    v := pg_backend_pid()::text || ':' ||
         (SELECT extract(epoch FROM backend_start)::bigint FROM pg_stat_activity WHERE pid = pg_backend_pid());
    PERFORM set_config('zenta.sessao', v, false);
  END IF;
  RETURN v;
END $$;

-- Keys of the sessions that are still alive (read with the owner's rights).
CREATE FUNCTION zenta.sessoes_vivas() RETURNS SETOF text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT pid::text || ':' || extract(epoch FROM backend_start)::bigint FROM pg_stat_activity WHERE backend_type = 'client backend'
$$;
