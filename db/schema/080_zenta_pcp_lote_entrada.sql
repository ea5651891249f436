-- ZENTA_PCP: the box record every labelled box shares, the quartering of a
-- carcass side with its box, the boxes' stock movements, and the stored
-- code the weighing screen's recording statement calls.

-- One row per labelled box. People and barcodes know a box by NUMERO_CAIXA,
-- statements by ID_LOTE_ENTRADA. Flags are 0 or 1; a null flag counts as 0.
CREATE TABLE zenta_pcp.lote_entrada (
  id_lote_entrada               numeric(12) PRIMARY KEY,
  numero_caixa                  varchar(20),
  data_producao                 timestamp(0),
  data_validade                 timestamp(0),
  sequencial_produto            numeric(10) REFERENCES zenta_ven.produto,
  peso                          numeric(12,3),           -- net, kg
  quantidade                    numeric(10),             -- pieces
  tipo_movimento                numeric(10),
  especie_movimento             varchar(10),
  tipo_embalagem                numeric(5),
  tara_total                    numeric(12,3),
  tara_embalagem                numeric(12,3),
  tara_caixa                    numeric(12,3),
  codigo_almoxarifado           numeric(10),
  id_endereco_almoxarifado      numeric(10),
  id_tabela_pcp                 numeric(10),
  id_item_tabela_pcp            numeric(10),
  id_linha_producao             numeric(10),
  id_local_producao             numeric(10),
  id_parametro_lote             numeric(10),
  numero_lote                   varchar(30),
  id_item_recepcao_produto      numeric(12),             -- raw material received
  id_pallet                     numeric(12),
  data_montagem_pallet          timestamp(0),
  usuario_conferencia_pallet    varchar(30),
  data_conferencia_pallet       timestamp(0),
  id_pallet_expedicao           numeric(12),
  id_gancheira                  numeric(12),
  quantidade_gancheira          numeric(5),
  id_idioma                     numeric(5),
  data_impressa                 timestamp(0),
  data_etiqueta                 timestamp(0),            -- label made
  usuario_criacao               varchar(30),
  nome_terminal                 varchar(60),
  producao                      numeric(1) DEFAULT 0,
  reimpressao                   numeric(1) DEFAULT 0,
  reprocessamento               numeric(1) DEFAULT 0,
  segunda_via                   numeric(1) DEFAULT 0,
  quarteio                      numeric(1) DEFAULT 0,
  desossa                       numeric(1) DEFAULT 0,
  corte_menor                   numeric(1) DEFAULT 0,
  quarteio_sem_corte_menor      numeric(1) DEFAULT 0,
  origem                        varchar(10),             -- 'QA' quartering, ...
  origem_entrada_estoque        varchar(10),
  origem_saida_estoque          varchar(10),
  cancelado                     numeric(1) DEFAULT 0,
  data_cancelamento             timestamp(0),
  usuario_cancelamento          varchar(30),
  bloqueado                     numeric(1),
  estorno                       numeric(1) DEFAULT 0,
  id_motivo_estorno             numeric(10),
  exclui_estoque                numeric(1) DEFAULT 0,
  liberado                      numeric(1),
  liberado_saida                numeric(1),
  expedido                      numeric(1) DEFAULT 0,
  expedicao                     numeric(1) DEFAULT 0,
  peso_expedido                 numeric(12,3),
  data_movimentacao_saida       timestamp(0),
  id_item_pedido_lote           numeric(12),
  item_pedido_lote_armazenagem  numeric(12),
  id_ordem_venda                numeric(10),
  id_requisicao_produto_item    numeric(12),
  id_item_lote_devolucao        numeric(12),
  id_camara                     numeric(10),
  id_lote_anterior              numeric(12),             -- the box a reprocessed box came from
  data_abate                    timestamp(0),
  data_congelamento             timestamp(0),
  sexo                          varchar(1),
  codigo_sif                    varchar(10),
  tipo_documento                varchar(10),
  numero_documento              varchar(20),
  peso_padrao_real              numeric(12,3),
  id_rastreio_origem            numeric(12),
  procedencia                   varchar(60)
);
CREATE SEQUENCE zenta_pcp.sq_lote_entrada;
-- Box numbers of the quarterings and of the boxes the module numbers itself.
CREATE SEQUENCE zenta_pcp.sq_numero_caixa;
-- A read label finds its box by number; pallets and hook racks list theirs.
CREATE INDEX lote_entrada_numero_caixa ON zenta_pcp.lote_entrada (numero_caixa);
CREATE INDEX lote_entrada_pallet ON zenta_pcp.lote_entrada (id_pallet) WHERE id_pallet IS NOT NULL;
CREATE INDEX lote_entrada_gancheira ON zenta_pcp.lote_entrada (id_gancheira) WHERE id_gancheira IS NOT NULL;

