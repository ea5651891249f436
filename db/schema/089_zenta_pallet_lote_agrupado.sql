-- What the pallet and grouped-lot feeds of the weighing screen reach in the
-- host's database: product lines (the hanging rail), the links of boxes to
-- automatic-output weighings, order lot items, the box numbering of lines and
-- receivings, the split of a grouped feed's boxes, and the deboning entries
-- of a whole pallet.

-- Product lines; ORIGEM 'T' is the hanging rail (Tendal).
CREATE TABLE zenta_ven.linha (
  sequencial_linha  numeric(10) PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  origem            varchar(1)
);

-- A box consumed by an automatic-output weighing.
CREATE TABLE zenta_pec.pesagem_desossa_saida_auto (
  id_pesagem_desossa_saida_auto  numeric(12) PRIMARY KEY,
  id_pesagem_desossa             numeric(12) NOT NULL,
  id_lote_entrada                numeric(12) NOT NULL
);
CREATE SEQUENCE zenta_pec.sq_pesagem_desossa_saida_auto;
CREATE INDEX pesagem_desossa_saida_auto_lote ON zenta_pec.pesagem_desossa_saida_auto (id_lote_entrada);

CREATE SEQUENCE zenta_ven.sq_item_recepcao_produto START 900000;

-- Sales order items and the boxes set aside for them.
CREATE TABLE zenta_ven.item_pedido (
  id_item_pedido   numeric(12) PRIMARY KEY,
  quantidade_lote  numeric(10) NOT NULL DEFAULT 0,   -- boxes set aside
  peso_lote        numeric(14,3) NOT NULL DEFAULT 0
);
CREATE TABLE zenta_ven.item_pedido_lote (
  id_item_pedido_lote  numeric(12) PRIMARY KEY,
  id_item_pedido       numeric(12) NOT NULL REFERENCES zenta_ven.item_pedido,
  id_lote_entrada      numeric(12) NOT NULL
);

-- Package ZENTA_VEN.PKG_ITEM_PEDIDO_LOTE: the order item's boxes set aside, counted again.
CREATE PROCEDURE zenta_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_id_item_pedido numeric)
LANGUAGE sql AS $$
  UPDATE zenta_ven.item_pedido i
     SET quantidade_lote = (SELECT count(*) FROM zenta_ven.item_pedido_lote l WHERE l.id_item_pedido = i.id_item_pedido),
         peso_lote = (SELECT coalesce(sum(le.peso), 0) FROM zenta_ven.item_pedido_lote l
                        JOIN zenta_pcp.lote_entrada le ON le.id_lote_entrada = l.id_lote_entrada
                       WHERE l.id_item_pedido = i.id_item_pedido)
   WHERE i.id_item_pedido = p_id_item_pedido
$$;

-- Package ZENTA_PCP.PKG_LOTE_ENTRADA: the next box number of a production
-- line (the company's eight digits and the line's three).
CREATE FUNCTION zenta_pcp.pkg_lote_entrada__gera_numero_caixa(p_id_linha_producao numeric) RETURNS varchar
LANGUAGE sql VOLATILE AS $$
  SELECT to_char(nextval('zenta_pcp.sq_numero_caixa'), 'FM00000000') || lpad(coalesce(p_id_linha_producao, 0)::text, 3, '0')
$$;

-- Package ZENTA_VEN.PKG_ITEM_RECEPCAO_PRODUTO: the next box number of a
-- goods receiving of the company (its code in the last three digits).
CREATE FUNCTION zenta_ven.pkg_item_recepcao_produto__gera_numero_caixa(p_codigo_empresa numeric) RETURNS varchar
LANGUAGE sql VOLATILE AS $$
  SELECT to_char(nextval('zenta_pcp.sq_numero_caixa'), 'FM00000000') || lpad(coalesce(p_codigo_empresa, 0)::text, 3, '0')
$$;

-- The boxes a grouped consumption lists, locked, every one still open; an
-- empty list, a box already consumed or a weight the boxes do not cover is
-- an error (another terminal took them first).
CREATE FUNCTION zenta_pec.pesagem_desossa__caixas_divididas(p_chaves numeric[], p_novo_peso numeric)
RETURNS SETOF zenta_pcp.lote_entrada
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
  v_achadas integer;
