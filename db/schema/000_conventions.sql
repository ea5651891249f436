-- Schemas of the host database, the Oracle compatibility pieces every other
-- file relies on (see db/README.md), and the session context.

CREATE SCHEMA IF NOT EXISTS zenta;
CREATE SCHEMA IF NOT EXISTS zenta_pcp;
CREATE SCHEMA IF NOT EXISTS zenta_pec;
CREATE SCHEMA IF NOT EXISTS zenta_ven;
CREATE SCHEMA IF NOT EXISTS zenta_fis;
CREATE SCHEMA IF NOT EXISTS zenta_mat;
CREATE SCHEMA IF NOT EXISTS zenta_rh;

-- Who may use them is granted by job in 990_privilegios.sql, once every
-- object exists.
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- Oracle's one-row table, for statements that keep "FROM DUAL".
CREATE VIEW public.dual AS SELECT 'X'::varchar(1) AS dummy;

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
-- tables): the backend's pid and start time, so a key is never reused. It is
-- the server's own account of the session, read each time: a setting would
-- let one session take another's key and reach its rows.
-- STABLE: one answer for a whole statement (an index on sessao can use it);
-- the policies still call it as "(SELECT zenta.sessao_id())", an InitPlan
-- run once per statement instead of once per row. Read with the owner's
-- rights: after SET ROLE the server shows a session's start time only to the
-- login itself.
CREATE FUNCTION zenta.sessao_id() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT a.pid::text || ':' || extract(epoch FROM a.backend_start)::text
    FROM pg_stat_get_activity(pg_backend_pid()) a
$$;

-- Keys of the sessions that are still alive (read with the owner's rights).
CREATE FUNCTION zenta.sessoes_vivas() RETURNS SETOF text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT pid::text || ':' || extract(epoch FROM backend_start)::text FROM pg_stat_activity WHERE backend_type = 'client backend'
$$;