-- A quarter of a carcass side cut on the deboning line, with the box it
-- went into. Reversed when DATA_ESTORNO is set.
CREATE TABLE zenta_pcp.quarteio (
  id_quarteio               numeric(12) PRIMARY KEY,
  codigo_almoxarifado       numeric(10),
  id_endereco_almoxarifado  numeric(10),
  sequencial_produto        numeric(10) REFERENCES zenta_ven.produto,
  id_carcaca_pesagem        numeric(12),
  data_movimentacao         timestamp(0) NOT NULL,
  peso                      numeric(12,3),
  tara                      numeric(12,3),
  usuario_criacao           varchar(30),
  id_linha_producao         numeric(10),
  forma_pesagem             varchar(1),          -- 'Q' from the weighing screen
  tipo_peca                 numeric(2),          -- 1 hindquarter, 2 PA, 3 forequarter, 9 ...
  id_registro_abate         numeric(12),
  banda                     numeric(1),          -- side 1 or 2
  origem                    varchar(1),          -- 'D' deboning
  nome_terminal             varchar(60),
  id_tabela_pcp             numeric(10),
  id_lote_entrada           numeric(12) REFERENCES zenta_pcp.lote_entrada,
  automatico                numeric(1) NOT NULL DEFAULT 0,  -- made by the automatic quartering rule
  -- Beside a box read, the weighing the quarter went into deboning with
  -- (its box is consumed with that weighing's box).
  id_pesagem_desossa        numeric(12),
  data_estorno              timestamp(0),
  usuario_estorno           varchar(30)
);
CREATE SEQUENCE zenta_pcp.sq_quarteio;
CREATE INDEX quarteio_registro_abate ON zenta_pcp.quarteio (id_registro_abate, banda, tipo_peca);
CREATE INDEX quarteio_lote_entrada ON zenta_pcp.quarteio (id_lote_entrada);

-- The boxes' stock account: one row per movement posted by
-- zenta_pcp.pkg_lote_entrada__incluir_conta_corrente, 'E' entry, 'S' exit.
CREATE TABLE zenta_pcp.lote_entrada_conta_corrente (
  id_lote_entrada_conta_corrente  numeric(12) PRIMARY KEY,
  data_movimento                  timestamp(0) NOT NULL,
  especie_movimento               varchar(10),
  id_lote_entrada                 numeric(12) NOT NULL REFERENCES zenta_pcp.lote_entrada,
  peso                            numeric(12,3),
  sequencial_produto              numeric(10),
  tipo_movimento                  numeric(10),
  numero_caixa                    varchar(20),
  id_documento                    numeric(12),
  id_item_documento               numeric(12),
  valor                           numeric(14,2),
  codigo_empresa                  numeric(10) NOT NULL,
  id_parametro_lote               numeric(10),
  quantidade                      numeric(10),
  id_linha_producao               numeric(10),
  codigo_almoxarifado             numeric(10),
  id_endereco_almoxarifado        numeric(10),
  id_camara                       numeric(10),
  entrada_saida                   varchar(1) NOT NULL CHECK (entrada_saida IN ('E', 'S')),
  observacao                      varchar(200),
  usuario                         varchar(30) NOT NULL DEFAULT session_user
);
CREATE SEQUENCE zenta_pcp.sq_lote_entrada_conta_corrente;
CREATE INDEX lote_entrada_conta_corrente_lote ON zenta_pcp.lote_entrada_conta_corrente (id_lote_entrada);

-- Package ZENTA.PKG_RPL: replication mode of the session. Changes made in
-- it are the host's own bookkeeping and are not replicated to other sites.
CREATE PROCEDURE zenta.pkg_rpl__enable_replication_mode()
LANGUAGE sql AS $$
  SELECT set_config('zenta_pkg_rpl.replication_mode', '1', false)
$$;

CREATE PROCEDURE zenta.pkg_rpl__disable_replication_mode()
LANGUAGE sql AS $$
  SELECT set_config('zenta_pkg_rpl.replication_mode', '0', false)
$$;

-- 1 while the session is in replication mode.
CREATE FUNCTION zenta.pkg_rpl__replication_mode() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('zenta_pkg_rpl.replication_mode', true), ''), '0')::numeric
$$;

