-- What the weighing confirmation calls in the host's database: receptions of
-- raw material, packaging weights, the automatic quartering rule and the
-- pallet dismantling.

-- Raw material received: the materials of a reception (its products are
-- in ZENTA_VEN.ITEM_RECEPCAO_PRODUTO).
CREATE TABLE zenta_ven.item_recepcao_material (
  id_item_recepcao_material  numeric(12) PRIMARY KEY,
  id_recepcao_produto        numeric(10) NOT NULL REFERENCES zenta_ven.recepcao_produto,
  codigo_material            numeric(10) NOT NULL REFERENCES zenta_mat.material
);
CREATE INDEX item_recepcao_material_recepcao ON zenta_ven.item_recepcao_material (id_recepcao_produto);

CREATE INDEX item_recepcao_produto_recepcao ON zenta_ven.item_recepcao_produto (id_recepcao_produto);

-- Packagings and their weight.
CREATE TABLE zenta_ven.embalagem (
  id_embalagem  numeric(10) PRIMARY KEY,
  descricao     varchar(100) NOT NULL,
  peso          numeric(12,3) NOT NULL DEFAULT 0
);

-- ZENTA_VEN.PESO_BRUTO_PRODUTO(product, net weight, pieces, boxes): the
-- packaging weight of that many pieces and boxes added to the net weight.
CREATE FUNCTION zenta_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric, p_qtd_pc numeric,
                                             p_qtd_cx numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(p_peso, 0) + coalesce(p.embalagem_individual, 0) * coalesce(p_qtd_pc, 0)
         + coalesce(p.embalagem_coletiva, 0) * coalesce(p_qtd_cx, 0)
    FROM zenta_ven.produto p
   WHERE p.sequencial_produto = p_sequencial_produto
$$;

-- The products whose weighings quarter the carcass side automatically.
CREATE TABLE zenta_pcp.regra_quarteio_automatico (
  sequencial_produto  numeric(10) PRIMARY KEY REFERENCES zenta_ven.produto
);

-- ZENTA_PCP.PKG_REGRA_QUARTEIO_AUTOMATICO.PRODUTO_QUARTEIO_AUTOMATICO: 1 when
-- the product is quartered automatically, otherwise 0.
CREATE FUNCTION zenta_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(p_sequencial_produto numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zenta_pcp.regra_quarteio_automatico r
                            WHERE r.sequencial_produto = p_sequencial_produto) THEN 1 ELSE 0 END::numeric
$$;

-- ZENTA_PCP.PKG_PALLET.DESMONTAR_PALLET(pallet, consumed): the boxes leave
-- the pallet (each box a weighing consumed was already cancelled by its
-- recording); an unknown pallet is an error.
CREATE PROCEDURE zenta_pcp.pkg_pallet__desmontar_pallet(p_id_pallet numeric, p_consumido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zenta_pcp.lote_entrada SET id_pallet = NULL WHERE id_pallet = p_id_pallet;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pallet % não encontrado!', p_id_pallet USING ERRCODE = 'P0001';
  END IF;
END $$;