BEGIN
  SELECT count(*), coalesce(sum(peso), 0) INTO v_achadas, v_total
    FROM (SELECT l.peso FROM zenta_pcp.lote_entrada l
           WHERE l.id_lote_entrada = ANY (p_chaves) AND l.cancelado = 0 AND l.expedido = 0
           FOR UPDATE) c;
  IF coalesce(array_length(p_chaves, 1), 0) = 0 OR v_achadas <> array_length(p_chaves, 1) THEN
    RAISE EXCEPTION 'Etiqueta(s) do lote agrupado já consumida(s) ou inexistente(s)!' USING ERRCODE = 'P0001';
  END IF;
  IF p_novo_peso <= 0 OR p_novo_peso > v_total THEN
    RAISE EXCEPTION 'Peso % fora do peso das etiquetas do lote agrupado (%)!', p_novo_peso, v_total USING ERRCODE = 'P0001';
  END IF;
  RETURN QUERY SELECT l.* FROM zenta_pcp.lote_entrada l WHERE l.id_lote_entrada = ANY (p_chaves)
                ORDER BY l.id_lote_entrada DESC;
END $$;

-- A new box as a copy of the model box, with its own key, number, weight and
-- one piece, made by the database user.
CREATE FUNCTION zenta_pec.pesagem_desossa__copia_caixa(p_modelo zenta_pcp.lote_entrada, p_id numeric,
                                                       p_numero varchar, p_peso numeric)
RETURNS zenta_pcp.lote_entrada
LANGUAGE sql STABLE AS $$
  SELECT jsonb_populate_record(p_modelo, jsonb_build_object('id_lote_entrada', p_id, 'numero_caixa', p_numero,
                               'peso', p_peso, 'quantidade', 1, 'usuario_criacao', trim(session_user)))
$$;

-- The stock account of a split: each removed box's entry leaves it, each new
-- box enters it as a copy of the model box's entry (the weight, one piece,
-- the box number as history), so the product's balance does not change.
CREATE PROCEDURE zenta_pec.pesagem_desossa__conta_divisao(p_removidas numeric[], p_modelo numeric,
                                                          p_novas numeric[])
LANGUAGE plpgsql AS $$
DECLARE
  v_entrada zenta_ven.conta_corrente_produto;
  v_caixa zenta_pcp.lote_entrada;
BEGIN
  INSERT INTO zenta_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento, codigo_empresa,
         sequencial_produto, codigo_almoxarifado, id_lote_entrada, operacao, quantidade, quantidade_2, historico, usuario)
  SELECT nextval('zenta_ven.sq_conta_corrente_produto'), zenta.sysdate(), c.codigo_empresa, c.sequencial_produto,
         c.codigo_almoxarifado, c.id_lote_entrada, 'S', c.quantidade, c.quantidade_2, 'DIVISAO ' || coalesce(c.historico, ''),
         trim(session_user)
    FROM (SELECT DISTINCT ON (cc.id_lote_entrada) cc.*
            FROM zenta_ven.conta_corrente_produto cc
           WHERE cc.id_lote_entrada = ANY (p_removidas) AND cc.operacao = 'E'
           ORDER BY cc.id_lote_entrada, cc.id_conta_corrente_produto DESC) c;
  SELECT cc.* INTO v_entrada FROM zenta_ven.conta_corrente_produto cc
   WHERE cc.id_lote_entrada = p_modelo AND cc.operacao = 'E'
   ORDER BY cc.id_conta_corrente_produto DESC LIMIT 1;
  IF v_entrada.id_conta_corrente_produto IS NULL THEN
    RETURN;
  END IF;
  FOR v_caixa IN SELECT l.* FROM zenta_pcp.lote_entrada l WHERE l.id_lote_entrada = ANY (p_novas) LOOP
    INSERT INTO zenta_ven.conta_corrente_produto
    SELECT (jsonb_populate_record(v_entrada, jsonb_build_object(
             'id_conta_corrente_produto', nextval('zenta_ven.sq_conta_corrente_produto'), 'quantidade', v_caixa.peso,
             'quantidade_2', 1, 'historico', v_caixa.numero_caixa, 'usuario', trim(session_user),
             'id_lote_entrada', v_caixa.id_lote_entrada))).*;
  END LOOP;