-- Package ZENTA_PCP.PKG_LOTE_ENTRADA. Its variable v_setando_expedido_cancelado
-- (session setting zenta_pcp_pkg_lote_entrada.v_setando_expedido_cancelado)
-- is 1 while a caller sets a box shipped or cancelled on purpose.
CREATE FUNCTION zenta_pcp.pkg_lote_entrada__v_setando_expedido_cancelado() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('zenta_pcp_pkg_lote_entrada.v_setando_expedido_cancelado', true), ''), '0')::numeric
$$;

-- Posts one stock movement of a box.
CREATE PROCEDURE zenta_pcp.pkg_lote_entrada__incluir_conta_corrente(
  p_data_movimento timestamp, p_especie_movimento varchar, p_id_lote_entrada numeric, p_peso numeric,
  p_sequencial_produto numeric, p_tipo_movimento numeric, p_numero_caixa varchar,
  p_id_documento numeric, p_id_item_documento numeric, p_valor numeric, p_codigo_empresa numeric,
  p_id_parametro_lote numeric, p_quantidade numeric, p_id_linha_producao numeric, p_codigo_almoxarifado numeric,
  p_id_endereco_almoxarifado numeric, p_id_camara numeric, p_entrada_saida varchar, p_observacao varchar)
LANGUAGE sql AS $$
  INSERT INTO zenta_pcp.lote_entrada_conta_corrente (id_lote_entrada_conta_corrente, data_movimento,
         especie_movimento, id_lote_entrada, peso, sequencial_produto, tipo_movimento, numero_caixa, id_documento,
         id_item_documento, valor, codigo_empresa, id_parametro_lote, quantidade, id_linha_producao,
         codigo_almoxarifado, id_endereco_almoxarifado, id_camara, entrada_saida, observacao)
  VALUES (nextval('zenta_pcp.sq_lote_entrada_conta_corrente'), p_data_movimento, p_especie_movimento,
          p_id_lote_entrada, p_peso, p_sequencial_produto, p_tipo_movimento, p_numero_caixa, p_id_documento,
          p_id_item_documento, p_valor, p_codigo_empresa, p_id_parametro_lote, p_quantidade, p_id_linha_producao,
          p_codigo_almoxarifado, p_id_endereco_almoxarifado, p_id_camara, p_entrada_saida, p_observacao)
$$;

