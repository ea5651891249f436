-- Cluster-wide roles of the host database (run on every start; idempotent).
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zenta_user') THEN
    CREATE ROLE zenta_user NOLOGIN;
  END IF;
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
GRANT zenta_user TO operador, supervisor;
-- The release right: a supervisor's login releases what the module asks a
-- supervisor for (closing an order by hand) only when it holds this role.
-- The module's setting liberacao/papel names the role a plant grants.
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'desossa_liberacao') THEN
    CREATE ROLE desossa_liberacao NOLOGIN;
  END IF;
END $$;
GRANT desossa_liberacao TO supervisor;
