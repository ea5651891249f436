#pragma once
// The statements of the order, lot and product fields, each written once.
// Keys the program already holds (production table, product, family,
// company, species) are written into the text as numbers; typed text is
// always bound.
#include "db/Value.h"

#include <QString>

namespace consultas::ordem {

// Q_OrdemProducao: the started orders of a line and day (binds
// ID_LINHA_PRODUCAO, DATA_DESOSSA, ID_PROCESSO, CONTROLA_PRODUCAO_TERMINAL, TERMINAL).
QString ordensIniciadas();
// The started orders of a line and day whose product is the raw material
// read, with their descriptions (binds ID_LINHA_PRODUCAO, DATA_DESOSSA, SEQUENCIAL_PRODUTO).
QString ordensDaMateriaPrima();

// A number of the program as statement text; NULL for a null value.
QString literal(const db::Value& numero);

// What decides which products a production table may take.
struct FiltroProdutos {
    db::Value idTabelaPcp;        // T: the current order's production table
    db::Value sequencialProduto;  // S: the current order's product
    db::Value idFamilia;          // F: the list's order family
    int versaoControleEstoque = 0;
    int utilizaRendimento = 0;
    int exigeMateriaPrimaOP = 0;
    int reclassificaProdutos = 0; // RECLAS_PRODUTOS_ENTR_DESOSSA
    int permiteSubstituto = 0;    // the line's PERMITIR_SUBST_MP_ENT_PROD
};
// The candidate products joined with UNION ALL; empty when no set applies.
QString candidatosProduto(const FiltroProdutos& f);
// The product statement over the candidates: the search dialog's two
// columns, or the product's columns for the product check.
QString produtos(const QString& candidatos, bool FiltroPesquisa);
// Every product (when no candidate set applies).
QString todosProdutos();

// A product by its code (binds PRODUTO): PESO_BRUTO.
QString pesoMedioProduto();
// The description of a product by its code (binds CODIGO_PRODUTO), within
// the family F when it is not null.
QString descricaoProduto(const db::Value& idFamilia);
// How the order of a production table with a product is entered (binds
// ID_TABELA_PCP, CODIGO_PRODUTO).
QString formaEntradaOrdem();

// The lot parameter of a company with a number, and its description, lots
// compared as numbers (binds CODIGO_EMPRESA, NUMERO_LOTE as a number).
QString loteDaEmpresa();
// The lot parameter of a company with a number that is linked to a family
// (binds CODIGO_EMPRESA, NUMERO_LOTE as a number, ID_FAMILIA).
QString loteDaFamilia();
// The lots the session user may choose, of a company, listing a species
// and, when familia is not null, linked to that family.
QString lotesPesquisa(const db::Value& codigoEmpresa, const db::Value& idEspecie, const db::Value& idFamilia);

} // namespace consultas::ordem
