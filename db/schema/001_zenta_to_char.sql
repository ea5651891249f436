-- Oracle's TO_CHAR(number, mask, 'NLS_NUMERIC_CHARACTERS=''dg''') for label
-- layouts: the mask's D and G elements print the decimal character d and the
-- group character g given in the third argument, whatever the session's
-- lc_numeric is; the mask's "." and "," print themselves, as in Oracle. A
-- NULL or empty mask gives NULL (Oracle's empty text is NULL). Without a
-- usable NLS text the characters are "." and ",".
CREATE FUNCTION zenta.to_char(p_valor numeric, p_mascara text, p_nls text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_caracteres text[] := regexp_match(coalesce(p_nls, ''),
                                      'NLS_NUMERIC_CHARACTERS[[:space:]]*=[[:space:]]*''(.)(.)''', 'i');
  v_decimal    text := coalesce(v_caracteres[1], '.');
  v_grupo      text := coalesce(v_caracteres[2], ',');
  v_mascara    text := '';
  v_nls        boolean := false;
  v_aspas      boolean := false;
  v_c          text;
BEGIN
  IF p_mascara IS NULL OR p_mascara = '' THEN
    RETURN NULL;
  END IF;
  -- PostgreSQL's "." and "," never follow the locale: D and G become them
  -- here and take their characters afterwards.
  FOR i IN 1 .. length(p_mascara) LOOP
    v_c := substr(p_mascara, i, 1);
    IF v_c = '"' THEN
      v_aspas := NOT v_aspas;
    ELSIF NOT v_aspas AND upper(v_c) = 'D' THEN
      v_c := '.';
      v_nls := true;
    ELSIF NOT v_aspas AND upper(v_c) = 'G' THEN
      v_c := ',';
      v_nls := true;
    END IF;
    v_mascara := v_mascara || v_c;
  END LOOP;
  IF v_nls THEN
    RETURN translate(pg_catalog.to_char(p_valor, v_mascara), '.,', v_decimal || v_grupo);
  END IF;
  RETURN pg_catalog.to_char(p_valor, v_mascara);
END $$;
