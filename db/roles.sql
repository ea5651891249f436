-- Cluster-wide roles of the host database (run on every start; idempotent).
-- The rights of each job are granted in schema/990_privilegios.sql.
--   desossa_terminal   what an operator's terminal may do
--   desossa_liberacao  a supervisor: a terminal that may also release
--   desossa_admin      the plant's administration; no terminal has it
--   zenta_user         the host's application role (SET ROLE ZENTA_USER on a
--                      connection the module opens): a terminal's rights
DO $$
DECLARE r text;
BEGIN
  FOREACH r IN ARRAY ARRAY['desossa_terminal', 'desossa_liberacao', 'desossa_admin', 'zenta_user'] LOOP
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = r) THEN
      EXECUTE format('CREATE ROLE %I NOLOGIN', r);
    END IF;
  END LOOP;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'operador') THEN
    CREATE ROLE operador LOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'supervisor') THEN
    CREATE ROLE supervisor LOGIN;
  END IF;
END $$;
-- Passwords come from the start script's settings, never from this file.
ALTER ROLE operador WITH LOGIN PASSWORD :'operator_password';
ALTER ROLE supervisor WITH LOGIN PASSWORD :'supervisor_password';
GRANT desossa_terminal TO zenta_user, desossa_liberacao;
-- The demo's logins are terminals (through the application role they set);
-- the supervisor also releases.
GRANT zenta_user TO operador, supervisor;
GRANT desossa_liberacao TO supervisor;