-- Package ZENTA_PCP.PKG_QUARTEIO: the automatic quartering of a carcass side
-- marks the quartering just recorded as made by the rule; a quartering that
-- is not there, or belongs to another carcass side or product, is an error.
CREATE PROCEDURE zenta_pcp.pkg_quarteio__gerar_quarteio_automatico(
  p_id_registro_abate numeric, p_banda numeric, p_id_quarteio numeric, p_sequencial_produto numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zenta_pcp.quarteio q SET automatico = 1
   WHERE q.id_quarteio = p_id_quarteio
     AND q.id_registro_abate IS NOT DISTINCT FROM p_id_registro_abate
     AND q.banda IS NOT DISTINCT FROM p_banda
     AND q.sequencial_produto IS NOT DISTINCT FROM p_sequencial_produto
     AND q.data_estorno IS NULL;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Quarteio % não encontrado para o registro de abate % banda %.',
      p_id_quarteio, p_id_registro_abate, p_banda USING ERRCODE = 'P0001';
  END IF;
END $$;

-- Weighings of a carcass's pieces that the slaughter's follow-up ("capote")
-- still has to account for; one row per weighing.
CREATE TABLE zenta_pec.registro_capote (
  id_pesagem_desossa  numeric(12) PRIMARY KEY REFERENCES zenta_pec.pesagem_desossa ON DELETE CASCADE,
  id_registro_abate   numeric(12) NOT NULL,
  data_registro       timestamp(0) NOT NULL
);

-- Package ZENTA_PEC.PKG_PESAGEM_DESOSSA: after each piece, the follow-up of
-- a weighing that came from a carcass (a slaughter record); any other key,
-- or one already registered, is left alone.
CREATE PROCEDURE zenta_pec.pkg_pesagem_desossa__inserir_registro_capote(p_id_pesagem_desossa numeric)
LANGUAGE sql AS $$
  INSERT INTO zenta_pec.registro_capote (id_pesagem_desossa, id_registro_abate, data_registro)
  SELECT p.id_pesagem_desossa, p.id_registro_abate, zenta.sysdate()
    FROM zenta_pec.pesagem_desossa p
   WHERE p.id_pesagem_desossa = p_id_pesagem_desossa AND p.id_registro_abate IS NOT NULL
  ON CONFLICT (id_pesagem_desossa) DO NOTHING
$$;

-- The weighing screen's recording statement (Q_PrincipalGrava) for one
-- piece, in one call: the composite box consumed, the quartering with its
-- box, the hook-rack tare of the box, the weighing record, and the box the
-- piece came from consumed. The switches are 1 to act; an error anywhere
-- leaves the caller's transaction to roll all of it back. The quartering's
-- box is p_id_lote_entrada_quarteio when the piece consumes a box read (a
-- new box, consumed with it: the quarter goes into deboning at once), and
-- p_id_lote_entrada, the box the piece consumes, when none was read.
CREATE PROCEDURE zenta_pec.pkg_pesagem_desossa__grava_pesagem(
  p_produto_composto numeric,
  p_id_lote_entrada_composto numeric, p_especie_movimento_composicao varchar, p_peso_composicao numeric,
  p_tipo_movimento_composicao varchar, p_numero_caixa_composicao varchar, p_id_parametro_lote_composicao numeric,
  p_quantidade_composicao numeric, p_id_linha_producao_composicao numeric, p_codigo_almoxarifado_composicao numeric,
  p_insere_quarteio numeric,
  p_id_quarteio numeric, p_codigo_almoxarifado numeric, p_id_carcaca_pesagem numeric, p_tara numeric,
  p_id_linha_producao numeric, p_forma_pesagem varchar, p_tipo_peca numeric, p_numero_caixa varchar,
  p_tipo_movimento numeric, p_especie_movimento varchar, p_data_validade timestamp, p_quantidade numeric,
  p_tipo_embalagem numeric, p_tara_total numeric, p_tara_embalagem numeric, p_tara_caixa numeric,
  p_codigo_sif varchar, p_id_tabela_pcp_tendal numeric, p_id_endereco_almoxarifado_abate numeric,
  p_atualiza_tara_gancheira numeric, p_tara_gancheira numeric,
  p_numero numeric, p_peso numeric, p_id_pesagem_desossa numeric, p_id_ordem_producao numeric,
  p_id_qualidade_carcaca numeric, p_id_tipificacao_gado numeric, p_id_especie_gado numeric,
  p_sequencial_produto numeric, p_id_parametro_lote numeric, p_id_lote_entrada numeric,
  p_id_endereco_almoxarifado numeric, p_id_registro_abate numeric, p_banda numeric, p_tara_carretilha numeric,
  p_tara_gancheira_produto numeric, p_tara_carretilha_produto numeric, p_id_recipiente_industrial numeric,
  p_peso_recipiente numeric, p_qtde_vara numeric, p_tara_total_vara numeric, p_tara_balancim numeric,
  p_usuario varchar, p_forma_entrada varchar, p_etiqueta_rastreabilidade varchar, p_nome_terminal varchar,
  p_data_movimento timestamp, p_id_local_producao numeric, p_id_lote_entrada_quarteio numeric DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
  v_agora timestamp(0) := zenta.sysdate();
  v_usuario varchar := trim(session_user);
  v_endereco numeric := coalesce(p_id_endereco_almoxarifado_abate, p_id_endereco_almoxarifado);
  v_caixa_quarteio numeric := coalesce(p_id_lote_entrada_quarteio, p_id_lote_entrada);
BEGIN
  -- 1. The composite box read with the piece leaves stock.
  IF p_produto_composto = 1 THEN
    UPDATE zenta_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = p_id_lote_entrada_composto;
    CALL zenta_pcp.pkg_lote_entrada__incluir_conta_corrente(v_agora, p_especie_movimento_composicao,
      p_id_lote_entrada_composto, p_peso_composicao, p_sequencial_produto, p_tipo_movimento_composicao::numeric,
      p_numero_caixa_composicao, 0, 0, 0, zenta.pkg_zenta__get_empresa(), p_id_parametro_lote_composicao,
      p_quantidade_composicao, p_id_linha_producao_composicao, p_codigo_almoxarifado_composicao, 0, 0, 'S', NULL);
  END IF;

  -- 2. The automatic quartering and its box.
  IF p_insere_quarteio = 1 THEN
    INSERT /*PRG#5107*/ INTO zenta_pcp.quarteio (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado,
           sequencial_produto, id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao, id_linha_producao,
           forma_pesagem, tipo_peca, id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp,
           id_pesagem_desossa)
    VALUES (p_id_quarteio, p_codigo_almoxarifado, v_endereco, p_sequencial_produto, p_id_carcaca_pesagem, v_agora,
            p_peso, p_tara, v_usuario, p_id_linha_producao, p_forma_pesagem, p_tipo_peca, p_id_registro_abate,
            p_banda, 'D', p_nome_terminal, p_id_tabela_pcp_tendal,
            CASE WHEN p_id_lote_entrada_quarteio IS NOT NULL THEN p_id_pesagem_desossa END);

    INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,
           tipo_movimento, especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao,
           producao, reprocessamento, tara_embalagem, tara_caixa, data_impressa, codigo_sif, codigo_almoxarifado,
           id_endereco_almoxarifado, quarteio, desossa, origem, data_etiqueta, nome_terminal, id_tabela_pcp, liberado)
    VALUES (v_caixa_quarteio, p_numero_caixa, date_trunc('day', v_agora), p_sequencial_produto, p_peso,
            p_tipo_movimento, p_especie_movimento, date_trunc('day', p_data_validade), p_quantidade, p_tipo_embalagem,
            p_tara_total, 0, 1, 0, p_tara_embalagem, p_tara_caixa, v_agora, p_codigo_sif, p_codigo_almoxarifado,
            v_endereco, 1, 1, 'QA', v_agora, p_nome_terminal, p_id_tabela_pcp_tendal, 0);

    UPDATE zenta_pcp.quarteio SET id_lote_entrada = v_caixa_quarteio WHERE id_quarteio = p_id_quarteio;

    CALL zenta_pcp.pkg_quarteio__gerar_quarteio_automatico(p_id_registro_abate, p_banda, p_id_quarteio,
                                                           p_sequencial_produto);
  -- 3. Otherwise the box carries its share of the hook-rack tare.
  ELSIF p_atualiza_tara_gancheira = 1 THEN
    UPDATE zenta_pcp.lote_entrada SET tara_total = coalesce(p_tara_gancheira, 0)
     WHERE id_lote_entrada = p_id_lote_entrada;
  END IF;

  -- 4. The weighing record.
  INSERT /*PRG #5107*/ INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,
         id_qualidade_carcaca, id_tipificacao_gado, id_especie_gado, usuario, sequencial_produto, id_parametro_lote,
         data_movimento, id_local_producao, forma_entrada, id_lote_entrada, id_endereco_almoxarifado,
         id_registro_abate, etiqueta_rastreabilidade, banda, tara_gancheira, tara_carretilha, tara_gancheira_produto,
         tara_carretilha_produto, nome_terminal, id_recipiente_industrial, peso_recipiente, qtde_vara,
         tara_total_vara, tara_balancim)
  VALUES (p_id_pesagem_desossa, p_numero, p_peso, p_id_ordem_producao, p_id_qualidade_carcaca, p_id_tipificacao_gado,
          p_id_especie_gado, p_usuario, p_sequencial_produto, p_id_parametro_lote, p_data_movimento,
          p_id_local_producao, coalesce(p_forma_entrada, 'B'), p_id_lote_entrada, p_id_endereco_almoxarifado,
          p_id_registro_abate, p_etiqueta_rastreabilidade, p_banda, coalesce(p_tara_gancheira, 0),
          coalesce(p_tara_carretilha, 0), coalesce(p_tara_gancheira_produto, 0), coalesce(p_tara_carretilha_produto, 0),
          p_nome_terminal, p_id_recipiente_industrial, p_peso_recipiente, p_qtde_vara, p_tara_total_vara,
          p_tara_balancim);

  -- 5. The box the piece came from is consumed, as a guarded update in
  -- replication mode; the session leaves both modes whatever happens.
  BEGIN
    CALL zenta.pkg_rpl__enable_replication_mode();
    PERFORM set_config('zenta_pcp_pkg_lote_entrada.v_setando_expedido_cancelado', '1', false);
    UPDATE zenta_pcp.lote_entrada
       SET data_cancelamento = v_agora, usuario_cancelamento = v_usuario, cancelado = 1
     WHERE id_lote_entrada = p_id_lote_entrada
        OR (p_insere_quarteio = 1 AND id_lote_entrada = p_id_lote_entrada_quarteio);
    CALL zenta.pkg_rpl__disable_replication_mode();
    PERFORM set_config('zenta_pcp_pkg_lote_entrada.v_setando_expedido_cancelado', '0', false);
  EXCEPTION WHEN OTHERS THEN
    CALL zenta.pkg_rpl__disable_replication_mode();
    PERFORM set_config('zenta_pcp_pkg_lote_entrada.v_setando_expedido_cancelado', '0', false);
    RAISE;
  END;
END $$;