END $$;

-- The box split of a production order's grouped feed: the listed boxes are
-- replaced by a box of p_novo_peso (key p_id_novo), the one the weighing
-- consumes, and a box of the rest when weight remains; both copy the box of
-- the highest key and are numbered for the order's production line. The
-- automatic-output link of the removed boxes moves to the new ones.
CREATE PROCEDURE zenta_pec.pesagem_desossa__dividir_caixas(p_chaves numeric[], p_id_novo numeric, p_novo_peso numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_modelo zenta_pcp.lote_entrada;
  v_total numeric;
  v_linha numeric;
  v_saida_auto numeric;
  v_novas numeric[] := ARRAY[]::numeric[];
  v_id numeric;
  v_peso numeric;
BEGIN
  SELECT * INTO v_modelo FROM zenta_pec.pesagem_desossa__caixas_divididas(p_chaves, p_novo_peso) LIMIT 1;
  SELECT coalesce(sum(l.peso), 0) INTO v_total FROM zenta_pcp.lote_entrada l WHERE l.id_lote_entrada = ANY (p_chaves);
  SELECT t.id_linha_producao INTO v_linha FROM zenta_pcp.tabela_pcp t WHERE t.id_tabela_pcp = v_modelo.id_tabela_pcp;
  v_linha := coalesce(v_linha, v_modelo.id_linha_producao);
  SELECT s.id_pesagem_desossa INTO v_saida_auto FROM zenta_pec.pesagem_desossa_saida_auto s
   WHERE s.id_lote_entrada = ANY (p_chaves) ORDER BY s.id_pesagem_desossa_saida_auto LIMIT 1;
  DELETE FROM zenta_pec.pesagem_desossa_saida_auto WHERE id_lote_entrada = ANY (p_chaves);
  DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = ANY (p_chaves);

  v_id := p_id_novo;
  v_peso := p_novo_peso;
  WHILE v_peso > 0 LOOP
    INSERT INTO zenta_pcp.lote_entrada
    SELECT (zenta_pec.pesagem_desossa__copia_caixa(v_modelo, v_id, zenta_pcp.pkg_lote_entrada__gera_numero_caixa(v_linha),
                                                   v_peso)).*;
    IF v_saida_auto IS NOT NULL THEN
      INSERT INTO zenta_pec.pesagem_desossa_saida_auto (id_pesagem_desossa_saida_auto, id_pesagem_desossa, id_lote_entrada)
      VALUES (nextval('zenta_pec.sq_pesagem_desossa_saida_auto'), v_saida_auto, v_id);
    END IF;
    v_novas := v_novas || v_id;
    v_total := v_total - v_peso;
    v_peso := v_total;
    v_id := nextval('zenta_pcp.sq_lote_entrada');
  END LOOP;
  CALL zenta_pec.pesagem_desossa__conta_divisao(p_chaves, v_modelo.id_lote_entrada, v_novas);
END $$;

-- The split of a goods receiving's grouped feed: the receiving items of the
-- listed boxes (and their boxes) are replaced by an item of p_novo_peso
-- (key p_id_novo) and one of the rest, copies of the last item read, each
-- with its box copied from the box of the highest key; an export receiving's
-- boxes set aside for a sales order leave it first.
CREATE PROCEDURE zenta_pec.pesagem_desossa__dividir_itens_recepcao(p_chaves numeric[], p_id_novo numeric,
                                                                   p_novo_peso numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_modelo zenta_pcp.lote_entrada;
  v_item zenta_ven.item_recepcao_produto;
  v_tipo varchar;
  v_empresa numeric;
  v_total numeric := 0;
  v_caixa zenta_pcp.lote_entrada;
  v_pedido numeric;
  v_novas numeric[] := ARRAY[]::numeric[];
  v_id numeric;
  v_peso numeric;
  v_numero varchar;
  v_lote numeric;
BEGIN
  FOR v_caixa IN SELECT * FROM zenta_pec.pesagem_desossa__caixas_divididas(p_chaves, p_novo_peso) LOOP
    IF v_modelo.id_lote_entrada IS NULL THEN
      v_modelo := v_caixa;
    END IF;
    v_total := v_total + coalesce(v_caixa.peso, 0);
    SELECT i.* INTO v_item FROM zenta_ven.item_recepcao_produto i
     WHERE i.id_item_recepcao_produto = v_caixa.id_item_recepcao_produto;
    IF v_item.id_item_recepcao_produto IS NULL THEN
      RAISE EXCEPTION 'Etiqueta % sem item de recepção!', v_caixa.numero_caixa USING ERRCODE = 'P0001';
    END IF;
    SELECT r.tipo_recepcao, r.codigo_empresa INTO v_tipo, v_empresa FROM zenta_ven.recepcao_produto r
     WHERE r.id_recepcao_produto = v_item.id_recepcao_produto;
    IF v_tipo = 'X' AND v_caixa.id_item_pedido_lote IS NOT NULL THEN
      DELETE FROM zenta_ven.item_pedido_lote WHERE id_item_pedido_lote = v_caixa.id_item_pedido_lote
      RETURNING id_item_pedido INTO v_pedido;
      IF v_pedido IS NOT NULL THEN
        CALL zenta_ven.pkg_item_pedido_lote__atualiza_item_pedido(v_pedido);
      END IF;
    END IF;
    DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = v_caixa.id_lote_entrada;
    DELETE FROM zenta_ven.item_recepcao_produto WHERE id_item_recepcao_produto = v_item.id_item_recepcao_produto
       AND NOT EXISTS (SELECT 1 FROM zenta_pcp.lote_entrada l
                        WHERE l.id_item_recepcao_produto = v_item.id_item_recepcao_produto);
  END LOOP;

  v_id := p_id_novo;
  v_peso := p_novo_peso;
  WHILE v_peso > 0 LOOP
    v_numero := zenta_ven.pkg_item_recepcao_produto__gera_numero_caixa(v_empresa);
    INSERT INTO zenta_ven.item_recepcao_produto
    SELECT (jsonb_populate_record(v_item, jsonb_build_object('id_item_recepcao_produto', v_id, 'peso', v_peso,
                                  'quantidade', 1, 'numero_caixa', v_numero))).*;
    v_lote := nextval('zenta_pcp.sq_lote_entrada');
    INSERT INTO zenta_pcp.lote_entrada
    SELECT (jsonb_populate_record(zenta_pec.pesagem_desossa__copia_caixa(v_modelo, v_lote, v_numero, v_peso),
                                  jsonb_build_object('id_item_recepcao_produto', v_id, 'id_item_pedido_lote', NULL))).*;
    v_novas := v_novas || v_lote;
    v_total := v_total - v_peso;
    v_peso := v_total;
    v_id := nextval('zenta_ven.sq_item_recepcao_produto');
  END LOOP;
  CALL zenta_pec.pesagem_desossa__conta_divisao(p_chaves, v_modelo.id_lote_entrada, v_novas);
END $$;

-- Package ZENTA_PEC.PKG_PESAGEM_DESOSSA: the deboning entries of a whole
-- pallet read on the weighing screen. Every box of the pallet not yet
-- weighed gets a weighing of its own weight for the production table's
-- order of its product, else of the cut its material is the main raw
-- material of, else the table's first open order; the box leaves stock as
-- a box consumed by a weighing does: cancelled, and a box received as a
-- composition also with its exit in the box's stock account (which the
-- reversal of the weighing enters back). A pallet without such a box, or a
-- table without an order, is an error.
CREATE PROCEDURE zenta_pec.pkg_pesagem_desossa__incluir_registros_pallet(
  p_id_pallet numeric, p_id_tabela_pcp numeric, p_id_tipificacao_gado numeric, p_id_especie_gado numeric,
  p_id_qualidade_carcaca numeric, p_id_endereco numeric, p_nome_terminal varchar, p_tara numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_agora timestamp(0) := zenta.sysdate();
  v_usuario varchar := trim(session_user);
  v_caixa zenta_pcp.lote_entrada;
  v_ordem zenta_pcp.ordem_producao;
  v_numero numeric;
  v_caixas integer := 0;
BEGIN
  FOR v_caixa IN SELECT l.* FROM zenta_pcp.lote_entrada l
                  WHERE l.id_pallet = p_id_pallet AND l.cancelado = 0
                    AND NOT EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa p WHERE p.id_lote_entrada = l.id_lote_entrada)
                  ORDER BY l.id_lote_entrada
                  FOR UPDATE LOOP
    SELECT o.* INTO v_ordem FROM zenta_pcp.ordem_producao o
     WHERE o.id_tabela_pcp = p_id_tabela_pcp
     ORDER BY coalesce(o.sequencial_produto = v_caixa.sequencial_produto, false) DESC,
              EXISTS (SELECT 1 FROM zenta_ven.composicao c WHERE c.sequencial_produto = v_caixa.sequencial_produto
                         AND c.sequencial_produto_filho = o.sequencial_produto) DESC,
              coalesce(o.situacao = 'P', false) DESC, o.id_ordem_producao
     LIMIT 1;
    IF v_ordem.id_ordem_producao IS NULL THEN
      RAISE EXCEPTION 'Ordem de Produção % sem lote de matéria-prima para o Pallet %!', p_id_tabela_pcp, p_id_pallet
        USING ERRCODE = 'P0001';
    END IF;
    -- The order's number is drawn under its lock, as the weighing screen draws it.
    PERFORM pg_advisory_xact_lock(v_ordem.id_ordem_producao::bigint);
    SELECT coalesce(max(p.numero), 0) + 1 INTO v_numero FROM zenta_pec.pesagem_desossa p
     WHERE p.id_ordem_producao = v_ordem.id_ordem_producao;
    INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, id_qualidade_carcaca,
           id_tipificacao_gado, id_especie_gado, usuario, sequencial_produto, id_parametro_lote, data_movimento,
           forma_entrada, id_lote_entrada, id_endereco_almoxarifado, etiqueta_rastreabilidade, tara_carretilha,
           nome_terminal)
    VALUES (nextval('zenta_pec.sq_pesagem_desossa'), v_numero, v_caixa.peso, v_ordem.id_ordem_producao,
            p_id_qualidade_carcaca, p_id_tipificacao_gado, p_id_especie_gado, v_usuario, v_ordem.sequencial_produto,
            coalesce(v_caixa.id_parametro_lote, v_ordem.id_parametro_lote), v_agora, 'L', v_caixa.id_lote_entrada,
            coalesce(v_caixa.id_endereco_almoxarifado, p_id_endereco), v_caixa.numero_caixa, coalesce(p_tara, 0),
            p_nome_terminal);
    UPDATE zenta_pcp.lote_entrada
       SET cancelado = 1, data_cancelamento = v_agora, usuario_cancelamento = v_usuario
     WHERE id_lote_entrada = v_caixa.id_lote_entrada;
    IF EXISTS (SELECT 1 FROM zenta_ven.item_recepcao_produto irp
                WHERE irp.id_item_recepcao_produto = v_caixa.id_item_recepcao_produto
                  AND irp.sequencial_produto_origem IS NOT NULL) THEN
      CALL zenta_pcp.pkg_lote_entrada__incluir_conta_corrente(v_agora, v_caixa.especie_movimento, v_caixa.id_lote_entrada,
        v_caixa.peso, v_caixa.sequencial_produto, v_caixa.tipo_movimento, v_caixa.numero_caixa, 0, 0, 0,
        zenta.pkg_zenta__get_empresa(), v_caixa.id_parametro_lote, v_caixa.quantidade, v_caixa.id_linha_producao,
        v_caixa.codigo_almoxarifado, coalesce(v_caixa.id_endereco_almoxarifado, p_id_endereco), v_caixa.id_camara, 'S',
        'PALLET ' || p_id_pallet);
    END IF;
    v_caixas := v_caixas + 1;
  END LOOP;
  IF v_caixas = 0 THEN
    RAISE EXCEPTION 'Pallet % sem etiquetas a desossar!', p_id_pallet USING ERRCODE = 'P0001';
  END IF;
END $$;
